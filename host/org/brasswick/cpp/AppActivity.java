package org.brasswick.cpp;

import com.tovrella.gildenmarch.Feedback;
import desktop.Keepsake;
import desktop.Opener;

/** What the game asks of its host, as a desktop without advertising networks answers it. */
public final class AppActivity {
    private AppActivity() {}

    // Called by the game, on its main loop.

    public static void loadApp(String firstNetworkApp, String adUnit1, String adUnit2, String adUnit3,
                               String secondNetworkApp, String secondNetworkSignature) {}

    public static void loadAdmob() {}

    public static void loadChartboost() {}

    public static void isAvailAd() {
        NotAvailAd();
    }

    public static void showAd() {
        HideBannerAd();
    }

    public static void hideAd() {
        HideBannerAd();
    }

    public static void setValueForCheckScreen(String value) {
        if (value.equals("closeApp"))
            Feedback.endGame();
    }

    public static void showMoreApps(String link) {
        Opener.openLink(link);
    }

    public static void SaveImageAndroidJNI() {
        Keepsake.save();
    }

    public static void ShareImageJNI() {
        Keepsake.share();
    }

    // The game's entry points, for any thread: see game/core/NativeEntryPoints.h.

    public static native void initGameViaNative();

    public static native void AvailAd();

    public static native void NotAvailAd();

    public static native void ShowBannerAd();

    public static native void HideBannerAd();

    public static native void myCppFunction();

    public static native void myInternetMessage();
}
