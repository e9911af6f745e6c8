#include "assets/PictureLoader.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <set>
#include <system_error>

#include "app/ExpansionH.h"
#include "app/FileH.h"
#include "app/FlurryH.h"
#include "assets/DownloadWindow.h"
#include "assets/S3Download.h"
#include "helpers/DebugMode.h"
#include "helpers/PlatHelper.h"
#include "platform/core/Log.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/files/Files.h"

namespace {

using Arrival = PictureLoader::Arrival;

// The requests waiting for each download on its way, by relative path.
std::map<std::string, std::vector<PictureLoader::ArrivalCallback>>& waitingForDownload() {
    static std::map<std::string, std::vector<PictureLoader::ArrivalCallback>> table;
    return table;
}

// Files whose decoding already failed once in this run; a second failure gets the stand-in.
std::set<std::string>& retriedFiles() {
    static std::set<std::string> files;
    return files;
}

std::filesystem::path downloadFolder() { return FileH::files().downloadDir(); }

// The path of file inside the download folder; empty for a file elsewhere, such as the
// application folder, which is read-only and which no download reaches.
std::string downloadedPath(const std::filesystem::path& file) {
    const std::string relative = file.lexically_relative(downloadFolder()).generic_string();
    return relative.rfind("..", 0) == 0 ? std::string() : relative;
}

Arrival arrivalOf(const std::string& relative) {
    const auto local = PictureLoader::localFile(relative);
    if (!local) return {std::nullopt, "The picture path \"" + relative + "\" leads out of the game's folders."};
    if (!plat::Files::exists(*local)) {
        return {std::nullopt, "The picture " + relative + " is not on the device and could not be downloaded."};
    }
    return {*local, {}};
}

void endDownload(const std::string& relative) {
    auto& table = waitingForDownload();
    const auto it = table.find(relative);
    if (it == table.end()) return;
    const auto waiting = std::move(it->second);
    table.erase(it);
    const Arrival arrival = arrivalOf(relative);
    for (const auto& arrived : waiting) arrived(arrival);
}

// A store as a load holds it across downloads: the store only while it lives.
class StoreHandle {
public:
    explicit StoreHandle(AssetStore& store) : _store(&store), _alive(store.lifetime()) {}
    AssetStore* get() const { return _alive.expired() ? nullptr : _store; }

private:
    AssetStore* _store;
    std::weak_ptr<const void> _alive;
};

// Fetches the files of the list that are not on the device, each once, a few at a time in the
// browser, where every file costs a round trip of its own, and one after the other elsewhere.
void bringOntoDevice(const PictureLoader::Files& files, std::function<void()> brought) {
    std::vector<std::string> missing;
    for (const auto& [file, name] : files) {
        if (PictureLoader::fOnDevice(file) || std::find(missing.begin(), missing.end(), file) != missing.end()) continue;
        missing.push_back(file);
    }
    const std::size_t width = PlatHelper::fWeb() ? DownloadWindow::kWidthWeb : 1;
    DownloadWindow::fetch(
        std::move(missing), width,
        [](const std::string& path, std::function<void()> ended) {
            PictureLoader::fetch(path, [ended = std::move(ended)](const Arrival&) { ended(); });
        },
        std::move(brought));
}

// Queues a file that is on the device unless its picture is held; a file that could not be had
// gets the stand-in under its name.
void putInStore(AssetStore& store, const std::string& file, const std::string& nameGiven) {
    const std::string name = nameGiven.empty() ? std::filesystem::path(file).stem().string() : nameGiven;
    const Arrival arrival = arrivalOf(file);
    if (!arrival) {
        if (DebugMode::fEnabled) plat::log("{} The stand-in takes its place.", arrival.error);
        store.addTexture(name, PictureLoader::placeholderTexture());
        return;
    }
    const bool fPicture = arrival.file->extension() == ".png";
    if (!fPicture || !store.getTexture(name)) store.enqueue(*arrival.file, name);
}

}  // namespace

std::optional<std::filesystem::path> PictureLoader::localFile(std::string_view relative) {
    return ExpansionH::getFile(relative);
}

bool PictureLoader::fOnDevice(std::string_view relative) {
    const auto local = localFile(relative);
    return local && plat::Files::exists(*local);
}

std::optional<std::uintmax_t> PictureLoader::bytesFree() { return plat::Files::freeBytes(downloadFolder()); }

bool PictureLoader::queueFromDevice(AssetStore& store, std::string_view relative, std::string name, AssetStore::Kind kind) {
    const auto local = localFile(relative);
    if (!local || !plat::Files::exists(*local)) return false;
    store.enqueue(*local, std::move(name), kind);
    return true;
}

void PictureLoader::fetch(const std::string& relative, ArrivalCallback arrived) {
    const auto local = localFile(relative);
    if (!local) plat::log("asset path refused: \"{}\"", relative);
    if (!local || plat::Files::exists(*local)) {
        arrived(arrivalOf(relative));
        return;
    }
    FlurryH::trackTextureMiss(local->string());
    auto& waiting = waitingForDownload()[relative];
    waiting.push_back(std::move(arrived));
    if (waiting.size() > 1) return;
    // What the build ships lives in the application folder, where no download lands.
    if (downloadedPath(*local).empty()) {
        endDownload(relative);
        return;
    }
    S3Download::fetch(relative, [relative] { endDownload(relative); });
}

void PictureLoader::load(AssetStore& store, Files files, std::function<void()> loaded) {
    bringOntoDevice(files, [handle = StoreHandle(store), files, loaded = std::move(loaded)]() mutable {
        AssetStore* store = handle.get();
        if (store == nullptr) return;
        for (const auto& [file, name] : files) putInStore(*store, file, name);
        loadQueued(*store, std::move(loaded));
    });
}

void PictureLoader::loadQueued(AssetStore& store, std::function<void()> loaded) {
    store.loadQueue([&store, loaded = std::move(loaded)]() mutable {
        Files retry;
        for (const AssetStore::Failure& failure : store.failures()) {
            plat::log("cannot load {}", failure.error);
            const bool fPicture = failure.kind == AssetStore::Kind::Texture || failure.kind == AssetStore::Kind::Bitmap;
            if (!fPicture) continue;
            // Only a downloaded copy is ours to remove and to fetch again.
            const std::string file = downloadedPath(failure.file);
            if (!file.empty()) {
                std::error_code ignored;
                std::filesystem::remove(failure.file, ignored);
            }
            if (!file.empty() && retriedFiles().insert(file).second) {
                retry.emplace_back(file, failure.name);
            } else {
                store.addTexture(failure.name, placeholderTexture());
            }
        }
        if (retry.empty()) {
            if (loaded) loaded();
            return;
        }
        load(store, std::move(retry), std::move(loaded));
    });
}

std::shared_ptr<plat::Texture> PictureLoader::placeholderTexture() {
    auto source = plat::TextureSource::blank(12, 12);
    SDL_Surface* surface = source->surface();
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 240, 0, 0, 255));
    source->pixelsChanged();
    return plat::Texture::fromSource(std::move(source));
}
