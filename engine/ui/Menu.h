#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// Buttons that are switched on and off together.
class Menu : public Node {
public:
    bool enabled = true;

    Button& addButton(const std::string& picture, const Pose& pose, Callback onClick) {
        Button& button = add<Button>(picture, pose);
        button.onClick = std::move(onClick);
        return button;
    }

    bool admitsTouch(Vec2) const override { return visible && enabled; }
};

} // namespace engine
