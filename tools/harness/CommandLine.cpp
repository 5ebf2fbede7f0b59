/*
 * Reads what the tools' command lines have in common: the request for help and the screen size.
 */
#include "tools/harness/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace harness {

bool answeredHelp(std::span<char* const> words, const char* usage) {
    for (const std::string_view word : words)
        if (word == "--help" || word == "-h") {
            std::printf("%s\n", usage);
            return true;
        }
    return false;
}

engine::Vec2 parseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    // `extra` catches trailing text: "640x480" fills two fields, "640x480x" three. At most five
    // characters are read for each number, so neither can overflow.
    if (char extra; std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 ||
                    std::min(width, height) < 1 || std::max(width, height) > 8192)
        throw std::runtime_error("a size looks like 1024x768, not " + text);
    return {float(width), float(height)};
}

} // namespace harness
