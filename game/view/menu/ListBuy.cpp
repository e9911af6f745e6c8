/*
 * Fills the gem shop with rows and turns a tap on a row's button into a purchase or a free gem.
 * initData adds an ItemBuy for each thing on offer, and the renderer made by the factory reads
 * that item back in build to lay out either an offer with its button or the plain ad notice. A
 * null bag stands for the free gem, both in build and in onBuy. The four hub events and the
 * store's answer about prices go through updateSoon, which leaves the refresh to the main thread
 * queue.
 */
#include "view/menu/ListBuy.h"

#include <vector>

#include "app/PayHelper.h"
#include "assets/AssetScale.h"
#include "data/Kbuybag.h"
#include "data/KbuybagItem.h"
#include "data/KbuybagStarterPack.h"
#include "data/Kfont.h"
#include "data/Player.h"
#include "data/ShopCommands.h"
#include "helpers/Dispatcher.h"
#include "helpers/ads/AdMan.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/dialog/DlgBuyBag.h"
#include "view/helpers/DisplayH.h"
#include "view/menu/ArtifactPictures.h"

namespace {
// Lengths below are divided by this scale: 56 / s() is 56 at scale 1 and 28 at scale 2.
double s() { return AssetScale::scale(); }
constexpr double kBuyScale = 0.8;

constexpr const char* kNameFreeGem = "Free Gem Stone";
constexpr const char* kAdNotice = "Ads show until your first purchase.  Buy anything here and they stop for good!";

// Makes the row item for something sold. The item keeps a plain pointer, so the bag must outlive
// the row. A KbuybagItem shows its artifact's picture; other bags show the bag picture at their
// own index.
std::shared_ptr<ItemBuy> itemFor(const Kbuybag& kbuybag) {
    auto item = std::make_shared<ItemBuy>();
    item->kbuybag = &kbuybag;
    item->text = kbuybag.name();
    if (const auto* kbuybagItem = dynamic_cast<const KbuybagItem*>(&kbuybag)) {
        const Kartifact* kartifact = &kbuybagItem->kartifact();
        // The picture is asked for when this function is called, not here. It captures just the
        // artifact pointer, so it does not refer back to the item that holds it.
        item->functionDobIcon = [kartifact](ItemVH::Deliver deliver) {
            ArtifactPictures::getImage(*kartifact, AssetScale::Medium,
                                       [deliver = std::move(deliver)](std::shared_ptr<plat::Image> image) { deliver(std::move(image)); });
        };
    } else {
        const int iasset = kbuybag.iasset();
        item->functionDobIcon = [iasset](ItemVH::Deliver deliver) {
            DlgBuyBag::getImageBagAt(iasset, AssetScale::Medium, std::move(deliver));
        };
    }
    return item;
}

}  // namespace

ItemRendererListBuy::ItemRendererListBuy(AssetStore& assetman, std::function<void()> functionClose)
    : ItemRendererVH(assetman, false, false), _functionClose(std::move(functionClose)) {}

void ItemRendererListBuy::build() {
    const auto* item = dynamic_cast<const ItemBuy*>(_dataPrev.get());
    _kbuybag = item ? item->kbuybag : nullptr;
    // Cleared first because the ad notice returns early below: buttonBuy() is then null instead of
    // a button from an earlier build.
    _buttonBuy = nullptr;
    ItemRendererVH::build();
    if (item && item->fAdNotice) return buildAdNotice();
    // Measured in the coordinates of _sprite because the labels and the button are added to
    // _sprite.
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    const double xText = bg.x + 0.27 * bg.width;

    auto labelName = DisplayH::makeTextFieldSmall(_kbuybag ? _kbuybag->name() : kNameFreeGem, 56 / s(), Kfont::KoriganBold);
    labelName->setName("buyName");
    labelName->setPosition(xText, bg.y + 0.1 * bg.height);
    _sprite->addChild(labelName);

    _buttonBuy = DisplayH::makeButton(_kbuybag ? _kbuybag->stPrice() : "Collect", kBuyScale);
    // Named by what it buys, so a script reaches the offer wherever its row stands.
    _buttonBuy->setName(_kbuybag ? "buy_" + _kbuybag->stid() : "buyFreeGem");
    _buttonBuy->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onBuy(); });
    // The button takes the bottom right corner before the description is made, since its left edge
    // decides how wide the description may be.
    _buttonBuy->setPosition(bg.right() - 30 / s() - _buttonBuy->width(), bg.bottom() - 18 / s() - _buttonBuy->height());
    _sprite->addChild(_buttonBuy);

    const std::string stDesc = _kbuybag ? _kbuybag->desc() : "Come back every day for another!";
    // With a background 1000 wide at x 0, scale 1 and a button 200 wide, the text starts at 270
    // and the button at 770, so the description gets 770 - 270 - 20 = 480. The floor of 1 keeps
    // the wrap width positive when the button leaves no room.
    const double dxDesc = std::max(1.0, _buttonBuy->x() - xText - 20 / s());
    auto labelDesc = DisplayH::makeTextFieldWrap(stDesc, 48 / s(), dxDesc, Kfont::Korigan);
    labelDesc->setName("buyDesc");
    labelDesc->setPosition(xText, labelName->y() + labelName->height());
    _sprite->addChild(labelDesc);
}

