#pragma once

#include "engine/platform/Host.h"

#include <jni.h>

namespace engine {

/// A host in a Java virtual machine. No call leaves a Java exception pending or a local reference behind.
class JavaHost final : public Host {
public:
    explicit JavaHost(JavaVM& machine) : machine(machine) {}

    void call(const char* classPath, const char* method, const std::vector<std::string>& arguments) override;
    bool ask(const char* classPath, const char* method) override;

private:
    JavaVM& machine;
};

} // namespace engine
