/*
 * Pairs a background scene with a job panel. The switch methods give the scene layer a callback;
 * when it runs, it builds the panel and passes it to addSpriteJob(), which forwards it to the
 * context's HUD. The callbacks share ownership of the context but do not hold the manager that
 * made them, so they can run after it has gone. The static HUD calls go through ScreenMan::current
 * instead and fall back to simple defaults when there is no HUD.
 */
#include "view/ScreenMan.h"

#include <optional>

#include "data/Kresource.h"
#include "data/building/BuildPhaseRefinery.h"
#include "data/building/Building.h"
#include "data/mine/Mine.h"
#include "data/ship/ExploreData.h"
#include "data/ship/Ship.h"
#include "view/helpers/StageHelper.h"
#include "special/Kspecialevent.h"
#include "view/special/SpecialEventEntry.h"
#include "view/ScreenContext.h"
#include "view/SpriteUI.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "view/dialog/PowerStoneHold.h"
#include "view/jobinfo/SpriteJobInfoBuildFinished.h"
#include "view/jobinfo/SpriteJobInfoCity.h"
#include "view/jobinfo/SpriteJobInfoHarvest.h"
#include "view/jobinfo/SpriteJobInfoMine.h"
#include "view/jobinfo/SpriteJobInfoRefine.h"
#include "view/jobinfo/SpriteJobInfoRefineNew.h"
#include "view/jobinfo/SpriteJobInfoBuild.h"
#include "view/jobinfo/SpriteJobInfoLogo.h"
#include "view/jobinfo/SpriteJobInfoTripFinished.h"

// The scenes arrive later; their panels go to the context's screen manager of that time.

namespace {

// Null both without a current screen manager and for a context without a HUD, so callers need a
// single test. The shared pointer also keeps the HUD alive during the call made on it.
std::shared_ptr<SpriteUI> hudBase() { return ScreenMan::current ? ScreenMan::current->context()->hud : nullptr; }

// One hold for the whole program, made empty on first use; it has a value exactly while the main
// display is paused.
std::optional<PowerStoneHold>& holdMainDisplay() {
    static std::optional<PowerStoneHold> hold;
    return hold;
}

// A refinery shows what it refines, a recipe level its recipe, any other building its level.
std::shared_ptr<SpriteJobInfo> spriteJobFinished(const std::shared_ptr<ScreenContext>& context, Building& building,
                                                 double dyBottom) {
    // Tested before the recipe phase, so a refinery gets the refine panel whatever its current
    // phase is.
    if (building.fRefinery()) return std::make_shared<SpriteJobInfoRefine>(context, building, dyBottom);
    if (auto* recipe = dynamic_cast<BuildPhaseRefinery*>(building.getBuildPhaseCurrent()))
        return std::make_shared<SpriteJobInfoRefineNew>(context, building, *recipe, dyBottom);
    return std::make_shared<SpriteJobInfoBuildFinished>(context, &building, dyBottom);
}

}  // namespace

ScreenMan::ScreenMan(std::shared_ptr<ScreenContext> context, double dyBuilding)
    : _context(std::move(context)), _dyBuilding(dyBuilding) {
    // The context keeps a plain pointer back, without ownership; the destructor must clear it.
    _context->screens = this;
}

ScreenMan::~ScreenMan() {
    // Another manager made with the same context may have taken the place since; its pointer must
    // stay.
    if (_context->screens == this) _context->screens = nullptr;
}

double ScreenMan::dyBottom() const {
    // Without a HUD a fixed 200 units are kept free at the bottom: a stage 1000 high gives 800.
    return _context->hud ? _context->hud->dyBottom() : StageHelper::stageHeight() - 200;
}

void ScreenMan::gotoEvent(const std::function<void()>& callback, Kspecialevent* kspecialevent) {
    SpecialEventEntry::gotoEvent(kspecialevent, callback);
}

std::shared_ptr<SpriteUI> ScreenMan::spriteUI() { return hudBase(); }

void ScreenMan::resetCheevoSidetab() {
    if (hudBase()) hudBase()->resetCheevoSidetab();
}

bool ScreenMan::fHasTopbar() { return hudBase() && hudBase()->fHasTopbar(); }

double ScreenMan::getWidthTopbar() { return hudBase() ? hudBase()->getWidthTopbar() : StageHelper::stageWidth(); }

double ScreenMan::dyHeightBottombar() { return hudBase() ? hudBase()->dyBottomHeight() : 0; }

void ScreenMan::closeMenus() {
    if (hudBase()) hudBase()->closeMenus();
}

bool ScreenMan::closeMenuShown() { return hudBase() && hudBase()->closeMenuShown(); }

void ScreenMan::openMenuResource(std::function<void(Kresource&)> callbackKresourceChoose,
                                 std::vector<Kresource*> rgkresourceAllow) {
    if (hudBase()) hudBase()->openMenuResource(std::move(callbackKresourceChoose), std::move(rgkresourceAllow));
}

void ScreenMan::pauseMainDisplay() {
    // Pauses do not nest: a second one keeps the existing hold, and a single unpause ends them
    // all.
    if (!holdMainDisplay()) holdMainDisplay().emplace();
    SpriteScreenBack::inst()->disableScreen();
}

void ScreenMan::unpauseMainDisplay() {
    // Resetting an empty hold does nothing, but the scene layer is enabled either way.
    holdMainDisplay().reset();
    SpriteScreenBack::inst()->enableScreen();
}

void ScreenMan::addSpriteJob(std::shared_ptr<SpriteJobInfo> spriteJob, Workable* workable, bool fAnimate) {
    // The HUD is switched to the workable before it receives the panel. The workable may be null,
    // as it is for a city or the home screen.
    if (const auto& hud = _context->hud) {
        hud->switchToWorkable(workable);
        hud->addSpriteJob(std::move(spriteJob), fAnimate);
    }
    // Set outside the HUD test, so that the next switch also gets through in a context without a
    // HUD.
    SpriteScreenBack::inst()->fCallbackCalled = true;
}

