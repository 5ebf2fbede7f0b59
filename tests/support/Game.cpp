/*
 * Writes the events of a simulation down as timed lines, which the tests search by their
 * beginnings. `record` also judges them as they come, so a test can fail without asking anything.
 */
#include "tests/support/Game.h"

namespace tests {

std::vector<std::string> Transcript::heard(std::string_view beginning) const {
    std::vector<std::string> found;
    for (const auto& [time, line] : lines)
        if (line.starts_with(beginning))
            found.push_back(line);
    return found;
}

std::optional<Seconds> Transcript::timeOf(std::string_view beginning) const {
    const auto first = std::ranges::find_if(lines, [&](const auto& it) { return it.second.starts_with(beginning); });
    return first == lines.end() ? std::nullopt : std::optional(first->first);
}

void Transcript::record(const Event& event) {
    // An event without a detail leaves its kind alone, with no space after it.
    lines.emplace_back(event.time, event.detail.empty() ? event.kind : event.kind + ' ' + event.detail);
    if (event.kind == "missing") {
        ADD_FAILURE() << event.detail << " is missing or broken";
    } else if (event.kind == "loop") {
        loops.push_back(event.detail);
    } else if (event.kind == "effects") {
        loops.clear();
    } else if (event.kind == "scene") {
        // The drive starts its engine while it is made, just before it is announced.
        const std::ptrdiff_t own = event.detail == "Screen11";
        // One loop is expected on entering Screen11 and none on entering another scene.
        EXPECT_EQ(std::ssize(loops), own) << testing::PrintToString(loops) << " follows into " << event.detail;
    }
}

// Transcript is the first base, so its lines exist before Simulation can report an event.
Game::Game(const Options& options) : Simulation(options, [this](const Event& event) { record(event); }) {}

} // namespace tests
