/*
 * Routes each stone family, or an empty one standing for the gem shop, to one of two lists that
 * take turns in the menu's body. The tabs, gem box and sale header are built once the menu is
 * staged, reopened or linked to, whichever comes first. From then on a tab change leads through
 * showSelectedTab() to showListKstones(), which linkToStones() also calls directly when no tab
 * change would do it. The gem count and the sale header follow events of their own.
 */
#include "view/menu/SpriteMenuStones.h"

#include <algorithm>
#include <string>

#include "assets/AssetScale.h"
#include "assets/KlabelTabbar.h"
#include "helpers/Tutorial.h"
#include "view/TutorialArrow.h"
#include "data/Kfont.h"
#include "data/Player.h"
#include "data/stones/KstonePower.h"
#include "data/stones/KstoneTime.h"
#include "view/helpers/DisplayH.h"
#include "helpers/Event.h"
#include "helpers/EventStrings.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/ui/TabBar.h"
#include "view/menu/ListBuy.h"
#include "view/menu/ListStones.h"
#include "view/menu/SpriteSaleBuyHeader.h"
#include "helpers/Dispatcher.h"

namespace {
double s() { return AssetScale::scale(); }

// The tabs' labels, in the order of the families' tables; stamina is removed in this build.
const std::vector<const KlabelTabbar*>& rgklabel() {
    static const std::vector<const KlabelTabbar*> rg{&KlabelTabbar::Power, &KlabelTabbar::Other, &KlabelTabbar::Time};
    return rg;
}
}  // namespace

// Entry i is the family behind tab i of rgklabel(), so the two lists must change together: index 1
// is Other in both.
const std::vector<const std::vector<Kstone*>*>& SpriteMenuStones::rgtable() {
    static const std::vector<const std::vector<Kstone*>*> rg{&KstonePower::rg(), &KstoneOther::rg(), &KstoneTime::rg()};
    return rg;
}

SpriteMenuStones::SpriteMenuStones(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context)
    : SpriteMenuBackground(assetman, context) {
    addEventListener(plat::events::kAddedToStage, [this](plat::Event& event) {
        if (event.target() == this) ensureBuilt();
    });
}

void SpriteMenuStones::ensureBuilt() {
    if (_fBuilt) return;
    // Raised before the building starts, so a call that comes back here meanwhile returns at once.
    _fBuilt = true;
    std::vector<MenuTab> rgtab;
    for (const KlabelTabbar* klabel : rgklabel()) rgtab.push_back(MenuTab{klabel});
    buildTabbar(std::move(rgtab), [this] { showSelectedTab(); });
    showListKstones(KstonePower::rg());
    // Must come before the first buildSaleHeader(), which reads the gem box's y.
    buildGemBox();
    _listenSaleStart = Dispatcher::listen(hub::flashSaleStart, [this] { buildSaleHeader(); });
    _listenSaleEnd = Dispatcher::listen(hub::flashSaleEnd, [this] { buildSaleHeader(); });
    buildSaleHeader();
}

// The old header goes in and its replacement is kept, so the next call has the right one to
// replace.
void SpriteMenuStones::buildSaleHeader() { _spriteSale = SpriteSaleBuyHeader::replaceIn(*this, _spriteSale, _spriteGem->y()); }

void SpriteMenuStones::reinit() {
    // Only for a menu built earlier; a new one gets its header from ensureBuilt() just below, so
    // neither case makes it twice.
    if (_fBuilt) buildSaleHeader();
    ensureBuilt();
    if (tabbar()) tabbar()->setSelectedIndex(0);
    // The power stones' tab is the first while stamina is out of play.
    if (Tutorial::getTutStep() == TutStep::ClickPowerTab && tabbar() && tabbar()->tabCount() > 0)
        TutorialArrow::point(tabbar()->tab(0), "top", TutStep::ClickPowerTab);
}

void SpriteMenuStones::linkToStones(std::vector<Kstone*> rgkstone) {
    ensureBuilt();
    const auto& rg = rgtable();
    // Families are matched by content, since the caller hands in a copy of the table. A list equal
    // to no table leaves the marked tab alone and is shown directly below.
    const auto it = std::find_if(rg.begin(), rg.end(), [&](const auto* table) { return *table == rgkstone; });
    const int index = static_cast<int>(it - rg.begin());
    // Marking another tab shows its family by itself; a tab already marked shows nothing new.
    if (it != rg.end() && tabbar() && tabbar()->selectedIndex() != index) {
        // For the time stones the index is 2: with tab 0 marked, this change calls
        // showSelectedTab(), which shows them. Showing them here as well would only do the work
        // twice.
        tabbar()->setSelectedIndex(index);
        return;
    }
    showListKstones(rgkstone);
}

