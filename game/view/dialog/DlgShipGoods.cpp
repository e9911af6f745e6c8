/*
 * Plans a ship's trip: the player chooses a city, loads resources and sets sail. The dialog is two
 * stacked blocks, the city above and the goods below, each emptied and built again when its
 * content changes. The goods block takes its position from the city block's height, so
 * buildGoods() has to follow every change to the city block. Cargo is written into the ship as it
 * is picked; the chosen city stays in the dialog until setSail() receives it.
 */
#include "view/dialog/DlgShipGoods.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/Player.h"
#include "data/city/City.h"
#include "data/city/Kcity.h"
#include "data/ship/Ship.h"
#include "view/helpers/DisplayH.h"
#include "helpers/TimeLeft.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/ScreenMan.h"
#include "view/SpriteCityValues.h"
#include "view/SpriteFillbar.h"
#include "view/TextFieldVH.h"
#include "view/dialog/DlgChooseValue.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgYesNo.h"

namespace {

double S() { return AssetScale::scale(); }

// Line height before scaling; users divide it by S().
constexpr double dyLine = 70;

std::shared_ptr<plat::TextField> makeLine(const std::string& st) {
    return DisplayH::makeTextFieldSmall(st, dyLine / S(), Kfont::KoriganBold);
}

// Speeds under 10 keep their decimals.
std::string stMps(double mps) {
    // Below 10 the precision counts significant digits, not decimals: 3.14159 gives "3.1" and
    // 0.256 gives "0.26".
    if (mps >= 10) return Kfont::formatInteger(mps);
    std::ostringstream out;
    out.precision(2);
    out << mps;
    return out.str();
}

// Lays dob into the parent at y and answers the y under it.
double stack(plat::Sprite& parent, const std::shared_ptr<plat::DisplayObject>& dob, double x, double y) {
    dob->setPosition(x, y);
    parent.addChild(dob);
    return y + dob->height() + 20 / S();
}

}  // namespace

DlgShipGoods::DlgShipGoods(Ship& ship, std::function<void()> callbackSail)
    : Dlg(-1, LS("ship_goods.title"), true), _ship(&ship), _callbackSail(std::move(callbackSail)) {
    if (!fBuilt()) return;
    auto name = makeLine(ship.getNameFull());
    addDob(name, 10);
    addDob(makeLine(LS("ship_goods.mps", stMps(ship.getMps()))));
    _spriteCity = std::make_shared<plat::Sprite>();
    _spriteCity->setPosition(dx(), getHeightTrue() - 60 / S());
    addChild(_spriteCity);
    // Gets just its x here, because buildGoods() sets y from the city block's height. That is why
    // buildCity() runs first below.
    _spriteGoods = std::make_shared<plat::Sprite>();
    _spriteGoods->setX(dx());
    addChild(_spriteGoods);
    buildCity();
    buildGoods();
    // Updates the bar alone. The cargo lines, time and pay change when buildGoods() runs, so code
    // that adds cargo here calls that too.
    _subCargo = plat::ScopedListener(ship.events(), Ship::CARGO_CHANGE, [this](plat::Event&) {
        if (_barCargo) _barCargo->update(_ship->getCargoTotal());
    });
}

// Draws one of two states: without a city the title and "Choose", with one its name, distance and
// values. Earlier children go first, including any buttons of the picker.
void DlgShipGoods::buildCity() {
    _spriteCity->removeChildren(0, -1, true);
    _rgbuttonCity.clear();
    double y = 0;
    auto title = makeLine(LS("ship_goods.city"));
    _spriteCity->addChild(title);
    if (!_city) {
        _buttonChoose = DisplayH::makeButton(LS("ship_goods.choose"));
        _buttonChoose->setPosition(title->width() + 20 / S(), 0);
        _buttonChoose->addEventListener(plat::events::kTriggered, [this](plat::Event&) { buildCityPicker(); });
        _spriteCity->addChild(_buttonChoose);
        return;
    }
    // Null from now on, which makes buildCityPicker() do nothing once a city is chosen.
    _buttonChoose = nullptr;
    auto name = makeLine(_city->kcity().nameDisplay());
    name->setX(title->width() + 20 / S());
    _spriteCity->addChild(name);
    y = std::max(title->height(), name->height()) + 20 / S();
    y = stack(*_spriteCity, makeLine(LS("ship_goods.meters", Kfont::formatInteger(_city->metersAway(), ""))), 0, y);
    stack(*_spriteCity, std::make_shared<SpriteCityValues>(*_city, dyLine / S(), 3, true), 0, y);
}

