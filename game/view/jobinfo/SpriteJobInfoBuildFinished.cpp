/*
 * Shows a finished building's name, a coin bar for the inn, and for a ship either its buttons at
 * rest or its voyage. The constructor chooses the ship's view once; a change between rest and
 * voyage goes through a screen switch instead of rebuilding this panel. During a voyage the ship's
 * events move the travel bar and refresh the crew box until the trip completes. The explore and
 * cargo dialogs open inside the panel, one at a time. dispose() ends the subscriptions and closes
 * an open dialog before the base cleans up.
 */
#include "view/jobinfo/SpriteJobInfoBuildFinished.h"

#include <algorithm>

#include "app/LangH.h"
#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "data/city/City.h"
#include "data/city/Kcity.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "helpers/DelayedSeconds.h"
#include "view/helpers/DisplayH.h"
#include "helpers/EventStrings.h"
#include "view/helpers/StageHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "platform/input/Touch.h"
#include "platform/display/Juggler.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/SpriteCityValues.h"
#include "view/SpriteCoinbar.h"
#include "view/SpriteFillbar.h"
#include "view/TextFieldVH.h"
#include "view/dialog/DlgExplore.h"
#include "helpers/Tutorial.h"
#include "view/CheevoSideTab.h"
#include "view/ScreenMan.h"
#include "view/SpriteUI.h"
#include "view/TutorialArrow.h"
#include "view/dialog/DlgShipGoods.h"
#include "view/dialog/DlgYesNo.h"
#include "view/menu/BuildablePictures.h"
#include "view/topbar/SpriteTopbar.h"

namespace {

double S() { return AssetScale::scale(); }

// In units: the travel bar's height, the gap under the name, the crew box's lines.
constexpr double dyBar = 120, dyLine = 60, dxBox = 420;
// The crew box stands at the worker row's height, this far down the stage.
constexpr double fractionWorkerRow = 0.42;

// dx is in units and is divided by the scale here, so callers pass it undivided. The line takes no
// touches and stands at the origin until the caller places it.
std::shared_ptr<plat::TextField> makeLine(const std::string& st, double dx = dxBox, plat::Color color = 0xFFFFFF) {
    auto label = DisplayH::makeTextFieldScale(st, dyLine / S(), static_cast<int>(dx / S()), static_cast<int>(dyLine / S()),
                                              Kfont::KoriganBold, color);
    label->setHAlign(plat::HAlign::Left);
    label->setTouchable(false);
    return label;
}

}  // namespace

SpriteJobInfoBuildFinished::SpriteJobInfoBuildFinished(std::shared_ptr<ScreenContext> context, Building* building,
                                                       double dyBottom)
    : SpriteJobInfo(std::move(context), building, dyBottom), _building(building) {
    const double W = StageHelper::stageWidth(), H = StageHelper::stageHeight();
    _labelName = DisplayH::makeTextFieldScale(building->getNameFull(), H / 18, static_cast<int>(W * 0.7),
                                              static_cast<int>(H / 17), Kfont::KoriganBold);
    _labelName->setX((W - _labelName->width()) / 2);
    _labelName->setTouchable(false);
    addChild(_labelName);

    // The coin bar is built from the top bar's asset manager, so the inn goes without one when
    // that is not set.
    if (building->getKbuildable().getKbuildableOriginal() == Kbuilding::Inn && SpriteTopbar::assetman) {
        _coinbar = SpriteCoinbar::create(*SpriteTopbar::assetman);
        _coinbar->setPosition((W - _coinbar->width()) / 2, _labelName->y() + 270 / S());
        addChild(_coinbar);
    }
    // The cast gives null for a building that is not a ship, and the panel is then complete.
    if (auto* ship = dynamic_cast<Ship*>(building)) runIfShip(*ship);
}

void SpriteJobInfoBuildFinished::runIfShip(Ship& ship) {
    // Set before anything is built, because showSailInfo() leads to updateTravel(), which reads
    // it.
    _ship = &ship;
    if (ship.fResting()) buildResting(ship);
    else showSailInfo(ship);
}

