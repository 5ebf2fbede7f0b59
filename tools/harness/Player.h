#pragma once

#include "tools/harness/Simulation.h"

namespace harness {

/// Plays as a child would, knowing only what is on the screen: she closes popups, presses Next, picks from boards
/// and otherwise tries each thing of the scene in turn. So she can take over a scene in any state.
class Player {
public:
    /// A tap, or a drag when it leads somewhere.
    struct Gesture {
        Vec2 from;
        std::optional<Vec2> to{};
    };

    explicit Player(Simulation& game) : game(game) {}

    /// Her flavour and her pick on every board, 1 to 5.
    int favourite = 1;
    /// How long she looks at the choices first.
    Seconds ponders{};
    /// Whether she continues a saved game or starts anew.
    bool continues = false;

    /// Plays until the scene changes. False if it has not within `patience`.
    bool finishScene(Seconds patience = Seconds(240));
    /// Plays from the title to the title. False if she gets stuck.
    bool finishGame();

    /// The topmost picture whose name begins like this and that can be seen on the screen.
    std::optional<SeenSprite> find(std::string_view picture) const;
    /// All such pictures, from the back to the front.
    std::vector<SeenSprite> findAll(std::string_view picture) const;
    /// What she would try with the things of the scene that she sees now.
    std::vector<Gesture> ideas() const;
    /// False when there is no such picture.
    bool tap(std::string_view picture);
    /// Down, a smooth move, up.
    void drag(Vec2 from, Vec2 to);

private:
    bool closePopup();
    bool choose();
    void tryNextThing();

    Simulation& game;
    size_t tries = 0;
};

} // namespace harness
