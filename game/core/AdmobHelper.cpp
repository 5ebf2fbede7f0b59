/*
 * Turns the game's advertising, sharing and store requests into calls on the host, addressed by
 * class and method name. Commands go through tellActivity to a single class and return nothing;
 * the connectivity query asks another class and returns its answer directly. The names are plain
 * strings that the compiler cannot check, so a method renamed on the host must be renamed here
 * too.
 */
#include "game/core/AdmobHelper.h"

#include "engine/platform/Host.h"
#include "engine/platform/Log.h"
#include "game/core/BuildSettings.h"

namespace game {
namespace {

void tellActivity(const char* method, const std::vector<std::string>& arguments = {}) {
    engine::host().call(AppActivityClassName, method, arguments);
}

} // namespace

void AdmobHelper::hideAd() {
    tellActivity("hideAd");
}

void AdmobHelper::showAd() {
    tellActivity("showAd");
}

void AdmobHelper::isAvailAd() {
    tellActivity("isAvailAd");
}

void AdmobHelper::loadAdmob() {
    tellActivity("loadAdmob");
}

void AdmobHelper::loadChartBoost() {
    // This string differs from the C++ name in the case of its "b"; the string is what the host
    // receives.
    tellActivity("loadChartboost");
}

void AdmobHelper::setValueForCheckScreen(const std::string& text) {
    tellActivity("setValueForCheckScreen", {text});
}

void AdmobHelper::showMoreApps(const std::string& link) {
    tellActivity("showMoreApps", {link});
}

void AdmobHelper::loadApp(const char* id1, const char* id2, const char* id3, const char* id4, const char* id5,
                          const char* id6) {
    // The identifiers travel by position, and each becomes a std::string, so none may be null.
    tellActivity("loadApp", {id1, id2, id3, id4, id5, id6});
}

void AdmobHelper::SaveImageAndroidJNI() {
    tellActivity("SaveImageAndroidJNI");
}

void AdmobHelper::ShareImageJNI() {
    engine::debugLog("ComeToShar");
    tellActivity("ShareImageJNI");
}

bool AdmobHelper::isInternetConnected() {
    return engine::host().ask(InternetClassName, "isConnected");
}

} // namespace game
