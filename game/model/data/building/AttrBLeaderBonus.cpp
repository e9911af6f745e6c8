/*
 * Adds its points through Kleaderboard on each trigger and shows the same number, formatted, in
 * its text.
 */
#include "data/building/AttrBLeaderBonus.h"

#include "app/LangH.h"
#include "data/Kfont.h"
#include "data/leaderboard/Kleaderboard.h"

void AttrBLeaderBonus::trigger() { Kleaderboard::addScoreBonus(bonus); }

std::string AttrBLeaderBonus::getStDescriptor() const { return LS("attrb.leader_bonus", Kfont::formatInteger(bonus)); }
