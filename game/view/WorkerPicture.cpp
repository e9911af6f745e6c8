/*
 * Finds a worker kind's picture and hands it to a callback. A workable is offered to the
 * replacement source, then to the event's, and last goes by its own kind to the numbered get(),
 * which loads into one shared store and reads the texture back by name.
 */
#include "view/WorkerPicture.h"

#include <cmath>
#include <string>

#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "assets/PictureLoader.h"
#include "data/Workable.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"
#include "platform/display/SurfaceFilters.h"
#include "platform/display/Texture.h"
#include "special/Kspecialevent.h"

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
    // The callback is not moved here, as a false answer leaves it needed below.
    if (eventSource && eventSource(workable, callback)) return;
    if (const Kworker* kworker = workable.getKworker()) get(*kworker, std::move(callback));
    else callback(nullptr);
}

void WorkerPicture::get(const Kworker& kworker, Callback callback) {
    get(kworker.iBase(), AssetScale::Medium, std::move(callback));
}

void WorkerPicture::get(int iPicture, const AssetScale& scale, Callback callback) {
    if (sourcePicture) {
        sourcePicture(iPicture, scale, std::move(callback));
        return;
    }
    // One store serves every scale: the name carries the scale's folder.
    const std::string name = "worker_" + std::to_string(iPicture) + "_" + scale.folder();
    const std::string file = AssetBlock::getFolder("workers", scale) + std::to_string(iPicture) + ".png";
    PictureLoader::load(store(), {{file, name}}, [name, callback = std::move(callback)] { callback(store().getTexture(name)); });
}

int WorkerPicture::iPicture(const Kworker& kworker, double dworkSec) {
    // Rounding comes first, so 99.4 counts as 99 and takes the first picture, while 99.5 counts as
    // 100 and takes the second.
    const double whole = std::round(dworkSec);
    return kworker.iBase() + (whole < 100 ? 0 : whole < 1000 ? 1 : 2);
}

bool WorkerPicture::fGrey(const WorkerType& workertype) {
    return !Kspecialevent::current && workertype.dworkSec() < 10;
}

plat::Color WorkerPicture::colorWorker(const Workable& workable) {
    const WorkerType* workertype = workable.getWorkerTypeUnlocked();
    return workertype && fGrey(*workertype) ? 0x999999 : 0xFFFFFF;
}

std::shared_ptr<plat::Texture> WorkerPicture::forColor(const std::shared_ptr<plat::Texture>& texture, plat::Color color) {
    // The colour is only a switch: its shade is not applied, the copy just loses its saturation.
    if (!texture || color >= 0xFFFFFF) return texture;
    auto pixels = plat::copyPixels(*texture);
    plat::applyColorMatrix(*pixels, plat::ColorMatrix::saturation(0));
    return plat::Texture::fromSource(pixels, texture->scale());
}
