#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "view/menu/ListVH.h"

namespace plat {
class DisplayObject;
class TextField;
}  // namespace plat
class AssetBlock;
class Kresource;
class Mine;
class PickerListVH;

// The player's mines in their stored order, all of them or those of one mined resource, chosen
// with the filter above the list. The rows come once every mine's picture has arrived; a fill
// begun later drops the pictures of the one before, so a row never shows twice.
class ListMine : public ListVH {
public:
    using PictureCallback = std::function<void(std::shared_ptr<plat::DisplayObject>)>;
    // Replaces the mine set's own pictures (tests): the set, the kind's level and where it goes.
    using PictureSource = std::function<void(AssetBlock&, int level, PictureCallback)>;
    static inline PictureSource pictureSource;

    ListMine(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
             std::function<void(Mine&)> functionClickMine);
    ~ListMine() override;
    void initData() override;

    // Made by the list; its menu places it above the list.
    const std::shared_ptr<PickerListVH>& pickerFilter() const { return _pickerFilter; }
    const std::shared_ptr<plat::TextField>& labelEmpty() const { return _labelEmpty; }
    Kresource* kresourceSelected() const { return _kresourceSelected; }
    std::string typeName() const override { return "ListMine"; }

private:
    std::vector<Mine*> getRgMineShow() const;
    void addItems(const std::vector<Mine*>& rgmine, const std::vector<std::shared_ptr<plat::DisplayObject>>& rgdobIcon);

    std::function<void(Mine&)> _functionClickMine;
    Kresource* _kresourceSelected = nullptr;
    std::shared_ptr<PickerListVH> _pickerFilter;
    std::shared_ptr<plat::TextField> _labelEmpty;
    // Which fill the pictures arriving belong to.
    std::shared_ptr<int> _generation = std::make_shared<int>(0);
};
