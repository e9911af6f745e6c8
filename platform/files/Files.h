#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Result.h"

namespace plat {

// The game's folders and the file operations on them. Everything the game writes goes through
// writeAtomic, so a crash or a full disk never leaves a truncated file behind.
class Files {
public:
    // Folders default to defaultAppDir() and the per-user folder <XDG data home>/org/app/
    // (~/.local/share when XDG_DATA_HOME is not set), made if missing; either may be set, for
    // instance from a command-line option.
    Files(std::string org, std::string app);

    // <executable dir>/../app; empty when the executable's folder cannot be found.
    static std::filesystem::path defaultAppDir();

    const std::filesystem::path& appDir() const { return appDir_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    std::filesystem::path downloadDir() const { return dataDir_ / "downloads"; }
    void setAppDir(std::filesystem::path dir) { appDir_ = std::move(dir); }
    void setDataDir(std::filesystem::path dir) { dataDir_ = std::move(dir); }

    static bool exists(const std::filesystem::path& path);
    static Result<std::string> readText(const std::filesystem::path& path);
    static Result<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& path);

    // Writes to a temporary file beside the target and renames it into place, creating missing
    // folders; on failure the target keeps its old content and no temporary file is left.
    static Result<void> writeAtomic(const std::filesystem::path& path, std::string_view content);
    static Result<void> writeAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> content);

    // Free bytes for an unprivileged writer on the volume that holds path (or would hold it).
    static std::optional<std::uintmax_t> freeBytes(const std::filesystem::path& path);

    // Joins a relative path that came from outside (a server, a data file) to base. Refuses empty
    // and absolute paths, ".." parts and anything that a symlink leads out of base.
    static std::optional<std::filesystem::path> safeJoin(const std::filesystem::path& base,
                                                         std::string_view relative);

    // A name for a temporary file beside target that no other writer in this process or another
    // one picks at the same time.
    static std::filesystem::path temporarySibling(const std::filesystem::path& target);

private:
    std::filesystem::path appDir_;
    std::filesystem::path dataDir_;
};

}  // namespace plat
