/*
 * Sends each request for an edition's pictures to one shared asset block, with the result
 * delivered through the caller's callback.
 */
#include "assets/KgamePictures.h"

#include <utility>

#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "data/Kgame.h"

AssetBlock& KgamePictures::assetblock() {
    // Built on the first call, so static objects elsewhere can use it whatever order they are
    // constructed in.
    static AssetBlock block("games", 8);
    return block;
}

void KgamePictures::loadAssets(std::function<void(std::vector<std::shared_ptr<plat::Texture>>)> callback) {
    assetblock().getTextureBlockLevel(AssetScale::Large, -1, std::move(callback));
}

void KgamePictures::getTextureLogo(const Kgame& kgame, std::function<void(std::shared_ptr<plat::Texture>)> callback) {
    assetblock().getTexture(kgame.iasset(), AssetScale::Large, false, std::move(callback));
}

// An iasset() of 2 makes this picture 3, while the logo is picture 2.
void KgamePictures::getTextureMain(const Kgame& kgame, std::function<void(std::shared_ptr<plat::Texture>)> callback) {
    assetblock().getTexture(kgame.iasset() + 1, AssetScale::Large, false, std::move(callback));
}

void KgamePictures::getImageMain(const Kgame& kgame, std::function<void(std::shared_ptr<plat::Image>)> callback) {
    assetblock().getImage(kgame.iasset() + 1, AssetScale::Large, false, std::move(callback));
}
