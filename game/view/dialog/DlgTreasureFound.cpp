#include "view/dialog/DlgTreasureFound.h"

#include <algorithm>
#include <utility>

#include "app/MainUITester.h"
#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/ship/ExploreData.h"
#include "data/ship/Ship.h"
#include "data/treasure/FunctionCollect.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/LootPicture.h"
#include "data/treasure/MapTreasureSecret.h"
#include "platform/app/Engine.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "view/ScreenMan.h"
#include "view/effects/BurningEffect.h"
#include "view/effects/LootFloat.h"
#include "view/helpers/DisplayH.h"
#include "data/Player.h"

namespace {
double s() { return AssetScale::scale(); }

void fadeIn(const std::shared_ptr<plat::DisplayObject>& dob) {
    if (!MainUITester::engine) return;
    dob->setAlpha(0);
    auto fade = std::make_shared<plat::Tween>(dob, 1);
    fade->fadeTo(1);
    MainUITester::engine->juggler().add(fade);
}

// The ship is still the player's: a new game or a load may have let it go while its find waited
// for its picture. Only its address is looked at.
bool fShipHeld(const Ship& ship) {
    const auto& rgship = Player::inst().rgship;
    return std::find(rgship.begin(), rgship.end(), &ship) != rgship.end();
}

std::unique_ptr<MapTreasureSecret> secretMapOf(const Ship& ship) {
    const ExploreData* explore = ship.getExploredata();
    if (!explore || !explore->fSecretMap()) return nullptr;
    return MapTreasureSecret::createFromObject(&*explore->mapTreasure);
}
}  // namespace

std::shared_ptr<DlgTreasureFound> DlgTreasureFound::show(Ship& ship, Ktreasure& kchest) {
    // Shown once its map is laid out, so that it fits the screen as a whole.
    auto dlg = std::make_shared<DlgTreasureFound>(ship, kchest);
    dlg->updateHeight();
    // The waits hold the dialog until it shows.
    LootFloat::buildDob(LootPicture::map(dlg->_fSecret ? tintSecretMap : LootPicture::tintMapPlain), "",
                        [dlg](std::shared_ptr<plat::DisplayObject> map) {
                            if (!dlg->isDisposed()) dlg->placeMap(map);
                        });
    // A map picture that does not come leaves nothing to tap: the find shows without it.
    if (MainUITester::engine) {
        MainUITester::engine->juggler().delayCall(secondsMapWait, [dlg] {
            if (!dlg->isDisposed() && !dlg->_buttonMap) dlg->onTouchMap();
        });
    }
    return dlg;
}

DlgTreasureFound::DlgTreasureFound(Ship& ship, Ktreasure& kchest)
    : Dlg(-1, LS(secretMapOf(ship) ? "treasure.found_secret" : "treasure.found")), _ship(ship), _kchest(kchest),
      _fSecret(secretMapOf(ship) != nullptr) {
    const auto secret = secretMapOf(ship);
    if (!secret) _stCaption = kchest.nameDisplay();
    else if (secret->functionCollect()) _stCaption = secret->functionCollect()->stCollect();
}

void DlgTreasureFound::placeMap(const std::shared_ptr<plat::DisplayObject>& map) {
    if (_buttonMap || _fGranted || !fShipHeld(_ship)) return;
    // Without its picture the map has nothing to burn: the find is shown at once.
    if (!map) return onTouchMap();
    // Twice its size, as far as the panel has room.
    map->setScale(map->scaleX() * std::min(2.0, 0.7 * dxPanel() / std::max(1.0, map->width())));
    _buttonMap = std::make_shared<plat::Button>(map);
    _buttonMap->setName("treasureMap");
    _buttonMap->setPosition((dxPanel() - _buttonMap->width()) / 2, dyHeightTextField + 20 / s());
    addChild(_buttonMap);
    _buttonMap->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onTouchMap(); });
    _imageArrow = DisplayH::buildImageArrowTweening();
    _imageArrow->setPosition(dxPanel() / 2, _buttonMap->y() + _buttonMap->height() + 20 / s());
    addChild(_imageArrow);
    // Room for the Okay that comes in the arrow's place.
    setHeight(_imageArrow->y() + _imageArrow->height() + 160 / s());
    showModal();

    std::weak_ptr<int> alive = _alive;
    auto place = [this, alive](std::shared_ptr<plat::DisplayObject> prize) {
        if (!alive.expired() && !isDisposed()) placePrize(prize);
    };
    if (const auto secret = secretMapOf(_ship); secret && secret->functionCollect()) {
        secret->functionCollect()->functionDob([place](const LootPicture& picture) { LootFloat::buildDob(picture, "", place); });
    } else {
        const Treasure chest(_kchest);
        LootFloat::buildDob(LootPicture::chest(static_cast<int>(_kchest.index()), chest.getcLockCurrent()), "", place);
    }
}

