#pragma once

#include "engine/action/Action.h"

#include <list>
#include <string>
#include <string_view>

namespace engine {

/// The actions that play on one node. It may be changed from within any of them.
class ActionList {
public:
    void add(Action action, std::string_view name = {});
    void stop(std::string_view name);
    void stopAll();
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;

    /// Drops what has ended and admits what was added. Whatever is added after this waits for the next frame.
    void beginFrame();
    /// Plays one frame in the order of adding, so that of two actions on one property the later one wins.
    void play(Node& node);

private:
    struct Entry {
        Action action;
        std::string name;
        bool admitted = false;
        bool stopped = false;
    };

    std::list<Entry> entries;
};

} // namespace engine
