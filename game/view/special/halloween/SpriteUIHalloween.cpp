/*
 * Builds the event's overlay in stages and keeps its badges, locks and menus in step with the
 * player's save. The first stage loads the pictures and adds the parts that need nothing more; the
 * bottom bar comes from a later callback, and the tutorial and the locks wait for that bar.
 * Opening a menu pauses the fight, and the removal of that menu from the stage resumes it.
 * Callbacks hold the object weakly, so they do nothing once it is gone, and the subscriptions are
 * members that dispose lets go.
 */
#include "view/special/halloween/SpriteUIHalloween.h"

#include <numbers>

#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "data/Kresource.h"
#include "data/NotMan.h"
#include "data/achievements/Cheevo.h"
#include "data/leaderboard/Kleaderboard.h"
#include "helpers/DebugMode.h"
#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "special/CheevoManSpecial.h"
#include "special/TutSpecial.h"
#include "special/halloween/ClickModifier.h"
#include "special/halloween/ForcedReset.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MoonCookieGift.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "special/halloween/UpgradeItem.h"
#include "view/ScreenContext.h"
#include "view/SpriteWorkerRotator.h"
#include "view/TutSpecialArrow.h"
#include "view/bottombar/ButtonBottom.h"
#include "view/bottombar/SpriteBottomBar.h"
#include "view/effects/StonePicture.h"
#include "view/dialog/DlgBuyBag.h"
#include "view/dialog/DlgOkay.h"
#include "view/helpers/ButtonTouchExtendable.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "view/menu/SpriteMenuBackground.h"
#include "view/special/DlgSpecialEvent.h"
#include "view/special/halloween/DlgCheatHalloween.h"
#include "view/special/halloween/DlgMoonCookie.h"
#include "view/special/halloween/CandyUpsell.h"
#include "view/special/halloween/HudCandy.h"
#include "view/special/halloween/ScreenManHalloween.h"
#include "view/special/halloween/SpriteButtonGhost.h"
#include "view/special/halloween/SpriteMenuCheevo.h"
#include "view/special/halloween/SpriteMenuMonSpecial.h"
#include "view/special/halloween/SpriteMenuMonster.h"
#include "view/special/halloween/SpriteMenuUpdatesHalloween.h"
#include "view/special/halloween/SpriteMenuUpgradeHalloween.h"
#include "view/topbar/SpriteLevelbar.h"

namespace {

// Asked anew at each use instead of being kept. Lengths are divided by it: at a scale of 2, 50 /
// s() comes to 25.
double s() { return AssetScale::scale(); }

constexpr plat::Color kColorLevelbar = 0xFFFF00;
constexpr double kScaleLevelbar = 1.2;
constexpr double kScaleHome = 1.3;

}  // namespace

// The base receives the same two objects; they are kept here again under their own types, so the
// event's members need no cast. Both are references and must outlive the HUD. The options given
// std::nullopt get their picture in addBottombar, once the textures are loaded.
SpriteUIHalloween::SpriteUIHalloween(std::shared_ptr<ScreenContext> context, SpecialDataHalloween& specialdata,
                                     SpecialPlayerHalloween& specialplayer)
    : SpriteUISpecial(std::move(context), specialdata, specialplayer), _specialdata(specialdata),
      _specialplayer(specialplayer), _optionUpgrades("Upgrades", "Button_Skills"), _optionStones("Stones", std::nullopt),
      _optionUpdates("Updates", "Button_Updates"), _optionCheevo("Cheevo", std::nullopt),
      _optionGhost("Ghost", std::nullopt), _optionSpecial("Special", std::nullopt),
      _upsellCandy(std::make_shared<CandyUpsell>(specialdata)) {}

SpriteUIHalloween::~SpriteUIHalloween() = default;

