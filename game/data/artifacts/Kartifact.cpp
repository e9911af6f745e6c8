#include "data/artifacts/Kartifact.h"

Kartifact KartifactTime::Beads("ancient_mask");
Kartifact KartifactTime::Lucky_Clover("lucky_hat");
Kartifact KartifactPower::Sapphire("sapphire");
Kartifact KartifactPower::Theater_Mask("theater_mask");
Kartifact KartifactPower::Earth("earth");
Kartifact KartifactPower::ShipBottle("ShipBottle");
Kartifact KartifactPower::MagicMushroom("MagicMushroom");

void Kartifact::setCollected() {
    if (_fCollected) return;
    _fCollected = true;
    if (power) power();
}
