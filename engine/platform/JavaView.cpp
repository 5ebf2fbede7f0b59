/*
 * Takes the game from the loading of the library to its main loop, in three calls from Java.
 * JNI_OnLoad makes the application, open makes the view with the drawing attributes that the
 * application asks for, and run moves both into an engine and stays in the main loop until that
 * returns. The calls must come in this order, as each uses what the one before left in the
 * variables here.
 */
#include "engine/platform/JavaView.h"

#include "engine/Engine.h"
#include "engine/audio/MixerDevice.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/JavaHost.h"
#include "engine/platform/MainLoop.h"
#include "engine/storage/Files.h"

#include <malloc.h>
#include <random>

using namespace engine;

namespace {

// Made by the host's first calls, and handed to the engine when it runs.
JavaVM* machine = nullptr;
std::unique_ptr<Application> application;
std::unique_ptr<View> view;

// Copies the array, so nothing has to be released to Java afterwards.
std::string bytesOf(JNIEnv* env, jbyteArray array) {
    std::string bytes(env->GetArrayLength(array), 0);
    env->GetByteArrayRegion(array, 0, bytes.size(), reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

/// Having seen one picture's pixels freed, malloc would keep blocks of that size for good, on each decoding thread.
void returnPicturesToTheSystem() {
    // Setting a threshold also switches off glibc's own adjusting of it. Blocks from 128 KiB up
    // are then mapped singly and go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
}

// No C++ exception may cross into Java. ThrowNew only marks one as pending, and Java sees it once
// the native method returns.
void guarded(JNIEnv* env, const Callback& work) {
    try {
        work();
    } catch (const std::exception& error) {
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
    }
}

} // namespace

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* loader, void*) {
    returnPicturesToTheSystem();
    machine = loader;
    application = createApplication();
    return JNI_VERSION_1_6;
}

void Java_desktop_GameView_open(JNIEnv* env, jclass, jbyteArray title, jint width, jint height, jboolean fullscreen,
                                jbyteArray iconFile) {
    guarded(env, [&] {
        // A width of zero or less leaves the size unset, whatever the height is.
        const auto size = width > 0 ? std::optional(Vec2{float(width), float(height)}) : std::nullopt;
        view = std::make_unique<View>(View::Options{bytesOf(env, title), size, bool(fullscreen)},
                                      application->drawingAttributes());
        if (const std::optional<Image> picture = Image::decode(readWhole(bytesOf(env, iconFile))))
            view->setIcon(*picture);
    });
}

void Java_desktop_GameView_run(JNIEnv* env, jclass, jbyteArray packageFolder, jbyteArray writableFolder,
                               jboolean verbose) {
    guarded(env, [&] {
        // Both are empty after the first run, since they are moved into the engine, so a second
        // run ends here.
        if (!view || !application)
            throw std::logic_error("the game runs once, in a view that has been opened");
        // The platform and the host are declared before the engine, so they are destroyed after
        // it.
        Desktop desktop(verbose);
        JavaHost javaHost(*machine);
        const Vec2 visibleSize = view->visibleSize();
        Engine engine({.platform = desktop,
                       .host = javaHost,
                       .packageFolder = bytesOf(env, packageFolder),
                       .writableFolder = bytesOf(env, writableFolder),
                       .visibleSize = visibleSize,
                       .seed = std::random_device()(),
                       .drawsEveryFrame = true,
                       .view = std::move(view),
                       .audioDevice = openMixerDevice()},
                      std::move(application));
        engine.launch();
        runMainLoop(engine);
    });
}
