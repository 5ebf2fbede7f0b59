#pragma once

#include "game/popups/RingAlertExtra.h"

namespace game {

/// Stands, unseen, between two steps: it asks the host for advertising and opens step `loadingScreenTag`.
class LoadingInterlude : public RingAlertExtra {
public:
    LoadingInterlude();

private:
    void updateLines();
};

} // namespace game
