#pragma once

#include "game/core/GridLayer.h"

namespace game {

/// The trolley or the truck: a picture on two wheels.
class Vehicle : public Sprite {
public:
    struct Model {
        const char* picture;
        const char* wheel;
        std::array<Vec2, 2> axles;
        Seconds wheelTurn;
    };

    static constexpr Model trolley{"screen10_trolly.png", "screen10_trolly_wheel.png", {{{160, -13}, {437, -13}}}, 5_s};
    static constexpr Model truck{"screen10_truck.png", "screen10_truck2.png", {{{264, 29}, {751, 29}}}, 1_s};

    // The places for boxes on the trolley.
    static constexpr Vec2 leftPlace{216, 111};
    static constexpr Vec2 rightPlace{370, 111};
    static constexpr Vec2 topPlace{295, 249};
    static constexpr float boxScale = 0.4;

    explicit Vehicle(const Model& model);

    Sprite& addBox(Vec2 place) { return add<Sprite>("screen10_box.png", {place, boxScale}); }
    Action startWheels();
    Action stopWheels();

private:
    Seconds wheelTurn;
    std::vector<Sprite*> wheels;
};

} // namespace game