// Needs an owning shared_ptr already, because shared_from_this throws without one; it cannot be
// called from the constructor.
void SpriteUIHalloween::start(std::function<void()> callback) {
    std::weak_ptr<SpriteUIHalloween> weak = std::static_pointer_cast<SpriteUIHalloween>(shared_from_this());
    loadUI("halloween", [weak, callback = std::move(callback)] {
        auto self = weak.lock();
        // The load can end after the HUD is gone; then nothing is built and callback does not run.
        if (!self) return;
        self->showForceReset();
        self->addLevelbar();
        self->_subNewDay = Dispatcher::listen(hub::newDay, [weak] {
            if (auto shown = weak.lock()) shown->checkCookie();
        });
        // The listener above hears only later changes of day, so the present day is checked by
        // hand.
        self->checkCookie();
        followMonsterWithCandies(self->_specialdata, weak);
        // The bar and its menus show the candies: it waits for their pictures, the Jawbreaker's first.
        getStonePictureStill(self->_specialdata.kstoneArmorBreak, [weak](std::shared_ptr<plat::DisplayObject>) {
            // Something else may still hold the HUD after dispose, so a live pointer alone does
            // not prove that the bar may be added.
            if (auto shown = weak.lock(); shown && !shown->isDisposed()) shown->addBottombar();
        });
        // A rotater that exists by now is left as it is.
        if (!self->spriteRotater()) self->setWorkable(nullptr);
        self->addButtonMonster();
        self->addButtonHome();
        if (callback) callback();
    });
}

// The options' pictures are filled in before setupBottombar receives the options. They are handed
// over by address, which is why they are members and not locals.
void SpriteUIHalloween::addBottombar() {
    AssetStore& pictures = assetmanUI();
    _optionStones.texture = pictures.getTexture("buttonCandy");
    _optionCheevo.texture = pictures.getTexture("parchment");
    _spriteButtonGhost = std::make_shared<SpriteButtonGhost>(_specialplayer, framesTrap(), context()->juggler());
    _optionGhost.dobDefault = _spriteButtonGhost;
    _optionSpecial.texture = pictures.getTexture("star");
    setupBottombar([weak = weakSelf()] {
        auto shown = weak.lock();
        if (!shown) return;
        shown->startTutorial();
        shown->setupLocks();
    },
                   {&_optionUpgrades, &_optionStones, &_optionUpdates, &_optionCheevo, &_optionGhost, &_optionSpecial},
                   0, 1);
}

// Picture and description are queued under the one name stAtlasTrap, so framesTrap can ask for the
// atlas and, failing that, for the plain picture by the same name.
void SpriteUIHalloween::loadMore(AssetStore& assetman, PictureLoader::Files& files) {
    files.emplace_back(stFileTrap, stAtlasTrap);
    PictureLoader::queueFromDevice(assetman, stFileTrapAtlas, stAtlasTrap, AssetStore::Kind::Xml);
}

// The list holds at least one entry. An atlas without frames under "Trap_" is treated like a
// missing atlas and falls through to the single picture.
std::vector<std::shared_ptr<plat::Texture>> SpriteUIHalloween::framesTrap() const {
    if (const auto atlas = assetmanUI().getTextureAtlas(stAtlasTrap)) {
        auto frames = atlas->getTextures("Trap_");
        if (!frames.empty()) return frames;
    }
    // Without its description the trap is its one picture, or the stand-in of a missing one.
    const auto picture = assetmanUI().getTexture(stAtlasTrap);
    return {picture ? picture : PictureLoader::placeholderTexture()};
}

void SpriteUIHalloween::addLevelbar() {
    _spriteLevelbar = std::make_shared<SpriteLevelbar>(_specialdata.getClickHelper(), kColorLevelbar);
    _spriteLevelbar->setName("levelbar");
    // The scale is set before the width is read for centring. With a stage 1000 wide and a bar 360
    // wide, x is (1000 - 360) / 2 = 320.
    _spriteLevelbar->setScale(kScaleLevelbar);
    _spriteLevelbar->setPosition((StageHelper::stageWidth() - _spriteLevelbar->width()) / 2, 100 / s());
    spriteBottom()->addChild(_spriteLevelbar);
}

std::weak_ptr<SpriteUIHalloween> SpriteUIHalloween::weakSelf() {
    return std::static_pointer_cast<SpriteUIHalloween>(shared_from_this());
}

const std::vector<std::string>& SpriteUIHalloween::linesTutorial() {
    static const std::vector<std::string> rgst{
        "Thank God you've arrived, our Town has been overrun with these damn Beasts.",
        "I'm doing all I can to vanquish this evil, but I'll need your help..."};
    return rgst;
}

