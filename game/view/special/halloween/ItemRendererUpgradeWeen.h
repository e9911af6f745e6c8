#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "view/menu/ItemRendererVH.h"
#include "view/menu/ItemVH.h"

class SpecialDataHalloween;
class SpriteAttrCRes;
class UpgradeItemMonster;

namespace plat {
class Button;
class Image;
class TextField;
}  // namespace plat

// A row item of an upgrade list.
struct ItemUpgrade : ItemVH {
    UpgradeItemMonster* upgradeitem = nullptr;
};

// An upgrade's row: its name, the lines of what it does, "Current: " and its value, and either
// one line per cost to pay (the amount held toward it, a check once it is there) above the
// "Upgrade" button, or "Maxed Out!". The button is enabled while every cost is held, or while a
// pending "Free Cupcake" gives the upgrade, which the row says with "Free!" under the button and
// its costs faded. The costs are followed live; a tap buys one level. An arrow points at the
// button where a new player should buy first, and while the event's tutorial runs the tutorial's
// arrow points at the first upgrade of the Skeleton's critical hits.
class ItemRendererUpgradeWeen : public ItemRendererVH {
public:
    // Told after a purchase went through; the list then shows the rows anew.
    using UpgradeCallback = std::function<void()>;

    ItemRendererUpgradeWeen(AssetStore& assetman, SpecialDataHalloween& specialdata, UpgradeCallback callbackUpgrade);
    ~ItemRendererUpgradeWeen() override;

    UpgradeItemMonster* upgradeitem() const { return _upgradeitem; }
    bool fFreeUpgrade() const;
    const std::shared_ptr<plat::TextField>& labelName() const { return _labelName; }
    const std::shared_ptr<plat::TextField>& labelDescription() const { return _labelDescription; }
    // None while the upgrade has no current value or no cost to show.
    const std::shared_ptr<plat::TextField>& labelCurrent() const { return _labelCurrent; }
    // None while maxed.
    const std::shared_ptr<plat::Button>& buttonUpgrade() const { return _buttonUpgrade; }
    const std::vector<std::shared_ptr<SpriteAttrCRes>>& rgspriteCost() const { return _rgspriteCost; }
    bool fMaxedShown() const { return static_cast<bool>(_labelMaxed); }
    bool fFreeShown() const { return static_cast<bool>(_labelFree); }
    // The arrow at the button that steers a new player to the Mummies' unlock and the click
    // training; none where it is not wanted.
    const std::shared_ptr<plat::Image>& imageHint() const { return _imageHint; }
    std::string typeName() const override { return "ItemRendererUpgradeWeen"; }

    // Buys one level, as a tap on the button does.
    void upgrade();

protected:
    void build() override;
    void disposeExtra() override;

private:
    void buildCosts(double xRight, double dxCosts, double& yNext);
    void updateButton();
    bool fHint() const;
    void addArrows();

    SpecialDataHalloween& _specialdata;
    UpgradeCallback _callbackUpgrade;
    UpgradeItemMonster* _upgradeitem = nullptr;
    std::shared_ptr<plat::TextField> _labelName;
    std::shared_ptr<plat::TextField> _labelDescription;
    std::shared_ptr<plat::TextField> _labelCurrent;
    std::shared_ptr<plat::TextField> _labelMaxed;
    std::shared_ptr<plat::TextField> _labelFree;
    std::shared_ptr<plat::Button> _buttonUpgrade;
    std::shared_ptr<plat::Image> _imageHint;
    std::vector<std::shared_ptr<SpriteAttrCRes>> _rgspriteCost;
    std::shared_ptr<ItemRendererUpgradeWeen*> _self = std::make_shared<ItemRendererUpgradeWeen*>(this);
};
