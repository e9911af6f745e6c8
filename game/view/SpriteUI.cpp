/*
 * Builds the HUD in two stages and then switches its parts with the job and the menu on show.
 * create makes the object and starts loading pictures; onLoaded then builds the bars, buttons,
 * badge and side tab, while callers of ensureAtlas wait in a static queue polled on the engine's
 * juggler. A job switch goes through switchToWorkable and then addSpriteJob. The bottom menus open
 * through showMenuClass, which closes the menu before it, keeps one instance per menu type and
 * puts the children back in order. Callbacks hold the HUD weakly and do nothing once it is gone.
 */
#include "view/SpriteUI.h"

#include <algorithm>
#include <vector>

#include "app/LangH.h"
#include "app/MainUITester.h"
#include "assets/AssetBlock.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "assets/PictureLoader.h"
#include "platform/core/MainThreadQueue.h"
#include "data/CheevoMan.h"
#include "data/Kgame.h"
#include "data/achievements/Cheevo.h"
#include "data/KresourceSupply.h"
#include "data/Player.h"
#include "data/Workable.h"
#include "data/ship/Ship.h"
#include "helpers/AutoClicker.h"
#include "view/helpers/ButtonTouchExtendable.h"
#include "helpers/DebugMode.h"
#include "view/helpers/DisplayH.h"
#include "helpers/EventStrings.h"
#include "helpers/PlatHelper.h"
#include "view/helpers/StageHelper.h"
#include "platform/app/Engine.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Juggler.h"
#include "platform/display/Texture.h"
#include "platform/display/Tween.h"
#include "view/CheevoSideTab.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/SpriteKstonePower.h"
#include "view/SpriteTimeLeft.h"
#include "view/SpriteWorkerChooser.h"
#include "view/SpriteWorkerRotator.h"
#include "view/bottombar/SpriteBottomBar.h"
#include "view/dialog/DlgCheat.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgPrePreReset.h"
#include "view/jobinfo/SpriteJobInfo.h"
#include "view/bottombar/Koptionbottom.h"
#include "view/dialog/DlgPopupBottom.h"
#include "view/menu/MenuClass.h"
#include "view/menu/SpriteMenuBackground.h"
#include "view/menu/SpriteMenuBuilding.h"
#include "view/menu/SpriteMenuCities.h"
#include "view/menu/SpriteMenuResources.h"
#include "view/TutorialArrow.h"
#include "helpers/Tutorial.h"
#include "view/menu/SpriteMenuStones.h"
#include "view/menu/SpriteMenuTreasure.h"
#include "view/topbar/SpriteTopbar.h"

namespace {

// Divisor for design lengths: at scale 2, 40 / s() gives 20 stage units.
double s() { return AssetScale::scale(); }

// Serves both as the file name and as the texture key, so that the lookup in onLoaded finds what
// create loaded.
std::string sticonLumber() { return std::to_string(KresourceSupply::Lumber.iassetIcon()); }

}  // namespace

// Only stores its context and makes an empty store. The parts need shared_from_this, which works
// only once a shared_ptr owns the object, so create and onLoaded build them.
SpriteUI::SpriteUI(const std::shared_ptr<ScreenContext>& context)
    : _context(context), _assetman(std::make_unique<AssetStore>()) {}

// Defined here because the header only forward-declares AssetStore, and unique_ptr needs the
// complete type to delete it.
SpriteUI::~SpriteUI() = default;

std::shared_ptr<SpriteUI> SpriteUI::create(const std::shared_ptr<ScreenContext>& context,
                                           std::function<void()> callbackLoad, std::function<void()> callbackBottomBar) {
    auto hud = std::make_shared<SpriteUI>(context);
    hud->setVisible(!Kgame::fStandalone());
    // The narrow layout has its top bar before any picture is loaded; the widescreen one gets it
    // in onLoaded, in front of the button layer.
    if (!PlatHelper::fWidescreen) hud->buildTopbar();
    std::weak_ptr<SpriteUI> weak = hud;
    const std::string folderUi = AssetBlock::getFolder("ui", AssetScale::Large);
    PictureLoader::Files files{{folderUi + "home.png", "home"},
                               {folderUi + "Bg_Menu.png", "Bg_Menu"},
                               {folderUi + "Button_Cart.png", "Button_Cart"},
                               {folderUi + "lock.png", "lock"},
                               {AssetBlock::getFolder("icons", AssetScale::Large) + sticonLumber() + ".png", sticonLumber()}};
    // Two loads run one after the other: the HUD's own pictures, then the shared menu pictures. If
    // the HUD is gone by the end, neither callback is called.
    PictureLoader::load(*hud->_assetman, std::move(files), [weak, callbackLoad, callbackBottomBar] {
        DisplayH::loadMenuAssets([weak, callbackLoad, callbackBottomBar] {
            if (auto loaded = weak.lock()) loaded->onLoaded(callbackLoad, callbackBottomBar);
        });
    });
    return hud;
}

