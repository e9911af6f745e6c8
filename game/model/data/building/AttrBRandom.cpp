/*
 * Reseeds the shared random stream with _seed before each draw, so the saved seed is enough to
 * repeat it.
 */
#include "data/building/AttrBRandom.h"

#include <cmath>

#include "data/daily/LevelBonusPool.h"
#include "helpers/ClickHelper.h"
#include "helpers/Rndm.h"

void AttrBRandom::init(bool fNewSeed) {
    Rndm& rndm = Rndm::shared();
    // The new seed must be taken before the stream is reseeded below; afterwards it would follow
    // from the old seed.
    if (fNewSeed) _seed = rndm.integer(0, 2147483647);
    rndm.reset();
    rndm.setSeed(_seed);
    // Without a running game the level counts as 1.
    const double level = ClickHelper::Game ? ClickHelper::Game->getLevel() : 1;
    attrB = LevelBonusPool::getRandomAttrB(level);
}

void AttrBRandom::load(const SaveObject& record) {
    const auto it = record.is_object() ? record.find("seed") : record.end();
    const bool fSeed = it != record.end() && it->is_number() && std::isfinite(it->get<double>());
    if (fSeed) _seed = it->get<double>();
    init(!fSeed);
}

void AttrBRandom::trigger() {
    if (attrB) attrB->trigger();
    init(true);
}
