/*
 * Shows one monster's fight: its figure, the area that takes taps, the armor and bonus labels, and
 * the mini games drawn for its click modifiers. buildPictures hooks up the listeners and asks for
 * the figure, which may arrive later; onFigure then builds all that depends on it. A tap runs
 * through doAction to MonsterCommands::tap, and showTap turns the result into sounds, hints and
 * floating amounts. Falls go through onComplete or onRegen, which poll until the figure is there.
 * _fCollecting and _fHoldModifiers keep touches and mini games off meanwhile, and delayed work
 * holds the scene weakly.
 */
#include "view/special/halloween/SpriteBackgroundMonster.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/worker/Kworker.h"
#include "helpers/Event.h"
#include "helpers/EventStrings.h"
#include "platform/armature/Armature.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "platform/input/Touch.h"
#include "special/Kspecialevent.h"
#include "special/halloween/ClickModifierGhost.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/KmonsterSolo.h"
#include "special/halloween/KsoundHalloween.h"
#include "special/halloween/MonsterCommands.h"
#include "special/halloween/MonsterEvent.h"
#include "special/halloween/MonsterFigure.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "assets/AssetStore.h"
#include "view/ScreenContext.h"
#include "view/bottombar/SpriteBottomBar.h"
#include "view/effects/LootFloat.h"
#include "view/effects/StonePicture.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "view/special/DlgSpecialEvent.h"
#include "view/special/SpriteUISpecial.h"
#include "view/special/halloween/AssetBlockSkeletonHalloween.h"
#include "view/special/halloween/ClickModifierView.h"
#include "view/special/halloween/DlgUpsellKbuybag.h"
#include "view/special/halloween/HalloweenBackgrounds.h"

namespace {

// In layout units at asset scale 1.
constexpr double dyArmor = 180, dyLabel = 90, dxLabelBonus = 520, dyLabelBonus = 200;
// shareArmorMax is the largest share of the stage width the armor badge may take; buildLabels
// shrinks a wider one.
constexpr double shareArmorMax = 0.28, dxBadge = 300;
constexpr double scaleFigure = 0.45, scaleFigureKrampus = 0.325, scaleFigureGhost = 0.35;
constexpr double dxTouchWerewolf = 300;
// Used for the ghost's fade in, its fade out and the wait before its pieces are removed, so the
// removal falls at the end of the fade.
constexpr double secondsGhostFade = 1;
constexpr double speedSkinAlien = 1.5;
// A fall's spoils show at 0.9 of their size and bob three times up and down.
constexpr double scaleSpoil = 0.9;
constexpr int cFloatLegs = 6;

// Layout units are divided by this scale to get stage units: at scale 2, the 180 of dyArmor
// becomes 90.
double S() { return AssetScale::scale(); }
double W() { return StageHelper::stageWidth(); }
double H() { return StageHelper::stageHeight(); }

bool fKrampus(const Kmonster& kmonster) { return kmonster.id() == "kramp"; }
// The ghost is known by the address of its one object, while Krampus above is known by its id.
bool fGhost(const Kmonster& kmonster) { return &kmonster == &Kmonster::Ghost(); }

}  // namespace

SpriteBackgroundMonster::SpriteBackgroundMonster(std::shared_ptr<ScreenContext> context, Kmonster& kmonster,
                                                 SpecialDataHalloween& data, SpecialPlayerHalloween& player,
                                                 PopupFunction functionPopup)
    : SpriteBackground(std::move(context), HalloweenBackgrounds::rowOf(data, kmonster), std::move(functionPopup)),
      _kmonster(kmonster),
      _data(data),
      _player(player) {}

// shared_from_this works only once a shared_ptr owns the scene, so this must not be called from
// the constructor; the listeners are hooked up in buildPictures instead.
std::weak_ptr<SpriteBackgroundMonster> SpriteBackgroundMonster::weakThis() {
    return std::static_pointer_cast<SpriteBackgroundMonster>(shared_from_this());
}

// The call is skipped if the scene is gone when the time is up. Without a juggler it is dropped
// altogether, not run at once, so callers that must go on without one handle that themselves, as
// escapeGhost does.
void SpriteBackgroundMonster::delayCall(double seconds, std::function<void(SpriteBackgroundMonster&)> call) {
    plat::Juggler* juggler = context()->juggler();
    if (!juggler) return;
    juggler->delayCall(seconds, [weak = weakThis(), call = std::move(call)] {
        if (auto self = weak.lock()) call(*self);
    });
}

