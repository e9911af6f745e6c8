#include "view/special/halloween/SpriteUIHalloween.h"

#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "platform/display/Image.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "view/bottombar/ButtonBottom.h"
#include "view/bottombar/SpriteBottomBar.h"
#include "view/dialog/DlgOkay.h"
#include "view/helpers/DisplayH.h"
#include "view/ScreenContext.h"
#include "view/helpers/StageHelper.h"
#include "view/special/halloween/ScreenManHalloween.h"
#include "view/special/halloween/SpriteMenuCheevo.h"
#include "view/special/halloween/SpriteMenuUpdatesHalloween.h"
#include "view/special/halloween/SpriteMenuUpgradeHalloween.h"
#include "view/topbar/SpriteLevelbar.h"

namespace {

double s() { return AssetScale::scale(); }

constexpr plat::Color kColorLevelbar = 0xFFFF00;
constexpr double kScaleLevelbar = 1.2;

}  // namespace

SpriteUIHalloween::SpriteUIHalloween(std::shared_ptr<ScreenContext> context, SpecialDataHalloween& specialdata,
                                     SpecialPlayerHalloween& specialplayer)
    : SpriteUISpecial(std::move(context), specialdata, specialplayer), _specialdata(specialdata),
      _specialplayer(specialplayer), _optionUpgrades("Upgrades", "Button_Skills"), _optionStones("Stones", std::nullopt),
      _optionUpdates("Updates", "Button_Updates"), _optionCheevo("Cheevo", std::nullopt),
      _optionGhost("Ghost", std::nullopt), _optionSpecial("Special", std::nullopt) {}

SpriteUIHalloween::~SpriteUIHalloween() = default;

void SpriteUIHalloween::start(std::function<void()> callback) {
    std::weak_ptr<SpriteUIHalloween> weak = std::static_pointer_cast<SpriteUIHalloween>(shared_from_this());
    loadUI("halloween", [weak, callback = std::move(callback)] {
        auto self = weak.lock();
        if (!self) return;
        self->addLevelbar();
        AssetStore& pictures = self->assetmanUI();
        self->_optionStones.texture = pictures.getTexture("buttonCandy");
        self->_optionCheevo.texture = pictures.getTexture("parchment");
        self->_optionGhost.texture = pictures.getTexture("gargoyle");
        self->_optionSpecial.texture = pictures.getTexture("star");
        self->setupBottombar([weak] {
            if (auto shown = weak.lock()) shown->setupLocks();
        },
                             {&self->_optionUpgrades, &self->_optionStones, &self->_optionUpdates, &self->_optionCheevo,
                              &self->_optionGhost, &self->_optionSpecial},
                             0, 1);
        self->addButtonHome();
        if (callback) callback();
    });
}

void SpriteUIHalloween::addLevelbar() {
    _spriteLevelbar = std::make_shared<SpriteLevelbar>(_specialdata.getClickHelper(), kColorLevelbar);
    _spriteLevelbar->setName("levelbar");
    _spriteLevelbar->setScale(kScaleLevelbar);
    _spriteLevelbar->setPosition((StageHelper::stageWidth() - _spriteLevelbar->width()) / 2, 100 / s());
    spriteBottom()->addChild(_spriteLevelbar);
}

void SpriteUIHalloween::openMenu(Koptionbottom& koptionbottom) {
    closeMenus();
    const std::string& name = koptionbottom.stname;
    if (name == _optionGhost.stname) {
        if (_specialplayer.fGhostLocked) DlgOkay::show(stLockedGhost);
        else if (auto* screens = dynamic_cast<ScreenManHalloween*>(context()->screens)) screens->gotoMonsterScreen(Kmonster::Ghost());
    } else if (name == _optionUpgrades.stname) {
        setupMenu(std::make_shared<SpriteMenuUpgradeHalloween>(assetmanUI(), context(), _kmonsterCurrent, _specialdata));
    } else if (name == _optionCheevo.stname && _specialplayer.fAchievementsLocked) DlgOkay::show(stLocked);
    else if (name == _optionSpecial.stname && _specialplayer.fSpecialMonLocked) DlgOkay::show(stLocked);
    else if (name == _optionUpdates.stname)
        setupMenu(std::make_shared<SpriteMenuUpdatesHalloween>(assetmanUI(), context(), _specialdata));
    else if (name == _optionCheevo.stname)
        setupMenu(std::make_shared<SpriteMenuCheevo>(assetmanUI(), context(), _specialdata));
}

void SpriteUIHalloween::linkToMenuBuySpecial() { openMenu(_optionStones); }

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

std::shared_ptr<plat::Image> SpriteUIHalloween::addLock(const std::string& stOption) {
    ButtonBottom& button = spriteBottomBar()->getButtonBottomByName(stOption);
    auto lock = std::make_shared<plat::Image>(DisplayH::menuTexture("lock"));
    lock->setName("lock" + stOption);
    if (lock->width() > 0) lock->setScale(button.width() / lock->width());
    lock->setPosition(button.x(), button.y());
    lock->setTouchable(false);
    spriteBottomBar()->addChild(lock);
    return lock;
}

void SpriteUIHalloween::refreshLocks() {
    if (_imageLockSpecial) _imageLockSpecial->setVisible(_specialplayer.fSpecialMonLocked);
    if (_imageLockCheevo) _imageLockCheevo->setVisible(_specialplayer.fAchievementsLocked);
}

void SpriteUIHalloween::dispose() {
    _subPlayerChange = {};
    SpriteUISpecial::dispose();
}