void SpriteJobInfoBuildFinished::buildResting(Ship& ship) {
    const double W = StageHelper::stageWidth();
    const double yName = _labelName->y() + _labelName->height();
    _buttonExplore = DisplayH::makeButton(LS("ship.explore"));
    const double dyButton = _buttonExplore->height();
    // A battleship only explores.
    const bool fCargo = &ship.kship() != Kship::Battleship && ship.getMaxCargo() > 0;
    // Two buttons are centred on one and two thirds of the stage, a single one on its middle: on a
    // stage 900 wide that is 300 and 600, or 450.
    _buttonExplore->setPosition((fCargo ? W / 3 : W / 2) - _buttonExplore->width() / 2, yName + dyButton);
    _buttonExplore->addEventListener(plat::events::kTriggered, [this, &ship](plat::Event&) {
        openInside(std::make_shared<DlgExplore>(ship));
    });
    addChild(_buttonExplore);
    // The first game's Knarr explores once its achievement is collected, with the side tab out of the way.
    if (Tutorial::fEnabled && !Tutorial::fComplete(TutStep::ExploreButton)) {
        std::weak_ptr<plat::Button> weakButton = _buttonExplore;
        // The step may complete after the panel has gone. The listener therefore holds the button
        // weakly and does nothing once it has been released.
        Tutorial::addEventListenerStepComplete(TutStep::CollectClick2, [context = context(), weakButton] {
            auto button = weakButton.lock();
            if (!button) return;
            if (const auto& hud = context->hud; hud && hud->cheevoSideTab()) hud->cheevoSideTab()->close();
            TutorialArrow::point(std::static_pointer_cast<plat::DisplayObject>(button), "bottom", TutStep::ExploreButton);
        });
    }
    // From here on the ship can carry cargo; for others _buttonShipGoods stays null.
    if (!fCargo) return;
    _buttonShipGoods = DisplayH::makeButton(LS("ship.ship_goods"));
    _buttonShipGoods->setPosition(W * 2 / 3 - _buttonShipGoods->width() / 2, yName + dyButton);
    Building* building = _building;
    _buttonShipGoods->addEventListener(plat::events::kTriggered, [this, &ship, building](plat::Event&) {
        // Sailing shows the same ship again, now on its trip.
        openInside(std::make_shared<DlgShipGoods>(ship, [context = context(), building] {
            if (context->screens) context->screens->switchToBuildFinished(*building, true);
        }));
    });
    addChild(_buttonShipGoods);
}

// _dlgOpen is a weak pointer, so a dialog that has been released reads as none and the call does
// nothing.
void SpriteJobInfoBuildFinished::closeDlgOpen() {
    // A dialog that has already taken itself away is done.
    if (auto open = _dlgOpen.lock(); open && open->parent() == this) open->close();
}

// Closes the earlier dialog before adding the next, so tapping both buttons does not stack them.
// The dialog reaches down to dyBottom() and is centred by its panel width: 600 on a stage of 1000
// gives x = 200.
void SpriteJobInfoBuildFinished::openInside(const std::shared_ptr<Dlg>& dlg) {
    closeDlgOpen();
    dlg->setHeight(dyBottom());
    dlg->setX((StageHelper::stageWidth() - dlg->dxPanel()) / 2);
    addChild(dlg);
    _dlgOpen = dlg;
}

