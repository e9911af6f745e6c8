#include "data/treasure/LootArtifact.h"

#include "data/artifacts/ArtifactAutoClicker.h"

void LootArtifact::collect() {
    if (_level >= 0) {
        ArtifactAutoClicker::AutoClick.setCollectedUpgraded(_level);
        return;
    }
    // The unlock dialog is the reveal's, shown when it closes; collecting shows none.
    _kartifact->setCollected(true);
}

std::string LootArtifact::getName() const {
    if (_level < 0) return _kartifact->name();
    return _kartifact->name() + " (Level " + std::to_string(_level) + ")";
}
