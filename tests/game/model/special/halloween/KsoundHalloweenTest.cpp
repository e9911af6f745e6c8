/*
 * Checks the event's sound table and the path from a sound's name to the game's sound hook. A name
 * is looked up through fromName, which gives null for a name the table lacks; the sound found
 * gives its file and volume. The last test replaces the hooks that all of Dispatcher shares, so it
 * keeps the old set and puts it back before comparing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "helpers/Dispatcher.h"

#include "special/halloween/KsoundHalloween.h"

namespace {

TEST(KsoundHalloweenTest, EachSoundHasOneNameAndMusicComesFromTheMusicFolder) {
    std::set<std::string_view> names;
    for (const KsoundHalloween& sound : KsoundHalloween::rg()) {
        EXPECT_TRUE(names.insert(sound.name).second) << sound.name << " twice";
        EXPECT_GT(sound.volume, 0) << sound.name;
        // Searching from position 0 can match only at the very start, so a folder name further
        // along the url does not pass.
        EXPECT_EQ(sound.url().rfind(sound.fMusic ? "music/" : "sound/", 0), 0u) << sound.name;
    }
    // A fixed total: a sound added to or dropped from the table changes this number too.
    EXPECT_EQ(names.size(), 48u) << "47 sounds and the mascot's second name";
    for (std::string_view name : KsoundHalloween::rgPreload()) EXPECT_NE(KsoundHalloween::fromName(name), nullptr) << name;
    EXPECT_EQ(KsoundHalloween::fromName("Nothing"), nullptr);
}

TEST(KsoundHalloweenTest, SoundsPlayTheirFilesAtTheirVolumes) {
    struct Case {
        const char* name;
        const char* url;
        double volume;
    };
    const Case cases[] = {
        {"Music", "music/music.mp3", 0.1},
        {"MusicEpic", "music/musicEpic.mp3", 0.1},
        {"SwordHit", "sound/halloween/swordHit.mp3", 0.04},
        {"CandyCrunch", "sound/christmas/candycrunch.mp3", 0.5},
        {"KidLaugh", "sound/halloween/kidlaugh1.mp3", 0.4},
        {"Hrmm", "sound/halloween/hrmm.mp3", 0.9},
        {"Mascot", "sound/halloween/hrmm.mp3", 0.9},
        {"MeteorDrop", "sound/halloween/meteordrop.mp3", 1.3},
    };
    for (const Case& c : cases) {
        const KsoundHalloween* sound = KsoundHalloween::fromName(c.name);
        ASSERT_NE(sound, nullptr) << c.name;
        EXPECT_EQ(sound->url(), c.url);
        EXPECT_DOUBLE_EQ(sound->volume, c.volume) << c.name;
    }
}

TEST(KsoundHalloweenTest, APlayGoesToTheGamesSoundHookAndAnEmptyNameToNone) {
    const DispatcherHooks saved = Dispatcher::hooks();
    // A copy of the saved hooks with the sound hook alone emptied, so the other hooks keep
    // working.
    DispatcherHooks none = saved;
    none.playSound = nullptr;
    Dispatcher::setHooks(none);
    KsoundHalloween::play("Trap");

    std::vector<std::string> played;
    DispatcherHooks hooks = saved;
    // The hook holds a reference to the local list, so it must be replaced before the test ends.
    hooks.playSound = [&played](const std::string& name) { played.push_back(name); };
    Dispatcher::setHooks(hooks);
    KsoundHalloween::play("Trap");
    KsoundHalloween::play("");
    KsoundHalloween::play("CaveGrunt");
    Dispatcher::setHooks(saved);

    EXPECT_EQ(played, (std::vector<std::string>{"Trap", "CaveGrunt"})) << "nothing plays without a hook, nor for no name";
}

}  // namespace