// The handlers hold the scene weakly, so the listener list it owns does not keep it alive. Model
// events can come before the figure does, which is why refreshLabels and onWorkerChange check for
// their pieces first.
void SpriteBackgroundMonster::buildPictures() {
    auto weak = weakThis();
    auto refresh = [weak](plat::Event&) {
        if (auto self = weak.lock()) self->refreshLabels();
    };
    _rglisten.emplace_back(_kmonster.events(), std::string(EventStrings::UPDATE_VIEW), refresh);
    _rglisten.emplace_back(_player.events(), std::string(EventStrings::UPDATE_VIEW), refresh);
    _rglisten.emplace_back(_kmonster.events(), Kworker::EVENT_CHANGE, [weak](plat::Event& e) {
        if (auto self = weak.lock()) self->onWorkerChange(e);
    });
    if (!fGhost(_kmonster) || _player.fShowGhost()) {
        // fSeen has to be read before showFirstSight sets it. A monster met before sounds at once;
        // a new one waits secondsStartSound. A ghost still hidden gets neither sound nor dialog
        // here.
        if (_kmonster.fSeen) {
            _kmonster.playSoundStart();
        } else {
            delayCall(secondsStartSound, [](SpriteBackgroundMonster& self) { self._kmonster.playSoundStart(); });
        }
        showFirstSight();
    }
    KsoundHalloween::play(_kmonster.fCthulhu() ? "MusicEpic" : "Music");
    // When the trap's modifier reports complete, the ghost fades away and loadFigure starts over
    // for its next appearance.
    if (ClickModifierGhost* trap = ClickModifierGhost::of(_kmonster)) {
        _rglisten.emplace_back(trap->events(), plat::events::kComplete, [weak](plat::Event&) {
            if (auto self = weak.lock()) self->escapeGhost();
        });
    }
    if (_kmonster.fSolo())
        _rglisten.emplace_back(_kmonster.events(), std::string(Kmonster::EVENT_REGEN), [weak](plat::Event&) {
            if (auto self = weak.lock()) self->onRegen();
        });
    // Asked first: it marks a boss that fell before a reload as waiting.
    const bool fCanCollect = _kmonster.fCanCollect();
    // The figure is requested before the fall is handled, because onRegen and onComplete both wait
    // for it to arrive.
    loadFigure();
    // Regeneration is tested first, so a boss that needs it does not go into collecting. The
    // complete event is listened for only when neither applies and the monster is a Cthulhu.
    if (_kmonster.fNeedsRegen()) {
        onRegen();
    } else if (fCanCollect) {
        onComplete();
    } else if (_kmonster.fCthulhu()) {
        _rglisten.emplace_back(_kmonster.events(), std::string(Kmonster::EVENT_COMPLETE), [weak](plat::Event&) {
            if (auto self = weak.lock()) self->onComplete();
        });
    }
}

// A hidden ghost's figure waits for the player's ghost_triggered event, which also brings the
// first sight dialog that buildPictures left out. This runs again after each escape.
void SpriteBackgroundMonster::loadFigure() {
    if (fGhost(_kmonster) && !_player.fShowGhost()) {
        _rglisten.emplace_back(_player.events(), "ghost_triggered", [weak = weakThis()](plat::Event&) {
            auto self = weak.lock();
            // A trigger while a figure already stands is ignored, so the ghost is not introduced
            // or requested twice.
            if (!self || self->_spriteFigure) return;
            self->showFirstSight();
            self->requestFigure();
        });
        return;
    }
    requestFigure();
}

void SpriteBackgroundMonster::requestFigure() {
    if (_kmonster.fRegenDead()) return;
    // Accepts a figure only while the scene lives and has none yet. If two requests are answered,
    // the first sprite stays and the second is let go.
    auto arrive = [weak = weakThis()](std::shared_ptr<plat::Sprite> sprite) {
        if (auto self = weak.lock(); self && sprite && !self->_spriteFigure) self->onFigure(std::move(sprite));
    };
    // When figureSource is set it supplies the figure in place of the skeleton asset block,
    // through the same arrive callback.
    if (figureSource) {
        figureSource(_kmonster, std::move(arrive));
        return;
    }
    AssetBlockSkeletonHalloween::forMonster(_kmonster).getFullSprite(0, AssetScale::Large, false, std::move(arrive));
}

