/*
 * Runs the scene of a mine: taps and workers' events show their gains over the picture, and two
 * kinds of stone turn the mine into another kind. The picture sits in _spriteMine, which takes the
 * touches and is the stones' drop target. A stone's drop first changes the Mine, then switchMine
 * loads the new pictures and burnInto swaps them in while the old one burns. _kmineNext is set for
 * the whole of that switch, and the late callbacks check for it before going on.
 */
#include "view/backscreen/SpriteBackgroundMine.h"

#include <utility>

#include "assets/AssetBlockFamily.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Player.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "data/stones/Kstone.h"
#include "data/worker/Kworker.h"
#include "helpers/Event.h"
#include "view/helpers/StageHelper.h"
#include "helpers/Taps.h"
#include "helpers/Tutorial.h"
#include "view/ScreenContext.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"
#include "view/TutorialArrow.h"
#include "view/backscreen/KspriteBackground.h"
#include "view/backscreen/SpriteClickable.h"
#include "view/backscreen/SpriteKstoneDraggable.h"
#include "view/dialog/DlgMineChoose.h"
#include "view/effects/BurningEffect.h"

AssetBlock& SpriteBackgroundMine::pictures() { return AssetBlockFamily::forFolder("building/mine", 6); }

SpriteBackgroundMine::SpriteBackgroundMine(std::shared_ptr<ScreenContext> context, Mine& mine,
                                           PopupFunction functionPopup, bool fTouchable)
    : SpriteBackgroundOn(std::move(context), KspriteBackground::Mine, std::move(functionPopup)),
      _mine(&mine),
      _fTouchable(fTouchable) {}

// Sets the listeners and the empty holder at once and leaves the rest to the picture's load
// callback. The stones are built there too, so until then both stone pointers are null.
void SpriteBackgroundMine::buildPictures() {
    std::weak_ptr<SpriteBackgroundMine> weakSelf = std::static_pointer_cast<SpriteBackgroundMine>(shared_from_this());
    _subWorker = plat::ScopedListener(_mine->events(), Kworker::EVENT_CHANGE, [weakSelf](plat::Event& e) {
        if (auto self = weakSelf.lock()) self->onWorkerChange(e);
    });
    _spriteMine = std::make_shared<plat::Sprite>();
    // Switching off the holder covers whatever picture is put in it, including one swapped in
    // later by a stone.
    _spriteMine->setTouchable(_fTouchable);
    addChild(_spriteMine);
    _spriteClickable = makePicture(_mine->kmine());
    _spriteClickable->load([weakSelf](SpriteClickable& picture) {
        auto self = weakSelf.lock();
        if (!self) return;
        self->placePicture(picture);
        self->_spriteMine->addChild(self->_spriteClickable);
        self->setupHold(self->_spriteMine);
        self->removeLoadFlag();
        self->setSpriteFull(self->_spriteClickable);
        // The lit picture belongs to the same level as the plain one. It is asked for once
        // setSpriteFull has named the picture it goes with.
        self->loadSpriteOn(pictures(), self->_mine->kmine().valueAsset());
        self->buildStones();
        plat::Juggler* juggler = self->context()->juggler();
        if (!juggler) return;
        // The tutorial step is looked at only when the delay has passed, and the arrow points at
        // the holder, which stays the same when the picture is swapped.
        juggler->delayCall(secondsTutorialShown, [weakSelf] {
            auto shown = weakSelf.lock();
            if (shown && Tutorial::getTutStep() == TutStep::MineClick)
                TutorialArrow::point(shown->_spriteMine, "left", TutStep::MineClick);
        });
    });
    _subComplete = plat::ScopedListener(_mine->events(), plat::events::kComplete, [weakSelf](plat::Event&) {
        if (auto self = weakSelf.lock()) self->onComplete();
    });
}

