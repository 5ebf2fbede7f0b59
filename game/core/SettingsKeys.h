#pragma once

#include "engine/platform/Log.h"
#include "engine/storage/Settings.h"

namespace game::SettingsKeys {

/// True once the first run's defaults are stored.
inline constexpr char isFirstTime[] = "isFirstTime";
inline constexpr char isSound[] = "isSound";
/// The step last entered; from 2 on, the title offers to continue.
inline constexpr char youLeftAt[] = "youLeftAt";
inline constexpr char selectedFruit[] = "selectedFruit";
/// The poster slot whose turn it is.
inline constexpr char getPosterTurnIndex[] = "getPosterTurnIndex";

inline std::string isWebPosterLoadedInCache(int slot) {
    return engine::format("isWebPosterLoadedInCache%d", slot);
}

inline std::string webPosterGameLink(int slot) {
    return engine::format("webPosterGameLink%d", slot);
}

inline std::string watchedVideo(int item) {
    return engine::format("V4VC_PlayVideo%d", item);
}

} // namespace game::SettingsKeys
