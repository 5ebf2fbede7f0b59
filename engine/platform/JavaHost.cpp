#include "engine/platform/JavaHost.h"

#include "engine/platform/Log.h"

#include <SDL.h>

#include <memory>

namespace engine {
namespace {

/// A static method, looked up on the calling thread, with a frame for the references that a call makes.
class StaticMethod {
public:
    StaticMethod(JavaVM& machine, const char* classPath, const char* name, const std::string& signature) : name(name) {
        // For a thread that is attached already, this only fetches its environment.
        if (machine.AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
            return;
        hasFrame = env->PushLocalFrame(16) == JNI_OK;
        owner = hasFrame ? env->FindClass(classPath) : nullptr;
        id = owner ? env->GetStaticMethodID(owner, name, signature.c_str()) : nullptr;
    }
    StaticMethod(const StaticMethod&) = delete;

    ~StaticMethod() {
        if (env && env->ExceptionCheck()) {
            env->ExceptionClear();
            debugLog(id ? "The host's %s failed" : "The host has no %s", name);
        }
        if (hasFrame)
            env->PopLocalFrame(nullptr);
    }

    JNIEnv* env = nullptr;
    jclass owner = nullptr;
    jmethodID id = nullptr;

private:
    const char* name;
    bool hasFrame = false;
};

/// Goes through UTF-16, as the virtual machine's own flavour of UTF-8 cannot take just any bytes.
jstring toJava(JNIEnv& env, const std::string& bytes) {
    const std::string valid = printable(bytes);
    const std::unique_ptr<Uint16, decltype(&SDL_free)> units(
        reinterpret_cast<Uint16*>(SDL_iconv_string(SDL_BYTEORDER == SDL_LIL_ENDIAN ? "UTF-16LE" : "UTF-16BE", "UTF-8",
                                                   valid.c_str(), valid.size() + 1)),
        SDL_free);
    jsize length = 0;
    while (units && units.get()[length])
        ++length;
    return env.NewString(units.get(), length);
}

} // namespace

void JavaHost::call(const char* classPath, const char* method, const std::vector<std::string>& arguments) {
    std::string signature = "(";
    for (size_t i = 0; i < arguments.size(); ++i)
        signature += "Ljava/lang/String;";
    const StaticMethod target(machine, classPath, method, signature + ")V");
    if (!target.id)
        return;
    std::vector<jvalue> values;
    for (const std::string& argument : arguments)
        if (!values.emplace_back(jvalue{.l = toJava(*target.env, argument)}).l)
            return;
    target.env->CallStaticVoidMethodA(target.owner, target.id, values.data());
}

bool JavaHost::ask(const char* classPath, const char* method) {
    const StaticMethod target(machine, classPath, method, "()Z");
    return target.id && target.env->CallStaticBooleanMethod(target.owner, target.id) && !target.env->ExceptionCheck();
}

} // namespace engine
