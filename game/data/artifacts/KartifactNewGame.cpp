/*
 * Registers each new-game artifact as it is constructed and unlocks them one at a time.
 */
#include "data/artifacts/KartifactNewGame.h"

namespace {

// A function-local static, so it exists before any static artifact registers.
std::vector<KartifactNewGame*>& registry() {
    static std::vector<KartifactNewGame*> rg;
    return rg;
}

}  // namespace

KartifactNewGame::KartifactNewGame(std::string id, int iasset, int index, int row)
    : Kartifact(std::move(id), iasset, "Unlock New Game Plus " + std::to_string(index + 1)), _index(index), _row(row) {
    registry().push_back(this);
}

const std::vector<KartifactNewGame*>& KartifactNewGame::rg() { return registry(); }

// Collects at most one per call, in construction order; a display level of 2 admits indexes 0 and
// 1.
void KartifactNewGame::unlockNewGameArtifact(int iNewGamePlusDisplay) {
    for (KartifactNewGame* kartifact : registry()) {
        if (kartifact->fCollected() || kartifact->index() >= iNewGamePlusDisplay) continue;
        kartifact->setCollected();
        return;
    }
}
