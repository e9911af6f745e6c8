#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "view/menu/ListVH.h"
#include "view/special/halloween/ItemRendererUpgradeWeen.h"

class SpecialDataHalloween;
class UpgradeItemMonster;

namespace plat {
class TextField;
}  // namespace plat

// The upgrades of one tab of the Upgrades menu, one row each for those on offer to the player now,
// in the order given. It fills again whenever the player's free upgrade comes or goes, and after
// each purchase. Without upgrades to list it shows the given text instead.
class ListUpgrade : public ListVH {
public:
    ListUpgrade(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
                std::vector<UpgradeItemMonster*> rgupgradeitem, SpecialDataHalloween& specialdata,
                ItemRendererUpgradeWeen::UpgradeCallback callbackUpgrade, const std::string& stEmpty = "");
    ~ListUpgrade() override;

    void initData() override;
    // Stops following the player.
    void dispose() override;
    // None while the list has upgrades to list.
    const std::shared_ptr<plat::TextField>& labelEmpty() const { return _labelEmpty; }
    std::string typeName() const override { return "ListUpgrade"; }

private:
    std::vector<UpgradeItemMonster*> _rgupgradeitem;
    std::shared_ptr<plat::TextField> _labelEmpty;
    plat::ScopedListener _listenUpdate;
};
