/*
 * Runs the scene of one resource gathered by hand, treating wool as one case and whatever else it
 * is given as the other. buildPictures makes the tappable picture, then hangs the listeners and,
 * for wool, the draggable stone on it. Taps arrive through doAction and the workers' gains through
 * onWorkerChange; both float the gains over the picture and end in erase, so the used-up share is
 * drawn again. Callbacks hold the screen weakly, and cleanup drops the listeners before the
 * picture is cleaned up.
 */
#include "view/backscreen/SpriteBackgroundHarvest.h"

#include "assets/AssetBlockFamily.h"
#include "assets/Ksound.h"
#include "data/KresourceConfined.h"
#include "data/Player.h"
#include "data/stones/Kstone.h"
#include "data/stones/StoneDrops.h"
#include "data/worker/Kworker.h"
#include "helpers/Event.h"
#include "helpers/EventStrings.h"
#include "view/helpers/StageHelper.h"
#include "helpers/Taps.h"
#include "helpers/Tutorial.h"
#include "view/TutorialArrow.h"
#include "view/backscreen/KspriteBackground.h"
#include "view/ScreenContext.h"
#include "platform/display/Juggler.h"
#include "view/backscreen/SpriteClickable.h"
#include "view/backscreen/SpriteKstoneDraggable.h"

namespace {

// Kinds are compared by address, so the resource passed in must be the KresourceConfined::Wool
// object itself, not a copy. Anything else gets the tree's row.
KspriteBackground& rowFor(const Kresource& kresource) {
    return &kresource == &KresourceConfined::Wool ? KspriteBackground::Sheep : KspriteBackground::Tree;
}

Ksound* ksoundFor(const Kresource& kresource) {
    return &kresource == &KresourceConfined::Wool ? &Ksound::Shear_Click : &Ksound::Chop_Click;
}

}  // namespace

AssetBlock& SpriteBackgroundHarvest::pictures(const Kresource& kresource) {
    return &kresource == &KresourceConfined::Wool ? AssetBlockFamily::forFolder("resources/sheep", 2)
                                                  : AssetBlockFamily::forFolder("resources/tree", 1);
}

// The sheep's second picture is the shorn flock, which shows where the wool is taken off.
int SpriteBackgroundHarvest::levelEmpty(const Kresource& kresource) {
    return &kresource == &KresourceConfined::Wool ? 1 : -1;
}

// Only the resource's address is kept, so the resource must outlive the screen. Pictures wait for
// buildPictures, because shared_from_this needs an object already held by a shared_ptr.
SpriteBackgroundHarvest::SpriteBackgroundHarvest(std::shared_ptr<ScreenContext> context, Kresource& kresource,
                                                 PopupFunction functionPopup)
    : SpriteBackground(std::move(context), rowFor(kresource), std::move(functionPopup)), _kresource(&kresource) {}

void SpriteBackgroundHarvest::buildPictures() {
    // Weak, since the screen owns the picture and listeners that hold these callbacks; a strong
    // pointer would make a cycle and keep the screen alive.
    std::weak_ptr<SpriteBackgroundHarvest> weakSelf =
        std::static_pointer_cast<SpriteBackgroundHarvest>(shared_from_this());
    _subWorker = plat::ScopedListener(_kresource->events(), Kworker::EVENT_CHANGE, [weakSelf](plat::Event& e) {
        if (auto self = weakSelf.lock()) self->onWorkerChange(e);
    });
    _spriteClickable = std::make_shared<SpriteClickable>(
        pictures(*_kresource), 0, ksoundFor(*_kresource),
        [weakSelf] {
            if (auto self = weakSelf.lock()) self->doAction(false);
        },
        true, levelEmpty(*_kresource));
    // Loading is started only after _spriteClickable is assigned, because the callback reads that
    // member. If the screen has gone meanwhile, the callback does nothing.
    _spriteClickable->load([weakSelf](SpriteClickable& picture) {
        auto self = weakSelf.lock();
        if (!self) return;
        self->addBuildingSprite(self->_spriteClickable);
        // Centred on its pivot: the centre at half the width, the bottom edge at 79% of the height.
        picture.setPosition(StageHelper::stageWidth() / 2,
                            StageHelper::stageHeight() * 0.79 - picture.height() / 2);
        self->setupHold(self->_spriteClickable);
        plat::Juggler* juggler = self->context()->juggler();
        if (!juggler) return;
        // The tutorial step is read when the delay ends, not when it starts, so a step that
        // changes in between is judged by its newer value.
        juggler->delayCall(secondsTutorialShown, [weakSelf] {
            if (auto shown = weakSelf.lock()) shown->registerTutorialStep();
        });
    });
    // Only a resource with a limited pool gets a used-up share. With 30 left of 120 the function
    // gives 1 - 30 / 120 = 0.75, so three quarters count as empty. The lambda keeps a plain
    // pointer to the resource.
    if (auto* confined = dynamic_cast<KresourceConfined*>(_kresource)) {
        // A total of 0 gives not a number, which shows the pool used up.
        _spriteClickable->setFunctionPercentEmpty(
            [confined] { return 1 - confined->getValueCanHarvest() / confined->getValueCanHarvestTotal(); },
            pictures(*_kresource).getPercentDxEmpty());
        _subRegrow = plat::ScopedListener(_kresource->events(), KresourceConfined::stEventHarvestChange, [weakSelf](plat::Event&) {
            if (auto self = weakSelf.lock()) self->_spriteClickable->erase();
        });
    }
    // Comes after the picture is made, since the stone takes _spriteClickable as its drop target.
    if (_kresource == &KresourceConfined::Wool) buildSheepStone();
}

