/*
 * Holds an event's HUD together: a bottom layer for the job panel, worker rotator and bar, and a
 * top layer for menus and corner buttons. Loading comes first, since the bar and the home button
 * draw on the HUD's own picture store, which is also lent to the running event. Work that finishes
 * later holds the HUD weakly or is owned by it, so the HUD may go at any moment. Disposal hands
 * back what was borrowed or lent before the pictures are purged.
 */
#include "view/special/SpriteUISpecial.h"

#include <stdexcept>

#include "app/PayHelper.h"
#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "assets/PictureLoader.h"
#include "data/Kgame.h"
#include "data/NotMan.h"
#include "helpers/DebugMode.h"
#include "platform/app/Engine.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/Button.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"
#include "special/CheevoManSpecial.h"
#include "special/Kspecialevent.h"
#include "special/SpecialData.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/SpriteWorkerRotator.h"
#include "view/bottombar/SpriteBottomBar.h"
#include "view/dialog/Dlg.h"
#include "view/dialog/DlgPopupBottom.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/ButtonTouchExtendable.h"
#include "view/helpers/StageHelper.h"
#include "view/jobinfo/SpriteJobInfo.h"
#include "view/menu/SpriteMenuBackground.h"

namespace {
double s() { return AssetScale::scale(); }
constexpr double kSecondsBarReady = 0.5;
constexpr double kSecondsCheevoTab = 0.1;
constexpr double kSecondsFade = 1;
}  // namespace

SpriteUISpecial::SpriteUISpecial(std::shared_ptr<ScreenContext> context, SpecialData& specialdata,
                                 SpecialPlayer& specialplayer)
    : _context(std::move(context)), _specialdata(specialdata), _specialplayer(specialplayer),
      _assetmanUI(std::make_unique<AssetStore>()), _spriteBottom(std::make_shared<plat::Sprite>()),
      _spriteTop(std::make_shared<plat::Sprite>()), _spriteAutoClick(std::make_shared<plat::Sprite>()) {
    if (!_context) throw std::logic_error("an event's HUD is made without its context");
    // onHome() calls this function unchecked outside the standalone edition, so a context without
    // it is refused here, before a button can reach it.
    if (!Kgame::fStandalone() && !_context->goHomeFromEvent)
        throw std::logic_error("the event's context has no way back to the city");
    _spriteBottom->setName("bottomLayer");
    _spriteTop->setName("topLayer");
    _spriteAutoClick->setName("autoClick");
    _spriteAutoClick->setVisible(false);
    // The order of these two calls is the drawing order: whatever is in the top layer covers the
    // bottom one.
    addChild(_spriteBottom);
    addChild(_spriteTop);
    _spriteBottom->addChild(_spriteAutoClick);
}

// Covers a HUD that is destroyed without dispose(). After dispose() it does nothing, as the lent
// event is already cleared.
SpriteUISpecial::~SpriteUISpecial() { takeBackPictures(); }

void SpriteUISpecial::takeBackPictures() {
    // The row, not the running event: the event may have been left before its HUD goes.
    if (_eventLent && _eventLent->assetmanUI == _assetmanUI.get()) _eventLent->assetmanUI = nullptr;
    // Cleared even when the event now points at another HUD's store, which the check above leaves
    // alone.
    _eventLent = nullptr;
}

// Works only once a shared_ptr owns the HUD, so it can't be used from the constructor.
std::weak_ptr<SpriteUISpecial> SpriteUISpecial::weakThis() {
    return std::static_pointer_cast<SpriteUISpecial>(shared_from_this());
}

void SpriteUISpecial::loadUI(const std::string& stevent, std::function<void()> callback) {
    const std::string folder = AssetBlock::getFolder("special_event/" + stevent + "/ui", AssetScale::Large);
    PictureLoader::Files files;
    for (const std::string& name : _specialdata.rgsttextureUI) files.emplace_back(folder + name + ".png", name);
    files.emplace_back(AssetBlock::getFolder("ui", AssetScale::Large) + "home.png", "home");
    loadMore(*_assetmanUI, files);
    _dlgLoading = std::make_shared<Dlg>(-1, std::string(stLoading));
    _dlgLoading->setName("loadingUI");
    _dlgLoading->updateHeight();
    _dlgLoading->showModal();
    PictureLoader::load(*_assetmanUI, std::move(files), [weak = weakThis(), callback = std::move(callback)] {
        auto self = weak.lock();
        // The HUD may have been disposed while the files loaded. dispose() has then closed the
        // loading dialog, and lending the purged store to an event would be wrong.
        if (!self || self->isDisposed()) return;
        if (self->_dlgLoading) self->_dlgLoading->close();
        self->_dlgLoading.reset();
        // Taken when the pictures arrive, not when loading began, and remembered so that the same
        // event gets its pointer cleared later, even if it is no longer the current one.
        self->_eventLent = Kspecialevent::current;
        if (self->_eventLent) self->_eventLent->assetmanUI = self->_assetmanUI.get();
        // A purchase of the event's bags that the store confirmed while the event was not running
        // is still the store's: it is granted now that the event's shop is there again.
        PayHelper::inst().checkPending();
        self->_spriteAutoClick->setY(self->getSpriteAutoY());
        // Runs before the juggler check, so the caller hears of the loaded pictures even when
        // there is no juggler or no achievements.
        if (callback) callback();
        plat::Juggler* juggler = self->_context->juggler();
        if (!juggler || !self->_specialdata.cheevoman) return;
        juggler->delayCall(kSecondsCheevoTab, [weak] {
                   if (auto shown = weak.lock()) shown->initCheevoSidetab();
               })
            ->setOwner(self);
    });
}

