/*
 * Builds the inbox as one item per waiting thing and draws each item as a row that can be tapped.
 * ListUpdates::initData reads the player's state and adds the items, each with a kind and the
 * pointer or value that kind needs. ItemRendererListUpdate then switches on the kind three times:
 * for the text, for the extra parts of the row and for what a tap opens. A new kind therefore
 * needs a place in initData and in those switches. The callback registered with NotMan calls
 * update whenever the count changes.
 */
#include "view/menu/ListUpdates.h"

#include "app/Ktimespecial.h"
#include "app/LangH.h"
#include "assets/AssetBlock.h"
#include "assets/AssetBlockStones.h"
#include "assets/AssetScale.h"
#include "data/NotMan.h"
#include "data/Player.h"
#include "data/artifacts/EarthDayTrade.h"
#include "data/avatar/Kavatar.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/AltarGifts.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "data/daily/DailyReward.h"
#include "data/daily/LevelBonus.h"
#include "data/stones/Kstone.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/DobDailyStone.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/building_ui/SpriteBuildingComplete.h"
#include "view/dialog/AvatarPictures.h"
#include "view/dialog/DlgAttrBCollectDaily.h"
#include "view/dialog/DlgAvatarOffer.h"
#include "view/dialog/DlgBlueprint.h"
#include "view/dialog/DlgEarthDay.h"
#include "view/dialog/DlgBuyBag.h"
#include "view/dialog/DlgDailyReward.h"
#include "view/dialog/DlgLevelBonus.h"
#include "view/dialog/DlgResetBonus.h"
#include "view/dialog/DlgWorkerLevelup.h"
#include "view/dialog/DlgXmasGift.h"
#include "view/menu/ArtifactPictures.h"
#include "view/menu/BuildablePictures.h"

namespace {
// Sizes given in pixels are divided by this: 64 becomes 32 at an asset scale of 2.
double s() { return AssetScale::scale(); }

std::vector<Building*> buildingsResearchComplete() {
    std::vector<Building*> buildings;
    for (Building* building : Player::inst().rgbuilding) {
        // The cast gives null for a building whose current phase is not research, which leaves
        // that building out.
        const auto* research = dynamic_cast<const BuildPhaseResearch*>(&building->getPhaseCurrent());
        if (research && research->fResearchFinished() && !research->fCollected()) buildings.push_back(building);
    }
    return buildings;
}

// The returned function runs later and keeps only a reference to the buildable, so the buildable
// must outlive the item.
std::function<void(ItemVH::Deliver)> pictureOfLevel(Kbuildable& kbuildable, int level) {
    return [&kbuildable, level](ItemVH::Deliver deliver) {
        auto arrive = [deliver = std::move(deliver)](std::shared_ptr<plat::Image> image) { deliver(std::move(image)); };
        // imageSource, when set, takes the place of the asset block as the supplier of the
        // picture.
        if (BuildablePictures::imageSource) BuildablePictures::imageSource(kbuildable, level, std::move(arrive));
        else BuildablePictures::assetblock(kbuildable).getImage(level, AssetScale::Small, false, std::move(arrive));
    };
}

std::function<void(ItemVH::Deliver)> pictureOfStone(const Kstone& kstone, std::uint32_t color) {
    return [&kstone, color](ItemVH::Deliver deliver) {
        AssetBlockStones::current().getImage(kstone.iasset(), AssetScale::Medium, false,
                                          [deliver = std::move(deliver), color](std::shared_ptr<plat::Image> image) {
                                              // The tint is applied on arrival, before the row
                                              // gets the image. A missing image is passed on as
                                              // null, so the row still gets its answer.
                                              if (image) image->setColor(color);
                                              deliver(std::move(image));
                                          });
    };
}
}  // namespace

ItemRendererListUpdate::ItemRendererListUpdate(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context)
    : ItemRendererVH(assetman), _context(context) {}

void ItemRendererListUpdate::initialize() {
    ItemRendererVH::initialize();
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    // The text given here is a placeholder; build sets the real one for each item. The field is
    // made once and reused, which is why rgdobKeep names it.
    _textfield = DisplayH::makeTextFieldSmall(LS("updates.level_bonus"), 64 / s(), Kfont::Korigan, 0x000000);
    _textfield->setName("updateText");
    // Leaves taps to the row beneath the text.
    _textfield->setTouchable(false);
    _textfield->setPosition(0.27 * bg.width, bg.y + 0.1 * bg.height);
    _sprite->addChild(_textfield);
}

std::vector<const plat::DisplayObject*> ItemRendererListUpdate::rgdobKeep() const { return {_textfield.get()}; }

