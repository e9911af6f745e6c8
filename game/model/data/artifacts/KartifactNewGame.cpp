/*
 * Keeps the milestones in a list of their own, beside the general table, and grants at most one of
 * them per call, in the order they were made.
 */
#include "data/artifacts/KartifactNewGame.h"

namespace {

std::vector<KartifactNewGame*>& newGameRegistry() {
    static std::vector<KartifactNewGame*> rg;
    return rg;
}

}  // namespace

KartifactNewGame::KartifactNewGame(std::string id, int iasset, int index, int row)
    : Kartifact(std::move(id), iasset, "Unlock New Game Plus " + std::to_string(index + 1)), _index(index), _row(row) {
    newGameRegistry().push_back(this);
}

const std::vector<KartifactNewGame*>& KartifactNewGame::rg() { return newGameRegistry(); }

void KartifactNewGame::unlockNewGameArtifact(int iNewGamePlusDisplay) {
    for (KartifactNewGame* kartifact : newGameRegistry()) {
        // A shown count of 3 admits indexes 0, 1 and 2; if 0 is owned, index 1 is granted and 2
        // waits for another call.
        if (kartifact->fCollected() || kartifact->index() >= iNewGamePlusDisplay) continue;
        kartifact->setCollected();
        return;
    }
}
