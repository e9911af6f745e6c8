#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "view/backscreen/SpriteBackgroundOn.h"

class AssetBlock;
class Kmine;
class Kstone;
class Mine;
class SpriteClickable;
class SpriteKstoneDraggable;

// The scene of a found mine. A tap mines the mining multiplier's worth and floats it, also when
// nothing was left to take; the miners' second floats theirs. A Mine stone dropped on the mine
// turns it into another kind at once and burns the picture into it from the drop point; a Super
// Mine stone into the kind the player then chooses, paid for only once chosen. Emptied, the mine takes no more taps and the
// stones fade; the screen stays until the player leaves. The found-mine view takes no taps but
// still takes stones. Touches and the miners' seconds light the mine up.
class SpriteBackgroundMine : public SpriteBackgroundOn {
public:
    SpriteBackgroundMine(std::shared_ptr<ScreenContext> context, Mine& mine, PopupFunction functionPopup,
                         bool fTouchable = true);

    // The mine kinds' pictures, one level per kind.
    static AssetBlock& pictures();

    void doAction(bool fAuto = false) override;
    // Burns the picture of kmineOld into that of the kind the mine has just become, from
    // pointDrop in the mine container's space.
    void switchMine(plat::Point pointDrop, const Kmine& kmineOld, Kmine& kmine);
    void cleanup(bool fDisposeBackground, bool fDisposeAssets) override;
    bool compareAssets(const SpriteBackground& other) const override;

    Mine& mine() const { return *_mine; }
    // Holds the mine's picture; taps, stone drops and pop-ups refer to it.
    const std::shared_ptr<plat::Sprite>& spriteMine() const { return _spriteMine; }
    const std::shared_ptr<SpriteClickable>& spriteClickable() const { return _spriteClickable; }
    // Hidden when the player held none on entering.
    const std::shared_ptr<SpriteKstoneDraggable>& spriteMineStone() const { return _spriteMineStone; }
    const std::shared_ptr<SpriteKstoneDraggable>& spriteSuperMineStone() const { return _spriteSuperMineStone; }
    bool fSwitching() const { return _kmineNext != nullptr; }
    std::string typeName() const override { return "SpriteBackgroundMine"; }

    static constexpr double secondsStonesFade = 1;
    static constexpr double secondsTutorialShown = 2;
    // The Super Mine stone's left edge lies this many stone widths left of the stage's right edge.
    static constexpr double cwidthSuperMineStone = 2.4;

protected:
    // The lit picture, beyond the mine's own.
    int cLoadExtra() const override { return SpriteBackgroundOn::cLoadExtra() + 1; }
    void buildPictures() override;

private:
    std::shared_ptr<SpriteClickable> makePicture(Kmine& kmine);
    void placePicture(SpriteClickable& picture) const;
    void onWorkerChange(const plat::Event& e);
    void onComplete();
    void buildStones();
    std::shared_ptr<SpriteKstoneDraggable> buildStone(Kstone& kstone, double cwidthFromRight, void (SpriteBackgroundMine::*onDrop)());
    void onMineStoneDrop();
    void onSuperMineStoneDrop();
    void fadeStone(const std::shared_ptr<SpriteKstoneDraggable>& stone);
    void burnInto(const std::shared_ptr<SpriteClickable>& pictureNew, std::shared_ptr<plat::DisplayObject> onNew,
                  plat::Point pointDrop, int levelOld);
    void finishSwitch();

    Mine* _mine;
    bool _fTouchable;
    // The kind being burnt in, while a switch runs.
    Kmine* _kmineNext = nullptr;
    // This visit's taps of the first game's find-power step.
    int _cTapTutorial = 0;
    std::shared_ptr<plat::Sprite> _spriteMine;
    std::shared_ptr<SpriteClickable> _spriteClickable;
    std::shared_ptr<SpriteKstoneDraggable> _spriteMineStone;
    std::shared_ptr<SpriteKstoneDraggable> _spriteSuperMineStone;
    plat::ScopedListener _subWorker, _subComplete;
};
