/*
 * Draws a ship slot in layers: the radio at the bottom, then the picture, the info block and the
 * locks. buildPicture begins a new drawing and asks for the picture; onPicture places it and, for
 * a real ship, builds the info block. An info-only slot has just that block and no radio. Pictures
 * arrive by callback with the number of the drawing that asked for them and are dropped once
 * _drawing has moved on. The ship's events keep crew, time and bar current, and a completed trip
 * rebuilds the slot.
 */
#include "view/menu/SpriteShipMenuSmall.h"

#include <algorithm>
#include <string>

#include "app/LangH.h"
#include "app/MainUITester.h"
#include "assets/AssetBlock.h"
#include "assets/AssetBlockFamily.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "data/Player.h"
#include "data/building/BuildPhase.h"
#include "data/city/City.h"
#include "data/city/Kcity.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "view/helpers/CalloutH.h"
#include "helpers/DebugMode.h"
#include "view/helpers/DisplayH.h"
#include "helpers/NumberText.h"
#include "view/helpers/StageHelper.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimeLeft.h"
#include "platform/app/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/ui/ToggleGroup.h"
#include "view/SpriteFillbar.h"
#include "view/WorkerPicture.h"
#include "view/bottombar/SpriteNotify.h"
#include "view/effects/BurningEffect.h"
#include "view/menu/BuildablePictures.h"

namespace {

double s() { return AssetScale::scale(); }

// Shares of the slot's width or height, so the contents follow its size.
constexpr double percentPicture = 0.8;
constexpr double percentTimeWidth = 0.57;
constexpr double percentBarWidth = 0.9;
constexpr double flameLock = 15;
constexpr double secondsBeforeUnlock = 0.3;

std::shared_ptr<plat::Image> menuImage(const std::string& name, double scale = 1) {
    auto image = std::make_shared<plat::Image>(DisplayH::menuTexture(name));
    image->setScale(scale);
    return image;
}

// A fresh layer in place of the old one, which is disposed.
void replaceLayer(plat::Sprite& owner, std::shared_ptr<plat::Sprite>& layer, int index) {
    // The old layer leaves before the children are counted below, so the index is clamped to what
    // remains. buildLocks relies on this: with four children, the old lock layer among them, it
    // asks for index 4, three remain, and the new layer lands at 3, on top.
    if (layer) layer->removeFromParent(true);
    layer = std::make_shared<plat::Sprite>();
    layer->setTouchable(false);
    owner.addChildAt(layer, std::min(index, owner.numChildren()));
}

}  // namespace

// Either ship or kship must be given, since a null kship is read from the ship. An info-only slot
// needs the ship itself, because buildInfo dereferences it, and takes its size from dxIn and dyIn.
// Otherwise the radio's measured size replaces both.
SpriteShipMenuSmall::SpriteShipMenuSmall(Ship* ship, std::shared_ptr<plat::ToggleGroup> toggleGroup, Kship* kship,
                                         bool fOnlyShowInfo, double dxIn, double dyIn)
    : dx(dxIn),
      dy(dyIn),
      _ship(ship),
      _kship(kship ? kship : &ship->kship()),
      _toggleGroup(std::move(toggleGroup)),
      _fOnlyShowInfo(fOnlyShowInfo) {
    setName("ship slot");
    if (_fOnlyShowInfo) {
        setTouchable(false);
        buildInfo();
        return;
    }
    _radio = std::make_shared<RadioShip>(menuImage("Bg_Building_Small_Gray", scaleRadio),
                                         menuImage("Bg_Building_Small", scaleRadio), _ship, *_kship);
    _radio->setName("radio");
    dx = _radio->width();
    dy = _radio->height();
    addChild(_radio);
    if (_toggleGroup) _toggleGroup->addItem(_radio);
    buildPicture();
}

SpriteShipMenuSmall::~SpriteShipMenuSmall() = default;

void SpriteShipMenuSmall::stopListening() {
    _listenWorker.reset();
    _listenChange.reset();
    _listenTrip.reset();
}

void SpriteShipMenuSmall::dispose() {
    // Raising the number first makes pending pictures stale, even while something still holds the
    // slot.
    ++*_drawing;
    stopListening();
    _timeleft.reset();
    // The radio leaves the group while the slot still holds both; otherwise a group that outlives
    // the slot would go on listing it.
    if (_toggleGroup && _radio) _toggleGroup->removeItem(*_radio);
    _toggleGroup.reset();
    plat::Sprite::dispose();
}