void SpriteBackgroundHarvest::buildSheepStone() {
    std::weak_ptr<SpriteBackgroundHarvest> weakSelf =
        std::static_pointer_cast<SpriteBackgroundHarvest>(shared_from_this());
    _spriteSheepStone = std::make_shared<SpriteKstoneDraggable>(KstoneOther::Sheep, _spriteClickable, [weakSelf] {
        if (auto self = weakSelf.lock()) self->onSheepStoneDrop();
    });
    addChild(_spriteSheepStone);
    // Returning here skips both the loading and the STONE_CHANGE listener, so nothing later in
    // this visit brings the stone back.
    if (!_spriteSheepStone->fDraggable()) {
        // Found while the screen is shown, it waits for the next visit.
        _spriteSheepStone->setVisible(false);
        return;
    }
    // On a stage 1000 wide, a stone 120 wide is put at x = 880, one stone's width from the right
    // edge.
    _spriteSheepStone->load([](SpriteKstoneDraggable& stone) {
        stone.setPosition(StageHelper::stageWidth() - stone.width(), StageHelper::stageHeight() * 0.2);
    });
    // Wakes the stone once the player holds one again, for instance after the last one was used
    // and another came in during the same visit.
    _subStones = plat::ScopedListener(Player::inst().events(), std::string(EventStrings::STONE_CHANGE), [weakSelf](plat::Event&) {
        if (auto self = weakSelf.lock(); self && self->_spriteSheepStone->fDraggable())
            self->_spriteSheepStone->setTouchable(true);
    });
}

// Uses the stone through StoneDrops and then rests it for secondsSheepStoneRest. A refused drop
// returns first and leaves the stone ready for another try.
void SpriteBackgroundHarvest::onSheepStoneDrop() {
    if (!StoneDrops::sheep().fDone) return;
    // After the stone change, which would let the picture take touches again at once.
    _spriteSheepStone->setTouchable(false);
    plat::Juggler* juggler = context()->juggler();
    if (!juggler) return;
    std::weak_ptr<SpriteKstoneDraggable> weakStone = _spriteSheepStone;
    // Holds the stone weakly, as the screen may close during the rest. fDraggable is asked again
    // at the end, so a player who has run out keeps an untouchable stone.
    juggler->delayCall(secondsSheepStoneRest, [weakStone] {
        if (auto stone = weakStone.lock(); stone && stone->fDraggable()) stone->setTouchable(true);
    });
}

void SpriteBackgroundHarvest::registerTutorialStep() {
    for (TutStep tutstep : {TutStep::LumberShown, TutStep::WoolShown}) {
        if (Tutorial::getTutStep() == tutstep) {
            TutorialArrow::point(_spriteClickable, "left", tutstep);
            return;
        }
    }
}

// Taps::harvest decides what the tap yields. With no gains the method stops there: no popup, no
// loot and no redrawing of the used-up share.
void SpriteBackgroundHarvest::doAction(bool fAuto) {
    SpriteBackground::doAction(fAuto);
    const TapResult tap = Taps::harvest(*_kresource, fAuto);
    if (tap.rggain.empty()) return;
    if (getFunctionPopup()) getFunctionPopup()(*_kresource, tap.gained(), _spriteClickable.get());
    popupLoot(tap, _spriteClickable);
    _spriteClickable->erase();
}

// Floats the workers' gains, leaving out zero and negative values. The sound and the redraw follow
// even when the event carries no gains or no popup function was given.
void SpriteBackgroundHarvest::onWorkerChange(const plat::Event& e) {
    if (const auto* gains = eventData(e).mpkresource_value; gains && getFunctionPopup()) {
        for (const auto& [kresource, value] : *gains) {
            if (value > 0) getFunctionPopup()(*kresource, value, _spriteClickable.get());
        }
    }
    if (Ksound* ksound = ksoundFor(*_kresource)) ksound->play();
    _spriteClickable->erase();
}

// The listeners go first, so no worker, stone or pool event can reach the picture while it is
// being cleaned up. The picture is checked because cleanup may come before buildPictures.
void SpriteBackgroundHarvest::cleanup(bool fDisposeBackground, bool fDisposeAssets) {
    _subWorker.reset();
    _subStones.reset();
    _subRegrow.reset();
    if (_spriteClickable) _spriteClickable->cleanup(fDisposeAssets);
    SpriteBackground::cleanup(fDisposeBackground, fDisposeAssets);
}

// The cast gives null for another sort of screen, so only two harvest screens of the very same
// resource match.
bool SpriteBackgroundHarvest::compareAssets(const SpriteBackground& other) const {
    const auto* harvest = dynamic_cast<const SpriteBackgroundHarvest*>(&other);
    return harvest && harvest->_kresource == _kresource;
}
