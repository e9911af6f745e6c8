#pragma once
#include <functional>
#include <memory>

#include "data/treasure/Ktreasure.h"
#include "data/treasure/TreasureCommands.h"
#include "view/dialog/DlgLoot.h"

// The loot reveal of an opened chest, already out of the player's list: one item a tap, each
// flying to where it went, over the chest's open picture.
class DlgOpenTreasure {
public:
    // The chest a command opened, whose loot is the player's already.
    static std::shared_ptr<DlgLoot> show(const TreasureCommands::Opened& opened);
    // Grants the loot, then reveals it over the kind's open picture.
    static std::shared_ptr<DlgLoot> show(const Ktreasure& ktreasure, DlgLoot::RgLoot rgloot, bool fGranted = false);

    // Replaces the chest set's open pictures (tests).
    using PictureSource = std::function<void(const Ktreasure&, DlgLoot::DobCallback)>;
    static inline PictureSource pictureSource;

    static constexpr double scaleDob = 1.3;
};
