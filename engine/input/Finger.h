#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer;

/// Follows one touch. It belongs to the topmost control under it and the controls around that one, or else to
/// every layer that listens.
class Finger {
public:
    void press(Node& scene, Vec2 point);
    void move(Vec2 point);
    void lift() { end(true); }
    /// Lifts the finger without clicking anything.
    void cancel() { end(false); }

private:
    void end(bool mayClick);
    void tellListeners(Node& scene, void (Layer::*handler)(Vec2)) const;

    std::weak_ptr<Node> touchedScene;
    /// Innermost first.
    std::vector<std::weak_ptr<Node>> holders;
    Vec2 position;
};

/// Calls `tell` for each layer of a scene, topmost first, skipping those that an earlier call has done away with.
void tellLayers(Node& scene, const std::function<void(Layer&)>& tell);

} // namespace engine
