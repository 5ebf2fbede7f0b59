/*
 * Takes the cake through three stops: x 245 for the ribbons, 618 for the flowers and 1225 on the
 * way out. The first tap on the ribbon machine only opens the board; each later one wraps a tier,
 * counted in tiersWrapped. The flower board opens by itself, and its choice ends that stage.
 */
#include "game/steps/line/Screen8.h"

namespace game {
namespace {

constexpr const char* ribbonThumbnails = "screen8_ribbon_thumb%d.png";
constexpr const char* flowerThumbnails = "screen8_flower_thumb%d.png";

} // namespace

void Screen8::StartAction() {
    // After the third tier tiersWrapped equals the size of cake.ribbons, and the base class takes
    // over.
    if (tiersWrapped < std::ssize(cake.ribbons))
        scheduleOnce(0_s, [this] { HandIndication(); });
    else
        DecoratingScreen::StartAction();
}

void Screen8::enterStage() {
    if (stageNumber == Ribbons) {
        selectionLayer.expect(ribbonThumbnails);
        cake.run(sequence(rideTo(cake, {ribbonStation, FinishedCake::rideY}), showHint()));
    } else if (stageNumber == Flowers) {
        TouchStatus(false);
        selectionLayer.expect(flowerThumbnails);
        for (const char* tier : {"screen8_flower%d_1.png", "screen8_flower%d_2.png", "screen8_flower%d_3.png"})
            selectionLayer.expect(tier);
        cake.run(rideTo(cake, {618, FinishedCake::rideY}));
        // The two seconds count from the start of the stage, not from the cake's arrival, so a
        // change to the ride does not shift the board.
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
    // One sweep per tier, in the order of cake.ribbons: the first is 449 - 195 = 254 wide, the
    // last 401 - 242 = 159.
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
    OpenSelection({.thumbnails = ribbonThumbnails, .onChoice = choose, .afterwards = showHint()});
}

void Screen8::offerFlowers() {
    const auto choose = [this](int choice) {
        globals.FlowerNo = choice;
        cake.addFlowers();
        TouchStatus(false);
    };
    OpenSelection({.thumbnails = flowerThumbnails, .onChoice = choose, .afterwards = praiseAndMoveOn(cake, 0.5_s)});
}

} // namespace game