void SpriteMenuStones::showSelectedTab() {
    const int index = tabbar() ? tabbar()->selectedIndex() : 0;
    const auto& rg = rgtable();
    // The clamp keeps a bar without a selection from reaching outside the table: with three
    // families, -1 gives 0 and 5 gives 2.
    showListKstones(*rg.at(static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(rg.size()) - 1))));
}

// An empty family selects the gem shop. Each list is made once and then reused, so later calls
// only refresh it and put it back in the body.
void SpriteMenuStones::showListKstones(const std::vector<Kstone*>& rgkstone) {
    if (rgkstone.empty()) {
        if (!_listBuy)
            _listBuy =
                std::make_shared<ListBuy>(_assetman, this->context(), widthMax(), heightMax(), [this] { close(); });
        _listBuy->updateFirst();
        showInBody(_listBuy);
        return;
    }
    if (!_listStones) {
        // A new list takes its family from the constructor; only a kept one has to be told of the
        // change.
        _listStones = std::make_shared<ListStones>(_assetman, this->context(), rgkstone, widthMax(), heightMax(),
                                                   [this] { close(); });
    } else {
        _listStones->updateStone(rgkstone);
    }
    showInBody(_listStones);
}

void SpriteMenuStones::showInBody(const std::shared_ptr<plat::DisplayObject>& list, double dyOffset) {
    // A list already in the body stays where it is, so a change between two families only changes
    // its contents.
    if (list->parent() == _spriteMain.get()) return;
    addSpriteToMain(list, dyOffset);
}

std::shared_ptr<plat::DisplayObject> SpriteMenuStones::listShown() const {
    // The parent link tells which list shows, so there is no separate state to keep in step with
    // showInBody().
    for (const std::shared_ptr<plat::DisplayObject>& list :
         {std::static_pointer_cast<plat::DisplayObject>(_listStones), std::static_pointer_cast<plat::DisplayObject>(_listBuy)})
        if (list && list->parent() == _spriteMain.get()) return list;
    return nullptr;
}

void SpriteMenuStones::buildGemBox() {
    _spriteGem = std::make_shared<plat::Sprite>();
    _spriteGem->setName("gemBox");
    auto background = std::make_shared<plat::Image>(DisplayH::menuTexture("MenuTab_Inactive"));
    _spriteGem->addChild(background);
    auto gem = std::make_shared<plat::Image>(DisplayH::menuTexture("Gem"));
    gem->setScale(0.7);
    gem->setPosition(20 / s(), (background->height() - gem->height()) / 2);
    _spriteGem->addChild(gem);
    const double xLabel = gem->x() + gem->width() + 20 / s();
    // The 60 is three gaps of 20: before the gem, between gem and label, and after the label. With
    // s() at 1, a background of 400 and a scaled gem of 80, the label starts at 120, is 260 wide
    // and ends at 380. At least 1 is kept for a narrow background.
    const double dxLabel = std::max(1.0, background->width() - gem->width() - 60 / s());
    _labelGem = DisplayH::makeTextFieldScale("", 128 / s(), static_cast<int>(dxLabel),
                                             static_cast<int>(background->height()), Kfont::KoriganBoldBitmap, 0xFFFFFF);
    _labelGem->setVAlign(plat::VAlign::Center);
    _labelGem->setName("gemCount");
    _labelGem->setPosition(xLabel, 0);
    _spriteGem->addChild(_labelGem);
    // Centred, with 97% of its height above the menu's top edge, so the lowest 3% overlaps the
    // menu.
    _spriteGem->setPosition((widthTotal() - background->width()) / 2, -0.97 * background->height());
    addChild(_spriteGem);
    _listenStones = plat::ScopedListener(Player::inst().events(), std::string(EventStrings::STONE_CHANGE),
                                         [this](plat::Event& event) {
                                             const Kstone* kstone = eventData(event).kstone;
                                             // An event that names no stone may concern the gems
                                             // too, so it rewrites the count; one naming another
                                             // stone is ignored.
                                             if (!kstone || kstone == &KstoneOther::Gem) writeGem();
                                         });
    // The listener hears only later changes, so the present count is written once here.
    writeGem();
}

void SpriteMenuStones::writeGem() {
    _labelGem->setText(Kfont::formatInteger(Player::inst().getStoneValue(KstoneOther::Gem), nullptr, false, false));
}
