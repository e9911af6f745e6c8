/*
 * Lists the holidays on offer and carries a choice through to the trip. ListHoliday turns each
 * offered holiday into an item that also holds the function closing the dialogs, and a row shows
 * that item and handles its button. A press checks the Gems and asks; a yes closes the dialogs,
 * runs the charging animation and ends in arrive(), where the trip is made. Since the dialogs are
 * gone by then, the later steps work on copies and not on the row or the list.
 */
#include "view/dialog/DlgHolidayList.h"

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Player.h"
#include "data/artifacts/Kartifact.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/dialog/DlgAnimateRedButton.h"
#include "view/dialog/DlgLabel.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgPopupBottom.h"
#include "view/dialog/DlgYesNo.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "assets/AssetStore.h"
#include "view/menu/ArtifactPictures.h"

namespace {

double S() { return AssetScale::scale(); }

// The button has charged: the trip is paid and made, and the game shows the holiday from home.
void arrive(const RedButtonTrips::Holiday& holiday) {
    // The Gems were checked before the question and the animation, so go() may still refuse here.
    // Then no menu closes and no message appears.
    if (!RedButtonTrips::go(holiday).fDone) return;
    ScreenMan::closeMenus();
    DlgPopupBottom::show(std::make_shared<DlgLabel>("It's " + holiday.name + "!"));
    if (ScreenMan::current) ScreenMan::current->gotoHomeScreen();
}

}  // namespace

// --- ItemRendererHoliday ---

ItemRendererHoliday::ItemRendererHoliday(AssetStore& assetman) : ItemRendererVH(assetman, false, false) {}

void ItemRendererHoliday::initialize() {
    ItemRendererVH::initialize();
    // Measured in the row sprite's own coordinates, because the button and labels placed from it
    // are children of that sprite.
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    _buttonGo = DisplayH::makeButtonTime(RedButtonTrips::cGemCost, "GO!");
    _buttonGo->setName("holidayGo");
    _buttonGo->setPosition(bg.right() - _buttonGo->width() - 20 / S(), bg.y + (bg.height - _buttonGo->height()) / 2);
    _buttonGo->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onGo(); });
    _sprite->addChild(_buttonGo);
    // Both labels get the room between 27 percent of the background and a small gap before the
    // button. With a background 1000 wide, the button at 780 and S() 1, that is 780 - 270 - 10 =
    // 500.
    const int dxLabel = static_cast<int>(_buttonGo->x() - 0.27 * bg.width - 10 / S());
    _labelName = DisplayH::makeTextFieldScale("", 90 / S(), dxLabel, static_cast<int>(0.45 * bg.height), Kfont::KoriganBold);
    _labelName->setName("holidayName");
    _labelName->setPosition(0.27 * bg.width, bg.y + 0.1 * bg.height);
    _sprite->addChild(_labelName);
    _labelDates = DisplayH::makeTextFieldScale("", 60 / S(), dxLabel, static_cast<int>(0.3 * bg.height), Kfont::KoriganBold);
    _labelDates->setName("holidayDates");
    // One line, shrunk to the room it has.
    _labelDates->setWordWrap(false);
    _labelDates->setPosition(0.27 * bg.width, bg.y + 0.58 * bg.height);
    _sprite->addChild(_labelDates);
}

std::vector<const plat::DisplayObject*> ItemRendererHoliday::rgdobKeep() const {
    return {_labelName.get(), _labelDates.get(), _buttonGo.get()};
}

void ItemRendererHoliday::build() {
    // Without a holiday item the cast gives null and both texts are cleared, so nothing of an
    // earlier holiday stays in the row.
    const auto* item = dynamic_cast<const ItemHoliday*>(_dataPrev.get());
    ItemRendererVH::build();
    _labelName->setText(item ? item->holiday.name : "");
    _labelDates->setText(item ? RedButtonTrips::stDates(item->holiday) : "");
}