// The order of the steps matters. The fuel line is created here but gets its height in
// buildSpritePop(), so it must exist by then. showProgressInfo() ends in updateTravel(), which
// finds no payment label yet; buildSpritePop() then writes that text itself.
void SpriteJobInfoBuildFinished::showSailInfo(Ship& ship) {
    if (ship.fExploring()) buildLabelExplore(ship);
    if (Kresource* fuel = ship.kresourceFuel()) {
        _labelFuel = std::make_shared<TextFieldVH>(TextFieldVH::getStResourceIcon(*fuel, true, false), dxBox / S(),
                                                   dyLine / S(), Kfont::KoriganBold, 0xFFFFFF);
        addChild(_labelFuel);
    }
    if (!ship.fTripFinished()) buildButtonCancel(ship);
    showProgressInfo(ship);
    buildSpritePop(ship);
    // Shown after it arrived (from a menu, say): nothing to follow, and the outcome waits.
    if (ship.fTripFinished()) {
        // Scheduled instead of called directly, because this code still runs inside the
        // constructor and onTripComplete() switches the screen. Storing it in _subTick also
        // replaces the ticking dots of an exploration.
        _subTick = DelayedSeconds::call(0, [this] { onTripComplete(); });
        return;
    }
    // The listeners are attached last, since their handlers use the bar, the ship's holder and the
    // crew label without checking for null.
    _rgsubShip.emplace_back(ship.events(), Ship::TRIP_COMPLETE, [this](plat::Event&) { onTripComplete(); });
    _rgsubShip.emplace_back(ship.events(), Ship::CHANGE, [this](plat::Event&) { updateTravel(); });
    _rgsubShip.emplace_back(ship.events(), std::string(EventStrings::EVENT_WORKER_CHANGE),
                            [this](plat::Event&) { _labelInfo->setText(_ship->getStPop()); });
}

void SpriteJobInfoBuildFinished::buildLabelExplore(Ship& ship) {
    const double W = StageHelper::stageWidth();
    const std::string st = ship.getStSearching();
    _labelExplore = DisplayH::makeTextFieldScale(st + "...", dyLine / S(), static_cast<int>(W * 0.6),
                                                 static_cast<int>(dyLine / S()), Kfont::KoriganBold, 0xFFFFFF);
    _labelExplore->setPosition((W - _labelExplore->width()) / 2, _labelName->y() + _labelName->height() + 8 / S());
    _labelExplore->setTouchable(false);
    addChild(_labelExplore);
    // The dots count one, two, three again, one step a second.
    _subTick = TimerGlobalSeconds::addEventListener([this, st] {
        // _cDots runs through 0, 1 and 2 and the text shows one dot more. After three dots it goes
        // from 2 to (2 + 1) % 3 = 0, which gives a single dot.
        _cDots = (_cDots + 1) % 3;
        _labelExplore->setText(st + std::string(static_cast<std::size_t>(_cDots + 1), '.'));
    });
}

void SpriteJobInfoBuildFinished::buildButtonCancel(Ship& ship) {
    _buttonCancel = DisplayH::makeButton(LS("ship.cancel"));
    _buttonCancel->setName("shipCancel");
    // On a cargo trip the height follows the button's own size, so one 100 high stands at 150. An
    // exploration uses a fixed 380 units, as its search line stands under the name.
    const double y = ship.fExploring() ? 380 / S() : 1.5 * _buttonCancel->height();
    _buttonCancel->setPosition((StageHelper::stageWidth() - _buttonCancel->width()) / 2, y);
    _buttonCancel->addEventListener(plat::events::kTriggered, [this, &ship](plat::Event&) {
        // The trip may arrive, and the panel go, while the question is open.
        std::weak_ptr<plat::DisplayObject> weakSelf = weak_from_this();
        DlgYesNo::show(LS("ship.cancel.confirm"), [context = context(), weakSelf, &ship] {
            // Tested when the player answers, not when the question opens: a trip that has arrived
            // meanwhile can no longer be called off.
            if (ship.fTripFinished()) return;
            // The listeners go before cancelVoyage(), so events sent during the cancellation do
            // not reach this panel, where a trip completion would switch to another screen. If the
            // panel has already gone, the voyage is still cancelled.
            if (auto self = std::static_pointer_cast<SpriteJobInfoBuildFinished>(weakSelf.lock())) self->_rgsubShip.clear();
            if (ship.cancelVoyage().fDone && context->screens) context->screens->switchToShip(ship);
        });
    });
    addChild(_buttonCancel);
}

