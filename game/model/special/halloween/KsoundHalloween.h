#pragma once
#include <string>
#include <string_view>
#include <vector>

// The Halloween event's sounds and music: what each plays from the asset server ("sound/" for
// effects, "music/" for music) and how loud. The model names a sound by its name, as the game's
// sound hook takes it; the view finds the file and volume here while the event runs.
struct KsoundHalloween {
    std::string_view name;
    std::string_view file;
    double volume;
    bool fMusic = false;

    // Every sound, in the table's order. The mascot's voice, Mascot, is Hrmm under a second name.
    static const std::vector<KsoundHalloween>& rg();
    // Fetched with the event's download pass, in this order; the rest on first play.
    static const std::vector<std::string_view>& rgPreload();
    // None for a name the event does not know.
    static const KsoundHalloween* fromName(std::string_view name);
    // Where the file lies on the asset server.
    std::string url() const;
    // Plays the sound of that name where the game plays sounds (the game's sound hook); nothing
    // for an empty name or where no sound hook is connected.
    static void play(std::string_view name);
};
