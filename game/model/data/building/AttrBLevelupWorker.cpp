/*
 * Grants c level-ups: with a kworker they go straight to that kind, otherwise they are added to
 * the player's pending level-up work.
 */
#include "data/building/AttrBLevelupWorker.h"

#include "app/LangH.h"
#include "data/Player.h"
#include "data/worker/Kworker.h"

void AttrBLevelupWorker::trigger() {
    if (kworker)
        kworker->levelup(c);
    else
        Player::inst().addLevelupWork(c);
}

std::string AttrBLevelupWorker::getStDescriptor() const {
    if (kworker) return LS("attrb.worker_level.specific", c, kworker->nameDisplay());
    return LS("attrb.worker_level", c);
}
