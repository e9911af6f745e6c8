/*
 * Builds a sound's path from its kind and origin, and remembers the files already seen on disk.
 */
#include "app/SoundH.h"

#include <set>

#include "app/FileH.h"
#include "helpers/DebugMode.h"
#include "platform/files/Files.h"

namespace {

std::set<std::string>& found() {
    static std::set<std::string> files;
    return files;
}

}  // namespace

// For example, true with "a.mp3" gives "music/a.mp3", and false gives "sound/a.mp3".
std::string SoundH::relativePath(bool fMusic, const std::string& url) { return (fMusic ? "music/" : "sound/") + url; }

std::filesystem::path SoundH::getFilepathSound(bool fMusic, bool fSheep, const std::string& url) {
    // The local-sound debug switch makes every sound resolve to the application folder.
    const bool fShipped = fSheep || DebugMode::fLocalSound();
    const std::filesystem::path folder = FileH::folder(fShipped ? FileH::Folder::App : FileH::Folder::Download);
    // Sound names come from the sound tables; a name that would leave the folder finds nothing.
    return plat::Files::safeJoin(folder, relativePath(fMusic, url)).value_or(std::filesystem::path());
}

bool SoundH::fExists(bool fMusic, bool fSheep, const std::string& url) {
    const std::filesystem::path file = getFilepathSound(fMusic, fSheep, url);
    // An empty path means the name was refused by safeJoin.
    if (file.empty()) return false;
    // The key is the full path, so a shipped and a downloaded file of the same name are remembered
    // separately.
    if (found().count(file.string()) != 0) return true;
    if (!plat::Files::exists(file)) return false;
    found().insert(file.string());
    return true;
}

void SoundH::resetForTests() { found().clear(); }
