#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "view/menu/ListVH.h"

namespace plat {
class TextField;
}
struct ItemTreasure;
class Ktreasure;
class PickerListVH;
class Treasure;

// The player's chests grouped by kind in the kinds' order, all of them or those of the kind the
// filter above the list names. The rows come once the kinds' pictures have loaded; a refill asked
// for while they load is dropped.
class ListTreasure : public ListVH {
public:
    ListTreasure(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
                 std::function<void(Treasure&)> functionClickTreasure);
    ~ListTreasure() override;

    void update(bool fRemoveAll = true) override;
    void initData() override;
    // Shows the chest's locks now; a chest with none left, or no longer held, leaves the list.
    void updateItem(const Treasure& treasure);

    // Made by the list; its menu places it above the list.
    const std::shared_ptr<PickerListVH>& pickerFilter() const { return _pickerFilter; }
    const std::shared_ptr<plat::TextField>& labelEmpty() const { return _label; }
    const Ktreasure* ktreasureFilter() const { return _ktreasureFilter; }
    bool fLoading() const { return _fLoading; }
    std::string typeName() const override { return "ListTreasure"; }

    // The chest pictures in the rows are this much larger than the set's medium scale.
    static constexpr double scaleIcon = 1.5;

private:
    std::vector<Treasure*> getRgTreasureShow() const;
    std::shared_ptr<ItemTreasure> makeItem(Treasure& treasure) const;

    std::shared_ptr<plat::TextField> _label;
    std::function<void(Treasure&)> _functionClickTreasure;
    const Ktreasure* _ktreasureFilter = nullptr;
    bool _fLoading = false;
    std::shared_ptr<PickerListVH> _pickerFilter;
    // What the pictures arriving late reach the list through.
    std::shared_ptr<ListTreasure*> _self;
};
