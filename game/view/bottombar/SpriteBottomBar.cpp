/*
 * Builds a bottom bar as one row of buttons across the stage and keeps its badges and tutorial
 * locks up to date. create returns the bar, but its content comes from build, which runs through
 * SpriteUI::ensureAtlas. build makes the buttons, spaces them, adds the badges, starts listening
 * for gem and tutorial events, and at last scales and centres the row. _rgbuttonbottom owns the
 * buttons and is shared with them by reference; the listeners hold the bar weakly.
 */
#include "view/bottombar/SpriteBottomBar.h"

#include <stdexcept>
#include <utility>

#include "assets/AssetScale.h"
#include "data/Kgame.h"
#include "data/NotMan.h"
#include "data/Player.h"
#include "helpers/Dispatcher.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "helpers/Tutorial.h"
#include "view/TutorialArrow.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "special/Kspecialevent.h"
#include "view/ScreenContext.h"
#include "view/SpriteUI.h"
#include "view/bottombar/Koptionbottom.h"
#include "view/bottombar/SpriteNotify.h"
#include "view/dialog/DlgEventNotify.h"

// Works in two steps, since build uses shared_from_this, which does not work inside a constructor.
// If the bar is released before the atlas is there, it is not built and the callback does not run.
std::shared_ptr<SpriteBottomBar> SpriteBottomBar::create(const std::shared_ptr<ScreenContext>& context, AssetStore& assetmanMenu,
                                                         std::function<void(Koptionbottom&)> functionButtonClick,
                                                         std::function<void()> callback,
                                                         const std::vector<Koptionbottom*>* rgkoptionbottom,
                                                         double dxButtonOffset, double percentSqueeze, NotMan* notman) {
    auto bar = std::make_shared<SpriteBottomBar>(context, assetmanMenu, std::move(functionButtonClick),
                                                 rgkoptionbottom ? *rgkoptionbottom : Koptionbottom::rgoption(),
                                                 dxButtonOffset, percentSqueeze, notman ? *notman : NotMan::Game);
    std::weak_ptr<SpriteBottomBar> weak = bar;
    SpriteUI::ensureAtlas([weak, callback = std::move(callback)] {
        if (auto self = weak.lock()) self->build(callback);
    });
    return bar;
}

SpriteBottomBar::SpriteBottomBar(const std::shared_ptr<ScreenContext>& context, AssetStore& assetmanMenu,
                                 std::function<void(Koptionbottom&)> functionButtonClick,
                                 const std::vector<Koptionbottom*>& rgkoptionbottom, double dxButtonOffset,
                                 double percentSqueeze, NotMan& notman)
    : _context(context),
      _assetmanMenu(assetmanMenu),
      _functionButtonClick(std::move(functionButtonClick)),
      _rgkoptionbottom(rgkoptionbottom),
      _dxButtonOffset(dxButtonOffset),
      _percentSqueeze(percentSqueeze),
      _notman(notman) {}

// A bar without badges leaves the manager's pointer alone, as it may belong to another bar.
SpriteBottomBar::~SpriteBottomBar() {
    // The manager holds the badge by pointer; it must not outlive the bar.
    if (!_rgspriteNotify.empty()) _notman.setSpriteNotify(nullptr);
}

// Asks for the same manager and the same options in the same order. This also ensures that there
// is a "Cart" button, which the free-gem methods need, as the lookup by name throws without it.
bool SpriteBottomBar::fBaseBar() const { return &_notman == &NotMan::Game && _rgkoptionbottom == Koptionbottom::rgoption(); }

double SpriteBottomBar::dyHeight() const { return _imageBg ? _imageBg->height() : 412 / AssetScale::scale(); }

