package faulty.org.brasswick.cpp;

/** Lacks most methods, and gets the others wrong. */
public final class AppActivity {
    private AppActivity() {}

    public static void hideAd(int unexpected) {}

    public void showAd() {}

    public static void showMoreApps(String link) {
        throw new IllegalStateException(link);
    }
}
