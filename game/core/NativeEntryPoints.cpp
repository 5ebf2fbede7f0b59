/*
 * Creates the application for the engine and receives the calls that the Java host makes. Each
 * handler ignores its JNI arguments and queues a small function that captures nothing, so the
 * shared globals and settings are changed on the main loop alone. Results are left there as flags
 * for other code to read.
 */
#include "game/core/NativeEntryPoints.h"

#include "engine/Engine.h"
#include "engine/platform/JavaView.h"
#include "game/core/AdmobHelper.h"
#include "game/core/GameApplication.h"
#include "game/core/GameGlobals.h"
#include "game/core/SettingsKeys.h"

using namespace game;

std::unique_ptr<Application> engine::createApplication() {
    runOnMainLoop([] { debugLog("main: createApplication"); });
    return std::make_unique<GameApplication>();
}

// JNI finds these functions by names that spell out the Java package, class and method, so
// renaming either side alone breaks the link.
void Java_org_brasswick_cpp_AppActivity_initGameViaNative(JNIEnv*, jobject) {
    runOnMainLoop([] {
        // The order must match loadApp's parameters: the first network's id and three ad units,
        // then the second network's id and signature.
        AdmobHelper::loadApp(firstNetworkAppId, firstNetworkAdUnit1, firstNetworkAdUnit2, firstNetworkAdUnit3,
                             secondNetworkAppId, secondNetworkAppSignature);
    });
}

void Java_org_brasswick_cpp_AppActivity_AvailAd(JNIEnv*, jobject) {
    runOnMainLoop([] { globals.isAvail = true; });
}

void Java_org_brasswick_cpp_AppActivity_NotAvailAd(JNIEnv*, jobject) {
    runOnMainLoop([] { globals.isAvail = false; });
}

void Java_org_brasswick_cpp_AppActivity_ShowBannerAd(JNIEnv*, jobject) {
    runOnMainLoop([] { globals.IsBannerShow = false; });
}

void Java_org_brasswick_cpp_AppActivity_HideBannerAd(JNIEnv*, jobject) {
    runOnMainLoop([] { globals.IsBannerShow = true; });
}

void Java_org_brasswick_cpp_AppActivity_myCppFunction(JNIEnv*, jobject) {
    // Goes into the settings rather than the globals, so the reward outlasts the process.
    runOnMainLoop([] { settings().set(SettingsKeys::watchedVideo(requestVideoItemIndex), true); });
}

void Java_org_brasswick_cpp_AppActivity_myInternetMessage(JNIEnv*, jobject) {
    runOnMainLoop([] { platform().showMessage("No Ad to show", ""); });
}

void Java_com_tovrella_gildenmarch_Feedback_endGame(JNIEnv*, jobject) {
    runOnMainLoop(endApplication);
}
