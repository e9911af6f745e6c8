#include "view/dialog/DlgHolidayList.h"

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/artifacts/Kartifact.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "assets/AssetStore.h"
#include "view/menu/ArtifactPictures.h"

namespace {

double S() { return AssetScale::scale(); }

}  // namespace

// --- ItemRendererHoliday ---

ItemRendererHoliday::ItemRendererHoliday(AssetStore& assetman) : ItemRendererVH(assetman, false, false) {}

void ItemRendererHoliday::initialize() {
    ItemRendererVH::initialize();
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    _buttonGo = DisplayH::makeButtonTime(RedButtonTrips::cGemCost, "GO!");
    _buttonGo->setName("holidayGo");
    _buttonGo->setPosition(bg.right() - _buttonGo->width() - 20 / S(), bg.y + (bg.height - _buttonGo->height()) / 2);
    _buttonGo->setEnabled(false);
    _buttonGo->setAlpha(0.5);
    _sprite->addChild(_buttonGo);
    _labelName = DisplayH::makeTextFieldScale("", 90 / S(), static_cast<int>(_buttonGo->x() - 0.27 * bg.width - 10 / S()),
                                              static_cast<int>(0.5 * bg.height), Kfont::KoriganBold);
    _labelName->setName("holidayName");
    _labelName->setPosition(0.27 * bg.width, bg.y + 0.25 * bg.height);
    _sprite->addChild(_labelName);
}

std::vector<const plat::DisplayObject*> ItemRendererHoliday::rgdobKeep() const {
    return {_labelName.get(), _buttonGo.get()};
}

void ItemRendererHoliday::build() {
    const auto* item = dynamic_cast<const ItemHoliday*>(_dataPrev.get());
    ItemRendererVH::build();
    _labelName->setText(item ? item->holiday.name : "");
}

void ItemRendererHoliday::disposeExtra() {
    if (_buttonGo) _buttonGo->dispose();
    ItemRendererVH::disposeExtra();
}

// --- ListHoliday ---

ListHoliday::ListHoliday(AssetStore& assetman, double width, double height) : ListVH(assetman, width, height) {
    setItemRendererFactory([this] { return std::make_shared<ItemRendererHoliday>(_assetman); });
    _labelEmpty = DisplayH::makeTextFieldWrap(DlgHolidayList::stAllFound, 60 / S(), 0.8 * width);
    _labelEmpty->setName("holidayAllFound");
    _labelEmpty->setPosition(80 / S(), 0);
    _labelEmpty->setTouchable(false);
    addChild(_labelEmpty);
    initData();
}

void ListHoliday::initData() {
    const std::vector<RedButtonTrips::Holiday> offered = RedButtonTrips::rgOffered();
    _labelEmpty->setVisible(offered.empty());
    for (const RedButtonTrips::Holiday& holiday : offered) {
        auto item = std::make_shared<ItemHoliday>();
        item->holiday = holiday;
        item->text = holiday.name;
        item->functionDobIcon = [iasset = holiday.kartifact->iasset()](ItemVH::Deliver deliver) {
            ArtifactPictures::getImage(iasset, true, [deliver = std::move(deliver)](std::shared_ptr<plat::Image> icon) {
                if (icon) {
                    icon->setAlpha(0.5);
                    icon->setScale(icon->scaleX() * 1.3);
                }
                deliver(std::move(icon));
            });
        };
        _listcollection->add(std::move(item));
    }
}

// --- DlgHolidayList ---

std::shared_ptr<DlgHolidayList> DlgHolidayList::show() {
    auto dlg = std::make_shared<DlgHolidayList>();
    dlg->showModal();
    return dlg;
}

DlgHolidayList::DlgHolidayList() : Dlg(-1, RedButtonTrips::fBlockedByPeriod() ? stBlocked : stDial, true) {
    if (!fBuilt()) return;
    // The rows are plain: their pictures come from the artifacts' own set.
    static AssetStore rowPictures;
    _list = std::make_shared<ListHoliday>(rowPictures, dxPanel(), 0.6 * StageHelper::stageHeight());
    _list->setName("holidayList");
    if (RedButtonTrips::fBlockedByPeriod()) {
        _list->setAlpha(0.5);
        _list->setTouchable(false);
    }
    addDob(_list, 20, 0);
    updateHeight();
}

void DlgHolidayList::close() {
    auto keep = weak_from_this().lock();
    if (_list) _list->removeFromParent();
    Dlg::close();
}
