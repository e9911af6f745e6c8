/*
 * Shows a city above the bottom bar with a stone to drag onto it, and plays the city's end. The
 * picture loads first, then the stone, then a lock if the city is locked. A drop is settled by
 * StoneDrops, and the city's completion event starts the ending: the stone and lock fade, the gem
 * is fetched, the picture burns and the gem's label appears. The city pointer is null from that
 * event on, so later steps may use only the kind.
 */
#include "view/backscreen/SpriteBackgroundCity.h"

#include <algorithm>

#include "assets/AssetBlockFamily.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "data/city/City.h"
#include "data/city/Kcity.h"
#include "data/stones/Kstone.h"
#include "data/stones/StoneDrops.h"
#include "view/helpers/CalloutH.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "view/ScreenContext.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "platform/input/Touch.h"
#include "view/backscreen/KspriteBackground.h"
#include "view/backscreen/SpriteKstoneDraggable.h"
#include "view/effects/BurningEffect.h"
#include "view/effects/ImageExplode.h"
#include "view/effects/LootFloat.h"

namespace {

// Literal lengths are divided by this: at a scale of 2, a length of 500 becomes 250.
double S() { return AssetScale::scale(); }

// The city stands on the bottom bar, reaching this far below its top.
constexpr double dyBelowBar = 20;
// A picture much taller than the stage stays no higher than this.
constexpr double yHighest = -500;
// A share of the stage's height: 0.22 of 2000 puts the stone's top at 440.
constexpr double yStone = 0.22;
constexpr double alphaLocked = 0.8;
// The lock's width as a share of the stone's width.
constexpr double scaleLock = 0.9;
constexpr int cPiecesExplode = 15;
// Where the burn starts and the gem stands, as shares of the city picture.
constexpr double yBurn = 0.7;
constexpr double scaleGem = 1.4;

}  // namespace

AssetBlock& SpriteBackgroundCity::pictures() { return AssetBlockCity::inst(); }

SpriteBackgroundCity::SpriteBackgroundCity(std::shared_ptr<ScreenContext> context, City& city, double dyBottomBar,
                                           PopupFunction functionPopup)
    : SpriteBackground(std::move(context), KspriteBackground::Building, std::move(functionPopup)),
      _city(&city),
      _kcity(&city.kcity()),
      _dyBottomBar(dyBottomBar) {}

void SpriteBackgroundCity::buildPictures() {
    std::weak_ptr<SpriteBackgroundCity> weakSelf = std::static_pointer_cast<SpriteBackgroundCity>(shared_from_this());
    _subPlunder = plat::ScopedListener(_city->events(), plat::events::kComplete, [weakSelf](plat::Event&) {
        if (auto self = weakSelf.lock()) self->onPlunder();
    });
    // Added empty before the picture loads, so the stone has a target and the gem a depth to go
    // behind, even if no picture comes.
    _spriteCity = std::make_shared<plat::Sprite>();
    _spriteCity->setName("city");
    addChild(_spriteCity);
    PictureCallback arrive = [weakSelf](std::shared_ptr<plat::DisplayObject> picture) {
        auto self = weakSelf.lock();
        // A disposed scene can still be held by someone, so a successful lock alone is not enough.
        if (!self || self->isDisposed()) return;
        // A missing picture skips only the placing; the stone is built regardless.
        if (picture) self->placeCity(picture);
        self->buildStone();
    };
    if (pictureSource) pictureSource(pictures(), _kcity->iasset(), std::move(arrive));
    else pictures().getImage(_kcity->iasset(), AssetScale::Large, false, std::move(arrive));
}

// Fits the picture to the stage's width, then stands it on the bar. At scale 1 on a stage of 1000
// by 2000 with a bar of 200, a picture of 500 by 800 doubles to 1000 by 1600 and gets y 220. One
// that ends up 3000 high would get -1180 and is held at -500.
void SpriteBackgroundCity::placeCity(const std::shared_ptr<plat::DisplayObject>& picture) {
    const double W = StageHelper::stageWidth(), H = StageHelper::stageHeight();
    // Guards the division against a picture without width.
    if (picture->width() > 0) {
        picture->setScaleX(picture->scaleX() * W / picture->width());
        picture->setScaleY(picture->scaleX());
    }
    _pictureCity = picture;
    _spriteCity->addChild(picture);
    _spriteCity->setY(std::max(H - _dyBottomBar - picture->height() + dyBelowBar / S(), yHighest / S()));
}