void SpriteBackgroundMonster::showFirstSight() {
    if (_kmonster.fSeen) return;
    // Set before the lines are looked up, so a monster without tutorial lines counts as seen too.
    _kmonster.fSeen = true;
    const auto lines = _data.mpkmonster_rgstTutorial.find(_kmonster.id());
    if (lines == _data.mpkmonster_rgstTutorial.end() || lines->second.empty()) return;
    DlgSpecialEvent::Options options;
    options.fDelayClose = true;
    auto dialog = std::make_shared<DlgSpecialEvent>(lines->second, options);
    // Two ids have a picture of their own; for the others, or when the event's texture is missing,
    // the dialog keeps what it has.
    const char* picture = _kmonster.id() == "trex" ? "caveman" : _kmonster.id() == "demon" ? "mascot2" : nullptr;
    const Kspecialevent* row = Kspecialevent::current;
    if (picture && row && row->assetmanUI) {
        if (auto texture = row->assetmanUI->getTexture(picture)) dialog->setPicture(std::make_shared<plat::Image>(texture));
    }
    if (_kmonster.id() == "trex") KsoundHalloween::play("CaveGrunt");
    dialog->start();
}

// The head and helmet animations run on tracks 1 and 2, while idle and hit are set on track 0, so
// a hit does not replace the chosen head. The caller passes the Alien or Orvid here.
void SpriteBackgroundMonster::switchSkinAlien(const Kmonster& kmonster, plat::Armature& figure) {
    figure.setTimeScale(speedSkinAlien);
    if (&kmonster == &Kmonster::Alien()) {
        (void)figure.addAnimation(1, "head-alien", true);
        return;
    }
    (void)figure.addAnimation(1, "head-orvid", true);
    (void)figure.addAnimation(2, "helmet-on", true);
}

// Builds everything that needs the figure, in order: the figure itself, the touch area measured
// from it, the labels and last the modifiers. It runs once for each figure, so again for a ghost
// that comes back.
void SpriteBackgroundMonster::onFigure(std::shared_ptr<plat::Sprite> sprite) {
    _spriteFigure = std::move(sprite);
    // _figure stays null when the child is missing or is no armature. The sprite is still shown,
    // and the animation code checks for that.
    _figure = std::dynamic_pointer_cast<plat::Armature>(_spriteFigure->getChildByName(AssetBlockSkeleton::figureName));
    const double scale = fKrampus(_kmonster) ? scaleFigureKrampus : fGhost(_kmonster) ? scaleFigureGhost : scaleFigure;
    // The scale is set first because the position uses the scaled size. On a stage 1000 by 1600, a
    // figure 400 by 600 with no offset goes to x 300 and y 900, which puts its middle at three
    // quarters of the height.
    _spriteFigure->setScale(scale);
    _spriteFigure->setPosition((W() - _spriteFigure->width()) / 2 + _kmonster.dxOffset() / S(),
                               H() * 0.75 - _spriteFigure->height() / 2);
    // Taps belong to _touchArea, and setTouchable keeps the figure out of it as well.
    _spriteFigure->setTouchable(false);
    addChild(_spriteFigure);
    if (_figure) {
        if (&_kmonster == &Kmonster::Alien() || &_kmonster == &Kmonster::Orvid()) switchSkinAlien(_kmonster, *_figure);
        // The chooser draws a locked monster black; once fought it shows its own colour.
        const MonsterTint tint = MonsterFigure::tintFromColor(_kmonster.color());
        _figure->setColor(plat::Color(tint.rgb));
        _figure->setAlpha(tint.alpha);
        (void)_figure->setAnimation(0, "idle", true);
    }
    if (auto* boss = dynamic_cast<KmonsterSolo*>(&_kmonster)) boss->addWorkerInit();
    if (fGhost(_kmonster)) {
        _spriteFigure->setAlpha(0);
        // Without a juggler no tween would run and the ghost would stay at alpha 0, so it is then
        // shown at once.
        if (plat::Juggler* juggler = context()->juggler()) {
            auto fade = std::make_shared<plat::Tween>(_spriteFigure, secondsGhostFade);
            fade->fadeTo(1);
            juggler->add(fade);
        } else {
            _spriteFigure->setAlpha(1);
        }
    }

    _touchArea = std::make_shared<plat::Sprite>();
    _touchArea->setName("touchArea");
    // The quad gives the area its size but is drawn fully transparent. It is sized from the scaled
    // figure and added after it, so it lies on top.
    auto room = std::make_shared<plat::Quad>(_spriteFigure->width(), _spriteFigure->height());
    room->setAlpha(0);
    _touchArea->addChild(room);
    // The werewolf's area keeps its size but is shifted right of the figure's own x.
    _touchArea->setPosition(_spriteFigure->x() + (&_kmonster == &Kmonster::Werewolf() ? dxTouchWerewolf / S() : 0),
                            _spriteFigure->y());
    addChild(_touchArea);
    _subTouch = plat::ScopedListener(*_touchArea, plat::events::kTouch, [weak = weakThis()](plat::Event& e) {
        auto self = weak.lock();
        const auto& touch = static_cast<plat::TouchEvent&>(e);
        // Only the end of a touch counts, so one press gives one tap however long it moves. The
        // false marks it as made by hand.
        if (self && self->_touchArea && touch.getTouch(*self->_touchArea, plat::TouchPhase::Ended)) self->doAction(false);
    });
    setupHold(_touchArea);
    // The figure may arrive after a collection or regeneration has begun. It then must not take
    // taps, and during a regeneration regenWhenLoaded brings the modifiers back later.
    if (_fCollecting || _fHoldModifiers) setTouchable(false);
    buildLabels();
    if (!_fHoldModifiers) setupModifiers();
}

