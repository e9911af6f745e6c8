/*
 * Loads the numbered scene pictures one request at a time and drops the ones a scene change leaves
 * behind. The public getters end in getBgTexture, which parks the request, answers it from the
 * store or starts a load. _fBusy and the store's own queue decide whether a request must wait, and
 * a half-second timer replays the waiting ones through retryPending. _level holds the scene on
 * show, which the treasure picture leaves untouched.
 */
#include "app/AssetBlockBackground.h"

#include <algorithm>

#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

namespace {

constexpr int kTreasure = 5;
constexpr int cBackground = 7;

}  // namespace

AssetBlockBackground& AssetBlockBackground::inst() {
    static AssetBlockBackground block;
    return block;
}

AssetBlockBackground::AssetBlockBackground() : AssetBlock("backgrounds", cBackground) { fDownloadLowerScales = false; }

// The timer is cancelled first, as its callback would replay requests on this block. Waiting
// requests are dropped without their callbacks being called.
void AssetBlockBackground::resetForTests() {
    AssetBlockBackground& block = inst();
    if (block._pingTimer) block._pingTimer->cancel();
    block._pingTimer.reset();
    block._rgpending.clear();
    block._fBusy = false;
    block._level = 0;
    block.assetman().clearQueue();
    block.removeAll();
}

void AssetBlockBackground::getBgTexture(int index, TextureCallback callback, bool fClouds, bool fWaves) {
    // A scene change drops the shared atlases before anything loads: from 6 to 1 the waves go for
    // good and the clouds are loaded again. The treasure leaves them to the scene beneath it.
    if (index != _level && index != kTreasure) disposeExtra();
    const int previous = _level;
    if (index != kTreasure) _level = index;
    if (assetman().fQueued() || _fBusy) {
        // Kept, not dropped: every request is answered once the block is free.
        _rgpending.push_back({index, std::move(callback), fClouds, fWaves});
        plat::Juggler* juggler = AssetHost::juggler();
        if (!_pingTimer && juggler) _pingTimer = juggler->repeatCall(0.5, [this] { retryPending(); });
        return;
    }
    const std::string name = std::to_string(index);
    auto answer = [this, index, previous, name, callback = std::move(callback)]() mutable {
        // A picture that could not be had at all comes back as nothing; the scene shows its stand-in.
        const bool fHad = PictureLoader::fOnDevice(getFolder(AssetScale::Large) + name + ".png");
        // Whatever is stored under the name goes too, or the next request would take it for a
        // loaded picture and not try again.
        if (!fHad) assetman().removeTexture(name);
        callback(fHad ? assetman().getTexture(name) : nullptr);
        // Runs after the callback, so the scene has its new picture before the old one goes. From
        // 1 to 4 everything but 4 is removed, while a treasure request leaves _level alone and
        // removes nothing.
        if (_level != previous) disposeBackground(_level);
    };
    if (assetman().getTexture(name)) {
        answer();
        return;
    }
    const std::string folder = getFolder(AssetScale::Large);
    FileList files{{folder + name + ".png", name}};
    auto queueAtlas = [&](const std::string& stem, const std::string& atlas) {
        if (assetman().getTextureAtlas(atlas)) return;
        files.emplace_back(folder + stem + ".png", atlas);
        PictureLoader::queueFromDevice(assetman(), getFolderXMLInternal() + stem + ".xml", atlas, AssetStore::Kind::Xml);
    };
    if (fClouds) queueAtlas("clouds", "clouds");
    if (fWaves) queueAtlas("waves/waves", "waves");
    // Set before the load starts, so that a callback arriving at once still clears it, and cleared
    // before the answer, whose callback may ask for another picture.
    _fBusy = true;
    PictureLoader::load(assetman(), std::move(files), [this, answer = std::move(answer)]() mutable {
        _fBusy = false;
        answer();
    });
}

void AssetBlockBackground::retryPending() {
    if (assetman().fQueued() || _fBusy) return;
    if (_pingTimer) _pingTimer->cancel();
    _pingTimer.reset();
    std::vector<Request> pending;
    // The list is emptied before the replay because getBgTexture may refill it. Of three requests
    // whose pictures are not loaded, the first starts a load and the other two queue again, in
    // order, with a new timer.
    pending.swap(_rgpending);
    for (Request& request : pending) getBgTexture(request.index, std::move(request.callback), request.fClouds, request.fWaves);
}

std::vector<std::shared_ptr<plat::Texture>> AssetBlockBackground::getRgTextureCloud() const {
    const auto atlas = assetman().getTextureAtlas("clouds");
    if (!atlas) return {};
    std::vector<std::shared_ptr<plat::Texture>> clouds;
    for (const char* name : {"Cloud1", "Cloud2", "Cloud3", "Cloud4"}) {
        if (auto texture = atlas->getTexture(name)) clouds.push_back(std::move(texture));
    }
    return clouds;
}

std::shared_ptr<plat::TextureAtlas> AssetBlockBackground::getTextureAtlasWaves() const {
    return assetman().getTextureAtlas("waves");
}

double AssetBlockBackground::getScaleX(const plat::Image& image) {
    return image.width() > 0 ? AssetHost::stageWidth() / image.width() : 1;
}

// A stage 800 high and a picture 400 high give 2; a picture without height keeps 1 rather than
// dividing by zero.
double AssetBlockBackground::getScaleY(const plat::Image& image) {
    return image.height() > 0 ? AssetHost::stageHeight() / image.height() : 1;
}

void AssetBlockBackground::disposeExtra() {
    assetman().removeTextureAtlas("clouds");
    assetman().removeTextureAtlas("waves");
}

void AssetBlockBackground::disposeBackground(int indexKeep) {
    for (int index = 0; index < cBackground; ++index) {
        if (index != indexKeep) assetman().removeTexture(std::to_string(index));
    }
}

void AssetBlockBackground::addToUrlList(int, const std::string& folderPicture, std::vector<std::string>& list) {
    const std::string clouds = folderPicture + "clouds.png";
    const std::string waves = folderPicture + "waves/waves.png";
    if (std::find(list.begin(), list.end(), clouds) != list.end() || std::find(list.begin(), list.end(), waves) != list.end()) {
        return;
    }
    addFileExternal(waves, list);
    addFileExternal(clouds, list);
}
