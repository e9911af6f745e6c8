/*
 * Draws the card under one container sprite, which buildSprite throws away and makes anew when the
 * achievement completes. Each build ends with a Collect button, a progress text or neither, and
 * _buttonCollect and _labelInfo record which. The touch handler and hitTest go by _buttonCollect,
 * while the added-to-stage handler goes by _labelInfo. Collecting itself is left to the host
 * through _functionCollect.
 */
#include "view/SpriteCheevo.h"

#include "view/TutorialArrow.h"

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/NewGamePlus.h"
#include "data/achievements/Cheevo.h"
#include "data/achievements/CheevoDaily.h"
#include "data/achievements/Condition.h"
#include "data/building/AttrB.h"
#include "view/helpers/DisplayH.h"
#include "helpers/Tutorial.h"
#include "platform/core/Event.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/input/Touch.h"
#include "view/TextFieldVH.h"

namespace {
double s() { return AssetScale::scale(); }
}  // namespace

// Within this class width() and height() mean this fixed card size, as they hide the measured ones
// of the display object. At an asset scale of 2 the card is 680 by 166.
double SpriteCheevo::width() { return 1360 / s(); }
double SpriteCheevo::height() { return 332 / s(); }

SpriteCheevo::SpriteCheevo(Cheevo& cheevo, std::function<void(SpriteCheevo&, Cheevo&)> functionCollect,
                           std::function<void()> functionOnTouch)
    : _cheevo(cheevo), _functionCollect(std::move(functionCollect)), _functionOnTouch(std::move(functionOnTouch)) {
    setName("cheevoCard");
    buildSprite();
    // Subscribed after the first build, so a completion that buildSprite itself marks there cannot
    // call back into it.
    _listenComplete = plat::ScopedListener(_cheevo.events(), Cheevo::kComplete, [this](plat::Event&) { buildSprite(); });
    _listenAdded = plat::ScopedListener(*this, plat::events::kAddedToStage, [this](plat::Event&) {
        // The progress on a card is brought up to date each time it is shown again.
        if (!_labelInfo) return;
        auto fresh = std::make_shared<TextFieldVH>(_cheevo.condition()->getStringProgress(), 0.3 * width(),
                                                   0.2 * height(), Kfont::Korigan, 0x000000);
        // The position is copied while the old label is still in place; only the text is renewed
        // here, not the choice between button and progress.
        fresh->setPosition(_labelInfo->x(), _labelInfo->y());
        _sprite->addChild(fresh);
        _labelInfo->removeFromParent(true);
        _labelInfo = fresh;
    });
    _listenTouch = plat::ScopedListener(*this, plat::events::kTouch, [this](plat::Event& event) {
        auto& touch = static_cast<plat::TouchEvent&>(event);
        // A card with a Collect button leaves its touches to the button.
        if (touch.phase() != plat::TouchPhase::Ended || _buttonCollect || !_functionOnTouch) return;
        // During the tutorial a touch on the card is swallowed here, so the player cannot leave
        // the guided steps this way.
        if (Tutorial::fEnabled) return;
        _functionOnTouch();
    });
}

plat::DisplayObject* SpriteCheevo::hitTest(plat::Point local) {
    plat::DisplayObject* hit = plat::Sprite::hitTest(local);
    if (!_fButtonOnly) return hit;
    // The hit may be a part inside the button, so its parents are searched too. Without a Collect
    // button nothing matches and the whole card lets the tap through.
    for (plat::DisplayObject* dob = hit; dob && dob != this; dob = dob->parent())
        if (dob == _buttonCollect.get()) return hit;
    return nullptr;
}

// The first game's three achievements are collected at the arrow, each while the step that
// completes it is current.
std::optional<TutStep> SpriteCheevo::tutstepCollect() const {
    if (!Tutorial::fEnabled) return std::nullopt;
    const struct {
        const char* name;
        TutStep tutstepWhile;
        TutStep tutstep;
    } rgcollect[] = {
        {"Lumberjack", TutStep::HarvestLumberComplete, TutStep::CollectClick3},
        {"A New Beginning", TutStep::FarmBuildComplete, TutStep::CollectClick},
        {"Sealegs", TutStep::KnarrBuildComplete, TutStep::CollectClick2},
    };
    // Both the name and the current step must match: "Sealegs" gives CollectClick2 during
    // KnarrBuildComplete and nothing during another step. The test uses name(), not the
    // nameDisplay() shown on the card.
    for (const auto& collect : rgcollect)
        if (_cheevo.name() == collect.name && Tutorial::getTutStep() == collect.tutstepWhile) return collect.tutstep;
    return std::nullopt;
}

