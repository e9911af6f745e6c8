#pragma once
#include <functional>
#include <memory>
#include <string>

#include "view/dialog/DlgCharging.h"

class KstoneTime;

// A time stone charging up: its layered picture shakes ever faster with Steam_Click at every
// turn while its Gem stones fly in, its layers fall away and the last bursts; after 10, 11 or 12
// seconds (common, rare, majestic) it closes and the stone's use moves time forward.
class DlgStoneTimeUse : public DlgCharging {
public:
    static std::shared_ptr<DlgStoneTimeUse> show(const KstoneTime& kstone, std::function<void()> callback);
    DlgStoneTimeUse(const KstoneTime& kstone, std::function<void()> callback);
    std::string typeName() const override { return "DlgStoneTimeUse"; }

private:
    void onPictureReady() override;
    void onClosed() override;
    // Layer i of the picture falls away, fading and turning.
    void dropLayer(int i);

    const KstoneTime* _kstone;
};
