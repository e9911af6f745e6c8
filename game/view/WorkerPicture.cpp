#include "view/WorkerPicture.h"

#include <string>

#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "data/Workable.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"
#include "platform/display/SurfaceFilters.h"
#include "platform/display/Texture.h"

namespace {

AssetStore& store() {
    static AssetStore workers;
    return workers;
}

}  // namespace

void WorkerPicture::get(const Workable& workable, Callback callback) {
    if (source) {
        source(workable, std::move(callback));
        return;
    }
    if (const Kworker* kworker = workable.getKworker()) get(*kworker, std::move(callback));
    else callback(nullptr);
}

void WorkerPicture::get(const Kworker& kworker, Callback callback) {
    const std::string name = "worker_" + std::to_string(kworker.iBase());
    const std::string file = AssetBlock::getFolder("workers", AssetScale::Medium) + std::to_string(kworker.iBase()) + ".png";
    AssetBlock::ensureTexture(
        store(), file,
        [name, callback = std::move(callback)] {
            AssetBlock::loadQueueChecked(store(), [name, callback] { callback(store().getTexture(name)); });
        },
        name);
}

plat::Color WorkerPicture::colorWorker(const Workable& workable) {
    const WorkerType* workertype = workable.getWorkerTypeUnlocked();
    return workertype && workertype->dworkSec() < 10 ? 0x999999 : 0xFFFFFF;
}

std::shared_ptr<plat::Texture> WorkerPicture::forColor(const std::shared_ptr<plat::Texture>& texture, plat::Color color) {
    if (!texture || color >= 0xFFFFFF) return texture;
    auto pixels = plat::copyPixels(*texture);
    plat::applyColorMatrix(*pixels, plat::ColorMatrix::saturation(0));
    return plat::Texture::fromSource(pixels, texture->scale());
}