// Builds the strip along the panel's bottom edge from right to left: the square destination, the
// bar beside it, then the ship above both in drawing order. The closing updateTravel() needs the
// bar and the ship's holder, so it comes last.
void SpriteJobInfoBuildFinished::showProgressInfo(Ship& ship) {
    const double W = StageHelper::stageWidth();
    const double dy = dyBar / S();
    // The destination stands at the bar's right end: a "?" for an exploration, the city's name for
    // a cargo trip.
    auto destination = std::make_shared<plat::Sprite>();
    destination->addChild(std::make_shared<plat::Quad>(dy, dy, 0x0B2F4A));
    const City* city = ship.getCityTravel();
    auto mark = DisplayH::makeTextFieldScale(city ? city->kcity().nameDisplay() : "?", dy * 0.6, static_cast<int>(dy),
                                             static_cast<int>(dy), Kfont::KoriganBold, 0xFFFFFF);
    mark->setHAlign(plat::HAlign::Center);
    destination->addChild(mark);
    destination->setPosition(W - dy, dyBottom() - dy);
    addChild(destination);
    _destination = destination;
    // A tap on the destination does something only when there is a city with prices to show.
    if (city) {
        _listenDestination = plat::ScopedListener(*destination, plat::events::kTouch, [this](plat::Event& event) {
            if (static_cast<plat::TouchEvent&>(event).getTouch(*_destination, plat::TouchPhase::Ended)) showCityPrices();
        });
    } else {
        destination->setTouchable(false);
    }

    _fillbar = std::make_shared<SpriteFillbar>(ship.getMetersTotalTravel(), ship.getMetersCurrentTravel(), W - dy, dy,
                                               colorTravel, false);
    _fillbar->addLabel(Kfont::KoriganBoldBitmap, 0xFFFFFF, 0, std::string("m"));
    // Placed by the bar's own width, so its right end meets the destination: on a stage 2000 wide
    // with a square of 120, the bar ends at 1880.
    _fillbar->setPosition(W - dy - _fillbar->getWidth(), dyBottom() - dy);
    _fillbar->setTouchable(false);
    addChild(_fillbar);

    _imageShip = std::make_shared<plat::Sprite>();
    _imageShip->setTouchable(false);
    addChild(_imageShip);
    std::weak_ptr<plat::Sprite> weakShip = _imageShip;
    PictureCallback arrive = [weakShip, dy](std::shared_ptr<plat::Image> picture) {
        auto holder = weakShip.lock();
        if (!holder || !picture) return;
        // Sailing towards the destination, on the right.
        DisplayH::scaleToSize(*picture, dy * 2, dy);
        // A negative scale mirrors the picture about its left edge, so one 200 wide would cover
        // -200 to 0. Moving it right by its width brings it back to 0 to 200. Half its height
        // upwards puts its middle on the holder's origin, which updateTravel() keeps on the bar's
        // centre line.
        picture->setScaleX(-picture->scaleX());
        picture->setPosition(picture->width(), -picture->height() / 2);
        holder->addChild(std::move(picture));
    };
    if (pictureSource) pictureSource(ship, std::move(arrive));
    else BuildablePictures::assetblock(ship.getKbuildable()).getImage(ship.level(), AssetScale::Small, true, std::move(arrive));
    updateTravel();
}

// Every tap shows a fresh copy above and left of the destination, gone after four seconds.
void SpriteJobInfoBuildFinished::showCityPrices() {
    // Looked up at each tap; with no city there is nothing to show.
    const City* city = _ship->getCityTravel();
    if (!city) return;
    auto prices = std::make_shared<plat::Sprite>();
    prices->setTouchable(false);
    auto values = std::make_shared<SpriteCityValues>(*city, 120 / S(), 3, true);
    const double margin = 20 / S();
    // Added first so that it lies behind the values. The margin counts on both sides: values 300
    // wide on a margin of 20 get a background of 340.
    prices->addChild(std::make_shared<plat::Quad>(values->width() + 2 * margin, values->height() + 2 * margin, 0xE8D5A9));
    values->setPosition(margin, margin);
    prices->addChild(values);
    // The lower right corner of the prices touches the upper left corner of the destination.
    prices->setPosition(_destination->x() - prices->width(), _destination->y() - prices->height());
    addChild(prices);
    // The list holds weak pointers, so it does not keep faded copies alive.
    _rgspritePrices.push_back(prices);
    plat::Juggler* juggler = context()->juggler();
    if (!juggler) return;
    auto fade = std::make_shared<plat::Tween>(prices, secondsPricesFade);
    // The delay holds the copy at full strength before the fade begins. The closing callback
    // shares ownership of the copy, so it still exists when it has to be removed.
    fade->setDelay(secondsPricesShown).fadeTo(0).onComplete([prices] { prices->removeFromParent(true); });
    juggler->add(fade);
}

