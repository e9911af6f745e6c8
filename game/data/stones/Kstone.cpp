#include "data/stones/Kstone.h"

#include "assets/AssetBlockStones.h"
#include "assets/AssetScale.h"
#include "helpers/DisplayH.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

KstoneOther KstoneOther::Gem("Gem");
KstoneOther KstoneOther::Reset("Reset Stone");
KstoneOther KstoneOther::NewGameBuild("New Game+");
KstoneOther KstoneOther::Sheep("Sheep");
KstoneOther KstoneOther::Treasure("Treasure");
KstoneOther KstoneOther::City("City");
KstoneOther KstoneOther::Mine("Mine");
KstoneOther KstoneOther::Sailing("Sailing");

const std::vector<Kstone*>& Kstone::rg() {
    static const std::vector<Kstone*> list{&KstoneOther::Gem,   &KstoneOther::Reset,    &KstoneOther::NewGameBuild,
                                           &KstoneOther::Sheep, &KstoneOther::Treasure, &KstoneOther::City,
                                           &KstoneOther::Mine,  &KstoneOther::Sailing};
    return list;
}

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
