/*
 * Sends a touch either to the board or to the subclass, and times a machine's pass so that the
 * decoration grows behind it.
 */
#include "game/steps/line/DecoratingScreen.h"

namespace game {

void DecoratingScreen::onTouchesBegan(Vec2 touchPoint) {
    if (selectionLayer.visible)
        selectionLayer.tap(touchPoint);
    else
        onTap(touchPoint);
}

void DecoratingScreen::reveal(ProgressBar& decoration, Node& machine, Sweep sweep, Node& cake) {
    // The sweep runs from 1 s to 4 s and the bar fills from 1.1 s to 4.1 s. `machine.position` is
    // read before the machine moves, so the last leg leads home.
    machine.run(sequence(moveTo(1_s, sweepPoint(sweep.start)), moveTo(3_s, sweepPoint(sweep.end)),
                         moveTo(1_s, machine.position), praiseAndMoveOn(cake)));
    decoration.run(after(1.1_s, progressTo(3_s, 100)));
}

} // namespace game
