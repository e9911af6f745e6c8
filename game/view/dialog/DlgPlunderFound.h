#pragma once
#include <memory>

#include "view/dialog/DlgOkay.h"

class Ship;

// The report of a plundering trip. Plundered ships are not handed out yet: it ends the
// exploration so the ship rests again, and its "Okay" shows the ship.
class DlgPlunderFound : public DlgOkay {
public:
    static std::shared_ptr<DlgPlunderFound> show(Ship& ship);
    explicit DlgPlunderFound(Ship& ship);
    std::string typeName() const override { return "DlgPlunderFound"; }
};
