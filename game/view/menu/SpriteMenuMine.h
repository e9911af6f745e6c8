#pragma once
#include <memory>
#include <string>

#include "view/menu/SpriteMenuBackground.h"

class ListMine;
class Mine;

// The mines menu: the mines found, narrowed by a filter to one mined resource, each row leading
// to its mine. The filter stays as chosen between openings; each opening refills the list.
class SpriteMenuMine : public SpriteMenuBackground {
public:
    SpriteMenuMine(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context);
    void reinit() override;

    const std::shared_ptr<ListMine>& listMine() const { return _listMine; }
    std::string typeName() const override { return "SpriteMenuMine"; }

private:
    void onChooseMine(Mine& mine);

    std::shared_ptr<ListMine> _listMine;
    bool _fTabbarBuilt = false;
};
