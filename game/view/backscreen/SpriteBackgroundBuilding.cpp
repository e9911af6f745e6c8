/*
 * Drives the construction scene from the building's own events. buildPictures listens to the
 * building, loads its clickable picture and, for a level with a stone cost, lays out the stones.
 * Taps, the builders' second and dropped stones all change the building and then refresh that same
 * picture. Completion, whether found on entering or announced later, goes through handOver.
 * Pictures and delayed calls may arrive late, so their callbacks hold the scene weakly and do
 * nothing once it is gone.
 */
#include "view/backscreen/SpriteBackgroundBuilding.h"

#include <string>

#include "data/Kfont.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "view/TutorialArrow.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "assets/AssetBlockFamily.h"
#include "assets/Ksound.h"
#include "data/Player.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "data/ship/Kship.h"
#include "helpers/Tutorial.h"
#include "helpers/Event.h"
#include "helpers/Taps.h"
#include "data/worker/Kworker.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/backscreen/KspriteBackground.h"
#include "view/backscreen/SpriteBackgroundBuildFinished.h"
#include "view/backscreen/SpriteClickableBuild.h"
#include "view/backscreen/SpriteKstoneDraggable.h"
#include "assets/AssetScale.h"
#include "data/building/AttrCStones.h"
#include "data/stones/Kstone.h"
#include "view/helpers/StageHelper.h"
#include "platform/display/Sprite.h"

namespace {

// The picture set of a kind.
AssetBlock& pictureFor(const Kbuildable& kbuildable) {
    return AssetBlockFamily::forFolder(kbuildable.stfolder(), kbuildable.levelMax);
}

}  // namespace

SpriteBackgroundBuilding::SpriteBackgroundBuilding(std::shared_ptr<ScreenContext> context, Building& building,
                                                   PopupFunction functionPopup, double dy)
    : SpriteBackground(std::move(context), KspriteBackground::Building, std::move(functionPopup), dy),
      _building(&building) {}

void SpriteBackgroundBuilding::buildPictures() {
    // The closures end up in objects this scene owns, so a strong pointer would keep the scene
    // alive for good. shared_from_this also needs the scene to be held by a shared_ptr already,
    // which rules out calling this from the constructor.
    std::weak_ptr<SpriteBackgroundBuilding> weakSelf =
        std::static_pointer_cast<SpriteBackgroundBuilding>(shared_from_this());
    auto& events = _building->events();
    _subWorker = plat::ScopedListener(events, Kworker::EVENT_CHANGE, [weakSelf](plat::Event& e) {
        if (auto self = weakSelf.lock()) self->onWorkerChange(e);
    });
    _subView = plat::ScopedListener(events, "update_view", [weakSelf](plat::Event&) {
        if (auto self = weakSelf.lock(); self && self->_spriteClickable) self->_spriteClickable->update();
    });
    _spriteClickable = std::make_shared<SpriteClickableBuild>(*_building, pictureFor(_building->getKbuildable()),
                                                              [weakSelf] {
                                                                  if (auto self = weakSelf.lock()) self->doAction(false);
                                                              });
    _spriteClickable->load([weakSelf](SpriteClickable& picture) {
        auto self = weakSelf.lock();
        if (!self) return;
        self->addBuildingSprite(self->_spriteClickable);
        // The picture turns on its centre: placed by its pivot, bottom at 83% of the height.
        picture.setPosition(picture.x() + picture.pivotX(), picture.y() + picture.pivotY());
        self->setupHold(self->_spriteClickable);
        plat::Juggler* juggler = self->context()->juggler();
        if (!juggler) return;
        juggler->delayCall(secondsTutorialShown, [weakSelf] {
            if (auto shown = weakSelf.lock()) shown->registerTutorialStep();
        });
    });
    // Comes after the clickable picture is created, because each stone is given that picture as
    // its target.
    if (_building->fHasStoneCost()) buildStones();
    // A building that is already finished is handed over without subscribing; waiting for an event
    // that may have fired earlier could leave this scene standing.
    if (_building->fPhaseFinished()) {
        handOver();
        return;
    }
    _subComplete = plat::ScopedListener(events, "complete", [weakSelf](plat::Event&) {
        if (auto self = weakSelf.lock()) self->handOver();
    });
}