namespace {

// Loaded pictures alone do not open the gate: the screen manager must also report a top bar with a
// width above 0.
bool fAtlasReady() { return SpriteUI::fLoaded && ScreenMan::fHasTopbar() && ScreenMan::getWidthTopbar() > 0; }

// The callers still waiting for the gate, in the order they came, and the one check for them all,
// made every frame: the bottom bar and the home scene behind it appear the frame the gate opens.
std::vector<std::function<void()>>& waiting() {
    static std::vector<std::function<void()>> callbacks;
    return callbacks;
}

std::weak_ptr<plat::DelayedCall>& poll() {
    static std::weak_ptr<plat::DelayedCall> call;
    return call;
}

void answerWaiting() {
    // The list is taken out before the calls, so a callback may call ensureAtlas again without
    // changing the vector being walked. The clear guarantees an empty list, since a moved-from
    // vector has unspecified contents.
    auto callbacks = std::move(waiting());
    waiting().clear();
    for (auto& callback : callbacks)
        if (callback) callback();
}

void startPoll() {
    // At most one poll runs at a time, known by its weak pointer still being alive. Without an
    // engine nothing is started; the callbacks stay queued until a later ensureAtlas call starts
    // the poll or finds the gate open.
    if (!poll().expired() || !MainUITester::engine) return;
    poll() = MainUITester::engine->juggler().repeatCall(0, [] {
        if (!fAtlasReady()) return;
        // Cancelled before the callbacks run, as these may queue new callers.
        if (auto call = poll().lock()) call->cancel();
        answerWaiting();
    });
}

}  // namespace

void SpriteUI::ensureAtlas(std::function<void()> callback) {
    if (fAtlasReady()) {
        // Earlier callers go first even when this call finds the gate open before the poll does;
        // the poll then finds an empty queue and just ends.
        answerWaiting();
        if (callback) callback();
        return;
    }
    waiting().push_back(std::move(callback));
    startPoll();
}

// Callers still waiting are dropped without an answer, and the poll is cancelled with them.
void SpriteUI::resetStatics() {
    fLoaded = false;
    waiting().clear();
    if (auto call = poll().lock()) call->cancel();
    workableCurrent = nullptr;
}

// The pointer is borrowed from the context, so fetch it anew for each use and check it for null.
plat::Juggler* SpriteUI::juggler() const {
    const auto context = _context.lock();
    return context ? context->juggler() : nullptr;
}

double SpriteUI::dyTopbar() const { return _spriteTopbar ? _spriteTopbar->height() : 0; }

double SpriteUI::dyBottomHeight() const { return _spriteBottomBar ? _spriteBottomBar->dyHeight() : 0; }

// With scale 1, a stage 2000 high, bars of 150 and 250 and no squeeze this gives 2000 - 250 - 150
// - 40 = 1560. While either bar is missing it is the stage height less 200 design units, here
// 1800.
double SpriteUI::dyBottom() const {
    if (!_spriteTopbar || !_spriteBottomBar) return StageHelper::stageHeight() - 200 / s();
    return StageHelper::stageHeight() - dyBottomHeight() - dyTopbar() - 40 / s() - y();
}

double SpriteUI::getWidthTopbar() const { return _spriteTopbar ? _spriteTopbar->width() : StageHelper::stageWidth(); }

// The move is relative, so a second call adds to the first. Children meant to stand at a fixed
// stage height subtract y() from their position, as the bottom bar and the side tab do; they must
// be placed after the squeeze to account for it.
void SpriteUI::squeeze(double dy) {
    _dySqueeze = dy;
    setY(y() + dy);
}