void SpriteUISpecial::setupBottombar(std::function<void()> ready, std::vector<Koptionbottom*> rgkoptionbottom,
                                     double dxButtonOffset, double percentSpacing) {
    if (_spriteBottomBar) _spriteBottomBar->removeFromParent(true);
    auto weak = weakThis();
    _spriteBottomBar = SpriteBottomBar::create(
        _context, *_assetmanUI,
        [weak](Koptionbottom& option) {
            if (auto self = weak.lock()) self->openMenu(option);
        },
        [weak, ready = std::move(ready)] {
            // Placed once create() has returned the bar, which may call back before it does.
            plat::MainThreadQueue::instance().post([weak, ready] {
                if (auto self = weak.lock()) self->placeBottombar(ready);
            });
        },
        &rgkoptionbottom, dxButtonOffset, percentSpacing, _specialdata.notman.get());
}

void SpriteUISpecial::placeBottombar(const std::function<void()>& ready) {
    // This runs from the main thread queue, so the HUD may have been disposed since it was posted.
    if (!_spriteBottomBar || isDisposed()) return;
    _spriteBottomBar->setName("bottomBar");
    // The HUD's own y is taken off because the bar is placed within it. With a stage 1000 high, a
    // bar of 100 and the HUD at 40, the bar gets 860 and ends at 40 + 860 + 100 = 1000, the
    // stage's foot.
    _spriteBottomBar->setY(StageHelper::stageHeight() - _spriteBottomBar->dyHeight() - y());
    _spriteBottom->addChild(_spriteBottomBar);
    // The event's toasts slide up from its own bar; the bar before gets them back when the event goes.
    if (!_parentToastBefore.lock()) _parentToastBefore = DlgPopupBottom::parent();
    DlgPopupBottom::setParent(_spriteBottomBar);
    setupNotify();
    plat::Juggler* juggler = _context->juggler();
    // Without a juggler there is nothing to wait with, so ready is called at once instead of after
    // the delay.
    if (!juggler) {
        if (ready) ready();
        return;
    }
    juggler->delayCall(kSecondsBarReady, [ready] {
               if (ready) ready();
           })
        ->setOwner(shared_from_this());
}

// Puts one menu in place of the one open; null just closes it.
void SpriteUISpecial::setupMenu(std::shared_ptr<SpriteMenuBackground> menu) {
    closeMenus();
    _spriteMenuCurrent = std::move(menu);
    if (!_spriteMenuCurrent) return;
    // Placed once on the stage: a menu may build its tabs only then, and they count in its height.
    _spriteTop->addChildAt(_spriteMenuCurrent, 0);
    const double dyBar = _spriteBottomBar ? _spriteBottomBar->y() : StageHelper::stageHeight() - y();
    // The factor lets the menu reach slightly behind the bar's top edge. With the bar at 860 and a
    // menu 500 high, y is 860 - 499 = 361 and the menu ends at 861.
    _spriteMenuCurrent->setY(dyBar - 0.998 * _spriteMenuCurrent->getHeightDisplay());
    moveTopMenuUp(false);
    std::weak_ptr<SpriteMenuBackground> weakMenu = _spriteMenuCurrent;
    _spriteMenuCurrent->addEventListener(plat::events::kRemovedFromStage, [weak = weakThis(), weakMenu](plat::Event& event) {
        auto self = weak.lock();
        // Passes over events whose target is something other than the menu itself. The menu is
        // held weakly, since a listener owning its own menu would keep it alive.
        if (!self || event.target() != weakMenu.lock().get()) return;
        if (self->_spriteMenuCurrent == weakMenu.lock()) self->_spriteMenuCurrent.reset();
        self->moveTopMenuUp(true);
    });
}

void SpriteUISpecial::closeMenus() {
    if (!_spriteMenuCurrent) return;
    // Moved out before closing, because close() may take the menu off the stage at once and run
    // the listener that resets this member. The local keeps the menu alive meanwhile.
    auto menu = std::move(_spriteMenuCurrent);
    menu->close();
}

