/*
 * Coats and decorates three cakes. The wheel is turned once, before the first cake is coated; the
 * lever then coats each cake at 248, and the belt takes it on to the decorating machine at 650.
 * The first tap on that machine opens the board, and the choice made there serves all three cakes.
 * `decorateNext` is set as a stage begins and cleared when its cake moves on to be decorated.
 */
#include "game/steps/line/Screen7.h"

namespace game {
namespace {

constexpr Sound creamSound{"pour1.mp3"};

constexpr const char* decorationThumbnails = "screen7_deco_thumb%d.png";

} // namespace

Screen7::Screen7() : DecoratingScreen({.banner = BannerMode::Hide, .menuRow = 610, .note = 8, .nextStep = 8}) {
    selectionLayer.expect(decorationThumbnails);
    // The inner `format()` fills in the flavour and turns `%%d` into `%d` for `frames()`: flavour
    // 2 gives "screen7_2_%d.png".
    creamFlow.run(forever(animate(0.1_s, frames(format("screen7_%d_%%d.png", globals.CakeNo), 2))));
}

Screen7::Cake Screen7::addCake(int number, float y, Vec2 coatOffset, Sweep sweep) {
    Sprite& baked = add<Sprite>(format("screen6_cake%d_baked.png", number), grid.stretched(-248, y));
    Sprite& coat = baked.add<Sprite>(format("screen7_cake%d_%d.png", globals.CakeNo, number), {.opacity = transparent});
    // The coat is placed by half its own size, not the cake's, so `coatOffset` depends on the coat
    // picture's dimensions.
    coat.position = coat.centre() + coatOffset;
    return {baked, coat, y, sweep};
}

void Screen7::enterStage() {
    decorateNext = true;
    if (stageNumber > std::ssize(cakes)) {
        Sprite& last = cakes.back().bakedCake;
        return last.run(sequence(rideTo(last, {1225, cakes.back().y}), finale()));
    }
    if (stageNumber > 1) {
        const Cake& done = cakes[stageNumber - 2];
        // From 650 to 1225 is 575 points, about 192 frames at 3 points each; the next cake's 496
        // points take about 165, so the finished cake is the last to arrive.
        done.bakedCake.run(rideTo(done.bakedCake, {1225, done.y}));
    }
    Sprite& next = currentCake().bakedCake;
    next.run(sequence(rideTo(next, {248, currentCake().y}), showHint()));
}

void Screen7::pointAtTask() {
    // `turnWheel()` sets this before its own `showHint()`, so that hint and those of later cakes
    // go to the lever.
    if (wheelTurned) {
        arm(leverSwitch);
        handHint.bob(grid.workSpot({68, 530}, 88), {0, -10});
    } else {
        arm(valveWheel);
        pickHint.scale = 0;
        pickHint.tapPulse(grid.workSpot({118, 695}, 78));
    }
}

// The decorating machine's mark tells its two uses apart: unmarked, a tap opens the board; marked,
// it decorates.
void Screen7::onTap(Vec2 touchPoint) {
    if (isTapped(valveWheel, touchPoint))
        turnWheel();
    else if (isTapped(leverSwitch, touchPoint))
        SwitchTapAction();
    else if (isTapped(decorationMachine, touchPoint))
        isMarked(decorationMachine) ? decorate() : OpenColorSelection();
}

void Screen7::turnWheel() {
    operate(valveWheel);
    // The wheel's hint is `pickHint`, not `handHint`, so it is dismissed here by name.
    pickHint.dismiss();
    play(sound::creak);
    wheelTurned = true;
    valveWheel.run(sequence(rotateBy(1.5_s, 360), DelaySound(sound::silence), DelaySound(creamSound), showHint()));
}

void Screen7::SwitchTapAction() {
    Sprite& coat = currentCake().creamCoat;
    operate(leverSwitch);
    leverSwitch.pull();
    colourMachine.run(sequence(moveBy(1_s, grid(0, -80)), wait(5_s), moveBy(1_s, grid(0, 80))));
    // The coat fades in from 0 s to 5 s, while the cream shows from 1 s to 6 s; the machine rises
    // after that.
    coat.run(fadeTo(5_s, opaque));
    creamFlow.run(after(1_s, show(), DelaySound(sound::pipe), DelaySound(creamSound), wait(5_s), hide(),
                        DelaySound(sound::silence), leverSwitch.springBack(), praiseAndMoveOn(coat)));
}

void Screen7::MoveForDecorate() {
    decorateNext = false;
    Sprite& cake = currentCake().bakedCake;
    // This second task of a stage has its own hint, as `pointAtTask()` knows only the wheel and
    // the lever.
    cake.run(sequence(rideTo(cake, {650, currentCake().y}), call([this] { HandIndication1(); })));
}

// Runs for each cake and again when the board is done, so it arms the machine anew each time. It
// also switches touches on itself, 0.6 s later.
void Screen7::HandIndication1() {
    arm(decorationMachine);
    pickHint.rotation = HintHand::pointingDown;
    pickHint.bob(grid(718, 650), {0, 20}, 0.5_s);
    touchesOnAfter(0.6_s);
}

void Screen7::OpenColorSelection() {
    operate(decorationMachine);
    pickHint.dismiss();
    // This board can be chosen from while it is still growing.
    TouchStatus(true);
    // The mark is not cleared afterwards, so the board opens once and later taps decorate.
    setMarked(decorationMachine, true);
    OpenSelection({.thumbnails = decorationThumbnails,
                   .onChoice = [this](int choice) { chooseDecoration(choice); },
                   .afterwards = call([this] { HandIndication1(); })});
}

void Screen7::chooseDecoration(int choice) {
    globals.DecorateNo = choice;
    // With touches off, a second choice cannot add another set of bars; `HandIndication1()` brings
    // them back.
    touchListener.enabled = false;
    // Bars are made for all the cakes at once, since the board will not open again for the later
    // ones.
    for (int number = 1; Cake & cake : cakes)
        cake.decorationTimer = &cake.creamCoat.add<ProgressBar>(format("screen7_cream%d_%d.png", choice, number++),
                                                                {cake.creamCoat.centre()});
    cakes.back().decorationTimer->position.x += 2;
}

void Screen7::decorate() {
    operate(decorationMachine);
    pickHint.dismiss();
    // `decorationTimer` is set by then, because a tap gets here only after the board has been
    // opened and `HandIndication1()` has armed the machine again. The reveal ends by starting the
    // belt.
    reveal(*currentCake().decorationTimer, decorationMachine, currentCake().sweep, currentCake().creamCoat);
}

} // namespace game
