#pragma once
#include "PlayerFixture.h"

#include "data/NewGamePlus.h"
#include "data/building/Kbuilding.h"

// A new game whose catalogue is wired at start-up, before any level is copied; afterwards the
// tables go back to their true values, as a complete erase leaves them.
class NewGamePlusFixture : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Kbuilding::init();
    }
    void TearDown() override {
        Player& player = Player::inst();
        player.setFDivideNGP(true);
        NewGamePlus::multiplyOnLoad(player.getDivisorNGP(), true);
        player.setFDivideNGP(false);
        NewGamePlus::initNewGamePlus(0);
        PlayerTest::TearDown();
    }
};
