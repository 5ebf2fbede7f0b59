#pragma once

#include "engine/particles/Particles.h"
#include "game/steps/frame/HintHand.h"
#include "game/steps/frame/Marks.h"
#include "game/steps/frame/MenuBar.h"

namespace game {

/// The frame of every cooking step: menu bar, note, hint hands, drag and drop, praise and finale.
///
/// A step is a series of stages. `ToolEntry` brings in what the next one needs and leads to `HandIndication`, which
/// points at it and switches touches on; the child's touch switches them off and starts a timeline that ends with
/// the next `ToolEntry`, or with the `finale`.
class StepScreen : public GameScreen {
public:
    struct Frame {
        /// None for a step that brings its own.
        const char* background = "scene1_bg.png";
        BannerMode banner = BannerMode::None;
        float menuRow = 620;
        Vec2 nextPosition{935, 335};
        /// With none, touches are on from the start and nothing starts the first stage.
        std::optional<int> note{};
        int nextStep = 0;
        Vec2 dropPoint{};
        /// Between the cheer and Next.
        Seconds finaleWait = 1_s;
        bool praiseOverAll = false;
    };

    enum class Reward { Success = 1, NextButton = 2, Cheer = 3 };

    /// What the finger holds.
    struct Item {
        /// They all follow the finger; the first is the one that must meet the drop target.
        std::vector<Node*> parts;
        Callback onDrop;
        Callback onMiss;
    };

    void ToolEntry();
    virtual void HandIndication();

    /// Whether a touch is on a thing that stands still, with nothing else in hand.
    bool canPickUp(const Node& thing, Vec2 touchPoint) const;
    void pickUp(Item item);
    /// Answers a tap on an armed control: it clicks and is idle again, and the hint and touches go off.
    void operate(Node& control);
    void touchesOnAfter(Seconds delay) { run(after(delay, touches(true))); }

    // Steps of timelines.
    Action nextStage();
    Action showHint();
    /// A burst in the middle of `node`, and a word of praise.
    Action successBurst(Node& node) { return celebrate(Reward::Success, node); }
    Action cheer() { return celebrate(Reward::Cheer, *this); }
    Action finale();

    void onTouchesMoved(Vec2 touchPoint) override;
    void onTouchesEnded(Vec2 touchPoint) override;
    void onKeyReleased() override;

    int stageNumber = 0;
    HintHand& handHint = addHand();
    /// Points at the drop target while something is held.
    HintHand& pickHint = addHand();

protected:
    explicit StepScreen(const Frame& frame);

    virtual void startFirstTask() { ToolEntry(); }
    /// Brings in what stage `stageNumber` needs.
    virtual void enterStage() {}
    /// Arms the stage's task and points at it.
    virtual void pointAtTask() {}
    /// The sprite in whose space moves are also logged.
    virtual const Node& workSprite() const { return *this; }
    virtual bool isMenuBlocked() const { return false; }
    virtual void goHome();

    /// Shows a note for `Delay_No`, with touches off.
    void showNote(int number, Callback afterwards);
    void drag(Vec2 touchPoint);
    void Next_Wait();
    /// Celebrates at a point of `node`.
    void DelayParticle(Reward reward, Node& node, Vec2 point);

    Sprite& dropTarget;

private:
    void checkSchedule() override;
    HintHand& addHand();
    static void onFeedBackSound();
    void addFireworks();
    Action celebrate(Reward reward, Node& node);
    void PickIndication();
    Item letGo();

    const Frame frame;
    MenuBar buttons;
    std::optional<Item> pickedItem;
};

} // namespace game