void ItemRendererHoliday::onGo() {
    const auto* item = dynamic_cast<const ItemHoliday*>(_dataPrev.get());
    if (!item) return;
    // Asked first, so a player who cannot pay gets the refusal without the question, and the
    // dialogs stay open.
    if (Player::inst().cGem() < RedButtonTrips::cGemCost) {
        DlgOkay::show(stTooFewGems);
        return;
    }
    // The holiday and the closing function are copied out of the item, because the row may be
    // refilled or gone when the answer comes.
    DlgYesNo::show(stQuestion, [holiday = item->holiday, close = item->functionClose] {
        if (close) close();
        DlgAnimateRedButton::show([holiday] { arrive(holiday); });
    });
}

void ItemRendererHoliday::disposeExtra() {
    if (_buttonGo) _buttonGo->dispose();
    ItemRendererVH::disposeExtra();
}

// --- ListHoliday ---

ListHoliday::ListHoliday(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width,
                         double height, std::function<void()> functionClose)
    : ListVH(assetman, context, width, height), _functionClose(std::move(functionClose)) {
    setItemRendererFactory([this] { return std::make_shared<ItemRendererHoliday>(_assetman); });
    _labelEmpty = DisplayH::makeTextFieldWrap(DlgHolidayList::stAllFound, 60 / S(), 0.8 * width);
    _labelEmpty->setName("holidayAllFound");
    _labelEmpty->setPosition(80 / S(), 0);
    _labelEmpty->setTouchable(false);
    addChild(_labelEmpty);
    // Comes last, as it sets the visibility of _labelEmpty and copies _functionClose into the
    // items.
    initData();
}

void ListHoliday::initData() {
    const std::vector<RedButtonTrips::Holiday> offered = RedButtonTrips::rgOffered();
    _labelEmpty->setVisible(offered.empty());
    for (const RedButtonTrips::Holiday& holiday : offered) {
        auto item = std::make_shared<ItemHoliday>();
        item->holiday = holiday;
        item->functionClose = _functionClose;
        item->text = holiday.name;
        item->functionDobIcon = [iasset = holiday.kartifact->iasset()](ItemVH::Deliver deliver) {
            ArtifactPictures::getImage(iasset, true, [deliver = std::move(deliver)](std::shared_ptr<plat::Image> icon) {
                // A missing picture is still delivered as null; only the dimming and enlarging are
                // skipped.
                if (icon) {
                    icon->setAlpha(0.5);
                    // Multiplies the scale the picture came with instead of replacing it, so 0.5
                    // becomes 0.65.
                    icon->setScale(icon->scaleX() * 1.3);
                }
                deliver(std::move(icon));
            });
        };
        _listcollection->add(std::move(item));
    }
}

// --- DlgHolidayList ---

std::shared_ptr<DlgHolidayList> DlgHolidayList::show(std::function<void()> functionClose) {
    auto dlg = std::make_shared<DlgHolidayList>(std::move(functionClose));
    dlg->showModal();
    return dlg;
}

DlgHolidayList::DlgHolidayList(std::function<void()> functionClose)
    : Dlg(-1, RedButtonTrips::fBlockedByPeriod() ? stBlocked : stDial, true) {
    if (!fBuilt()) return;
    // The rows are plain: their pictures come from the artifacts' own set.
    static AssetStore rowPictures;
    auto closeBoth = [this, alive = std::weak_ptr<int>(_alive), functionClose = std::move(functionClose)] {
        // This dialog may have gone while the question was open. Then only its own close() is
        // skipped, and the caller's function still runs.
        if (!alive.expired()) close();
        if (functionClose) functionClose();
    };
    _list = std::make_shared<ListHoliday>(rowPictures, ScreenContext::ofRunningEngine(), dxPanel(),
                                          0.6 * StageHelper::stageHeight(), std::move(closeBoth));
    _list->setName("holidayList");
    if (RedButtonTrips::fBlockedByPeriod()) {
        _list->setAlpha(0.5);
        _list->setTouchable(false);
    }
    addDob(_list, 20, 0);
    updateHeight();
}

void DlgHolidayList::close() {
    // Holds the dialog until both steps below are done, even if removing the list or closing drops
    // the last other owner. The lock gives null instead of throwing when no shared pointer owns
    // the dialog.
    auto keep = weak_from_this().lock();
    if (_list) _list->removeFromParent();
    Dlg::close();
}
