/*
 * Runs the page on which a locked chest is worked open, by taps and auto-clicks that break its
 * locks or by a stone dropped on it. The constructor builds the page and ends in showChest, which
 * either requests the closed chest's picture or, with no lock left, opens the chest. Taps go
 * through doAction, which returns to showChest after each broken lock; a stone goes straight to
 * the opening. Both ways meet in showOpening, which crossfades to the open chest and then shows
 * the reveal dialog and calls the close function. The flags for opening and stopped are never
 * cleared, so late pictures and clicks find the page closed to them.
 */
#include "view/menu/SpriteClickTreasure.h"

#include <utility>

#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "data/Settings.h"
#include "data/stones/Kstone.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/Loot.h"
#include "data/treasure/TreasureCommands.h"
#include "helpers/AutoClicker.h"
#include "view/helpers/DisplayH.h"
#include "helpers/Taps.h"
#include "platform/app/Engine.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Button.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "platform/input/Touch.h"
#include "view/backscreen/KspriteBackground.h"
#include "view/backscreen/SpriteBackground.h"
#include "view/backscreen/SpriteKstoneDraggable.h"
#include "view/dialog/DlgOpenTreasure.h"
#include "view/effects/LootFloat.h"
#include "view/menu/ChestPictures.h"

namespace {
// Divisor for lengths written in large-asset units: at scale 2, a length of 40 becomes 20.
double s() { return AssetScale::scale(); }
// Null when there is no engine; callers then jump straight to the end state instead of animating.
plat::Juggler* juggler() { return MainUITester::engine ? &MainUITester::engine->juggler() : nullptr; }
// Fraction of the width or height left free on each side.
constexpr double kMargin = 0.02;
// Measured as a fraction of the height inside the margins, not of the whole page.
constexpr double kStoneFromTop = 0.2;
}  // namespace

// Order matters here: the stone is given the holder, so the holder comes first, and showChest
// comes last because placing a chest also reorders the stone. _self holds a plain pointer to the
// view; picture callbacks keep weak references to it, so they can tell whether the view still
// exists.
SpriteClickTreasure::SpriteClickTreasure(Treasure& treasure, double width, double height,
                                         std::function<void(Treasure&)> functionBack, std::function<void()> functionClose)
    : _treasure(&treasure),
      _width(width),
      _height(height),
      _functionBack(std::move(functionBack)),
      _functionClose(std::move(functionClose)),
      _self(std::make_shared<SpriteClickTreasure*>(this)) {
    _spriteHolder = std::make_shared<plat::Sprite>();
    _spriteHolder->setName("treasureChest");
    // Stays untouchable until placeChest has put a picture in it.
    _spriteHolder->setTouchable(false);
    addChild(_spriteHolder);
    _subTouch = plat::ScopedListener(*_spriteHolder, plat::events::kTouch, [this](plat::Event& e) { onTouch(e); });
    buildBackground();
    buildStone();
    buildBack();
    // The target check lets only the view's own removal stop it, not an event whose target is
    // another object.
    addEventListener(plat::events::kRemovedFromStage, [this](plat::Event& event) {
        if (event.target() == this) stop();
    });
    showChest();
}

SpriteClickTreasure::~SpriteClickTreasure() { stop(); }

// Resetting _self makes later locks of the weak references fail, so a picture arriving after this
// is dropped.
void SpriteClickTreasure::dispose() {
    stop();
    _self.reset();
    plat::Sprite::dispose();
}

