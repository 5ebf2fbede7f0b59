#pragma once

#include "engine/Application.h"

#include <jni.h>

#include <memory>

namespace engine {

/// The start hook, which the application defines: the host has just loaded the library.
std::unique_ptr<Application> createApplication();

} // namespace engine

// The native half of the host's desktop.GameView. A failure is thrown into Java as an IllegalStateException.
extern "C" {
JNIEXPORT void JNICALL Java_desktop_GameView_open(JNIEnv* env, jclass, jbyteArray title, jint width, jint height,
                                                  jboolean fullscreen, jbyteArray iconFile);
JNIEXPORT void JNICALL Java_desktop_GameView_run(JNIEnv* env, jclass, jbyteArray packageFolder,
                                                 jbyteArray writableFolder, jboolean verbose);
}