// Stacks the labels from the bottom up: the badge above the bottom bar, the hint above the badge,
// the bonuses above the hint. Each is placed by the one before it, so the order of the steps
// matters.
void SpriteBackgroundMonster::buildLabels() {
    _badgeArmor = std::make_shared<plat::Sprite>();
    _badgeArmor->setName("badgeArmor");
    _badgeArmor->setTouchable(false);
    double dxLabel = 0;
    const Kspecialevent* row = Kspecialevent::current;
    if (row && row->assetmanUI) {
        if (auto texture = row->assetmanUI->getTexture("armor")) {
            auto picture = std::make_shared<plat::Image>(texture);
            // Scaled to the badge's height before its width is read, because the number starts
            // where the picture ends. Without a picture the number starts at 0.
            picture->setScale(dyArmor / S() / picture->height());
            _badgeArmor->addChild(picture);
            dxLabel = picture->width();
        }
    }
    const plat::Color colorText = fKrampus(_kmonster) ? 0x000000 : 0xFFFFFF;
    _labelArmor = DisplayH::makeTextFieldScale(Kfont::formatInteger(_kmonster.valueArmor()), dyLabel / S(),
                                               static_cast<int>(dxLabelBonus / S()), static_cast<int>(dyArmor / S()),
                                               Kfont::KoriganBold, colorText);
    _labelArmor->setX(dxLabel);
    _badgeArmor->addChild(_labelArmor);
    addChild(_badgeArmor);
    const double margin = 20 / S();
    // On a stage 1000 wide the limit is 280, so a badge 400 wide is scaled to 0.7. This comes
    // before placing, which uses the badge's height.
    if (_badgeArmor->width() > shareArmorMax * W()) _badgeArmor->setScale(shareArmorMax * W() / _badgeArmor->width());
    // On the HUD's bottom bar, right of the fighters' check boxes at the lower left.
    _badgeArmor->setPosition(dxBadge / S(), H() - dyBottomBar() - _badgeArmor->height() - margin);

    // Built with the text for a ratio of 1 but hidden; showTap puts in the real text when a tap
    // calls for it.
    _labelHint = DisplayH::makeTextFieldScale(stHint(1), dyLabel / S() * 0.6, static_cast<int>(0.6 * W()),
                                              static_cast<int>(dyLabel / S()), Kfont::KoriganBold,
                                              fKrampus(_kmonster) ? 0x000000 : 0xFFFF00);
    _labelHint->setName("labelHint");
    _labelHint->setTouchable(false);
    _labelHint->setVisible(false);
    _labelHint->setPosition(margin, _badgeArmor->y() - _labelHint->height());
    addChild(_labelHint);

    _labelBonus = DisplayH::makeTextFieldScale(stBonuses(_kmonster), dyLabel / S() * 0.5, static_cast<int>(dxLabelBonus / S()),
                                               static_cast<int>(dyLabelBonus / S()), Kfont::KoriganBold, colorText);
    _labelBonus->setName("labelBonus");
    _labelBonus->setTouchable(false);
    // The summary stands over the background's lower left, dark on some backgrounds and light on
    // others: an edge in the other colour reads on all of them.
    DisplayH::addOutline(*_labelBonus, fKrampus(_kmonster) ? 0xFFFFFF : 0x000000);
    _labelBonus->setPosition(margin, _labelHint->y() - _labelBonus->height());
    addChild(_labelBonus);
    refreshLabels();
}

