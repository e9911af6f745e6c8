/*
 * Builds its tabs on first reaching the stage and makes each list when its tab is first shown,
 * keeping both for later changes of tab. A tab change runs through showSelectedTab to showCandies
 * or showShop, and both put their list in the body through showInBody. The trade button is built
 * once, while the sale header is replaced whenever a flash sale starts or ends. The discount offer
 * is scheduled with the first candy list and withdrawn when the shop is shown.
 */
#include "view/special/halloween/SpriteMenuStonesHalloween.h"

#include <algorithm>

#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "assets/KlabelTabbar.h"
#include "helpers/Dispatcher.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/ui/TabBar.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "view/helpers/DisplayH.h"
#include "view/menu/SpriteSaleBuyHeader.h"
#include "view/special/ListBuySpecial.h"
#include "view/special/halloween/CandyUpsell.h"
#include "view/special/halloween/DlgCandyTrade.h"
#include "view/special/halloween/ListStonesSimple.h"

namespace {

double s() { return AssetScale::scale(); }

constexpr double alphaLocked = 0.5;
constexpr double scaleEggTrade = 0.5;

// Without a click helper the level counts as 0, so the shop does not come first.
int levelOf(const SpecialDataHalloween& specialdata) {
    return specialdata.clickhelper() ? static_cast<int>(specialdata.clickhelper()->getLevel()) : 0;
}

}  // namespace

// The tab order is settled once, here. At level 7 the random draw is not even made; from level 8
// the shop leads when the draw falls below 0.3.
SpriteMenuStonesHalloween::SpriteMenuStonesHalloween(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                                                     SpecialDataHalloween& specialdata, std::vector<Kbuybag*> rgkbuybag,
                                                     std::shared_ptr<CandyUpsell> upsell)
    : SpriteMenuBackground(assetman, context), _specialdata(specialdata), _rgkbuybag(std::move(rgkbuybag)),
      _fShopFirst(levelOf(specialdata) > levelShopFirst && plat::RandomSource::unit() < chanceShopFirst),
      _upsell(std::move(upsell)) {
    setName("candyMenu");
    addEventListener(plat::events::kAddedToStage, [this](plat::Event& event) {
        if (event.target() == this) ensureBuilt();
    });
}

SpriteMenuStonesHalloween::~SpriteMenuStonesHalloween() = default;

void SpriteMenuStonesHalloween::ensureBuilt() {
    if (_fBuilt) return;
    // Set before the building starts, so leaving and rejoining the stage adds no second tab bar,
    // listener or trade button.
    _fBuilt = true;
    std::vector<MenuTab> rgtab{MenuTab{&KlabelTabbar::Power}, MenuTab{&KlabelTabbar::Buy}};
    if (_fShopFirst) std::swap(rgtab[0], rgtab[1]);
    buildTabbar(std::move(rgtab), [this] { showSelectedTab(); });
    // Shows the leading tab's list directly, without waiting for a change of tab.
    showSelectedTab();
    _listenSaleStart = Dispatcher::listen(hub::flashSaleStart, [this] { buildSaleHeader(); });
    _listenSaleEnd = Dispatcher::listen(hub::flashSaleEnd, [this] { buildSaleHeader(); });
    buildTradeButton();
}

void SpriteMenuStonesHalloween::showSelectedTab() {
    const int index = tabbar() ? tabbar()->selectedIndex() : 0;
    // Undoes the swap of tabs. In the usual order index 1 is the shop; with the shop first, index
    // 0 gives false != true, the shop, and index 1 gives true != true, the candies.
    const bool fShop = (index == 1) != _fShopFirst;
    if (fShop) showShop();
    else showCandies();
}

void SpriteMenuStonesHalloween::showCandies() {
    if (_listStones) {
        // A list made earlier may be out of date, so it gets the present candies before it is
        // shown again.
        _listStones->updateStone(_specialdata.rgcandy());
    } else {
        _listStones = std::make_shared<ListStonesSimple>(_assetman, context(), _specialdata.rgcandy(), widthMax(),
                                                         heightMax(), [this] { close(); });
        _listStones->setName("candyList");
        // Tried only when the list is first made, not at each return to the tab. The flag can be
        // true only with an upsell at hand, which is why showShop calls cancel without a null
        // check.
        _fUpsellScheduled = _upsell && _upsell->schedule();
    }
    showInBody(_listStones);
}

