#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ship/Ship.h"
#include "view/special/DlgSpecialEvent.h"

// The report of a plundering trip, told by the plundering captain beside his picture: his
// messages and, when shown, the plunder itself (the next ship kind may be built once more, its
// picture over the caption),
// granted by the ship in one step as the dialog is made. "Okay" or the close button shows the
// ship; after the last kind, the Battleship, the Lockpick comes first, as the dialog closes.
class DlgPlunderFound : public DlgSpecialEvent {
public:
    static std::vector<std::string> rgmessage(bool fBattleship);
    static std::string stCaption(const Ship::PlunderFound& found);

    // Shown once the captain's picture is there.
    static std::shared_ptr<DlgPlunderFound> show(Ship& ship);
    explicit DlgPlunderFound(Ship& ship);
    const std::optional<Ship::PlunderFound>& found() const { return _found; }
    std::string typeName() const override { return "DlgPlunderFound"; }

protected:
    void initAfter() override;

private:
    DlgPlunderFound(Ship& ship, std::optional<Ship::PlunderFound> found);
    void placeShip(const std::shared_ptr<plat::DisplayObject>& picture, plat::DisplayObject& caption);

    std::optional<Ship::PlunderFound> _found;
};
