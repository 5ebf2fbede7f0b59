#pragma once

#include "engine/ui/ProgressBar.h"
#include "game/steps/frame/GameScreen.h"

namespace game {

/// The chef's ten-second intro, which covers the title and keeps its touches off.
class LoadingOverlay : public GridLayer {
public:
    struct Over {
        GameScreen& title;
        Callback onEnd;
    };

    explicit LoadingOverlay(Over over);

private:
    void playCues();
    void updateLines();

    Over over;
    int loadingTick = 0;
    /// The intro's clock; it is never seen.
    ProgressBar& loadingBar = add<Sprite>("loading_bar_back.png", {.position = grid(512, 2000), .scale = 0})
                                  .add<ProgressBar>("loadnig_line_inside.png", {{243, 23}});
};

} // namespace game
