#pragma once

#include "game/steps/frame/StepScreen.h"
#include "game/steps/line/Conveyor.h"

namespace game {

/// A step on the conveyor. Each stage begins with the belt starting and something riding to its station.
class LineScreen : public StepScreen {
protected:
    struct Belt {
        float step = 3;
        int z = 0;
    };

    LineScreen(const Frame& frame, Belt belt);

    /// Starts the belt and, on the next frame, the ride.
    virtual void StartAction();
    virtual void StopAction() { conveyor.beltRunning = false; }
    virtual void beginRide() { ToolEntry(); }

    /// How long a ride on the belt takes between two points of the design grid.
    Seconds rideTime(float fromX, float toX) const { return conveyor.carryTime(toX - fromX); }
    Seconds rideTime(const Node& rider, float toX) const { return rideTime(rider.position.x / grid.scaleX, toX); }

    // Steps of timelines. `station` is on the design grid.
    Action rideTo(Seconds duration, Vec2 station);
    /// With the belt, from where `rider` stands.
    Action rideTo(const Node& rider, Vec2 station);
    /// The end of a task: praise on `result`, and on with the belt.
    Action praiseAndMoveOn(Node& result, Seconds pause = 0.3_s);
    Action startBelt();

private:
    void startFirstTask() override { StartAction(); }

    Conveyor& conveyor;
};

} // namespace game
