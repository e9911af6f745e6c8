#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/building/AltarGifts.h"
#include "platform/core/EventDispatcher.h"
#include "view/menu/ItemRendererVH.h"
#include "view/menu/ItemVH.h"
#include "view/menu/ListVH.h"

namespace plat {
class TextField;
}  // namespace plat
class Building;
class DailyReward;
class Kavatar;
class LevelBonus;
class NotMan;
struct ScreenContext;

// What a row of the inbox stands for.
enum class KupdateItem { XmasGift, EarthDay, Avatar, ResetBonus, DailyStone, Blueprint, LevelupWork, LevelBonus, Altar, Research, Collect };


// A row item of the inbox: its kind and what that kind needs.
struct ItemUpdate : ItemVH {
    KupdateItem kind = KupdateItem::Blueprint;
    DailyReward* dailyreward = nullptr;
    LevelBonus* levelbonus = nullptr;
    Building* building = nullptr;
    Kavatar* kavatar = nullptr;
    KaltarGift altarGift = KaltarGift::Harvest;
};

// One waiting thing: its picture (or a level bonus's level), its text, and a tap that opens what
// deals with it. The inbox changes nothing itself: a settled item leaves at the next recount.
class ItemRendererListUpdate : public ItemRendererVH {
public:
    ItemRendererListUpdate(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context);

    const std::shared_ptr<plat::TextField>& textfield() const { return _textfield; }
    const std::shared_ptr<plat::TextField>& textfieldMain() const { return _textfieldMain; }
    const std::shared_ptr<plat::TextField>& textfieldNum() const { return _textfieldNum; }
    std::string typeName() const override { return "ItemRendererListUpdate"; }

protected:
    void initialize() override;
    std::vector<const plat::DisplayObject*> rgdobKeep() const override;
    void build() override;
    void onButtonTriggered(plat::Event&) override;
    void disposeExtra() override;

private:
    std::string stText() const;
    void buildLevelNumber();
    void buildBlueprintCount();
    void buildPermanentMark();
    void collectAltarGifts() const;

    const ItemUpdate* _item = nullptr;
    std::shared_ptr<plat::TextField> _textfield;
    std::shared_ptr<plat::TextField> _textfieldMain;
    std::shared_ptr<plat::TextField> _textfieldNum;
    // Held weakly: the context's HUD holds the menu that holds the row.
    std::weak_ptr<ScreenContext> _context;
};

// The inbox of the Updates menu: one row per thing that waits for the player, in a fixed order
// of kinds, rebuilt from the player's state at every recount of the pending-items counter.
class ListUpdates : public ListVH {
public:
    // Its rows go to the scenes of context's screen manager.
    ListUpdates(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
                NotMan& notman);
    void initData() override;

    const std::shared_ptr<plat::TextField>& labelEmpty() const { return _labelEmpty; }
    std::string typeName() const override { return "ListUpdates"; }

private:
    void add(KupdateItem kind, std::function<void(ItemUpdate&)> fill = {});

    std::shared_ptr<plat::TextField> _labelEmpty;
    plat::ScopedListener _listenCount;
    // Held weakly: the context's HUD holds the menu that holds the list.
    std::weak_ptr<ScreenContext> _context;
};
