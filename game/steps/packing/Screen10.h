/*
 * Declares a scene with one task between two rides of the cake. Dropping boxThumbnail hides it and
 * shows `box` instead, which then grows over the cake.
 */
#pragma once

#include "game/steps/line/FinishedCake.h"
#include "game/steps/line/LineScreen.h"

namespace game {

/// Step 10, first scene: a box is dragged onto the cake.
class Screen10 : public LineScreen {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::holding<Screen10>("Screen10"); }

    Screen10();

    void onTouchesBegan(Vec2 touchPoint) override;

private:
    enum Stage { Boxing = 1, Leaving };

    void enterStage() override;
    void pointAtTask() override;
    const Node& workSprite() const override { return cake; }
    void dropBox();
    void putThumbnailBack();

    Sprite& packingTable = add<Sprite>("screen10_table.png", grid.stretched(885, 356));
    /// Marked while it may not be picked up.
    Sprite& boxThumbnail = add<Sprite>("screen10_boxthumb.png", grid.stretched(853, 428));
    // Scenery: touches are tested against boxThumbnail alone.
    Sprite& spareThumbnail = add<Sprite>("screen10_boxthumb.png", grid.stretched(963, 428));
    FinishedCake& cake = FinishedCake::create(*this, -265);
    // A child of the cake, so it rides off with it; `cake` must therefore be declared first.
    Sprite& box =
        cake.add<Sprite>("screen10_box.png", hidden({.position = {198, 440}, .scale = 0.3, .anchor = topCentre}));
};

} // namespace game
