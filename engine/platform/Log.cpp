/*
 * Formats printf-style text and passes log lines to the platform, and makes foreign text fit to
 * print.
 */
#include "engine/platform/Log.h"

#include "engine/platform/Platform.h"
#include "engine/storage/Json.h"

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

std::string formatList(const char* pattern, va_list arguments) {
    char* text = nullptr;
    // If formatting fails, the bare pattern still gets through.
    if (vasprintf(&text, pattern, arguments) < 0)
        return pattern;
    std::string result = text;
    std::free(text);
    return result;
}

} // namespace

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void debugLog(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    platform().log(LogLevel::Debug, formatList(pattern, arguments));
    va_end(arguments);
}

void warn(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    platform().log(LogLevel::Warning, formatList(pattern, arguments));
    va_end(arguments);
}

// A refused byte is replaced alone and decoding resumes at the next, so the length in bytes never
// changes. A line break becomes one question mark; U+0085, a valid control character of two bytes,
// becomes two.
std::string printable(std::string text) {
    for (size_t at = 0; at < text.size();) {
        rapidjson::MemoryStream rest(text.data() + at, text.size() - at);
        unsigned letter = 0;
        if (rapidjson::UTF8<>::Decode(rest, &letter) && letter >= ' ' && (letter < 0x7f || letter >= 0xa0))
            at += rest.Tell();
        else
            text[at++] = '?';
    }
    return text;
}

} // namespace engine
