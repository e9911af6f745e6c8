/*
 * Fills recipe tables for the HUD and draws nothing itself. addHudPictures appends stand-alone
 * pictures, whose paths carry the "ui/" prefix, while addTopBarAtlases appends two atlases, whose
 * regions have bare names because the folder is set once on the atlas. Both functions only append,
 * so rows the caller already holds keep their place. Two small helpers hold what several rows
 * share: the look of a parchment panel and the see-through form of a colour.
 */
#include "tools/asset-gen/HudPictures.h"

namespace assetgen {

namespace {

// Takes the bare file name and adds the folder, so "Bg_Menu" becomes "ui/Bg_Menu". The brown
// outline is fixed here, which keeps the panels matching when one of them is resized or
// recoloured.
PictureRecipe panel(const char* name, int width, int height, Colour fill, Colour fillTo) {
    return {.path = std::string("ui/") + name, .width = width, .height = height, .shape = Shape::Panel, .fill = fill,
            .fillTo = fillTo, .outline = rgb(0x6B4423)};
}

// Works on its own copy of the colour, so the wood tones passed in for the stamina bar stay
// unchanged for the level bar, which uses them as they are.
Colour glass(Colour c) {
    c.a = 90;
    return c;
}

}  // namespace

void addHudPictures(std::vector<PictureRecipe>& rows) {
    const Colour parchment = rgb(0xF3E4BF), parchmentDark = rgb(0xD9BE86);
    rows.push_back(panel("Bg_Menu", 1536, 1400, parchment, parchmentDark));
    rows.push_back(panel("Bg_Building", 1360, 420, rgb(0xE9DDC0), rgb(0xCDB37A)));
    rows.push_back(panel("Bg_MenuGroup_Empty", 1360, 342, rgb(0xEDE6D6), rgb(0xD3C6A6)));
    rows.push_back({.path = "ui/lock", .width = 160, .height = 200, .shape = Shape::Padlock, .fill = rgb(0xB0B0B0),
                    .outline = rgb(0x404040)});
    rows.push_back({.path = "ui/blueprint", .width = 260, .height = 200, .shape = Shape::Map, .fill = rgb(0x3A6FB0),
                    .outline = rgb(0x1C3A63), .style = kBlueprint});
    rows.push_back({.path = "ui/MenuButton_Explore", .width = 480, .height = 150, .shape = Shape::RoundedBox,
                    .fill = rgb(0x3B8ED0), .fillTo = rgb(0x1F5E94), .outline = rgb(0x12385A), .label = "Explore"});
    rows.push_back({.path = "ui/MenuButton_Use", .width = 480, .height = 150, .shape = Shape::RoundedBox,
                    .fill = rgb(0x4CAF50), .fillTo = rgb(0x2E7D32), .outline = rgb(0x1B4D1E), .label = "Use"});
    rows.push_back({.path = "ui/Button_Cart", .width = 240, .height = 200, .shape = Shape::Badge,
                    .fill = rgb(0xF2B33D), .motif = Motif::Cart});
    // The close, mute, play, select and settings buttons are drawn with the menu's pictures.
    rows.push_back({.path = "ui/home", .width = 220, .height = 220, .shape = Shape::Badge, .fill = rgb(0x3B8ED0),
                    .motif = Motif::House});
    rows.push_back({.path = "ui/logo", .width = 1000, .height = 400, .shape = Shape::Logo, .fill = rgb(0x2E5FA8),
                    .fillTo = rgb(0x1B3A6B), .outline = rgb(0xE8C25A), .label = "Vornhall", .ink = rgb(0xFFFFFF)});
}

void addTopBarAtlases(std::vector<AtlasRecipe>& atlases) {
    const Colour wood = rgb(0x6B4A2B), woodDark = rgb(0x3F2A16);
    atlases.push_back({.folder = "ui", .name = "top_ui", .regions = {
        // See-through, so the fill behind it shows.
        // The level bar's star says what its number counts.
        {.path = "Stamina_Bar", .width = 560, .height = 120, .shape = Shape::RoundedBox, .fill = glass(wood),
         .fillTo = glass(woodDark), .outline = rgb(0x2A1C0E), .motif = Motif::Star},
        {.path = "Stamina_Bar_Fill", .width = 380, .height = 60, .shape = Shape::RoundedBox, .fill = rgb(0x7CC242),
         .fillTo = rgb(0x4E8A22)},
        {.path = "Level_bar", .width = 480, .height = 100, .shape = Shape::RoundedBox, .fill = wood,
         .fillTo = woodDark, .outline = rgb(0x2A1C0E)},
        {.path = "Level_Bar_Fill", .width = 330, .height = 50, .shape = Shape::RoundedBox, .fill = rgb(0xE8C25A),
         .fillTo = rgb(0xB8922A)},
        // The workers-and-coins box: a worker by the population line, a coin by the coin line.
        {.path = "Workers_Coins", .width = 520, .height = 200, .shape = Shape::Counters, .fill = rgb(0xF3E4BF),
         .fillTo = rgb(0xD9BE86), .outline = rgb(0x6B4423)},
        {.path = "Button_Stones", .width = 170, .height = 170, .shape = Shape::Gem, .fill = rgb(0x9C6ADE),
         .fillTo = rgb(0x5E35B1), .outline = rgb(0x311B92)},
    }});
    AtlasRecipe digits{.folder = "ui", .name = "numbers_level", .regions = {}};
    // C++ guarantees that '0' to '9' are consecutive, so stepping a char visits exactly ten
    // digits. Each digit is both the region's name and the label drawn on it. The round brackets
    // in std::string(1, digit) matter: they ask for one copy of the character, where braces would
    // make a string of two characters.
    for (char digit = '0'; digit <= '9'; ++digit)
        digits.regions.push_back({.path = std::string(1, digit), .width = 56, .height = 80,
                                  .shape = Shape::RoundedBox, .fill = rgb(0xFFF8E1), .outline = rgb(0x8A6A12),
                                  .label = std::string(1, digit)});
    // Hands over the ten regions without copying them; digits must not be read after this.
    atlases.push_back(std::move(digits));
}

}  // namespace assetgen
