#pragma once

#include "game/core/GridLayer.h"

namespace game {

/// The chef slides in with note `NoteNo`, holds it up and slides out again, in five seconds.
class NotesScreen : public GridLayer {
public:
    NotesScreen();
    static std::string picture(int note) { return format("note_%d.png", note); }

    void onTouchesMoved(Vec2 touchPoint) override { logMove(touchPoint, character); }

private:
    Sprite& character = add<Sprite>("character.png", grid.stretched(1500, 380));
};

} // namespace game
