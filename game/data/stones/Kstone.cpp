#include "data/stones/Kstone.h"

#include "assets/AssetBlockStones.h"
#include "assets/AssetScale.h"
#include "helpers/DisplayH.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

AssetBlockStones& Kstone::assetblock() {
    static AssetBlockStones block;
    return block;
}

void Kstone::loadTextureLarge(const std::function<void()>& callback) {
    assetblock().getTextureBlockLevel(AssetScale::Large, -1, [callback](std::vector<std::shared_ptr<plat::Texture>>) {
        if (callback) callback();
    });
}

void KstoneOther::getImageScale(const std::function<void(std::shared_ptr<plat::Image>)>& callback,
                                const AssetScale& scale) const {
    if (!callback) return;
    // The menu's gem is drawn for the device's own scale; a picture of another scale is that
    // much smaller or larger on the stage.
    auto image = std::make_shared<plat::Image>(DisplayH::menuTexture("Gem"));
    image->setScale(AssetScale::Large.value() / scale.value());
    callback(std::move(image));
}
