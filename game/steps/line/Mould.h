#pragma once

#include "game/core/GridLayer.h"

namespace game {

/// The back of cake mould 1, 2 or 3, from large to small, with the batter in it.
class Mould : public Sprite {
public:
    explicit Mould(int number) : Sprite(format("screen5_cake%d_mold_back.png", number)), number(number) {}

    const int number;
    Sprite& mouldFill = add<Sprite>(format("screen5_cake%d_poring.png", number), {fillPoints.at(number - 1)});

    std::string frontPicture() const { return format("screen5_cake%d_mold_front.png", number); }

private:
    static constexpr std::array<Vec2, 3> fillPoints{{{157, 82}, {126, 64}, {94, 52}}};
};

} // namespace game
