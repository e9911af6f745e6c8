#include "view/backscreen/SpriteBackgroundRefinery.h"

#include <algorithm>
#include <cmath>

#include "assets/Ksound.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/Player.h"
#include "data/ResVal.h"
#include "data/building/BuildPhaseRefinery.h"
#include "data/building/Building.h"
#include "helpers/ClickHelper.h"
#include "helpers/ClickResult.h"
#include "helpers/Dispatcher.h"
#include "helpers/Event.h"
#include "helpers/HubEvent.h"
#include "platform/input/Touch.h"
#include "special/Kspecialevent.h"

SpriteBackgroundRefinery::SpriteBackgroundRefinery(Building& building, PopupFunction functionPopup, double dy)
    : SpriteBackgroundBuildFinished(building, std::move(functionPopup), dy) {}

BuildPhaseRefinery* SpriteBackgroundRefinery::recipe() const {
    return dynamic_cast<BuildPhaseRefinery*>(_building->getBuildPhaseCurrent(_level));
}

double SpriteBackgroundRefinery::getMultiplier() const { return Kspecialevent::getMultiplierBuilding(); }

void SpriteBackgroundRefinery::addSpriteBuilding() {
    std::weak_ptr<SpriteBackgroundRefinery> weakSelf = std::static_pointer_cast<SpriteBackgroundRefinery>(shared_from_this());
    getFullPicture(_level, false, [weakSelf](std::shared_ptr<plat::Sprite> full) {
        auto self = weakSelf.lock();
        if (!self || self->isDisposed() || !full) return;
        self->setFullPicture(std::move(full));
        // The whole scene takes the taps, background included.
        self->_subTouch = plat::ScopedListener(*self, plat::events::kTouch, [weakSelf](plat::Event& e) {
            if (auto touched = weakSelf.lock()) touched->onTouch(e);
        });
        self->setupHold(self);
        self->popupDialog();
        self->checkBuildUI();
        self->loadSpriteOn(self->pictures(), self->_level, self->_building->iPlus());
    });
}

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
    if (const BuildPhaseRefinery* phase = recipe()) refineRecipe(*phase);
    else refine(fAuto);
}

void SpriteBackgroundRefinery::refineRecipe(const BuildPhaseRefinery& phase) {
    const double m = Kspecialevent::getMultiplierBuilding();
    for (const ResVal& from : phase.rgresvalFrom) {
        const Kresource* input = Kresource::fromName(from.stkresource);
        if (!input || input->getValue() < from.value * m) return;
    }
    for (const ResVal& from : phase.rgresvalFrom) Kresource::fromName(from.stkresource)->subtractValue(from.value * m);
    for (const ResVal& to : phase.rgresvalTo) {
        Kresource* output = Kresource::fromName(to.stkresource);
        if (!output) continue;
        const double added = output->harvestValue(to.value * getMultiplier());
        if (getFunctionPopup()) getFunctionPopup()(*output, added, _spriteFull.get());
    }
    ClickHelper* rules = _building->getClickHelper();
    if (!rules) return;
    const ClickResult& result = rules->onDoAction();
    popupLoot(result, _spriteFull);
    if (!result.fSuccess()) return;
    Ksound::Refine_Click.play();
    lightUp();
}

void SpriteBackgroundRefinery::refine(bool fAuto) {
    Kresource* product = _building->getKresourceRefined();
    Kresource* source = _building->getKresourceRefinedFrom();
    if (!product || !source) return;
    const auto* refined = dynamic_cast<const KresourceRefined*>(product);
    if (fAuto && refined && refined->fWorkerOnly()) return;
    const double r = _building->getRatioRefined();
    const double cHarvest = r < 1 ? 1 / r : 1;
    const double cSubtract = r < 1 ? 1 : r;
    ClickHelper* rules = _building->getClickHelper();
    if (!rules) return;
    const ClickResult& result = rules->onDoAction();
    popupLoot(result, _spriteFull);
    if (!result.fSuccess()) return;
    Dispatcher::dispatch(hub::clickObject, {.workable = product});
    Kresource& fuel = *Player::inst().kresourceRefine;
    if (source->getValue() >= cSubtract) {
        // Each unit made takes its share of source and fuel, so no more is made than they allow.
        const double n =
            std::min({Player::inst().multiplierRefining(), fuel.getValue(), std::floor(source->getValue() / cSubtract)});
        source->subtractValue(n * cSubtract);
        fuel.subtractValue(n);
        const double added = product->harvestValue(n * cHarvest);
        if (getFunctionPopup()) getFunctionPopup()(*product, added, _spriteFull.get());
        rules->addXP(added);
    }
    Ksound::Refine_Click.play();
    lightUp();
}

void SpriteBackgroundRefinery::lightUp() {
    if (spriteOn()) addOnSprite();
}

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