// Builds a tappable picture for a kind without loading it; buildPictures and switchMine both use
// it. No sound is passed, because doAction plays the click itself and only for a tap that counted.
std::shared_ptr<SpriteClickable> SpriteBackgroundMine::makePicture(Kmine& kmine) {
    std::weak_ptr<SpriteBackgroundMine> weakSelf = std::static_pointer_cast<SpriteBackgroundMine>(shared_from_this());
    auto picture = std::make_shared<SpriteClickable>(pictures(), kmine.valueAsset(), nullptr,
                                                     [weakSelf] {
                                                         auto self = weakSelf.lock();
                                                         if (!self) return;
                                                         self->addOnSprite();
                                                         self->doAction(false);
                                                     },
                                                     false);
    // Names the kind shown in the display tree, where the driver reads it.
    picture->setName(kmine.stname());
    return picture;
}

// With a stage 1000 high and a picture 400 high the centre lies at 810 - 200 = 610. The picture
// must be loaded first, as its height is used. Old and new pictures share this rule, so their
// bottom edges line up during a burn.
void SpriteBackgroundMine::placePicture(SpriteClickable& picture) const {
    // Centred on its pivot: the centre at half the width, the bottom edge at 81% of the height.
    picture.setPosition(StageHelper::stageWidth() / 2, StageHelper::stageHeight() * 0.81 - picture.height() / 2);
}

// Loot is shown before the fCounted test, so it appears even for a tap that did not count. The
// sound and the floating gains come only with a counted tap.
void SpriteBackgroundMine::doAction(bool fAuto) {
    SpriteBackground::doAction(fAuto);
    // The found-mine view shows the find; the auto clicker must not work it either.
    if (!_fTouchable) return;
    const TapResult tap = Taps::mine(*_mine, fAuto, _cTapTutorial);
    popupLoot(tap, _spriteClickable);
    if (!tap.fCounted) return;
    Ksound::Mine_Click.play();
    for (const TapResult::Gain& gain : tap.rggain) {
        if (getFunctionPopup()) getFunctionPopup()(*gain.kresource, gain.value, _spriteClickable.get());
    }
}

void SpriteBackgroundMine::onWorkerChange(const plat::Event& e) {
    // Until the first picture has loaded and been added to the holder there is nothing to light up
    // or float gains over, so such events are passed over.
    if (!_spriteClickable || !_spriteClickable->parent()) return;
    addOnSprite();
    if (const auto* gains = eventData(e).mpkresource_value; gains && getFunctionPopup()) {
        for (const auto& [kresource, value] : *gains) getFunctionPopup()(*kresource, value, _spriteClickable.get());
    }
    Ksound::Mine_Click.play();
}

// The mine is finished: the holder stops taking taps and both stones fade. This may come before
// the picture has loaded, which is why fadeStone accepts a null stone.
void SpriteBackgroundMine::onComplete() {
    _spriteMine->setTouchable(false);
    fadeStone(_spriteMineStone);
    fadeStone(_spriteSuperMineStone);
}

void SpriteBackgroundMine::fadeStone(const std::shared_ptr<SpriteKstoneDraggable>& stone) {
    if (!stone) return;
    // Touches end before the fade starts, so a half-faded stone cannot be dragged. Without a
    // juggler the stone simply vanishes at once.
    stone->setTouchable(false);
    plat::Juggler* juggler = context()->juggler();
    if (!juggler) {
        stone->setAlpha(0);
        return;
    }
    auto fade = std::make_shared<plat::Tween>(stone, secondsStonesFade);
    fade->fadeTo(0);
    juggler->add(fade);
}

void SpriteBackgroundMine::buildStones() {
    _spriteMineStone = buildStone(KstoneOther::Mine, 1, &SpriteBackgroundMine::onMineStoneDrop);
    _spriteSuperMineStone =
        buildStone(KstoneOther::SuperMine, cwidthSuperMineStone, &SpriteBackgroundMine::onSuperMineStoneDrop);
    _spriteMineStone->setName("mineStone");
    _spriteSuperMineStone->setName("superMineStone");
}