void SpriteBottomBar::build(const std::function<void()>& callback) {
    const double dxStage = StageHelper::stageWidth();
    _imageBg = std::make_shared<plat::Image>(DisplayH::menuTexture("Bg_Bottom_Bar"));
    _imageBg->setHeight(_imageBg->height() * 1.2);
    _imageBg->setWidth(dxStage);
    addChild(_imageBg);

    _spriteButtons = std::make_shared<plat::Sprite>();
    const bool fTutorial = Tutorial::fEnabled && !Kgame::fStandalone();
    std::weak_ptr<SpriteBottomBar> weak = std::static_pointer_cast<SpriteBottomBar>(shared_from_this());
    // The buttons keep this function and the bar keeps the buttons, so a strong pointer here would
    // hold the bar alive in a circle.
    auto onClick = [weak](Koptionbottom& option) {
        auto self = weak.lock();
        if (self && self->_functionButtonClick) self->_functionButtonClick(option);
    };
    for (Koptionbottom* option : _rgkoptionbottom) {
        auto button = std::make_shared<ButtonBottom>(_context.lock(), _assetmanMenu, *option, onClick, _rgbuttonbottom);
        // Must follow the making of the button, because that step fills in the Cart's texture. A
        // picture of the option's own keeps the scale its constructor chose.
        if (option->dobDefault) button->setScale(1.33);
        else if (!option->texture) button->setScale(1.2);
        if (fTutorial) button->disable();
        _rgbuttonbottom.push_back(std::move(button));
    }
    // The call of front() below needs at least one button; an empty bar is just its background,
    // but still reports that it is done.
    if (_rgbuttonbottom.empty()) {
        if (callback) callback();
        return;
    }

    // Every bar divides by the base bar's eight options less two, whatever its own count.
    const double dxSpacing =
        _percentSqueeze * (dxStage - _rgbuttonbottom.front()->width() * static_cast<double>(_rgbuttonbottom.size())) / 6;
    // On a stage 1500 wide, eight buttons of 150 and a squeeze of 1 give a spacing of (1500 -
    // 1200) / 6 = 50. The buttons start at 0, 200, 400 and so on, and the row is 1550 wide without
    // badges, which the limit further down cuts to 1470. A touch area takes a third of the gap on
    // each side, so the middle third belongs to no button.
    double x = 0;
    for (const auto& button : _rgbuttonbottom) {
        button->setX(x);
        button->setY((dyHeight() - button->height()) / 2);
        button->setDxSpacing(dxSpacing / 3);
        x += button->width() + dxSpacing;
        _spriteButtons->addChild(button);
    }

    for (const auto& button : _rgbuttonbottom) {
        Koptionbottom& option = button->koptionBottom();
        if (&option != &Koptionbottom::Updates && !option.fSpriteNotify) continue;
        auto badge = std::make_shared<SpriteNotify>(_notman.getCNotify());
        badge->setScale(0.8);
        badge->setPosition(button->x() + badge->width() / 2, button->y() - 0.9 * badge->height());
        _spriteButtons->addChild(badge);
        _notman.setSpriteNotify(badge.get());
        _rgspriteNotify.push_back(std::move(badge));
    }

    // A gem may have been waiting before the bar existed, so the state is read once here and the
    // events handle later changes.
    if (fBaseBar()) {
        if (Player::inst().fCanCollectFreeGem()) showFreeGemNotify();
        _listenFreeGem = Dispatcher::listen(hub::freeGem, [weak](const EventData& data) {
            auto self = weak.lock();
            if (!self) return;
            if (data.fShow) self->showFreeGemNotify();
            else self->removeFreeGemNotify();
        });
    }

    if (fTutorial) unlockWithTutorial();

    const double dxRowMax = 0.98 * _imageBg->width();
    if (_spriteButtons->width() > dxRowMax) _spriteButtons->setScaleX(dxRowMax / _spriteButtons->width());
    // Half the last badge's width is left out of the centring. With a background of 1000, a row of
    // 900, a badge of 40 and an offset of 60, x is (1000 - 880) / 2 + 60 = 120; the row would end
    // at 1020, so the last step moves it back to 100.
    const double dxHalfBadge = _rgspriteNotify.empty() ? 0 : _rgspriteNotify.back()->width() / 2;
    _spriteButtons->setX((_imageBg->width() - (_spriteButtons->width() - dxHalfBadge)) / 2 + _dxButtonOffset);
    // A badge on the last button (the Cart's "!") would be cut at the stage's edge: the row moves in.
    const double dxPast = _spriteButtons->x() + _spriteButtons->width() - _imageBg->width();
    if (dxPast > 0) _spriteButtons->setX(_spriteButtons->x() - dxPast);
    addChild(_spriteButtons);
    if (callback) callback();
}