void SpriteUISpecial::setWorkable(Workable* workable) {
    closeMenus();
    plat::Juggler* juggler = _context->juggler();
    if (!juggler) return;
    // Made once and kept; later calls only place it again and give it the new workable.
    if (!_spriteRotater) {
        _spriteRotater = SpriteWorkerRotator::create(*juggler);
        _spriteRotater->setName("worker_rotator");
        _spriteBottom->addChildAt(_spriteRotater, 0);
    }
    const double dxStage = StageHelper::stageWidth(), dyStage = StageHelper::stageHeight();
    _spriteRotater->setPosition(dxStage / 2, 0.6 * dyStage - y());
    _spriteRotater->setWorkable(workable);
    // On a stage 640 by 1000 the first value is min(230, 307.2) = 230; on one 400 wide the width
    // decides, with 192. The last is 50 - 600 = -550, which from the rotator at 600 comes out at
    // 50 on the stage.
    _spriteRotater->setCircle(std::min(0.23 * dyStage, 0.48 * dxStage), 0, 0.05 * dyStage - 0.6 * dyStage);
}

void SpriteUISpecial::addSpriteJob(std::shared_ptr<SpriteJobInfo> spriteJob, bool fFade) {
    plat::Juggler* juggler = _context->juggler();
    if (_spriteJob) {
        auto old = std::move(_spriteJob);
        // The old panel stays on the stage while it fades, so it must stop taking touches now.
        old->setTouchable(false);
        if (fFade && juggler) {
            auto fade = std::make_shared<plat::Tween>(old, kSecondsFade);
            fade->fadeTo(0).onComplete([old] { old->removeFromParent(true); });
            juggler->add(fade);
        } else {
            old->removeFromParent(true);
        }
    }
    // The new panel goes in at index 0, behind a fading old one, which uncovers it as it goes.
    // Null leaves the HUD without a panel.
    _spriteJob = std::move(spriteJob);
    if (!_spriteJob) return;
    _spriteJob->setY(52 / s());
    // Behind the bar and the rotator's figures, in front of nothing else of the HUD.
    _spriteBottom->addChildAt(_spriteJob, 0);
}

void SpriteUISpecial::addButtonHome() {
    if (_buttonHome) _buttonHome->removeFromParent(true);
    const double dxTouch = 20 / s();
    // The picture comes from the HUD's own store, so the button has to wait until loadUI() has
    // called back.
    _buttonHome = std::make_shared<ButtonTouchExtendable>(_assetmanUI->getTexture("home"), "", dxTouch, dxTouch);
    _buttonHome->setName("home");
    _buttonHome->setPosition(StageHelper::stageWidth() - _buttonHome->width() - 50 / s(), 80 / s());
    _buttonHome->addEventListener(plat::events::kTriggered, [weak = weakThis()](plat::Event&) {
        // Going home can remove and dispose this HUD during the call; the locked pointer keeps the
        // object alive until it returns.
        if (auto self = weak.lock()) self->onHome();
    });
    _spriteTop->addChild(_buttonHome);
    addButtonCheat();
}

void SpriteUISpecial::addButtonCheat() {
    if (_buttonCheat) _buttonCheat->removeFromParent(true);
    // Reset before the check, so that a rebuild with cheats turned off leaves no old button
    // behind.
    _buttonCheat.reset();
    if (!DebugMode::fShowCheat()) return;
    // Unseen in the corner, for a developer who knows it is there.
    _buttonCheat = DisplayH::makeButton("Cheat");
    _buttonCheat->setName("cheat");
    _buttonCheat->setAlpha(0);
    _buttonCheat->setPosition(StageHelper::stageWidth() - _buttonCheat->width(), 0);
    _buttonCheat->addEventListener(plat::events::kTriggered, [weak = weakThis()](plat::Event&) {
        if (auto self = weak.lock()) self->showCheat();
    });
    _spriteTop->addChild(_buttonCheat);
}

void SpriteUISpecial::onHome() {
    if (!Kgame::fStandalone()) {
        _context->goHomeFromEvent();
        return;
    }
    if (_context->screens) _context->screens->gotoHomeScreen();
}

// Taking off the layer's height fixes its lower edge rather than its top: with a stage of 1200,
// scale 1 and a height of 100, y is 340 and the edge is at 440.
double SpriteUISpecial::getSpriteAutoY() const { return StageHelper::stageHeight() - 760 / s() - _spriteAutoClick->height(); }

void SpriteUISpecial::dispose() {
    closeMenus();
    if (auto before = _parentToastBefore.lock()) DlgPopupBottom::setParent(before);
    // A load still under way returns early once the HUD is disposed, so its dialog has to be
    // closed here.
    if (_dlgLoading) _dlgLoading->close();
    _dlgLoading.reset();
    // Must come before the purge, or the event would still point at a store whose pictures are
    // gone.
    takeBackPictures();
    _assetmanUI->purge();
    plat::Sprite::dispose();
}
