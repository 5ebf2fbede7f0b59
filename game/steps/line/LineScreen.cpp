/*
 * Turns belt rides into timeline steps: `startBelt()` leads through `StartAction()` to
 * `beginRide()`, and `rideTo()` ends in `StopAction()`, which stops the belt again.
 */
#include "game/steps/line/LineScreen.h"

namespace game {

LineScreen::LineScreen(const Frame& frame, Belt belt)
    : StepScreen(frame), conveyor(add<Conveyor>(belt.step, {.z = belt.z})) {}

void LineScreen::StartAction() {
    conveyor.beltRunning = true;
    scheduleOnce(0_s, [this] { beginRide(); });
}

Action LineScreen::rideTo(Seconds duration, Vec2 station) {
    return sequence(moveTo(duration, grid(station)), call([this] { StopAction(); }));
}

// The time is worked out when the step is built, not when it runs, so the rider must already stand
// where its ride begins.
Action LineScreen::rideTo(const Node& rider, Vec2 station) {
    return rideTo(rideTime(rider, station.x), station);
}

Action LineScreen::praiseAndMoveOn(Node& result, Seconds pause) {
    return sequence(successBurst(result), wait(pause), startBelt());
}

Action LineScreen::startBelt() {
    return call([this] { StartAction(); });
}

} // namespace game
