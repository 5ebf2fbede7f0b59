/*
 * Runs a real engine by hand for tests, with a recorder in place of the platform and the host.
 * Each restart launches a blank application and gives it an empty scene. Time passes only in wait,
 * which moves the recorder's clock and steps the engine one frame at a time, so results do not
 * depend on the speed of the machine.
 */
#include "tests/engine/BareEngine.h"

#include "tests/support/Process.h"

#include <cmath>

namespace tests {
namespace {

class Blank : public Application {
public:
    explicit Blank(Vec2 size) : size(size) {}

    DrawingAttributes drawingAttributes() const override { return {8, 8, 8, 8, 0, 0}; }
    Vec2 designSize() const override { return size; }
    void onLaunch() override { createView("Test"); }
    void onBackground() override { stage().pause(); }
    void onForeground() override { stage().resume(); }

private:
    Vec2 size;
};

} // namespace

BareEngine::BareEngine()
    : recorder([this](const Event& it) { it.kind == "missing" ? missing.push_back(it.detail) : record(it); }, false) {
    pack("box.png", png({20, 10}, ink::white));
    restart();
}

BareEngine::~BareEngine() {
    EXPECT_THAT(missing, IsEmpty());
}

void BareEngine::restart(Vec2 visibleSize, bool drawsEveryFrame) {
    // The old engine is destroyed before the new one is made, which leaves `scene` dangling until
    // newScene sets it.
    engine.emplace(Engine::Setup{.platform = recorder,
                                 .host = recorder,
                                 .packageFolder = package,
                                 .writableFolder = data,
                                 .visibleSize = visibleSize,
                                 .drawsEveryFrame = drawsEveryFrame},
                   std::make_unique<Blank>(designSize));
    engine->launch();
    newScene();
}

void BareEngine::pack(const std::string& name, std::string_view bytes) const {
    create_directories((package / name).parent_path());
    writeFile(package / name, bytes);
}

Scene& BareEngine::newScene(Seconds fade) {
    auto made = std::make_unique<Scene>("Empty");
    // The pointer is taken before the stage becomes the owner.
    scene = made.get();
    stage().replaceScene(std::move(made), fade);
    return *scene;
}

void BareEngine::wait(Seconds duration) {
    // Rounding keeps a tiny float error from losing a frame: half a second is 30 frames. Less than
    // half a frame steps nothing.
    for (long left = std::lround(duration / frameInterval); left > 0; --left) {
        recorder.now += frameInterval;
        engine->step();
    }
}

void BareEngine::tap(Vec2 point) {
    stage().touchDown(point);
    stage().touchUp();
}

std::vector<Vec2> BareEngine::drawnCentres() {
    std::vector<Vec2> centres;
    for (const Canvas canvas = stage().paint(); const Quad& quad : canvas.quads())
        centres.push_back(quad.bounds().centre());
    return centres;
}

Callback BareEngine::say(const std::string& word) {
    // The word is copied, so the callback may outlive the argument, but not the fixture.
    return [this, word] { said.push_back(word); };
}

} // namespace tests