void SpriteMenuStonesHalloween::showShop() {
    // Cancels only an offer this menu scheduled itself; one scheduled elsewhere is left alone.
    if (_fUpsellScheduled) _upsell->cancel();
    _fUpsellScheduled = false;
    if (!_listBuy) {
        _listBuy = std::make_shared<ListBuySpecial>(_assetman, context(), widthMax(), heightMax(), [this] { close(); },
                                                    _rgkbuybag, _assetman.getTexture("buttonCandy"));
        _listBuy->setName("candyShop");
    }
    showInBody(_listBuy);
}

void SpriteMenuStonesHalloween::showInBody(const std::shared_ptr<plat::DisplayObject>& list) {
    // A list already in the body is not added again. Being a child of the main sprite is also how
    // listShown recognises the list on show.
    if (list->parent() == _spriteMain.get()) return;
    addSpriteToMain(list);
}

std::shared_ptr<plat::DisplayObject> SpriteMenuStonesHalloween::listShown() const {
    // Both pointers are cast to the common base so they fit one list; a list not yet made stays
    // null and is passed over.
    for (const std::shared_ptr<plat::DisplayObject>& list : {std::static_pointer_cast<plat::DisplayObject>(_listStones),
                                                              std::static_pointer_cast<plat::DisplayObject>(_listBuy)})
        if (list && list->parent() == _spriteMain.get()) return list;
    return nullptr;
}

void SpriteMenuStonesHalloween::buildSaleHeader() {
    // The old header goes in and the new one takes its place in the member. It lines up with the
    // trade button's y, or with 0 if there is no button yet.
    _spriteSale = SpriteSaleBuyHeader::replaceIn(*this, _spriteSale, _spriteTrade ? _spriteTrade->y() : 0);
    if (_listBuy) _listBuy->update();
}

void SpriteMenuStonesHalloween::buildTradeButton() {
    _spriteTrade = std::make_shared<plat::Sprite>();
    _spriteTrade->setName("candyTrade");
    auto backing = std::make_shared<plat::Image>(DisplayH::menuTexture("MenuTab_Inactive"));
    _spriteTrade->addChild(backing);
    _buttonTrade = DisplayH::makeButton(stTradeFor);
    _buttonTrade->setName("candyTradeButton");
    _buttonTrade->setPosition(20 / s(), (backing->height() - _buttonTrade->height()) / 2);
    _buttonTrade->addEventListener(plat::events::kTriggered, [this](plat::Event&) { DlgCandyTrade::show(_specialdata); });
    _spriteTrade->addChild(_buttonTrade);
    const double xEgg = _buttonTrade->x() + _buttonTrade->width() + 10 / s();
    std::shared_ptr<plat::Image> egg;
    if (auto texture = _assetman.getTexture("egg")) {
        egg = std::make_shared<plat::Image>(texture);
        // The egg is at most half size and never taller than the backing: on a backing 120 high, a
        // texture 200 high gets 0.5 and one 300 high gets 0.4. The floor of 1 prevents a division
        // by zero.
        egg->setScale(std::min(scaleEggTrade, backing->height() / std::max(texture->height(), 1.0)));
        egg->setPosition(xEgg, (backing->height() - egg->height()) / 2);
        egg->setTouchable(false);
        _spriteTrade->addChild(egg);
    }
    // Locked, the backing and the egg fade to half and a lock stands on the egg, beside the
    // disabled button, whose caption stays readable.
    if (_specialdata.kstoneSurpriseEgg.fHidden()) {
        _buttonTrade->setEnabled(false);
        backing->setAlpha(alphaLocked);
        if (egg) egg->setAlpha(alphaLocked);
        auto lock = std::make_shared<plat::Image>(DisplayH::menuTexture("lock"));
        lock->setName("candyTradeLock");
        // Placed by xEgg and not by the egg, which is null when its texture is missing.
        lock->setPosition(xEgg, (backing->height() - lock->height()) / 2);
        lock->setTouchable(false);
        _spriteTrade->addChild(lock);
    }
    // Centred, with 3% of the backing reaching into the menu: a backing 100 high runs from -97 to
    // 3.
    _spriteTrade->setPosition((widthTotal() - backing->width()) / 2, -0.97 * backing->height());
    addChild(_spriteTrade);
    // Comes last because the header takes its height from the trade button's final y.
    buildSaleHeader();
}
