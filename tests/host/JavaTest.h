#pragma once

#include "engine/Engine.h"
#include "engine/platform/JavaHost.h"
#include "tools/harness/Recorder.h"
#include "tools/harness/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace tests {

/// An engine with no scene, whose host is in a real virtual machine under -Xcheck:jni. A warning of that check fails
/// the test, as does an exception that a call leaves pending.
class JavaTest : public testing::Test, private engine::Host {
protected:
    JavaTest();
    ~JavaTest() override;

    /// The user's home, as Java sees it; empty at first. Its "bin" comes first on the PATH.
    static const std::filesystem::path& home();
    /// The lines that Java prints meanwhile.
    static std::vector<std::string> printedBy(const std::function<void()>& work);
    /// Has a new Java thread call an entry point, as the desktop host declares it.
    void callFromJava(const std::string& method, const std::string& className = "org.brasswick.cpp.AppActivity");

    /// The folder of java/ whose classes stand in for the host's; none is the desktop host.
    std::string standIn;
    /// What the engine has done, as "KIND DETAIL".
    std::vector<std::string> events;

private:
    void call(const char* classPath, const char* method, const std::vector<std::string>& arguments) override;
    bool ask(const char* classPath, const char* method) override;

    engine::JavaHost javaHost;
    harness::Recorder recorder;
    harness::TemporaryFolder writable;

protected:
    engine::Engine mainLoop;
};

} // namespace tests