// Without a HUD or a bar the badge stands at the stage's lower edge, less its margin.
double SpriteBackgroundMonster::dyBottomBar() const {
    const auto& hud = context()->hudSpecial;
    return hud && hud->spriteBottomBar() ? hud->spriteBottomBar()->height() : 0;
}

void SpriteBackgroundMonster::refreshLabels() {
    // The labels are built together in buildLabels, so this one check covers them all when an
    // update comes before the figure.
    if (!_labelArmor) return;
    _labelArmor->setText(Kfont::formatInteger(_kmonster.valueArmor()));
    const std::string bonuses = stBonuses(_kmonster);
    _labelBonus->setText(bonuses);
    _labelBonus->setVisible(!bonuses.empty());
}

// An empty text means no hint. Ratios keep two decimals up to 1000 and are rounded up to whole
// numbers above it: 2.346 gives 2.35, and 1234.56 gives 1235.
std::string SpriteBackgroundMonster::stHint(double ratio) {
    // Written as a negated comparison so that a NaN ratio, which fails every comparison, also
    // gives no hint.
    if (!(ratio >= 1)) return {};
    const double rounded = std::round(ratio * 100) / 100;
    const double shown = rounded > 1000 ? std::ceil(rounded) : rounded;
    return "Need " + Kfont::formatInteger(shown, nullptr, true) + "x More Damage";
}

std::string SpriteBackgroundMonster::stBonuses(const Kmonster& kmonster) {
    // The factors are shown as the gain over 1: a click factor of 1.25 reads 25%, and a worker
    // factor of 1 adds no line. When both are exactly 1 the text is empty and refreshLabels hides
    // the label.
    const double click = kmonster.multiplierClickTrue(), worker = kmonster.multiplierWorker();
    if (click == 1 && worker == 1) return {};
    std::string text = "Bonuses:\n";
    if (click > 1) text += "Click:        " + Kfont::formatInteger(std::round((click - 1) * 100)) + "%\n";
    if (worker > 1) text += "Worker:  " + Kfont::formatInteger(std::round((worker - 1) * 100)) + "%\n";
    return text;
}

void SpriteBackgroundMonster::setupModifiers() {
    if (_fCollecting) return;
    // The old views go first, so a repeated call, as after a regeneration, does not leave two sets
    // on the figure.
    destroyModifiers();
    plat::Juggler* juggler = context()->juggler();
    const Kspecialevent* row = Kspecialevent::current;
    for (ClickModifier* clickmod : _kmonster.getRgClickMod()) {
        // Each modifier is tied to the monster even when no view can be drawn for it. Its callback
        // plays the hit and holds the scene weakly, since the modifier may outlive it.
        clickmod->setKmonster(_kmonster, [weak = weakThis()] {
            if (auto self = weak.lock()) self->playHit();
        });
        // Without a frame clock or the event's pictures there is nothing to draw a mini game with.
        if (!juggler || !row || !row->assetmanUI) continue;
        const ClickModifierScene scene{*juggler, *row->assetmanUI, _kmonster.event().random(), context()->dyBottomBar()};
        // A modifier for which no view is made is simply left without one.
        if (auto view = makeClickModifierView(*clickmod, scene)) _rgclickmodView.push_back(std::move(view));
    }
    // The views are made now but set up only after a delay. The state is checked again then,
    // because a fall may have begun or the touch area may have gone in between.
    delayCall(secondsModifierSetup, [](SpriteBackgroundMonster& self) {
        if (!self._touchArea || self._fCollecting || self._fHoldModifiers) return;
        for (const auto& view : self._rgclickmodView) {
            // Two delayed calls can find the same views, so those already set up are passed over.
            if (!view->fSetUp()) view->setup(self, self._touchArea);
        }
    });
}

void SpriteBackgroundMonster::destroyModifiers() {
    // The views are told to destroy themselves before the list lets them go. A second call finds
    // an empty list, so cleanup and the destructor can both use this.
    for (const auto& view : _rgclickmodView) view->destroy();
    _rgclickmodView.clear();
}

SpriteBackgroundMonster::~SpriteBackgroundMonster() { destroyModifiers(); }

