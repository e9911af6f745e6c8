#pragma once
#include <memory>

#include "view/dialog/DlgOkay.h"

class Ship;

// What a treasure trip found. The find is the player's as the dialog opens (a secret map's
// reward, else a chest) and the ship rests again; its "Okay" shows the ship.
class DlgTreasureFound : public DlgOkay {
public:
    static std::shared_ptr<DlgTreasureFound> show(Ship& ship);
    explicit DlgTreasureFound(Ship& ship);
    std::string typeName() const override { return "DlgTreasureFound"; }
};
