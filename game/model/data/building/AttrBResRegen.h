#pragma once
#include "data/building/AttrBBasic.h"

class KresourceRegen;

// A faster regeneration of a resource, the same in every new-game-plus copy.
class AttrBResRegen : public AttrBBasic {
public:
    AttrBResRegen(KresourceRegen& kresourceRegenIn, int valueIn);

    KresourceRegen& kresourceRegen;
    int value;  // per second

    std::optional<LootPicture> getIcon() const override;
};
