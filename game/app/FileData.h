#pragma once
#include <filesystem>
#include <string>
#include <type_traits>
#include <utility>

// A local file and the name its texture is registered under in an asset store; the name stays
// empty for XML and JSON files and wherever the file's own name serves.
struct FileData {
    std::filesystem::path file;
    std::string sttexture;

    template <class File>
        requires std::is_constructible_v<std::filesystem::path, File>
    FileData(File&& fileIn, std::string sttextureIn = {})
        : file(std::forward<File>(fileIn)), sttexture(std::move(sttextureIn)) {}
};
