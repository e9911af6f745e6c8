/*
 * Fetches single asset files, and whole picture sets that only some players need. A set is chosen
 * by a flag on its block, its file addresses are listed at the current asset scale, and each
 * address becomes one fetch. The sets start either from a one-shot listener or from the check of a
 * loaded game.
 */
#include "helpers/S3Download.h"

#include <memory>

#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "assets/Kloadtype.h"
#include "helpers/AssetFetch.h"
#include "helpers/Dispatcher.h"
#include "helpers/PlatHelper.h"

namespace {

void downloadFlagged(bool AssetBlock::*flag) {
    for (AssetBlock* block : AssetBlock::rgassetblock()) {
        if (!(block->*flag)) continue;
        block->getAllFileUrlsInternal(
            AssetScale::scale(),
            [](std::vector<std::string> paths) {
                // The constructor starts the fetch, so the temporary can go at once.
                for (const std::string& path : paths) S3Download{path};
            },
            Kloadtype::All);
    }
}

}  // namespace

std::string S3Download::relativePathOf(const std::string& address) {
    // For example, "app-storage:/assets/a.png" becomes "assets/a.png"; a path without "assets"
    // loses at most the prefix.
    std::string path = address;
    constexpr std::string_view prefix = "app-storage:/";
    if (path.rfind(prefix, 0) == 0) path.erase(0, prefix.size());
    const auto assets = path.find("assets");
    if (assets != std::string::npos) path.erase(0, assets);
    return path;
}

S3Download::S3Download(const std::string& address, std::function<void()> callback) {
    if (PlatHelper::fSteam || PlatHelper::fMS) {
        if (callback) callback();
        return;
    }
    // The callback runs whether or not the fetch succeeded; the result is dropped.
    AssetFetch::fetch(relativePathOf(address), [callback = std::move(callback)](bool) {
        if (callback) callback();
    });
}

void S3Download::downloadSpecialBuildings() { downloadFlagged(&AssetBlock::fSpecial); }
void S3Download::downloadAvatar() { downloadFlagged(&AssetBlock::fAvatar); }

void S3Download::addListenerSpecialBuildings() {
    // The hub keeps these one-shot listeners; they end themselves when they fire.
    Dispatcher::addListenerKbuildableStart(kbuildableMageSchool, [] { downloadSpecialBuildings(); }).release();
    Dispatcher::addListenerAvatarBuy(kavatarAdvisor, [] { downloadAvatar(); }).release();
}

void S3Download::checkDownloadExtra() {
    if (fAdvisorBought && fAdvisorBought()) downloadAvatar();
    if (fOwnsMageSchool && fOwnsMageSchool()) downloadSpecialBuildings();
}
