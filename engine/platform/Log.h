#pragma once

#include <string>

namespace engine {

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// A line for whoever asked to see everything.
[[gnu::format(printf, 1, 2)]] void debugLog(const char* pattern, ...);
/// A line about something that went wrong.
[[gnu::format(printf, 1, 2)]] void warn(const char* pattern, ...);

/// Text from anywhere as one harmless line of valid UTF-8: every other byte becomes a question mark.
std::string printable(std::string text);

} // namespace engine