// The tap result decides what floats. An uncounted tap ends here without loot or pop-ups. Progress
// above zero refreshes the picture and pops up each gain; otherwise a non-empty cost text floats
// instead.
void SpriteBackgroundBuilding::doAction(bool fAuto) {
    SpriteBackground::doAction(fAuto);
    const TapResult tap = Taps::build(*_building, fAuto);
    if (!tap.fCounted) return;
    popupLoot(tap, _spriteClickable);
    if (tap.progress > 0) {
        if (_spriteClickable) _spriteClickable->update();
        for (const TapResult::Gain& gain : tap.rggain) {
            if (getFunctionPopup()) getFunctionPopup()(*gain.kresource, gain.value, _spriteClickable.get());
        }
    } else if (!tap.stCostPercent.empty()) {
        floatCost(tap.stCostPercent);
    }
}

void SpriteBackgroundBuilding::floatCost(const std::string& stCost) {
    auto label = DisplayH::makeTextFieldSmall(stCost, 90 / AssetScale::scale(), Kfont::KoriganBold);
    SpriteScreenBack::inst()->popupDob(label, _spriteClickable.get());
    plat::Juggler* juggler = context()->juggler();
    // A label without a parent was not put on the screen, so there is nothing to animate.
    if (!label->parent() || !juggler) return;
    auto rise = std::make_shared<plat::Tween>(label, secondsCostFloat);
    // Climbs by the label's own height while fading, then leaves the display tree. The closure
    // owns the label, so it lives until the tween has finished.
    rise->moveTo(label->x(), label->y() - label->height()).fadeTo(0).onComplete([label] { label->removeFromParent(true); });
    juggler->add(rise);
}

void SpriteBackgroundBuilding::registerTutorialStep() {
    if (!Tutorial::fEnabled) return;
    const struct {
        TutStep tutstep;
        const Kbuildable* kind;
        const char* stDirection;
    } rgshown[] = {
        {TutStep::FarmShown, Kbuilding::FarmBasic, "top"},
        {TutStep::ClothFactoryShown, Kbuilding::ClothFactory, "top"},
        {TutStep::KnarrShown, Kship::Knarr, "left"},
    };
    // Kinds are compared by address, and with the original kind rather than the one that chooses
    // the pictures. Both the step and the kind must match before the arrow is shown.
    const Kbuildable* kind = &_building->getKbuildableOrig();
    for (const auto& shown : rgshown) {
        if (Tutorial::getTutStep() == shown.tutstep && kind == shown.kind) {
            TutorialArrow::point(_spriteClickable, shown.stDirection, shown.tutstep);
            return;
        }
    }
}

// The used resources may be absent; then the picture is still refreshed and the sound still plays,
// but nothing floats.
void SpriteBackgroundBuilding::onWorkerChange(const plat::Event& e) {
    if (_spriteClickable) _spriteClickable->update();
    if (const auto* used = eventData(e).mpkresource_value; used && getFunctionPopup()) {
        for (const auto& [kresource, value] : *used) getFunctionPopup()(*kresource, value, _spriteClickable.get());
    }
    Ksound::Build_Click_Short.play();
}

void SpriteBackgroundBuilding::buildStones() {
    const double S = AssetScale::scale();
    _spriteStones = std::make_shared<plat::Sprite>();
    addChild(_spriteStones);
    _xStone = 50 / S;
    // An empty row start means the stones are still filling the left column, so it has to be
    // cleared before the first one is placed.
    _xRowStart.reset();
    _yStone = 500 / S;
    std::weak_ptr<SpriteBackgroundBuilding> weakSelf =
        std::static_pointer_cast<SpriteBackgroundBuilding>(shared_from_this());
    // Dereferenced unchecked: call this only for a level that has a stone cost, as buildPictures
    // does.
    AttrCStones& attrc = *_building->getAttrCStone();
    const std::vector<Kstone*>& allowed = attrc.fAllowAll() ? Kstone::rg() : attrc.rgkstoneAllow();
    for (Kstone* kstone : allowed) {
        auto stone = std::make_shared<SpriteKstoneDraggable>(*kstone, _spriteClickable, [weakSelf, kstone] {
            if (auto self = weakSelf.lock()) self->onStoneDrop(*kstone);
        });
        // Held by the row from the start: a picture that arrives later still finds its stone.
        stone->setVisible(false);
        _spriteStones->addChild(stone);
        // Each stone takes its place when its picture arrives, so the order on screen follows
        // loading, not the list.
        stone->load([weakSelf](SpriteKstoneDraggable& arrived) {
            if (auto self = weakSelf.lock(); self && self->_spriteStones) self->placeStone(arrived);
        });
    }
}

