#pragma once
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace testsupport {

// A fresh folder under the system temp folder, removed with its contents with the object.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vornhall-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temp folder");
        _path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Removes the folder when the program exits: for the folder of an object that every test of the
// program shares and that is never destroyed (a server whose stop would wait out idle connections).
inline void removeAtExit(std::filesystem::path folder) {
    // Made before the handler is registered, so it is still there when the handler runs.
    static std::vector<std::filesystem::path> folders;
    static const bool registered = std::atexit([] {
        std::error_code ignored;
        for (const auto& each : folders) std::filesystem::remove_all(each, ignored);
    }) == 0;
    if (registered) folders.push_back(std::move(folder));
}

}  // namespace testsupport
