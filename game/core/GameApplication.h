#pragma once

#include "engine/Application.h"

namespace game {

class GameApplication final : public engine::Application {
public:
    /// Lets go of the shared state, whose textures must not outlast the view.
    ~GameApplication() override;

    engine::DrawingAttributes drawingAttributes() const override;
    engine::Vec2 designSize() const override;
    void onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

} // namespace game