// Makes one stone aimed at the holder, with the drop handled by the given member function. It
// returns a stone in each case, hidden and not loaded when the player has none or the mine is
// depleted, so callers need no null check.
std::shared_ptr<SpriteKstoneDraggable> SpriteBackgroundMine::buildStone(Kstone& kstone, double cwidthFromRight,
                                                                        void (SpriteBackgroundMine::*onDrop)()) {
    std::weak_ptr<SpriteBackgroundMine> weakSelf = std::static_pointer_cast<SpriteBackgroundMine>(shared_from_this());
    auto stone = std::make_shared<SpriteKstoneDraggable>(kstone, _spriteMine, [weakSelf, onDrop] {
        if (auto self = weakSelf.lock()) ((*self).*onDrop)();
    });
    addChild(stone);
    if (!stone->fDraggable() || _mine->fDepleted()) {
        // Found while the screen is shown, it waits for the next visit.
        stone->setVisible(false);
        return stone;
    }
    // The factor counts stone widths from the right edge. On a stage 1000 wide with stones 100
    // wide, 1 gives x = 900 and 2 would give 800, which keeps the two stones apart.
    stone->load([cwidthFromRight](SpriteKstoneDraggable& loaded) {
        loaded.setPosition(StageHelper::stageWidth() - cwidthFromRight * loaded.width(), StageHelper::stageHeight() * 0.2);
    });
    return stone;
}

void SpriteBackgroundMine::onMineStoneDrop() {
    if (fSwitching()) return;
    // Taken before useStone, which changes the mine's kind; afterwards the old kind could no
    // longer be asked for.
    const Kmine& kmineOld = _mine->kmine();
    const CommandResult<Kmine*> used = _mine->useStone(KstoneOther::Mine);
    if (!used.fDone) return;
    // Using the stone may have spent the last one, and then it must not be dragged again.
    // used.changed is read only after fDone has been checked.
    if (!_spriteMineStone->fDraggable()) _spriteMineStone->setTouchable(false);
    switchMine(_spriteMine->globalToLocal(_spriteMineStone->pointDropped()), kmineOld, *used.changed);
}

// The player picks the new kind in a dialog, and the stone is spent only once a choice is made.
// Closing the dialog without choosing therefore costs nothing here.
void SpriteBackgroundMine::onSuperMineStoneDrop() {
    if (fSwitching() || _mine->fDepleted()) return;
    // The drop point is worked out now and kept by value, in the holder's coordinates, so the burn
    // starts where the stone fell however long the dialog stays open.
    const plat::Point pointDrop = _spriteMine->globalToLocal(_spriteSuperMineStone->pointDropped());
    std::weak_ptr<SpriteBackgroundMine> weakSelf = std::static_pointer_cast<SpriteBackgroundMine>(shared_from_this());
    DlgMineChoose::show(_mine->kmine(), [weakSelf, pointDrop](Kmine& kmine) {
        auto self = weakSelf.lock();
        // A switch begun or an emptied mine meanwhile would take the stone for nothing.
        if (!self || self->fSwitching()) return;
        const Kmine& kmineOld = self->_mine->kmine();
        if (!self->_mine->useStone(KstoneOther::SuperMine, &kmine).fDone) return;
        if (!self->_spriteSuperMineStone->fDraggable()) self->_spriteSuperMineStone->setTouchable(false);
        self->switchMine(pointDrop, kmineOld, kmine);
    });
}

