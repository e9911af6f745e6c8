#include "view/menu/ListResources.h"

#include "app/AssetBlockIcons.h"
#include "assets/AssetScale.h"
#include "data/Kresource.h"
#include "helpers/DisplayH.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace {
double s() { return AssetScale::scale(); }

AssetBlockIcons& icons() {
    static AssetBlockIcons block;
    return block;
}
}  // namespace

ItemRendererResource::ItemRendererResource(AssetStore& assetman) : ItemRendererVH(assetman, false, false) {}

void ItemRendererResource::initialize() {
    ItemRendererVH::initialize();
    _labelName = DisplayH::makeTextFieldSmall("", 80 / s(), Kfont::KoriganBold);
    _labelValue = DisplayH::makeTextFieldSmall("", 70 / s(), Kfont::MyriadBold);
    _labelName->setName("resourceName");
    _labelValue->setName("resourceValue");
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    _labelName->setPosition(0.25 * bg.width, bg.y + 0.2 * bg.height);
    _labelValue->setPosition(0.25 * bg.width, bg.y + 0.55 * bg.height);
    _sprite->addChild(_labelName);
    _sprite->addChild(_labelValue);
}

std::vector<const plat::DisplayObject*> ItemRendererResource::rgdobKeep() const {
    return {_labelName.get(), _labelValue.get()};
}

void ItemRendererResource::build() {
    ItemRendererVH::build();
    const auto* item = dynamic_cast<const ItemResource*>(_dataPrev.get());
    _kresource = item ? item->kresource : nullptr;
    _listenChange.reset();
    if (!_kresource) return;
    _labelName->setText(_kresource->getNameDisplay());
    _listenChange = plat::ScopedListener(_kresource->events(), "change", [this](plat::Event&) { showValue(); });
    showValue();
}

void ItemRendererResource::showValue() {
    if (_kresource) _labelValue->setText(_kresource->getValueString());
}

void ItemRendererResource::disposeExtra() {
    _listenChange.reset();
    ItemRendererVH::disposeExtra();
}

ListResources::ListResources(AssetStore& assetman, double width, double height) : ListVH(assetman, width, height) {
    setItemRendererFactory([this] { return std::make_shared<ItemRendererResource>(_assetman); });
    initData();
}

void ListResources::initData() {
    for (Kresource* kresource : Kresource::rgMenu()) {
        auto item = std::make_shared<ItemResource>();
        item->kresource = kresource;
        item->text = kresource->getNameDisplay();
        const int iasset = kresource->iassetIcon();
        item->functionDobIcon = [iasset](ItemVH::Deliver deliver) {
            icons().getImage(iasset, AssetScale::Large, false,
                             [deliver = std::move(deliver)](std::shared_ptr<plat::Image> image) { deliver(std::move(image)); });
        };
        _listcollection->add(std::move(item));
    }
}
