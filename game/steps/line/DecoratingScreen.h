#pragma once

#include "engine/ui/ProgressBar.h"
#include "game/steps/line/LineScreen.h"
#include "game/steps/line/SelectionBoard.h"

namespace game {

/// A step in which the child chooses decorations on the board. While that shows, it takes every touch.
class DecoratingScreen : public LineScreen {
public:
    void onTouchesBegan(Vec2 touchPoint) final;

protected:
    struct Sweep {
        Vec2 start;
        Vec2 end;
    };

    explicit DecoratingScreen(const Frame& frame) : LineScreen(frame, {}) {}

    /// A touch while the board is away.
    virtual void onTap(Vec2 touchPoint) = 0;
    void OpenSelection(SelectionBoard::Offer offer) { selectionLayer.open(std::move(offer), touches(true)); }
    /// The machine passes over the cake and comes home, and the decoration appears behind it.
    void reveal(ProgressBar& decoration, Node& machine, Sweep sweep, Node& cake);
    /// Where a point of a sweep stands on the screen.
    virtual Vec2 sweepPoint(Vec2 point) const { return grid(point); }

    SelectionBoard& selectionLayer = add<SelectionBoard>(hidden({.z = 51}));

private:
    bool isMenuBlocked() const override { return selectionLayer.visible; }
};

} // namespace game
