#include "tests/host/JavaTest.h"

#include "game/core/GameApplication.h"
#include "tests/support/Process.h"
#include "tools/harness/Simulation.h"

/// Tells the virtual machine that the library "hostTests" is this very program.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_hostTests(JavaVM*, void*) {
    return JNI_VERSION_1_8;
}

namespace tests {
namespace {

/// The machine only speaks up to warn.
jint failOnWarning(FILE*, const char* pattern, va_list arguments) {
    // A longer message is cut to 999 characters, yet the returned length is that of the whole.
    char text[1000];
    const int length = std::vsnprintf(text, sizeof text, pattern, arguments);
    ADD_FAILURE() << "The virtual machine says: " << text;
    return length;
}

/// A process can have only one, and it reads the environment once.
JavaVM& startMachine(const std::filesystem::path& home) {
    setenv("HOME", home.c_str(), true);
    setenv("PATH", ((home / "bin:").string() + getenv("PATH")).c_str(), true);
    setenv("LC_ALL", "C.UTF-8", true);
    // These would move the data and settings out of the test's home or add options to the machine.
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "JAVA_TOOL_OPTIONS", "_JAVA_OPTIONS"})
        unsetenv(variable);

    const std::string built = harness::builtPackage().parent_path();
    std::string classPath = "-Djava.class.path=" + built + "/sprinkle-works.jar:" + built + "/stand-ins.jar";
    // The options point into classPath, which must therefore live until the machine is created.
    JavaVMOption options[] = {{const_cast<char*>("vfprintf"), reinterpret_cast<void*>(failOnWarning)},
                              {const_cast<char*>("-Xcheck:jni"), nullptr},
                              {const_cast<char*>("-XX:-UsePerfData"), nullptr},
                              {classPath.data(), nullptr}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, false};
    JavaVM* machine = nullptr;
    if (void* env = nullptr; JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK)
        throw std::runtime_error("cannot start a virtual machine");
    return *machine;
}

JavaVM& machine(const std::filesystem::path& home) {
    // Only the first call starts a machine; the home given later has no effect.
    static JavaVM& only = startMachine(home);
    return only;
}

bool isExceptionPending(JavaVM& machine) {
    JNIEnv* env = nullptr;
    // A thread unknown to Java yields no env and so counts as having no exception.
    return machine.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) == JNI_OK && env->ExceptionCheck();
}

} // namespace

// The members are built in the order of their declaration: mainLoop comes last, as it uses the
// recorder and the writable folder.
JavaTest::JavaTest()
    : javaHost(machine(home())),
      recorder([this](const harness::Event& event) { events.push_back(event.kind + ' ' + event.detail); }, false),
      mainLoop({.platform = recorder,
                .host = *this,
                .packageFolder = harness::builtPackage(),
                .writableFolder = writable.path,
                .visibleSize = {1024, 768}},
               std::make_unique<game::GameApplication>()) {
    javaHost.call("Probe", "loadEntryPoints", {});
}

JavaTest::~JavaTest() {
    remove_all(home());
}

const std::filesystem::path& JavaTest::home() {
    static const harness::TemporaryFolder folder;
    // The accent, the space and the apostrophe put every path under the home to the test.
    static const std::filesystem::path home = folder.path / "Zoë's home";
    return home;
}

std::vector<std::string> JavaTest::printedBy(const std::function<void()>& work) {
    // The machine shares this process and its standard error, so Java's lines are captured too.
    testing::internal::CaptureStderr();
    work();
    return linesOf(testing::internal::GetCapturedStderr());
}

void JavaTest::callFromJava(const std::string& method, const std::string& className) {
    javaHost.call("Probe", "callOnAnotherThread", {className, method});
}

void JavaTest::call(const char* classPath, const char* method, const std::vector<std::string>& arguments) {
    // With an empty standIn the class path stays as it is; "recording" turns "a/B" into
    // "recording/a/B".
    javaHost.call((std::filesystem::path(standIn) / classPath).c_str(), method, arguments);
    EXPECT_FALSE(isExceptionPending(machine(home()))) << method;
}

bool JavaTest::ask(const char* classPath, const char* method) {
    const bool answer = javaHost.ask((std::filesystem::path(standIn) / classPath).c_str(), method);
    EXPECT_FALSE(isExceptionPending(machine(home()))) << method;
    return answer;
}

} // namespace tests
