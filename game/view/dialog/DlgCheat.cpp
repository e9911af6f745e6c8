#include "view/dialog/DlgCheat.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "assets/AssetScale.h"
#include "data/KgenStat.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/NewGameBuild.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/artifacts/ArtifactAutoClicker.h"
#include "data/artifacts/Kartifact.h"
#include "data/building/BuildPhase.h"
#include "data/building/Building.h"
#include "data/ship/Ship.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstoneTime.h"
#include "data/treasure/Ktreasure.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "platform/display/Button.h"
#include "platform/display/Texture.h"
#include "special/Kspecialevent.h"
#include "view/ScreenMan.h"
#include "view/SpriteUI.h"
#include "view/bottombar/SpriteBottomBar.h"
#include "view/jobinfo/SpriteJobInfo.h"
#include "view/SpriteWorkerRotator.h"
#include "view/dialog/DlgDebugAddTime.h"
#include "view/dialog/DlgDob.h"
#include "view/effects/SpriteNumberFlipper.h"

namespace {

double S() { return AssetScale::scale(); }

// The kinds the resource buttons fill: the harvestable ones without Coin, which has its own.
std::vector<Kresource*> rgkresourceFilled() {
    std::vector<Kresource*> list;
    for (Kresource* kresource : Kresource::rg())
        if (kresource != &KresourceRefined::Coin) list.push_back(kresource);
    return list;
}

// The building multiplier is entered on seven wheels; closing the chooser sets it.
void openMultiplierChooser() {
    auto flipper = std::make_shared<SpriteNumberFlipper>(7, 1'000'000);
    flipper->setValue(0);
    auto dlg = std::make_shared<DlgDob>(flipper, flipper->width() + 200 / S());
    dlg->showModal();
    dlg->addEventListener("close", [flipper](plat::Event&) {
        Player::inst().setMultiplierBuilding(flipper->getValue());
    });
}

// Everything of the HUD but the worker figures, the job panel and the bottom bar turns
// transparent, for clean pictures of the scene; the next press brings it back.
void switchHideUI() {
    const auto& hud = ScreenMan::spriteUI();
    if (!hud) return;
    static bool fHidden = false;
    fHidden = !fHidden;
    const plat::DisplayObject* kept[] = {hud->spriteWorkerRotator().get(), hud->spriteJob().get(),
                                         hud->spriteBottomBar().get()};
    for (int i = 0; i < hud->numChildren(); ++i) {
        plat::DisplayObject* child = hud->getChildAt(i).get();
        if (std::find(std::begin(kept), std::end(kept), child) == std::end(kept)) child->setAlpha(fHidden ? 0 : 1);
    }
}

void switchHideJobInfo() {
    const auto& hud = ScreenMan::spriteUI();
    if (hud && hud->spriteJob()) hud->spriteJob()->setVisible(!hud->spriteJob()->visible());
}

}  // namespace

std::shared_ptr<DlgCheat> DlgCheat::show() {
    auto dlg = std::make_shared<DlgCheat>();
    dlg->showModal();
    return dlg;
}

DlgCheat::DlgCheat() : DlgOkay("Cheat Dlg", {}, true) {
    _yNext = dyHeightTextField;
    _xColumn = dx();
    addButtonsBase();
    fitColumns();
}

void DlgCheat::addButton(const std::string& label, std::function<void()> action) {
    auto button = DisplayH::makeButton(label);
    // A long label, wrapped to three lines, is shrunk into the button rather than spill out of it.
    if (const auto& caption = button->captionField()) caption->setShrinkToFit(true);
    if (_yNext > 0.7 * StageHelper::stageHeight()) {
        _yNext -= 0.7 * StageHelper::stageHeight();
        _xColumn += button->width() + 40 / S();
    }
    button->setPosition(_xColumn, _yNext);
    _yNext += button->height() + 20 / S();
    button->addEventListener(plat::events::kTriggered, [action = std::move(action)](plat::Event&) { action(); });
    addChild(button);
    _rgbutton.push_back(std::move(button));
}

void DlgCheat::fitColumns() {
    double xRight = 0;
    for (const auto& button : _rgbutton) xRight = std::max(xRight, button->x() + button->width());
    const double dxNeeded = xRight + dx();
    if (fBuilt() && dxNeeded > dxPanel()) scaleWidth(dxNeeded / textureBg()->width());
    if (_buttonOkay) _buttonOkay->setX((dxPanel() - _buttonOkay->width()) / 2);
    // Once, after every button: the Okay button counts as content and would walk down at each call.
    updateHeight();
}

void DlgCheat::addButtonsBase() {
    Player& player = Player::inst();
    addButton("Add Infinite Res", [] {
        // Filled up to the largest number, never past it: an amount that overflows would stop saving.
        for (Kresource* kresource : rgkresourceFilled())
            kresource->addValueDirect(std::numeric_limits<double>::max() - kresource->getValue());
    });
    addButton("Add New Game Plus", [] {
        // Dialogs come back even when the batch throws.
        struct Silence {
            Silence() { fSkipDlg = true; }
            ~Silence() { fSkipDlg = false; }
        } silence;
        NewGameBuild::buildRound();
        NewGamePlus::addNewGamePlus(true);
    });
    addButton("Upgrade Auto Clicker", [] { ArtifactAutoClicker::AutoClick.setCollected(); });
    addButton("Add 100m Res", [] {
        for (Kresource* kresource : rgkresourceFilled()) kresource->addValueDirect(100'000'000);
    });
    addButton("Add 100 Gems", [&player] { player.addStone(KstoneOther::Gem, 100); });
    addButton("Add Treasure", [&player] {
        player.addTreasure(std::make_unique<Treasure>(Ktreasure::Platinum));
        player.addStone(KstoneOther::Treasure, 1);
    });
    addButton("Add Time Stone", [&player] {
        for (KstoneTime* kstone : {&KstoneTime::Common, &KstoneTime::Rare, &KstoneTime::Majestic}) player.addStone(*kstone, 3);
    });
    addButton("Add 100 Population", [] {
        if (KgenStat* population = Kspecialevent::getKgenstat()) population->addValueTotal(100);
    });
    addButton("Add Time", [] { DlgDebugAddTime::show(); });
    // No event can run yet, so the running event's time is the base game's.
    addButton("Add Time Special", [] { DlgDebugAddTime::show(); });
    addButton("Finish Current Building", [] {
        auto* building = dynamic_cast<Building*>(SpriteUI::workableCurrent);
        if (building && !building->fPhaseFinished()) building->autoFinish();
    });
    addButton("Finish Current Trip", [] {
        auto* ship = dynamic_cast<Ship*>(SpriteUI::workableCurrent);
        if (ship && !ship->fResting()) ship->debugMetersCurrent();
    });
    addButton("Hide UI", [] { switchHideUI(); });
    addButton("Hide Job Info", [] { switchHideJobInfo(); });
    addButton("Set multiplier", [] { openMultiplierChooser(); });
    addButton("Add 100,000 Coin", [] { KresourceRefined::Coin.addValueDirect(100'000); });
}