// Begins the change of picture after the mine itself has changed. Setting _kmineNext marks the
// switch as running, and further drops are turned away until finishSwitch clears it.
void SpriteBackgroundMine::switchMine(plat::Point pointDrop, const Kmine& kmineOld, Kmine& kmine) {
    if (fSwitching() || !_spriteClickable) return;
    _kmineNext = &kmine;
    // The old kind's lit picture is taken off first, so it does not lie over the burn.
    removeSpriteOn();
    std::weak_ptr<SpriteBackgroundMine> weakSelf = std::static_pointer_cast<SpriteBackgroundMine>(shared_from_this());
    // The new kind's lit picture first, then its plain one; the burn waits for both.
    const int levelOld = kmineOld.valueAsset();
    getSpriteOn(pictures(), _kmineNext->valueAsset(), 0, [weakSelf, pointDrop, levelOld](std::shared_ptr<plat::DisplayObject> on) {
        auto self = weakSelf.lock();
        // Cleanup clears _kmineNext, so pictures that arrive after the screen was left are dropped
        // here, before the pointer is read.
        if (!self || !self->fSwitching()) return;
        auto pictureNew = self->makePicture(*self->_kmineNext);
        pictureNew->load([weakSelf, pointDrop, on, levelOld](SpriteClickable& picture) {
            if (auto loaded = weakSelf.lock(); loaded && loaded->fSwitching())
                loaded->burnInto(std::static_pointer_cast<SpriteClickable>(picture.shared_from_this()), on, pointDrop,
                                 levelOld);
        });
    });
}

// Swaps the pictures with the new one fully in place before the old one starts to burn. Both must
// be loaded when this is called.
void SpriteBackgroundMine::burnInto(const std::shared_ptr<SpriteClickable>& pictureNew,
                                    std::shared_ptr<plat::DisplayObject> onNew, plat::Point pointDrop, int levelOld) {
    auto pictureOld = _spriteClickable;
    placePicture(*pictureNew);
    // Inserting at the old picture's index pushes the old one up: if it was at 0, the new one
    // takes 0 and the old one 1. The burn thus uncovers the new picture beneath.
    _spriteMine->addChildAt(pictureNew, _spriteMine->getChildIndex(pictureOld.get()));
    setSpriteOn(pictureNew, std::move(onNew), pictures(), _kmineNext->valueAsset());
    // Taps during the burn land on the new picture and mine the new kind, which the stone paid for.
    pictureOld->cleanup(false);
    _spriteClickable = pictureNew;
    std::weak_ptr<SpriteBackgroundMine> weakSelf = std::static_pointer_cast<SpriteBackgroundMine>(shared_from_this());
    auto finish = [weakSelf, levelOld] {
        auto self = weakSelf.lock();
        if (!self || !self->fSwitching()) return;
        // If both kinds use the same level, the new picture is drawn from the very textures that
        // would be freed, so they are kept.
        if (levelOld != self->_kmineNext->valueAsset()) {
            pictures().disposeTexture(levelOld, AssetScale::Large);
            pictures().disposeTexture(levelOld, AssetScale::Large, true);
        }
        self->finishSwitch();
    };
    plat::Juggler* juggler = context()->juggler();
    // With no juggler nothing could drive the burn, so the old picture goes at once and finish
    // runs directly. Otherwise the switch would never end.
    if (!juggler) {
        pictureOld->removeFromParent(true);
        finish();
        return;
    }
    // The effect wants its origin in the burning picture's own coordinates, so the point goes from
    // the holder to the stage and from there into the old picture.
    const plat::Point origin = pictureOld->globalToLocal(_spriteMine->localToGlobal(pointDrop));
    juggler->add(BurningEffect::create(pictureOld, origin.x, origin.y, 16, finish, 100, 500, false, 5));
}

void SpriteBackgroundMine::finishSwitch() { _kmineNext = nullptr; }

void SpriteBackgroundMine::cleanup(bool fDisposeBackground, bool fDisposeAssets) {
    // Ending the switch first makes pending loads and a burn's finish return early, before the
    // listeners and pictures they rely on are taken down.
    finishSwitch();
    _subComplete.reset();
    _subWorker.reset();
    if (_spriteClickable) _spriteClickable->cleanup(fDisposeAssets);
    SpriteBackgroundOn::cleanup(fDisposeBackground, fDisposeAssets);
}

// Compares kinds, not mines: two different mines of the same kind use the same pictures and so
// match.
bool SpriteBackgroundMine::compareAssets(const SpriteBackground& other) const {
    const auto* mine = dynamic_cast<const SpriteBackgroundMine*>(&other);
    return mine && &mine->_mine->kmine() == &_mine->kmine();
}
