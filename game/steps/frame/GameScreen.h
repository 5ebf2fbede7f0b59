#pragma once

#include "engine/ui/Menu.h"
#include "game/popups/Popups.h"
#include "game/promotion/MyAds.h"

namespace game {

/// What every scene has: a banner mode, a menu, touches that go on and off with that menu, and the scene's half of
/// the close handshake.
class GameScreen : public GridLayer {
public:
    void TouchStatus(bool on);
    Action touches(bool on);
    /// The popup if there is a list to show, and otherwise the maker's page in the store.
    void showMoreGames();

    Menu& menuBar;

protected:
    GameScreen(BannerMode banner, int menuZ);

    /// Each frame: takes touches again when a popup has closed.
    virtual void checkSchedule();
    void openAlert(AlertKind kind, const Pose& place);
    Node& openMoreGamesPopup();
    /// Without waiting for it: the touches stay as they are, as for the title's unseen one.
    Node& addMoreGamesPopup();
    /// While this holds, touches stay off. By default, from opening a popup until it signals that it has closed.
    virtual bool isPopupOpen() const { return waitingForPopup; }
    /// For pictures that show later: the next scene's, and those that a moment of this one brings in at once.
    void decodeAhead(const std::vector<std::string>& pictures);
    /// For the pictures of particle systems that will be started.
    void decodeParticlesAhead(const std::vector<std::string>& files);

private:
    std::vector<std::shared_ptr<Texture>> upcoming;
    std::weak_ptr<Node> openedAlert;
    bool waitingForPopup = false;
};

} // namespace game
