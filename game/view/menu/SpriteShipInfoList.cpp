/*
 * Builds one of three blocks, chosen once in the constructor from the ship's state: costs, a
 * resting label or a voyage. Only the voyage goes on changing: the countdown rewrites its time,
 * and the ship's change events move its bar and the picture standing on it. stop ends both when
 * the block leaves the stage or is disposed, and nothing here starts them again, so a block is not
 * reused after removal.
 */
#include "view/menu/SpriteShipInfoList.h"

#include <string>

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/building/AttrCRes.h"
#include "data/building/BuildPhase.h"
#include "data/city/City.h"
#include "data/city/Kcity.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "view/helpers/DisplayH.h"
#include "helpers/TimeLeft.h"
#include "platform/display/TextField.h"
#include "view/SpriteAttrCRes.h"
#include "view/SpriteFillbar.h"
#include "view/menu/BuildablePictures.h"

namespace {

double s() { return AssetScale::scale(); }

// A share of the block's width, while the two lengths below are divided by the asset scale where
// they are used.
constexpr double percentBarWidth = 0.6;
constexpr double gapCost = 12;
constexpr double heightPicture = 150;

}  // namespace

SpriteShipInfoList::SpriteShipInfoList(double dxWidth, double dyHeight, Kship& kship, Ship* ship, bool fHorizontal)
    : _dxWidth(dxWidth), _dyHeight(dyHeight), _ship(ship) {
    setTouchable(false);
    // The null test must come first. Resting and voyage are reached only with a ship whose current
    // phase is finished.
    if (!ship || !ship->fPhaseFinished())
        buildCosts(kship, ship, fHorizontal);
    else if (ship->fResting())
        buildResting();
    else
        buildVoyage(*ship);
}

SpriteShipInfoList::~SpriteShipInfoList() = default;

void SpriteShipInfoList::dispose() {
    stop();
    plat::Sprite::dispose();
}

// Can run twice, on leaving the stage and again on disposal; the second pass finds the listeners
// already empty. _listenRemoved is left alone, as stop may be running inside that very listener.
void SpriteShipInfoList::stop() {
    _listenChange.reset();
    _listenTick.reset();
    if (_timeleft) _timeleft->pause();
}

void SpriteShipInfoList::buildCosts(Kship& kship, Ship* ship, bool fHorizontal) {
    // Without a ship the costs are those of the kind's first phase.
    BuildPhase& phase = ship ? ship->getPhaseCurrent() : *kship.getBuildPhaseAt(0);
    double offset = 0;
    for (AttrCRes* attrc : phase.getRgAttrCRes()) {
        auto bar = std::make_shared<SpriteAttrCRes>(*attrc, ship);
        bar->setName("cost");
        if (fHorizontal)
            bar->setX(offset);
        else
            bar->setY(offset);
        // Each bar starts where the last one ended plus the gap. At scale 1, bars 100 wide stand
        // at 0, 112 and 224.
        offset += (fHorizontal ? bar->width() : bar->dyHeight()) + gapCost / s();
        addChild(bar);
    }
}

void SpriteShipInfoList::buildResting() {
    _labelResting = DisplayH::makeTextFieldSmall(LS("ship.resting"), 60 / s(), Kfont::KoriganBold, 0x000000);
    _labelResting->setName("resting");
    _labelResting->setY((_dyHeight - _labelResting->height()) / 2);
    addChild(_labelResting);
}

void SpriteShipInfoList::buildVoyage(Ship& ship) {
    _timeleft = std::make_unique<TimeLeft>(ship.getSecondsArrive() * 1000);
    const std::string stSearch = ship.fExploring() ? ship.getStSearching()
                                                   : LS("ship.trading_with", ship.getCityTravel()->kcity().nameDisplay());
    _labelSearch = DisplayH::makeTextFieldSmall(stSearch, 54 / s(), Kfont::KoriganBold, 0x000000);
    _labelSearch->setName("search");
    addChild(_labelSearch);

    // Read once, so the label's text and the choice to start ticking cannot disagree.
    const bool fFinished = ship.fTripFinished();
    _labelTime = DisplayH::makeTextFieldSmall(fFinished ? LS("ship.trip_complete") : _timeleft->getStringShort(),
                                              54 / s(), Kfont::KoriganBold, 0x000000);
    _labelTime->setName("time");
    _labelTime->setY(_labelSearch->height());
    addChild(_labelTime);
    if (!fFinished) {
        // The countdown was made without being started; it runs only for a trip still under way,
        // and a finished one keeps its fixed text.
        _timeleft->setDtick(_timeleft->dtick(), true);
        _listenTick = plat::ScopedListener(_timeleft->events(), plat::events::kChange, [this](plat::Event&) {
            _labelTime->setText(_timeleft->getStringShort());
        });
    }

    const double heightBar = 40 / s();
    _fillbar = std::make_shared<SpriteFillbar>(ship.getMetersTotalTravel(), ship.getMetersCurrentTravel(),
                                               percentBarWidth * _dxWidth, heightBar);
    _fillbar->setName("voyage");
    _fillbar->addLabel(Kfont::KoriganBold, 0xFFFFFF, 0, "m");
    // Room above the bar for the ship standing on it.
    _fillbar->setY(_labelTime->y() + _labelTime->height() + heightPicture / s());
    addChild(_fillbar);

    _listenChange = plat::ScopedListener(ship.events(), Ship::CHANGE, [this](plat::Event&) { onChange(); });
    // Only the block's own removal counts, not that of a child.
    _listenRemoved = plat::ScopedListener(*this, plat::events::kRemovedFromStage, [this](plat::Event& event) {
        if (event.target() == this) stop();
    });

    // The token dies with the block, so an expired one tells the callback that this is gone. It
    // has to be tested before isDisposed, which already reads this; isDisposed then covers a block
    // that is disposed but still held by someone.
    std::weak_ptr<int> alive = _alive;
    BuildablePictures::getBuilding(ship, [this, alive](std::shared_ptr<plat::DisplayObject> picture) {
        if (alive.expired() || isDisposed() || !picture) return;
        _picture = std::move(picture);
        _picture->setName("ship");
        _picture->setTouchable(false);
        DisplayH::scaleToSize(*_picture, _dxWidth, heightPicture / s(), true);
        addChild(_picture);
        placePicture();
    });
}

void SpriteShipInfoList::onChange() {
    // The bar moves first, because placePicture reads its filled width.
    _fillbar->update(_ship->getMetersCurrentTravel());
    placePicture();
}

void SpriteShipInfoList::placePicture() {
    // Changes can arrive before the picture does; its own arrival places it then.
    if (!_picture) return;
    // Centred on the filled end: with the bar at 0, 240 filled and a picture 100 wide, its left
    // edge is at 190.
    _picture->setPosition(_fillbar->x() + _fillbar->getDxCurrent() - _picture->width() / 2,
                          _fillbar->y() - _picture->height());
}
