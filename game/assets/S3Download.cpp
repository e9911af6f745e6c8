/*
 * Downloads single files on request and fetches the picture sets that the general walk leaves out.
 * S3Download::fetch keeps one downloader per call in a shared list until it has called back, while
 * downloadFlagged goes through PictureLoader, which returns to that fetch for files missing from
 * the device. The groups are started by two hub events or, after a load, by what the hooks say the
 * player owns.
 */
#include "assets/S3Download.h"

#include <list>
#include <memory>

#include "app/FileDownload.h"
#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "assets/Kloadtype.h"
#include "assets/PictureLoader.h"
#include "helpers/Dispatcher.h"
#include "platform/core/MainThreadQueue.h"

namespace {

// On-demand downloads in flight; each is dropped on the frame after it called back, since a
// downloader cannot be destroyed from inside its own callback.
std::list<std::unique_ptr<FileDownload>>& downloads() {
    static std::list<std::unique_ptr<FileDownload>> list;
    return list;
}

// The pass in S3Helper skips blocks with these flags, so their files are requested here.
// PictureLoader makes a repeated call cheap, since files already on the device are not downloaded
// again.
void downloadFlagged(bool AssetBlock::*flag) {
    for (AssetBlock* block : AssetBlock::rgassetblock()) {
        if (!(block->*flag)) continue;
        block->getAllFileUrlsInternal(
            AssetScale::scale(),
            [](std::vector<std::string> paths) {
                for (const std::string& path : paths) PictureLoader::fetch(path, [](const PictureLoader::Arrival&) {});
            },
            Kloadtype::All);
    }
}


S3DownloadHooks g_hooks;

}  // namespace

void S3Download::fetch(const std::string& relative, std::function<void()> callback) {
    auto& list = downloads();
    // The empty slot comes first so that the callback can capture its iterator, which stays valid
    // while other entries come and go.
    auto it = list.emplace(list.end());
    *it = std::make_unique<FileDownload>(relative, [it, callback = std::move(callback)] {
        plat::MainThreadQueue::instance().post([it] { downloads().erase(it); });
        if (callback) callback();
    });
}

void S3Download::downloadSpecialBuildings() { downloadFlagged(&AssetBlock::fSpecial); }
void S3Download::downloadAvatar() { downloadFlagged(&AssetBlock::fAvatar); }

void S3Download::addListenerSpecialBuildings() {
    // The hub keeps these one-shot listeners; they end themselves when they fire.
    Dispatcher::listen(hub::buildStart, {.kbuildable = kbuildableMageSchool}, [] { downloadSpecialBuildings(); }).release();
    Dispatcher::listen(hub::avatarBuy, {.kavatar = kavatarAdvisor}, [] { downloadAvatar(); }).release();
}

void S3Download::setHooks(S3DownloadHooks hooks) { g_hooks = std::move(hooks); }

const S3DownloadHooks& S3Download::hooks() { return g_hooks; }

void S3Download::checkDownloadExtra() {
    // A hook left empty counts as not owned.
    if (g_hooks.fAdvisorBought && g_hooks.fAdvisorBought()) downloadAvatar();
    if (g_hooks.fOwnsMageSchool && g_hooks.fOwnsMageSchool()) downloadSpecialBuildings();
}