// One button a found city, under "Choose"; a tap chooses it for good.
void DlgShipGoods::buildCityPicker() {
    if (!_buttonChoose) return;
    _buttonChoose->setVisible(false);
    // The hidden button still serves as the anchor: the list starts right below its place.
    double y = _buttonChoose->y() + _buttonChoose->height() + 20 / S();
    for (const auto& owned : Player::inst().rgcity) {
        City* city = owned.get();
        auto button = DisplayH::makeButton(city->kcity().nameDisplay() + " " + Kfont::formatInteger(city->metersAway()) + "m");
        button->addEventListener(plat::events::kTriggered, [this, city](plat::Event&) { chooseCity(*city); });
        y = stack(*_spriteCity, button, 0, y);
        _rgbuttonCity.push_back(button);
    }
    // The list made the city block taller, so the goods block must move down.
    buildGoods();
}

// The city is set first because both builders read it, and the city block is rebuilt first because
// the goods block is placed below it.
void DlgShipGoods::chooseCity(City& city) {
    _city = &city;
    buildCity();
    buildGoods();
}

// Rebuilds the whole goods block from the ship's present cargo, so it can be called after any
// change without tracking what differs.
void DlgShipGoods::buildGoods() {
    _spriteGoods->setY(_spriteCity->y() + _spriteCity->height() + 30 / S());
    _spriteGoods->removeChildren(0, -1, true);
    // Stays null when the conditions for adding below are not met.
    _buttonAdd = nullptr;
    _cargoTexts.clear();
    double y = stack(*_spriteGoods, makeLine(LS("ship_goods.resources")), 0, 0);
    const double dxColumn = 0.4 * dxPanel();
    std::size_t i = 0;
    for (const Cargo& cargo : _ship->getRgCargo()) {
        auto label = std::make_shared<TextFieldVH>(TextFieldVH::getStResourceIcon(*cargo.kresource, false, false, cargo.value),
                                                   dxColumn, dyLine / S(), Kfont::KoriganBold);
        // Two columns filled row by row: items 0 and 1 share the first row, and item 2 starts the
        // second at the left.
        label->setPosition(static_cast<double>(i % 2) * dxColumn, y + static_cast<double>(i / 2) * dyLine / S());
        _spriteGoods->addChild(label);
        _cargoTexts.push_back(cargo.kresource->getName() + " " + Kfont::formatInteger(cargo.value));
        ++i;
    }
    // Rounds the rows up, so three cargo lines take two rows and none take no row.
    y += static_cast<double>((i + 1) / 2) * dyLine / S() + 10 / S();
    // Adding needs a chosen city, free room and fewer cargo lines than the city has resources to
    // choose from.
    if (_city && _ship->getCargoTotal() < _ship->getMaxCargo() &&
        _ship->getRgCargo().size() < _city->rgkresourceCanChoose().size()) {
        _buttonAdd = DisplayH::makeButton(LS("ship_goods.add"));
        _buttonAdd->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onAdd(); });
        y = stack(*_spriteGoods, _buttonAdd, 0, y);
    }
    _barCargo = std::make_shared<SpriteFillbar>(_ship->getMaxCargo(), _ship->getCargoTotal(), 0.8 * dxPanel(), dyLine / S(),
                                                0x663300, false);
    _barCargo->addLabel(Kfont::KoriganBoldBitmap);
    y = stack(*_spriteGoods, _barCargo, 0, y);
    // A long trip's time takes a second line rather than run past the panel.
    _labelTime = DisplayH::makeTextFieldWrap(stTimeArrive(), dyLine / S(), 0.83 * dxPanel(), Kfont::KoriganBold);
    y = stack(*_spriteGoods, _labelTime, 0, y);
    _labelPay = makeLine(stPay());
    y = stack(*_spriteGoods, _labelPay, 0, y);
    // Once shown, "Sail" stays: the cargo can only grow here.
    const bool fSail = _buttonSail || (_city && _ship->getCoinPayout(_city) > 0);
    if (fSail) {
        // The button is made anew on each rebuild, so its enabled state is carried over from the
        // old one; otherwise a rebuild would switch a disabled button on again.
        const bool fEnabled = !_buttonSail || _buttonSail->enabled();
        _buttonSail = DisplayH::makeButton(LS("ship_goods.sail"));
        _buttonSail->setEnabled(fEnabled);
        _buttonSail->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onSail(); });
        stack(*_spriteGoods, _buttonSail, (0.83 * dxPanel() - _buttonSail->width()) / 2, y);
    }
    updateHeight();
}

