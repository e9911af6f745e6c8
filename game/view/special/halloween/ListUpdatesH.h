#pragma once
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "view/menu/ListVH.h"

namespace plat {
class TextField;
}  // namespace plat
class NotMan;
class SpecialDataHalloween;

// The Halloween event's inbox: a row per beaten or wounded monster waiting on its fight screen,
// then per Cthulhu token, then per level bonus in the order earned; rebuilt at every recount of
// the event's update counter, whose count is exactly its number of rows.
class ListUpdatesH : public ListVH {
public:
    ListUpdatesH(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context, double width, double height,
                 NotMan& notman, SpecialDataHalloween& data);
    void initData() override;

    const std::shared_ptr<plat::TextField>& labelEmpty() const { return _labelEmpty; }
    std::string typeName() const override { return "ListUpdatesH"; }

private:
    SpecialDataHalloween& _data;
    std::shared_ptr<plat::TextField> _labelEmpty;
    plat::ScopedListener _listenCount;
};
