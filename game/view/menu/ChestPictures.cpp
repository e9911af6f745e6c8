/*
 * Serves chest pictures from one shared asset block, or from source when that is set. The kind's
 * index picks the picture in the block, and dispose releases the large scale that the open chest
 * is loaded at.
 */
#include "view/menu/ChestPictures.h"

#include <utility>

#include "assets/AssetBlockChests.h"
#include "assets/AssetScale.h"
#include "data/treasure/Ktreasure.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace {
constexpr double kScaleOpen = 1.1;
}  // namespace

AssetBlockChests& ChestPictures::assetblock() {
    // Made at the first call and kept until the program ends, so every caller shares its loaded
    // pictures.
    static AssetBlockChests block;
    return block;
}

void ChestPictures::getSprite(const Treasure& treasure, const AssetScale& scale, DobCallback callback) {
    // Read when the picture is asked for; a lock lost while it loads shows only after another
    // request.
    const int cLock = treasure.getcLockCurrent();
    if (source) {
        source(treasure.ktreasure, cLock, scale, std::move(callback));
        return;
    }
    assetblock().getSpriteWithLocks(static_cast<int>(treasure.ktreasure.index()), scale, cLock,
                                    [callback = std::move(callback)](std::shared_ptr<plat::Sprite> sprite) {
                                        callback(std::move(sprite));
                                    });
}

void ChestPictures::getSpriteOpen(const Ktreasure& ktreasure, DobCallback callback) {
    if (source) {
        source(ktreasure, cLockOpen, AssetScale::Large, std::move(callback));
        return;
    }
    assetblock().getImage(static_cast<int>(ktreasure.index()), AssetScale::Large, true,
                          [callback = std::move(callback)](std::shared_ptr<plat::Image> image) {
                              // A null image skips the scaling but is still passed on, so the
                              // callback has to cope with null.
                              if (image) image->setScale(kScaleOpen);
                              callback(std::move(image));
                          });
}

void ChestPictures::loadAll(const AssetScale& scale, std::function<void()> callback) {
    if (source) {
        // Every kind asked for, as the set loads them; the callback once the last has come.
        auto pending = std::make_shared<std::size_t>(Ktreasure::rg().size());
        for (const Ktreasure* ktreasure : Ktreasure::rg())
            source(*ktreasure, 0, scale, [pending, callback](std::shared_ptr<plat::DisplayObject>) {
                // The count is shared because answers may come after loadAll has returned. Three
                // kinds count 3, 2, 1, 0 in whatever order they arrive, which relies on source
                // answering each request exactly once.
                if (--*pending == 0) callback();
            });
        return;
    }
    assetblock().getTextureBlockLevel(scale, -1, [callback = std::move(callback)](auto) { callback(); });
}

void ChestPictures::dispose(const Ktreasure& ktreasure) {
    if (source) return;
    assetblock().disposeImages(static_cast<int>(ktreasure.index()), AssetScale::Large);
}
