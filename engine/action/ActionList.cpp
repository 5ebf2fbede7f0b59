/*
 * Keeps a node's actions and plays them frame by frame. Stopping only marks an entry; beginFrame()
 * erases the marked ones and admits the newly added, and play() passes over the rest. So an action
 * may add or stop others while the list is being walked.
 */
#include "engine/action/ActionList.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

bool Playback::isHalted() const {
    return stopped || !node.isLive();
}

void ActionList::add(Action action, std::string_view name) {
    entries.push_back({std::move(action), std::string(name)});
}

void ActionList::stop(std::string_view name) {
    for (Entry& entry : entries)
        entry.stopped |= entry.name == name;
}

void ActionList::stopAll() {
    for (Entry& entry : entries)
        entry.stopped = true;
}

bool ActionList::isPlaying() const {
    // An empty list counts as not playing, since all_of holds for no entries.
    return !std::ranges::all_of(entries, &Entry::stopped);
}

bool ActionList::isPlaying(std::string_view name) const {
    return std::ranges::any_of(entries, [&](const Entry& entry) { return !entry.stopped && entry.name == name; });
}

void ActionList::beginFrame() {
    entries.remove_if([](const Entry& entry) { return entry.stopped; });
    for (Entry& entry : entries)
        entry.admitted = true;
}

void ActionList::play(Node& node) {
    for (Entry& entry : entries) {
        Playback playback{node, frameInterval, entry.stopped};
        if (entry.admitted && !playback.isHalted() && entry.action(playback))
            entry.stopped = true;
    }
}

} // namespace engine
