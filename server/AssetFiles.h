#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gameserver {

// The served file for a decoded request path below the asset folder, or none when the path is not
// a regular file inside the folder. `root` must already be canonical. Symlinks are followed and
// the target is checked, so a link pointing out of the folder is refused like "..".
std::optional<std::filesystem::path> resolveAssetPath(const std::filesystem::path& root,
                                                      std::string_view relative);

// The Content-Type for a file name by its extension; "application/octet-stream" when unknown.
std::string contentTypeOf(const std::filesystem::path& file);

}  // namespace gameserver
