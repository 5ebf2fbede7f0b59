#pragma once

#include "engine/action/Seconds.h"

#include <functional>

namespace engine {

class Node;

/// What an action is handed each frame.
struct Playback {
    Node& node;
    /// The part of the frame still to spend. An action that ends leaves the rest to the next one.
    Seconds time;
    const bool& stopped;

    /// Whether a callback has stopped the action, removed its node or replaced its scene.
    bool isHalted() const;
};

/// Spends time on a node and returns true when it is done. Actions are values: each copy plays on its own.
using Action = std::function<bool(Playback&)>;

using Callback = std::function<void()>;

} // namespace engine
