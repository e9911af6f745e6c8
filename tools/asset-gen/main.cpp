// asset-gen --app DIR --served DIR: draws the placeholder asset tree (see AssetTree.h).
#include "tools/asset-gen/AssetGenError.h"
#include "tools/asset-gen/AssetTree.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "usage: asset-gen --app DIR --served DIR\n"
    "Draws the placeholder asset tree: the application folder (DIR of --app) and the tree the asset\n"
    "server serves (DIR of --served). Files whose bytes are unchanged are not rewritten.\n";

}  // namespace

// Exits with 0 after success or help, 1 when generation throws, and 2 for bad arguments.
int main(int argc, char** argv) {
    std::string appDir;
    std::string servedDir;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("%s", kUsage);
            return 0;
        }
        // The option takes the next argument whatever it looks like, and a repeated option
        // overrides the earlier one. As the last argument it has no value and is reported as
        // unexpected.
        if ((arg == "--app" || arg == "--served") && i + 1 < argc) {
            (arg == "--app" ? appDir : servedDir) = argv[++i];
        } else {
            std::fprintf(stderr, "asset-gen: unexpected argument \"%s\"\n", argv[i]);
            // Emptying one directory makes the check after the loop fail, so the usage text
            // follows even if both were already given.
            appDir.clear();
            break;
        }
    }
    // Both directories are required, and an empty string counts as missing.
    if (appDir.empty() || servedDir.empty()) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    try {
        const assetgen::GenerateReport report = assetgen::generateAssetTree(appDir, servedDir);
        std::printf("asset-gen: %d files written, %d unchanged\n", report.cWritten, report.cUnchanged);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "asset-gen: %s\n", error.what());
        return 1;
    }
}
