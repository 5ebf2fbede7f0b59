#include "game/steps/line/Screen8.h"

namespace game {

void Screen8::StartAction() {
    if (tiersWrapped < std::ssize(cake.ribbons))
        scheduleOnce(0_s, [this] { HandIndication(); });
    else
        DecoratingScreen::StartAction();
}

void Screen8::enterStage() {
    if (stageNumber == Ribbons) {
        cake.run(sequence(rideTo(cake, {ribbonStation, FinishedCake::rideY}), showHint()));
    } else if (stageNumber == Flowers) {
        TouchStatus(false);
        cake.run(rideTo(cake, {618, FinishedCake::rideY}));
        run(after(2_s, call([this] { offerFlowers(); })));
    } else {
        cake.run(sequence(rideTo(cake, {1225, FinishedCake::rideY}), finale()));
    }
}

void Screen8::pointAtTask() {
    arm(ribbonMachine);
    handHint.bob(grid(348, 652));
}

void Screen8::onTap(Vec2 touchPoint) {
    constexpr std::array<Sweep, 3> sweeps{
        {{{195, 315}, {449, 315}}, {{220, 425}, {426, 425}}, {{242, 515}, {401, 515}}}};
    if (!isTapped(ribbonMachine, touchPoint))
        return;
    operate(ribbonMachine);
    if (!isMarked(ribbonMachine))
        return offerRibbons();
    reveal(*cake.ribbons.at(tiersWrapped), ribbonMachine, sweeps.at(tiersWrapped), cake);
    ++tiersWrapped;
}

void Screen8::offerRibbons() {
    const auto choose = [this](int choice) {
        globals.RibbonNo = choice;
        cake.addRibbons(0);
        TouchStatus(false);
    };
    setMarked(ribbonMachine, true);
    OpenSelection({.thumbnails = "screen8_ribbon_thumb%d.png", .onChoice = choose, .afterwards = showHint()});
}

void Screen8::offerFlowers() {
    const auto choose = [this](int choice) {
        globals.FlowerNo = choice;
        cake.addFlowers();
        TouchStatus(false);
    };
    OpenSelection(
        {.thumbnails = "screen8_flower_thumb%d.png", .onChoice = choose, .afterwards = praiseAndMoveOn(cake, 0.5_s)});
}

} // namespace game
