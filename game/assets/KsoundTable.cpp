// The game's sounds: effects, loops and music with their files and volumes, the flock that
// mixes the sheep, and the row names that data files and the driver use for them.
#include <map>
#include <string_view>

#include "assets/Ksound.h"

// Each entry gives a sound its file and its volume. The volumes are not held to the range 0 to 1:
// they run from 0.1 for Big_Horns to 2.2 for Fireplace, so code that reads one cannot take it for
// a fraction. An entry here can be found by name only if fromName has a row for it as well.
Ksound Ksound::Water("sfxlib/water.mp3", 0.7);
Ksound Ksound::Big_Water("sfxlib/big_water.mp3", 0.5);
Ksound Ksound::Steam1("sfxlib/steam_1.mp3", 0.7);
Ksound Ksound::Steam2("sfxlib/steam_2.mp3", 1);
Ksound Ksound::Steam3("sfxlib/steam_3.mp3", 0.7);
Ksound Ksound::Steam_Click("sfxlib/steam_click.mp3", 0.7);
Ksound Ksound::Chest_Explodes("sfxlib/chest_explode.mp3", 0.7);
// The three achievement sounds step down in volume, 0.7, 0.4 and 0.3, so a caller that swaps one
// for another changes the volume as well as the recording.
Ksound Ksound::Achievement6("sfxlib/achievement6.mp3", 0.7);
Ksound Ksound::Achievement7("sfxlib/achievement7.mp3", 0.4);
Ksound Ksound::AchievementBig("sfxlib/achievement-big.mp3", 0.3);
Ksound Ksound::Backpack("sfxlib/backpack.mp3", 0.7);
Ksound Ksound::Bonus_Rise("sfxlib/bonus-rise.mp3", 0.7);
Ksound Ksound::Fireup_Bonus("sfxlib/fireup-bonus.mp3", 0.7);
Ksound Ksound::Notify1("sfxlib/notify1.mp3", 0.7);
Ksound Ksound::Notify_Small("sfxlib/notify-small.mp3", 0.7);
Ksound Ksound::Notify_Tiny("sfxlib/notify-tiny.mp3", 0.7);
Ksound Ksound::Positive_Win("sfxlib/positive-win.mp3", 0.7);
Ksound Ksound::Unlock_Level("sfxlib/unlock-level.mp3", 0.7);
Ksound Ksound::Big_Horns("sfxlib/big_horns.mp3", 0.1);
Ksound Ksound::Score_Count("sfxlib/score-count.mp3", 0.5);
Ksound Ksound::Clock_Tick("sfxlib/clock-tick.mp3", 1.2);
Ksound Ksound::Blueprint_Find("sfxlib/blueprint-find.mp3", 0.7);
Ksound Ksound::Coin_Drop("sfxlib/coin-drop.mp3", 2);
Ksound Ksound::Letter_Open("sfxlib/unfolding-letter.mp3", 1);
// The folder is part of the path, and this file sits outside sfxlib/, as do City, Oar_Click and
// the building clicks further down. When a file moves, its string changes here and the row in
// fromName stays as it is.
Ksound Ksound::Daily_Reward("daily_reward.mp3", 0.7);
Ksound Ksound::Wind("sfxlib/wind.mp3", 1.2);
Ksound Ksound::Ambient_Forest("sfxlib/ambient_forest.mp3", 0.4);
Ksound Ksound::Button_Click("sfxlib/button_click.mp3", 0.4);
Ksound Ksound::Chest_Open("sfxlib/chest_open.mp3", 0.7);
Ksound Ksound::Fire_Crackle("sfxlib/fire_crackle.mp3", 0.7);
Ksound Ksound::Fireplace("sfxlib/fireplace.mp3", 2.2);
Ksound Ksound::Flag_Flap("sfxlib/flag_flap.mp3", 0.4);
Ksound Ksound::Flag_Flap2("sfxlib/flag_flap2.mp3", 0.4);
Ksound Ksound::Fountain("sfxlib/fountain.mp3", 0.2);
Ksound Ksound::Lock_Fall("sfxlib/lock_fall.mp3", 0.7);
Ksound Ksound::Treasure_Unlock("sfxlib/treasure_unlock.mp3", 0.2);
Ksound Ksound::Waves_Lapping("sfxlib/waves_lapping.mp3", 0.7);
Ksound Ksound::Fireball("sfxlib/fireball.mp3", 0.7);
Ksound Ksound::City("city_sound.mp3", 0.9);
Ksound Ksound::Sail_Loop("sailing_loop.mp3", 1.2);
Ksound Ksound::Oar_Click("oar_click.mp3", 0.7);
Ksound Ksound::Ship_Sail("ship_sets_sail.mp3", 1.2);
Ksound Ksound::Vein_Found("vein_found.mp3", 0.9);
Ksound Ksound::Build_Complete("building_completed.mp3", 0.7);
// The clicks for building, shearing, mining, chopping and refining share the volume 0.2, well
// below the 0.7 of Oar_Click. Build_Click_Short and Build_Click have separate files and separate
// rows.
Ksound Ksound::Build_Click_Short("building_click_shorter.mp3", 0.2);
Ksound Ksound::Airplane("sfxlib/airplane.mp3", 0.7);
Ksound Ksound::Shear_Click("shearing_click.mp3", 0.2);
Ksound Ksound::Mine_Click("mining_click.mp3", 0.2);
Ksound Ksound::Chop_Click("chopping_click.mp3", 0.2);
Ksound Ksound::Build_Click("building_click.mp3", 0.2);
Ksound Ksound::Refine_Click("refining_click.mp3", 0.2);
Ksound Ksound::RedButton("sfxlib/redbutton.mp3", 0.7);
// The five sheep stand ahead of SheepMixed, which takes their addresses. Objects in one source
// file are initialized in the order they are written, so the flock's constructor gets finished
// sounds; above them it would get pointers to sounds not yet constructed.
Ksound Ksound::Sheep1("sheep/sheep_1.mp3", 0.7);
Ksound Ksound::Sheep2("sheep/sheep_2.mp3", 0.7);
Ksound Ksound::Sheep3("sheep/sheep_3.mp3", 0.7);
Ksound Ksound::Sheep4("sheep/sheep_4.mp3", 0.7);
Ksound Ksound::Sheep5("sheep/sheep_5.mp3", 0.7);
Ksound Ksound::Candy("sfxlib/candy.mp3", 0.7);
Ksound Ksound::Ghost1("sfxlib/ghost1.mp3", 0.7);
Ksound Ksound::Ghost2("sfxlib/ghost2.mp3", 0.7);
Ksound Ksound::Aah1("sfxlib/aah1.mp3", 0.7);
Ksound Ksound::Aah2("sfxlib/aah2.mp3", 0.7);
Ksound Ksound::Firework1("sfxlib/firework1.mp3", 0.7);
Ksound Ksound::Firework2("sfxlib/firework2.mp3", 0.7);
Ksound Ksound::Scratch("sfxlib/scratch.mp3", 0.7);
// The music tracks are the entries that pass a third argument, and their paths name no folder. The
// download pass in S3Helper puts "music/" in front of a track's url() when it lists it.
Ksound Ksound::MusicTrack1("track_1.mp3", 0.3, true);
Ksound Ksound::MusicTrack2("track_2.mp3", 0.3, true);
Ksound Ksound::MusicTrack3("track_3.mp3", 0.3, true);
Ksound Ksound::MusicTrack4("track_4.mp3", 0.3, true);

