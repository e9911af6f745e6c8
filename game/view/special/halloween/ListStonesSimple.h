#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "view/menu/ItemRendererVH.h"
#include "view/menu/ListVH.h"

namespace plat {
class Button;
class TextField;
}  // namespace plat
class KstoneSpecial;

// A row item of the candy list.
struct ItemStoneSimple : ItemVH {
    KstoneSpecial* candy = nullptr;
};

// One candy: its picture, name and description (a black silhouette and "????" while hidden), the
// count held, and Use, enabled while one is held and its use would take effect; while a timed
// candy runs, a red minutes:seconds countdown stands in for Use. It follows the candy's count
// live. Use closes the menu; a Surprise Egg opens its hatching.
class ItemRendererListStoneSimple : public ItemRendererVH {
public:
    static constexpr const char* stHidden = "????";
    static constexpr const char* stUse = "Use";

    ItemRendererListStoneSimple(AssetStore& assetman, std::function<void()> functionClose);

    KstoneSpecial* candy() const { return _candy; }
    const std::shared_ptr<plat::Button>& buttonUse() const { return _buttonUse; }
    const std::shared_ptr<plat::TextField>& labelCount() const { return _labelCount; }
    const std::shared_ptr<plat::TextField>& labelTimeLeft() const { return _labelTimeLeft; }
    std::string typeName() const override { return "ItemRendererListStoneSimple"; }
    // Two digits each.
    static std::string stMinutesSeconds(double dtick);

protected:
    void initialize() override;
    std::vector<const plat::DisplayObject*> rgdobKeep() const override;
    void build() override;
    void disposeExtra() override;

private:
    void onIconPlaced(plat::DisplayObject& icon);
    void refresh();
    void onUse();
    void pointTutorial();

    KstoneSpecial* _candy = nullptr;
    std::function<void()> _functionClose;
    std::shared_ptr<plat::Button> _buttonUse;
    std::shared_ptr<plat::TextField> _labelName;
    std::shared_ptr<plat::TextField> _labelDesc;
    std::shared_ptr<plat::TextField> _labelCount;
    std::shared_ptr<plat::TextField> _labelTimeLeft;
    plat::ScopedListener _listenCandy;
    plat::ScopedListener _listenSecond;
};

// The candies, one row each in the event's order, hidden ones included.
class ListStonesSimple : public ListVH {
public:
    ListStonesSimple(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context,
                     std::vector<KstoneSpecial*> rgcandy, double width, double height,
                     std::function<void()> functionClose);

    // Writes these candies over the rows there are.
    void updateStone(std::vector<KstoneSpecial*> rgcandy);
    void initData() override;
    std::string typeName() const override { return "ListStonesSimple"; }

private:
    std::vector<KstoneSpecial*> _rgcandy;
    std::function<void()> _functionClose;
};
