#pragma once
#include <memory>

#include "view/dialog/DlgOkay.h"

class Ship;

// What a treasure trip found. Chests from maps are not handed out yet: it tells the find, ends the
// exploration so the ship rests again, and its "Okay" shows the ship.
class DlgTreasureFound : public DlgOkay {
public:
    static std::shared_ptr<DlgTreasureFound> show(Ship& ship);
    explicit DlgTreasureFound(Ship& ship);
    std::string typeName() const override { return "DlgTreasureFound"; }
};