std::string DlgShipGoods::stTimeArrive() const {
    if (!_city) return LS("ship_goods.time") + " ---";
    const double mps = _ship->getMps();
    // Distance over speed, times 1000: 600 at a speed of 2 gives 300000. A speed of 0 gives 0
    // instead of a division by zero.
    const TimeLeft timeleft(mps > 0 ? _city->metersAway() / mps * 1000 : 0);
    return LS("ship_goods.time") + " " + timeleft.getString();
}

std::string DlgShipGoods::stPay() const {
    // The payout depends on the destination, so the line shows 0 until a city is chosen.
    return LS("ship_goods.pay") + " " + Kfont::formatInteger(_city ? _ship->getCoinPayout(_city) : 0);
}

void DlgShipGoods::onAdd() {
    if (!_city) return;
    // The menu may report its choice after this dialog is gone, so it holds a weak pointer and the
    // choice is then dropped.
    std::weak_ptr<plat::DisplayObject> weakSelf = weak_from_this();
    ScreenMan::openMenuResource(
        [weakSelf](Kresource& kresource) {
            if (auto self = std::static_pointer_cast<DlgShipGoods>(weakSelf.lock())) self->onKresourcePicked(kresource);
        },
        _city->rgkresourceCanChoose());
}

void DlgShipGoods::onKresourcePicked(Kresource& kresource) {
    // Whole units only: 7.8 held offers 7, and 0.6 counts as none.
    const double held = std::floor(kresource.getValue());
    if (held <= 0) {
        DlgOkay::show(LS("ship_goods.none_held"));
        return;
    }
    // The offer is the smaller of the room the ship answers and the amount held: room for 30 with
    // 50 held offers 30.
    const double valueMax = std::min(_ship->ensureCargoRoom(held), held);
    std::weak_ptr<plat::DisplayObject> weakSelf = weak_from_this();
    // The callbacks below copy this pointer and use it after the method has returned, so the
    // resource has to outlive both dialogs.
    Kresource* k = &kresource;
    DlgChooseValue::show(LS("ship_goods.how_much", k->getNameDisplay(), Kfont::formatInteger(valueMax)), valueMax,
                         [weakSelf, k](double value) {
                             auto self = std::static_pointer_cast<DlgShipGoods>(weakSelf.lock());
                             // A closed dialog or an amount of 0 leaves the cargo as it was.
                             if (!self || value <= 0) return;
                             // What is held may have changed while the amount was chosen.
                             if (value > k->getValue()) {
                                 DlgYesNo::show(LS("ship_goods.more_than_held", Kfont::formatInteger(value), k->getNameDisplay()),
                                                [weakSelf, k] {
                                                    auto again = std::static_pointer_cast<DlgShipGoods>(weakSelf.lock());
                                                    if (!again) return;
                                                    // Loads what is held at the moment of the "yes", not
                                                    // the amount typed. If 50 was chosen and 40 is left
                                                    // by then, 40 is loaded.
                                                    again->_ship->addCargo(*k, k->getValue());
                                                    again->buildGoods();
                                                });
                                 return;
                             }
                             // The ship is changed first, since buildGoods() reads the lines, pay
                             // and free room back from it.
                             self->_ship->addCargo(*k, value);
                             self->buildGoods();
                         });
}

void DlgShipGoods::onSail() {
    if (!_city || !_buttonSail->enabled()) return;
    // A refused departure keeps the dialog open and redraws the goods from the ship's present
    // state.
    if (!_ship->setSail(*_city).fDone) {
        buildGoods();
        return;
    }
    _buttonSail->setEnabled(false);
    // Tells close() to leave the cargo alone, should it still be called after the ship has left.
    _fSailed = true;
    Ksound::Ship_Sail.play();
    // Gone without the close reset: the cargo sails with the ship.
    auto keep = shared_from_this();
    removeFromParent(true);
    // Comes last, when the dialog is already off the stage. The reference held above keeps this
    // member valid during the call.
    if (_callbackSail) _callbackSail();
}

// Closing without sailing drops the planned cargo. The ship and the flag are copied first because
// Dlg::close() may release the dialog, after which its members must not be read.
void DlgShipGoods::close() {
    Ship* ship = _ship;
    const bool fSailed = _fSailed;
    Dlg::close();
    // The cargo of a trip under way is no plan to drop.
    if (!fSailed) ship->resetShipGoodsData();
}
