/*
 * Fills an event's shop with rows and sends their purchases to the store. The constructor builds
 * the rows straight away; the first time the list reaches the stage it requests the bags' details,
 * and the answer rebuilds the list through the main thread queue.
 */
#include "view/special/ListBuySpecial.h"

#include "app/PayHelper.h"
#include "data/Kbuybag.h"
#include "data/commands/SpecialEventCommands.h"
#include "helpers/PlayerNotices.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/Image.h"

void ItemRendererListBuySpecial::onBuy() {
    if (!kbuybag()) return;
    // Checked at the tap rather than when the row was built, since the bag may have stopped being
    // on offer while the list was open.
    const auto offered = SpecialEventCommands::offerBag(*kbuybag());
    if (!offered.fDone) {
        PlayerNotices::get().message(offered.refusal);
        return;
    }
    // The callback carries its own copy of the close function and nothing of the row, so it still
    // works if the row has been rebuilt meanwhile.
    PayHelper::inst().buyBuyBag(*kbuybag(), [close = functionClose()] {
        if (close) close();
    });
}

ListBuySpecial::ListBuySpecial(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width,
                               double height, std::function<void()> functionClose, std::vector<Kbuybag*> rgkbuybag,
                               std::shared_ptr<plat::Texture> texturePicture)
    : ListVH(assetman, context, width, height),
      _rgkbuybag(std::move(rgkbuybag)),
      _texturePicture(std::move(texturePicture)) {
    setItemRendererFactory([this, functionClose = std::move(functionClose)] {
        return std::make_shared<ItemRendererListBuySpecial>(_assetman, functionClose);
    });
    // Needs _rgkbuybag and _texturePicture, both set by now; called from this constructor, it runs
    // this class's version.
    initData();
    addEventListener(plat::events::kAddedToStage, [this](plat::Event& event) {
        // Only the list's own arrival counts, and the flag keeps a later return to the stage from
        // asking again.
        if (event.target() != this || _fPricesAsked) return;
        _fPricesAsked = true;
        PayHelper::inst().requestItemDetails(
            [weak = std::weak_ptr<plat::DisplayObject>(shared_from_this())] {
                // Not from inside the list's own listener, which the rebuild would take away.
                plat::MainThreadQueue::instance().post([weak] {
                    if (auto self = std::static_pointer_cast<ListBuySpecial>(weak.lock()); self && !self->isDisposed()) self->update();
                });
            },
            _rgkbuybag);
    });
}

void ListBuySpecial::initData() {
    for (const Kbuybag* kbuybag : _rgkbuybag) {
        if (!kbuybag->fShow()) continue;
        auto item = std::make_shared<ItemBuy>();
        item->kbuybag = kbuybag;
        item->text = kbuybag->name();
        // Each row gets an image of its own over the one shared texture.
        item->dobIcon = std::make_shared<plat::Image>(_texturePicture);
        _listcollection->add(item);
    }
}
