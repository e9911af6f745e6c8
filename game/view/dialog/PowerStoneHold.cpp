/*
 * Counts holds in one shared number; only its steps from 0 to 1 and from 1 to 0 touch the player's
 * timer.
 */
#include "view/dialog/PowerStoneHold.h"

#include "data/Player.h"

PowerStoneHold::PowerStoneHold() {
    if (_cHeld++ == 0) Player::inst().pausePowerStoneTimer();
}

void PowerStoneHold::release() {
    if (!_fHeld) return;
    _fHeld = false;
    if (--_cHeld == 0) Player::inst().unpausePowerStoneTimer();
}
