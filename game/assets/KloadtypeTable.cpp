// The stages of the staged download in the order a device walks them, with the picture folders
// each lists and what each brings along: the first minutes of play first, then what is needed
// soon, then everything.
#include "assets/AssetScale.h"
#include "assets/Kloadtype.h"
#include "assets/Ksound.h"

const Kloadtype Kloadtype::Tutorial(
    "Tutorial",
    {
        .rgstEveryLevelLarge = {"backgrounds", "labels", "resources", "stones", "workers", "icons", "bags"},
        // The mine of the tutorial; level 0 of the other buildings and ships, at the two largest
        // scales only of the first farm, cloth factory and ship.
        .stMine = "building/mine",
        .fMineWhole = true,
        .levelMine = 5,
        .rgscaleFirstOnly = {&AssetScale::Large, &AssetScale::Medium},
        .rgstFirst = {"small_farm", "cloth_factory", "knarr"},
        .fLevel0Elsewhere = true,
        // The map's level of the tutorial.
        .levelCity = 4,
    },
    {&Ksound::MusicTrack1}, true);

const Kloadtype Kloadtype::Priority(
    "Priority",
    {
        .extends = &Kloadtype::Tutorial,
        .rgstEveryLevel = {"artifacts"},
        // Every mine-like folder ("building/miner_guild" too) brings its level 1; at the device's
        // scale level 0 of the first guilds, and below it every building and ship.
        .stMine = "mine",
        .levelMine = 1,
        .rgscaleFirstOnly = {&AssetScale::Large},
        .rgstFirst = {"lumber_yard", "keep", "sailor_guild", "carpenter_guild"},
    });

const Kloadtype Kloadtype::All("All", {.fEverything = true},
                               {&Ksound::MusicTrack1, &Ksound::MusicTrack2, &Ksound::MusicTrack3, &Ksound::MusicTrack4},
                               true);

const Kloadtype Kloadtype::Complete("Complete", {.fEverything = true});

const std::vector<const Kloadtype*>& Kloadtype::rg() {
    static const std::vector<const Kloadtype*> list{&Tutorial, &Priority, &All, &Complete};
    return list;
}

std::vector<std::string> Kloadtype::rgstAssetUi = {
    "menu", "Bg_Menu", "Bg_Building", "Bg_MenuGroup_Empty", "lock", "blueprint", "MenuButton_Explore",
    "MenuButton_Use", "close", "mute", "play", "home", "select", "settings", "Button_Cart", "top_ui",
    "numbers_level", "logo", "Dialog"};
