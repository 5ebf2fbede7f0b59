#pragma once

#include "engine/scene/Node.h"
#include "game/core/GameGlobals.h"

namespace game {

/// Where each popup and overlay stands in its scene.
namespace popup {
inline constexpr Pose note{.z = 51};
inline constexpr Pose exitAlert{.z = 101};
inline constexpr Pose endOfStep{.z = 101, .tag = 101};
inline constexpr Pose moreGames{.z = 101, .tag = 1001};
inline constexpr Pose webPoster{.z = 102, .tag = 102};
inline constexpr Pose socialAlert{.z = 105};
inline constexpr Pose bannerSlot{.z = 105, .tag = 500};
} // namespace popup

/// The popup's half of the close handshake. The scene sees it on its next frame and takes touches again.
inline void signalPopupClosed() {
    globals.RingIndex = PopupSignal::Closed;
}

/// An alert layer that is open hands its scene back itself when it closes.
inline bool isAlertOpen() {
    return globals.AlertIndexEx != AlertKind::None;
}

} // namespace game