// Takes taps by hand and automatic ones. Automatic ones do not pass through the touch area's
// listener, so the checks here hold them back too: no hit lands before the figure stands or while
// a regeneration is under way.
void SpriteBackgroundMonster::doAction(bool fAuto) {
    SpriteBackground::doAction(fAuto);
    if (!_touchArea || !_touchArea->parent() || _fHoldModifiers) return;
    const CommandResult<MonsterTap> tapped = MonsterCommands::tap(_kmonster, fAuto);
    if (tapped.fDone) showTap(tapped.changed, fAuto);
}

// Shows a tap that has already been carried out; nothing here changes the damage or the finds.
void SpriteBackgroundMonster::showTap(const MonsterTap& tap, bool fAuto) {
    // Automatic taps leave the hint as the last tap by hand set it.
    if (!fAuto && _labelHint) {
        const std::string hint = stHint(tap.ratioArmor);
        _labelHint->setVisible(!hint.empty());
        if (!hint.empty()) _labelHint->setText(hint);
    }
    // Against armor that holds, a tap by hand gets a swoosh and floats its power without a
    // resource; an automatic one shows nothing.
    if (tap.fBlocked()) {
        if (fAuto) return;
        KsoundHalloween::play("Swoosh");
        floatAmount(Kresource::None, tap.power);
        return;
    }
    if (!fAuto) KsoundHalloween::play(_kmonster.id() == "trex" ? "ClubThunk" : "SwordHit");
    // The ward offer is made after a tap by hand that got through, so neither automatic nor
    // blocked taps bring it up.
    if (!fAuto) DlgUpsellKbuybag::offerWard(_kmonster, _data, _player);
    if (tap.fRareFound && _kmonster.kresourceSpecial()) floatAmount(*_kmonster.kresourceSpecial(), 1);
    floatAmount(*_kmonster.kresource(), tap.damage);
}

void SpriteBackgroundMonster::floatAmount(const Kresource& kresource, double value) {
    // Only the floating number is dropped while paused or without a figure; the amount has been
    // worked out before this call.
    if (_fPaused || !_spriteFigure || !getFunctionPopup()) return;
    getFunctionPopup()(kresource, value, _spriteFigure.get());
}

void SpriteBackgroundMonster::onWorkerChange(const plat::Event& e) {
    if (!_touchArea) return;
    // The event may carry no gains at all. Zero and negative entries are skipped below, so
    // spending does not float.
    const auto* gains = eventData(e).mpkresource_value;
    if (!gains) return;
    for (const auto& [kresource, value] : *gains) {
        if (value > 0) floatAmount(*kresource, value);
    }
}

// Switches the touch area alone. The figure is kept untouchable either way, so turning touch back
// on after a regeneration cannot let it take the taps.
void SpriteBackgroundMonster::setTouchable(bool fTouchable) {
    if (_spriteFigure) _spriteFigure->setTouchable(false);
    if (_touchArea) _touchArea->setTouchable(fTouchable);
}

// Hits that come while the lock is on are dropped, so quick ones do not restart the animation each
// time. The lock is taken even when there is no armature to animate.
void SpriteBackgroundMonster::playHit() {
    if (_fHitLock) return;
    if (_figure) {
        (void)_figure->setAnimation(0, "hit", true);
        // The hit animation is set to loop, so it is this call that ends it and puts idle back.
        delayCall(secondsHitShown, [](SpriteBackgroundMonster& self) {
            if (self._figure) (void)self._figure->setAnimation(0, "idle", true);
        });
        // The trex sounds on every hit shown, the others on about half. The draw uses the cosmetic
        // random source, not the event's own one that the mini games are given.
        if (_kmonster.id() == "trex" || plat::CosmeticRandom::unit() < 0.5) _kmonster.playSoundHit();
    }
    _fHitLock = true;
    delayCall(secondsHitLock, [](SpriteBackgroundMonster& self) { self._fHitLock = false; });
}

// Taking the armature off the shared clock freezes it in its pose, and _fPaused stops floatAmount.
void SpriteBackgroundMonster::pauseMonster() {
    _fPaused = true;
    if (_figure) AssetBlock::armatureClock().remove(_figure.get());
}

void SpriteBackgroundMonster::unpauseMonster() {
    _fPaused = false;
    // It goes back on the clock only when it is on the stage and not there already, so an unpause
    // without a pause does not add it twice.
    if (_figure && _figure->stage() && !AssetBlock::armatureClock().contains(_figure.get()))
        AssetBlock::armatureClock().add(_figure);
}

