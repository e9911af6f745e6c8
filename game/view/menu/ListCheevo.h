#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "view/menu/ItemRendererVH.h"
#include "view/menu/ItemVH.h"
#include "view/menu/ListVH.h"

class Cheevo;
class SpriteCheevo;

// A row item of the achievements list.
struct ItemCheevo : ItemVH {
    Cheevo* cheevo = nullptr;
};

// The scrolling list of achievement cards, those waiting to be collected first, then in list
// order. It orders its rows only when built: each card follows its own achievement, and a
// collected one keeps its place with its button disabled until the list is built again.
class ListCheevo : public ListVH {
public:
    using FunctionCollect = std::function<void(Cheevo&)>;
    // Without achievements, the base game's not yet collected. The given list is sorted in place.
    // Collect asks the base game's manager unless the list's owner collects its achievements.
    ListCheevo(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
               std::vector<Cheevo*>* rgcheevo = nullptr, FunctionCollect functionCollect = {});
    void initData() override;
    // Drops the row holding the achievement; none holding it changes nothing.
    void onRemoveCheevo(const Cheevo& cheevo);
    std::string typeName() const override { return "ListCheevo"; }

private:
    std::vector<Cheevo*> _rgcheevo;
};

// An achievements list row: the achievement's card without its background. Its Collect asks
// the list's collector (by default the base game's manager), which grants and saves in one step.
class ItemRendererListCheevo : public ItemRendererVH {
public:
    ItemRendererListCheevo(AssetStore& assetman, ListCheevo::FunctionCollect functionCollect);
    const std::shared_ptr<SpriteCheevo>& card() const { return _card; }
    std::string typeName() const override { return "ItemRendererListCheevo"; }

protected:
    void build() override;
    void disposeExtra() override;

private:
    ListCheevo::FunctionCollect _functionCollect;
    std::shared_ptr<SpriteCheevo> _card;
};
