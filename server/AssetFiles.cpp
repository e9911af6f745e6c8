/*
 * Maps a request's relative path to a regular file under a root folder, and names a Content-Type
 * from a file's extension. The path is checked as text first, then resolved on disk, so a link is
 * judged by its target.
 */
#include "server/AssetFiles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace gameserver {

namespace fs = std::filesystem;

std::optional<fs::path> resolveAssetPath(const fs::path& root, std::string_view relative) {
    // A leading slash must be refused before the join below: root / "/x" drops root and gives
    // "/x".
    if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string_view::npos ||
        relative.find('\\') != std::string_view::npos)
        return std::nullopt;
    const fs::path wanted(relative);
    // Whole components are compared: "a..b.png" passes, while "a/../b.png" is refused although it
    // stays inside.
    for (const auto& part : wanted)
        if (part == "..") return std::nullopt;
    std::error_code ec;
    // A missing tail is no error here; the regular-file test below refuses it.
    const fs::path resolved = fs::weakly_canonical(root / wanted, ec);
    if (ec) return std::nullopt;
    // Compare whole components: "/srv/assets-other" must not pass as inside "/srv/assets".
    if (std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end()).first != root.end())
        return std::nullopt;
    if (!fs::is_regular_file(resolved, ec) || ec) return std::nullopt;
    return resolved;
}

std::string contentTypeOf(const fs::path& file) {
    // Keep the count exact: a spare empty pair would match files without an extension.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kTypes{{
        {".html", "text/html"},
        {".js", "text/javascript"},
        {".wasm", "application/wasm"},
        {".data", "application/octet-stream"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".xml", "application/xml"},
        {".json", "application/json"},
        {".txt", "text/plain"},
        {".atlas", "text/plain"},
        {".ogg", "audio/ogg"},
        {".mp3", "audio/mpeg"},
        {".wav", "audio/wav"},
        {".ttf", "font/ttf"},
        {".fnt", "text/plain"},
    }};
    // Only the last suffix counts: "A.MIN.JS" gives ".JS", lowered to ".js".
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& [suffix, type] : kTypes)
        if (ext == suffix) return std::string(type);
    return "application/octet-stream";
}

}  // namespace gameserver
