#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "view/menu/ItemRendererVH.h"
#include "view/menu/ItemVH.h"

namespace plat {
class Quad;
class TextField;
}  // namespace plat
class Mine;
class SpriteWorkerChooser;

// A row item of the mines list.
struct ItemMine : ItemVH {
    Mine* mine = nullptr;
};

// A found mine's row: its picture, name, what is left of its total, a bar of that share and its
// miners. The numbers follow the mine while the row shows it; the bar is sized only when the row
// is drawn. A tap hands the mine to the list.
class ItemRendererListMine : public ItemRendererVH {
public:
    ItemRendererListMine(AssetStore& assetman, std::function<void(Mine&)> functionClickMine);

    const Mine* mine() const { return _mine; }
    const std::shared_ptr<plat::TextField>& labelName() const { return _labelName; }
    const std::shared_ptr<plat::TextField>& labelValue() const { return _labelValue; }
    const std::shared_ptr<plat::Quad>& barDepletion() const { return _barDepletion; }
    const std::shared_ptr<SpriteWorkerChooser>& workerChooser() const { return _workerChooser; }
    std::string typeName() const override { return "ItemRendererListMine"; }

protected:
    void initialize() override;
    std::vector<const plat::DisplayObject*> rgdobKeep() const override;
    void build() override;
    void onButtonTriggered(plat::Event&) override;
    void disposeExtra() override;

private:
    void showValue();
    void sizeBar();

    std::function<void(Mine&)> _functionClickMine;
    Mine* _mine = nullptr;
    std::shared_ptr<plat::TextField> _labelName;
    std::shared_ptr<plat::TextField> _labelValue;
    std::shared_ptr<plat::Quad> _barDepletion;
    std::shared_ptr<SpriteWorkerChooser> _workerChooser;
    plat::ScopedListener _listenChange;
};
