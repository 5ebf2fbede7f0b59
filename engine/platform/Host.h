#pragma once

#include <string>
#include <vector>

namespace engine {

/// The program that has loaded this library, reached through its static methods.
class Host {
public:
    virtual ~Host() = default;

    /// Calls a method that takes strings and returns nothing. One that the host lacks is skipped.
    virtual void call(const char* classPath, const char* method, const std::vector<std::string>& arguments) = 0;
    /// Calls a method that takes nothing and returns a boolean. One that the host lacks answers false.
    virtual bool ask(const char* classPath, const char* method) = 0;
};

Host& host();

} // namespace engine