// Only asks: the save is changed in onForceReset, which the dialog's callback runs.
void SpriteUIHalloween::showForceReset() {
    if (!_specialplayer.fShowForceReset()) return;
    auto dlg = std::make_shared<DlgOkay>(stForceReset, [weak = weakSelf()] {
        if (auto self = weak.lock()) self->onForceReset();
    });
    dlg->setName("forceReset");
    dlg->setOkayText(stForceResetButton);
    dlg->updateHeight();
    dlg->showModal();
}

void SpriteUIHalloween::onForceReset() {
    const auto result = ForcedReset::run(_specialdata, _specialplayer);
    // The bag's window needs both a finished reset and a bag in the result; the dereference relies
    // on that second test.
    if (result.fDone && result.changed.kbuybag) DlgBuyBag::showBought(*result.changed.kbuybag, result.changed.rgloot, {}, {});
    // The day's cookies waited for the save to open again.
    checkCookie();
}

// Reached at the start, on a new day and after the forced reset dialog. fDue is asked each time,
// so a call with no gift due does nothing.
void SpriteUIHalloween::checkCookie() {
    if (MoonCookieGift::fDue(_specialplayer)) DlgMoonCookie::collectAndShow(_specialdata, _specialplayer);
}

// Returns null while the bar is not built yet or has no option of that name, so callers test the
// result. The button belongs to the bar; listeners look it up again when they fire instead of
// keeping the pointer.
ButtonBottom* SpriteUIHalloween::buttonBottom(const std::string& stOption) const {
    if (!spriteBottomBar()) return nullptr;
    for (const auto& button : spriteBottomBar()->rgbuttonbottom())
        if (button->koptionBottom().stname == stOption) return button.get();
    return nullptr;
}

// Listeners hear only what changes after they are added, so each badge is also worked out once on
// the spot. Running this again replaces the earlier subscriptions instead of adding to them.
void SpriteUIHalloween::setupNotify() {
    auto weak = weakSelf();
    if (ButtonBottom* cheevo = buttonBottom(_optionCheevo.stname)) {
        cheevo->removeNotify();
        _rgsubCheevo.clear();
        bool fNeedsCollected = false;
        if (_specialdata.cheevoman) {
            for (const auto& achievement : _specialdata.cheevoman->rg()) {
                Cheevo* raw = achievement.get();
                fNeedsCollected = fNeedsCollected || raw->fNeedsCollected();
                // raw is borrowed from cheevoman, so the achievements must outlive these
                // subscriptions, which end in dispose or at the next setup.
                _rgsubCheevo.emplace_back(raw->events(), Cheevo::kComplete, [weak, raw](plat::Event&) {
                    auto self = weak.lock();
                    // Completion alone does not raise the badge: the achievement must still be
                    // waiting to be collected when the event arrives.
                    if (!self || !raw->fNeedsCollected()) return;
                    if (ButtonBottom* button = self->buttonBottom(self->_optionCheevo.stname)) button->showNotify();
                });
            }
        }
        if (fNeedsCollected) cheevo->showNotify();
    }
    _subUpdates = _specialdata.notman->addCallbackChange([weak] {
        if (auto self = weak.lock()) self->onUpdatesChange();
    });
    onUpdatesChange();
    _subSpecialPlayer = plat::ScopedListener(_specialplayer.events(), plat::events::kChange, [weak](plat::Event&) {
        if (auto self = weak.lock()) self->onChangeMonster();
    });
    _rgsubBoss.clear();
    for (Kmonster* kmonster : Kmonster::rg()) {
        // The same filter as in onChangeMonster, so the monsters watched are the ones the badge
        // looks at.
        if (!kmonster->fSolo()) continue;
        _rgsubBoss.emplace_back(kmonster->events(), std::string(Kmonster::EVENT_COMPLETE), [weak](plat::Event&) {
            if (auto self = weak.lock()) self->onChangeMonster();
        });
    }
    onChangeMonster();
    // The count is redone on the timer's ticks, which spares a listener on every resource that an
    // upgrade may cost.
    _subSecond = TimerGlobalSeconds::addEventListener([weak] {
        if (auto self = weak.lock()) self->checkCanUpgrade();
    });
    checkCanUpgrade();
}

