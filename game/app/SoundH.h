#pragma once
#include <filesystem>
#include <string>

// Where a sound's file lives, and whether it is there. The herding game's bleats and chime ship
// with the application; every other sound is downloaded.
class SoundH {
public:
    static void init() {}
    // A file once found stays found; a missing one is looked for again at every call.
    static bool fExists(bool fMusic, bool fSheep, const std::string& url);
    static std::filesystem::path getFilepathSound(bool fMusic, bool fSheep, const std::string& url);
    // The relative path of a sound on the asset server and in the download folder.
    static std::string relativePath(bool fMusic, const std::string& url);
    static void resetForTests();
};