void ItemRendererListUpdate::build() {
    // _item points into the item that _dataPrev holds, so it is taken anew at each build. It is
    // null when the data is absent or of another type, and both build and the tap handler then
    // stop early.
    _item = dynamic_cast<const ItemUpdate*>(_dataPrev.get());
    // These belong to the previous item. Dropping them first keeps the accessors from returning a
    // level or count that the new item does not have.
    _textfieldMain.reset();
    _textfieldNum.reset();
    ItemRendererVH::build();
    if (!_item) return;
    // The advisor's and the workers' level-ups' rows are found by name: rows are reused in any order.
    setName(_item->kind == KupdateItem::Avatar        ? "updateAvatar"
            : _item->kind == KupdateItem::LevelupWork ? "updateLevelupWork"
                                                      : "");
    // A Collect row shows a SpriteBuildingComplete where the text would be, so the field is
    // hidden. It must be shown again for other kinds, because the same field serves each item the
    // row is given.
    _textfield->setVisible(_item->kind != KupdateItem::Collect);
    _textfield->setText(stText());
    switch (_item->kind) {
        case KupdateItem::LevelBonus: buildLevelNumber(); break;
        case KupdateItem::Blueprint: buildBlueprintCount(); break;
        case KupdateItem::DailyStone:
            if (_item->dailyreward->fPermanent()) buildPermanentMark();
            break;
        case KupdateItem::Collect: {
            const plat::Rect bg = _imageBg->getBounds(_sprite.get());
            // The sprite starts at 0.3 of the background's width and is given 0.66 of it, which
            // leaves 0.04 at the right: on a row 1000 wide it spans 300 to 960.
            auto complete = std::make_shared<SpriteBuildingComplete>(*_item->building, 0.66 * bg.width);
            complete->setTouchable(false);
            complete->setPosition(0.3 * bg.width, bg.y + 0.1 * bg.height);
            _sprite->addChild(complete);
            break;
        }
        default: break;
    }
    // Comes last, after the text and the parts for this kind are in place.
    updateHeight();
}

std::string ItemRendererListUpdate::stText() const {
    const Player& player = Player::inst();
    switch (_item->kind) {
        case KupdateItem::XmasGift: return LS("updates.xmas_gift");
        case KupdateItem::EarthDay: return "Happy Earth Day!\nLearn new Tech!";
        case KupdateItem::Avatar: return "Someone special offers their\nservices in your City...";
        case KupdateItem::ResetBonus: return LS("updates.reset_bonus", player.cResetBonus);
        case KupdateItem::LevelupWork: return LS("updates.levelup_work", player.cLevelupWork());
        case KupdateItem::Altar: {
            // The text names how many altars have this gift waiting; initData adds the row only
            // when there is at least one.
            const auto c = AltarGifts::altarsOf(_item->altarGift).size();
            return _item->altarGift == KaltarGift::Harvest      ? LS("updates.altar_harvest", c)
                   : _item->altarGift == KaltarGift::Multiplier ? LS("updates.altar_multiplier", c)
                                                                : LS("updates.altar_stone", c);
        }
        case KupdateItem::Research: return LS("updates.research", _item->building->getNameFull());
        case KupdateItem::LevelBonus: return LS("updates.level_bonus");
        case KupdateItem::DailyStone: {
            const DailyReward& daily = *_item->dailyreward;
            // Both texts carry the current level; the second is for a stone that cannot level any
            // further.
            return daily.fCanLevel() ? LS("updates.daily_stone", daily.levelCurrent())
                                     : LS("updates.daily_stone_max", daily.levelCurrent());
        }
        case KupdateItem::Blueprint: return LS("updates.blueprint");
        // Empty because build hides the text field for this kind.
        case KupdateItem::Collect: return {};
    }
    return {};
}

void ItemRendererListUpdate::buildLevelNumber() {
    const LevelBonus& bonus = *_item->levelbonus;
    // Used twice, as the size of the text and as the widest it may be.
    const double dxMax = 290 / s();
    _textfieldMain = DisplayH::makeTextFieldSmall(
        bonus.fNonLevelBonus() ? LS("updates.bonus") : Kfont::formatInteger(bonus.level, nullptr, false, false), dxMax,
        Kfont::KoriganBold, 0x000000);
    _textfieldMain->setName("updateLevel");
    _textfieldMain->setTouchable(false);
    // Shrinks long text to the limit: at an asset scale of 1, text 580 wide gets the scale 290 /
    // 580 = 0.5. This must come before the position is set, which centers the field by its final
    // width.
    if (_textfieldMain->width() > dxMax) _textfieldMain->setScale(dxMax / _textfieldMain->width());
    // In the icon's place.
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    _textfieldMain->setPosition(0.135 * bg.width - _textfieldMain->width() / 2,
                                bg.y + (bg.height - _textfieldMain->height()) / 2);
    _sprite->addChild(_textfieldMain);
}