void DlgTreasureFound::placePrize(const std::shared_ptr<plat::DisplayObject>& prize) {
    if (!prize || !_buttonMap) return;
    _prize = prize;
    // Under the map, at most 45 % of its width and 80 % of its height.
    DisplayH::scaleToSize(*_prize, 0.45 * _buttonMap->width(), 0.8 * _buttonMap->height());
    addChildAt(_prize, getChildIndex(_buttonMap.get()));
    const plat::Rect bounds = _prize->getBounds(this);
    _prize->setPosition(_prize->x() + _buttonMap->x() + (_buttonMap->width() - bounds.width) / 2 - bounds.x,
                        _prize->y() + _buttonMap->y() + (_buttonMap->height() - bounds.height) / 2 - bounds.y);
}

void DlgTreasureFound::onTouchMap() {
    if (_fGranted || !fShipHeld(_ship)) return;
    _fGranted = true;
    // A find collected meanwhile (by a second look at the ship) has nothing left to show.
    if (!_ship.fTripFinished() || !_ship.fExploringTreasure()) return close();
    _ship.collectTreasureFound(_kchest);
    Ksound::Fireup_Bonus.play();
    if (_fSecret) Ksound::AchievementBig.play();
    if (_imageArrow) _imageArrow->removeFromParent(true);
    std::weak_ptr<int> alive = _alive;
    auto done = [this, alive] {
        if (!alive.expired()) showPrize();
    };
    const std::shared_ptr<plat::Button> map = std::move(_buttonMap);
    if (!map || !MainUITester::engine) {
        if (map) map->removeFromParent(true);
        return done();
    }
    map->setTouchable(false);
    const plat::Rect local = map->getBounds(map.get());
    MainUITester::engine->juggler().add(BurningEffect::create(map, local.x + local.width / 2, local.y + local.height / 2, 22,
                                                              done, 60, 150, false, 1));
}

void DlgTreasureFound::showPrize() {
    const double yPrize = _prize ? _prize->getBounds(this).y : dyHeightTextField;
    const double yBelow = _prize ? _prize->getBounds(this).bottom() : dyHeightTextField;
    if (!_stCaption.empty()) {
        auto caption = DisplayH::makeTextFieldWrap(_stCaption, 64 / s(), 0.8 * dxPanel(), Kfont::KoriganBold);
        caption->setName("treasureCaption");
        caption->setPosition((dxPanel() - caption->width()) / 2, std::max(dyHeightTextField, yPrize - caption->height()));
        addChild(caption);
        fadeIn(caption);
    }
    _buttonOkay = DisplayH::makeButton(LS("button.ok"));
    _buttonOkay->setName("treasureOkay");
    _buttonOkay->setPosition((dxPanel() - _buttonOkay->width()) / 2, yBelow + 30 / s());
    addChild(_buttonOkay);
    setHeight(std::max(dyPanel(), _buttonOkay->y() + _buttonOkay->height() + 60 / s()));
    if (!fShowingModal()) showModal();
    fadeIn(_buttonOkay);
    _buttonOkay->addEventListener(plat::events::kTriggered, [this](plat::Event&) {
        Ship& ship = _ship;
        const auto self = shared_from_this();
        close();
        if (ScreenMan::current) ScreenMan::current->switchToBuildFinished(ship, true);
    });
}
