#include "platform/files/Files.h"

#include "platform/files/ExecutableDir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace plat {

namespace {

std::string describe(const std::string& what, const fs::path& path, int err) {
    return what + " " + path.string() + ": " + std::strerror(err);
}

template <class Container>
Result<Container> readWhole(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return Error{"not a file: " + path.string()};
    std::ifstream in(path, std::ios::binary);
    if (!in) return Error{describe("cannot open", path, errno)};
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return Error{describe("cannot read", path, errno)};
    std::string text = std::move(buffer).str();
    if constexpr (std::is_same_v<Container, std::string>) {
        return text;
    } else {
        return Container(text.begin(), text.end());
    }
}

[[maybe_unused]] bool isInside(const fs::path& base, const fs::path& candidate) {
    auto [baseEnd, candidateEnd] = std::mismatch(base.begin(), base.end(), candidate.begin(), candidate.end());
    // weakly_canonical keeps a trailing empty part for a trailing separator; it is not a component.
    return baseEnd == base.end() || (std::next(baseEnd) == base.end() && baseEnd->empty());
}

// The per-user folder <XDG data home>/org/app/, made with owner-only rights where missing;
// empty when neither XDG_DATA_HOME nor HOME says where it goes or a folder cannot be made.
// Earlier builds took the folder from SDL, so this is the folder SDL names: stored saves stay
// where they are.
std::string userDataDir(const std::string& org, const std::string& app) {
    std::string base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || *home == '\0') return {};
        base = std::string(home) + (home[std::strlen(home) - 1] == '/' ? "" : "/") + ".local/share";
    }
    if (base.back() != '/') base += '/';
    std::string dir = base + (org.empty() ? "" : org + "/") + app + "/";
    for (std::size_t slash = dir.find('/', 1); slash != std::string::npos; slash = dir.find('/', slash + 1)) {
        if (::mkdir(dir.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST) return {};
    }
    return dir;
}

}  // namespace

fs::path Files::defaultAppDir() {
    const std::string base = executableDir();
    return base.empty() ? fs::path() : (fs::path(base) / ".." / "app").lexically_normal();
}

Files::Files(std::string org, std::string app)
    : appDir_(defaultAppDir()), dataDir_(userDataDir(org, app)) {}

bool Files::exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

Result<std::string> Files::readText(const fs::path& path) { return readWhole<std::string>(path); }

Result<std::vector<std::uint8_t>> Files::readBytes(const fs::path& path) {
    return readWhole<std::vector<std::uint8_t>>(path);
}

fs::path Files::temporarySibling(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.parent_path() / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                                   std::to_string(counter++) + ".tmp");
}

Result<void> Files::writeAtomic(const fs::path& path, std::string_view content) {
    return writeAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
}

Result<void> Files::writeAtomic(const fs::path& path, std::span<const std::uint8_t> content) {
    if (path.filename().empty()) return Error{"no file name in " + path.string()};
    std::error_code ec;
    if (!path.parent_path().empty()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) return Error{"cannot create folder " + path.parent_path().string() + ": " + ec.message()};
    }
    const fs::path temporary = temporarySibling(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return Error{describe("cannot create", temporary, errno)};

    std::string error;
    std::size_t written = 0;
    while (written < content.size() && error.empty()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) error = describe("cannot write", temporary, errno);
        else written += static_cast<std::size_t>(n);
    }
    // The data must be on the disk before the rename makes it the file, or a power cut could
    // leave an empty file under the real name.
    if (error.empty() && ::fsync(fd) != 0) error = describe("cannot sync", temporary, errno);
    if (::close(fd) != 0 && error.empty()) error = describe("cannot close", temporary, errno);
    if (error.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = describe("cannot replace", path, errno);
    }
    if (error.empty()) return {};
    fs::remove(temporary, ec);
    return Error{error};
}

std::optional<std::uintmax_t> Files::freeBytes(const fs::path& path) {
    std::error_code ec;
    fs::path probe = fs::absolute(path, ec);
    if (ec) return std::nullopt;
    while (!fs::exists(probe, ec)) {
        if (!probe.has_relative_path()) return std::nullopt;
        probe = probe.parent_path();
    }
    const fs::space_info info = fs::space(probe, ec);
    if (ec) return std::nullopt;
    return info.available;
}

std::optional<fs::path> Files::safeJoin(const fs::path& base, std::string_view relative) {
    if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
    const fs::path rel(relative);
    if (rel.has_root_path()) return std::nullopt;
    for (const auto& part : rel) {
        if (part == "..") return std::nullopt;
    }
    const fs::path joined = (base / rel).lexically_normal();
#ifdef __EMSCRIPTEN__
    // The page's file system holds no links, and resolving a path there costs a call into the
    // page's script for every part of it: the checks above keep the path inside base.
    return joined;
#else
    std::error_code ec;
    const fs::path realBase = fs::weakly_canonical(base, ec);
    if (ec) return std::nullopt;
    const fs::path realTarget = fs::weakly_canonical(joined, ec);
    if (ec || !isInside(realBase, realTarget)) return std::nullopt;
    return joined;
#endif
}

}  // namespace plat