void SpriteBackgroundCity::buildStone() {
    std::weak_ptr<SpriteBackgroundCity> weakSelf = std::static_pointer_cast<SpriteBackgroundCity>(shared_from_this());
    _spriteStone = std::make_shared<SpriteKstoneDraggable>(KstoneOther::City, _spriteCity, [weakSelf] {
        if (auto self = weakSelf.lock()) self->onStoneDrop();
    });
    addChild(_spriteStone);
    const bool fHeld = _spriteStone->fDraggable();
    const bool fLocked = StoneDrops::fCityLocked(*_city);
    // Without a stone on entering, the stone stays hidden while the screen lasts.
    _spriteStone->setVisible(fHeld);
    if (fLocked) {
        _spriteStone->setTouchable(false);
        _spriteStone->setAlpha(alphaLocked);
    }
    // The stone's size is known only once it has loaded, so both its place at the right edge and
    // the lock, which is measured from it, wait for this.
    _spriteStone->load([weakSelf, fLocked](SpriteKstoneDraggable& stone) {
        stone.setPosition(StageHelper::stageWidth() - stone.width(), StageHelper::stageHeight() * yStone);
        auto self = weakSelf.lock();
        if (self && fLocked) self->buildLock();
    });
}

// Centres the lock on the stone. For a stone 200 wide and an image 90 wide the scale is 0.9 * 200
// / 90 = 2, so the lock is 180 wide and sits 10 in from the stone's left edge.
void SpriteBackgroundCity::buildLock() {
    _spriteLock = std::make_shared<plat::Sprite>();
    _spriteLock->setName("cityStoneLock");
    auto image = std::make_shared<plat::Image>(DisplayH::menuTexture("lock"));
    _spriteLock->addChild(image);
    const double dxStone = _spriteStone->width();
    if (image->width() > 0) image->setScale(scaleLock * dxStone / image->width());
    _spriteLock->setPosition(_spriteStone->x() + (dxStone - image->width()) / 2,
                             _spriteStone->y() + (_spriteStone->height() - image->height()) / 2);
    // The listener is stored in the lock itself; a strong pointer there would keep the lock alive
    // through its own listener.
    std::weak_ptr<plat::Sprite> weakLock = _spriteLock;
    // The stone beneath takes no touches while locked, so the lock answers them, and only when the
    // finger lifts.
    _spriteLock->addEventListener(plat::events::kTouch, [weakLock](plat::Event& event) {
        auto lock = weakLock.lock();
        if (!lock || !static_cast<plat::TouchEvent&>(event).getTouch(*lock, plat::TouchPhase::Ended)) return;
        CalloutH::showString(stLocked, static_cast<int>(600 / S()), static_cast<int>(230 / S()), lock, false, false);
    });
    addChild(_spriteLock);
}

void SpriteBackgroundCity::onStoneDrop() {
    if (!_city) return;
    // Read before the drop is settled, because settling it can complete the city, and onPlunder
    // then clears the pointer.
    const std::size_t cPrice = _city->rgresval().size();
    if (!StoneDrops::city(*_city).fDone) return;
    plat::Juggler* j = context()->juggler();
    // Only a stone whose first child is an image can burst into pieces; otherwise the drop goes on
    // without the effect.
    if (auto* picture = dynamic_cast<plat::Image*>(_spriteStone->numChildren() > 0 ? _spriteStone->getChildAt(0).get()
                                                                                   : nullptr);
        picture && j) {
        auto pieces = ImageExplode::create(*picture, cPiecesExplode, cPiecesExplode);
        // The drop point is converted to this scene's coordinates, and half the stone's size is
        // taken off to centre the pieces there: a drop at 300 with a stone 100 wide starts them at
        // 250.
        const plat::Point drop = globalToLocal(_spriteStone->pointDropped());
        pieces->setPosition(drop.x - _spriteStone->width() / 2, drop.y - _spriteStone->height() / 2);
        addChild(pieces);
    }
    _spriteStone->setTouchable(false);
    if (j) {
        std::weak_ptr<SpriteBackgroundCity> weakSelf = std::static_pointer_cast<SpriteBackgroundCity>(shared_from_this());
        j->delayCall(secondsStoneRest(cPrice), [weakSelf] {
            auto self = weakSelf.lock();
            // The stone wakes only while the city stands and the stone can still be dragged;
            // without the city check a plunder during the rest would make the faded stone
            // touchable again.
            if (self && self->_city && self->_spriteStone->fDraggable()) self->_spriteStone->setTouchable(true);
        });
    }
}

// Accepts null, since the lock exists only for a locked city. Touches end at once rather than
// after the fade, and without a juggler the object simply turns invisible.
void SpriteBackgroundCity::fadeOut(const std::shared_ptr<plat::DisplayObject>& dob) {
    if (!dob) return;
    dob->setTouchable(false);
    plat::Juggler* j = context()->juggler();
    if (!j) {
        dob->setAlpha(0);
        return;
    }
    auto fade = std::make_shared<plat::Tween>(dob, secondsFade);
    fade->fadeTo(0);
    j->add(fade);
}