void ScreenMan::switchToBuilding(Building& building) {
    // The building is captured by reference and must still exist when the scene layer runs this.
    auto addPanel = [context = _context, &building] {
        if (auto* screens = context->screens)
            screens->addSpriteJob(std::make_shared<SpriteJobInfoBuild>(context, &building, screens->dyBottom()),
                                  &building);
    };
    SpriteScreenBack::inst()->addSpriteBackgroundBuild(_context, building, _dyBuilding, std::move(addPanel));
}

void ScreenMan::switchToBuildFinished(Building& building, bool fAnimate) {
    // The kind of panel is chosen when this runs, not when the switch was asked for, so it follows
    // the building's state at that moment.
    auto addPanel = [context = _context, &building] {
        if (auto* screens = context->screens)
            screens->addSpriteJob(spriteJobFinished(context, building, screens->dyBottom()), &building);
    };
    SpriteScreenBack::inst()->addSpriteBackgroundBuildFinished(_context, building, fAnimate, _dyBuilding,
                                                               std::move(addPanel));
}

void ScreenMan::switchToShip(Ship& ship, bool fAnimate) {
    // A ship is also a Building, which is why the finished-building switch can take it unchanged.
    if (ship.fTripFinished()) switchToTripComplete(ship, fAnimate);
    else switchToBuildFinished(ship, fAnimate);
}

void ScreenMan::switchToTripComplete(Ship& ship, bool fAnimate) {
    auto addPanel = [context = _context, &ship] {
        if (auto* screens = context->screens)
            screens->addSpriteJob(std::make_shared<SpriteJobInfoTripFinished>(context, ship, screens->dyBottom()),
                                  &ship);
    };
    // The city is sought in order: a trading ship's destination, else the city an exploring ship
    // found. Null from either falls through to the explore data, and a ship without explore data
    // ends at its own scene.
    const auto& layer = SpriteScreenBack::inst();
    // The outcome stands over what was reached: the city traded with or found, the mine found
    // (to look at, not to tap yet), and only a treasure or plunder over the ship itself.
    if (City* city = ship.fShipping() ? ship.getCityTravel() : ship.fExploringCity() ? ship.getCityExplored() : nullptr) {
        layer->addSpriteBackgroundCity(_context, *city, fAnimate, std::move(addPanel));
        return;
    }
    const ExploreData* explore = ship.getExploredata();
    if (explore && !explore->fTreasure() && !explore->fPlunder()) {
        // Explore data that is neither treasure nor plunder must come with an explored mine, since
        // the pointer is dereferenced here.
        layer->addSpriteBackgroundMine(_context, *ship.getMineExplored(), false, std::move(addPanel));
        return;
    }
    layer->addSpriteBackgroundBuildFinished(_context, ship, fAnimate, _dyBuilding, std::move(addPanel));
}

void ScreenMan::switchToHarvest(const Kresource& kresource) {
    // The resource is the workable on show; the kind tables live for the whole run.
    auto* workable = const_cast<Kresource*>(&kresource);
    // The callback keeps the resource as a pointer of its own, so it does not depend on this
    // method's parameter once the method has returned.
    SpriteScreenBack::inst()->addSpriteBackgroundHarvest(_context, *workable, [context = _context, workable] {
        if (auto* screens = context->screens)
            screens->addSpriteJob(SpriteJobInfoHarvest::create(context, *workable, screens->dyBottom()), workable);
    });
}

void ScreenMan::switchToMine(Mine& mine) {
    // Passes true where the trip outcome passes false for the same scene: here the mine can be
    // tapped.
    SpriteScreenBack::inst()->addSpriteBackgroundMine(_context, mine, true, [context = _context, &mine] {
        if (auto* screens = context->screens)
            screens->addSpriteJob(std::make_shared<SpriteJobInfoMine>(context, mine, screens->dyBottom()), &mine);
    });
}

void ScreenMan::switchToCity(City& city, bool fAnimate) {
    // No workable is handed over with the city panel, so the HUD is switched to null.
    SpriteScreenBack::inst()->addSpriteBackgroundCity(_context, city, fAnimate, [context = _context, &city] {
        if (auto* screens = context->screens)
            screens->addSpriteJob(std::make_shared<SpriteJobInfoCity>(context, city, screens->dyBottom()));
    });
}

void ScreenMan::gotoHomeScreen(const std::function<void()>& callback, bool fOverride) {
    const auto& layer = SpriteScreenBack::inst();
    if (layer->fHomeScreen && !fOverride) return;
    layer->addSpriteBackgroundLogo(_context, [context = _context, callback] {
        if (auto* screens = context->screens)
            screens->addSpriteJob(std::make_shared<SpriteJobInfoLogo>(context, screens->dyBottom()));
        // Runs after the panel has been handed over, and also when the context has no screen
        // manager left.
        if (callback) callback();
    });
}

// Chooses by the object's runtime type. A ship counts as a Building and goes by its phase here;
// its trip outcome is reached through switchToShip().
void ScreenMan::switchToWorkable(Workable& workable) {
    if (auto* mine = dynamic_cast<Mine*>(&workable)) {
        switchToMine(*mine);
    } else if (auto* building = dynamic_cast<Building*>(&workable)) {
        if (building->fPhaseFinished()) switchToBuildFinished(*building, true);
        else switchToBuilding(*building);
    } else if (auto* kresource = dynamic_cast<Kresource*>(&workable)) {
        switchToHarvest(*kresource);
    }
}

