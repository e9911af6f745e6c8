#include "data/artifacts/Kartifact.h"

Kartifact KartifactTime::Beads("ancient_mask");
Kartifact KartifactPower::Sapphire("sapphire");

void Kartifact::setCollected() {
    if (_fCollected) return;
    _fCollected = true;
    if (power) power();
}
