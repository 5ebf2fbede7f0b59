#pragma once

#include <jni.h>

// What the host may call, on any thread. Each takes effect on the main loop, at its next frame.
extern "C" {
JNIEXPORT void JNICALL Java_org_brasswick_cpp_AppActivity_initGameViaNative(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_org_brasswick_cpp_AppActivity_AvailAd(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_org_brasswick_cpp_AppActivity_NotAvailAd(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_org_brasswick_cpp_AppActivity_ShowBannerAd(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_org_brasswick_cpp_AppActivity_HideBannerAd(JNIEnv*, jobject);
/// A rewarded video was watched.
JNIEXPORT void JNICALL Java_org_brasswick_cpp_AppActivity_myCppFunction(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_org_brasswick_cpp_AppActivity_myInternetMessage(JNIEnv*, jobject);
JNIEXPORT void JNICALL Java_com_tovrella_gildenmarch_Feedback_endGame(JNIEnv*, jobject);
}
