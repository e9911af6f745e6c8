/*
 * Picks one outcome from the ship's state while the panel is being built: exploration data leads
 * to a city card, a mine card, or a plunder or treasure dialog, and without such data a shipping
 * ship gets its sale. Cards and sale become children of the panel and are kept in _dlgShown, which
 * the button helpers read, so makeCard has to run before them. A city card stays live afterwards,
 * as the city's change event swaps its price sprite.
 */
#include "view/jobinfo/SpriteJobInfoTripFinished.h"

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/city/City.h"
#include "data/city/Kcity.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "data/ship/Ship.h"
#include "helpers/AutoClicker.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "platform/display/TextField.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/SpriteCityValues.h"
#include "platform/display/Button.h"
#include "view/dialog/DlgCityDeal.h"
#include "data/treasure/Ktreasure.h"
#include "view/dialog/DlgPlunderFound.h"
#include "view/dialog/DlgSellGoods.h"
#include "view/dialog/DlgTreasureFound.h"

namespace {

// Lengths below are divided by the asset scale: at a scale of 2, 70 / S() is 35 stage units.
double S() { return AssetScale::scale(); }

}  // namespace

SpriteJobInfoTripFinished::SpriteJobInfoTripFinished(std::shared_ptr<ScreenContext> context, Ship& ship,
                                                     double dyBottom)
    : SpriteJobInfo(std::move(context), &ship, dyBottom), _ship(&ship) {
    // Exploration data is tested before shipping, and a mine is the fallback when neither city,
    // plunder nor treasure is reported.
    if (const ExploreData* explore = ship.getExploredata()) {
        if (explore->fCity()) showCityFound(ship);
        else if (explore->fPlunder()) DlgPlunderFound::show(ship);
        else if (explore->fTreasure()) DlgTreasureFound::show(ship, Ktreasure::getRandomOdds());
        else showMineFound(ship);
    } else if (ship.fShipping()) {
        showSale(ship);
    }
}

// The card is centred by its panel width and then shifted by dx: a stage of 1000, a panel of 600
// and a dx of 30 put it at x 230.
std::shared_ptr<Dlg> SpriteJobInfoTripFinished::makeCard(const std::string& stmessage, double dx, double dy) {
    auto card = std::make_shared<Dlg>(-1, stmessage);
    card->removeBackground();
    card->setPosition((StageHelper::stageWidth() - card->dxPanel()) / 2 + dx, dy);
    addChild(card);
    _dlgShown = card;
    return card;
}

void SpriteJobInfoTripFinished::addButtonOkay(Ship& ship) {
    std::weak_ptr<plat::DisplayObject> weakSelf = weak_from_this();
    // The callback hangs on a button inside this panel, so it holds the panel weakly; a strong
    // pointer would form a cycle. The context is captured on its own, so switching screens does
    // not go through the panel just removed.
    _dlgShown->addButtonOkay([context = context(), weakSelf, &ship] {
        if (auto self = weakSelf.lock()) self->removeFromParent(true);
        if (context->screens) context->screens->switchToShip(ship);
    });
}

void SpriteJobInfoTripFinished::showCityFound(Ship& ship) {
    Ksound::City.play();
    auto card = makeCard(LS("trip.city_found"), 120 / S(), -40 / S());
    // The find is consumed as soon as it shows: reopening the ship shows it resting.
    _city = ship.collectCityFound();
    const double dyRow = 70 / S();
    card->addDob(DisplayH::makeTextFieldSmall(LS("trip.distance", Kfont::formatInteger(_city->metersAway())), dyRow));
    card->addDob(DisplayH::makeTextFieldSmall(LS("trip.type", _city->kcity().nameDisplay()), dyRow));
    _spriteValues = makeValues();
    card->addDob(_spriteValues);
    // The handler captures this, so the subscription sits in a member that dispose can end.
    _subCity = plat::ScopedListener(_city->events(), City::CHANGE, [this](plat::Event&) { onCityChange(); });
    if (_city->fHasDeal()) addButtonTrade();
    addButtonOkay(ship);
}

void SpriteJobInfoTripFinished::addButtonTrade() {
    // Usable here too: the deal just found can be taken before the player goes on.
    _buttonTrade = DisplayH::makeButton("Trade");
    _buttonTrade->setName("cardTrade");
    _buttonTrade->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onTrade(); });
    _dlgShown->addDob(_buttonTrade, 80, static_cast<int>((_dlgShown->dxPanel() - _buttonTrade->width()) / 2));
}

void SpriteJobInfoTripFinished::onTrade() {
    if (_city) DlgCityDeal::showFromButton(*_city, _buttonTrade);
}

// Needs both _city and _dlgShown set. A panel 400 high gives the values 400 / 4 * 0.9 = 90.
std::shared_ptr<SpriteCityValues> SpriteJobInfoTripFinished::makeValues() const {
    return std::make_shared<SpriteCityValues>(*_city, _dlgShown->dyPanel() / 4 * 0.9, 2, false);
}

void SpriteJobInfoTripFinished::onCityChange() {
    // The old sprite is held here because the member is replaced at once, while its height,
    // position and fade-out are still needed. An old height of 60 and a new one of 80 give a scale
    // of 0.75.
    auto old = _spriteValues;
    _spriteValues = makeValues();
    // In the room the old prices took, keeping the new ones' proportions.
    if (_spriteValues->height() > 0) _spriteValues->setScale(old->height() / _spriteValues->height());
    _spriteValues->setPosition(old->x(), old->y());
    _dlgShown->addChild(_spriteValues);
    SpriteCityValues::crossFade(old, _spriteValues);
    if (_buttonTrade) _buttonTrade->setVisible(true);
}

void SpriteJobInfoTripFinished::showMineFound(Ship& ship) {
    AutoClicker::deactivate();
    Ksound::Vein_Found.play();
    auto card = makeCard(LS("trip.mine_found"), 200 / S(), 0);
    // Collected before the rows are made, since they read the type and the remaining resources
    // from the mine returned here.
    _mine = ship.collectMineFound();
    const double dyRow = 70 / S();
    card->addDob(DisplayH::makeTextFieldSmall(LS("trip.type", _mine->kmine().nameDisplay()), dyRow));
    card->addDob(DisplayH::makeTextFieldSmall(
        LS("trip.resources", Kfont::formatInteger(_mine->getResourcesTotal()), _mine->getKresource().getNameDisplay()), dyRow));
    addButtonOkay(ship);
}

void SpriteJobInfoTripFinished::showSale(Ship& ship) {
    // The callback keeps a reference to the ship and not the panel, so the ship must outlive the
    // dialog.
    auto dlg = std::make_shared<DlgSellGoods>(ship, [context = context(), &ship] {
        if (context->screens) context->screens->switchToShip(ship, true);
    });
    dlg->setHeight(dyBottom());
    dlg->setX((StageHelper::stageWidth() - dlg->dxPanel()) / 2);
    addChild(dlg);
    _dlgShown = dlg;
}

void SpriteJobInfoTripFinished::dispose() {
    // Unsubscribed before the base is disposed, so a price change can no longer reach a card being
    // taken down.
    _subCity = {};
    SpriteJobInfo::dispose();
}
