/*
 * Builds a vehicle's sprite with its wheels as children and hands out actions that spin or halt
 * them; the wheels change when such an action runs, not when it is made.
 */
#include "game/steps/packing/Vehicle.h"

namespace game {

Vehicle::Vehicle(const Model& model) : Sprite(model.picture), wheelTurn(model.wheelTurn) {
    for (const Vec2 axle : model.axles)
        wheels.push_back(&add<Sprite>(model.wheel, {axle}));
}

Action Vehicle::startWheels() {
    return call([this] {
        for (Sprite* wheel : wheels)
            wheel->run(spinForever(wheelTurn));
    });
}

Action Vehicle::stopWheels() {
    return call([this] {
        for (Sprite* wheel : wheels)
            wheel->stopAllActions();
    });
}

} // namespace game
