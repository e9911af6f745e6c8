#pragma once
#include <memory>
#include <vector>

class AttrB;
class Building;

// The kinds of altar gift, each gathered in one row of the inbox.
enum class KaltarGift { Harvest, Multiplier, Stone };

// The daily gifts of the altars waiting to be collected, gathered by kind.
class AltarGifts {
public:
    using RgAttrB = std::vector<std::shared_ptr<AttrB>>;

    // The altars waiting to be collected whose gift is of the kind.
    static std::vector<Building*> altarsOf(KaltarGift gift);
    // One gift list for the altars of the kind: a resource given twice is one larger gift, stones
    // are one gift of more stones, multipliers each their own.
    static RgAttrB giftsOf(KaltarGift gift);
    // Grants the gifts of the kind and marks their altars collected today, saved and written
    // through at once, so no save holds one without the other.
    static void collect(KaltarGift gift);
};
