/*
 * Collects the recipes for pictures, atlases, layouts, bitmap fonts and sounds into one
 * AssetTables value; nothing is drawn or written here. Constant tables hold what varies, such as
 * colours, motifs, labels and file names, and a helper per group loops over its table and appends
 * recipes to the vectors it is given. A row's place often serves as its picture number or sets its
 * pitch, so inserting a row in the middle changes those after it. buildTables runs the helpers in
 * turn, and defaultTables keeps the single result for the rest of the run.
 */
#include "tools/asset-gen/Tables.h"

#include "tools/asset-gen/HalloweenPictures.h"
#include "tools/asset-gen/HudPictures.h"
#include "tools/asset-gen/LivingPictures.h"
#include "tools/asset-gen/Paint.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace assetgen {

namespace {

// --- Editions: the "games" set holds each edition's logo and, after it, its main picture. ---

struct EditionArt {
    // Rows of kEditions are filled by position. The colour fields share one type, so swapping two
    // of them still compiles but gives every edition the wrong colours.
    const char* title;
    Colour banner, bannerTo, trim;  // logo
    // The two sky colours become the landscape's fill and fillTo, and hills is handed over as its
    // outline.
    Colour sky, skyTo, hills;       // main picture
};

// An edition's place sets both its picture numbers: Tinselby, in place 2, owns games/4 and
// games/5. Add new editions at the end, or the pictures of those behind them are renumbered.
constexpr EditionArt kEditions[] = {
    {"Vornhall", rgb(0x2E5FA8), rgb(0x1B3A6B), rgb(0xE8C25A), rgb(0x7EC8F0), rgb(0xDFF3FF), rgb(0x5E9E3A)},
    {"Gravenwick", rgb(0x5B2A86), rgb(0x2C123F), rgb(0xF28C28), rgb(0x2B1640), rgb(0xA0522D), rgb(0x2F3B2A)},
    {"Tinselby", rgb(0xB22222), rgb(0x6E1010), rgb(0xF4F4F4), rgb(0x14234A), rgb(0x4A6FA5), rgb(0xF2F6FA)},
    {"Budlark", rgb(0x7FCF8A), rgb(0x3E9E5C), rgb(0xF7D6E8), rgb(0xBFE6FF), rgb(0xFFF4D6), rgb(0x8FD16A)},
};

void addEditions(std::vector<PictureRecipe>& rows) {
    // One counter serves both pictures and is raised in each push, so the order of the two pushes
    // matters: logos take the even numbers, main pictures the odd ones.
    int level = 0;
    for (const EditionArt& edition : kEditions) {
        // The trim colour is used twice here, as the logo's outline and as its ink.
        rows.push_back({.path = "games/" + std::to_string(level++), .width = 1000, .height = 400,
                        .shape = Shape::Logo, .fill = edition.banner, .fillTo = edition.bannerTo,
                        .outline = edition.trim, .label = edition.title, .ink = edition.trim});
        rows.push_back({.path = "games/" + std::to_string(level++), .width = 1200, .height = 800,
                        .shape = Shape::Landscape, .fill = edition.sky, .fillTo = edition.skyTo,
                        .outline = edition.hills});
    }
}

// --- Resource icons: picture number = the resource's icon index; "_On" sits on its badge. ---

constexpr Motif kIcons[] = {
    Motif::WorkGear,     // 0 worker experience
    Motif::Brick,        // 1 clay
    Motif::ClothRoll,    // 2
    Motif::CoalLump,     // 3
    Motif::Coin,         // 4
    Motif::GoldBars,     // 5
    Motif::IronIngot,    // 6
    Motif::MarbleBlock,  // 7
    Motif::OilDrop,      // 8
    Motif::StoneBlock,   // 9
    Motif::Log,          // 10 lumber
    Motif::WoolBall,     // 11
    Motif::Star,         // 12 experience, stamina
    Motif::Paper,        // 13
};
// Backdrop of an icon's "_On" picture; the plain picture sets no backdrop.
constexpr Colour kIconBadge = rgb(0x2B4C7E);
// Coal and oil are near black: on the dark badge they would not read, so theirs is pale.
constexpr Colour kIconBadgePale = rgb(0xC5D5EC);
// The test goes by motif because addIcons gives every icon the same blue fill, so the recipe's
// colours do not tell a dark icon from a light one. Another near-black motif has to be added here
// to get the pale badge.
bool fDarkMotif(Motif motif) { return motif == Motif::CoalLump || motif == Motif::OilDrop; }

// Makes two recipes per motif, 28 from the 14 rows. Index 3, the coal lump, gives icons/3 and an
// icons/3_On on the pale badge; index 4, the coin, gives icons/4 and an icons/4_On on the dark
// one.
void addIcons(std::vector<PictureRecipe>& rows) {
    int index = 0;
    for (const Motif motif : kIcons) {
        PictureRecipe plain{.path = "icons/" + std::to_string(index), .width = 128, .height = 128,
                            .shape = Shape::Icon, .fill = rgb(0x3A7BD5), .motif = motif};
        // The copy must be taken before plain is moved into rows below, since a moved-from recipe
        // no longer has a path to rely on.
        PictureRecipe on = plain;
        on.path += "_On";
        on.backdrop = fDarkMotif(motif) ? kIconBadgePale : kIconBadge;
        rows.push_back(std::move(plain));
        rows.push_back(std::move(on));
        ++index;
    }
}

// --- Tab-bar labels: picture number = the label's row; "_On" is the selected face. ---

constexpr const char* kTabLabels[] = {
    "Achievements", "Basic", "Cities", "Guilds", "Mines", "Power", "Refinery", "Resource", "Ships",
    "Skills", "Special", "Stamina", "Stones", "Treasure", "Updates", "Upgrades", "Workers", "Buy",
    "Maps", "Other", "Time", "Gems", "Artifacts", "Leaderboard", "Free", "Items",
};

// Makes two faces for each label, numbered 0 to 25 in table order. Both faces have the same size,
// so one can replace the other in place; they differ in colours and path only.
void addTabLabels(std::vector<PictureRecipe>& rows) {
    int index = 0;
    for (const char* label : kTabLabels) {
        // The counter is raised here, once per label, so that both faces share a number: "Mines",
        // in place 4, gives labels/4 and labels/4_On.
        const std::string path = "labels/" + std::to_string(index++);
        rows.push_back({.path = path, .width = 400, .height = 120, .shape = Shape::Tab, .fill = rgb(0x5A6F8C),
                        .fillTo = rgb(0x3B4A60), .outline = rgb(0x1F2836), .label = label});
        rows.push_back({.path = path + "_On", .width = 400, .height = 120, .shape = Shape::Tab,
                        .fill = rgb(0xF5C542), .fillTo = rgb(0xD9961E), .outline = rgb(0x6B4A12), .label = label});
    }
}

// --- Picture sets of buildings, ships, mines, the city, chests, stones and the advisor. ---

struct BuildingArt {
    // Path without a trailing slash, as levelPath adds the slash and the level. It has to differ
    // from row to row, or two buildings would claim the same picture paths.
    const char* folder;
    // A count of levels, not the highest level: 4 yields pictures 0 to 3.
    int cLevel;
    // Passed on as the recipe's fill and fillTo.
    Colour wall, roof;
    // Passed on as the recipe's style.
    Roof form;
    Motif sign;
    // Last in the struct and false by default, so only the rows with a working picture name it:
    // the cloth factory, the brickworks and the oil refinery.
    bool fOn = false;  // has an "on" picture: working
};

// All levels of a building share the row's colours, roof and sign. The level number in the recipe
// is the one thing, besides the path, by which their pictures can differ.
const BuildingArt kBuildings[] = {
    {"building/small_farm", 4, rgb(0xE3C58F), rgb(0xB03A2E), kPitched, Motif::None},  // its windmill turns beside it
    {"building/keep", 4, rgb(0xA7A7A7), rgb(0x4A5A7A), kCastle, Motif::None},
    {"building/lumber_yard", 4, rgb(0xA0703C), rgb(0x556B2F), kPitched, Motif::Log},
    {"building/inn", 4, rgb(0xD2B48C), rgb(0x8B0000), kPitched, Motif::Coin},
    {"building/dragon_forge", 1, rgb(0x6E3B3B), rgb(0xFF5A1F), kFactory, Motif::HammerSaw},
    {"building/extractor", 1, rgb(0x7B6FD6), rgb(0x3C2F8F), kFactory, Motif::CutStone},
    {"building/university", 1, rgb(0xE8E0C8), rgb(0x2F4F7F), kDome, Motif::Paper},
    {"building/observatory", 1, rgb(0xCFD8DC), rgb(0x37474F), kDome, Motif::Star},
    {"building/time_portal", 1, rgb(0x9FA8DA), rgb(0x5C6BC0), kSpire, Motif::WorkGear},
    {"building/cloth_factory", 1, rgb(0xF5E6CC), rgb(0x8E5A9B), kFactory, Motif::ClothRoll, true},
    {"building/brickworks", 1, rgb(0xC1502E), rgb(0x6D2A17), kFactory, Motif::Brick, true},
    {"building/treasury", 1, rgb(0xF0E0A0), rgb(0xC9A227), kTemple, Motif::GoldBars},
    {"building/oil_refinery", 1, rgb(0x808890), rgb(0x2B2B2B), kFactory, Motif::OilDrop, true},
    {"building/paper_mill", 1, rgb(0xE6DCC3), rgb(0x6B8E23), kPitched, Motif::Paper},
    {"building/sailor_guild", 3, rgb(0xB3D4F5), rgb(0x1F4E79), kPitched, Motif::Ship},
    {"building/carpenter_guild", 3, rgb(0xC49A6C), rgb(0x7A4A1E), kPitched, Motif::HammerSaw},
    {"building/miner_guild", 3, rgb(0x9C8B7A), rgb(0x4E3B2A), kPitched, Motif::Pickaxe},
    {"building/blacksmith_guild", 3, rgb(0x7D7D7D), rgb(0x2F2F2F), kFactory, Motif::IronIngot},
    {"building/mage_guild", 3, rgb(0xB39DDB), rgb(0x4527A0), kSpire, Motif::Star},
    {"building/blueprint", 1, rgb(0xBBDEFB), rgb(0x1565C0), kDome, Motif::Paper},
    {"building/bank", 3, rgb(0xF5F5DC), rgb(0x2E7D32), kTemple, Motif::Coin},
    {"building/music_hall", 2, rgb(0xFFE0B2), rgb(0xAD1457), kDome, Motif::None},
    {"building/altar", 3, rgb(0xE0E0E0), rgb(0x00838F), kTemple, Motif::CutStone},
    {"building/casino", 3, rgb(0xFFCDD2), rgb(0xB71C1C), kDome, Motif::Coin},
    {"building/mysterium", 1, rgb(0xD1C4E9), rgb(0x311B92), kSpire, Motif::CutStone},
    {"building/library", 1, rgb(0xD7CCC8), rgb(0x5D4037), kTemple, Motif::Paper},
};

// Unlike a building, a ship has no level count and no flag for a lit picture: addShips gives each
// ship three levels and lights every one of them.
struct ShipArt {
    const char* folder;
    Colour hull, sail;
};

const ShipArt kShips[] = {
    {"ships/knarr", rgb(0x8B5A2B), rgb(0xF4EEDC)},
    {"ships/galley", rgb(0x7A4A1E), rgb(0xE8D8B0)},
    {"ships/clipper", rgb(0x5D4037), rgb(0xFFFFFF)},
    {"ships/carrack", rgb(0x6D4C41), rgb(0xF5DEB3)},
    {"ships/steamship", rgb(0x37474F), rgb(0xB0BEC5)},
    {"ships/airship", rgb(0x795548), rgb(0xFFCC80)},
    {"ships/battleship", rgb(0x455A64), rgb(0x90A4AE)},
};

// The mine kinds in picture order: Clay Pit, Coal, Gold, Marble, Iron, Stone.
const Colour kOres[] = {rgb(0xEA6303), rgb(0x2A2A2A), rgb(0xFFD700), rgb(0xEDE6D0), rgb(0x6A7477), rgb(0xB8B8B8)};

// Stones 0 to 13; 9, 10 and 11 are the Common, Rare and Majestic time stones.
const Colour kStones[] = {rgb(0xE53935), rgb(0x1E88E5), rgb(0x43A047), rgb(0xFDD835), rgb(0x8E24AA), rgb(0xFB8C00),
                          rgb(0x00ACC1), rgb(0xD81B60), rgb(0x6D4C41), rgb(0xB0BEC5), rgb(0x64B5F6), rgb(0xFFD54F),
                          rgb(0x26A69A), rgb(0x5C6BC0)};

// Lock places on each chest's closed picture, in scale-1 pixels.
constexpr int kChestLocks[4][3][2] = {
    {{250, 348}, {330, 305}, {408, 268}},
    {{377, 234}, {486, 198}, {596, 163}},
    {{350, 245}, {370, 358}, {372, 472}},
    {{230, 400}, {425, 322}, {300, 278}},
};
// Indexed by the same number as kChestLocks, so the two tables must list the four chests in the
// same order.
const Colour kChests[] = {rgb(0x8B5A2B), rgb(0x4F6D8F), rgb(0x7E57C2), rgb(0xC9A227)};

// Builds the path of a numbered picture or layout: ("stones", 9) gives stones/9, and ("chests", 2,
// "_Lock") gives chests/2_Lock. The suffix follows the number directly, without a separator.
std::string levelPath(const char* folder, int level, const char* suffix = "") {
    return std::string(folder) + "/" + std::to_string(level) + suffix;
}

// Makes one 600 by 600 recipe per level, and a second one for buildings that have a working
// picture. The inn, with 4 levels, gives building/inn/0 to building/inn/3; the brickworks give
// building/brickworks/0_On and building/brickworks/0.
void addBuildings(std::vector<PictureRecipe>& rows) {
    for (const BuildingArt& art : kBuildings) {
        for (int level = 0; level < art.cLevel; ++level) {
            PictureRecipe plain{.path = levelPath(art.folder, level), .width = 600, .height = 600,
                                .shape = Shape::Building, .fill = art.wall, .fillTo = art.roof, .level = level,
                                .style = art.form, .motif = art.sign};
            // The lit copy is pushed ahead of the plain recipe here, the reverse of the other
            // groups. It still has to be copied before plain is moved away at the end of the loop
            // body.
            if (art.fOn) {
                PictureRecipe on = plain;
                on.path += "_On";
                on.fLit = true;
                rows.push_back(std::move(on));
            }
            rows.push_back(std::move(plain));
        }
    }
}

// Seven ships with three levels and two pictures per level make 42 recipes, from ships/knarr/0 and
// ships/knarr/0_On to ships/battleship/2 and ships/battleship/2_On.
void addShips(std::vector<PictureRecipe>& rows) {
    for (const ShipArt& art : kShips) {
        for (int level = 0; level < 3; ++level) {
            PictureRecipe plain{.path = levelPath(art.folder, level), .width = 600, .height = 500, .shape = Shape::Ship,
                                .fill = art.hull, .fillTo = art.sail, .level = level};
            // Only the path and fLit change in the copy, so both pictures keep the same size, hull
            // and sail.
            PictureRecipe on = plain;
            on.path += "_On";
            on.fLit = true;
            rows.push_back(std::move(plain));
            rows.push_back(std::move(on));
        }
    }
}

// Adds the pictures that need no table of their own: cities, mines, trees, sheep, bags, the
// advisor and the workers. Paths are written out or counted here, so a changed loop bound can run
// into a neighbouring fixed path.
void addPlaces(std::vector<PictureRecipe>& rows) {
    // The city kinds (Basic, Stone, Tech, Fancy), each a larger town.
    for (int kind = 0; kind < 4; ++kind) {
        // The four towns share size and colours; level is what sets one apart from the next.
        rows.push_back({.path = levelPath("city", kind), .width = 800, .height = 500, .shape = Shape::City,
                        .fill = rgb(0xD7C4A3), .fillTo = rgb(0xA0522D), .level = kind});
    }
    // The number goes on from the four towns, but this picture is a map with its own size. A fifth
    // city kind in the loop above would collide with this path.
    rows.push_back({.path = "city/4", .width = 1000, .height = 800, .shape = Shape::Map, .fill = rgb(0xF3E5AB),
                    .outline = rgb(0x8B6F47)});
    // Counts along with kOres, whose entries carry no number, so the order of that table decides
    // which ore goes with which mine picture.
    int kind = 0;
    for (const Colour ore : kOres) {
        // Clay, marble and stone are cut from open quarries; the rest is dug from shafts.
        const bool fQuarry = kind == 0 || kind == 3 || kind == 5;
        // fQuarry is worked out beforehand because kind is already raised inside this initialiser.
        // For marble, kind 3 makes fQuarry true and the path building/mine/3, and kind is 4 from
        // then on.
        PictureRecipe plain{.path = levelPath("building/mine", kind++), .width = 600, .height = 500,
                            .shape = Shape::Mine, .fill = rgb(0x8D7B68), .fillTo = ore,
                            .style = fQuarry ? kQuarry : kShaft};
        PictureRecipe on = plain;
        on.path += "_On";
        on.fLit = true;
        rows.push_back(std::move(plain));
        rows.push_back(std::move(on));
    }
    rows.push_back({.path = "resources/tree/0", .width = 500, .height = 700, .shape = Shape::Tree,
                    .fill = kLeaf, .fillTo = rgb(0x6B4423)});
    // The fleece colour is the same in this recipe and the shorn one; only fLit, which here stands
    // for shorn, and the path separate them.
    rows.push_back({.path = "resources/sheep/0", .width = 600, .height = 450, .shape = Shape::Sheep,
                    .fill = rgb(0xF4EEE2)});
    // The same sheep shorn, the same size: it shows where the wool is taken off.
    rows.push_back({.path = "resources/sheep/1", .width = 600, .height = 450, .shape = Shape::Sheep,
                    .fill = rgb(0xF4EEE2), .fLit = true});
    // The herding game's sheep, shown twice its size over the asset scale and tinted by its worth.
    rows.push_back({.path = "sheep_game/sheep", .width = 50, .height = 35, .shape = Shape::SheepFromAbove,
                    .fill = rgb(0xFFFFFF), .fShipped = true});
    rows.push_back({.path = "bags/0", .width = 400, .height = 400, .shape = Shape::Bag, .fill = rgb(0xC8A165)});
    // The shop's gem bags, smallest first: each bag of gems larger and richer in colour.
    const Colour bagCloth[] = {rgb(0xB08D57), rgb(0x8D6E63), rgb(0x5D8AA8), rgb(0x7B1FA2), rgb(0xC62828), rgb(0xD4A017)};
    // The loop counts from 0 but the files from 1, because bags/0 is the single bag above. Each
    // bag's sides are 40 longer than the last: bags/1 is 300 by 300 and bags/6 is 500 by 500. The
    // bound has to match the number of cloth colours.
    for (int i = 0; i < 6; ++i) {
        rows.push_back({.path = levelPath("bags", i + 1), .width = 300 + 40 * i, .height = 300 + 40 * i, .shape = Shape::Bag,
                        .fill = bagCloth[i]});
    }
    const Colour robes[] = {rgb(0x6A1B9A), rgb(0x6A1B9A), rgb(0x1565C0), rgb(0x2E7D32), rgb(0xB71C1C)};
    // One robe per picture, so the bound has to match the number of robes. The second colour is
    // the same for all five.
    for (int i = 0; i < 5; ++i) {
        rows.push_back({.path = levelPath("avatar", i), .width = 500, .height = 600, .shape = Shape::Person,
                        .fill = robes[i], .fillTo = rgb(0x3E2723)});
    }
    // Three figures per worker kind from the kind's first picture, for ever stronger workers: each
    // one more rank chevron.
    const std::pair<int, Motif> workers[] = {{0, Motif::Builder}, {3, Motif::Refiner}, {6, Motif::Sailor},
                                             {9, Motif::Miner}};
    // The first numbers lie three apart to match the three ranks, which keeps the kinds from
    // overlapping: Refiner starts at 3 and takes workers/3 to workers/5, and the last Miner is
    // workers/11. A fourth rank would need bases spaced four apart.
    for (const auto& [iBase, kindOf] : workers) {
        for (int rank = 0; rank < 3; ++rank) {
            // The file number runs on across the kinds, while level starts again at 0 for each
            // kind, since it carries the rank.
            rows.push_back({.path = levelPath("workers", iBase + rank), .width = 200, .height = 240,
                            .shape = Shape::Icon, .fill = kGold, .level = rank, .motif = kindOf});
        }
    }
}

// The artifacts shelf's two boards, then the fifty artifacts.
void addArtifacts(std::vector<PictureRecipe>& rows) {
    // The two boards take numbers 0 and 1 and have the same width, which is why the artifacts
    // below begin at 2.
    rows.push_back({.path = "artifacts/0", .width = 1360, .height = 50, .shape = Shape::RoundedBox, .fill = kWood,
                    .fillTo = kWoodDark, .outline = kInk});
    rows.push_back({.path = "artifacts/1", .width = 1360, .height = 80, .shape = Shape::Panel, .fill = kWood,
                    .fillTo = kWoodDark, .outline = kInk});
    // Both ends count, so 2 to 51 makes fifty. The picture number also goes in as level; with
    // motif, size and fill the same for all, it is all the drawing has to tell one artifact from
    // another.
    for (int picture = 2; picture <= 51; ++picture) {
        rows.push_back({.path = levelPath("artifacts", picture), .width = 220, .height = 220, .shape = Shape::Icon,
                        .fill = kGold, .level = picture, .motif = Motif::Artifact});
    }
}

// Gives each chest three pictures (closed, "_On" for open, and "_Lock") and a layout listing where
// its locks sit. The layout has the same path as the closed picture but goes into a separate
// vector.
void addChests(std::vector<PictureRecipe>& rows, std::vector<LayoutRecipe>& layouts) {
    for (int n = 0; n < 4; ++n) {
        // The chest's number travels in style, not in level. The size is tied to kChestLocks,
        // whose places are measured on this 800 by 640 picture, so resizing it means moving the
        // locks too.
        PictureRecipe closed{.path = levelPath("chests", n), .width = 800, .height = 640, .shape = Shape::Chest,
                             .fill = kChests[n], .fillTo = shade(kChests[n], 0.7), .outline = rgb(0x3A2A1A),
                             .style = n};
        PictureRecipe open = closed;
        open.path += "_On";
        open.fLit = true;
        rows.push_back(std::move(closed));
        rows.push_back(std::move(open));
        // The padlock has the same size and colours for each chest; only its path changes.
        rows.push_back({.path = levelPath("chests", n, "_Lock"), .width = 90, .height = 110, .shape = Shape::Padlock,
                        .fill = rgb(0xC9A227), .outline = rgb(0x5A4A12)});
        std::string xml = "<data>\n";
        // Writes one element per lock in table order; chest 0 starts with x 250 and y 348. The
        // table's type fixes three locks per chest, so a shorter row would be padded with locks at
        // 0, 0.
        for (const auto& lock : kChestLocks[n]) {
            xml += "  <lock><x>" + std::to_string(lock[0]) + "</x><y>" + std::to_string(lock[1]) + "</y></lock>\n";
        }
        // The closing tag is added to a temporary, so xml itself stays open-ended and is not used
        // after this.
        layouts.push_back({.path = levelPath("chests", n), .xml = xml + "</data>\n"});
    }
}

// Adds the fourteen stone pictures, then one atlas of clock parts, then a layout for each of the
// three time stones that arranges those parts. The layouts refer to the parts by name, so atlas
// and layouts have to change together.
void addStones(std::vector<PictureRecipe>& rows, std::vector<AtlasRecipe>& atlases, std::vector<LayoutRecipe>& layouts) {
    int level = 0;
    for (const Colour colour : kStones) {
        // Each stone picture its own cut as well as its colour: tinted kinds share a picture.
        rows.push_back({.path = levelPath("stones", level), .width = 360, .height = 480, .shape = Shape::Icon,
                        .fill = colour, .level = level, .motif = Motif::CutStone});
        ++level;
    }
    // Base colour for the dial's outline and the three gears; gear_2 and gear_3 take it through
    // shade with different factors.
    const Colour brass = rgb(0xB8860B);
    // The layouts below use this atlas name and these region names as text. The compiler cannot
    // check them, so a renamed region has to be renamed there as well.
    atlases.push_back({.folder = "stones", .name = "time_stones", .regions = {
        {.path = "bg", .width = 300, .height = 300, .shape = Shape::Circle, .fill = rgb(0xF5F0E1), .outline = brass},
        {.path = "gear_1", .width = 120, .height = 120, .shape = Shape::Gear, .fill = brass},
        {.path = "gear_2", .width = 90, .height = 90, .shape = Shape::Gear, .fill = shade(brass, 1.3)},
        {.path = "gear_3", .width = 70, .height = 70, .shape = Shape::Gear, .fill = shade(brass, 0.8)},
        {.path = "arm_1", .width = 16, .height = 110, .shape = Shape::RoundedBox, .fill = rgb(0x3E2723)},
        {.path = "arm_2", .width = 12, .height = 80, .shape = Shape::RoundedBox, .fill = rgb(0x3E2723)},
    }});
    // Writes one subtexture element for a layout. The horizontal pivot is always the centre; the
    // vertical one can be changed, which the clock arms need to be held at their lower end. The
    // extra text goes in as raw XML, unescaped, so it must be well formed.
    auto part = [](const char* name, int x, int y, const char* extra = "", const char* pivotY = "center") {
        // Making the first literal a std::string turns the rest of the chain into string
        // concatenation; two plain character pointers cannot be added.
        return std::string("  <subtexture><name>") + name + "</name><x>" + std::to_string(x) + "</x><y>" +
               std::to_string(y) + "</y><pivotX>center</pivotX><pivotY>" + pivotY + "</pivotY>" + extra +
               "</subtexture>\n";
    };
    // The Majestic stone's two planet gears circle this point at the distance they are placed
    // from it, on opposite sides; on the centre itself a gear would only spin.
    constexpr int orbitX = 160, orbitY = 285, orbitRadius = 35;
    // Just the time stones get a layout, under the same number as their picture. The bounds follow
    // the order of kStones, so moving the time stones there means changing them here.
    for (int stone = 9; stone <= 11; ++stone) {
        const bool fMajestic = stone == 11;
        // These four parts are common to the three stones. For stones 9 and 10 gear_3 sits on the
        // point 160, 285 itself; for stone 11 it moves up by the radius of 35, to y 250.
        std::string xml = "<data>\n  <atlas name=\"time_stones\"/>\n" + part("bg", 180, 240, "<at>0</at>") +
                          part("gear_1", 120, 300) + part("gear_2", 240, 180) +
                          part("gear_3", orbitX, fMajestic ? orbitY - orbitRadius : orbitY);
        if (fMajestic) {
            // The Majestic stone gets four more parts, eight in all, using gear_1 and gear_2 a
            // second time. This gear_1 sits at y 320, 35 below the orbit's centre, directly
            // opposite gear_3 at y 250. Both arms are placed at 182, 205 with a bottom pivot, so
            // they share one axis.
            xml += part("gear_2", 250, 320, "<idAnim>1</idAnim>") +
                   part("gear_1", orbitX, orbitY + orbitRadius, "<idAnim>2</idAnim>") +
                   part("arm_1", 182, 205, "", "bottom") + part("arm_2", 182, 205, "", "bottom");
        }
        layouts.push_back({.path = levelPath("stones", stone), .xml = xml + "</data>\n"});
    }
}

// --- Sounds under the names the game plays them by. ---

constexpr const char* kEffectFiles[] = {
    "sfxlib/water.mp3",
    "sfxlib/big_water.mp3",
    "sfxlib/steam_1.mp3",
    "sfxlib/steam_2.mp3",
    "sfxlib/steam_3.mp3",
    "sfxlib/steam_click.mp3",
    "sfxlib/chest_explode.mp3",
    "sfxlib/achievement6.mp3",
    "sfxlib/achievement7.mp3",
    "sfxlib/achievement-big.mp3",
    "sfxlib/backpack.mp3",
    "sfxlib/bonus-rise.mp3",
    "sfxlib/fireup-bonus.mp3",
    "sfxlib/notify1.mp3",
    "sfxlib/notify-small.mp3",
    "sfxlib/notify-tiny.mp3",
    "sfxlib/positive-win.mp3",
    "sfxlib/unlock-level.mp3",
    "sfxlib/big_horns.mp3",
    "sfxlib/score-count.mp3",
    "sfxlib/clock-tick.mp3",
    "sfxlib/blueprint-find.mp3",
    "sfxlib/coin-drop.mp3",
    "sfxlib/unfolding-letter.mp3",
    "daily_reward.mp3",
    "sfxlib/wind.mp3",
    "sfxlib/ambient_forest.mp3",
    "sfxlib/button_click.mp3",
    "sfxlib/chest_open.mp3",
    "sfxlib/fire_crackle.mp3",
    "sfxlib/fireplace.mp3",
    "sfxlib/flag_flap.mp3",
    "sfxlib/flag_flap2.mp3",
    "sfxlib/fountain.mp3",
    "sfxlib/lock_fall.mp3",
    "sfxlib/treasure_unlock.mp3",
    "sfxlib/waves_lapping.mp3",
    "sfxlib/fireball.mp3",
    "city_sound.mp3",
    "sailing_loop.mp3",
    "oar_click.mp3",
    "ship_sets_sail.mp3",
    "vein_found.mp3",
    "building_completed.mp3",
    "building_click_shorter.mp3",
    "sfxlib/airplane.mp3",
    "shearing_click.mp3",
    "mining_click.mp3",
    "chopping_click.mp3",
    "building_click.mp3",
    "refining_click.mp3",
    "sfxlib/redbutton.mp3",
    "sheep/sheep_1.mp3",
    "sheep/sheep_2.mp3",
    "sheep/sheep_3.mp3",
    "sheep/sheep_4.mp3",
    "sheep/sheep_5.mp3",
    "sfxlib/candy.mp3",
    "sfxlib/ghost1.mp3",
    "sfxlib/ghost2.mp3",
    "sfxlib/aah1.mp3",
    "sfxlib/aah2.mp3",
    "sfxlib/firework1.mp3",
    "sfxlib/firework2.mp3",
    "sfxlib/scratch.mp3",
};

// True if any of the words occurs anywhere in the text, folder names included. The match is
// case-sensitive and ignores word boundaries, so a short word also hits longer ones: "win" is
// found in "wind". An empty list gives false.
bool fHas(const std::string& text, std::initializer_list<const char*> words) {
    for (const char* word : words) {
        if (text.find(word) != std::string::npos) return true;
    }
    return false;
}

// Each effect is drawn by its kind (a tap, a chime, water and wind, a bleat), pitched apart by
// its place in the table so that no two sound alike.
SoundRecipe effectSound(const std::string& file, int index) {
    // Runs through seven steps, from 1 to 1.54, and starts over: index 5 gives 1.45, index 7 gives
    // 1 again.
    const double pitch = 1 + (index % 7) * 0.09;
    // Starts at 1 for the first file, so it is never zero, and differs for each file in the table.
    const std::uint32_t seed = static_cast<std::uint32_t>(index + 1);
    // The tests run from top to bottom and the first match decides, so their order matters. The
    // file steam_click matches "click" before "steam" is tried and becomes a tap, and wind is
    // caught by "wind" before the chimes look for "win".
    if (fHas(file, {"sheep"})) {
        // Five bleats at consecutive places get five different pitches whatever the first place
        // is, because of the remainder by 5. sheep_1, at index 52, has remainder 2 and a base of
        // 320.
        const double base = 260 + 30 * (index % 5);
        // Two falling square tones make the bleat. With a base of 320 the first slides from 320 to
        // 272 and the second from 304 to 256; the second sets in 20 ms before the first ends and
        // finishes at 520 ms, the length of the whole sound.
        return {.path = file, .lengthMs = 520, .tones = {
            {.wave = Wave::Square, .freqStart = base, .freqEnd = base * 0.85, .lengthMs = 260, .attackMs = 20, .level = 0.25},
            {.wave = Wave::Square, .freqStart = base * 0.95, .freqEnd = base * 0.8, .startMs = 240, .lengthMs = 280,
             .attackMs = 10, .level = 0.22},
        }, .fShipped = true};
    }
    if (fHas(file, {"click", "lock_fall", "backpack", "scratch", "oar"})) {
        // A tap is a 25 ms burst of noise with no attack, over a sine that drops quickly. For
        // steam_click, with pitch 1.45, the sine falls from 1305 to 580.
        return {.path = file, .lengthMs = 90, .tones = {
            {.wave = Wave::Noise, .lengthMs = 25, .attackMs = 0, .level = 0.35, .seed = seed},
            {.wave = Wave::Sine, .freqStart = 900 * pitch, .freqEnd = 400 * pitch, .lengthMs = 80, .attackMs = 1, .level = 0.4},
        }};
    }
    if (fHas(file, {"water", "wave", "fountain", "wind", "steam", "sail", "forest", "fire", "city", "airplane", "flag"})) {
        // Noise carries this sound, with a quieter low sine beneath it. Both last the full 1400 ms
        // and take 300 ms to rise, so the sound swells in where the tap strikes at once.
        return {.path = file, .lengthMs = 1400, .tones = {
            {.wave = Wave::Noise, .lengthMs = 1400, .attackMs = 300, .level = 0.18, .seed = seed},
            {.wave = Wave::Sine, .freqStart = 110 * pitch, .freqEnd = 90 * pitch, .lengthMs = 1400, .attackMs = 300, .level = 0.1},
        }, .fShipped = false};
    }
    if (fHas(file, {"achievement", "win", "unlock", "bonus", "notify", "reward", "find", "horns", "complete", "found",
                    "candy", "firework", "coin", "score", "redbutton"})) {
        // Lowest note of the chime; the other two are multiples of it, so the chord keeps its
        // intervals at any pitch.
        const double root = 523.25 * pitch;
        // Three steady notes in the ratios 1, 1.25 and 1.5, a major chord, enter 120 ms apart.
        // With pitch 1 they are 523.25, about 654.06 and about 784.88. The last one starts at 240
        // ms and ends at 680, just inside the 700 ms length. Of the chimes, fShipped is true only
        // for a name containing "achievement7".
        return {.path = file, .lengthMs = 700, .tones = {
            {.wave = Wave::Sine, .freqStart = root, .freqEnd = root, .lengthMs = 300, .attackMs = 3, .level = 0.35},
            {.wave = Wave::Sine, .freqStart = root * 1.25, .freqEnd = root * 1.25, .startMs = 120, .lengthMs = 300,
             .attackMs = 3, .level = 0.32},
            {.wave = Wave::Sine, .freqStart = root * 1.5, .freqEnd = root * 1.5, .startMs = 240, .lengthMs = 440,
             .attackMs = 3, .level = 0.3},
        }, .fShipped = file.find("achievement7") != std::string::npos};
    }
    // Files that match none of the words end up here, such as chest_open and clock-tick: a sine
    // rising from 300 to 700 times the pitch, with a short, faint noise at its start.
    return {.path = file, .lengthMs = 260, .tones = {
        {.wave = Wave::Sine, .freqStart = 300 * pitch, .freqEnd = 700 * pitch, .lengthMs = 240, .attackMs = 5, .level = 0.35},
        {.wave = Wave::Noise, .lengthMs = 60, .attackMs = 0, .level = 0.1, .seed = seed},
    }};
}

// A short looping tune per track: an arpeggio over four chords.
SoundRecipe musicTrack(int track) {
    // Time between the starts of two notes. The track's length is derived from it, so a change
    // here alters the tempo and keeps the 24 notes.
    constexpr double kNoteMs = 250;
    // Six steps climb to the octave and come back down without repeating the first note, so the
    // next chord begins where the pattern would have landed.
    constexpr double kSteps[] = {1, 1.25, 1.5, 2, 1.5, 1.25};
    // One root per track, picked with track - 1, so track has to be from 1 to 4; any other value
    // reads outside the array.
    const double roots[] = {261.63, 293.66, 220.0, 246.94};
    const double chords[] = {1, 4.0 / 3, 1.5, 4.0 / 3};
    SoundRecipe recipe{.path = "track_" + std::to_string(track) + ".mp3", .lengthMs = 24 * kNoteMs, .fMusic = true};
    for (int note = 0; note < 24; ++note) {
        // Dividing by 6 picks the chord and the remainder picks the step within it. For track 3,
        // note 9 is step 3 of chord 1: 220 times 4/3 times 2, about 586.67.
        const double frequency = roots[track - 1] * chords[note / 6] * kSteps[note % 6];
        // Each note lasts 400 ms while the next begins after 250, so neighbours overlap by 150 ms
        // and the tune sounds joined up. Note 9 starts at 2250 ms.
        recipe.tones.push_back({.wave = Wave::Sine, .freqStart = frequency, .freqEnd = frequency, .startMs = note * kNoteMs,
                                .lengthMs = kNoteMs * 1.6, .attackMs = 8, .level = 0.22});
    }
    return recipe;
}

// Effects come first, then the four music tracks. An effect's index is its place in kEffectFiles,
// and it feeds both pitch and seed, so a file inserted in the middle changes the sound of those
// after it; one added at the end leaves them alone.
void addSounds(std::vector<SoundRecipe>& sounds) {
    int index = 0;
    for (const char* file : kEffectFiles) sounds.push_back(effectSound(file, index++));
    for (int track = 1; track <= 4; ++track) sounds.push_back(musicTrack(track));
}

// Runs every group's helper once on a fresh AssetTables. The helpers only receive the vectors they
// add to, except those that take the whole value because they may touch several.
AssetTables buildTables() {
    AssetTables tables;
    // A reference, so what is pushed through it lands in tables; a copy would be lost on return.
    auto& pictures = tables.pictures;
    addEditions(pictures);
    // The dialog panel; its nine-slice grid (118, 90, 1109, 383) keeps the corners whole.
    pictures.push_back({.path = "ui/Dialog", .width = 1345, .height = 563, .shape = Shape::Panel,
                        .fill = rgb(0xF6E7C1), .fillTo = rgb(0xE2C98E), .outline = rgb(0x6B4423)});
    addHudPictures(pictures);
    addTopBarAtlases(tables.atlases);
    addIcons(pictures);
    addTabLabels(pictures);
    // The menu's single pictures, beside the atlas: the HUD loads them one by one.
    pictures.push_back({.path = "ui/close", .width = 140, .height = 140, .shape = Shape::Cross, .fill = rgb(0xE53935),
                        .fillTo = rgb(0xB71C1C), .outline = rgb(0x5D0F0F)});
    pictures.push_back({.path = "ui/settings", .width = 160, .height = 160, .shape = Shape::Gear, .fill = rgb(0xB0BEC5),
                        .fillTo = rgb(0x78909C), .outline = rgb(0x37474F)});
    // ui/mute and ui/play use the same Speaker shape at the same size. The colours and fLit, set
    // only for mute, make the difference.
    pictures.push_back({.path = "ui/mute", .width = 160, .height = 160, .shape = Shape::Speaker, .fill = rgb(0xFFFFFF),
                        .fillTo = rgb(0xCFD8DC), .outline = rgb(0x263238), .fLit = true});
    pictures.push_back({.path = "ui/play", .width = 160, .height = 160, .shape = Shape::Speaker, .fill = rgb(0xCFD8DC),
                        .fillTo = rgb(0x90A4AE), .outline = rgb(0x263238)});
    pictures.push_back({.path = "ui/select", .width = 120, .height = 120, .shape = Shape::Tick, .fill = rgb(0x66BB6A),
                        .outline = rgb(0x1B5E20), .backdrop = rgb(0xFFF8E1)});

    // Region paths are names inside the atlas and carry no folder. Pairs that replace each other
    // have equal sizes: Button_Up with Button_Down, MenuTab_Inactive with MenuTab_Active, and
    // Bg_Building_Small with its gray form. The seven tab buttons from Button_Build to
    // Button_Updates are one badge size with a colour and motif each.
    tables.atlases.push_back({.folder = "ui", .name = "menu", .regions = {
        {.path = "Button_Up", .width = 480, .height = 150, .shape = Shape::RoundedBox, .fill = rgb(0x4CAF50),
         .fillTo = rgb(0x2E7D32), .outline = rgb(0x1B4D1E)},
        {.path = "Button_Down", .width = 480, .height = 150, .shape = Shape::RoundedBox, .fill = rgb(0x2E7D32),
         .fillTo = rgb(0x1F5E23), .outline = rgb(0x12361A)},
        {.path = "Bg_MenuGroup", .width = 1360, .height = 342, .shape = Shape::Panel, .fill = rgb(0xEFE2C4),
         .fillTo = rgb(0xD8C08C), .outline = rgb(0x7A5A2E)},
        {.path = "Bg_MenuGroup_Arrow", .width = 90, .height = 130, .shape = Shape::Arrow, .fill = rgb(0xB08850),
         .fillTo = rgb(0x7A5A2E), .outline = rgb(0x4A3418)},
        {.path = "Coin", .width = 128, .height = 128, .shape = Shape::Icon, .fill = kGold, .motif = Motif::Coin},
        {.path = "Population", .width = 128, .height = 128, .shape = Shape::Icon, .fill = rgb(0x3A7BD5),
         .motif = Motif::People},
        {.path = "Gem", .width = 128, .height = 128, .shape = Shape::Gem, .fill = rgb(0x40E0D0),
         .fillTo = rgb(0x1E88A8), .outline = rgb(0x0F4C5C)},
        {.path = "Button_Primary", .width = 426, .height = 119, .shape = Shape::RoundedBox, .fill = rgb(0x4CAF50),
         .fillTo = rgb(0x2E7D32), .outline = rgb(0x1B4D1E)},
        {.path = "Button_Back", .width = 160, .height = 160, .shape = Shape::Badge, .fill = rgb(0xA1887F),
         .motif = Motif::BackArrow},
        {.path = "Button_Arrow", .width = 120, .height = 160, .shape = Shape::ArrowUp, .fill = rgb(0xFFD54F),
         .fillTo = rgb(0xFF8F00), .outline = rgb(0x6D3A00)},
        {.path = "Button_Skills", .width = 200, .height = 200, .shape = Shape::Anvil, .fill = rgb(0x78909C),
         .fillTo = rgb(0x455A64), .outline = rgb(0x1C262B)},
        {.path = "Button_BuildBig", .width = 480, .height = 150, .shape = Shape::RoundedBox, .fill = rgb(0xF2B33D),
         .fillTo = rgb(0xC98512), .outline = rgb(0x6E4706), .label = "Build"},
        {.path = "Bg_Building_Small", .width = 200, .height = 200, .shape = Shape::RoundedBox, .fill = rgb(0xE0C080),
         .fillTo = rgb(0xC8A064), .outline = rgb(0x6B4E1E)},
        {.path = "Bg_Building_Small_Gray", .width = 200, .height = 200, .shape = Shape::RoundedBox,
         .fill = rgb(0xB0B0B0), .fillTo = rgb(0x8A8A8A), .outline = rgb(0x4A4A4A)},
        {.path = "Bg_Resources_Available", .width = 600, .height = 150, .shape = Shape::RoundedBox,
         .fill = rgb(0xF4E8CC), .fillTo = rgb(0xE2CFA4), .outline = rgb(0x7A5A2E)},
        {.path = "Menu_Resources_Check", .width = 120, .height = 120, .shape = Shape::Tick, .fill = rgb(0x43A047),
         .outline = rgb(0x1B5E20)},
        {.path = "Menu_Resources_X", .width = 120, .height = 120, .shape = Shape::Cross, .fill = rgb(0xE53935),
         .fillTo = rgb(0xB71C1C), .outline = rgb(0x5D0F0F)},
        {.path = "Bg_Bottom_Bar", .width = 1536, .height = 343, .shape = Shape::Panel, .fill = rgb(0x8D6E4A),
         .fillTo = rgb(0x5D4330), .outline = rgb(0x3A2A1C)},
        {.path = "MenuTab_Inactive", .width = 548, .height = 160, .shape = Shape::Tab, .fill = rgb(0xC8B28A),
         .fillTo = rgb(0xA08860), .outline = rgb(0x5A4630)},
        {.path = "MenuTab_Active", .width = 548, .height = 160, .shape = Shape::Tab, .fill = rgb(0xF4E4C0),
         .fillTo = rgb(0xE0C890), .outline = rgb(0x7A5A2E)},
        {.path = "Button_Build", .width = 150, .height = 170, .shape = Shape::Badge, .fill = rgb(0xE0A040),
         .motif = Motif::HammerSaw},
        {.path = "Button_Ships", .width = 150, .height = 170, .shape = Shape::Badge, .fill = rgb(0x4080C0),
         .motif = Motif::Ship},
        {.path = "Button_Mines", .width = 150, .height = 170, .shape = Shape::Badge, .fill = rgb(0x808080),
         .motif = Motif::Pickaxe},
        {.path = "Button_Treasure", .width = 150, .height = 170, .shape = Shape::Badge, .fill = rgb(0xD4AF37),
         .motif = Motif::Chest},
        {.path = "Button_Cities", .width = 150, .height = 170, .shape = Shape::Badge, .fill = rgb(0x60A060),
         .motif = Motif::CityGate},
        {.path = "Button_Workers", .width = 150, .height = 170, .shape = Shape::Badge, .fill = rgb(0xC06040),
         .motif = Motif::Worker},
        {.path = "Button_Updates", .width = 150, .height = 170, .shape = Shape::Badge, .fill = rgb(0x9060C0),
         .motif = Motif::Inbox},
    }});

    // Korigan stands in as DejaVu Sans; the loading label uses the light one.
    tables.bitmapFonts = {
        {.name = "KoriganLightBitmap", .fontFile = "DejaVuSans.ttf", .pixelSize = 64},
        {.name = "KoriganBoldBitmap", .fontFile = "DejaVuSans-Bold.ttf", .pixelSize = 64},
    };

    // The font list above was assigned as a whole, which replaces whatever it held. A helper that
    // adds fonts therefore has to run after that assignment, as do the two below that receive all
    // of tables.
    addBuildings(pictures);
    addShips(pictures);
    addPlaces(pictures);
    addChests(pictures, tables.layouts);
    addArtifacts(pictures);
    // Appends its clock-part atlas behind the top bar's and the menu's, and its layouts behind
    // those of the chests.
    addStones(pictures, tables.atlases, tables.layouts);
    addLivingLayouts(tables);
    addSounds(tables.sounds);
    addHalloweenPictures(tables);
    addHalloweenSounds(tables.sounds);
    return tables;
}

} // namespace

const AssetTables& defaultTables() {
    // Built on the first call and then kept until the program ends, so callers may hold on to the
    // reference. C++ runs this initialisation once even if several threads call at the same time,
    // and tries again on the next call if building throws.
    static const AssetTables tables = buildTables();
    return tables;
}

} // namespace assetgen
