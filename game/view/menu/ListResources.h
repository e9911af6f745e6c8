#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "helpers/Tutorial.h"
#include "platform/core/EventDispatcher.h"
#include "view/menu/ItemRendererVH.h"
#include "view/menu/ListVH.h"

namespace plat {
class Button;
class TextField;
}  // namespace plat
class Kresource;
struct ScreenContext;

// A row item of the resources list.
struct ItemResource : ItemVH {
    Kresource* kresource = nullptr;
    std::function<void()> functionClose;
};

// A resource's row: its icon, its name, its amount with a line on its cap or refill, which follow
// the resource while the row shows it, and a button: to where the resource is made, or in a
// picker the check that chooses it.
class ItemRendererResource : public ItemRendererVH {
public:
    ItemRendererResource(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context);

    const std::shared_ptr<plat::Button>& buttonHarvest() const { return _buttonHarvest; }
    const std::shared_ptr<plat::Button>& buttonCheck() const { return _buttonCheck; }
    // The button the row shows now; none when both are hidden.
    std::shared_ptr<plat::Button> buttonShown() const;
    std::string typeName() const override { return "ItemRendererResource"; }

protected:
    void initialize() override;
    std::vector<const plat::DisplayObject*> rgdobKeep() const override;
    void build() override;
    void disposeExtra() override;

private:
    void showButton();
    void showValue();
    void onHarvest();
    void onCheck();

    Kresource* _kresource = nullptr;
    std::function<void()> _functionClose;
    std::shared_ptr<plat::TextField> _labelName;
    std::shared_ptr<plat::TextField> _labelValue;
    std::shared_ptr<plat::TextField> _labelExtra;
    std::shared_ptr<plat::Button> _buttonHarvest;
    std::shared_ptr<plat::Button> _buttonCheck;
    plat::ScopedListener _listenChange;
    plat::ScopedListener _listenTotal;
    // Held weakly: the context's HUD holds the menu that holds the row.
    std::weak_ptr<ScreenContext> _context;
};

// The player's resources in the menu's order, one row each; a resource still hidden gets its row
// at the first refresh after it appears.
class ListResources : public ListVH {
public:
    // The guided tutorial's step at the last fill or refresh; the rows read it.
    static inline std::optional<TutStep> tutstep;

    // An empty list of resources lists the menu's usual ones. Its rows go to the scenes of context's
    // screen manager.
    ListResources(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
                  std::function<void()> functionClose = {}, std::vector<Kresource*> rgkresourceTotal = {});
    void initData() override;
    // Redraws every row; the argument is not used.
    void update(bool fRemoveAll = true) override;
    std::string typeName() const override { return "ListResources"; }

private:
    bool fListed(const Kresource& kresource) const;

    std::function<void()> _functionClose;
    std::vector<Kresource*> _rgkresourceTotal;
    // Held weakly: the context's HUD holds the menu that holds the list.
    std::weak_ptr<ScreenContext> _context;
};