// Needs the bar and the ship's holder. The payment label is optional: an exploration has none, and
// the first call comes before it is made.
void SpriteJobInfoBuildFinished::updateTravel() {
    _fillbar->update(_ship->getMetersCurrentTravel());
    // Subtracting the ship's width puts its bow at the end of the filled part: 500 filled and a
    // ship 200 wide place it 300 from the bar's start.
    _imageShip->setPosition(_fillbar->x() + _fillbar->getDxCurrent() - _imageShip->width(),
                            _fillbar->y() + _fillbar->getHeight() / 2);
    if (_labelPayment) _labelPayment->setText(LS("ship.payment", Kfont::formatInteger(_ship->getCoinPayout())));
}

// Builds the crew box, with the cargo bar and the payment when the ship carries goods, and last
// sets the fuel line below it. It takes no touches, so it leaves taps to what lies around it.
void SpriteJobInfoBuildFinished::buildSpritePop(Ship& ship) {
    const double y0 = StageHelper::stageHeight() * fractionWorkerRow;
    auto box = std::make_shared<plat::Sprite>();
    box->setTouchable(false);
    box->setY(y0);
    addChild(box);
    const double dy = dyLine / S();
    box->addChild(makeLine(LS("ship.workers")));
    _labelInfo = makeLine(ship.getStPop());
    _labelInfo->setY(dy);
    box->addChild(_labelInfo);
    // y is the next free height in the box. With lines of 60 units a cargo trip has its title at
    // 120, the bar at 180 and the payment at 240, and ends at 120 + 180 + 24 = 324; an exploration
    // ends at 130.
    double y = 2 * dy;
    if (ship.fShipping()) {
        auto cargo = makeLine(LS("ship.cargo"));
        cargo->setY(y);
        box->addChild(cargo);
        _barCargo = std::make_shared<SpriteFillbar>(ship.getMaxCargo(), ship.getCargoTotal(), dxBox / S(), dy, colorCargo,
                                                    false);
        _barCargo->addLabel(Kfont::KoriganBoldBitmap);
        _barCargo->setY(y + dy);
        box->addChild(_barCargo);
        _labelPayment = makeLine(LS("ship.payment", Kfont::formatInteger(ship.getCoinPayout())));
        _labelPayment->setY(y + 2 * dy);
        box->addChild(_labelPayment);
        y += 3 * dy + 24 / S();
    } else {
        y += 10 / S();
    }
    // The fuel line is a child of the panel, not of the box, so the box's own offset has to be
    // added.
    if (_labelFuel) _labelFuel->setY(y0 + y);
}

// A copy already taken off the panel may still be held elsewhere, so having a parent is tested as
// well as being alive.
std::vector<std::shared_ptr<plat::Sprite>> SpriteJobInfoBuildFinished::spritesPrices() const {
    std::vector<std::shared_ptr<plat::Sprite>> shown;
    for (const auto& weak : _rgspritePrices)
        if (auto prices = weak.lock(); prices && prices->parent()) shown.push_back(prices);
    return shown;
}

// Reached from the ship's event or from the scheduled call. The ship's listeners and the tick end
// before the switch, so neither reaches the panel while the outcome's screen takes over.
void SpriteJobInfoBuildFinished::onTripComplete() {
    _rgsubShip.clear();
    _subTick = {};
    if (context()->screens) context()->screens->switchToTripComplete(*_ship, true);
}

// The listeners and the tick go first, so nothing calls into the panel while it comes down. The
// dialog is closed while it is still a child, which closeDlgOpen() requires, so the base has to
// follow.
void SpriteJobInfoBuildFinished::dispose() {
    _listenDestination = {};
    _rgsubShip.clear();
    _subTick = {};
    closeDlgOpen();
    SpriteJobInfo::dispose();
}
