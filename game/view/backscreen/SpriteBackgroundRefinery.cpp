/*
 * Turns taps and the refiners' seconds in a refining building into floating numbers, a click sound
 * and light. Once the full picture arrives, the scene starts listening for touches and requests
 * the lit copy. A finished touch then goes through onTouch to doAction, which lets Taps do the
 * refining and only shows the result; onWorkerChange shows gains that were already made elsewhere.
 * Whether the level has a recipe decides what is floated and in which order.
 */
#include "view/backscreen/SpriteBackgroundRefinery.h"

#include "assets/Ksound.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/building/BuildPhaseRefinery.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "helpers/Event.h"
#include "helpers/Tutorial.h"
#include "view/ScreenContext.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "view/TutorialArrow.h"
#include "helpers/Taps.h"
#include "platform/input/Touch.h"

SpriteBackgroundRefinery::SpriteBackgroundRefinery(std::shared_ptr<ScreenContext> context, Building& building,
                                                   PopupFunction functionPopup, double dy)
    : SpriteBackgroundBuildFinished(std::move(context), building, std::move(functionPopup), dy) {}

// Null when the level's current phase is not a BuildPhaseRefinery; callers take that as plain
// refining of source and fuel.
BuildPhaseRefinery* SpriteBackgroundRefinery::recipe() const {
    return dynamic_cast<BuildPhaseRefinery*>(_building->getBuildPhaseCurrent(_level));
}

void SpriteBackgroundRefinery::addSpriteBuilding() {
    std::weak_ptr<SpriteBackgroundRefinery> weakSelf = std::static_pointer_cast<SpriteBackgroundRefinery>(shared_from_this());
    getFullPicture(_level, false, [weakSelf](std::shared_ptr<plat::Sprite> full) {
        auto self = weakSelf.lock();
        // The picture may arrive after the scene has been left, or not at all; nothing is set up
        // then.
        if (!self || self->isDisposed() || !full) return;
        self->setFullPicture(std::move(full));
        // The whole scene takes the taps, background included.
        self->_subTouch = plat::ScopedListener(*self, plat::events::kTouch, [weakSelf](plat::Event& e) {
            if (auto touched = weakSelf.lock()) touched->onTouch(e);
        });
        self->setupHold(self);
        self->popupDialog();
        self->checkBuildUI();
        self->registerTutorialUse();
        // Comes last, as it switches touches off until the lit copy is in, and that copy belongs
        // to the full picture set above.
        self->loadSpriteOn(self->pictures(), self->_level, self->_building->iPlus());
    });
}

// The first game's Cloth Factory is tapped at the arrow, a moment after its scene stands.
void SpriteBackgroundRefinery::registerTutorialUse() {
    plat::Juggler* juggler = context()->juggler();
    if (!Tutorial::fEnabled || &_building->getKbuildableOrig() != Kbuilding::ClothFactory || !juggler) return;
    std::weak_ptr<SpriteBackgroundRefinery> weakSelf = std::static_pointer_cast<SpriteBackgroundRefinery>(shared_from_this());
    // The weak reference lets the scene go during these two seconds; no arrow is pointed then.
    auto call = juggler->delayCall(2, [weakSelf] {
        auto self = weakSelf.lock();
        if (self && self->_spriteFull) TutorialArrow::point(self->_spriteFull, "left", TutStep::UseClothFactory);
    });
    call->setOwner(shared_from_this());
}

// Reacts only to the end of a touch. A good that only workers make gets onTryRefine instead of a
// refining tap, so doAction and its pop-ups are skipped.
void SpriteBackgroundRefinery::onTouch(plat::Event& e) {
    if (!static_cast<plat::TouchEvent&>(e).getTouch(*this, plat::TouchPhase::Ended)) return;
    auto* refined = dynamic_cast<KresourceRefined*>(_building->getKresourceRefined());
    if (refined && refined->fWorkerOnly()) {
        refined->onTryRefine();
        return;
    }
    doAction(false);
}

void SpriteBackgroundRefinery::doAction(bool fAuto) {
    SpriteBackgroundBuildFinished::doAction(fAuto);
    const bool fRecipe = recipe() != nullptr;
    const TapResult tap = Taps::refine(*_building, _level, fAuto);
    // A recipe whose inputs ran short, or whose tap was refused, turned nothing. A recipe's products float before what
    // the tap found, a refined product after it.
    if (fRecipe && tap.rggain.empty()) return;
    if (!fRecipe) popupLoot(tap, _spriteFull);
    for (const TapResult::Gain& gain : tap.rggain) {
        if (getFunctionPopup()) getFunctionPopup()(*gain.kresource, gain.value, _spriteFull.get());
    }
    if (fRecipe) popupLoot(tap, _spriteFull);
    // Gains and loot have been floated by now; a tap that does not count just goes without the
    // sound and the light.
    if (!tap.fCounted) return;
    Ksound::Refine_Click.play();
    lightUp();
}

// Before the lit copy arrives there is nothing to fade, and addOnSprite would only start an idle
// countdown.
void SpriteBackgroundRefinery::lightUp() {
    if (spriteOn()) addOnSprite();
}

// Light and sound come even when the event carries no gains. With a change of -3 of an input and
// +1 of a product, a recipe level floats only the +1, while a plain level floats both.
void SpriteBackgroundRefinery::onWorkerChange(const plat::Event& e) {
    if (!_spriteFull) return;
    lightUp();
    const bool fRecipe = recipe() != nullptr;
    if (const auto* gains = eventData(e).mpkresource_value; gains && getFunctionPopup()) {
        for (const auto& [kresource, value] : *gains) {
            // A recipe's inputs used are not shown.
            if (fRecipe && value < 0) continue;
            getFunctionPopup()(*kresource, value, _spriteFull.get());
        }
    }
    Ksound::Refine_Click.play();
}
