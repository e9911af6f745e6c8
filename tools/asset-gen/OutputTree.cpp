/*
 * Writes generated files below one root folder and counts how many were replaced and how many
 * already matched. Each write checks the relative path, compares the bytes with the file on disk,
 * and replaces the file only if they differ. A failure throws AssetGenError before either counter
 * moves.
 */
#include "tools/asset-gen/OutputTree.h"

#include "tools/asset-gen/AssetGenError.h"

#include <fstream>
#include <string>
#include <system_error>

namespace assetgen {

namespace fs = std::filesystem;

namespace {

bool fileHoldsBytes(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    // ec is tested last because file_size reports its own failure through it.
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != bytes.size() || ec) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string existing(bytes.size(), '\0');
    // Reading exactly the file's size does not run into end-of-file, so good() fails only on a
    // short or broken read.
    in.read(existing.data(), static_cast<std::streamsize>(existing.size()));
    return in.good() && existing == bytes;
}

} // namespace

OutputTree::OutputTree(fs::path root) : _root(std::move(root)) {}

fs::path OutputTree::resolve(std::string_view relativePath) const {
    // Paths come from our own tables; a slip there must not write outside the tree.
    const fs::path relative(relativePath);
    if (relativePath.empty() || relative.is_absolute() || relative.has_root_name()) {
        throw AssetGenError("output path must be relative: \"" + std::string(relativePath) + "\"");
    }
    // Compares whole path components, so a name such as "a..b" passes while "a/../b" is refused.
    for (const auto& part : relative) {
        if (part == "..") {
            throw AssetGenError("output path leaves its folder: \"" + std::string(relativePath) + "\"");
        }
    }
    return _root / relative;
}

WriteOutcome OutputTree::write(std::string_view relativePath, std::string_view bytes) {
    const fs::path target = resolve(relativePath);
    if (fileHoldsBytes(target, bytes)) {
        ++_cUnchanged;
        return WriteOutcome::Unchanged;
    }
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
        throw AssetGenError("cannot create folder " + target.parent_path().string() + ": " + ec.message());
    }
    // The temporary file sits beside the target, so the rename stays within one folder.
    fs::path temp = target;
    temp += ".assetgen-tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so the check below also sees errors that appear only then.
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            throw AssetGenError("cannot write " + target.string());
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        // A second error code keeps the rename's error intact for the message.
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw AssetGenError("cannot replace " + target.string() + ": " + ec.message());
    }
    ++_cWritten;
    return WriteOutcome::Written;
}

} // namespace assetgen