void SpriteUI::buildTopbar() {
    // The bar is a child of the HUD, so strong references in its callbacks would form a cycle that
    // keeps both alive.
    std::weak_ptr<SpriteUI> weak = std::static_pointer_cast<SpriteUI>(shared_from_this());
    _spriteTopbar = SpriteTopbar::create(
        [weak] {
            auto self = weak.lock();
            // Keeps the job panel 40 design units below the bar, the same place addSpriteJob gives
            // it, when the bar's height has changed.
            if (self && self->_spriteJob) self->_spriteJob->setY(self->dyTopbar() + 40 / s());
        },
        [weak] {
            if (auto self = weak.lock()) self->onStoneClick();
        });
    addChild(_spriteTopbar);
}

void SpriteUI::onLoaded(const std::function<void()>& callbackLoad, const std::function<void()>& callbackBottomBar) {
    // Set before the parts are built, so an ensureAtlas call made during the building no longer
    // waits for the pictures.
    fLoaded = true;
    std::weak_ptr<SpriteUI> weak = std::static_pointer_cast<SpriteUI>(shared_from_this());
    _spriteBottomBar = SpriteBottomBar::create(
        _context.lock(), *_assetman,
        [weak](Koptionbottom& option) {
            if (auto self = weak.lock()) self->onButtonBottomClick(option);
        },
        [weak, callbackBottomBar] {
            // Without a juggler the bar is not placed and callbackBottomBar is not called.
            if (auto self = weak.lock(); !self || !self->juggler()) return;
            // Placed once create() has returned the bar: right after the work at hand rather than
            // at the next frame, so the home scene behind it can open in this one.
            plat::MainThreadQueue::instance().post([weak, callbackBottomBar] {
                // Looked up again because the HUD may have gone between the post and this call.
                auto self = weak.lock();
                if (!self || !self->_spriteBottomBar) return;
                const auto& bar = self->_spriteBottomBar;
                // Children are placed relative to the HUD: with a stage 2000 high, a bar of 250
                // and a squeeze of 30, y is 1720, which is 1750 on the stage.
                bar->setY(StageHelper::stageHeight() - bar->dyHeight() - self->y());
                self->addChild(bar);
                DlgPopupBottom::setParent(bar);
                DlgPopupTutorial::setParent(bar);
                if (callbackBottomBar) callbackBottomBar();
            });
        });
    _spriteButtons = std::make_shared<plat::Sprite>();
    addChild(_spriteButtons);
    // Must come before buildButtons, which reads the top bar's height to place its buttons.
    if (PlatHelper::fWidescreen) buildTopbar();
    buildButtons(_assetman->getTexture(sticonLumber()));
    buildKstonePower();
    buildCheevoSideTab();
    _listenPowerStone = plat::ScopedListener(Player::inst().events(), std::string(EventStrings::POWER_STONE_ADDED),
                                             [weak](plat::Event&) {
                                                 if (auto self = weak.lock()) self->buildKstonePower();
                                             });
    if (!Player::inst().fNewLevelSystem && !Kgame::fStandalone()) {
        DlgOkay::show("Sorry, you are on an old level system that was removed years ago and must do a reset to "
                      "continue playing the game.  You will keep all your Artifacts and Stones, however.",
                      [] { DlgPrePreReset::open(false); });
    }
    // Does not wait for the bottom bar, which is placed by a posted call; code that needs the bar
    // belongs in callbackBottomBar.
    if (callbackLoad) callbackLoad();
}