void SpriteShipMenuSmall::buildPicture() {
    // Each call starts a new drawing. If drawing 3 still awaits its picture when this runs again,
    // the number becomes 4 and the late picture is dropped. The weak pointer covers the other
    // case, a slot already destroyed, and so must be tested before anything reads this.
    const int drawing = ++*_drawing;
    replaceLayer(*this, _spritePicture, 1);
    _picture.reset();
    clearInfo();
    std::weak_ptr<int> alive = _drawing;
    auto deliver = [this, alive, drawing](std::shared_ptr<plat::DisplayObject> picture) {
        auto held = alive.lock();
        if (!held || *held != drawing || isDisposed()) return;
        onPicture(std::move(picture));
    };
    // A free place has no ship to picture and shows the silhouette of its kind.
    if (_ship)
        BuildablePictures::getBuilding(*_ship, std::move(deliver));
    else
        BuildablePictures::getSilhouette(*_kship, 0, AssetScale::Small, std::move(deliver));
    // Called last so that the lock layer ends above the picture, whether that has come already or
    // is still on its way.
    buildLocks();
}

void SpriteShipMenuSmall::onPicture(std::shared_ptr<plat::DisplayObject> picture) {
    _picture = std::move(picture);
    _picture->setTouchable(false);
    _picture->setName("picture");
    _spritePicture->addChild(_picture);
    BuildablePictures::fitCentred(*_picture, percentPicture * dx, percentPicture * dy, dx / 2, dy / 2);
    // A free place gets no info block, since the block reads the ship throughout.
    if (_ship) buildInfo();
}

void SpriteShipMenuSmall::clearInfo() {
    // Listeners go first: their callbacks use the labels that are reset below without testing each
    // one.
    stopListening();
    _timeleft.reset();
    if (_spriteInfo) _spriteInfo->removeFromParent(true);
    _spriteInfo.reset();
    _spriteCrew.reset();
    _labelCrew.reset();
    _badgeNotify.reset();
    _labelTime.reset();
    _iconBuild.reset();
    _labelResting.reset();
    _fillbar.reset();
}

void SpriteShipMenuSmall::buildInfo() {
    clearInfo();
    // An info-only slot has no radio or picture beneath, so its block is the bottom layer.
    // Elsewhere index 2 puts it above the picture and under the locks.
    replaceLayer(*this, _spriteInfo, _fOnlyShowInfo ? 0 : 2);
    Ship& ship = *_ship;

    _spriteCrew = std::make_shared<plat::Sprite>();
    _spriteCrew->setName("crew");
    _labelCrew = DisplayH::makeTextFieldSmall("0", 44 / s(), Kfont::KoriganBold, 0xFFFFFF);
    _spriteCrew->addChild(_labelCrew);
    _spriteCrew->setPosition(0.04 * dx, 0.04 * dy);
    _spriteInfo->addChild(_spriteCrew);
    std::weak_ptr<int> alive = _drawing;
    const int drawing = *_drawing;
    WorkerPicture::get(ship, [this, alive, drawing](std::shared_ptr<plat::Texture> texture) {
        auto held = alive.lock();
        if (!held || *held != drawing || !_spriteCrew || !texture) return;
        auto image = std::make_shared<plat::Image>(texture);
        DisplayH::scaleToSize(*image, 0.22 * dx, 0.22 * dy, true);
        _spriteCrew->addChildAt(image, 0);
        // The number can be centred under the worker's picture only once that picture's size is
        // known; until then it stands in the corner.
        _labelCrew->setPosition((image->width() - _labelCrew->width()) / 2, image->height());
    });
    auto showCrew = [this] {
        _labelCrew->setText(toStNumber(static_cast<double>(_ship->getCWorker())));
        _spriteCrew->setVisible(_ship->getCWorker() > 0);
    };
    // Run once by hand, as the listener tells only of later changes.
    showCrew();
    _listenWorker = plat::ScopedListener(ship.events(), "event_worker_change", [showCrew](plat::Event&) { showCrew(); });

    if (ship.fNeedsCollected() || ship.fTripFinished()) {
        _badgeNotify = SpriteNotify::buildSpriteGeneric();
        _badgeNotify->setName("notice");
        // The badge hangs over the corner. On a slot 200 wide, a badge of 50 by 50 starts at 160,
        // reaches 10 past the right edge and rises 10 above the top.
        _badgeNotify->setPosition(dx - 0.8 * _badgeNotify->width(), -0.2 * _badgeNotify->height());
        _spriteInfo->addChild(_badgeNotify);
    }

    _timeleft = std::make_unique<TimeLeft>(0);
    _labelTime = DisplayH::makeTextFieldSmall("00:00", 48 / s(), Kfont::KoriganBold, 0xFFFFFF);
    _labelTime->setName("time");
    _spriteInfo->addChild(_labelTime);
    // There is no bar yet, so the label is placed by the fallback height. If a voyage bar follows,
    // buildVoyage ends in onChange, which places the label again above it.
    updateTimeLabel();

    if (!ship.fPhaseFinished()) {
        _iconBuild = menuImage("Button_Build");
        _iconBuild->setName("build");
        DisplayH::scaleToSize(*_iconBuild, 0.3 * dx, 0.3 * dy);
        _iconBuild->setPosition(dx - _iconBuild->width() - 0.04 * dx, dy - _iconBuild->height() - 0.04 * dy);
        _spriteInfo->addChild(_iconBuild);
    } else if (ship.fResting()) {
        _labelResting = DisplayH::makeTextFieldSmall(LS("ship.resting"), 44 / s(), Kfont::KoriganBold, 0xFFFFFF);
        _labelResting->setName("resting");
        DisplayH::scaleToSize(*_labelResting, 0.9 * dx);
        _labelResting->setPosition((dx - _labelResting->width()) / 2, dy - 1.2 * _labelResting->height());
        _spriteInfo->addChild(_labelResting);
    }
    // Apart from the chain above, so a ship still being built also gets a bar unless it counts as
    // resting.
    if (!ship.fResting()) buildVoyage();
}

