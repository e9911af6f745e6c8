#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "view/menu/ItemRendererVH.h"
#include "view/menu/ItemVH.h"

namespace plat {
class TextField;
}
class Treasure;

// A row item of the chest list.
struct ItemTreasure : ItemVH {
    Treasure* treasure = nullptr;
};

// A held chest's row: its picture with the locks it still has, its kind's name and how many of its
// locks are left. A tap hands the chest to the list.
class ItemRendererListTreasure : public ItemRendererVH {
public:
    ItemRendererListTreasure(AssetStore& assetman, std::function<void(Treasure&)> functionClickTreasure);

    Treasure* treasure() const { return _treasure; }
    const std::shared_ptr<plat::TextField>& labelName() const { return _labelName; }
    const std::shared_ptr<plat::TextField>& labelLocks() const { return _labelLocks; }
    std::string typeName() const override { return "ItemRendererListTreasure"; }

    static std::string stLocks(const Treasure& treasure);

protected:
    void initialize() override;
    std::vector<const plat::DisplayObject*> rgdobKeep() const override;
    void build() override;
    void onButtonTriggered(plat::Event&) override;

private:
    std::function<void(Treasure&)> _functionClickTreasure;
    Treasure* _treasure = nullptr;
    std::shared_ptr<plat::TextField> _labelName;
    std::shared_ptr<plat::TextField> _labelLocks;
};