// Shows a plain badge without a number: one update and five look alike, and zero takes the badge
// away.
void SpriteUIHalloween::onUpdatesChange() {
    ButtonBottom* button = buttonBottom(_optionUpdates.stname);
    if (!button) return;
    if (_specialdata.notman->getCBuildUpdates() > 0) button->showNotify();
    else button->removeNotify();
}

// Takes the badge down first, then puts it back at the first solo monster that calls for it; when
// none does, it stays down.
void SpriteUIHalloween::onChangeMonster() {
    ButtonBottom* button = buttonBottom(_optionSpecial.stname);
    if (!button) return;
    button->removeNotify();
    for (const Kmonster* kmonster : Kmonster::rg()) {
        if (!kmonster->fSolo()) continue;
        // An unseen monster counts only if it is not locked, a dead one in either case. Unseen,
        // locked and alive gives (true && false) || false, so no badge; unseen and unlocked gives
        // one.
        if ((!kmonster->fSeen && !kmonster->fLocked()) || kmonster->fDead()) {
            button->showNotify();
            return;
        }
    }
}

// Adds the event's own upgrades to those of the current monster's click modifiers. With 2 payable
// in the first group and 1 in the second the badge shows 3; without a current monster it shows 2.
void SpriteUIHalloween::checkCanUpgrade() {
    ButtonBottom* button = buttonBottom(_optionUpgrades.stname);
    if (!button) return;
    int c = 0;
    for (const auto& upgradeitem : _specialdata.rgupgradeitem) c += upgradeitem->fHasCosts() ? 1 : 0;
    if (_kmonsterCurrent)
        for (const ClickModifier* clickmod : _kmonsterCurrent->getRgClickMod())
            for (const auto& upgradeitem : clickmod->getRgUpgradeItem()) c += upgradeitem->fHasCosts() ? 1 : 0;
    if (c == 0) button->removeNotify();
    else button->showNotify(c);
}

void SpriteUIHalloween::startTutorial() {
    // The arrow needs the fight button to stand beside. Leaving here keeps fFirstLoad set, so a
    // later call can still begin the tutorial.
    if (!_specialplayer.fFirstLoad || DebugMode::fHideTutorialSpecial() || !_buttonMonster) return;
    if (Kleaderboard* board = SpecialDataHalloween::getLeaderboard()) board->setCanJoin(true);
    TutSpecial::init();
    std::make_shared<DlgSpecialEvent>(linesTutorial(), DlgSpecialEvent::Options{})->start();
    const auto arrow = DisplayH::menuTexture("Button_Arrow");
    const double dxArrow = arrow ? arrow->width() : 0, dyArrow = arrow ? arrow->height() : 0;
    // The point lies half an arrow beyond the button's centre on both axes: a button at x 50, 100
    // wide, with an arrow 40 wide gives 50 + 50 + 20 = 120. A missing arrow texture counts as size
    // 0.
    TutSpecialArrow::addArrow(*spriteTop(), _buttonMonster->x() + _buttonMonster->width() / 2 + dxArrow / 2,
                              _buttonMonster->y() + _buttonMonster->height() / 2 + dyArrow / 2, -std::numbers::pi / 2);
    // From now on the first test turns every call away. The watchers are set only from here, so a
    // HUD made later in the same save does not get them.
    _specialplayer.fFirstLoad = false;
    watchTutorial();
}

