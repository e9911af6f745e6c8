#pragma once

class MonsterRandom;

// The rare-resource rolls of a stretch away, drawn at once: the number of finds among cRoll
// rolls has the distribution of cRoll single rolls, one a second, however long the stretch.
namespace monster_offline {

// The chance that one roll (Kmonster::fRareRoll of a uniform draw) finds the rare resource at
// odds of one in oneinRareRes.
double chanceRare(double oneinRareRes);

// How many of cTrial independent trials, each a success with chance p, succeed: one binomial
// draw from the stream. Trials that are not a positive whole number count as none.
double drawBinomial(MonsterRandom& random, double cTrial, double p);

}  // namespace monster_offline