void SpriteClickTreasure::buildBackground() {
    std::weak_ptr<SpriteClickTreasure*> weak = _self;
    auto arrive = [weak](std::shared_ptr<plat::Sprite> background) {
        auto self = weak.lock();
        if (!self || !background) return;
        SpriteClickTreasure& view = **self;
        background->setPosition(kMargin * view._width, kMargin * view._height);
        background->setWidth((1 - 2 * kMargin) * view._width);
        background->setHeight((1 - 2 * kMargin) * view._height);
        background->setTouchable(false);
        // Index 0 keeps the background beneath everything else, however late it arrives.
        view.addChildAt(std::move(background), 0);
    };
    if (SpriteBackground::backgroundSource) SpriteBackground::backgroundSource(KspriteBackground::Treasure, std::move(arrive));
    else KspriteBackground::Treasure.buildSprite(std::move(arrive));
}

void SpriteClickTreasure::buildStone() {
    std::weak_ptr<SpriteClickTreasure*> weak = _self;
    _spriteStone = std::make_shared<SpriteKstoneDraggable>(KstoneOther::Treasure, _spriteHolder, [weak] {
        if (auto self = weak.lock()) (*self)->onStoneDrop();
    });
    _spriteStone->setName("treasureStone");
    addChild(_spriteStone);
    // A stone that cannot be dragged is hidden but still created, so the other methods can use
    // _spriteStone without a null check.
    if (!_spriteStone->fDraggable()) {
        _spriteStone->setVisible(false);
        _spriteStone->setTouchable(false);
        return;
    }
    const double x = kMargin * _width + 40 / s();
    // With a height of 500 this is 10 + 0.2 * 480 = 106.
    const double y = kMargin * _height + kStoneFromTop * (1 - 2 * kMargin) * _height;
    _spriteStone->load([x, y](SpriteKstoneDraggable& stone) { stone.setPosition(x, y); });
}

void SpriteClickTreasure::buildBack() {
    _buttonBack = DisplayH::makeButtonBack();
    _buttonBack->setName("treasureBack");
    _buttonBack->setPosition(kMargin * _width, kMargin * _height);
    _buttonBack->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onBack(); });
    addChild(_buttonBack);
}

// Called on entry and again after each broken lock. A refused open changes nothing on the page
// beyond the holder's touch.
void SpriteClickTreasure::showChest() {
    if (!_treasure) return;
    if (_treasure->getcLockCurrent() <= 0) {
        if (_spriteTreasure) _spriteHolder->setTouchable(false);
        if (_fOpening) return;
        CommandResult<TreasureCommands::Opened> opened = TreasureCommands::open(*_treasure);
        if (opened.fDone) showOpening(std::make_shared<TreasureCommands::Opened>(std::move(opened.changed)));
        return;
    }
    // Set before the request, since placeChest clears it and may run within the call. Between two
    // locks the old picture stays tappable, and doAction passes this state on to the tap.
    _fLoading = true;
    std::weak_ptr<SpriteClickTreasure*> weak = _self;
    ChestPictures::getSprite(*_treasure, AssetScale::Large, [weak](std::shared_ptr<plat::DisplayObject> picture) {
        auto self = weak.lock();
        if (self && picture) (*self)->placeChest(std::move(picture));
    });
}

void SpriteClickTreasure::placeChest(std::shared_ptr<plat::DisplayObject> picture) {
    // A picture that comes after the page stopped or the opening began must not replace what is
    // shown.
    if (_fStopped || _fOpening) return;
    if (_spriteTreasure) _spriteHolder->removeChild(_spriteTreasure.get(), true);
    _spriteTreasure = std::move(picture);
    // Centred across the page: a chest 300 wide on a page of 800 lands at x = 250.
    _spriteTreasure->setPosition((_width - _spriteTreasure->width()) / 2,
                                 fractionChestMiddle * _height - _spriteTreasure->height() / 2);
    _spriteHolder->addChild(_spriteTreasure);
    _spriteHolder->setTouchable(true);
    AutoClicker::activate();
    std::weak_ptr<SpriteClickTreasure*> weak = _self;
    // Auto-clicks enter through doAction, so they obey the same guards as a finger.
    AutoClicker::changeFocus([weak] {
        if (auto self = weak.lock()) (*self)->doAction();
    });
    // Brings the stone to the front, above the chest it is dragged onto.
    setChildIndex(_spriteStone.get(), numChildren() - 1);
    _fLoading = false;
}

