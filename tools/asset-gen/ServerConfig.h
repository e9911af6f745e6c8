#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace assetgen {

// The stop file the game reads first: anything but exactly these five letters stops it.
inline constexpr std::string_view kStopFileText = "false";

// The remote configuration's keys and values, in the order the operator reads them. Versions are
// empty (read as 0), so the running game is never told to update, and nothing stops it.
std::vector<std::pair<std::string, std::string>> remoteConfigEntries();

std::string remoteConfigXml();

} // namespace assetgen
