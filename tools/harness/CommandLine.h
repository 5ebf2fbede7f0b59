#pragma once

#include "engine/scene/Geometry.h"

#include <span>
#include <string>

namespace harness {

/// Whether any of the words asks for help, --help or -h; if so, the usage is printed on standard output, and that is
/// all that the tool has to do.
bool answeredHelp(std::span<char* const> words, const char* usage);

/// WxH, each from 1 to 8192. Throws std::runtime_error for anything else.
engine::Vec2 parseSize(const std::string& text);

} // namespace harness