void SpriteClickTreasure::onTouch(plat::Event& e) {
    const auto* touch = static_cast<plat::TouchEvent&>(e).getTouch(*_spriteHolder, plat::TouchPhase::Ended);
    // Counts a tap on release, and only if the finger is still within the holder's bounds.
    if (!touch || !_spriteHolder->getBounds(nullptr).contains(touch->global)) return;
    if (Settings::inst().fAutoClicker && !AutoClicker::fActivated()) AutoClicker::activate();
    doAction();
}

void SpriteClickTreasure::doAction() {
    if (_fOpening || _fStopped || !_treasure) return;
    const TapResult tap = Taps::breakLock(*_treasure, !_fLoading);
    // An uncounted tap gives no sound, label or loot.
    if (!tap.fCounted) return;
    if (tap.fLockBroken) {
        Ksound::Lock_Fall.play();
        showChest();
    } else {
        Ksound::Treasure_Unlock.play();
        popupMiss();
    }
    if (tap.loot) popupLoot(tap.loot, tap.cRepeatFloatTween);
}

void SpriteClickTreasure::popupMiss() {
    auto label = DisplayH::makeTextFieldSmall(stMiss, 100 / s(), Kfont::KoriganBold, 0xAC0000);
    label->setName("treasureMiss");
    label->setTouchable(false);
    // At most a fifth of the width either side of the centre: on a width of 1000, a draw of 0.75
    // gives 600.
    const double xMiddle = _width / 2 + (plat::CosmeticRandom::unit() - 0.5) * 0.4 * _width;
    label->setPosition(xMiddle - label->width() / 2, fractionChestMiddle * _height - label->height());
    addChild(label);
    plat::Juggler* j = juggler();
    if (!j) {
        label->removeFromParent(true);
        return;
    }
    auto rise = std::make_shared<plat::Tween>(label, 1, plat::transitions::easeInOut);
    // The tween's completion holds the label and takes it off the page once it has risen and
    // faded.
    rise->moveTo(label->x(), label->y() - 150 / s()).fadeTo(0).onComplete([label] { label->removeFromParent(true); });
    j->add(rise);
}

void SpriteClickTreasure::popupLoot(const std::shared_ptr<Loot>& loot, int cRepeat) {
    std::weak_ptr<SpriteClickTreasure*> weak = _self;
    // The float may arrive after the view has gone, or be null; either way nothing is added.
    LootFloat::show(*loot, cRepeat, [weak](std::shared_ptr<plat::DisplayObject> dob) {
        auto self = weak.lock();
        if (!self || !dob) return;
        SpriteClickTreasure& view = **self;
        dob->setTouchable(false);
        dob->setPosition(view._width / 2 + (plat::CosmeticRandom::unit() - 0.5) * 0.4 * view._width - dob->width() / 2,
                         fractionChestMiddle * view._height - dob->height());
        view.addChild(dob);
    });
}

void SpriteClickTreasure::onStoneDrop() {
    if (!_spriteStone->touchable() || _fOpening || !_treasure) return;
    // The stone is paid as the chest opens, so a stone that cannot be taken opens nothing.
    CommandResult<TreasureCommands::Opened> opened = TreasureCommands::openWithStone(*_treasure);
    if (!opened.fDone) return;
    // Back is closed here because the stone is already paid; onBack tests the same touch flag.
    _buttonBack->setTouchable(false);
    _spriteStone->setTouchable(false);
    if (plat::Juggler* j = juggler()) {
        auto fade = std::make_shared<plat::Tween>(_spriteStone, secondsFade);
        fade->fadeTo(0);
        j->add(fade);
    } else {
        _spriteStone->setAlpha(0);
    }
    showOpening(std::make_shared<TreasureCommands::Opened>(std::move(opened.changed)));
}

