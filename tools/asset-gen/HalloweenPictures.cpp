/*
 * Queues the Halloween event's picture recipes and draws nothing itself. Each recipe pairs an
 * output path and a pixel size with a pointer to a drawing function and the variant number to hand
 * it. The interface step needs the whole tables, since it fills both the loose pictures and one
 * atlas of trap frames; the boss and set steps append to the picture list alone. Numbers in the
 * paths come from the loop counters that pick the variant, so a path and its drawing must change
 * together.
 */
#include "tools/asset-gen/HalloweenPictures.h"

#include "tools/asset-gen/HalloweenArt.h"

#include <cstdio>
#include <string>

namespace assetgen {

namespace {

using namespace halloween;

constexpr const char* kFolder = "special_event/halloween/";

// One square interface picture: `side` serves as both width and height, and `variant` tells apart
// rows that share a drawing function, as pie1 to pie4 do.
struct Drawing {
    const char* name;
    DrawArt draw;
    int side = 200;
    int variant = 0;
};

// The variant travels in the recipe's `level` field, so a drawn picture's level is a choice of
// drawing.
PictureRecipe drawn(const std::string& path, int width, int height, DrawArt draw, int variant = 0) {
    return {.path = path, .width = width, .height = height, .shape = Shape::Drawn, .fill = kPumpkin, .level = variant,
            .draw = draw};
}

void addInterface(AssetTables& tables) {
    const Drawing rows[] = {
        {"armor", drawArmor, 160},       {"circle", drawCircle, 300},
        {"fight", drawFight, 240},       {"moon", drawMoon, 600},         {"target", drawTarget, 160},
        {"hunter", drawHunter, 160},     {"mascot", drawWitch, 300},      {"mascot2", drawImp, 300},
        {"angel", drawAngel, 240},       {"egg", drawEgg, 200},           {"star", drawStar, 200},
        {"parchment", drawParchment, 200}, {"stake", drawStake, 200},     {"meter", drawMeter, 240},
        {"arrowH", drawArrowRight, 160}, {"ufoBig", drawUfo, 360},        {"hook", drawHook, 200},
        {"cthulhuhead", drawCthulhuHead, 200}, {"gargoyle", drawGargoyle, 200}, {"evileye", drawEvilEye, 200},
        {"buttonCandy", drawCandyButton, 200}, {"pie1", drawPieTier, 440, 1}, {"pie2", drawPieTier, 440, 2},
        {"pie3", drawPieTier, 440, 3},   {"pie4", drawPieTier, 440, 4},       {"cavemansmall", drawCaveman, 150, 1},
        {"caveman", drawCaveman, 300},
    };
    const std::string ui = std::string(kFolder) + "ui/";
    for (const Drawing& row : rows) {
        tables.pictures.push_back(drawn(ui + row.name, row.side, row.side, row.draw, row.variant));
    }
    // The gun and the logos are wider than tall, so they can't go through the square rows above.
    tables.pictures.push_back(drawn(ui + "gun", 700, 280, drawGunBurst));
    // The emblem under both names: the stand-alone edition's and the one shown inside the city.
    for (const char* logo : {"logo", "logoStandalone"}) tables.pictures.push_back(drawn(ui + logo, 1000, 400, drawLogo));

    // The atlas folder is `ui` without its trailing slash, and the regions below carry bare names
    // with no folder: frame 3 is "Trap_03".
    AtlasRecipe trap{.folder = ui.substr(0, ui.size() - 1), .name = "trap"};
    for (int frame = 0; frame < kTrapFrames; ++frame) {
        char name[16];
        std::snprintf(name, sizeof name, "Trap_%02d", frame);
        trap.regions.push_back(drawn(name, 200, 200, drawTrap, frame));
    }
    tables.atlases.push_back(std::move(trap));
}

void addBossPictures(std::vector<PictureRecipe>& rows) {
    const std::string krampus = std::string(kFolder) + "ui_krampus/";
    rows.push_back(drawn(krampus + "cane", 200, 200, drawCandyCane));
    rows.push_back(drawn(krampus + "kid1", 200, 200, drawKid, 0));
    rows.push_back(drawn(krampus + "kid2", 200, 200, drawKid, 1));
    rows.push_back(drawn(krampus + "kidhead", 160, 160, drawKid, 2));
    rows.push_back(drawn(krampus + "basket", 240, 240, drawBasket));
    for (int cracks = 0; cracks < kFlaskStages; ++cracks) {
        rows.push_back(drawn(std::string(kFolder) + "ui_demon/flask_" + std::to_string(cracks), 200, 200, drawFlask, cracks));
    }
    // File names count from 1 but variants from 0: asteroid1 is drawn with variant 0.
    for (int variant = 0; variant < 2; ++variant) {
        rows.push_back(drawn(std::string(kFolder) + "ui_rex/asteroid" + std::to_string(variant + 1), 200, 200,
                             drawAsteroid, variant));
    }
}

void addSets(std::vector<PictureRecipe>& rows) {
    for (int picture = 0; picture < kCandies; ++picture) {
        rows.push_back(drawn(std::string(kFolder) + "stones/" + std::to_string(picture), 360, 480, drawCandy, picture));
    }
    // The file number is the index that drawSpoil switches on, so its cases can't be reordered
    // without changing what each icon file shows.
    for (int icon = 0; icon < kSpoils; ++icon) {
        rows.push_back(drawn(std::string(kFolder) + "icons/" + std::to_string(icon), 128, 128, drawSpoil, icon));
    }
    for (int scene = 0; scene < 2; ++scene) {
        rows.push_back(drawn(std::string(kFolder) + "backgrounds/" + std::to_string(scene), 1000, 1600,
                             drawHalloweenScene, scene));
        // The winter wood by day and at dusk, each also lit ("_On"): lanterns among the trees.
        const std::string winter = "special_event/christmas/backgrounds/" + std::to_string(scene);
        rows.push_back(drawn(winter, 1000, 1600, drawWinterScene, scene));
        // Adding kWinterLit to the scene marks the lit version; drawWinterScene takes the sum
        // apart again.
        rows.push_back(drawn(winter + "_On", 1000, 1600, drawWinterScene, scene + kWinterLit));
    }
    rows.push_back(drawn(std::string(kFolder) + "building/portal/0", 600, 600, drawPortal));
}

}  // namespace

void addHalloweenPictures(AssetTables& tables) {
    addInterface(tables);
    addBossPictures(tables.pictures);
    addSets(tables.pictures);
}

}  // namespace assetgen
