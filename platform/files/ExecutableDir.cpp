/*
 * Finds the executable's folder by reading the process's own link under /proc, trying a second
 * name for it when the first cannot be read.
 */
#include "platform/files/ExecutableDir.h"

#include <unistd.h>

#include <filesystem>

namespace plat {

std::string executableDir() {
    const std::string links[] = {"/proc/self/exe", "/proc/" + std::to_string(::getpid()) + "/exe"};
    for (const std::string& link : links) {
        std::error_code ec;
        const std::string exe = std::filesystem::read_symlink(link, ec).string();
        const auto slash = exe.rfind('/');
        // The slash is kept: /opt/game/bin/run gives /opt/game/bin/.
        if (!ec && slash != std::string::npos) return exe.substr(0, slash + 1);
    }
    return {};
}

}  // namespace plat
