/*
 * Fetches a stone kind's picture, replaces an animated one with the plain stone of the same index,
 * and lets LootFloat build the display object for the callback.
 */
#include "view/effects/StonePicture.h"

#include "data/stones/Kstone.h"
#include "view/effects/LootFloat.h"

void getStonePictureStill(const Kstone& kstone, std::function<void(std::shared_ptr<plat::DisplayObject>)> callback) {
    // The stone is captured by reference, so it must live until its picture has been delivered.
    kstone.getDob([&kstone, callback = std::move(callback)](const LootPicture& picture) mutable {
        LootPicture still = picture;
        if (still.kind == LootPicture::Kind::StoneAnimated) still = LootPicture::stone(picture.index);
        LootFloat::buildDob(still, kstone.nameDisplay(), std::move(callback));
    });
}
