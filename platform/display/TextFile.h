#pragma once
#include <optional>
#include <string>

namespace plat {

// The whole file as bytes, or nothing when it cannot be read. For the small description files
// (atlases, bitmap fonts) the display layer parses.
std::optional<std::string> readTextFile(const std::string& path);

}  // namespace plat
