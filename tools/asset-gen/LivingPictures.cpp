/*
 * Produces ship and farm layouts as XML text, and draws scene backgrounds and two sprite atlases
 * with cairo. addLivingLayouts only appends rows to the tables, while writeBackgroundFiles renders
 * at once and writes to two trees: descriptions go to app, and PNG files, one per asset scale, go
 * to served. The drawing code works in scale-1 pixels throughout; the context is shrunk by 1/scale
 * before drawing, so one description fits the pictures of every scale.
 */
#include "tools/asset-gen/LivingPictures.h"

#include "tools/asset-gen/AssetTree.h"
#include "tools/asset-gen/Cairo.h"
#include "tools/asset-gen/EffectFiles.h"
#include "tools/asset-gen/PictureRecipe.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace assetgen {

namespace {

std::string element(const char* name, double value) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return std::string("<") + name + ">" + buffer + "</" + name + ">";
}

// The value goes in as it stands, with no escaping, so it must not contain characters such as < or
// &.
std::string text(const char* name, const std::string& value) {
    return std::string("<") + name + ">" + value + "</" + name + ">";
}

// Ship pictures are 600 x 500 scale-1 pixels with the waterline near 430 and masts at these
// fractions of the width, one more per level.
std::vector<double> mastsOf(int level) {
    // Level 0 has one mast and level 1 has two; any other level gets three. shipLayout turns the
    // fractions into pixels, so level 1 has its flags at x 180 and 420.
    if (level == 0) return {0.5};
    if (level == 1) return {0.3, 0.7};
    return {0.3, 0.5, 0.7};
}

std::string shipLayout(const std::string& folder, int level) {
    // The folder must match one of these two names in full. It decides only the particle: black
    // smoke amidships for these ships, a small white puff low at the end opposite the wake for the
    // others.
    const bool fSteam = folder == "ships/steamship" || folder == "ships/battleship";
    std::string xml = "<data>\n  <armatures>\n";
    // At rest: rings spread on the water, three copies 2 s apart, beneath the hull.
    xml += "    <folder>" + text("name", "float") + element("x", 300) + element("y", 440) + element("cAnim", 3) +
           text("stateAppear", "off") + element("at", 0) + "</folder>\n";
    // Under way: foam trailing behind the stern.
    xml += "    <folder>" + text("name", "wake") + element("x", 110) + element("y", 440) + element("duration", 2) +
           text("stateAppear", "on") + element("at", 0) + "</folder>\n";
    xml += "  </armatures>\n";
    bool fFirst = true;
    for (const double mast : mastsOf(level)) {
        xml += "  <flag>" + element("x", mast * 600) + element("y", 28);
        // Wind and wave are written once per layout, inside the first flag, however many masts
        // there are.
        if (fFirst) xml += element("wind", 6) + element("wave", 1);
        xml += "</flag>\n";
        fFirst = false;
    }
    if (fSteam) {
        xml += "  <particle>" + text("name", "smoke_black") + element("x", 300) + element("y", 260) + "</particle>\n";
    } else {
        xml += "  <particle>" + text("name", "smoke") + element("x", 560) + element("y", 420) + element("scale", 0.6) +
               text("color", "0xFFFFFF") + "</particle>\n";
    }
    return xml + "</data>\n";
}

// --- Backgrounds ---

struct SceneArt {
    int index;
    std::uint32_t skyTop, skyBottom, ground, groundFar;
    enum Kind { Meadow, Street, Rocks, Pasture, Forest, Parchment, Sea } kind;
};

constexpr int kBgWidth = 1000, kBgHeight = 1600;

// Splits a 0xRRGGBB number into cairo's 0 to 1 channels: 0xF3E5AB gives 243, 229 and 171 over 255.
// Bits above the lowest 24 are ignored, so opacity comes only from alpha.
void rgbSet(cairo_t* cr, std::uint32_t colour, double alpha = 1) {
    cairo_set_source_rgba(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, (colour & 0xFF) / 255.0, alpha);
}