// The flock is given the addresses of the objects above, the same ones fromName returns for
// "Sheep1" to "Sheep5". It is a KsoundMixed and has no row of its own, so fromName("SheepMixed")
// gives null.
KsoundMixed KsoundMixed::SheepMixed({&Ksound::Sheep1, &Ksound::Sheep2, &Ksound::Sheep3, &Ksound::Sheep4, &Ksound::Sheep5});

// Finds a sound by its row name, which follows the member and not the file: "Letter_Open" leads to
// unfolding-letter.mp3. The match is exact, so "big_water" finds nothing. The result points at an
// object that lives until the program ends, and the caller must not delete it.
Ksound* Ksound::fromName(std::string_view name) {
    // Built on the first call and then kept. The string_view keys own no text, which works because
    // they view string literals; a key made from a temporary string would dangle. Two rows with
    // the same name would leave just one in the map, with no error.
    static const std::map<std::string_view, Ksound*> rows{
        {"Water", &Ksound::Water},
        {"Big_Water", &Ksound::Big_Water},
        {"Steam1", &Ksound::Steam1},
        {"Steam2", &Ksound::Steam2},
        {"Steam3", &Ksound::Steam3},
        {"Steam_Click", &Ksound::Steam_Click},
        {"Chest_Explodes", &Ksound::Chest_Explodes},
        {"Achievement6", &Ksound::Achievement6},
        {"Achievement7", &Ksound::Achievement7},
        {"AchievementBig", &Ksound::AchievementBig},
        {"Backpack", &Ksound::Backpack},
        {"Bonus_Rise", &Ksound::Bonus_Rise},
        {"Fireup_Bonus", &Ksound::Fireup_Bonus},
        {"Notify1", &Ksound::Notify1},
        {"Notify_Small", &Ksound::Notify_Small},
        {"Notify_Tiny", &Ksound::Notify_Tiny},
        {"Positive_Win", &Ksound::Positive_Win},
        {"Unlock_Level", &Ksound::Unlock_Level},
        {"Big_Horns", &Ksound::Big_Horns},
        {"Score_Count", &Ksound::Score_Count},
        {"Clock_Tick", &Ksound::Clock_Tick},
        {"Blueprint_Find", &Ksound::Blueprint_Find},
        {"Coin_Drop", &Ksound::Coin_Drop},
        {"Letter_Open", &Ksound::Letter_Open},
        {"Daily_Reward", &Ksound::Daily_Reward},
        {"Wind", &Ksound::Wind},
        {"Ambient_Forest", &Ksound::Ambient_Forest},
        {"Button_Click", &Ksound::Button_Click},
        {"Chest_Open", &Ksound::Chest_Open},
        {"Fire_Crackle", &Ksound::Fire_Crackle},
        {"Fireplace", &Ksound::Fireplace},
        {"Flag_Flap", &Ksound::Flag_Flap},
        {"Flag_Flap2", &Ksound::Flag_Flap2},
        {"Fountain", &Ksound::Fountain},
        {"Lock_Fall", &Ksound::Lock_Fall},
        {"Treasure_Unlock", &Ksound::Treasure_Unlock},
        {"Waves_Lapping", &Ksound::Waves_Lapping},
        {"Fireball", &Ksound::Fireball},
        {"City", &Ksound::City},
        {"Sail_Loop", &Ksound::Sail_Loop},
        {"Oar_Click", &Ksound::Oar_Click},
        {"Ship_Sail", &Ksound::Ship_Sail},
        {"Vein_Found", &Ksound::Vein_Found},
        {"Build_Complete", &Ksound::Build_Complete},
        {"Build_Click_Short", &Ksound::Build_Click_Short},
        {"Airplane", &Ksound::Airplane},
        {"Shear_Click", &Ksound::Shear_Click},
        {"Mine_Click", &Ksound::Mine_Click},
        {"Chop_Click", &Ksound::Chop_Click},
        {"Build_Click", &Ksound::Build_Click},
        {"Refine_Click", &Ksound::Refine_Click},
        {"RedButton", &Ksound::RedButton},
        {"Sheep1", &Ksound::Sheep1},
        {"Sheep2", &Ksound::Sheep2},
        {"Sheep3", &Ksound::Sheep3},
        {"Sheep4", &Ksound::Sheep4},
        {"Sheep5", &Ksound::Sheep5},
        {"Candy", &Ksound::Candy},
        {"Ghost1", &Ksound::Ghost1},
        {"Ghost2", &Ksound::Ghost2},
        {"Aah1", &Ksound::Aah1},
        {"Aah2", &Ksound::Aah2},
        {"Firework1", &Ksound::Firework1},
        {"Firework2", &Ksound::Firework2},
        {"Scratch", &Ksound::Scratch},
        {"MusicTrack1", &Ksound::MusicTrack1},
        {"MusicTrack2", &Ksound::MusicTrack2},
        {"MusicTrack3", &Ksound::MusicTrack3},
        {"MusicTrack4", &Ksound::MusicTrack4},
    };
    // One search serves both the test and the result. The caller's text is compared and not
    // stored, so it need not outlive the call.
    const auto it = rows.find(name);
    // Null for a name without a row, the empty one included, so a caller that reads names from
    // data has to test the result.
    return it == rows.end() ? nullptr : it->second;
}