// Sets three independent watchers, which may fire in any order. Each adds its arrow and then lets
// its own subscription go, so each option is pointed out at most once.
void SpriteUIHalloween::watchTutorial() {
    auto weak = weakSelf();
    if (Kresource* bones = Kmonster::Skeleton().kresource()) {
        _subTutBones = plat::ScopedListener(bones->events(), plat::events::kChange, [weak, bones](plat::Event&) {
            auto self = weak.lock();
            // At exactly 100 nothing happens yet; the first change that leaves the value above 100
            // brings the arrow.
            if (!self || bones->getValue() <= 100) return;
            self->addTutArrow(self->_optionUpgrades.stname);
            // Left to the end, because dropping the subscription may destroy this closure together
            // with what it captured.
            self->_subTutBones = {};
        });
    }
    _subTutUpdates = _specialdata.notman->addCallbackChange([weak] {
        auto self = weak.lock();
        if (!self) return;
        self->addTutArrow(self->_optionUpdates.stname);
        self->_subTutUpdates = {};
    });
    KstoneOther& candy = _specialdata.kstoneClick;
    // Capturing candy by reference binds to the stone inside _specialdata, not to the local name,
    // so it stays valid after this method returns. The stone sends the event, but the amount is
    // read from the player.
    _subTutCandy = plat::ScopedListener(candy.events(), plat::events::kChange, [weak, &candy](plat::Event&) {
        auto self = weak.lock();
        if (!self || self->_specialplayer.getStoneValue(candy) <= 0) return;
        self->addTutArrow(self->_optionStones.stname);
        self->_subTutCandy = {};
    });
}

void SpriteUIHalloween::addTutArrow(const std::string& stOption) {
    ButtonBottom* button = buttonBottom(stOption);
    if (!button) return;
    const auto arrow = DisplayH::menuTexture("Button_Arrow");
    const double dyArrow = arrow ? arrow->height() : 0;
    const double xRow = spriteBottomBar()->spriteButtons() ? spriteBottomBar()->spriteButtons()->x() : 0;
    // The button's x is relative to its row, so the row's own x is added: a button at 200, 80
    // wide, in a row at 30 gives 200 + 30 + 40 = 270.
    TutSpecialArrow::addArrow(*spriteBottomBar(), button->x() + xRow + button->width() / 2, button->y() - dyArrow,
                              std::numbers::pi);
    // With the pivot in the middle of the picture, the half turn goes round its centre, and the
    // point given above is where that centre stands.
    if (const auto& shown = TutSpecialArrow::imageArrow(); shown && arrow) shown->setPivot(arrow->width() / 2, arrow->height() / 2);
}

// A second call replaces the button instead of stacking another on top of it.
void SpriteUIHalloween::addButtonMonster() {
    if (_buttonMonster) _buttonMonster->removeFromParent(true);
    _buttonMonster = std::make_shared<ButtonTouchExtendable>(assetmanUI().getTexture("fight"));
    _buttonMonster->setName("fight");
    _buttonMonster->setPosition(50 / s(), 50 / s());
    std::weak_ptr<SpriteUIHalloween> weak = std::static_pointer_cast<SpriteUIHalloween>(shared_from_this());
    _buttonMonster->addEventListener(plat::events::kTriggered, [weak](plat::Event&) {
        if (auto self = weak.lock()) self->showMonsterMenu();
    });
    spriteTop()->addChild(_buttonMonster);
}

void SpriteUIHalloween::showMonsterMenu() {
    if (!_spriteMenuMonster) {
        // The choice is ignored if the context has expired or its screen manager is of another
        // type.
        auto choose = [weakContext = std::weak_ptr<ScreenContext>(context())](Kmonster& kmonster) {
            const auto shown = weakContext.lock();
            if (auto* screens = shown ? dynamic_cast<ScreenManHalloween*>(shown->screens) : nullptr)
                screens->gotoMonsterScreen(kmonster);
        };
        _spriteMenuMonster = std::make_shared<SpriteMenuMonster>(assetmanUI(), context(), std::move(choose),
                                                                 assetmanUI().getTexture("hunter"));
        std::weak_ptr<SpriteUIHalloween> weak = std::static_pointer_cast<SpriteUIHalloween>(shared_from_this());
        _subChooserClose = plat::ScopedListener(*_spriteMenuMonster, SpriteMenuMonster::EVENT_CLOSE, [weak](plat::Event&) {
            if (auto self = weak.lock()) self->onClose();
        });
    }
    spriteTop()->addChild(_spriteMenuMonster);
    pauseFight(true);
    if (spriteRotater()) spriteRotater()->pause();
    // moveTopMenuUp does nothing unless the chooser is on the stage, so this has to follow
    // addChild.
    if (spriteMenuCurrent() && spriteMenuCurrent()->isOnStage()) moveTopMenuUp(false);
}

