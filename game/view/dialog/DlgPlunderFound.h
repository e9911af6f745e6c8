#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ship/Ship.h"
#include "view/dialog/DlgOkay.h"

// The report of a plundering trip: the advisor's messages and, when shown, the plunder itself
// (the next ship kind may be built once more, its picture over the caption), granted by the ship
// in one step. "Okay" or the
// close button shows the ship; after the last kind, the Battleship, the Lockpick comes too.
class DlgPlunderFound : public DlgOkay {
public:
    static std::vector<std::string> rgmessage(bool fBattleship);
    static std::string stCaption(const Ship::PlunderFound& found);

    static std::shared_ptr<DlgPlunderFound> show(Ship& ship);
    explicit DlgPlunderFound(Ship& ship);
    const std::optional<Ship::PlunderFound>& found() const { return _found; }
    std::string typeName() const override { return "DlgPlunderFound"; }

private:
    // The kind found, as first built, above the caption.
    void placeShip(const std::shared_ptr<plat::DisplayObject>& picture);

    std::optional<Ship::PlunderFound> _found;
    std::shared_ptr<plat::TextField> _caption;
};
