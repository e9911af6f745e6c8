#pragma once
#include <string>
#include <vector>

#include "data/artifacts/Kartifact.h"

// The seventeen new-game-plus milestones: each new game plus grants the first one not collected
// whose milestone it has reached, one at a time.
class KartifactNewGame : public Kartifact {
public:
    // index: the milestone less one; row: the key's number, "artifact.newgame" and the row.
    KartifactNewGame(std::string id, int iasset, int index, int row);

    static const std::vector<KartifactNewGame*>& rg();
    // After a new game plus: the first milestone not collected whose index is below the shown
    // new-game-plus count, with its dialog.
    static void unlockNewGameArtifact(int iNewGamePlusDisplay);

    int index() const { return _index; }

protected:
    std::string key() const override { return "artifact.newgame" + std::to_string(_row); }

private:
    int _index;
    int _row;
};
