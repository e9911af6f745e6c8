#include "tools/asset-gen/Tables.h"

#include <string>

namespace assetgen {

namespace {

// --- Editions: the "games" set holds each edition's logo and, after it, its main picture. ---

struct EditionArt {
    const char* title;
    Colour banner, bannerTo, trim;  // logo
    Colour sky, skyTo, hills;       // main picture
};

constexpr EditionArt kEditions[] = {
    {"Vornhall", rgb(0x2E5FA8), rgb(0x1B3A6B), rgb(0xE8C25A), rgb(0x7EC8F0), rgb(0xDFF3FF), rgb(0x5E9E3A)},
    {"Gravenwick", rgb(0x5B2A86), rgb(0x2C123F), rgb(0xF28C28), rgb(0x2B1640), rgb(0xA0522D), rgb(0x2F3B2A)},
    {"Tinselby", rgb(0xB22222), rgb(0x6E1010), rgb(0xF4F4F4), rgb(0x14234A), rgb(0x4A6FA5), rgb(0xF2F6FA)},
    {"Budlark", rgb(0x7FCF8A), rgb(0x3E9E5C), rgb(0xF7D6E8), rgb(0xBFE6FF), rgb(0xFFF4D6), rgb(0x8FD16A)},
};

void addEditions(std::vector<PictureRecipe>& rows) {
    int level = 0;
    for (const EditionArt& edition : kEditions) {
        rows.push_back({.path = "games/" + std::to_string(level++), .width = 1000, .height = 400,
                        .shape = Shape::RoundedBox, .fill = edition.banner, .fillTo = edition.bannerTo,
                        .outline = edition.trim, .label = edition.title, .ink = edition.trim});
        rows.push_back({.path = "games/" + std::to_string(level++), .width = 1200, .height = 800,
                        .shape = Shape::Landscape, .fill = edition.sky, .fillTo = edition.skyTo,
                        .outline = edition.hills, .label = edition.title, .ink = rgb(0xFFFFFF),
                        .place = LabelPlace::Top});
    }
}

// --- Resource icons: picture number = the resource's icon index; "_On" sits on its badge. ---

struct IconArt {
    const char* label;
    Shape shape;
    Colour colour;
};

constexpr IconArt kIcons[] = {
    {"Work", Shape::IconDisc, rgb(0x6B8E23)},   // 0 worker experience
    {"Clay", Shape::Rock, rgb(0xEA6303)},       // 1
    {"Cloth", Shape::RoundedBox, rgb(0xFAEBD7)},  // 2
    {"Coal", Shape::Rock, rgb(0x2A2A2A)},       // 3
    {"C", Shape::IconDisc, rgb(0xD8D035)},      // 4 coin
    {"Gold", Shape::Ingot, rgb(0xFFD700)},      // 5
    {"Iron", Shape::Ingot, rgb(0x6A7477)},      // 6
    {"Marble", Shape::Rock, rgb(0xEDE6D0)},     // 7
    {"Oil", Shape::Drop, rgb(0x1C1C1C)},        // 8
    {"Stone", Shape::Rock, rgb(0xB8B8B8)},      // 9
    {"Lumber", Shape::IconDisc, rgb(0x8B5A2B)},  // 10
    {"Wool", Shape::Circle, rgb(0xF2F2F2)},     // 11
    {"XP", Shape::Gem, rgb(0x3A7BD5)},          // 12 experience, stamina
};
constexpr Colour kIconBadge = rgb(0x2B4C7E);

void addIcons(std::vector<PictureRecipe>& rows) {
    int index = 0;
    for (const IconArt& icon : kIcons) {
        PictureRecipe plain{.path = "icons/" + std::to_string(index), .width = 128, .height = 128,
                            .shape = icon.shape, .fill = icon.colour, .label = icon.label};
        PictureRecipe on = plain;
        on.path += "_On";
        on.backdrop = kIconBadge;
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

void addTabLabels(std::vector<PictureRecipe>& rows) {
    int index = 0;
    for (const char* label : kTabLabels) {
        const std::string path = "labels/" + std::to_string(index++);
        rows.push_back({.path = path, .width = 400, .height = 120, .shape = Shape::Tab, .fill = rgb(0x5A6F8C),
                        .fillTo = rgb(0x3B4A60), .outline = rgb(0x1F2836), .label = label});
        rows.push_back({.path = path + "_On", .width = 400, .height = 120, .shape = Shape::Tab,
                        .fill = rgb(0xF5C542), .fillTo = rgb(0xD9961E), .outline = rgb(0x6B4A12), .label = label});
    }
}

AssetTables buildTables() {
    AssetTables tables;
    auto& pictures = tables.pictures;
    addEditions(pictures);
    // The dialog panel; its nine-slice grid (118, 90, 1109, 383) keeps the corners whole.
    pictures.push_back({.path = "ui/Dialog", .width = 1345, .height = 563, .shape = Shape::Panel,
                        .fill = rgb(0xF6E7C1), .fillTo = rgb(0xE2C98E), .outline = rgb(0x6B4423)});
    addIcons(pictures);
    addTabLabels(pictures);

    tables.atlases.push_back({.folder = "ui", .name = "menu", .regions = {
        {.path = "Button_Up", .width = 480, .height = 150, .shape = Shape::RoundedBox, .fill = rgb(0x4CAF50),
         .fillTo = rgb(0x2E7D32), .outline = rgb(0x1B4D1E)},
        {.path = "Button_Down", .width = 480, .height = 150, .shape = Shape::RoundedBox, .fill = rgb(0x2E7D32),
         .fillTo = rgb(0x1F5E23), .outline = rgb(0x12361A)},
        {.path = "Bg_MenuGroup", .width = 1360, .height = 342, .shape = Shape::Panel, .fill = rgb(0xEFE2C4),
         .fillTo = rgb(0xD8C08C), .outline = rgb(0x7A5A2E)},
        {.path = "Coin", .width = 128, .height = 128, .shape = Shape::IconDisc, .fill = rgb(0xD8D035),
         .outline = rgb(0x8A7A12), .label = "C"},
        {.path = "Gem", .width = 128, .height = 128, .shape = Shape::Gem, .fill = rgb(0x40E0D0),
         .fillTo = rgb(0x1E88A8), .outline = rgb(0x0F4C5C)},
    }});

    // Korigan stands in as DejaVu Sans; the loading label uses the light one.
    tables.bitmapFonts = {
        {.name = "KoriganLightBitmap", .fontFile = "DejaVuSans.ttf", .pixelSize = 64},
        {.name = "KoriganBoldBitmap", .fontFile = "DejaVuSans-Bold.ttf", .pixelSize = 64},
    };

    tables.sounds = {
        {.path = "sfxlib/button_click.mp3", .lengthMs = 60, .tones = {
            {.wave = Wave::Sine, .freqStart = 1500, .freqEnd = 700, .lengthMs = 45, .attackMs = 1, .level = 0.6},
            {.wave = Wave::Noise, .lengthMs = 12, .attackMs = 0, .level = 0.25, .seed = 7},
        }},
        {.path = "sfxlib/coin-drop.mp3", .lengthMs = 320, .tones = {
            {.wave = Wave::Sine, .freqStart = 1760, .freqEnd = 1740, .lengthMs = 160, .attackMs = 1, .level = 0.45},
            {.wave = Wave::Sine, .freqStart = 2640, .freqEnd = 2620, .startMs = 70, .lengthMs = 240, .attackMs = 1,
             .level = 0.4},
        }},
    };
    return tables;
}

} // namespace

const AssetTables& defaultTables() {
    static const AssetTables tables = buildTables();
    return tables;
}

} // namespace assetgen