void verticalGradient(cairo_t* cr, double y0, double y1, std::uint32_t top, std::uint32_t bottom) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    for (const auto& [stop, colour] : {std::pair{0.0, top}, std::pair{1.0, bottom}}) {
        cairo_pattern_add_color_stop_rgb(pattern, stop, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                                         (colour & 0xFF) / 255.0);
    }
    cairo_set_source(cr, pattern);
    cairo_rectangle(cr, 0, y0, kBgWidth, y1 - y0);
    cairo_fill(cr);
    // cairo_set_source took its own reference, so this drops only the one from the create call;
    // without it each gradient would leak.
    cairo_pattern_destroy(pattern);
}

// Fills everything from a wavy skyline down to the bottom edge. The two sines together move the
// line by at most 1.4 times the amplitude, so 60 gives up to 84 pixels either way. The step of 20
// divides the width evenly, which puts the last sample exactly on the right edge.
void hill(cairo_t* cr, double y, double amplitude, double phase, std::uint32_t colour) {
    cairo_move_to(cr, 0, kBgHeight);
    for (int x = 0; x <= kBgWidth; x += 20) {
        cairo_line_to(cr, x, y + amplitude * std::sin(x / 180.0 + phase) + amplitude * 0.4 * std::sin(x / 67.0 + 2 * phase));
    }
    cairo_line_to(cr, kBgWidth, kBgHeight);
    cairo_close_path(cr);
    rgbSet(cr, colour);
    cairo_fill(cr);
}

