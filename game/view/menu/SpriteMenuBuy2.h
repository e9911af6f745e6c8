#pragma once
#include <memory>

#include "view/menu/SpriteMenuBackground.h"

class ListBuy;

// The shop of the Cart button: the gem shop list.
class SpriteMenuBuy2 : public SpriteMenuBackground {
public:
    explicit SpriteMenuBuy2(AssetStore& assetman);

    void reinit() override;
    const std::shared_ptr<ListBuy>& listBuy() const { return _listBuy; }
    std::string typeName() const override { return "SpriteMenuBuy2"; }

private:
    std::shared_ptr<ListBuy> _listBuy;
};
