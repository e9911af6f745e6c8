/*
 * Builds its tabs on first reaching the stage and fills each with a list of upgrade items chosen
 * by tab index and by the monster on screen. showTab makes or reuses the list, and a purchase
 * comes back through onUpgrade, which refreshes it or, during the tutorial, closes the menus. A
 * delayed arrow may point out the Upgrades tab; the first change of tab rules it out for the rest
 * of the menu's life.
 */
#include "view/special/halloween/SpriteMenuUpgradeHalloween.h"

#include <algorithm>

#include "assets/KlabelTabbar.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/ui/TabBar.h"
#include "special/TutSpecial.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/KmonsterSolo.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "special/halloween/UpgradeItemMonster.h"
#include "view/ScreenContext.h"
#include "view/special/DlgSpecialEvent.h"
#include "view/special/SpriteUISpecial.h"
#include "view/TutSpecialArrow.h"
#include "view/helpers/DisplayH.h"
#include "view/special/halloween/ListUpgrade.h"

namespace {

constexpr double secondsHint = 0.3;
// A new player holding more Bones than these is steered to the Mummies' unlock, or to the click
// training.
constexpr double cBonesHintUnlock = 100'000;
constexpr double cBonesHintTraining = 500;

// The pointers own nothing and hold only as long as the items in the source vector.
std::vector<UpgradeItemMonster*> pointers(const std::vector<std::unique_ptr<UpgradeItemMonster>>& rg) {
    std::vector<UpgradeItemMonster*> rgupgradeitem;
    for (const auto& upgradeitem : rg) rgupgradeitem.push_back(upgradeitem.get());
    return rgupgradeitem;
}

}  // namespace

SpriteMenuUpgradeHalloween::SpriteMenuUpgradeHalloween(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                                                       Kmonster* kmonster, SpecialDataHalloween& specialdata)
    : SpriteMenuBackground(assetman, context), _kmonster(kmonster), _specialdata(specialdata) {
    addEventListener(plat::events::kAddedToStage, [this](plat::Event& event) {
        if (event.target() == this) ensureBuilt();
    });
}

SpriteMenuUpgradeHalloween::~SpriteMenuUpgradeHalloween() = default;

void SpriteMenuUpgradeHalloween::ensureBuilt() {
    if (_fBuilt) return;
    _fBuilt = true;
    // The order must match the Tab enum, because the tab bar's index picks the list. Special comes
    // last, so leaving it out shifts no other index; without a player it is left out too.
    std::vector<MenuTab> rgtab{MenuTab{&KlabelTabbar::Skills}, MenuTab{&KlabelTabbar::Upgrades}};
    const SpecialPlayerHalloween* specialplayer = _specialdata.player();
    if (specialplayer && (specialplayer->iNewGame > 0 || specialplayer->iNewWorld > 0))
        rgtab.push_back(MenuTab{&KlabelTabbar::Special});
    buildTabbar(std::move(rgtab), [this] {
        // Runs before the new list is shown, and also when no arrow is up yet, so one still
        // waiting on its delay will not appear.
        removeHint();
        showTab(tabbar() ? tabbar()->selectedIndex() : 0);
    });
    showTab(Skills);
    if (plat::Juggler* juggler = context() ? context()->juggler() : nullptr)
        juggler->delayCall(secondsHint, [weak = std::weak_ptr<int>(_alive), this] {
            if (weak.lock()) addHint();
        });
}

bool SpriteMenuUpgradeHalloween::fHint() const {
    const SpecialPlayerHalloween* specialplayer = _specialdata.player();
    if (!specialplayer) return false;
    const double cBones = _specialdata.resources.kresourceBones.getValue();
    // This case holds in later games and worlds too: 150,000 Bones with the Mummy locked is
    // enough. Exactly 100,000 is not.
    if (cBones > cBonesHintUnlock && Kmonster::Mummy().fLocked()) return true;
    const auto& rgupgradeitem = _specialdata.rgupgradeitem;
    // In the first game and world, 600 Bones with the second item still at level 0 gives the hint;
    // the size check guards that index.
    return cBones > cBonesHintTraining && specialplayer->iNewGame == 0 && specialplayer->iNewWorld == 0 &&
           rgupgradeitem.size() > 1 && rgupgradeitem[1]->level() == 0;
}

void SpriteMenuUpgradeHalloween::addHint() {
    if (_fHintGone || !_listShown || !fHint()) return;
    _imageHint = DisplayH::buildImageArrowTweening();
    _imageHint->setName("menuHint");
    _imageHint->setTouchable(false);
    // The arrow is centred at three quarters of the width and stands on the list's top edge: with
    // a width of 800 and an arrow 40 wide, x is 580.
    _imageHint->setPosition(0.75 * widthTotal() - _imageHint->width() / 2, _listShown->y() - _imageHint->height());
    _spriteMain->addChild(_imageHint);
}

void SpriteMenuUpgradeHalloween::removeHint() {
    _fHintGone = true;
    if (_imageHint) _imageHint->removeFromParent(true);
    _imageHint.reset();
}

std::vector<UpgradeItemMonster*> SpriteMenuUpgradeHalloween::rgupgradeitemOf(int index) const {
    switch (index) {
    case Skills:
        // No monster gives an empty list, for which showTab supplies a message. On the Upgrades
        // tab a null monster fails the boss cast and gets the general items.
        return _kmonster ? _kmonster->rgupgradeitem() : std::vector<UpgradeItemMonster*>{};
    case Upgrades:
        // A boss's screen sells the boss's own four in place of the general ones.
        if (const auto* boss = dynamic_cast<const KmonsterSolo*>(_kmonster)) return pointers(boss->rgupgradeitemStatic);
        return pointers(_specialdata.rgupgradeitem);
    default:
        return pointers(_specialdata.rgupgradeitemSpecial);
    }
}

void SpriteMenuUpgradeHalloween::showTab(int index) {
    // Keeps the array index valid: -1 becomes 0 and 5 becomes 2.
    index = std::clamp(index, 0, cTab - 1);
    // A reference into the array, so a list made below is kept for the next showing.
    std::shared_ptr<ListUpgrade>& list = _rglist[index];
    if (!list)
        list = std::make_shared<ListUpgrade>(_assetman, context(), widthMax(), heightMax(), rgupgradeitemOf(index),
                                             _specialdata, [this] { onUpgrade(); },
                                             index == Skills && !_kmonster ? stNoMonster : "");
    // Choosing the tab already on show leaves the body as it is.
    if (list == _listShown) return;
    _listShown = list;
    addSpriteToMain(list);
}

void SpriteMenuUpgradeHalloween::onUpgrade() {
    if (TutSpecial::fTutorialRunning) {
        // The tutorial's purchase is made: its arrow goes, the mascot has her say and the menus close.
        if (const std::shared_ptr<plat::Image> arrow = TutSpecialArrow::imageArrow()) arrow->removeFromParent(true);
        // Clears the shared pointer as well, so it no longer holds the removed arrow.
        TutSpecialArrow::setImageArrow(nullptr);
        auto dialog = std::make_shared<DlgSpecialEvent>(std::vector<std::string>{stTutorialDone1, stTutorialDone2},
                                                        DlgSpecialEvent::Options{});
        dialog->start();
        if (const std::shared_ptr<ScreenContext> shown = context(); shown && shown->hudSpecial)
            shown->hudSpecial->closeMenus();
        // The purchased list is not refreshed here, as the menus have just been told to close.
        return;
    }
    // A bought unlock leaves its list; every other row shows its next level.
    if (_listShown) _listShown->update();
}
