#pragma once
#include <memory>

class DlgOkay;

// The explanation of chests and Treasure stones, shown once a game, when the player gets a first
// chest: a Common Chest with its three locks beside how locks break, then what Treasure stones do.
class DlgTreasureTutorial {
public:
    static constexpr const char* stChest =
        "Click on Treasure for a chance to break a Lock.  Once all 3 Locks are broken, the Treasure opens!  Rarer "
        "Treasure chests are harder to unlock.";
    static constexpr const char* stStone = "Treasure Stones unlock chests automatically!  Craft them in the Stones menu!";

    static std::shared_ptr<DlgOkay> show();
};