void SpriteBackgroundMonster::onComplete() {
    // The flag lets the collection start once, even if the complete event comes again. It also
    // makes setupModifiers do nothing from here on.
    if (_fCollecting) return;
    _fCollecting = true;
    collectWhenLoaded();
}

void SpriteBackgroundMonster::collectWhenLoaded() {
    if (!_spriteFigure) {
        // Tries again every secondsRetry until the figure is there; the fade and the collection
        // wait for it.
        delayCall(secondsRetry, [](SpriteBackgroundMonster& self) { self.collectWhenLoaded(); });
        return;
    }
    setTouchable(false);
    destroyModifiers();
    // The figure stays for one second and then fades over secondsFadeOut.
    fadeOutFigure(1, secondsFadeOut);
    // If the scene is gone before this runs, nothing is collected by it; buildPictures asks
    // fCanCollect anew when the fight is next opened.
    delayCall(secondsCollect, [](SpriteBackgroundMonster& self) { (void)self._kmonster.collectCthulhu(); });
}

void SpriteBackgroundMonster::onRegen() {
    // Set at once, before any delay, so that doAction turns down taps from the moment of the fall.
    _fHoldModifiers = true;
    delayCall(secondsRetry, [](SpriteBackgroundMonster& self) { self.regenWhenLoaded(); });
}

// Polls for the figure like collectWhenLoaded. Then it clears the mini games and closes the touch
// area, and either fades the boss out or opens the fight again in two steps.
void SpriteBackgroundMonster::regenWhenLoaded() {
    if (!_spriteFigure) {
        delayCall(secondsRetry, [](SpriteBackgroundMonster& self) { self.regenWhenLoaded(); });
        return;
    }
    destroyModifiers();
    setTouchable(false);
    // The job panel, which heard the fall at once, has brought the boss back by now.
    if (_kmonster.fRegenDead()) {
        fadeOutFigure(1, secondsFadeOut);
    } else {
        // Clearing the flag and opening the touch area go together: with either one left out, taps
        // would still be refused.
        delayCall(secondsRegenTouch, [](SpriteBackgroundMonster& self) {
            self._fHoldModifiers = false;
            self.setTouchable(true);
        });
        delayCall(secondsRegenModifiers, [](SpriteBackgroundMonster& self) {
            // The flag is checked because another fall may have set it again since; the mini games
            // then stay away.
            if (!self._fHoldModifiers) self.setupModifiers();
        });
    }
    // Reached for a boss that is back as well as for one that stays dead, so both show what the
    // fall gave.
    showFallSpoils();
}

// Shows the stones and level bonuses recorded in the boss's fallLast. Monsters that are not a
// KmonsterSolo have no such record and show nothing.
void SpriteBackgroundMonster::showFallSpoils() {
    const auto* boss = dynamic_cast<const KmonsterSolo*>(&_kmonster);
    if (!boss) return;
    const BossFall& fall = boss->fallLast;
    for (std::size_t i = 0; i < fall.rgkstone.size(); ++i) {
        // The stones start half a second apart, at 0.5, 1 and 1.5 seconds for the first three,
        // each counted from the arrival of its picture. A stone without a picture is left out.
        getStonePictureStill(*fall.rgkstone[i], [weak = weakThis(), i](std::shared_ptr<plat::DisplayObject> dob) {
            if (auto self = weak.lock(); self && dob) self->flySpoil(std::move(dob), 0.5 + 0.5 * static_cast<double>(i), 0.5);
        });
    }
    const Kspecialevent* row = Kspecialevent::current;
    auto texture = row && row->assetmanUI ? row->assetmanUI->getTexture("cthulhuhead") : nullptr;
    if (!texture) return;
    // The heads follow from 2 seconds on, half a second apart, and leave further right than the
    // stones. For a bonus of two levels they start at 2 and 2.5. Each is its own image over one
    // shared texture.
    for (int i = 0; i < fall.cLevelBonus; ++i) flySpoil(std::make_shared<plat::Image>(texture), 2 + 0.5 * i, 0.8);
}

