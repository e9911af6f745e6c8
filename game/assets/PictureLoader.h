#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/AssetStore.h"

namespace plat {
class Texture;
}

// The one road from a picture's relative path ("assets2/building/keep/0.png") to its texture in
// a requester's store: the file on the device (the application folder for what the build ships,
// else the download folder), else a download of it, then the store's load. Picture sets and views
// only name the files they want and the names to hold them under.
//
// A path has at most one download at a time: a request for a path already on its way waits for
// that download. A picture that cannot be had, or that cannot be decoded even after a fresh copy,
// takes the red stand-in under its name. Nothing is done for a store that has gone meanwhile.
class PictureLoader {
public:
    // A file for a store: its relative path and the name to hold it under (none: the file name
    // without extension).
    using Files = std::vector<std::pair<std::string, std::string>>;

    // The local file of a picture, or why there is none.
    struct Arrival {
        std::optional<std::filesystem::path> file;
        std::string error;

        explicit operator bool() const { return file.has_value(); }
    };
    using ArrivalCallback = std::function<void(const Arrival&)>;

    // Where a relative path lives on the device, whether or not the file is there. None when the
    // path would leave its folder, since the paths come from data files and servers.
    static std::optional<std::filesystem::path> localFile(std::string_view relative);
    static bool fOnDevice(std::string_view relative);
    // The space left in the folder downloads land in.
    static std::optional<std::uintmax_t> bytesFree();

    // The road's first half: the local file of relative, downloaded first when it is missing.
    // Calls back once: at once for a file on the device, else when the download has ended.
    static void fetch(const std::string& relative, ArrivalCallback arrived);

    // Queues a file in the store when it is on the device, with no download: the layouts and atlas
    // descriptions, which ship with the application, and files already fetched. Whether it was queued.
    static bool queueFromDevice(AssetStore& store, std::string_view relative, std::string name, AssetStore::Kind kind);

    // The whole road for a store: brings every file onto the device (in the browser a few at a
    // time, elsewhere one after the other), loads them with whatever the store had queued as one
    // batch, and calls back once. A picture the store holds already is not read again.
    static void load(AssetStore& store, Files files, std::function<void()> loaded);
    // Loads what the store has queued, with the same rule for pictures that cannot be decoded:
    // a downloaded copy is removed and fetched once more, then the stand-in takes its name.
    static void loadQueued(AssetStore& store, std::function<void()> loaded);

    // The red 12 x 12 stand-in of a picture that cannot be had.
    static std::shared_ptr<plat::Texture> placeholderTexture();
};
