#pragma once

#include <string>

namespace engine {

struct HttpResponse {
    /// The whole body arrived, with a status of 2xx.
    bool succeeded = false;
    long code = 0;
    std::string error{};
    std::string body{};
};

} // namespace engine