void SpriteUI::buildButtons(const std::shared_ptr<plat::Texture>& textureLumber) {
    // One length serves as the extra touch margin and as the gap to the stage edge and the top
    // bar. At scale 1 under a bar of 150, the resources button stands at (20, 170).
    const double dxTouch = 20 / s();
    _buttonResources = std::make_shared<ButtonTouchExtendable>(textureLumber, "", dxTouch, dxTouch);
    _buttonResources->setScale(PlatHelper::fWidescreen ? 1.5 : 1.2);
    _buttonResources->setPosition(dxTouch, dyTopbar() + dxTouch);
    _buttonResources->setName("resources");
    std::weak_ptr<SpriteUI> weak = std::static_pointer_cast<SpriteUI>(shared_from_this());
    // The resources menu comes with the menus; until then it opens the way the options' menus do.
    _buttonResources->addEventListener(plat::events::kTriggered, [weak](plat::Event&) {
        if (auto self = weak.lock()) self->openMenuResource();
    });
    _spriteButtons->addChild(_buttonResources);

    _buttonHome = std::make_shared<ButtonTouchExtendable>(_assetman->getTexture("home"), "", dxTouch, dxTouch);
    // Takes the size of the resources button, which must therefore have its scale by now. The
    // width is set before the position, which is counted from the right edge: 1000 - 120 - 20 =
    // 860 for a button of 120 on a stage of 1000.
    _buttonHome->setWidth(_buttonResources->width());
    _buttonHome->setHeight(_buttonResources->height());
    _buttonHome->setPosition(StageHelper::stageWidth() - _buttonHome->width() - dxTouch, _buttonResources->y());
    _buttonHome->setName("home");
    _buttonHome->addEventListener(plat::events::kTriggered, [context = _context](plat::Event&) {
        if (auto shown = context.lock(); shown && shown->screens) shown->screens->gotoHomeScreen();
    });
    _spriteButtons->addChild(_buttonHome);
    if (Tutorial::fEnabled && !Kgame::fStandalone()) {
        // Leaving for the home screen is blocked until the tutorial's completion listener enables
        // the button again.
        _buttonHome->setEnabled(false);
        Tutorial::addListenerComplete([weak] {
            if (auto self = weak.lock()) self->_buttonHome->setEnabled(true);
        });
    }

    // Everything below is for the cheat button alone; a button for all players must be added above
    // this return.
    if (!DebugMode::fShowCheat()) return;
    _buttonCheat = DisplayH::makeButton("Cheat");
    _buttonCheat->setPosition(StageHelper::stageWidth() - _buttonCheat->width() - dxTouch,
                              _buttonHome->y() + _buttonHome->height() + dxTouch);
    _buttonCheat->setName("cheat");
    _buttonCheat->addEventListener(plat::events::kTriggered, [](plat::Event&) { DlgCheat::show(); });
    _spriteButtons->addChild(_buttonCheat);
}

void SpriteUI::buildKstonePower() {
    // The old badge goes first, so a call made when no stone is running simply leaves the HUD
    // without one. Both player values are checked because they are dereferenced below.
    if (_spriteKstonePower) _spriteKstonePower->removeFromParent(true);
    _spriteKstonePower.reset();
    Player& player = Player::inst();
    if (!player.fHasPowerStone() || !player.timeleftPower()) return;
    _spriteKstonePower = SpriteKstonePower::create(_context.lock(), *player.kstonePower(), *player.timeleftPower());
    _spriteKstonePower->setPosition(0.02 * StageHelper::stageWidth(), 0.6 * StageHelper::stageHeight());
    addChildAt(_spriteKstonePower, 0);
}

void SpriteUI::switchToWorkable(Workable* workable) {
    // Stored as given, before workable is set to null for a job that takes no workers, so the
    // static still names the job on show.
    workableCurrent = workable;
    closeMenus();
    if (_spriteMenuTop) _spriteMenuTop->removeFromParent(false);
    if (workable && !workable->fWorkableCurrent()) workable = nullptr;
    // A trip that has ended takes no more crew; its outcome stands where the chooser would.
    const auto* ship = dynamic_cast<const Ship*>(workable);
    // Only the chooser is emptied for a finished trip; the rotator and the time-left box still get
    // the ship. With a null workable the cast gives null and crewed is null too.
    Workable* crewed = ship && ship->fTripFinished() ? nullptr : workable;
    if (!_spriteWorkerChooser) {
        _spriteWorkerChooser = SpriteWorkerChooser::create(crewed);
        _spriteWorkerChooser->setPosition(40 / s(), 0.245 * StageHelper::stageHeight());
        addChild(_spriteWorkerChooser);
    } else {
        _spriteWorkerChooser->setWorkable(crewed);
    }
    placeRotator(workable);
    // The box is bound to its job when it is made, so each switch replaces it, and without a job
    // there is none.
    if (_spriteTimeLeft) _spriteTimeLeft->removeFromParent(true);
    _spriteTimeLeft.reset();
    if (workable) {
        _spriteTimeLeft = std::make_shared<SpriteTimeLeft>(_context.lock(), workable, LS("hud.time_left"));
        _spriteTimeLeft->setPosition(40 / s(), _spriteWorkerChooser->y() + 216 / s());
        // Inserted at the chooser's own index, which puts it directly behind the chooser. The
        // chooser must already be a child here.
        addChildAt(_spriteTimeLeft, getChildIndex(_spriteWorkerChooser.get()));
    }
    // A running auto clicker belongs to the job it was started on.
    if (AutoClicker::fActivated()) AutoClicker::deactivate();
}