void drawScene(cairo_t* cr, const SceneArt& art) {
    // The parchment sets its own colours and returns before the sky and sun, so the colours in its
    // table row are never read.
    if (art.kind == SceneArt::Parchment) {
        verticalGradient(cr, 0, kBgHeight, 0xF3E5AB, 0xD9C27E);
        rgbSet(cr, 0x8B6F47, 0.5);
        cairo_set_line_width(cr, 14);
        cairo_rectangle(cr, 40, 40, kBgWidth - 80, kBgHeight - 80);
        cairo_stroke(cr);
        for (int i = 0; i < 9; ++i) {
            cairo_arc(cr, 120 + 95 * i, 300 + 140 * std::sin(i * 1.3), 8, 0, 2 * std::numbers::pi);
            cairo_fill(cr);
        }
        return;
    }
    // The sky stops at y 720, and the far ground drawn next must start above that at every x, or a
    // bare strip would show. The lowest dip now is 696, in the default case: 640 plus 1.4 times
    // 40.
    verticalGradient(cr, 0, kBgHeight * 0.45, art.skyTop, art.skyBottom);
    rgbSet(cr, 0xFFF3B0, 0.9);
    cairo_arc(cr, 0.8 * kBgWidth, 0.12 * kBgHeight, 60, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    switch (art.kind) {
    case SceneArt::Sea:
        verticalGradient(cr, kBgHeight * 0.38, kBgHeight, art.groundFar, art.ground);
        rgbSet(cr, 0xFFFFFF, 0.25);
        cairo_set_line_width(cr, 4);
        for (int row = 0; row < 14; ++row) {
            const double y = kBgHeight * (0.42 + row * 0.04);
            // Odd rows start 60 pixels further right, so the crests do not line up in columns.
            // Each is 60 wide with a gap of 80, and one stroke draws the whole row.
            for (int x = (row % 2) * 60; x < kBgWidth; x += 140) {
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, x + 20, y - 8, x + 40, y - 8, x + 60, y);
            }
            cairo_stroke(cr);
        }
        break;
    case SceneArt::Street:
        hill(cr, kBgHeight * 0.42, 10, 0.3, art.groundFar);
        for (int i = 0; i < 8; ++i) {
            // The remainder varies the heights without random numbers, so each run draws the same
            // street: 180, 320, 460, 250, 390, then 180 again. All houses stand on y 720, where
            // the road begins, and the last one runs past the right edge.
            const double x = i * 130.0, height = 180 + 70 * ((i * 37) % 5);
            rgbSet(cr, i % 2 ? 0xB08968 : 0x9C6644);
            cairo_rectangle(cr, x, kBgHeight * 0.45 - height, 120, height);
            cairo_fill(cr);
        }
        rgbSet(cr, art.ground);
        cairo_rectangle(cr, 0, kBgHeight * 0.45, kBgWidth, kBgHeight * 0.55);
        cairo_fill(cr);
        break;
    case SceneArt::Rocks:
        hill(cr, kBgHeight * 0.36, 60, 1.2, art.groundFar);
        hill(cr, kBgHeight * 0.5, 40, 2.4, art.ground);
        break;
    case SceneArt::Forest:
        hill(cr, kBgHeight * 0.4, 30, 0.8, art.groundFar);
        for (int i = 0; i < 14; ++i) {
            // Tree feet cycle through y 736, 768 and 800 for depth. The near hill is drawn after
            // the trees and hides any foot that lies below its skyline.
            const double x = 40 + i * 72.0, base = kBgHeight * (0.46 + 0.02 * (i % 3));
            rgbSet(cr, i % 2 ? 0x2E6B30 : 0x255A28);
            cairo_move_to(cr, x - 45, base);
            cairo_line_to(cr, x, base - 220);
            cairo_line_to(cr, x + 45, base);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        hill(cr, kBgHeight * 0.5, 20, 1.7, art.ground);
        break;
    default:
        // Meadow and pasture share this case; the index shifts the waves, so their hills differ:
        // phases 0 and 1 for index 0, 2.1 and 4.9 for index 3.
        hill(cr, kBgHeight * 0.4, 40, art.index * 0.7, art.groundFar);
        hill(cr, kBgHeight * 0.5, 30, art.index * 1.3 + 1, art.ground);
        break;
    }
}

// The index in each row names the output files, so it must stay unique. Colours run sky top, sky
// bottom, near ground, far ground.
const SceneArt kScenes[] = {
    {0, 0x6FB7E8, 0xCFEFFF, 0x6AA84F, 0x93C47D, SceneArt::Meadow},
    {1, 0x8FB3D9, 0xE3EEF7, 0x9E9E9E, 0xB7B7B7, SceneArt::Street},
    {2, 0x7D93A8, 0xD5DDE3, 0x7A6A58, 0x9C8C7A, SceneArt::Rocks},
    {3, 0x7CC4F2, 0xDDF4FF, 0x7CB342, 0xAED581, SceneArt::Pasture},
    {4, 0x6FA9D6, 0xCBE6F5, 0x3E7D3A, 0x5E9E4A, SceneArt::Forest},
    {5, 0, 0, 0, 0, SceneArt::Parchment},
    {6, 0x5AA6E0, 0xC9E8FB, 0x0E4A7A, 0x2F7FB8, SceneArt::Sea},
};

struct Region {
    std::string name;
    int x, y, width, height;  // scale-1 pixels inside the atlas
    // Called with the origin moved to the region's top left corner. Nothing clips the drawing, so
    // it must keep within w and h or it spills onto its neighbours.
    std::function<void(cairo_t*, double w, double h)> draw;
};

void drawCloud(cairo_t* cr, double w, double h, int puffs) {
    rgbSet(cr, 0xFFFFFF, 0.92);
    for (int i = 0; i < puffs; ++i) {
        // t is the puff's centre along the cloud, and the sine makes the middle puffs largest.
        // With three puffs the radii are 0.35, 0.42 and 0.35 of the height.
        const double t = (i + 0.5) / puffs;
        const double r = h * (0.28 + 0.14 * std::sin(t * std::numbers::pi));
        cairo_arc(cr, w * (0.12 + 0.76 * t), h * 0.62 - r * 0.35, r, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, w * 0.12, h * 0.55, w * 0.76, h * 0.3);
    cairo_fill(cr);
}

void drawWave(cairo_t* cr, double w, double h) {
    cairo_set_line_width(cr, h * 0.22);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    rgbSet(cr, 0xFFFFFF, 0.85);
    cairo_move_to(cr, w * 0.05, h * 0.7);
    cairo_curve_to(cr, w * 0.3, h * 0.15, w * 0.55, h * 0.15, w * 0.95, h * 0.65);
    cairo_stroke(cr);
}

// The sheet is just large enough for the furthest right and bottom edges of its regions. The
// description is written once, in scale-1 pixels, and the picture once per scale. The caller
// places the regions; overlaps are not checked.
void writeAtlas(OutputTree& app, OutputTree& served, const std::string& folder, const std::string& name,
                const std::vector<Region>& regions) {
    int width = 0, height = 0;
    for (const Region& region : regions) {
        width = std::max(width, region.x + region.width);
        height = std::max(height, region.y + region.height);
    }
    std::string xml = "<TextureAtlas imagePath=\"" + name + ".png\">\n";
    for (const Region& region : regions) {
        xml += "  <SubTexture name=\"" + region.name + "\" x=\"" + std::to_string(region.x) + "\" y=\"" +
               std::to_string(region.y) + "\" width=\"" + std::to_string(region.width) + "\" height=\"" +
               std::to_string(region.height) + "\"/>\n";
    }
    app.write("xml/" + folder + name + ".xml", xml + "</TextureAtlas>\n");
    for (const int scale : kAssetScales) {
        Surface surface = makeSurface(pixelLength(width, scale), pixelLength(height, scale));
        Context cr = makeContext(surface.get());
        cairo_scale(cr.get(), 1.0 / scale, 1.0 / scale);
        for (const Region& region : regions) {
            // Save and restore undo the move and any line settings, so each region starts from the
            // sheet's origin again.
            cairo_save(cr.get());
            cairo_translate(cr.get(), region.x, region.y);
            region.draw(cr.get(), region.width, region.height);
            cairo_restore(cr.get());
        }
        // Cairo may hold drawing back, so it has to be flushed before the pixels are read for the
        // PNG.
        cairo_surface_flush(surface.get());
        served.write(pictureFolder(scale) + "/" + folder + name + ".png", encodePng(surface.get()));
    }
}

} // namespace

void addLivingLayouts(AssetTables& tables) {
    for (const std::string& ship : shipFoldersWithArmatures()) {
        // These three levels are the ones mastsOf tells apart. Each gets a layout and a flag
        // picture, numbered alike.
        for (int level = 0; level < 3; ++level) {
            tables.layouts.push_back({.path = ship + "/" + std::to_string(level), .xml = shipLayout(ship, level)});
            tables.pictures.push_back({.path = ship + "/flag" + std::to_string(level), .width = 80, .height = 50,
                                       .shape = Shape::RoundedBox, .fill = rgb(0xD32F2F), .fillTo = rgb(0x8E1B1B),
                                       .outline = rgb(0x4A0E0E)});
        }
    }
    // The farm's windmill turns beside the house and its chimney smokes.
    tables.layouts.push_back({.path = std::string(kSailsFolder) + "/0",
                              .xml = "<data>\n  <armatures>\n    <folder>" + text("name", "sails") + element("x", 520) +
                                     element("y", 590) + element("duration", 4) + "</folder>\n  </armatures>\n"
                                     "  <particle>" + text("name", "smoke") + element("x", 217) + element("y", 200) +
                                     "</particle>\n</data>\n"});
}

void writeBackgroundFiles(OutputTree& app, OutputTree& served) {
    for (const SceneArt& art : kScenes) {
        for (const int scale : kAssetScales) {
            Surface surface = makeSurface(pixelLength(kBgWidth, scale), pixelLength(kBgHeight, scale));
            Context cr = makeContext(surface.get());
            cairo_scale(cr.get(), 1.0 / scale, 1.0 / scale);
            drawScene(cr.get(), art);
            cairo_surface_flush(surface.get());
            served.write(pictureFolder(scale) + "/backgrounds/" + std::to_string(art.index) + ".png", encodePng(surface.get()));
        }
        app.write("xml/backgrounds/" + std::to_string(art.index) + ".xml", "<data/>\n");
    }
    std::vector<Region> clouds;
    int x = 4;
    for (int i = 1; i <= 4; ++i) {
        const int width = 220 + 60 * i, height = 110 + 12 * i;
        clouds.push_back({"Cloud" + std::to_string(i), x, 4, width, height,
                          [i](cairo_t* cr, double w, double h) { drawCloud(cr, w, h, 2 + i); }});
        // Leaves 8 pixels between neighbours, so scaled sampling does not easily pick up the next
        // cloud. The widths 280, 340, 400 and 460 start at x 4, 292, 640 and 1048.
        x += width + 8;
    }
    writeAtlas(app, served, "backgrounds/", "clouds", clouds);
    std::vector<Region> waves;
    x = 4;
    for (const int percent : {45, 60, 75, 90}) {
        // The whole-number division rounds down: 45 gives a region of 135 by 29, and 90 one of 180
        // by 35.
        const int width = 90 + percent, height = 24 + percent / 8;
        waves.push_back({"wave" + std::to_string(percent), x, 4, width, height, drawWave});
        x += width + 8;
    }
    writeAtlas(app, served, "backgrounds/waves/", "waves", waves);
}

} // namespace assetgen
