#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what is on the screen.
class Scene : public Node {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    template <class Content>
    static std::unique_ptr<Scene> holding(std::string name) {
        auto scene = std::make_unique<Scene>(std::move(name));
        scene->add<Content>();
        return scene;
    }

    /// The scene can still be drawn, but nothing in it runs or hears anything again.
    void freeze() { removeFromParent(); }

    const std::string name;
};

} // namespace engine