void SpriteUI::placeRotator(Workable* workable) {
    // Without the asset host's juggler the rotator is left as it is, neither made nor given the
    // new job.
    plat::Juggler* juggler = AssetHost::juggler();
    if (!juggler) return;
    if (!_spriteWorkerRotator) {
        _spriteWorkerRotator = SpriteWorkerRotator::create(*juggler);
        _spriteWorkerRotator->setName("worker_rotator");
        addChildAt(_spriteWorkerRotator, 0);
    }
    // Around the middle of the job's picture, which the scenes stand with its foot at 83% of the
    // stage height; new workers come down from the top centre of the stage.
    const double dxStage = StageHelper::stageWidth(), dyStage = StageHelper::stageHeight();
    const double xCentre = dxStage / 2, yCentre = 0.6 * dyStage - y();
    _spriteWorkerRotator->setPosition(xCentre, yCentre);
    _spriteWorkerRotator->setWorkable(workable);
    // The circle takes the smaller of the two limits, so it fits narrow stages: at 1000 by 2000,
    // min(460, 480) = 460. The entry point is an offset from the rotator's centre: with no
    // squeeze, 100 - 1200 = -1100, and a squeeze cancels out.
    _spriteWorkerRotator->setCircle(std::min(0.23 * dyStage, 0.48 * dxStage), dxStage / 2 - xCentre,
                                    0.05 * dyStage - y() - yCentre);
}

void SpriteUI::addSpriteJob(std::shared_ptr<SpriteJobInfo> spriteJob, bool fAnimate) {
    if (_spriteJob) {
        // Moved out of the slot at once so the new panel can take it while the old one fades. The
        // tween's end callback keeps the old panel alive until then, and it takes no touches
        // meanwhile.
        auto old = std::move(_spriteJob);
        old->setTouchable(false);
        if (plat::Juggler* j = juggler(); fAnimate && j) {
            auto fade = std::make_shared<plat::Tween>(old, 1.0);
            fade->fadeTo(0).onComplete([old] { old->removeFromParent(true); });
            j->add(fade);
        } else {
            old->removeFromParent(true);
        }
    }
    _spriteJob = std::move(spriteJob);
    // A null panel empties the slot; the old one has already been removed or is fading out.
    if (!_spriteJob) return;
    if (_spriteTopbar) _spriteJob->setY(dyTopbar() + 40 / s());
    addChild(_spriteJob);
    if (plat::Juggler* j = juggler(); fAnimate && j) {
        _spriteJob->setAlpha(0);
        auto fade = std::make_shared<plat::Tween>(_spriteJob, 1.0);
        fade->fadeTo(1);
        j->add(fade);
    }
    // addChild put the panel in front of everything, bars and open menus included; this moves it
    // back among the scene parts.
    restoreLayering();
}

void SpriteUI::buildCheevoSideTab() {
    // Only the base game has achievements.
    if (Kgame::fStandalone()) return;
    _cheevoSideTab = std::make_shared<CheevoSideTab>(_context.lock(), Cheevo::cheevomanDefault());
    // Below the top bar's buttons and the stones standing beside a scene's picture.
    _cheevoSideTab->setPosition(StageHelper::stageWidth() - _cheevoSideTab->dxWidthButton(),
                                0.35 * StageHelper::stageHeight() - y());
    addChild(_cheevoSideTab);
    // If the list loads later, enableCheevo brings the tab up to date instead.
    if (Cheevo::cheevomanDefault().fLoaded()) _cheevoSideTab->enable();
}

void SpriteUI::enableTutorial() {
    // The resources button exists only after onLoaded, so a call before that does nothing and is
    // not remembered.
    if (!Tutorial::fEnabled || Kgame::fStandalone() || !_buttonResources) return;
    TutorialArrow::point(_buttonResources, "right", TutStep::FirstHarvestResourceClick);
    std::weak_ptr<plat::Button> weak = _buttonResources;
    Tutorial::addEventListenerStepComplete(TutStep::CollectClick, [weak] {
        // The second arrow comes after the collect step, pointing at the same button if it still
        // exists.
        if (auto button = weak.lock()) TutorialArrow::point(button, "right", TutStep::SecondHarvestResourceClick);
    });
}

