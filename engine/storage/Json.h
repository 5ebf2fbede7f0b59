#pragma once

#include <stdexcept>
#include <string_view>

namespace engine {

/// Thrown when JSON is not what its reader expects, so that a reader can simply ask for what it needs.
struct JsonError : std::logic_error {
    JsonError() : std::logic_error("unexpected JSON") {}
};

} // namespace engine

#define RAPIDJSON_ASSERT(condition) ((condition) ? void() : throw engine::JsonError())
#define RAPIDJSON_HAS_STDSTRING 1
#include <rapidjson/document.h>

namespace engine {

using Json = rapidjson::Value;

/// No depth of nesting can overflow the stack.
constexpr unsigned jsonParsing = rapidjson::kParseIterativeFlag;

/// Throws JsonError for anything but one valid document.
inline rapidjson::Document parseJson(std::string_view text) {
    rapidjson::Document document;
    if (document.Parse<jsonParsing>(text.data(), text.size()).HasParseError())
        throw JsonError();
    return document;
}

} // namespace engine
