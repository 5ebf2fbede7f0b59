/*
 * Shows a scrolling panel of game tiles, built from a list fetched now or from the one kept in
 * globals. With nothing kept, connect() asks for the list, onMoreGamesListResponse() stores it and
 * builds the panel unseen, and requestNextIcon() and onGameIconImageResponse() then take turns
 * until CallCount icons are in. The panel pops in with the first icon. globals.AlertIndex_MoreGame
 * is the shared switch: an icon that arrives when it is no longer Open ends the download, and
 * handBack() is what clears it here.
 */
#include "game/promotion/RingAlert_MoreGame.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/core/AdmobHelper.h"
#include "game/popups/Popups.h"

namespace game {
namespace {

constexpr float rowHeight = 128;
/// The panel pops in to this, times minScale, before it settles: the largest that it is ever drawn.
constexpr float poppedInScale = 1.1;
// Two tiles share a row, so CallCount has to be even for the last row to fit; a count of 10 would
// give 5 rows and a height of 640.
constexpr float listHeight = CallCount / 2 * rowHeight;

// columns and firstRow are in the list's space, closeButton in the panel's. firstRow is how far
// the first row's tiles stand below the top of the list.
struct PanelLayout {
    const char* panel;
    const char* tile;
    const char* overlay;
    float windowHeight;
    std::array<float, 2> columns;
    float firstRow;
    Vec2 closeButton;
};

PanelLayout layout() {
    if (isLandscape())
        return {"web_moregameAlert.png", "game_box.png", "web_alert_upper.png", 580, {210, 621}, 68, {788, 636}};
    return {"web_moregameAlert1.png", "game_box1.png", "web_alert_upper1.png", 920, {192, 560}, 60, {704, 987}};
}

bool isOpen() {
    return globals.AlertIndex_MoreGame == MoreGamesMode::Open;
}

void handBack() {
    // Cleared before the signal, so that whoever hears it no longer finds this popup marked open.
    globals.AlertIndex_MoreGame = MoreGamesMode::None;
    if (!isAlertOpen())
        signalPopupClosed();
}

void handBackAsClosed() {
    handBack();
    // A poster or an alert that is still up keeps the title waiting until it closes itself.
    if (globals.isWebPosterLoaded != WebPopupState::PosterOnScreen && !isAlertOpen())
        globals.isWebPosterLoaded = WebPopupState::Closed;
}

/// At most `bytes` of UTF-8 text, ending with a whole letter.
std::string shortened(const std::string& text, size_t bytes) {
    // Bytes of the form 10xxxxxx continue a letter, so the cut moves back until it stands before a
    // first byte. `bytes` must not exceed the text's size; at exactly that size text[bytes] is the
    // closing zero and nothing is cut. In "aé", three bytes long, a cut at 2 falls inside the é
    // and moves to 1.
    while (bytes > 0 && (text[bytes] & 0xc0) == 0x80)
        --bytes;
    return text.substr(0, bytes);
}

/// A name that is too wide for its tile is set a little smaller and, if that is not enough, cut short.
void addName(Node& tile, const std::string& name) {
    constexpr size_t longestName = 100;
    constexpr float smallestScale = 0.8;
    Label& label = tile.add<Label>(Label::Style{{"Arial_Rounded_MT_Bold.ttf", 18}, {0, 0, 0}},
                                   {.position = {120, 90}, .anchor = {0, 0.5}});
    // None for a tile without its picture; a name without its font has no width either.
    const float room = std::max(tile.size.x - label.position.x - 26, 0.f);
    std::string shown = printable(name.substr(0, longestName));
    // Each pass keeps a share of the bytes in proportion to the room, and the size - 1 makes that
    // at least one byte fewer, so the loop ends. With 21 bytes, a width of 200 and a room of 100,
    // it keeps 20 * 100 / 160, which is 12 bytes.
    for (label.setText(shown); !shown.empty() && label.size.x * smallestScale > room; label.setText(shown + "…"))
        shown = shortened(shown, (shown.size() - 1) * room / (label.size.x * smallestScale));
    // A width of 120 in a room of 100 passes the loop, since 120 * 0.8 is 96, and is scaled to
    // 0.83 here. With no room at all the scale becomes 0.
    if (label.size.x > room)
        label.scale = room / label.size.x;
}

} // namespace

RingAlert_MoreGame::RingAlert_MoreGame() {
    textures().purge();
    // Stays off until popIn() shows the panel.
    touchListener.enabled = false;
    if (globals.isLoadedAllImageFromServer) {
        // buildPanel() fills gameIcons, so it has to come before the icons are set.
        buildPanel();
        for (int index = 0; index < CallCount; ++index)
            gameIcons[index]->setTexture(globals.webTexture[index]);
        popIn();
    } else if (AdmobHelper::isInternetConnected()) {
        connect();
    } else {
        handBackAsClosed();
        platform().showMessage("No connection to store", "Please check your internet connection and try again");
    }
}

bool RingAlert_MoreGame::isShownIn(Node& scene) {
    return std::ranges::any_of(scene.inDrawingOrder(), [](const Node* node) {
        return dynamic_cast<const RingAlert_MoreGame*>(node) && node->visible && node->isLive();
    });
}

void RingAlert_MoreGame::connect() {
    connectingLayer = &add<Layer>({.z = 15});
    connectingLayer->add<Sprite>("web_connecting_alert.png", grid.fullScreen(0, 145));
    connectingLayer->add<Sprite>("web_progress_loading.png", grid.uniform(512, 360)).run(spinForever(1.5_s));

    const auto logAnswer = [](const std::string& path) {
        debugLog("Http Test, dump data: ");
        debugLog("%s", "");
        debugLog("Path= %s", path.c_str());
    };
    // Takes away the connecting picture but leaves the popup in the scene, and may mark the poster
    // state as closed. `vanish` does the opposite: it removes the popup and leaves the poster
    // state alone.
    const auto giveUp = [this] {
        connectingLayer->removeFromParent();
        handBackAsClosed();
    };
    const auto vanish = [this] {
        handBack();
        removeFromParent();
    };
    client.requestListFromServer(PromotionClient::moreGamesList,
                                 {.member = "moregame",
                                  .fields = {"icon", "ituneslink", "appname"},
                                  .mostEntries = mostListedGames,
                                  .isWanted = isOpen,
                                  .onStoring = logAnswer,
                                  .onList = [this](const auto& games) { onMoreGamesListResponse(games); },
                                  .onFailed = giveUp,
                                  .onUnusable = vanish});
}

void RingAlert_MoreGame::onMoreGamesListResponse(const std::vector<PromotionClient::Entry>& games) {
    // The three names are bound by position, so they must keep the order of .fields in connect().
    for (int index = 0; const auto& [icon, link, name] : games) {
        globals.webStrIconURL[index] = icon;
        globals.webStrMoregameURL[index] = link;
        globals.webStrName[index] = name;
        debugLog("URL Value icon is%d: %s", index, icon.c_str());
        debugLog("URL Value ituneslink is%d: %s", index, link.c_str());
        debugLog("URL Value appname is%d: %s", index, name.c_str());
        ++index;
    }
    // addTile() reads the names from globals, so they are stored first; requestNextIcon() in turn
    // needs the icon sprites made here.
    buildPanel();
    requestNextIcon();
}

void RingAlert_MoreGame::requestNextIcon() {
    // The size passed is the largest that the icon is drawn at, the peak of the pop-in: for a
    // sprite 100 wide and a minScale of 0.5 it is 55.
    client.getProfilePictureFromServer(globals.webStrIconURL[iconDownloadIndex], PromotionClient::mostIconPixels,
                                       gameIcons[iconDownloadIndex]->size * poppedInScale * grid.minScale,
                                       [this](auto icon) { onGameIconImageResponse(std::move(icon)); });
}

void RingAlert_MoreGame::onGameIconImageResponse(std::shared_ptr<Texture> icon) {
    // No further icon is asked for and isLoadedAllImageFromServer is not set, so a half-filled set
    // of icons is not taken for a whole one.
    if (!isOpen())
        return;
    if (!globals.isSplash)
        return handBack();
    // Has to come before the move below, which leaves `icon` empty.
    gameIcons[iconDownloadIndex]->setTexture(icon);
    globals.webTexture[iconDownloadIndex] = std::move(icon);
    if (!gamesPanel->visible) {
        popIn();
        connectingLayer->removeFromParent();
    }
    if (++iconDownloadIndex < CallCount)
        requestNextIcon();
    else
        globals.isLoadedAllImageFromServer = true;
}

void RingAlert_MoreGame::buildPanel() {
    dimSprite = &add<Sprite>("black_screen.png", hidden(grid.fullScreen(0, 145)));
    gamesPanel = &add<Sprite>(layout().panel, hidden({.position = grid(512, 384), .scale = 0}));
    ScrollView& gamesScrollView =
        gamesPanel->add<ScrollView>(ScrollView::Extent{{gamesPanel->size.x, layout().windowHeight}, listHeight},
                                    {.position = {0, 18}, .anchor = {0, 0}});
    for (int index = 0; index < CallCount; ++index)
        addTile(gamesScrollView.content, index);
    gamesPanel->add<Sprite>(layout().overlay, {gamesPanel->centre()});
    Button& gamesCloseButton = gamesPanel->add<Button>("web_close.png", {layout().closeButton});
    gamesCloseButton.pressZoom = 0.01;
    gamesCloseButton.onClick = [this] { onwebClose(); };
}

void RingAlert_MoreGame::addTile(Node& list, int index) {
    // y counts up from the bottom of the list, so rows are taken off its height. In landscape,
    // with a list 640 high, index 3 is in the second column and second row: x is 621 and y is 640
    // - 68 - 128 = 444.
    const Vec2 position{layout().columns[index % 2], listHeight - layout().firstRow - rowHeight * (index / 2)};
    Button& tile = list.add<Button>(layout().tile, {position});
    tile.pressZoom = 0.01;
    tile.onClick = [this, index] { onwebMoreApp(index); };
    gameIcons.push_back(&tile.add<Sprite>("web_icon.png", {.position = {59, 59.5}}));
    addName(tile, globals.webStrName[index]);
}

void RingAlert_MoreGame::popIn() {
    touchListener.enabled = dimSprite->visible = gamesPanel->visible = true;
    gamesPanel->run(sequence(scaleTo(0.5_s, poppedInScale * grid.minScale), scaleTo(0.2_s, grid.minScale)));
}

void RingAlert_MoreGame::onwebMoreApp(int index) const {
    play(sound::click);
    AdmobHelper::showMoreApps(globals.webStrMoregameURL[index]);
    debugLog("Request to: %s", globals.webStrMoregameURL[index].c_str());
}

void RingAlert_MoreGame::onwebClose() {
    play(sound::click);
    touchListener.enabled = false;
    // On a settled panel the first scaleTo changes nothing and is a pause of 0.3 s; the second
    // shrinks it, so the popup goes 0.6 s after the tap.
    gamesPanel->run(sequence(scaleTo(0.3_s, grid.minScale), scaleTo(0.3_s, 0), call([this] { onwebCloseDelay(); })));
}

void RingAlert_MoreGame::onwebCloseDelay() {
    handBackAsClosed();
    // Comes last, because removal may end this object's life.
    removeFromParent();
}

} // namespace game