void SpriteUI::enableCheevo() {
    if (_cheevoSideTab) _cheevoSideTab->reset();
}

void SpriteUI::resetCheevoSidetab() {
    if (_cheevoSideTab && _cheevoSideTab->fLoaded()) _cheevoSideTab->reset();
}

void SpriteUI::restoreLayering() {
    // Listed front to back: each part is sent to index 0 and pushes the earlier ones forward, so
    // the rotator ends rearmost and the chooser frontmost of the six. Bars, menus and the side tab
    // stay in front of them all. A new scene part needs its place in this list.
    const std::shared_ptr<plat::DisplayObject> rgdob[] = {_spriteWorkerChooser, _spriteJob, _spriteButtons,
                                                          _spriteTimeLeft, _spriteKstonePower, _spriteWorkerRotator};
    for (const auto& dob : rgdob)
        if (dob && dob->parent() == this) setChildIndex(dob.get(), 0);
}

void SpriteUI::onButtonBottomClick(Koptionbottom& koptionbottom) {
    // The open menu's own button shows it again, refreshed: its close control is the way out.
    if (koptionbottom.classMenu) showMenuClass(*koptionbottom.classMenu);
}

void SpriteUI::onStoneClick() { showMenuClass(MenuClass::of<SpriteMenuStones>()); }

SpriteMenuBackground& SpriteUI::showMenuClass(const MenuClass& classMenu) {
    // Runs before reinit, so even the menu already on show is closed, refreshed and added again.
    closeMenus();
    auto& menu = _mpclassMenu_sprite[classMenu.type];
    if (menu) {
        menu->reinit();
    } else {
        menu = classMenu.make(*_assetman, _context.lock());
        // The listener belongs to the menu itself, so it takes a raw pointer; a shared one would
        // keep the menu alive through its own listener.
        SpriteMenuBackground* raw = menu.get();
        std::weak_ptr<SpriteUI> weak = std::static_pointer_cast<SpriteUI>(shared_from_this());
        menu->addEventListener(plat::events::kAddedToStage, [weak, raw](plat::Event&) {
            auto self = weak.lock();
            if (!self) return;
            ScreenMan::pauseMainDisplay();
            const double dyBar = self->_spriteBottomBar ? self->_spriteBottomBar->y() : StageHelper::stageHeight();
            // Worked out each time the menu comes on stage, as its height may differ. With the bar
            // at 1750 and a menu 1000 high, y is 752, so the foot reaches 2 units behind the bar.
            raw->setY(dyBar - 0.998 * raw->getHeightDisplay());
            self->adjustMenuTop();
        });
        menu->addEventListener(plat::events::kRemovedFromStage, [weak](plat::Event&) {
            ScreenMan::unpauseMainDisplay();
            auto self = weak.lock();
            plat::Juggler* j = self ? self->juggler() : nullptr;
            if (!j) return;
            // After the close has finished: the resources menu goes with the bottom menu.
            j->delayCall(0.001, [weak] {
                auto hud = weak.lock();
                if (hud && hud->_spriteMenuTop) hud->_spriteMenuTop->removeFromParent(false);
            });
        });
        // The horizontal place is chosen once, when the menu is made; later openings keep it.
        const double dxStage = StageHelper::stageWidth();
        if (classMenu == MenuClass::of<SpriteMenuStones>()) {
            menu->setX((dxStage - StageHelper::getWidthDlg()) / 2);
        } else if (PlatHelper::fWidescreen && _spriteBottomBar) {
            // Beside the button that opens it, within the stage.
            for (const auto& button : _spriteBottomBar->rgbuttonbottom()) {
                if (!button->fLinkedClass(classMenu)) continue;
                const plat::Rect bounds = button->getBounds(this);
                const double x = bounds.x - bounds.width / 2 - menu->width() / 2;
                // A button at x 900, 100 wide, and a menu of 400 give 900 - 50 - 200 = 650, held
                // to 600 on a stage of 1000. The inner max keeps the upper limit from falling
                // below 0 for a menu wider than the stage, which std::clamp does not allow.
                menu->setX(std::clamp(x, 0.0, std::max(0.0, dxStage - menu->width())));
                break;
            }
        }
    }
    // Must be set before addChildAt: the added-to-stage listener calls adjustMenuTop, which looks
    // for the open bottom menu here and would otherwise give the resources menu its full height.
    _spriteMenuBottom = menu;
    // In front of every HUD part but the bottom bar and an open resources menu.
    int index = numChildren();
    for (const plat::DisplayObject* dob : {static_cast<plat::DisplayObject*>(_spriteBottomBar.get()),
                                           static_cast<plat::DisplayObject*>(_spriteMenuTop.get())})
        if (dob && dob->parent() == this) index = std::min(index, getChildIndex(dob));
    addChildAt(menu, index);
    restoreLayering();
    return *menu;
}