// Completed steps free the buttons that build has disabled, one by one, and the end of the
// tutorial frees them all. The option list must have "Build", "Ships" and "Mines", or the lookup
// throws when their step completes.
void SpriteBottomBar::unlockWithTutorial() {
    std::weak_ptr<SpriteBottomBar> weak = std::static_pointer_cast<SpriteBottomBar>(shared_from_this());
    // Enables the button and points the step's arrow at it.
    auto unlock = [weak](const char* name, TutStep tutstep) {
        return [weak, name, tutstep] {
            auto self = weak.lock();
            if (!self) return;
            ButtonBottom& button = self->getButtonBottomByName(name);
            button.enable();
            TutorialArrow::point(std::static_pointer_cast<plat::DisplayObject>(button.shared_from_this()), "top", tutstep);
        };
    };
    Tutorial::addEventListenerStepComplete(TutStep::CollectClick3, unlock("Build", TutStep::BuildButton));
    Tutorial::addEventListenerStepComplete(TutStep::HarvestWoolComplete, unlock("Build", TutStep::SecondBuildButton));
    Tutorial::addEventListenerStepComplete(TutStep::ClothHarvested, unlock("Ships", TutStep::ShipsButton));
    Tutorial::addEventListenerStepComplete(TutStep::SailButton, [weak, unlockMines = unlock("Mines", TutStep::MineButton)] {
        auto self = weak.lock();
        if (plat::Juggler* frames = self ? self->juggler() : nullptr) frames->delayCall(3.5, unlockMines)->setOwner(self);
    });
    Tutorial::addEventListenerStepComplete(TutStep::TutFinished, [weak] {
        if (auto self = weak.lock()) self->enableButtonsBottom();
    });
}

// The name must match exactly, and the first match wins. A missing name throws, so callers use the
// result without a check.
ButtonBottom& SpriteBottomBar::getButtonBottomByName(const std::string& name) const {
    for (const auto& button : _rgbuttonbottom)
        if (button->koptionBottom().stname == name) return *button;
    throw std::runtime_error("No button bottom");
}

double SpriteBottomBar::getWidthButtons() const { return _spriteButtons ? _spriteButtons->width() : 0; }

double SpriteBottomBar::getXButtons() const { return _spriteButtons ? _spriteButtons->x() : 0; }

// Asks the player again, so an event that comes after the gem was taken adds no badge.
void SpriteBottomBar::showFreeGemNotify() {
    if (Player::inst().fCanCollectFreeGem()) getButtonBottomByName("Cart").showNotify();
}

void SpriteBottomBar::removeFreeGemNotify() { getButtonBottomByName("Cart").removeNotify(); }

// The event dialog follows ten seconds after the buttons are freed, and not at all without an
// engine to count them.
void SpriteBottomBar::enableButtonsBottom() {
    for (const auto& button : _rgbuttonbottom) button->enable();
    plat::Juggler* frames = juggler();
    if (!Kspecialevent::eligible || !frames) return;
    frames->delayCall(10, [] { DlgEventNotify::open(); })->setOwner(shared_from_this());
}

plat::Juggler* SpriteBottomBar::juggler() const {
    const auto context = _context.lock();
    return context ? context->juggler() : nullptr;
}
