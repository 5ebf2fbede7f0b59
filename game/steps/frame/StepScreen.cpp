/*
 * Carries a step from its opening note to the Next button. ToolEntry() raises stageNumber and
 * calls the subclass's enterStage(); HandIndication() calls its pointAtTask() and lets touches
 * return. A picked-up item stays in pickedItem and follows the finger until it meets dropTarget or
 * is released, and then its onDrop or onMiss decides what follows. letGo() turns touches off, so
 * those handlers must lead to their return, for example through a hint.
 */
#include "game/steps/frame/StepScreen.h"

#include "engine/Engine.h"
#include "game/core/ScreenManager.h"
#include "game/popups/NotesScreen.h"

#include <utility>

namespace game {
namespace {

constexpr int menuZ = 13;
/// A hand is over all that a step draws at z 5 or below.
constexpr int handZ = 6;
constexpr int fireworksZ = 50;
constexpr const char* burst = "successMiniGame 2.plist";

std::string fireworks(int number) {
    return format("fW_%d.plist", number);
}

constexpr std::array praiseVoices{"awesome.mp3",           "fabuslous.mp3",    "fantastic.mp3",
                                  "have_so_much_funn.mp3", "impressive.mp3",   "nicework.mp3",
                                  "perfect-04.mp3",        "thank_kindly.mp3", "woderful.mp3"};

} // namespace

StepScreen::StepScreen(const Frame& frame)
    : GameScreen(frame.banner, menuZ),
      dropTarget(add<Sprite>("web_close.png", hidden({grid(frame.dropPoint), grid.stretch}))), frame(frame),
      buttons(*this, {.row = frame.menuRow,
                      .nextPosition = frame.nextPosition,
                      .goHome = [this] { goHome(); },
                      .goOn = [this] { Next_Wait(); },
                      .isBlocked = [this] { return isMenuBlocked(); }}) {
    if (frame.background)
        add<Sprite>(frame.background, grid.fullScreen());
    // The task starts from a later action and not from here: enterStage() is virtual, and during
    // construction a call would not reach the subclass.
    if (frame.note)
        showNote(*frame.note, [this] { startFirstTask(); });
    decodeParticlesAhead({burst, fireworks(1), fireworks(2), fireworks(3), fireworks(4)});
}

HintHand& StepScreen::addHand() {
    return add<HintHand>(hidden({.scale = grid.minScale, .z = handZ, .rotation = HintHand::pointingDown}));
}

void StepScreen::showNote(int number, Callback afterwards) {
    TouchStatus(false);
    globals.NoteNo = number;
    Node& overlay = add<NotesScreen>(popup::note);
    // The callback comes before removeSelf() because the timeline runs on the overlay itself.
    overlay.run(after(Delay_No, call(std::move(afterwards)), removeSelf()));
}

void StepScreen::ToolEntry() {
    ++stageNumber;
    enterStage();
}

void StepScreen::HandIndication() {
    touchesOnAfter(1_s);
    pointAtTask();
}

Action StepScreen::nextStage() {
    return call([this] { ToolEntry(); });
}

Action StepScreen::showHint() {
    return call([this] { HandIndication(); });
}

// Touches can come back early, while a tool is still on its way; its own move would pull it from the finger.
bool StepScreen::canPickUp(const Node& thing, Vec2 touchPoint) const {
    return !pickedItem && !thing.isRunningActions() && thing.hit(touchPoint);
}

// The item needs at least one part, since drag() tests the first one against the target.
void StepScreen::pickUp(Item item) {
    pickedItem = std::move(item);
    play(sound::click);
    PickIndication();
}

void StepScreen::operate(Node& control) {
    play(sound::click);
    disarm(control);
    handHint.dismiss();
    TouchStatus(false);
}

void StepScreen::PickIndication() {
    pickHint.visible = true;
    handHint.dismiss();
}

void StepScreen::onTouchesMoved(Vec2 touchPoint) {
    logMove(touchPoint, workSprite());
    drag(touchPoint);
}

void StepScreen::drag(Vec2 touchPoint) {
    if (!pickedItem)
        return;
    // Parts can have different parents, so the point is converted for each.
    for (Node* part : pickedItem->parts)
        part->position = part->parent()->fromScreen(touchPoint);
    if (Node& carried = *pickedItem->parts.front(); carried.meets(dropTarget)) {
        // Disarmed before onDrop runs, so that the handler can arm it again.
        disarm(carried);
        letGo().onDrop();
    }
}

void StepScreen::onTouchesEnded(Vec2) {
    if (pickedItem)
        letGo().onMiss();
}

// The finger that held it lifted while the popup had the touches, so nobody heard it go.
void StepScreen::checkSchedule() {
    // Read first, because the base class resets the signal to Idle.
    const bool popupHasClosed = globals.RingIndex == PopupSignal::Closed;
    GameScreen::checkSchedule();
    if (popupHasClosed && pickedItem)
        letGo().onMiss();
}

// Needs a held item, which the callers check. pickedItem is already empty when the handler runs,
// and the returned item keeps that handler alive during the call.
StepScreen::Item StepScreen::letGo() {
    TouchStatus(false);
    pickHint.visible = false;
    return *std::exchange(pickedItem, std::nullopt);
}

void StepScreen::DelayParticle(Reward reward, Node& node, Vec2 point) {
    if (reward == Reward::Cheer) {
        play({"cheer.mp3"});
        return addFireworks();
    }
    play(sound::sparkle);
    Particles& sparkle = node.add<Particles>(burst, {point});
    if (reward == Reward::NextButton) {
        node.visible = true;
    } else {
        sparkle.globalZ = frame.praiseOverAll ? 1 : 0;
        onFeedBackSound();
    }
}

void StepScreen::onFeedBackSound() {
    // With nine voices the remainder is 0 to 8, always a valid index.
    play({praiseVoices[randomNumber() % praiseVoices.size()]});
}

void StepScreen::addFireworks() {
    // Pairs fW_1 to fW_4 with the four points; the constructor decodes the same four ahead.
    for (int number = 1; const Vec2 point : {Vec2{251, 588}, {765, 625}, {251, 200}, {765, 200}})
        add<Particles>(fireworks(number++), {grid(point), grid.stretch, fireworksZ});
}

Action StepScreen::celebrate(Reward reward, Node& node) {
    // The centre is taken when the action runs, not when the timeline is built.
    return call([this, reward, &node] { DelayParticle(reward, node, node.centre()); });
}

// The Next button appears before touches return. The menu goes on and off with touches, so the
// button cannot be pressed until the last action here.
Action StepScreen::finale() {
    return sequence(cheer(), wait(frame.finaleWait), celebrate(Reward::NextButton, buttons.next()), touches(true));
}

void StepScreen::Next_Wait() {
    globals.adTypeIndex = 1;
    globals.loadingScreenTag = frame.nextStep;
    openAlert(AlertKind::LoadingInterlude, popup::endOfStep);
}

void StepScreen::goHome() {
    ScreenManager::onSelectionScreen();
}

void StepScreen::onKeyReleased() {
    // TouchStatus() switches the menu too, so the back key is ignored while an animation or a
    // popup keeps touches off.
    if (!menuBar.enabled)
        return;
    play(sound::click);
    openAlert(AlertKind::Exit, popup::exitAlert);
}

} // namespace game
