/*
 * Moves the chef through one timeline; the note is the chef's child, so it travels along without
 * actions of its own.
 */
#include "game/popups/NotesScreen.h"

namespace game {

NotesScreen::NotesScreen() {
    add<Sprite>("black_iamge.png", grid.fullScreen(-1));
    character.add<Sprite>(picture(globals.NoteNo), {.position = {-167, 406}});
    character.run(sequence(moveTo(1_s, grid(844, 380)), wait(3_s), moveTo(1_s, grid(3000, 380))));
}

} // namespace game
