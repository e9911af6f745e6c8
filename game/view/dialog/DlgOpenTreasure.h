#pragma once
#include <functional>
#include <memory>

#include "data/treasure/Ktreasure.h"
#include "view/dialog/DlgLoot.h"

// The loot reveal of an opened chest, already out of the player's list: one item a tap, each
// flying to where it went, over the chest's open picture.
class DlgOpenTreasure {
public:
    static void show(std::unique_ptr<Treasure> treasure);
    static std::shared_ptr<DlgLoot> show(const Ktreasure& ktreasure, DlgLoot::RgLoot rgloot);

    // Replaces the chest set's open pictures (tests).
    using PictureSource = std::function<void(const Ktreasure&, DlgLoot::DobCallback)>;
    static inline PictureSource pictureSource;

    static constexpr double scaleDob = 1.3;
};
