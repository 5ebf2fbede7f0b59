/*
 * Checks what a game does against the clock of the simulation. A Sign tells whether something
 * holds now or, for log lines, has come since a given time. `expectTimeline`, `waitFor` and
 * `holds` ask such signs and differ in how far they look back and whether they let the game run
 * on. When they fail, `account` adds what was heard and seen.
 */
#include "tests/support/Timeline.h"

#include <cmath>
#include <ranges>

namespace tests {
namespace {

// Three frames early or late still count as on time.
constexpr Seconds tolerance = 3 * frameInterval + roundingSlack;
/// A tap has taken two frames when it returns.
constexpr Seconds lastTouch = 2 * frameInterval;

// Walks back from the newest line and stops at the first that is too old, which relies on the
// lines being in order of time.
auto linesSince(const Game& game, Seconds since) {
    return game.all() | std::views::reverse |
           std::views::take_while([since](const auto& line) { return line.first > since - roundingSlack; });
}

Sign anyLine(std::string name, std::vector<std::string> beginnings) {
    return {std::move(name), [beginnings = std::move(beginnings)](const Game& game, Seconds since) {
                for (const auto& [time, line] : linesSince(game, since))
                    if (std::ranges::any_of(beginnings, [&](const auto& it) { return line.starts_with(it); }))
                        return true;
                return false;
            }};
}

Sign anyPicture(std::string name, const std::string& picture, std::function<bool(const SeenSprite&)> fits) {
    return {std::move(name),
            [=](const Game& game, Seconds) { return std::ranges::any_of(game.child.findAll(picture), fits); }};
}

/// For a failure's message: what has been heard since `start`, and what is on the screen.
std::string account(const Game& game, Seconds start) {
    std::string text = "\nHeard:";
    // Begins a little before `start`, so that lines from the tap that led here are listed too. The
    // frequent question about the connection is left out.
    for (const auto& [time, line] : game.all())
        if (time > start - lastTouch - roundingSlack && line != "host isConnected")
            text += format("\n  %6.2f %s", (time - start).count(), line.c_str());
    text += "\nOn the screen:";
    for (const SeenSprite& it : game.child.findAll(""))
        text += format(" %s (%.1f, %.1f)", it.picture.c_str(), it.centre.x, it.centre.y);
    return text;
}

} // namespace

Sign::Sign(const std::string& beginning) : Sign(anyLine('"' + beginning + '"', {beginning})) {}

const Sign praise = anyLine("praise", {"effect awesome.mp3", "effect fabuslous.mp3", "effect fantastic.mp3",
                                       "effect have_so_much_funn.mp3", "effect impressive.mp3", "effect nicework.mp3",
                                       "effect perfect-04.mp3", "effect thank_kindly.mp3", "effect woderful.mp3"});

Sign shown(const std::string& picture) {
    return {picture + " shown", [=](const Game& game, Seconds) { return game.shows(picture); }};
}

Sign gone(const std::string& picture) {
    return {picture + " gone", [=](const Game& game, Seconds) { return !game.shows(picture); }};
}

// The distance is measured straight, not per axis, and one matching sprite is enough.
Sign at(const std::string& picture, Vec2 centre, float within) {
    return anyPicture(
        format("%s at (%g, %g)", picture.c_str(), centre.x, centre.y), picture,
        [=](const SeenSprite& it) { return std::hypot(it.centre.x - centre.x, it.centre.y - centre.y) < within; });
}

Sign solid(const std::string& picture) {
    // 254 is enough, so a fade that ends one step short of 255 still counts.
    return anyPicture(picture + " solid", picture, [](const SeenSprite& it) { return it.opacity >= 254; });
}

void expectTimeline(Game& game, const std::vector<Cue>& cues) {
    const Seconds start = game.now();
    // There must be at least one cue, since the maximum of an empty list is undefined.
    const Seconds end = start + std::ranges::max(cues, {}, &Cue::time).time + tolerance;
    std::vector<std::vector<Seconds>> onsets(cues.size());
    std::vector<bool> held(cues.size());
    // The first round looks back over the last tap, so its sounds count as coming at 0 s. Later
    // rounds look at the newest frame alone.
    for (Seconds since = start - lastTouch;; since = game.now()) {
        for (size_t i = 0; i < cues.size(); ++i) {
            const bool holdsNow = cues[i].sign.holds(game, since);
            // Notes when a sign begins to hold, not how long it does. A picture that is there from
            // the start has its one onset at 0 s and can't meet a cue at 2 s, unless it goes and
            // comes back.
            if (holdsNow && !held[i])
                onsets[i].push_back(game.now() - start);
            held[i] = holdsNow;
        }
        // Stops before a step would pass the end, so the game is left shortly after the last cue
        // is due, and a following timeline counts from there.
        if (game.now() + frameInterval > end)
            break;
        game.wait(frameInterval);
    }

    std::string misses;
    for (size_t i = 0; i < cues.size(); ++i) {
        // One onset in time is enough; further ones, early or late, do no harm. To rule a sign
        // out, a test must ask for that separately.
        if (std::ranges::any_of(onsets[i], [&](Seconds time) { return abs(time - cues[i].time) <= tolerance; }))
            continue;
        misses += format("\n%s is due at %.2f s, and came", cues[i].sign.name.c_str(), cues[i].time.count());
        for (const Seconds time : onsets[i])
            misses += format(" at %.2f s", time.count());
        if (onsets[i].empty())
            misses += " not at all";
    }
    // The misses are gathered into a single failure, and the test goes on.
    if (!misses.empty())
        ADD_FAILURE() << "In " << game.scene() << ':' << misses << account(game, start);
}

testing::AssertionResult waitFor(Game& game, const Sign& sign, Seconds patience) {
    const Seconds start = game.now();
    // The sign is asked before any waiting, so one that holds already costs no time. Lines logged
    // in earlier frames don't count here, unlike in `holds`.
    while (!sign.holds(game, game.now())) {
        if (game.now() - start > patience)
            return testing::AssertionFailure() << "waited in vain for " << sign.name << account(game, start);
        game.wait(frameInterval);
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult holds(const Game& game, const Sign& sign) {
    // Looks back two frames, so a sound made by the tap just before is still found. The name goes
    // with the success as well, for the message when a test expects the opposite.
    if (sign.holds(game, game.now() - lastTouch))
        return testing::AssertionSuccess() << sign.name;
    return testing::AssertionFailure() << "not " << sign.name << account(game, game.now());
}

} // namespace tests