// Undoes the two pauses of showMonsterMenu, for the fight and for the rotater, when the chooser
// reports that it closes.
void SpriteUIHalloween::onClose() {
    pauseFight(false);
    if (spriteRotater()) spriteRotater()->unpause();
}

bool SpriteUIHalloween::fChooserShown() const { return _spriteMenuMonster && _spriteMenuMonster->isOnStage(); }

// Does nothing under another type of screen manager. Pauses are not counted here: each call is
// passed straight on, so the order of pause and resume decides the outcome.
void SpriteUIHalloween::pauseFight(bool fPause) const {
    auto* screens = dynamic_cast<ScreenManHalloween*>(context()->screens);
    if (!screens) return;
    if (fPause) screens->pauseMonster();
    else screens->unpauseMonster();
}

// The flag gives the direction: true lowers the chooser, false raises it to the y of the open
// menu. Without an open menu, false leaves it where it is.
void SpriteUIHalloween::moveTopMenuUp(bool fMoveDown) {
    if (!fChooserShown()) return;
    if (fMoveDown) _spriteMenuMonster->moveDown();
    else if (spriteMenuCurrent()) _spriteMenuMonster->moveUp(spriteMenuCurrent()->y());
}

void SpriteUIHalloween::setupMenu(std::shared_ptr<SpriteMenuBackground> menu) {
    SpriteUISpecial::setupMenu(menu);
    if (!menu) return;
    std::weak_ptr<SpriteUIHalloween> weak = std::static_pointer_cast<SpriteUIHalloween>(shared_from_this());
    // A shared pointer captured in the menu's own listener would make the menu keep itself alive.
    std::weak_ptr<SpriteMenuBackground> weakMenu = menu;
    menu->addEventListener(plat::events::kRemovedFromStage, [weak, weakMenu](plat::Event& event) {
        auto self = weak.lock();
        // Only the removal of the menu itself counts; an event whose target is one of its children
        // must not resume the fight.
        if (!self || event.target() != weakMenu.lock().get()) return;
        self->pauseFight(false);
        if (!self->fChooserShown()) return;
        self->_spriteMenuMonster->removeFromParent();
        if (self->spriteRotater()) self->spriteRotater()->unpause();
    });
    // Comes last, since the removal of an earlier menu resumes the fight and would undo a pause
    // set before it.
    pauseFight(true);
}

void SpriteUIHalloween::showCheat() { DlgCheatHalloween::show(_specialdata); }

void SpriteUIHalloween::addButtonHome() {
    SpriteUISpecial::addButtonHome();
    const auto& home = buttonHome();
    if (!home) return;
    home->setScale(kScaleHome);
    // Read after the scaling, so the gap to the right edge holds for the enlarged button: with a
    // stage of 1000, a width of 130 and a scale of 1, x is 1000 - 130 - 50 = 820.
    home->setX(StageHelper::stageWidth() - home->width() - 50 / s());
}

// Needs the auto-click box to exist already, as its height is taken off so that its foot meets the
// line. With a stage 1000 high, a box of 90 and a scale of 1, y is 1000 - 560 - 90 = 350.
double SpriteUIHalloween::getSpriteAutoY() const {
    return StageHelper::stageHeight() - 560 / s() - spriteAutoClick()->height();
}

void SpriteUIHalloween::reset() {
    // Menus go first, while the chooser still exists: the menu's removal listener can then take a
    // shown chooser off the stage and unpause the rotater.
    closeMenus();
    if (_spriteMenuMonster) _spriteMenuMonster->removeFromParent(true);
    _subChooserClose = {};
    _spriteMenuMonster.reset();
}

