#pragma once
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "view/menu/ItemRendererVH.h"
#include "view/menu/ListVH.h"

namespace plat {
class TextField;
}
class Kresource;

// A row item of the resources list.
struct ItemResource : ItemVH {
    Kresource* kresource = nullptr;
};

// A resource's row: its icon, its name and its amount, which follows the resource's changes while
// the row shows it. The harvest and picker buttons come with the resources menu's own work.
class ItemRendererResource : public ItemRendererVH {
public:
    explicit ItemRendererResource(AssetStore& assetman);
    std::string typeName() const override { return "ItemRendererResource"; }

protected:
    void initialize() override;
    std::vector<const plat::DisplayObject*> rgdobKeep() const override;
    void build() override;
    void disposeExtra() override;

private:
    void showValue();

    Kresource* _kresource = nullptr;
    std::shared_ptr<plat::TextField> _labelName;
    std::shared_ptr<plat::TextField> _labelValue;
    plat::ScopedListener _listenChange;
};

// The player's resources in the menu's order, one row each.
class ListResources : public ListVH {
public:
    ListResources(AssetStore& assetman, double width, double height);
    void initData() override;
    std::string typeName() const override { return "ListResources"; }
};