void ItemRendererListUpdate::buildBlueprintCount() {
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    _textfieldNum = DisplayH::makeTextFieldSmall(std::to_string(Player::inst().cBlueprintUnclaimed()), 230 / s(),
                                                 Kfont::KoriganBold, 0xFFFFFF);
    DisplayH::addGlow(*_textfieldNum, 0xFFFFFF);
    _textfieldNum->setName("updateBlueprints");
    _textfieldNum->setTouchable(false);
    // Centers the count on a point 0.12 of the way across the row, whatever its number of digits:
    // on a row 1000 wide, a count 100 wide starts at 70.
    _textfieldNum->setPosition(0.12 * bg.width - _textfieldNum->width() / 2,
                               bg.y + (bg.height - _textfieldNum->height()) / 2);
    _sprite->addChild(_textfieldNum);
}

void ItemRendererListUpdate::buildPermanentMark() {
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    auto mark = DisplayH::makeTextFieldSmall(LS("updates.permanent"), 64 / s(), Kfont::KoriganBold, 0x000000);
    mark->setName("updatePermanent");
    mark->setTouchable(false);
    // Placed up from the bottom edge by its own height and a margin, so it stays under the main
    // text, with which it shares its left edge.
    mark->setPosition(0.27 * bg.width, bg.bottom() - 20 / s() - mark->height());
    _sprite->addChild(mark);
}

void ItemRendererListUpdate::onButtonTriggered(plat::Event&) {
    if (!_item) return;
    Player& player = Player::inst();
    switch (_item->kind) {
        case KupdateItem::XmasGift: DlgXmasGift::show(); break;
        case KupdateItem::EarthDay: DlgEarthDay::show(); break;
        case KupdateItem::Avatar: DlgAvatarOffer::show(*_item->kavatar); break;
        case KupdateItem::ResetBonus: DlgResetBonus::show(); break;
        case KupdateItem::LevelupWork: DlgWorkerLevelup::show(); break;
        case KupdateItem::Altar: collectAltarGifts(); break;
        case KupdateItem::Research:
        case KupdateItem::Collect:
            // Both kinds lead to the building itself. The tap does nothing if the context is gone
            // or has no screen manager.
            if (auto context = _context.lock(); context && context->screens)
                context->screens->switchToBuildFinished(*_item->building);
            break;
        case KupdateItem::LevelBonus:
            // The row can still be on screen after its bonus was settled, so the dialog opens only
            // if the player still has that very bonus. Daily stones get the same check below.
            if (player.fHasLevelBonusSpecific(*_item->levelbonus)) DlgLevelBonus::show(*_item->levelbonus);
            break;
        case KupdateItem::DailyStone:
            if (player.fHasDailyRewardSpecific(*_item->dailyreward)) DlgDailyReward::show(*_item->dailyreward);
            break;
        case KupdateItem::Blueprint: DlgBlueprint::show(); break;
    }
}

void ItemRendererListUpdate::collectAltarGifts() const {
    const KaltarGift kind = _item->altarGift;
    // The callback has to close the dialog, but it is passed to the constructor before the dialog
    // exists. This shared slot is filled in afterwards. It holds the dialog weakly, since a strong
    // pointer would make the dialog own itself through its callback.
    auto dlgHeld = std::make_shared<std::weak_ptr<DlgAttrBCollectDaily>>();
    auto dlg = std::make_shared<DlgAttrBCollectDaily>(
        AltarGifts::giftsOf(kind),
        [dlgHeld, kind] {
            // The gifts are collected before the counter is reset, so that a recount sees them as
            // taken.
            AltarGifts::collect(kind);
            NotMan::Game.reset();
            if (auto open = dlgHeld->lock()) open->close();
        },
        true);
    *dlgHeld = dlg;
    dlg->showModal();
}

void ItemRendererListUpdate::disposeExtra() {
    _textfieldMain.reset();
    _textfieldNum.reset();
    ItemRendererVH::disposeExtra();
}

ListUpdates::ListUpdates(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width,
                         double height, NotMan& notman)
    : ListVH(assetman, context, width, height), _context(context) {
    _labelEmpty = DisplayH::makeTextFieldSmall(LS("updates.none"), 64 / s(), Kfont::Korigan, 0xFFFFFF);
    _labelEmpty->setName("updatesEmpty");
    _labelEmpty->setPosition(50 / s(), 50 / s());
    // The context is looked up when a row is made. If it has gone by then, the row still works,
    // except that taps leading to a building do nothing.
    setItemRendererFactory([this] { return std::make_shared<ItemRendererListUpdate>(_assetman, _context.lock()); });
    // Needs _labelEmpty, which it adds or removes. The callback is registered only after this
    // first fill.
    initData();
    _listenCount = notman.addCallbackChange([this] { update(); });
}