// Does nothing once _treasure is cleared at the end of an opening. The kind's chest pictures are
// released before the owner takes over.
void SpriteClickTreasure::onBack() {
    if (!_buttonBack->touchable() || !_treasure) return;
    Treasure& treasure = *_treasure;
    ChestPictures::dispose(treasure.ktreasure);
    if (_functionBack) _functionBack(treasure);
}

// Entered once per view, with the chest already opened in the data; what follows is display only.
void SpriteClickTreasure::showOpening(std::shared_ptr<TreasureCommands::Opened> opened) {
    if (_fOpening) return;
    _fOpening = true;
    AutoClicker::deactivate();
    Ksound::Chest_Open.play();
    _spriteStone->setTouchable(false);
    _spriteHolder->setTouchable(false);
    // With no closed chest on the page, as when the last lock was already gone on entry, there is
    // nothing to fade, so the reveal comes at once.
    if (!_spriteTreasure) {
        _treasure = nullptr;
        finishOpen(opened, _functionClose);
        return;
    }
    std::weak_ptr<SpriteClickTreasure*> weak = _self;
    ChestPictures::getSpriteOpen(opened->chest->ktreasure, [weak, opened](std::shared_ptr<plat::DisplayObject> open) {
        if (auto self = weak.lock()) (*self)->fadeToOpen(std::move(open), opened);
    });
}

void SpriteClickTreasure::fadeToOpen(std::shared_ptr<plat::DisplayObject> open,
                                     const std::shared_ptr<TreasureCommands::Opened>& opened) {
    plat::Juggler* j = juggler();
    // Without an open picture the closed chest simply fades out alone.
    if (open) {
        _spriteOpen = std::move(open);
        _spriteOpen->setTouchable(false);
        // Centred where the closed chest stands.
        _spriteOpen->setPosition(_spriteTreasure->x() + (_spriteTreasure->width() - _spriteOpen->width()) / 2,
                                 _spriteTreasure->y() + (_spriteTreasure->height() - _spriteOpen->height()) / 2);
        _spriteHolder->addChild(_spriteOpen);
    }
    if (!j) {
        _treasure = nullptr;
        finishOpen(opened, _functionClose);
        return;
    }
    if (_spriteOpen) {
        // Starts invisible so that the two pictures cross over the same span.
        _spriteOpen->setAlpha(0);
        auto fadeIn = std::make_shared<plat::Tween>(_spriteOpen, secondsFade);
        fadeIn->fadeTo(1);
        j->add(fadeIn);
    }
    auto fadeOut = std::make_shared<plat::Tween>(_spriteTreasure, secondsFade);
    fadeOut->fadeTo(0);
    j->add(fadeOut);
    // Not tied to the pictures: Back may take the view away during the fade, the reveal still follows.
    j->delayCall(secondsFade, [weak = std::weak_ptr<SpriteClickTreasure*>(_self), opened, close = _functionClose] {
        // Clearing the chest first makes Back and taps do nothing while the dialog and the close
        // function run.
        if (auto self = weak.lock()) (*self)->_treasure = nullptr;
        finishOpen(opened, close);
    });
}

// Takes all it needs as arguments, so the delayed call can use it after the view is destroyed.
void SpriteClickTreasure::finishOpen(const std::shared_ptr<TreasureCommands::Opened>& opened,
                                     const std::function<void()>& functionClose) {
    DlgOpenTreasure::show(*opened);
    if (functionClose) functionClose();
}

// Reached from removal, dispose and the destructor; the flag makes it act once, so the
// auto-clicker's earlier focus is not reverted twice.
void SpriteClickTreasure::stop() {
    if (_fStopped) return;
    _fStopped = true;
    _subTouch = {};
    AutoClicker::deactivate();
    AutoClicker::revertPrev();
    if (_spriteStone) _spriteStone->dispose();
}
