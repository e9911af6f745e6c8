#include "data/treasure/LootArtifact.h"

#include "data/artifacts/Kartifact.h"
#include "helpers/AutoClicker.h"

void LootArtifact::collect() {
    if (_level >= 0) {
        AutoClicker::init(_level);
        return;
    }
    // The unlock dialog is the reveal's, shown when it closes; collecting shows none.
    _kartifact->setCollected();
}

std::string LootArtifact::getName() const {
    if (_level < 0) return _kartifact->name();
    return _kartifact->name() + " (Level " + std::to_string(_level) + ")";
}