void SpriteShipMenuSmall::buildVoyage() {
    Ship& ship = *_ship;
    const double height = 0.08 * dy;
    _fillbar = std::make_shared<SpriteFillbar>(ship.getMetersTotalTravel(), ship.getMetersCurrentTravel(),
                                               percentBarWidth * dx, height);
    _fillbar->setName("voyage");
    // On a slot of 200 by 200 the bar is 16 high and starts at 10, 168, leaving one bar's height
    // free beneath it.
    _fillbar->setPosition((1 - percentBarWidth) / 2 * dx, dy - 2 * height);
    _spriteInfo->addChild(_fillbar);
    // The destination's picture stands on the bar's right end when it arrives; a missing picture
    // leaves the bar alone.
    const int iasset = ship.getCityTravel() ? ship.getCityTravel()->kcity().iasset() : AssetBlockCity::iassetMap;
    std::weak_ptr<int> alive = _drawing;
    const int drawing = *_drawing;
    // buildInfo can replace the bar without starting a new drawing, so the number alone would not
    // reveal it. The old bar's expiry does.
    std::weak_ptr<SpriteFillbar> bar = _fillbar;
    AssetBlockCity::inst()
        .getImage(iasset, AssetScale::Small, false, [this, alive, drawing, bar](std::shared_ptr<plat::Image> image) {
            auto held = alive.lock();
            auto barHeld = bar.lock();
            if (!held || *held != drawing || !barHeld || !image || !_spriteInfo) return;
            image->setName("destination");
            image->setTouchable(false);
            DisplayH::scaleToSize(*image, 0.25 * dx, 0.25 * dy, true);
            image->setPosition(barHeld->x() + barHeld->getWidth() - image->width() / 2, barHeld->y() - image->height());
            _spriteInfo->addChild(image);
        });
    _listenTrip = plat::ScopedListener(ship.events(), Ship::TRIP_COMPLETE, [this](plat::Event&) { onTripComplete(); });
    _listenChange = plat::ScopedListener(ship.events(), Ship::CHANGE, [this](plat::Event&) { onChange(); });
    // Brings the bar and the label into line now instead of at the ship's next event.
    onChange();
}

void SpriteShipMenuSmall::onChange() {
    if (_fillbar) _fillbar->update(_ship->getMetersCurrentTravel());
    updateTimeLabel();
}

void SpriteShipMenuSmall::updateTimeLabel() {
    // A job without an end answers with the value passed in, and the cap keeps anything longer
    // from exceeding it.
    const double seconds = std::min(_ship->getSecondsJobLasts(TimeHelper::secondsNoEnd), TimeHelper::secondsNoEnd);
    _timeleft->setDtick(seconds * 1000);
    // Back to full size before the new text is measured; otherwise each fit would start from the
    // last one's scale. The position follows the fit because it uses the fitted size.
    _labelTime->setScale(1);
    _labelTime->setText(_timeleft->getStringReallyShort());
    DisplayH::scaleToSize(*_labelTime, percentTimeWidth * dx);
    // Just above the bar, over the hull, where the light text reads best.
    const double yBar = _fillbar ? _fillbar->y() : 0.7 * dy;
    _labelTime->setPosition((dx - _labelTime->width()) / 2, yBar - 1.05 * _labelTime->height());
    _labelTime->setVisible(!_ship->fResting() && !_ship->fTripFinished());
}

// An info-only slot has no picture or locks to renew, so it rebuilds just its block.
void SpriteShipMenuSmall::onTripComplete() {
    // The picture and the block are rebuilt from a listener of the ship's own event: the new
    // block's listeners start with its next event.
    if (_fOnlyShowInfo)
        buildInfo();
    else
        buildPicture();
}

