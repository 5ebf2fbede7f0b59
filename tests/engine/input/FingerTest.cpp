/*
 * Checks which layers and buttons hear a touch, in what order, and what happens when they change
 * while it lasts. Listeners and buttons append to the fixture's `said`, and `stroke` plays a whole
 * touch and returns what was said. The list is emptied as a stroke starts, not as it ends, so a
 * test that goes on by hand clears it first.
 */
#include "engine/ui/Menu.h"
#include "tests/engine/BareEngine.h"

#include <span>

namespace tests {
namespace {

constexpr Vec2 spot{50, 50};
constexpr Vec2 elsewhere{150, 50};

class Listener : public Layer {
public:
    using Ear = std::function<void(const std::string&)>;

    explicit Listener(Ear hear) : hear(std::move(hear)) {}

    void onTouchesBegan(Vec2) override { hear("began"); }
    void onTouchesMoved(Vec2) override { hear("moved"); }
    void onTouchesEnded(Vec2) override { hear("ended"); }
    void onKeyReleased() override { hear("key"); }

private:
    Ear hear;
};

class Touches : public BareEngine {
protected:
    Layer& addListener(const std::string& name, int z = 0) {
        return scene->add<Listener>([this, name](const std::string& event) { said.push_back(name + ' ' + event); },
                                    {.z = z});
    }

    Button& addButton(const std::string& name, int z = 0) {
        return scene->add<Menu>({.z = z}).addButton("box.png", {spot}, say(name));
    }

    // The first point is where the finger goes down and the rest are moves, so `points` must hold
    // at least one.
    std::vector<std::string> stroke(std::initializer_list<Vec2> points) {
        said.clear();
        stage().touchDown(*points.begin());
        for (const Vec2 point : std::span(points).subspan(1))
            stage().touchMove(point);
        stage().touchUp();
        return said;
    }
};

TEST_F(Touches, ReachEveryListenerThatIsOnTopmostFirst) {
    addListener("top", 1);
    addListener("bottom");
    // Switching off touches leaves keys alone, so this one is silent in the stroke but hears the
    // key. At equal z the listener added last comes first, hence "deaf" before "bottom".
    addListener("deaf").touchListener.enabled = false;
    EXPECT_THAT(stroke({spot, elsewhere}),
                ElementsAre("top began", "bottom began", "top moved", "bottom moved", "top ended", "bottom ended"));

    said.clear();
    stage().touchMove(spot);
    stage().touchUp();
    stage().releaseKey();
    EXPECT_THAT(said, ElementsAre("top key", "deaf key", "bottom key")) << "a mouse that only hovers is no finger";
}

TEST_F(Touches, TheTopmostButtonThatCanTakesTheTouchFromAllElse) {
    addListener("layer", 9);
    // Each button gets a menu of its own, so that one can be put out of play through its menu
    // without the others. The layer at z 9 lies above them all and still hears nothing until no
    // button can take the touch.
    Button& top = addButton("top", 1);
    Button& bottom = addButton("bottom");
    Button& middle = addButton("middle");
    EXPECT_THAT(stroke({spot}), ElementsAre("top"));
    top.parent()->visible = false;
    EXPECT_THAT(stroke({spot}), ElementsAre("middle"));
    middle.enabled = false;
    EXPECT_THAT(stroke({spot}), ElementsAre("bottom"));
    static_cast<Menu*>(bottom.parent())->enabled = false;
    EXPECT_THAT(stroke({spot}), ElementsAre("layer began", "layer ended"));
}

TEST_F(Touches, AButtonActsOnlyWhenATouchBeginsAndEndsOnIt) {
    addButton("click");
    EXPECT_THAT(stroke({spot, elsewhere}), IsEmpty());
    EXPECT_THAT(stroke({elsewhere, spot}), IsEmpty());
    // Leaving the button on the way does no harm, as long as the touch comes back before it ends.
    EXPECT_THAT(stroke({spot, elsewhere, spot}), ElementsAre("click"));
}

TEST_F(Touches, AButtonThatGoesWhileItIsHeldDoesNotAct) {
    const std::function<void(Button&)> ways[] = {
        [](Button& button) { button.enabled = false; },
        [](Button& button) { button.visible = false; },
        [](Button& button) { button.parent()->scale = 0; },
        [](Button& button) { button.removeFromParent(); },
        [this](Button&) { newScene(); },
    };
    for (const auto& go : ways) {
        Button& button = addButton("click");
        stage().touchDown(spot);
        // `button` may no longer exist after this, so nothing below uses it.
        go(button);
        frames(2);
        stage().touchMove(spot);
        stage().touchUp();
    }
    EXPECT_THAT(said, IsEmpty());
}

TEST_F(Touches, AHandlerMayChangeWhoListens) {
    // The vector holds what the others hear, since the handler itself records nothing. One added
    // during "began" misses that event but hears "ended".
    const std::pair<std::function<void(Layer&)>, std::vector<std::string>> cases[] = {
        {[](Layer& below) { below.touchListener.enabled = false; }, {}},
        {[](Layer& below) { below.removeFromParent(); }, {}},
        {[this](Layer&) { newScene(), addListener("next scene"); }, {}},
        {[this](Layer&) { addListener("popup", 1); }, {"below began", "popup ended", "below ended"}},
    };
    for (const auto& [change, heard] : cases) {
        newScene();
        Layer& below = addListener("below");
        // Added after `below` at the same z, so it hears "began" first and can change who comes
        // next.
        scene->add<Listener>([&](const std::string& event) { event == "began" ? change(below) : void(); });
        EXPECT_EQ(stroke({spot}), heard);
    }
}

} // namespace
} // namespace tests