// The open menu is closed whatever was tapped, so a locked option's notice appears without a menu
// behind it. Options are told apart by name, and an unknown name opens nothing. The Ghost has no
// menu: unlocked, it leads straight to its fight.
void SpriteUIHalloween::openMenu(Koptionbottom& koptionbottom) {
    closeMenus();
    const std::string& name = koptionbottom.stname;
    if (name == _optionGhost.stname) {
        if (_specialplayer.fGhostLocked) DlgOkay::show(stLockedGhost);
        else if (auto* screens = dynamic_cast<ScreenManHalloween*>(context()->screens)) screens->gotoMonsterScreen(Kmonster::Ghost());
    } else if (name == _optionUpgrades.stname) {
        // The current monster may be null here, as on the home screen.
        setupMenu(std::make_shared<SpriteMenuUpgradeHalloween>(assetmanUI(), context(), _kmonsterCurrent, _specialdata));
    } else if (name == _optionStones.stname) {
        openMenuCandy(_specialdata, *this, context(), _upsellCandy);
    } else if (name == _optionUpdates.stname) {
        setupMenu(std::make_shared<SpriteMenuUpdatesHalloween>(assetmanUI(), context(), _specialdata));
    } else if (name == _optionCheevo.stname) {
        if (_specialplayer.fAchievementsLocked) DlgOkay::show(stLocked);
        else setupMenu(std::make_shared<SpriteMenuCheevo>(assetmanUI(), context(), _specialdata));
    } else if (name == _optionSpecial.stname) {
        if (_specialplayer.fSpecialMonLocked) DlgOkay::show(stLocked);
        else setupMenu(std::make_shared<SpriteMenuMonSpecial>(assetmanUI(), context(), _specialdata,
                                                               assetmanUI().getTexture(_specialdata.nameTextureWorker)));
    }
}

void SpriteUIHalloween::linkToMenuBuySpecial() { openMenu(_optionStones); }

// Adds the pictures once, sets their state, then listens for changes of the player. Meant to run
// once for each bar, because every call adds two more pictures.
void SpriteUIHalloween::setupLocks() {
    if (!spriteBottomBar() || isDisposed()) return;
    _imageLockSpecial = addLock(_optionSpecial.stname);
    _imageLockCheevo = addLock(_optionCheevo.stname);
    refreshLocks();
    std::weak_ptr<SpriteUIHalloween> weak = std::static_pointer_cast<SpriteUIHalloween>(shared_from_this());
    _subPlayerChange = plat::ScopedListener(_specialplayer.events(), plat::events::kChange, [weak](plat::Event&) {
        if (auto self = weak.lock()) self->refreshLocks();
    });
}

// The option must be on the bar, since the lookup returns a reference and leaves no way to report
// a missing button.
std::shared_ptr<plat::Image> SpriteUIHalloween::addLock(const std::string& stOption) {
    ButtonBottom& button = spriteBottomBar()->getButtonBottomByName(stOption);
    auto lock = std::make_shared<plat::Image>(DisplayH::menuTexture("lock"));
    lock->setName("lock" + stOption);
    // Fits the lock to the button's width: 120 over a lock 60 wide gives a scale of 2. A picture
    // of no width is left alone, which avoids dividing by zero.
    if (lock->width() > 0) lock->setScale(button.width() / lock->width());
    lock->setPosition(button.x(), button.y());
    // Lets the tap through to the button, so that openMenu can show the notice.
    lock->setTouchable(false);
    spriteBottomBar()->addChild(lock);
    return lock;
}

// Only visibility changes, so an option can be locked again without new pictures.
void SpriteUIHalloween::refreshLocks() {
    if (_imageLockSpecial) _imageLockSpecial->setVisible(_specialplayer.fSpecialMonLocked);
    if (_imageLockCheevo) _imageLockCheevo->setVisible(_specialplayer.fAchievementsLocked);
}

// Subscriptions end before the base is disposed, so no event reaches parts being taken down; a new
// subscription member belongs in this list too. The empty pointer replaces the one start gave to
// followMonsterWithCandies.
void SpriteUIHalloween::dispose() {
    _subPlayerChange = {};
    _subChooserClose = {};
    _subNewDay = {};
    _subSecond = {};
    _subUpdates = {};
    _subSpecialPlayer = {};
    _rgsubCheevo.clear();
    _rgsubBoss.clear();
    _subTutBones = {};
    _subTutUpdates = {};
    _subTutCandy = {};
    followMonsterWithCandies(_specialdata, {});
    SpriteUISpecial::dispose();
}
