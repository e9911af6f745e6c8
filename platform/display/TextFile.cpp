/*
 * Reads a whole file in binary mode, so line endings and zero bytes arrive unchanged.
 */
#include "platform/display/TextFile.h"

#include <cstdio>
#include <memory>

namespace plat {

std::optional<std::string> readTextFile(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    std::string content;
    char buffer[8192];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) content.append(buffer, n);
    // fread also returns 0 on an error; without this check a partly read file would pass as
    // complete.
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

}  // namespace plat
