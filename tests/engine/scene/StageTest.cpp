/*
 * Follows what happens when one scene replaces another, and when the game is paused or ended. A
 * replacement freezes the old scene, fades it to black and then fades the new one in, with input
 * off until the end. Callbacks write into said, so its contents and order show who was still
 * allowed to run, while shots and the lists of textures show what was drawn and what had been
 * freed. Time passes in frames of a sixtieth of a second.
 */
#include "engine/ui/Button.h"
#include "tests/engine/BareEngine.h"

#include <thread>

namespace tests {
namespace {

class Scenes : public BareEngine {
protected:
    /// A button over the whole screen.
    void addButton(const std::string& name) { scene->add<Button>("box.png", {designSize / 2, 10}).onClick = say(name); }
};

TEST_F(Scenes, AReplacedSceneIsFrozenInTheMiddleOfItsFrame) {
    Sprite& first = addBox();
    // The replacement happens inside a running sequence. The call after it, the other action on
    // the node, the move of the second box and the timer must all stay silent, although each would
    // otherwise have its turn.
    first.run(sequence(call([this] { newScene(1_s).run(call(say("new scene"))); }), call(say("same sequence"))));
    first.run(call(say("same node")));
    addBox().run(moveTo(1_s, {100, 0}));
    scene->scheduleEveryFrame("timer", say("timer"));

    frames(1);
    EXPECT_THAT(said, IsEmpty());
    frames(1);
    EXPECT_THAT(said, ElementsAre("new scene"));
    frames(10);
    // Twelve frames into a move of one second the second box would be well on its way to x = 100,
    // yet it has not left the origin.
    EXPECT_THAT(drawnCentres(), ElementsAre(IsAt(0, 0), IsAt(0, 0))) << "it is still drawn";
}

TEST_F(Scenes, AFadeGoesThroughBlackWithInputOff) {
    pack("red.png", png({1, 1}, ink::red));
    addButton("old");
    // The touch begins on the old button and ends after the replacement, and must click neither
    // the old button nor the new one.
    stage().touchDown({50, 50});
    newScene(1_s);
    addButton("new");
    scene->add<Sprite>("red.png", {designSize / 2, 200});
    stage().touchUp();

    // Samples at 0, 0.25, 0.5 and 0.75 seconds: the old white in full, at half brightness, black,
    // then the new red at half brightness. The tap at each step is ignored.
    for (const Pixel color : {ink::white, 0xff808080, ink::black, 0xff800000}) {
        EXPECT_THAT(pixelAt(shot(), {50, 50}), LooksLike(color));
        tap({50, 50});
        wait(0.25_s);
    }
    EXPECT_THAT(pixelAt(shot(), {50, 50}), LooksLike(ink::red));
    EXPECT_THAT(said, IsEmpty());
    tap({50, 50});
    EXPECT_THAT(said, ElementsAre("new"));
}

TEST_F(Scenes, AFadingSceneIsDrawnFromOnePictureOfItWhileItAndItsPicturesGoAtOnce) {
    // Half-transparent red, a turned sprite at a fractional place and a faint box need blending
    // and filtering, where a picture of the scene could differ from the scene itself.
    pack("flag.png", png({40, 40}, [](Vec2 at) {
             return at.y > 20 ? 0x80800000 : at.x < 20 ? ink::green : ink::blue;
         }));
    const auto fadeOut = [this](bool drawsEveryFrame) {
        restart(designSize, drawsEveryFrame);
        scene->add<Sprite>("flag.png", {.position = {70.3, 40.6}, .scale = 1.7, .rotation = 20});
        addBox({.position = {150, 50}, .scale = 4, .opacity = 100});
        // Watches without owning, so it tells whether the replaced scene still exists.
        const std::weak_ptr<Node> replaced = scene->watch();
        newScene(1_s).add<Sprite>("box.png", {{20, 20}});
        std::vector<Image> shots;
        // At 1, 15 and 29 frames, just before the new scene shows.
        for (const int count : {1, 14, 14}) {
            frames(count);
            shots.push_back(shot());
        }
        // 29 frames in, the old scene is still fading out. When every frame is drawn it has
        // already been replaced by its picture and freed, and flag.png with it, leaving just
        // box.png; otherwise both are still needed.
        EXPECT_EQ(replaced.expired(), drawsEveryFrame);
        EXPECT_EQ(textures().held().size(), drawsEveryFrame ? 1 : 2);
        return shots;
    };
    const std::vector<Image> asScenes = fadeOut(false);
    const std::vector<Image> asPicture = fadeOut(true);
    for (size_t shot = 0; shot < asScenes.size(); ++shot) {
        int differing = 0;
        // Pixels are read at their centres and must be exactly equal, with no tolerance.
        for (float y = 0.5; y < designSize.y; ++y)
            for (float x = 0.5; x < designSize.x; ++x)
                differing += pixelAt(asScenes[shot], {x, y}) != pixelAt(asPicture[shot], {x, y});
        EXPECT_EQ(differing, 0) << "in shot " << shot;
    }
}

TEST_F(Scenes, TheNextScenesPicturesAreDecodedOnlyOnceTheFadingSceneHasLetGoOfItsOwn) {
    restart(designSize, true);
    pack("sky.png", png({64, 64}, ink::blue));
    pack("red.png", png({1, 1}, ink::red));
    addBox({designSize / 2, 10});
    draw();
    // Valid until the next frame, after which the scene has been replaced by its picture.
    Scene& fading = *scene;
    stage().replaceScene(
        [this] {
            auto next = std::make_unique<Scene>("Next");
            next->add<Sprite>("sky.png", {designSize / 2, 4});
            return next;
        },
        1_s);
    // Asked for after the hold began, and drawn by the picture of the fading scene all the same.
    fading.add<Sprite>("red.png", {{10, 10}, 4});
    // Both pictures were asked for after the replacement began, so they are held back, whichever
    // scene wants them.
    EXPECT_THAT(textures().heldBackFromDecoding(), ElementsAre("sky.png", "red.png"));
    EXPECT_THAT(textures().decoded(), IsEmpty());

    frames(1);
    EXPECT_THAT(textures().held(), ElementsAre("sky.png"));
    // One frame into a fade-out of 30 frames the brightness is 29/30, and 255 * 29/30 is about
    // 247, or 0xf7. The red shows that the late picture was decoded for the drawing in spite of
    // the hold.
    EXPECT_THAT(pixelAt(shot(), {10, 10}), LooksLike(0xfff70000));
    EXPECT_THAT(pixelAt(shot(), {100, 50}), LooksLike(0xfff7f7f7));
    while (textures().decoded().empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    wait(1_s);
    EXPECT_THAT(pixelAt(shot(), {100, 50}), LooksLike(ink::blue));
}

TEST_F(Scenes, TheNextScenesPicturesAreDecodedAndUploadedFrontFirst) {
    restart(designSize, true);
    for (const char* picture : {"far.png", "near.png", "cover.png"})
        pack(picture, png({64, 64}, ink::blue));
    addBox({designSize / 2, 10});
    draw();
    stage().replaceScene(
        [this] {
            // The sprites are added in an order that is neither that of their z nor its reverse,
            // so the order expected below can come only from what is in front.
            auto next = std::make_unique<Scene>("Next");
            next->add<Sprite>("far.png", {designSize / 2, 4});
            next->add<Sprite>("cover.png", {.position = designSize / 2, .scale = 4, .z = 2});
            next->add<Sprite>("near.png", {.position = designSize / 2, .z = 1});
            return next;
        },
        1_s);
    frames(1);
    // No frame is drawn while waiting, as that would upload textures and take them off the list.
    while (textures().decoded().size() < 3)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_THAT(textures().decoded(),
                ElementsAre(textures().get("cover.png"), textures().get("near.png"), textures().get("far.png")));
}

TEST_F(Scenes, OfSeveralReplacementsTheLastRunsAndTheOthersAreFreed) {
    const std::weak_ptr<Node> first = addBox({{1, 1}}).watch();
    // Replaced again before any frame passes, this scene never runs its action and must not be
    // kept alive by the fade.
    const std::weak_ptr<Node> skipped = newScene(1_s).watch();
    scene->run(call(say("skipped")));
    newScene(1_s).run(call(say("last")));
    EXPECT_THAT(drawnCentres(), ElementsAre(IsAt(1, 1)));
    wait(1_s);
    EXPECT_THAT(said, ElementsAre("last"));
    EXPECT_TRUE(first.expired() && skipped.expired());
}

TEST_F(Scenes, InTheBackgroundOnlyTasksFromOtherThreadsRun) {
    addButton("click");
    scene->run(after(1_s, call(say("timeline"))));
    stage().touchDown({50, 50});
    engine->enterBackground();
    // The thread is joined at once, so the task has been handed over before the next check; that
    // said is still empty shows it is not run on the spot.
    std::jthread([this] { runOnMainLoop(say("task")); }).join();
    EXPECT_THAT(said, IsEmpty());
    tap({50, 50});
    wait(5_s);

    engine->enterForeground();
    // Ends a touch that began before the game went to the background, which must not count as a
    // click.
    stage().touchUp();
    // The five seconds in the background do not count for the timeline: it needs 60 frames after
    // the return, and after 59 it has not spoken.
    frames(59);
    EXPECT_THAT(said, ElementsAre("task"));
    frames(1);
    EXPECT_THAT(said, ElementsAre("task", "timeline"));
}

TEST_F(Scenes, AGameThatHasEndedHearsNothingMore) {
    class KeyListener : public Layer {
    public:
        explicit KeyListener(Callback onKey) : onKey(std::move(onKey)) {}
        void onKeyReleased() override { onKey(); }
        Callback onKey;
    };
    addButton("click");
    scene->add<KeyListener>(say("key"));
    stage().touchDown({50, 50});
    endApplication();
    // Ending twice is allowed and must send a single quit.
    endApplication();
    stage().touchUp();
    tap({50, 50});
    stage().releaseKey();
    engine->enterBackground();
    // Coming back to the foreground must not resume a game that has ended, so the stage stays
    // paused.
    engine->enterForeground();
    EXPECT_THAT(said, IsEmpty());
    EXPECT_TRUE(stage().isPaused());
    EXPECT_THAT(heard("quit"), ElementsAre("quit")) << "once";
}

} // namespace
} // namespace tests
