#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "view/menu/ItemRendererVH.h"
#include "view/menu/ListVH.h"

namespace plat {
class Button;
class Image;
class TextField;
}  // namespace plat
class Kstone;

// A row item of the stones list: a stone kind, or none for the Bonus row that forges level bonuses.
struct ItemStone : ItemVH {
    Kstone* kstone = nullptr;
};

// One stone kind: its picture, name, description and the player's count, Use (a time stone's use
// is charged with Gem stones), and a forge button that makes more of it from Gem stones, usable
// only while the player holds its price. The Bonus row forges level bonuses instead. Every row
// follows the player's stone counts while it exists. Using a stone closes the menu.
class ItemRendererListStone : public ItemRendererVH {
public:
    // Mine stones to use before the Super Mine stone shows what it is.
    static constexpr int cMineUsedForSuperMine = 7;

    ItemRendererListStone(AssetStore& assetman, std::function<void()> functionClose);

    Kstone* kstone() const { return _kstone; }
    const std::shared_ptr<plat::Button>& buttonUse() const { return _buttonUse; }
    const std::shared_ptr<plat::Button>& buttonUseTime() const { return _buttonUseTime; }
    const std::shared_ptr<plat::Button>& buttonTrade() const { return _buttonTrade; }
    const std::shared_ptr<plat::TextField>& label() const { return _label; }
    const std::shared_ptr<plat::TextField>& labelName() const { return _labelName; }
    std::string typeName() const override { return "ItemRendererListStone"; }

protected:
    void initialize() override;
    std::vector<const plat::DisplayObject*> rgdobKeep() const override;
    void build() override;
    void disposeExtra() override;

private:
    bool fLocked() const;
    int pricePerForge() const;
    void placeControls();
    void onStoneChange();
    void showUse();
    void showForge();
    void onIconPlaced(plat::DisplayObject& icon);
    void onUse();
    void registerTutorialUse();
    void onUseTime();
    void onTrade();

    Kstone* _kstone = nullptr;
    std::function<void()> _functionClose;
    std::shared_ptr<plat::Button> _buttonUse;
    std::shared_ptr<plat::TextField> _label;
    std::shared_ptr<plat::TextField> _labelName;
    std::shared_ptr<plat::TextField> _labelDesc;
    std::shared_ptr<plat::Button> _buttonUseTime;
    std::shared_ptr<plat::Button> _buttonTrade;
    std::shared_ptr<plat::Image> _imageLock;
    plat::ScopedListener _listenStones;
};

// The stones of one family, one row each in the family's order, hidden kinds left out; the Other
// family starts with the Bonus row. Switching families writes the new rows over the old ones.
class ListStones : public ListVH {
public:
    ListStones(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, std::vector<Kstone*> rgkstone,
               double width, double height, std::function<void()> functionClose);

    // Shows that family instead.
    void updateStone(std::vector<Kstone*> rgkstone);
    void initData() override;

    const std::vector<Kstone*>& rgkstone() const { return _rgkstone; }
    std::string typeName() const override { return "ListStones"; }

private:
    std::vector<Kstone*> _rgkstone;
    std::function<void()> _functionClose;
    plat::ScopedListener _listenSuperMine;
};