void SpriteUI::closeMenus() {
    if (!_spriteMenuBottom) return;
    // The slot is emptied before close runs, so a nested call finds nothing to close. The menu
    // itself lives on in the map for its next opening.
    auto menu = std::move(_spriteMenuBottom);
    menu->close();
}

bool SpriteUI::closeMenuShown() {
    // Checks the stage as well as the pointer, since the resources menu is kept after it is
    // closed.
    if (_spriteMenuBottom && _spriteMenuBottom->stage()) {
        closeMenus();
        return true;
    }
    if (_spriteMenuTop && _spriteMenuTop->stage()) {
        _spriteMenuTop->close();
        return true;
    }
    return false;
}

void SpriteUI::linkToMenuBuilding(const Kbuildable* kbuildable, int level) {
    // The menu must be shown first: that creates or refreshes it, and a refresh after the link
    // could undo the selection. The cast relies on this option's class making a
    // SpriteMenuBuilding; the stones and maps links rest on the same rule.
    auto& menu = static_cast<SpriteMenuBuilding&>(showMenuClass(*Koptionbottom::Build.classMenu));
    menu.linkToBuild(kbuildable, level);
}

void SpriteUI::linkToMenuStones(std::vector<Kstone*> rgkstone) {
    auto& menu = static_cast<SpriteMenuStones&>(showMenuClass(MenuClass::of<SpriteMenuStones>()));
    menu.linkToStones(std::move(rgkstone));
}

void SpriteUI::linkToMenuBuy() { linkToMenuStones({}); }

void SpriteUI::linkToMenuUpdates() { showMenuClass(*Koptionbottom::Updates.classMenu); }

void SpriteUI::linkToMenuMaps(std::function<void(MapTreasure&)> callback) {
    auto& menu = static_cast<SpriteMenuTreasure&>(showMenuClass(*Koptionbottom::Treasure.classMenu));
    menu.selectMapsMenu(std::move(callback));
}

void SpriteUI::linkToMenuCity(std::function<void(City&)> callbackCity) {
    // A cities menu still open drops its picker as it closes: the new one is set after that.
    closeMenus();
    SpriteMenuCities::callbackCity = std::move(callbackCity);
    // Its own closeMenus call finds no open menu now, so the callback just set is not dropped by a
    // close.
    showMenuClass(*Koptionbottom::Cities.classMenu);
}

void SpriteUI::openMenuResource(std::function<void(Kresource&)> callbackKresourceChoose,
                                std::vector<Kresource*> rgkresourceAllow) {
    if (!_spriteMenuTop) _spriteMenuTop = std::make_shared<SpriteMenuResources>(*_assetman, _context.lock());
    // Runs at each opening, so the empty defaults replace the callback and the allowed list of an
    // earlier picker.
    static_cast<SpriteMenuResources&>(*_spriteMenuTop).update(std::move(callbackKresourceChoose),
                                                              std::move(rgkresourceAllow));
    _spriteMenuTop->setY(-0.0055 * _spriteMenuTop->height());
    // Added in front of all children, and before adjustMenuTop, which ignores a menu that is not a
    // child of the HUD.
    addChild(_spriteMenuTop);
    adjustMenuTop();
}

void SpriteUI::adjustMenuTop() {
    auto* top = dynamic_cast<SpriteMenuResources*>(_spriteMenuTop.get());
    if (!top || top->parent() != this) return;
    // The bottom menu's y is its upper edge in the HUD's coordinates, which the resources menu
    // shares as a sibling. It has to be set before this is called, as the added-to-stage listener
    // does.
    if (_spriteMenuBottom && _spriteMenuBottom->parent() == this) top->moveUp(_spriteMenuBottom->y());
    else top->moveDown();
}