void ListUpdates::add(KupdateItem kind, std::function<void(ItemUpdate&)> fill) {
    auto item = std::make_shared<ItemUpdate>();
    item->kind = kind;
    // Runs at once, before the item joins the collection, so a row never sees a half-filled item.
    // It also lets callers capture locals and loop variables by reference in fill, but not in a
    // picture function, which is called later.
    if (fill) fill(*item);
    _listcollection->add(std::move(item));
}

// The order of the calls to add is the order of the rows.
void ListUpdates::initData() {
    const Player& player = Player::inst();
    if (Ktimespecial::fGiveChristmasGift())
        add(KupdateItem::XmasGift, [](ItemUpdate& item) { item.functionDobIcon = &DlgBuyBag::getImageBag; });
    if (EarthDayTrade::fOffered())
        add(KupdateItem::EarthDay, [](ItemUpdate& item) {
            item.functionDobIcon = [](ItemVH::Deliver deliver) {
                ArtifactPictures::getImage(KartifactPower::Earth, AssetScale::Medium,
                                           [deliver](std::shared_ptr<plat::Image> image) { deliver(std::move(image)); });
            };
        });
    for (Kavatar* kavatar : Kavatar::rgCanCollect())
        add(KupdateItem::Avatar, [kavatar](ItemUpdate& item) {
            item.kavatar = kavatar;
            item.functionDobIcon = [kavatar](ItemVH::Deliver deliver) {
                AvatarPictures::getImageHead(*kavatar, [deliver](std::shared_ptr<plat::Image> image) { deliver(std::move(image)); },
                                             AssetScale::Medium);
            };
        });
    if (player.cResetBonus > 0)
        add(KupdateItem::ResetBonus, [](ItemUpdate& item) { item.functionDobIcon = pictureOfStone(KstoneOther::City, 0xFF9999); });
    for (const auto& daily : player.rgdailyreward) {
        if (!daily->fShow()) continue;
        add(KupdateItem::DailyStone, [&daily](ItemUpdate& item) {
            item.dailyreward = daily.get();
            // This picture is made on the spot and handed over as dobIcon, whereas functionDobIcon
            // is for pictures that arrive later through a callback.
            item.dobIcon = DobDailyStone::create(daily->levelCurrent());
        });
    }
    const std::vector<Building*> rgbuilding = player.getRgBuildingNotCollected();
    if (player.cBlueprintUnclaimed() > 0)
        add(KupdateItem::Blueprint, [](ItemUpdate& item) {
            // Without the texture the row has no icon, but it still shows its count and text.
            if (auto texture = DisplayH::menuTexture("blueprint")) item.dobIcon = std::make_shared<plat::Image>(texture);
        });
    // The text and the tap read all they need from elsewhere, so the item carries nothing but its
    // kind.
    if (player.cLevelupWork() > 0) add(KupdateItem::LevelupWork);
    for (const auto& bonus : player.rglevelbonus)
        add(KupdateItem::LevelBonus, [&bonus](ItemUpdate& item) { item.levelbonus = bonus.get(); });
    // Indexed by the gift's enum value, so the three gifts must keep values from 0 to 2. A gift
    // with the value 1 shows the altar's picture of level 1.
    const int levelAltar[] = {0, 1, 2};
    for (KaltarGift gift : {KaltarGift::Harvest, KaltarGift::Multiplier, KaltarGift::Stone}) {
        if (AltarGifts::altarsOf(gift).empty()) continue;
        add(KupdateItem::Altar, [gift, &levelAltar](ItemUpdate& item) {
            item.altarGift = gift;
            // The level is read from the array now and copied into the picture function, so
            // nothing refers to the local array after initData returns.
            item.functionDobIcon = pictureOfLevel(*Kbuilding::Altar, levelAltar[static_cast<int>(gift)]);
        });
    }
    for (Building* building : buildingsResearchComplete())
        add(KupdateItem::Research, [building](ItemUpdate& item) {
            item.building = building;
            item.functionDobIcon = pictureOfLevel(building->getKbuildable(), building->ibuildPhaseDisplay());
        });
    for (Building* building : rgbuilding)
        add(KupdateItem::Collect, [building](ItemUpdate& item) {
            item.building = building;
            item.functionDobIcon = pictureOfLevel(building->getKbuildable(), building->ibuildPhaseDisplay());
        });
    // The label is shown only while there are no rows. A refill that adds some takes it away
    // again.
    if (_listcollection->length() == 0) addChild(_labelEmpty);
    else _labelEmpty->removeFromParent();
}
