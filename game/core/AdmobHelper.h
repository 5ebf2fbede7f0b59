#pragma once

#include <string>

namespace game {

/// The bridge to the host. Only the connectivity query has an answer; the host reports anything else later,
/// through the native entry points.
class AdmobHelper {
public:
    AdmobHelper() = delete;

    static void hideAd();
    static void showAd();
    static void isAvailAd();
    /// The first network's interstitial.
    static void loadAdmob();
    /// The second network's interstitial.
    static void loadChartBoost();
    static void setValueForCheckScreen(const std::string& text);
    /// Opens a page of the store.
    static void showMoreApps(const std::string& link);
    /// Hands over the advertising identifiers.
    static void loadApp(const char* id1, const char* id2, const char* id3, const char* id4, const char* id5,
                        const char* id6);
    // The host takes the keepsake picture from the writable folder.
    static void SaveImageAndroidJNI();
    static void ShareImageJNI();
    static bool isInternetConnected();
};

} // namespace game
