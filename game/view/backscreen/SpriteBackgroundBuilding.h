#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "view/backscreen/SpriteBackground.h"

class Building;
class SpriteClickableBuild;

// The scene of a building under construction. A tap pays the building multiplier's worth into
// one of the level's costs and floats what was paid; the builders' second floats theirs; the
// moment the level is finished the screen manager is asked for the finished scene.
class SpriteBackgroundBuilding : public SpriteBackground {
public:
    SpriteBackgroundBuilding(Building& building, PopupFunction functionPopup, double dy);

    void doAction(bool fAuto = false) override;
    void cleanup(bool fDisposeBackground, bool fDisposeAssets) override;
    bool compareAssets(const SpriteBackground& other) const override;
    Building& building() const { return *_building; }
    const std::shared_ptr<SpriteClickableBuild>& spriteClickable() const { return _spriteClickable; }
    std::string typeName() const override { return "SpriteBackgroundBuilding"; }

protected:
    int cLoadExtra() const override { return 1; }
    void buildPictures() override;

private:
    void onWorkerChange(const plat::Event& e);
    void handOver();

    Building* _building;
    std::shared_ptr<SpriteClickableBuild> _spriteClickable;
    plat::ScopedListener _subWorker, _subView, _subComplete;
};
