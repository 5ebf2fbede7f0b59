#pragma once

#include "tests/support/Game.h"

#include <random>

namespace tests {

/// Hammers the screen with no regard for timing: taps, wild and broken-off drags, the back key and trips to the
/// background. Each seed is another temperament, and always does the same.
class Toddler {
public:
    Toddler(Game& game, uint32_t seed) : game(game), random(seed) {}

    /// Stops early when the scene changes or the game quits.
    void hammer(Seconds duration);
    /// From nothing up to `most`.
    Seconds someOf(Seconds most) { return most * below(1000) / 1000; }

private:
    Player::Gesture aim();
    void perform(const Player::Gesture& gesture);
    void interrupt();
    bool leadsAway(Vec2 point) const;

    // The standard's distributions differ between libraries, and a seed must mean the same everywhere.
    int below(size_t limit) { return random() % limit; }
    bool chance(int percent) { return below(100) < percent; }
    Vec2 anywhere() { return {float(below(1024)), float(below(768))}; }
    template <class Items>
    typename Items::value_type oneOf(const Items& items) {
        return items[below(items.size())];
    }

    Game& game;
    std::mt19937 random;
    const Seconds longestPause = oneOf(std::array{0.05_s, 0.2_s, 0.6_s});
    const int interruptionPercent = oneOf(std::array{1, 4, 15});
    /// Most stay, or the late stages of a scene would never be hammered.
    const bool wandersOff = chance(15);
};

} // namespace tests
