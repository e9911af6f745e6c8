/*
 * Holds the event's sound table and the lookups over it. The model passes a bare name to play,
 * which forwards it to the sound hook without consulting the table; whoever needs the file or
 * volume resolves the name through fromName and builds the path with url. Names are therefore the
 * link between callers, the preload list and the table, and must be spelled alike in all three.
 */
#include "special/halloween/KsoundHalloween.h"

#include <algorithm>

#include "helpers/Dispatcher.h"

const std::vector<KsoundHalloween>& KsoundHalloween::rg() {
    // Built on the first call and kept until the program ends, so row pointers given out by
    // fromName stay valid. Rows that leave out the fourth value are effects, since fMusic defaults
    // to false.
    static const std::vector<KsoundHalloween> table{
        {"Music", "music.mp3", 0.1, true},
        {"MusicEpic", "musicEpic.mp3", 0.1, true},
        {"Alien", "halloween/alien.mp3", 0.7},
        {"BoneBreak", "halloween/boneBreak.mp3", 0.2},
        {"Cthulhu", "halloween/cthulhu.mp3", 0.4},
        {"CthulhuLong", "halloween/cthulhulong.mp3", 0.7},
        {"Mummy", "halloween/mummy.mp3", 0.1},
        {"SkeletonLong", "halloween/skeletonLong.mp3", 0.3},
        {"Swoosh", "halloween/swoosh.mp3", 0.1},
        {"SwordHit", "halloween/swordHit.mp3", 0.04},
        {"Vampire1", "halloween/vampire1.mp3", 0.7},
        {"Vampire2", "halloween/vampire2.mp3", 0.7},
        {"WerewolfGrowl", "halloween/werewolfGrowl.mp3", 0.5},
        {"WerewolfHowl", "halloween/werewolfHowl.mp3", 0.4},
        {"WerewolfShort", "halloween/werewolfShort.mp3", 0.5},
        {"Zombie1", "halloween/zombie1.mp3", 0.4},
        {"Zombie2", "halloween/zombie2.mp3", 0.4},
        {"Wraith1", "halloween/wraith1.mp3", 0.3},
        {"Wraith2", "halloween/wraith2.mp3", 0.3},
        {"Trap", "halloween/trap.mp3", 0.5},
        {"CandyCrunch", "christmas/candycrunch.mp3", 0.5},
        {"PowerDown", "halloween/powerdown.mp3", 0.4},
        {"EmptyClip", "halloween/emptyclip.mp3", 0.5},
        {"Ouch1", "halloween/ouch1.mp3", 0.5},
        {"Ouch2", "halloween/ouch2.mp3", 0.5},
        {"Disappoint", "halloween/disappoint.mp3", 0.6},
        {"VeryWell", "halloween/verywell.mp3", 0.5},
        {"Laugh", "halloween/laugh.mp3", 0.7},
        {"Hrmm", "halloween/hrmm.mp3", 0.9},
        {"Mascot", "halloween/hrmm.mp3", 0.9},
        {"AsYouWish", "halloween/asyouwish.mp3", 0.5},
        {"Eating", "halloween/eating.mp3", 0.7},
        {"Burp", "halloween/burp.mp3", 0.2},
        {"KidCheer", "halloween/kidcheer.mp3", 0.7},
        {"KidLaugh", "halloween/kidlaugh1.mp3", 0.4},
        {"KrampHiss", "halloween/kramphiss.mp3", 0.3},
        {"KrampGrowl", "halloween/krampgrowl.mp3", 0.3},
        {"KrampGrowl2", "halloween/krampgrowl2.mp3", 0.3},
        {"DemonMain", "halloween/demonmain.mp3", 0.7},
        {"DemonHurt", "halloween/demonhurt.mp3", 0.7},
        {"DemonHurt2", "halloween/demonhurt2.mp3", 0.7},
        {"RexGrowl", "halloween/rexgrowl.mp3", 0.7},
        {"RexGrowl2", "halloween/rexgrowl2.mp3", 0.7},
        {"RexGrowl3", "halloween/rexgrowl3.mp3", 0.7},
        {"FireLoop", "halloween/fireloop.mp3", 0.4},
        {"MeteorDrop", "halloween/meteordrop.mp3", 1.3},
        {"ClubThunk", "halloween/clubthunk.mp3", 0.7},
        {"CaveGrunt", "halloween/cavegrunt.mp3", 0.7},
    };
    return table;
}

const std::vector<std::string_view>& KsoundHalloween::rgPreload() {
    // Each name here needs a row of exactly the same spelling in rg(), or fromName finds nothing
    // for it.
    static const std::vector<std::string_view> names{
        "Alien",    "Music",        "MusicEpic", "BoneBreak", "Cthulhu",       "CthulhuLong",
        "Mummy",    "SkeletonLong", "Swoosh",    "SwordHit",  "Vampire1",      "Vampire2",
        "WerewolfGrowl", "WerewolfShort", "Zombie1", "Zombie2", "CandyCrunch"};
    return names;
}

const KsoundHalloween* KsoundHalloween::fromName(std::string_view name) {
    const auto& table = rg();
    // The match is exact and case-sensitive, and the first row wins, so a second row of the same
    // name would never be reached.
    const auto it = std::find_if(table.begin(), table.end(), [name](const KsoundHalloween& row) { return row.name == name; });
    return it == table.end() ? nullptr : &*it;
}

// The folder comes from fMusic and the rest from the row: Alien gives "sound/halloween/alien.mp3",
// Music gives "music/music.mp3".
std::string KsoundHalloween::url() const { return std::string(fMusic ? "music/" : "sound/") + std::string(file); }

void KsoundHalloween::play(std::string_view name) {
    // The hook is tested before the call because calling an empty std::function throws. It gets
    // its own string, so the caller's view need not outlive the call.
    if (const auto& playSound = Dispatcher::hooks().playSound; playSound && !name.empty()) playSound(std::string(name));
}