void SpriteBackgroundCity::onPlunder() {
    if (!_city) return;
    fadeOut(_spriteStone);
    fadeOut(_spriteLock);
    // The plunder removes the city as this returns; the screen keeps only its kind from now on.
    _city = nullptr;
    _subPlunder.reset();
    burnCity();
}

// The gem comes in two steps, first its loot picture and then the display object made from it. The
// burn starts only after both.
void SpriteBackgroundCity::burnCity() {
    std::weak_ptr<SpriteBackgroundCity> weakSelf = std::static_pointer_cast<SpriteBackgroundCity>(shared_from_this());
    KstoneOther::Gem.getDob([weakSelf](const LootPicture& picture) {
        LootFloat::buildDob(picture, KstoneOther::Gem.getName(), [weakSelf](std::shared_ptr<plat::DisplayObject> gem) {
            if (auto self = weakSelf.lock(); self && !self->isDisposed()) self->showGem(gem);
        });
    });
}

void SpriteBackgroundCity::showGem(const std::shared_ptr<plat::DisplayObject>& gem) {
    // Measured in this scene's coordinates, where the gem is placed. A city at y 220 and 1600 high
    // puts the gem's centre at 220 + 0.7 * 1600 = 1340.
    const plat::Rect city = _pictureCity ? _pictureCity->getBounds(this) : plat::Rect{0, 0, 0, 0};
    if (gem) {
        gem->setScale(gem->scaleX() * scaleGem);
        gem->setName("cityGem");
        gem->setPosition(city.x + (city.width - gem->width()) / 2, city.y + yBurn * city.height - gem->height() / 2);
        // Just above the background, behind the city.
        addChildAt(gem, std::min(getChildIndex(_spriteCity.get()), numChildren()));
        _dobGem = gem;
    }
    Ksound::Fire_Crackle.play();
    plat::Juggler* j = context()->juggler();
    // Without a picture or a juggler nothing can burn, so the picture goes at once and the ending
    // moves straight to the label.
    if (!_pictureCity || !j) {
        if (_pictureCity) _pictureCity->removeFromParent(true);
        onBurnt();
        return;
    }
    std::weak_ptr<SpriteBackgroundCity> weakSelf = std::static_pointer_cast<SpriteBackgroundCity>(shared_from_this());
    // The burn's starting point is given in the picture's own coordinates, unlike the gem's
    // position above.
    const plat::Rect local = _pictureCity->getBounds(_pictureCity.get());
    j->add(BurningEffect::create(_pictureCity, local.x + local.width / 2, local.y + yBurn * local.height, 15,
                                 [weakSelf] {
                                     if (auto self = weakSelf.lock(); self && !self->isDisposed()) self->onBurnt();
                                 },
                                 250, 150));
}

void SpriteBackgroundCity::onBurnt() {
    _pictureCity = nullptr;
    _labelGem = DisplayH::makeTextFieldSmall(stGem, 90 / S(), Kfont::KoriganBold);
    _labelGem->setName("cityGemLabel");
    // Without a gem an empty rectangle at the middle of the stage stands in, so the label still
    // has a place.
    const plat::Rect gem = _dobGem ? _dobGem->getBounds(this)
                                   : plat::Rect{StageHelper::stageWidth() / 2, StageHelper::stageHeight() / 2, 0, 0};
    _labelGem->setPosition(gem.x + (gem.width - _labelGem->width()) / 2, gem.y - _labelGem->height());
    addChild(_labelGem);
    if (Ksound* sound = Ksound::fromName(KstoneOther::Gem.getKsound())) sound->play();
    plat::Juggler* j = context()->juggler();
    if (!j) return;
    // Hidden only once a juggler is known to be there to fade it in; without one the label is
    // fully visible from the start.
    _labelGem->setAlpha(0);
    auto fade = std::make_shared<plat::Tween>(_labelGem, secondsFade);
    fade->fadeTo(1);
    j->add(fade);
}

void SpriteBackgroundCity::cleanup(bool fDisposeBackground, bool fDisposeAssets) {
    _subPlunder.reset();
    // Goes through the kind, because the city may already be gone by the time the scene is cleaned
    // up.
    if (fDisposeAssets) pictures().disposeTexture(_kcity->iasset(), AssetScale::Large);
    SpriteBackground::cleanup(fDisposeBackground, fDisposeAssets);
}

bool SpriteBackgroundCity::compareAssets(const SpriteBackground& other) const {
    const auto* city = dynamic_cast<const SpriteBackgroundCity*>(&other);
    // Kinds are compared by address, so two different cities of one kind count as sharing their
    // picture.
    return city && city->_kcity == _kcity;
}
