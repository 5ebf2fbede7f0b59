#pragma once

#include <chrono>

namespace engine {

using Seconds = std::chrono::duration<double>;

constexpr Seconds operator""_s(long double seconds) {
    return Seconds(seconds);
}

constexpr Seconds operator""_s(unsigned long long seconds) {
    return Seconds(seconds);
}

/// Logic advances by this much at a time, whatever the display does.
inline constexpr Seconds frameInterval = 1_s / 60;

/// Sums of frames miss round numbers by less than this.
inline constexpr Seconds roundingSlack = 1e-7_s;

} // namespace engine