// Places one stone and moves the cursor on for the next. With scale 1, a stage of 1000 by 2000, a
// bar of 200 and stones 150 square, yLimit is 1790. The column holds seven stones, at y 500 to
// 1400. The eighth opens the row at x 230, y 1640, and the row continues at 410, 590 and 770. The
// next x, 950, would pass the right edge, so the cursor returns to x 230 at y 1490.
void SpriteBackgroundBuilding::placeStone(SpriteKstoneDraggable& stone) {
    const double S = AssetScale::scale();
    // Scaled before the size is read, so that the spacing below uses the enlarged stone.
    stone.setScale(1.4);
    const double dxStone = stone.width(), dyStone = stone.height();
    const double yLimit = StageHelper::stageHeight() - context()->dyBottomBar() - 10 / S;
    stone.setPosition(_xStone, _yStone);
    stone.setVisible(true);
    // Down the left edge while two stones still fit above the bottom bar, then along the bottom;
    // a row that reaches the stage's right edge goes on in a row above it, so every stone stays
    // on the stage where a finger can reach it.
    if (!_xRowStart && _yStone + dyStone <= yLimit - 2 * dyStone) {
        _yStone += dyStone;
        return;
    }
    if (!_xRowStart) {
        _xRowStart = _xStone + dxStone * 1.2;
        _xStone = *_xRowStart;
        _yStone = yLimit - dyStone;
        return;
    }
    _xStone += dxStone * 1.2;
    if (_xStone + dxStone > StageHelper::stageWidth()) {
        _xStone = *_xRowStart;
        _yStone -= dyStone;
    }
}

void SpriteBackgroundBuilding::onStoneDrop(Kstone& kstone) {
    _building->addBuildStoneProgress(kstone);
    if (Ksound* sound = Ksound::fromName(kstone.getKsound())) sound->play();
    if (_spriteClickable) _spriteClickable->update();
}

// Stones stop reacting first, so none can be dropped on a finished level, and the subscription
// goes so that a further completion event does not ask for the switch again.
void SpriteBackgroundBuilding::handOver() {
    if (_spriteStones) _spriteStones->setTouchable(false);
    _subComplete.reset();
    if (context()->screens) context()->screens->switchToBuildFinished(*_building, true);
}

void SpriteBackgroundBuilding::cleanup(bool fDisposeBackground, bool fDisposeAssets) {
    if (_spriteClickable) _spriteClickable->cleanup(fDisposeAssets);
    // The shared picture set gives up this level's full picture only on request; the subscriptions
    // below end in either case.
    if (fDisposeAssets) pictureFor(_building->getKbuildable()).disposeFullSpriteAssets(_building->level());
    _subWorker.reset();
    _subView.reset();
    _subComplete.reset();
    SpriteBackground::cleanup(fDisposeBackground, fDisposeAssets);
}

// Against a finished scene the question is passed to that class, so one rule serves both
// directions. Two construction scenes match when their kinds share a folder, even for different
// buildings or levels.
bool SpriteBackgroundBuilding::compareAssets(const SpriteBackground& other) const {
    if (const auto* finished = dynamic_cast<const SpriteBackgroundBuildFinished*>(&other)) return finished->compareAssets(*this);
    const auto* building = dynamic_cast<const SpriteBackgroundBuilding*>(&other);
    return building && building->_building->getKbuildable().stfolder() == _building->getKbuildable().stfolder();
}
