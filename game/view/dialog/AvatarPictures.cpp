/*
 * Turns an advisor into picture numbers and fetches them through getImage, where a pictureSource,
 * when set, answers in place of the asset block and the asked scale goes unused.
 */
#include "view/dialog/AvatarPictures.h"

#include <utility>

#include "assets/AssetBlock.h"
#include "assets/AssetBlockFamily.h"
#include "data/avatar/Kavatar.h"
#include "platform/display/Image.h"

AssetBlock& AvatarPictures::assetblock() { return AssetBlockFamily::forFolder("avatar", cAssets); }

void AvatarPictures::getImage(int iasset, const AssetScale& scale, Deliver deliver) {
    if (pictureSource) return pictureSource(iasset, std::move(deliver));
    assetblock().getImage(iasset, scale, false, std::move(deliver));
}

void AvatarPictures::getImageMain(const Kavatar& kavatar, Deliver deliver, const AssetScale& scale) {
    getImage(kavatar.iasset(), scale, std::move(deliver));
}

void AvatarPictures::getImageHead(const Kavatar& kavatar, Deliver deliver, const AssetScale& scale) {
    getImage(kavatar.iasset() + 1, scale, std::move(deliver));
}

// Large matches the default scale of getImageMain; the head's picture, one number on, is not named
// here.
void AvatarPictures::disposeMain(const Kavatar& kavatar) { assetblock().disposeTexture(kavatar.iasset(), AssetScale::Large); }