void ItemRendererListBuy::buildAdNotice() {
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    // The label takes 0.86 of the width and 0.8 of the height; the offsets of 0.07 and 0.1 below
    // then leave equal margins on opposite sides.
    auto label = DisplayH::makeTextFieldScale(kAdNotice, 56 / s(), static_cast<int>(0.86 * bg.width),
                                              static_cast<int>(0.8 * bg.height), Kfont::KoriganBold);
    label->setName("adNotice");
    label->setHAlign(plat::HAlign::Center);
    label->setVAlign(plat::VAlign::Center);
    label->setPosition(bg.x + 0.07 * bg.width, bg.y + 0.1 * bg.height);
    _sprite->addChild(label);
}

void ItemRendererListBuy::onBuy() {
    if (!_kbuybag) {
        ShopCommands::collectFreeGem();
        return;
    }
    // The callback carries its own copy of the close function, so it does not need the row to be
    // there still when it runs. The function may be empty, hence the check.
    PayHelper::inst().buyBuyBag(*_kbuybag, [close = _functionClose] {
        if (close) close();
    });
}

ListBuy::ListBuy(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
                 std::function<void()> functionClose)
    : ListVH(assetman, context, width, height), _functionClose(std::move(functionClose)) {
    setItemRendererFactory([this] { return std::make_shared<ItemRendererListBuy>(_assetman, _functionClose); });
    initData();
    _listenFreeGem = Dispatcher::listen(hub::freeGem, [this] { updateSoon(); });
    _listenStarterPack = Dispatcher::listen(hub::starterPack, [this] { updateSoon(); });
    _listenSaleStart = Dispatcher::listen(hub::flashSaleStart, [this] { updateSoon(); });
    _listenSaleEnd = Dispatcher::listen(hub::flashSaleEnd, [this] { updateSoon(); });
    addEventListener(plat::events::kAddedToStage, [this](plat::Event& event) {
        // The same event with another target is passed over, so just the list's own arrival on the
        // stage counts.
        if (event.target() != this) return;
        ShopCommands::lookAtOffers();
        if (_fPricesAsked) return;
        // Set before the request goes out, so taking the list off the stage and putting it back
        // does not ask again.
        _fPricesAsked = true;
        // Gathered without the fShow test that initData applies, so an offer that starts to show
        // later has been asked about too.
        std::vector<Kbuybag*> rgkbuybag(Kbuybag::rg().begin(), Kbuybag::rg().end());
        rgkbuybag.insert(rgkbuybag.end(), KbuybagItem::rg().begin(), KbuybagItem::rg().end());
        rgkbuybag.insert(rgkbuybag.end(), KbuybagStarterPack::rg().begin(), KbuybagStarterPack::rg().end());
        PayHelper::inst().requestItemDetails([this] { updateSoon(); }, rgkbuybag);
    });
    ShopCommands::lookAtOffers();
}

// The posted job holds the list weakly and does nothing if the list is gone or disposed by the
// time it runs. Calls are not merged: two events post two updates.
void ListBuy::updateSoon() {
    // Not from inside the row's own button, which the rebuild takes away.
    plat::MainThreadQueue::instance().post([weak = std::weak_ptr<plat::DisplayObject>(shared_from_this())] {
        if (auto self = std::static_pointer_cast<ListBuy>(weak.lock()); self && !self->isDisposed()) self->update();
    });
}

// Appends rows in display order and does not clear the collection itself, so running it on a
// filled collection would repeat the rows.
void ListBuy::initData() {
    if (AdMan::fAdSupported()) {
        auto notice = std::make_shared<ItemBuy>();
        notice->fAdNotice = true;
        notice->text = kAdNotice;
        _listcollection->add(notice);
    }
    if (Player::inst().fFreeGemReady()) {
        // The bag stays null, which is what makes the row show the free gem and its button collect
        // it.
        auto free = std::make_shared<ItemBuy>();
        free->text = kNameFreeGem;
        free->functionDobIcon = [](ItemVH::Deliver deliver) { deliver(std::make_shared<plat::Image>(DisplayH::menuTexture("Gem"))); };
        _listcollection->add(free);
    }
    for (const Kbuybag* kbuybag : KbuybagStarterPack::rg())
        if (kbuybag->fShow()) _listcollection->add(itemFor(*kbuybag));
    // Gem bags are listed without a test, while packs and items are left out when fShow() is
    // false.
    for (const Kbuybag* kbuybag : Kbuybag::rg()) _listcollection->add(itemFor(*kbuybag));
    for (const Kbuybag* kbuybag : KbuybagItem::rg())
        if (kbuybag->fShow()) _listcollection->add(itemFor(*kbuybag));
}
