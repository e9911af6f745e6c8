/*
 * Updates scores across one shared list of boards, which starts empty and is filled through the
 * reference rg returns. Adding and sending skip boards that collect no total score, while a reset
 * clears every board.
 */
#include "data/leaderboard/Kleaderboard.h"

#include <cmath>

#include "data/Gconst.h"
#include "data/Player.h"
#include "helpers/App42H.h"

std::vector<Kleaderboard*>& Kleaderboard::rg() {
    static std::vector<Kleaderboard*> boards;
    return boards;
}

void Kleaderboard::updateScore() {
    for (const Kleaderboard* board : rg())
        if (board->fCanCreateScore() && !board->idServer().empty() && board->fGreaterZero()) App42H::createScoreMain(*board);
}

void Kleaderboard::addScore(double amount) {
    // Undoes the division of values: with a cDivisor of 2, an amount of 5 adds 5,000,000.
    const double shown = amount * std::pow(1000.0, Player::inst().cDivisor());
    for (Kleaderboard* board : rg())
        if (board->fCanCreateScore()) board->score += shown;
}

void Kleaderboard::addScoreBonus(double bonus) {
    for (Kleaderboard* board : rg())
        if (board->fCanCreateScore()) board->scoreBonus += bonus / Gconst::scoreLeaderboardSalt;
}

void Kleaderboard::reset() {
    for (Kleaderboard* board : rg()) board->score = board->scoreStored = board->scoreBonus = 0;
}