// Reuses the slot for the given ship, or for a free place when ship is null; the kind stays as it
// was. Info-only slots are left alone, having no radio to work on.
void SpriteShipMenuSmall::updateInfo(Ship* ship) {
    if (_fOnlyShowInfo) return;
    stopListening();
    _radio->setSelected(false);
    if (_toggleGroup) _toggleGroup->addItem(_radio);
    _radio->ship = ship;
    // Another ship needs everything redrawn, and buildPicture renews the locks too. For the same
    // ship the picture stays.
    if (ship != _ship) {
        _ship = ship;
        buildPicture();
        return;
    }
    // If the ship's picture is still on its way nothing is built here, since onPicture will build
    // the block when it comes.
    if (_ship && _picture)
        buildInfo();
    else if (!_ship)
        clearInfo();
    buildLocks();
}

std::shared_ptr<plat::Image> SpriteShipMenuSmall::addLockImage(const std::string& name) {
    auto image = menuImage(name);
    image->setName(name);
    image->setPosition((dx - image->width()) / 2, (dy - image->height()) / 2);
    _spriteLock->addChild(image);
    return image;
}

void SpriteShipMenuSmall::buildLocks() {
    // An earlier pass may have closed the radio, so it is opened before the locks are judged
    // again. The early returns below then leave it usable.
    _radio->setTouchable(true);
    replaceLayer(*this, _spriteLock, numChildren());
    _imageBlueprint.reset();
    _imageLock.reset();
    const bool fAlways = DebugMode::fShowUnlockAlways();
    // Owning one ship of the kind is enough to show no locks, unless the debug mode asks for them.
    if (!fAlways && !Player::inst().findShips(*_kship).empty()) return;
    if (DebugMode::fDisableBuildingLock()) return;
    BuildPhase& phase = *_kship->getBuildPhaseAt(0);
    // The blueprint appears while it is locked and also when its unlocking is still to be shown;
    // only the second case burns it away.
    if (fAlways || phase.fBlueprintLocked() || phase.fShowBlueprintUnlocked()) {
        _imageBlueprint = addLockImage("blueprint");
        _imageBlueprint->setTouchable(false);
        _radio->setTouchable(false);
        if (fAlways || phase.fShowBlueprintUnlocked()) {
            // Marked when the image is put up, not when the effect ends, so leaving during the
            // delay still counts as seen.
            phase.fBlueprintUnlockedSeen = true;
            playUnlock(_imageBlueprint);
        }
    }
    if (fAlways || _kship->fHidden() || phase.fLockedBuilding() || phase.fShowBuildingUnlocked()) {
        _imageLock = addLockImage("lock");
        // replaceLayer makes its layers ignore touches. This one takes them again for the lock
        // image, to which the reasons are attached, while the radio beneath is closed.
        _spriteLock->setTouchable(true);
        _radio->setTouchable(false);
        std::string reasons;
        // The line break goes before every reason but the first, so two reasons make two lines
        // with no empty one at either end.
        for (const std::string& reason : phase.rgstLocked()) reasons += (reasons.empty() ? "" : "\n") + reason;
        if (!reasons.empty())
            CalloutH::showString(reasons, static_cast<int>(0.6 * StageHelper::stageWidth()),
                                 static_cast<int>(0.2 * StageHelper::stageHeight()), _imageLock);
        // A hidden kind keeps its lock even when its building has an unlocking to show.
        if (fAlways || (!_kship->fHidden() && phase.fShowBuildingUnlocked())) {
            phase.fBuildingUnlockedSeen = true;
            playUnlock(_imageLock);
        }
    }
}

// Burns a lock image away after a short delay. The slot can be destroyed, disposed or given new
// locks during that wait, so the callback tests all of these before it touches the image.
void SpriteShipMenuSmall::playUnlock(const std::shared_ptr<plat::Image>& image) {
    if (!MainUITester::engine) return;
    std::weak_ptr<int> alive = _drawing;
    std::weak_ptr<plat::Image> weakImage = image;
    MainUITester::engine->juggler().delayCall(secondsBeforeUnlock, [this, alive, weakImage] {
        if (!alive.lock() || isDisposed()) return;
        if (functionScrollTo) functionScrollTo(*_kship);
        auto held = weakImage.lock();
        // buildLocks may have replaced the layer meanwhile; an image that no longer belongs to the
        // present one is not burned.
        if (!held || held->parent() != _spriteLock.get() || !MainUITester::engine) return;
        // In the image's own coordinates, so the flame starts at its middle wherever the slot
        // stands.
        const plat::Rect local = held->localBounds();
        MainUITester::engine->juggler().add(
            BurningEffect::create(held, local.x + local.width / 2, local.y + local.height / 2, flameLock));
        Ksound::Fireup_Bonus.play();
        // Burning the blueprint can leave the building itself locked, so the radio opens only when
        // the first phase has no lock left.
        if (!_kship->getBuildPhaseAt(0)->fLocked()) _radio->setTouchable(true);
    });
}