void SpriteCheevo::hideBg() {
    // Remembered as a flag because a rebuild makes a new background image, which buildSprite then
    // hides again.
    _fBgHidden = true;
    if (_imageBg) _imageBg->setVisible(false);
}

void SpriteCheevo::buildSprite() {
    if (_sprite) _sprite->removeFromParent(true);
    _sprite = std::make_shared<plat::Sprite>();
    // These members belong to the container just removed. A leftover _buttonCollect would go on
    // blocking touches on a card that has no button any more.
    _labelInfo.reset();
    _listenCollect.reset();
    _buttonCollect.reset();
    addChild(_sprite);
    const double dx = width(), dy = height();

    _imageBg = std::make_shared<plat::Image>(DisplayH::menuTexture("Bg_MenuGroup"));
    _imageBg->setWidth(dx);
    _imageBg->setHeight(dy);
    _imageBg->setColor(dynamic_cast<CheevoDaily*>(&_cheevo) ? 0xD5FDD5 : NewGamePlus::getColorPlus(_cheevo.iNewGamePlus()));
    _imageBg->setVisible(!_fBgHidden);
    _sprite->addChild(_imageBg);

    auto name = std::make_shared<TextFieldVH>(_cheevo.nameDisplay(), 0.6 * dx, 0.2 * dy, Kfont::KoriganBold);
    name->setPosition(0.04 * dx, 0.07 * dy);
    _sprite->addChild(name);
    auto task = std::make_shared<TextFieldVH>(_cheevo.condition()->getStringCondition(), 0.6 * dx, 0.3 * dy, Kfont::Korigan);
    // The box is 0.3 of the card high and centred on 0.53, so it runs from 0.38 to 0.68.
    task->setPosition(0.04 * dx, 0.53 * dy - 0.15 * dy);
    _sprite->addChild(task);

    // A condition met already shows as completed, without the completion's sound.
    if (!_cheevo.fCompleted() && _cheevo.condition()->fAlreadyCompleted()) _cheevo.setFCompleted(true);

    // Asked after the completion check above, so a condition found met gets its button in this
    // same build.
    if (_cheevo.fNeedsCollected()) {
        _buttonCollect = DisplayH::makeButton("Collect");
        _buttonCollect->setPosition(0.66 * dx, (dy - _buttonCollect->height()) / 2);
        // Heard only while the card lives: the host may drop the card when it collects.
        const std::optional<TutStep> tutstep = tutstepCollect();
        // The tutorial step is captured as it was at build time; the handler does not look it up
        // again.
        _listenCollect = plat::ScopedListener(*_buttonCollect, plat::events::kTriggered, [this, tutstep](plat::Event&) {
            if (!_buttonCollect || !_buttonCollect->enabled()) return;
            // Disabled before the host is called, so a second trigger stops at the check above.
            _buttonCollect->setEnabled(false);
            // Done before the collect opens its reward dialog, which then borrows the arrow.
            if (tutstep && Tutorial::fEnabled) Tutorial::dispatchEventStepDone(*tutstep);
            // Must stay the last statement, since the card may be gone when the call returns.
            if (_functionCollect) _functionCollect(*this, _cheevo);
        });
        _sprite->addChild(_buttonCollect);
        // The arrow is told not to report the step, because the handler above does so.
        if (tutstep) TutorialArrow::point(_buttonCollect, "left", *tutstep, {.fDispatchComplete = false, .scaleArrow = 0.5});
    } else if (const std::string progress = _cheevo.condition()->getStringProgress(); !progress.empty()) {
        auto current = DisplayH::makeTextFieldSmall("Current:", 50 / s(), Kfont::Korigan, 0x000000);
        current->setPosition(0.7 * dx, 0.1 * dy);
        _sprite->addChild(current);
        auto label = std::make_shared<TextFieldVH>(progress, 0.3 * dx, 0.2 * dy, Kfont::Korigan, 0x000000);
        label->setPosition(0.7 * dx, 0.1 * dy + current->height());
        _sprite->addChild(label);
        // Kept so that the added-to-stage handler can replace this text.
        _labelInfo = label;
    }

    // The rewards in one line, so its parts can never run into each other.
    std::string rewards;
    // Two rewards A and B read "Reward: A, B"; with none the string stays empty and no line is
    // added.
    for (const auto& attrb : _cheevo.rgattrB()) rewards += (rewards.empty() ? "Reward: " : ", ") + attrb->getStDescriptor();
    if (!rewards.empty()) {
        auto reward = std::make_shared<TextFieldVH>(rewards, 0.92 * dx, 0.15 * dy, Kfont::Korigan);
        // Placed by its bottom edge at 0.95 of the card, whatever height the text takes.
        reward->setPosition(0.04 * dx, 0.95 * dy - reward->height());
        _sprite->addChild(reward);
    }
}
