#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "view/backscreen/SpriteBackground.h"

class Building;
class Kstone;
class SpriteClickableBuild;
class SpriteKstoneDraggable;

// The scene of a building under construction. A tap pays the building multiplier's worth into
// one of the level's costs and floats what was paid; the builders' second floats theirs; the
// moment the level is finished the screen manager is asked for the finished scene. A level paid in
// stones takes no taps: its accepted stones stand on the left, and each one dropped on the
// picture pays one.
class SpriteBackgroundBuilding : public SpriteBackground {
public:
    SpriteBackgroundBuilding(std::shared_ptr<ScreenContext> context, Building& building, PopupFunction functionPopup,
                             double dy);

    void doAction(bool fAuto = false) override;
    void cleanup(bool fDisposeBackground, bool fDisposeAssets) override;
    bool compareAssets(const SpriteBackground& other) const override;
    Building& building() const { return *_building; }
    const std::shared_ptr<SpriteClickableBuild>& spriteClickable() const { return _spriteClickable; }
    // None unless the level takes stones.
    const std::shared_ptr<plat::Sprite>& spriteStones() const { return _spriteStones; }
    std::string typeName() const override { return "SpriteBackgroundBuilding"; }

    static constexpr double secondsCostFloat = 1.5;
    // How long after the picture is placed the tutorial's arrow may point at it.
    static constexpr double secondsTutorialShown = 0.3;

protected:
    int cLoadExtra() const override { return 1; }
    void buildPictures() override;

private:
    void onWorkerChange(const plat::Event& e);
    // The tutorial's step of the kind's picture, when it is the current one.
    void registerTutorialStep();
    // A level paid in multipliers floats what it took instead of a gain.
    void floatCost(const std::string& stCost);
    void handOver();
    void buildStones();
    void placeStone(SpriteKstoneDraggable& stone);
    void onStoneDrop(Kstone& kstone);

    Building* _building;
    std::shared_ptr<SpriteClickableBuild> _spriteClickable;
    std::shared_ptr<plat::Sprite> _spriteStones;
    // Where the next stone goes: down the left edge, then in rows from the bottom up, which start
    // at _xRowStart.
    double _xStone = 0, _yStone = 0;
    std::optional<double> _xRowStart;
    plat::ScopedListener _subWorker, _subView, _subComplete;
};