void SpriteBackgroundMonster::flySpoil(std::shared_ptr<plat::DisplayObject> dob, double delay, double xEnd) {
    plat::Juggler* juggler = context()->juggler();
    if (!juggler) return;
    dob->setName("fallSpoil");
    dob->setTouchable(false);
    // Multiplies the scale the picture came with, so a picture already fitted to a size keeps its
    // proportions. Centering follows, because it reads the new size.
    dob->setScale(dob->scaleX() * scaleSpoil);
    dob->setPosition((W() - dob->width()) / 2, (H() - dob->height()) / 2);
    dob->setVisible(false);
    addChild(dob);
    // The callbacks hold the spoil and the juggler but not the scene, so they do not depend on the
    // scene still being there.
    juggler->delayCall(delay, [dob, juggler, xEnd] {
        dob->setVisible(true);
        // Three times up and down, then off to where the spoils went, turning and shrinking.
        LootFloat::addFloatTween(dob, [dob, juggler, xEnd] {
            auto fly = std::make_shared<plat::Tween>(dob, LootFloat::secondsFly);
            // Ends at the lower edge of the stage, xEnd of the way across: 0.8 on a width of 1000
            // is x 800. It turns by an eighth of a circle, and the shrinking starts from the scale
            // it has at that moment.
            fly->moveTo(xEnd * W(), H()).rotateTo(std::numbers::pi / 4).scaleTo(dob->scaleX() * LootFloat::scaleFlown);
            fly->onComplete([weak = std::weak_ptr<plat::DisplayObject>(dob)] {
                if (auto gone = weak.lock()) gone->removeFromParent(true);
            });
            juggler->add(fly);
        }, cFloatLegs, false);
    });
}

// The figure is only made transparent and stays in place. Without a juggler it does not change at
// all.
void SpriteBackgroundMonster::fadeOutFigure(double delay, double seconds) {
    if (!_spriteFigure) return;
    plat::Juggler* juggler = context()->juggler();
    if (!juggler) return;
    auto fade = std::make_shared<plat::Tween>(_spriteFigure, seconds);
    fade->setDelay(delay).fadeTo(0);
    juggler->add(fade);
}

// Touch is closed first so the fading ghost takes no taps. When the fade is over its pieces are
// removed and loadFigure gets the next one.
void SpriteBackgroundMonster::escapeGhost() {
    if (!_spriteFigure) return;
    setTouchable(false);
    fadeOutFigure(0, secondsGhostFade);
    auto removeFigure = [](SpriteBackgroundMonster& self) {
        // A screen cleaned up meanwhile has nothing left to take away or to wait for.
        if (!self._spriteFigure) return;
        using Piece = std::shared_ptr<plat::DisplayObject>;
        // The list holds shared pointers of its own, so a piece stays valid while it is being
        // removed. The labels leave the scene but their members are kept until buildLabels
        // replaces them.
        for (const Piece& piece : {Piece(self._touchArea), Piece(self._spriteFigure), Piece(self._badgeArmor),
                                   Piece(self._labelHint), Piece(self._labelBonus)})
            if (piece) piece->removeFromParent(true);
        self._subTouch.reset();
        self._touchArea.reset();
        // This must be empty before loadFigure runs, because both the ghost_triggered listener and
        // the arrival callback refuse a figure while one is set.
        self._spriteFigure.reset();
        self._figure.reset();
        // It comes back at the end of the next wait.
        self.loadFigure();
    };
    // delayCall would drop the removal without a juggler, so it is then done directly.
    if (context()->juggler()) delayCall(secondsGhostFade, removeFigure);
    else removeFigure(*this);
}

void SpriteBackgroundMonster::cleanup(bool fDisposeBackground, bool fDisposeAssets) {
    // The listeners go first, so no event reaches the scene while it is being taken apart. The
    // views follow before the touch area they were set up on, and the base class cleans up last.
    _rglisten.clear();
    destroyModifiers();
    _subTouch.reset();
    if (_touchArea) _touchArea->removeFromParent(true);
    _touchArea.reset();
    if (_spriteFigure) _spriteFigure->removeFromParent(true);
    _spriteFigure.reset();
    _figure.reset();
    // The monster's skeleton assets are removed only on request, after the figure that uses them
    // has been let go.
    if (fDisposeAssets) AssetBlockSkeletonHalloween::forMonster(_kmonster).removeAll();
    SpriteBackground::cleanup(fDisposeBackground, fDisposeAssets);
}

// Two fights match when they show the same monster object, since the figure's assets are looked up
// by monster. Any other kind of scene does not match.
bool SpriteBackgroundMonster::compareAssets(const SpriteBackground& other) const {
    const auto* fight = dynamic_cast<const SpriteBackgroundMonster*>(&other);
    return fight && &fight->_kmonster == &_kmonster;
}
