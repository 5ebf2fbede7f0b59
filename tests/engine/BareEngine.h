#pragma once

#include "engine/action/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "tests/support/Game.h"
#include "tests/support/Pictures.h"

namespace tests {

using testing::ElementsAre;
using testing::IsEmpty;

/// The engine with no game in it: an empty scene, and a package that the test fills. It has "box.png", which is white
/// and 20 by 10.
class BareEngine : public testing::Test, public Transcript {
protected:
    static constexpr Vec2 designSize{200, 100};

    BareEngine();
    /// Fails the test for a missing file that it has not asked about.
    ~BareEngine() override;

    /// Ends the engine, and starts another with the same folders.
    void restart(Vec2 visibleSize = designSize, bool drawsEveryFrame = false);
    void pack(const std::string& name, std::string_view bytes) const;
    /// Replaces the scene with an empty one.
    Scene& newScene(Seconds fade = 0_s);
    Sprite& addBox(const Pose& pose = {}) { return scene->add<Sprite>("box.png", pose); }

    void wait(Seconds duration);
    void frames(int count) { wait(count * frameInterval); }
    static void tap(Vec2 point);
    Image shot() { return engine->renderer().photograph(stage().paint()).value(); }
    /// Draws a frame into the window.
    void draw() { engine->renderer().draw(stage().paint()); }
    /// Where each thing is drawn, from back to front.
    static std::vector<Vec2> drawnCentres();
    /// The files reported as missing or broken since the last call.
    std::vector<std::string> takeMissing() { return std::exchange(missing, {}); }

    /// A callback that adds `word` to `said`.
    Callback say(const std::string& word);
    std::vector<std::string> said;

    const TemporaryFolder folder;
    std::filesystem::path package = folder.path / "package";
    const std::filesystem::path data = folder.path / "data";
    Recorder recorder;
    std::optional<Engine> engine;
    Scene* scene = nullptr;

private:
    std::vector<std::string> missing;
};

} // namespace tests
