#include "view/menu/SpriteMenuBackground.h"

#include "helpers/StageHelper.h"
#include "platform/display/Image.h"

SpriteMenuBackground::SpriteMenuBackground(const std::string& stoption, const std::shared_ptr<plat::Texture>& texture,
                                           double dyHeight)
    : _stoption(stoption) {
    setName(stoption);
    if (!texture) return;
    auto panel = std::make_shared<plat::Image>(texture);
    panel->setWidth(StageHelper::stageWidth());
    panel->setHeight(dyHeight);
    addChild(panel);
}
