#pragma once

#include "tools/asset-gen/Tables.h"

#include <filesystem>
#include <string>

namespace assetgen {

struct GenerateReport {
    int cWritten = 0;
    int cUnchanged = 0;
};

// "assets", "assets2", ... : the picture folder root of an asset scale.
std::string pictureFolder(int scale);

// Writes the served tree (stop file, remote configuration, pictures per scale, atlas pictures,
// sounds) and the application folder (bitmap fonts, atlas descriptions, empty layouts for the
// numbered pictures that have none). Same tables, same bytes.
GenerateReport generateAssetTree(const std::filesystem::path& appDir, const std::filesystem::path& servedDir,
                                 const AssetTables& tables = defaultTables());

} // namespace assetgen
