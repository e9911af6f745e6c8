#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "view/backscreen/SpriteBackground.h"

class AssetBlock;
class Kresource;
class SpriteClickable;
class SpriteKstoneDraggable;

// The scene of a resource harvested by hand, Lumber's tree or Wool's sheep. A tap harvests the
// mining multiplier's worth, unless the pool is empty or the supply full; the workers' second
// floats their gains. A pool's used-up share is erased from the picture's right and grows back
// with the pool. On Wool's screen a Sheep stone dropped on the sheep regrows all their wool.
class SpriteBackgroundHarvest : public SpriteBackground {
public:
    SpriteBackgroundHarvest(std::shared_ptr<ScreenContext> context, Kresource& kresource, PopupFunction functionPopup);
    // The resource's picture set, and the level of the picture beneath that shows where a pool is
    // used up (-1 for none).
    static AssetBlock& pictures(const Kresource& kresource);
    static int levelEmpty(const Kresource& kresource);

    void doAction(bool fAuto = false) override;
    void cleanup(bool fDisposeBackground, bool fDisposeAssets) override;
    bool compareAssets(const SpriteBackground& other) const override;
    const std::shared_ptr<SpriteClickable>& spriteClickable() const { return _spriteClickable; }
    Kresource& kresource() const { return *_kresource; }
    // Wool only; hidden when the player held none on entering.
    const std::shared_ptr<SpriteKstoneDraggable>& spriteSheepStone() const { return _spriteSheepStone; }
    static constexpr double secondsSheepStoneRest = 5;
    // How long after the picture is placed the tutorial's arrow may point at it.
    static constexpr double secondsTutorialShown = 0.5;
    std::string typeName() const override { return "SpriteBackgroundHarvest"; }

protected:
    int cLoadExtra() const override { return 1; }
    void buildPictures() override;
    virtual void onWorkerChange(const plat::Event& e);

private:
    // The tutorial's step of the resource's picture, when it is the current one.
    void registerTutorialStep();
    void buildSheepStone();
    void onSheepStoneDrop();

    Kresource* _kresource;
    std::shared_ptr<SpriteClickable> _spriteClickable;
    std::shared_ptr<SpriteKstoneDraggable> _spriteSheepStone;
    plat::ScopedListener _subWorker, _subStones, _subRegrow;
};
