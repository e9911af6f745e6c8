#pragma once
#include <string>

#include "view/backscreen/SpriteBackgroundBuildFinished.h"

class BuildPhaseRefinery;
class Kresource;

// The scene of a refining building. A tap anywhere on it refines: the refining multiplier's
// worth of the source and fuel into the refined good, never more than the source and the fuel
// allow; a recipe level of the events turns all its inputs into all its outputs instead. The
// building lights up while it works, by taps and by its refiners' seconds.
class SpriteBackgroundRefinery : public SpriteBackgroundBuildFinished {
public:
    SpriteBackgroundRefinery(std::shared_ptr<ScreenContext> context, Building& building, PopupFunction functionPopup,
                             double dy = 0);

    void doAction(bool fAuto = false) override;
    std::string typeName() const override { return "SpriteBackgroundRefinery"; }

protected:
    // The lit picture, beyond the full one.
    int cLoadExtra() const override { return SpriteBackgroundBuildFinished::cLoadExtra() + 1; }
    void addSpriteBuilding() override;
    void onTouch(plat::Event& e) override;
    void onWorkerChange(const plat::Event& e) override;

private:
    BuildPhaseRefinery* recipe() const;
    void lightUp();
    void registerTutorialUse();
};
