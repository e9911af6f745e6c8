/*
 * Loads the chest pictures in two ways: as a batch of plain textures for several levels, or as one
 * chest built into a sprite with its locks. Both ways wait while another load runs, queue layouts
 * beside the picture files and turn a loaded layout into an AssetXML before answering the caller.
 * The names from getStLock tie loading, lookup and removal of the lock textures together.
 * _fLoading is raised around each load started here, and answerWaiting runs last so that postponed
 * calls get their turn.
 */
#include "assets/AssetBlockChests.h"

#include <stdexcept>

#include "assets/AssetScale.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

AssetBlockChests::AssetBlockChests() : AssetBlock("chests", 4) {
    fOnTextureOverridesPreviousImage = true;
    fHasOnImage = true;
}

AssetBlockChests& AssetBlockChests::inst() {
    static AssetBlockChests block;
    return block;
}

// The scale's number is part of the name, so lock textures of one level at different scales stay
// apart in the store.
std::string AssetBlockChests::getStLock(int level, const AssetScale& scale) const {
    return std::to_string(level) + "_Lock_" + std::to_string(scaleNumber(scale));
}

void AssetBlockChests::getTextureBlockLevel(const AssetScale& scale, int levelMax, TexturesCallback callback, bool) {
    // Scales are told apart by address, so callers pass the shared AssetScale objects. The
    // callbacks below hold the same reference, which must outlive the load.
    if (&scale == &AssetScale::Large) throw std::logic_error("Can only load many level texture when not loading large ones");
    if (levelMax == -1) levelMax = cAssets();
    if (fBusy()) {
        // The retry starts from the top and tests fBusy again, since another waiting call may have
        // begun a load first.
        waitForLoad([this, &scale, levelMax, callback = std::move(callback)]() mutable {
            getTextureBlockLevel(scale, levelMax, std::move(callback));
        });
        return;
    }
    FileList files;
    for (int level = 0; level < levelMax; ++level) {
        const std::string layout = getFolderXMLInternal() + std::to_string(level) + ".xml";
        PictureLoader::queueFromDevice(assetman(), layout, std::to_string(level), AssetStore::Kind::Xml);
        files.emplace_back(getFolder(scale) + std::to_string(level) + ".png", getStTexture(level, scale));
        files.emplace_back(getFolder(scale) + std::to_string(level) + "_Lock.png", getStLock(level, scale));
    }
    // Raised before the load begins, so that a load which answers at once still leaves it lowered.
    _fLoading = true;
    PictureLoader::load(assetman(), std::move(files), [this, &scale, levelMax, callback = std::move(callback)] {
        std::vector<std::shared_ptr<plat::Texture>> textures;
        for (int level = 0; level < levelMax; ++level) {
            if (auto doc = assetman().getXml(std::to_string(level))) {
                mplevel_assetxml[level] = std::make_shared<AssetXML>(level, doc);
            }
            // A missing picture is skipped, so the position in the list is not always the level:
            // with level 1 missing, level 2 comes second.
            if (auto texture = assetman().getTexture(getStTexture(level, scale))) textures.push_back(texture);
        }
        _fLoading = false;
        callback(std::move(textures));
        answerWaiting();
    });
}

void AssetBlockChests::addToUrlList(int level, const std::string& folderPicture, std::vector<std::string>& list) {
    addFileExternal(folderPicture + std::to_string(level) + "_Lock.png", list);
}

// The layout stays in the store, so a later getSpriteWithLocks need not queue it again.
void AssetBlockChests::disposeImages(int level, const AssetScale& scale) {
    assetman().removeTexture(getStTexture(level, scale, true));
    assetman().removeTexture(getStTexture(level, scale));
    assetman().removeTexture(getStLock(level, scale));
}

void AssetBlockChests::getSpriteWithLocks(int level, const AssetScale& scale, int cLock,
                                          std::function<void(std::shared_ptr<plat::Sprite>)> callback) {
    // Waits for another load to finish rather than dropping the files it queued.
    if (fBusy()) {
        waitForLoad([this, level, &scale, cLock, callback = std::move(callback)]() mutable {
            getSpriteWithLocks(level, scale, cLock, std::move(callback));
        });
        return;
    }
    getImage(level, scale, false, [this, level, &scale, cLock, callback = std::move(callback)](std::shared_ptr<plat::Image> image) mutable {
        const std::string name = std::to_string(level);
        // The layout is queued only when the store lacks it, and only a layout queued here
        // replaces the level's AssetXML below.
        const bool fLayoutQueued = !assetman().getXml(name) &&
                                   PictureLoader::queueFromDevice(assetman(), getFolderXMLInternal() + name + ".xml", name,
                                                                  AssetStore::Kind::Xml);
        _fLoading = true;
        PictureLoader::Files files{{getFolder(scale) + name + "_Lock.png", getStLock(level, scale)}};
        PictureLoader::load(assetman(), std::move(files), [this, level, &scale, cLock, image, fLayoutQueued,
                                                           callback = std::move(callback)]() mutable {
            _fLoading = false;
            if (auto doc = assetman().getXml(std::to_string(level)); doc && fLayoutQueued) {
                mplevel_assetxml[level] = std::make_shared<AssetXML>(level, doc);
            }
            auto sprite = std::make_shared<plat::Sprite>();
            sprite->addChild(image);
            if (const auto reader = getAssetXML(level)) {
                const auto& locks = reader->getLocks();
                const double s = scaleNumber(scale);
                const auto texture = assetman().getTexture(getStLock(level, scale));
                // Asking for 5 locks where the layout has 3 places gives 3; zero or less gives
                // none.
                for (int i = 0; i < cLock && i < static_cast<int>(locks.size()); ++i) {
                    auto lockImage = std::make_shared<plat::Image>(texture);
                    // Layout places are divided by the scale's number: x 120 at a number of 2
                    // becomes 60.
                    lockImage->setPosition(locks[static_cast<std::size_t>(i)].x / s, locks[static_cast<std::size_t>(i)].y / s);
                    sprite->addChild(lockImage);
                }
                // Scaling the sprite rather than its children keeps the locks at their places on
                // the chest.
                sprite->setScale(1.1);
            }
            callback(sprite);
            answerWaiting();
        });
    });
}
