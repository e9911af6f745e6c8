#pragma once

#include <filesystem>
#include <string_view>

namespace assetgen {

enum class WriteOutcome { Written, Unchanged };

// A folder the generator writes into. Files are replaced atomically and only when their bytes
// change, so an unchanged build touches nothing and an interrupted one never leaves a truncated file.
class OutputTree {
public:
    explicit OutputTree(std::filesystem::path root);

    const std::filesystem::path& root() const { return _root; }

    WriteOutcome write(std::string_view relativePath, std::string_view bytes);

    int cWritten() const { return _cWritten; }
    int cUnchanged() const { return _cUnchanged; }

private:
    std::filesystem::path resolve(std::string_view relativePath) const;

    std::filesystem::path _root;
    int _cWritten = 0;
    int _cUnchanged = 0;
};

} // namespace assetgen
