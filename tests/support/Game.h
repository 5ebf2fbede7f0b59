#pragma once

#include "engine/platform/Log.h"
#include "tools/harness/Player.h"

#include <gmock/gmock.h>

namespace tests {

using namespace engine;
using namespace harness;

/// Keeps all that a game has done, as the replay tool would print it: "effect click.mp3", "scene Screen2".
class Transcript {
public:
    /// The lines that begin like this, since `forget`.
    std::vector<std::string> heard(std::string_view beginning) const;
    /// When the first of them came.
    std::optional<Seconds> timeOf(std::string_view beginning) const;
    /// Every line, with its time.
    const std::vector<std::pair<Seconds, std::string>>& all() const { return lines; }
    void forget() { lines.clear(); }

    /// The looped effects that are playing.
    std::vector<std::string> loops;

protected:
    /// Fails the test for a missing file, and for a loop that follows the child into another scene.
    void record(const Event& event);

private:
    std::vector<std::pair<Seconds, std::string>> lines;
};

/// A launched game, with a child to play it.
class Game : public Transcript, public Simulation {
public:
    explicit Game(const Options& options = {});

    Player child{*this};

    bool shows(std::string_view picture) const { return child.find(picture).has_value(); }
    const std::string& scene() const { return recorder.scene; }
};

} // namespace tests
