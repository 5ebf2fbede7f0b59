#pragma once

#include "engine/action/Seconds.h"
#include "engine/render/Texture.h"
#include "game/core/BuildSettings.h"

#include <array>

namespace game {

using namespace engine;

enum class SceneIndex { Title = 0, Cooking = 1 };
enum class AlertKind { None = 0, LastScreen = 1, Social = 3, Exit = 51, LoadingInterlude = 199 };
enum class PosterMode { None = 0, Open = 201 };
enum class MoreGamesMode { None = 0, Open = 200 };
enum class PopupSignal { Idle = 0, Closed = 20 };
enum class WebPopupState { PosterOnScreen = 1, Closed = 2, Idle = 3 };
enum class Orientation { Undecided = 0, Landscape = 1, Portrait = 2 };
enum class BannerLocation { Top = 1, Bottom = 2 };

/// Flavours, pipings, ribbons, flowers, sprinkles and toppings are each numbered from 1 to this.
inline constexpr int choiceCount = 5;
inline constexpr int mostListedGames = 100;

/// What the scenes, the popups and the host share. It is only touched on the main loop; what must survive a
/// restart goes into the settings.
struct GameGlobals {
    template <class Entry>
    using GameList = std::array<Entry, mostListedGames>;

    // The child's choices. The flavours are blueberry, banana, vanilla, strawberry and kiwi.
    int CakeNo = 1;
    int DecorateNo = 1;
    int RibbonNo = 1;
    int FlowerNo = 1;
    int SprinkleNo = 1;
    int ToppingNo = 1;

    // Where the game is.
    int LevelNumber = 0;
    SceneIndex indexScene = SceneIndex::Title;
    /// The step that the loading interlude opens.
    int loadingScreenTag = 0;
    int NoteNo = 1;
    Orientation deviceOrientation = Orientation::Undecided;

    // A scene sets a popup's selector before it makes the popup; the popup clears it and raises RingIndex.
    AlertKind AlertIndexEx = AlertKind::None;
    PosterMode AlertIndex = PosterMode::None;
    MoreGamesMode AlertIndex_MoreGame = MoreGamesMode::None;
    PopupSignal RingIndex = PopupSignal::Idle;

    // Promotion.
    std::string promotionServer = promotionServerBaseURL;
    WebPopupState isWebPosterLoaded = WebPopupState::Idle;
    /// Downloaded pictures are only used while this is set; Play clears it.
    bool isSplash = true;
    /// Flips at each visit to the title: the poster and the second network's interstitial take turns.
    bool isLoadChartBoost = false;
    /// The title has shown the more-games list, so every other scene may.
    bool isLoadMoreGames = false;
    bool isLoadedAllImageFromServer = false;
    bool isNewGameTextureLoaded = false;

    // What the promotion server has sent in this run.
    GameList<std::string> webStrIconURL;
    GameList<std::string> webStrMoregameURL;
    GameList<std::string> webStrName;
    GameList<std::shared_ptr<Texture>> webTexture;
    std::string webPosterURL;
    std::string webPosterGameLink;
    GameList<std::string> webStrIconURL1;
    GameList<std::string> webStrMoregameURL1;
    std::string webIconLink_Stable;
    std::shared_ptr<Texture> webNewGameTexture;

    // Advertising.
    /// The banner slot stays empty.
    bool AdManage = false;
    /// From the host, and true while its banner is *down*.
    bool IsBannerShow = false;
    /// From the host: an interstitial is ready.
    bool isAvail = false;
    int adTypeIndex = 0;
    // The house banner on show, the ticks for which it has been, and the turn of the rotation.
    int BannerNo = 1;
    int BannerSec = 0;
    int WhichGame = 0;
};

inline GameGlobals globals;

/// Tiles in the more-games list.
inline constexpr int CallCount = 16;
/// How long a step shows its note.
inline constexpr Seconds Delay_No = 5_s;
inline constexpr BannerLocation bannerAdLocation = BannerLocation::Bottom;
/// The set of house banners.
inline constexpr int AccountNo = 1;
/// The title fetches the more-games list ahead only while this is 1.
inline constexpr int isPlayGoogleAccountIndex = 1;
inline constexpr int requestVideoItemIndex = 1;

inline bool isLandscape() {
    return globals.deviceOrientation == Orientation::Landscape;
}

} // namespace game
