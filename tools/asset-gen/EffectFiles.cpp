/*
 * Produces the game's particle effects and small skeleton animations from tables written in code.
 * Textures and emitter settings are written once, while each armature is drawn again for every
 * asset scale. Armature geometry is given in scale-1 pixels and converted only in writeArmature,
 * so the recipes never deal with scales. The tables are built on first use and then shared, and
 * the write functions walk them and hand finished bytes to an OutputTree.
 */
#include "tools/asset-gen/EffectFiles.h"

#include "tools/asset-gen/AssetTree.h"
#include "tools/asset-gen/Cairo.h"
#include "tools/asset-gen/PictureRecipe.h"
#include "tools/asset-gen/Tables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

namespace assetgen {

namespace {

// Shortest text that stays the same on every run and machine.
std::string num(double value) {
    // Keeps at most six significant digits and drops trailing zeros: 2.0 becomes "2", 0.35 stays
    // "0.35" and 100 / 3.0 becomes "33.3333". The longest such text fits well within the buffer.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

// --- Particle textures: white, so each effect's colours tint them. ---

void drawSoft(cairo_t* cr, double size) {
    // Alpha falls from 1 at the centre to 0.6 at 45 % of the radius and 0 at the edge. The paint
    // covers the whole square, but its corners lie beyond the radius and take the last stop, which
    // is transparent.
    const double c = size / 2;
    cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.45, 1, 1, 1, 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so dropping ours here is enough.
    cairo_pattern_destroy(glow);
}

// Lays a solid five-pointed star over the soft glow, which remains visible between the points.
void drawStar(cairo_t* cr, double size) {
    drawSoft(cr, size);
    const double c = size / 2;
    cairo_move_to(cr, c, 0);
    for (int i = 1; i < 10; ++i) {
        // The ten corners are 36 degrees apart and alternate between two radii. The path starts at
        // the top tip, so odd steps are the inner corners: at size 64 the radii are 32 and 12.16.
        const double r = i % 2 == 0 ? c : c * 0.38;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        cairo_line_to(cr, c + std::cos(a) * r, c + std::sin(a) * r);
    }
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

// Draws a round glow through a flattened coordinate system, which turns it into a horizontal
// streak. At size 32 it is 32 wide and 32 * 0.35 = 11.2 high.
void drawSpark(cairo_t* cr, double size) {
    const double c = size / 2;
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_scale(cr, 1, 0.35);
    cairo_pattern_t* streak = cairo_pattern_create_radial(0, 0, 0, 0, 0, c);
    cairo_pattern_add_color_stop_rgba(streak, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(streak, 1, 1, 1, 1, 0);
    cairo_set_source(cr, streak);
    cairo_arc(cr, 0, 0, c, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(streak);
    // Removes the flattening and the shifted origin, so the caller's context is as it was.
    cairo_restore(cr);
}

void drawPuff(cairo_t* cr, double size) {
    // Lumps of a cloud: overlapping soft discs, fixed so every run draws the same puff.
    const double lumps[][3] = {{0.5, 0.55, 0.32}, {0.32, 0.45, 0.22}, {0.68, 0.42, 0.24}, {0.5, 0.3, 0.2}};
    // Each entry is a centre and a radius as fractions of the size; at 64 the first lump sits at
    // 32, 35.2 with radius 20.48. Where lumps overlap their alphas build up, which makes the
    // middle of the puff denser than its rim.
    for (const auto& lump : lumps) {
        const double x = lump[0] * size, y = lump[1] * size, r = lump[2] * size;
        cairo_pattern_t* soft = cairo_pattern_create_radial(x, y, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(soft, 0, 1, 1, 1, 0.8);
        cairo_pattern_add_color_stop_rgba(soft, 1, 1, 1, 1, 0);
        cairo_set_source(cr, soft);
        cairo_arc(cr, x, y, r, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
        cairo_pattern_destroy(soft);
    }
}

// Renders one square texture at its own pixel size, independent of the asset scales.
std::string particlePng(const ParticleTexture& texture) {
    Surface surface = makeSurface(texture.size, texture.size);
    Context cr = makeContext(surface.get());
    const double s = texture.size;
    // There is no default case: a new shape needs its own line here, or its texture stays fully
    // transparent.
    switch (texture.shape) {
    case ParticleShape::Soft: drawSoft(cr.get(), s); break;
    case ParticleShape::Star: drawStar(cr.get(), s); break;
    case ParticleShape::Spark: drawSpark(cr.get(), s); break;
    case ParticleShape::Puff: drawPuff(cr.get(), s); break;
    }
    cairo_surface_flush(surface.get());
    return encodePng(surface.get());
}

// Builds the emitter table. Each texture has to name an entry of particleTextures, and the
// designated fields must follow the order of their declaration, as C++ requires; fields left out
// keep the defaults of ParticleRecipe.
std::vector<ParticleRecipe> buildParticleRecipes() {
    const Rgba none{0, 0, 0, 0};
    // Angle 270 points up and positive gravityY pulls down. The fountain shows how the numbers fit
    // together: a speed of 120 against a gravity of 150 peaks after 0.8 s at a height of 48 and is
    // back at the start after 1.6 s, which is its lifespan. Entries with emitterType 1 use radii
    // and rotation in place of speed, moving from maxRadius in to minRadius.
    return {
        // Chimneys and funnels: slow grey puffs drifting up and a little downwind.
        {.name = "smoke", .texture = "particle_puff", .maxParticles = 30, .lifespan = 3, .lifespanVariance = 0.5,
         .angle = 270, .angleVariance = 10, .speed = 25, .speedVariance = 8, .spreadX = 4, .gravityX = 4,
         .gravityY = -6, .startColor = {0.85, 0.85, 0.85, 0.6}, .startColorVariance = {0.05, 0.05, 0.05, 0.1},
         .finishColor = {0.95, 0.95, 0.95, 0}, .startSize = 16, .startSizeVariance = 4, .finishSize = 48},
        {.name = "smoke_black", .texture = "particle_puff", .maxParticles = 30, .lifespan = 3,
         .lifespanVariance = 0.5, .angle = 270, .angleVariance = 10, .speed = 28, .speedVariance = 8, .spreadX = 4,
         .gravityX = 4, .gravityY = -6, .startColor = {0.2, 0.2, 0.22, 0.75},
         .startColorVariance = {0.05, 0.05, 0.05, 0.1}, .finishColor = {0.35, 0.35, 0.35, 0}, .startSize = 18,
         .startSizeVariance = 4, .finishSize = 54},
        // Hearths and lanterns: bright, short-lived and added as light.
        {.name = "fire", .texture = "particle_soft", .maxParticles = 60, .lifespan = 0.9, .lifespanVariance = 0.3,
         .angle = 270, .angleVariance = 12, .speed = 45, .speedVariance = 15, .spreadX = 6, .gravityY = -20,
         .startColor = {1, 0.6, 0.1, 0.9}, .startColorVariance = {0, 0.15, 0.05, 0.1},
         .finishColor = {1, 0.1, 0, 0}, .startSize = 22, .startSizeVariance = 6, .finishSize = 6,
         .fAdditive = true},
        {.name = "fire_small", .texture = "particle_soft", .maxParticles = 25, .lifespan = 0.7,
         .lifespanVariance = 0.2, .angle = 270, .angleVariance = 12, .speed = 30, .speedVariance = 10,
         .spreadX = 3, .gravityY = -15, .startColor = {1, 0.65, 0.15, 0.9},
         .startColorVariance = {0, 0.15, 0.05, 0.1}, .finishColor = {1, 0.15, 0, 0}, .startSize = 12,
         .startSizeVariance = 3, .finishSize = 3, .fAdditive = true},
        // A guild's fountain: water thrown up that falls back.
        {.name = "fountain", .texture = "particle_soft", .maxParticles = 80, .lifespan = 1.6,
         .lifespanVariance = 0.2, .angle = 270, .angleVariance = 8, .speed = 120, .speedVariance = 15,
         .spreadX = 3, .gravityY = 150, .startColor = {0.65, 0.82, 1, 0.9}, .finishColor = {0.35, 0.55, 1, 0},
         .startSize = 8, .startSizeVariance = 2, .finishSize = 4},
        // Magic buildings: stars circling inwards.
        {.name = "aura_blue", .texture = "particle_star", .emitterType = 1, .maxParticles = 40, .lifespan = 2,
         .lifespanVariance = 0.4, .angle = 0, .angleVariance = 180, .maxRadius = 40, .maxRadiusVariance = 8,
         .minRadius = 5, .rotatePerSecond = 90, .rotatePerSecondVariance = 30,
         .startColor = {0.35, 0.65, 1, 0.9}, .startColorVariance = {0.1, 0.1, 0, 0.1},
         .finishColor = {0.1, 0.25, 1, 0}, .startSize = 14, .startSizeVariance = 4, .finishSize = 4,
         .rotationEnd = 180, .fAdditive = true},
        {.name = "portal", .texture = "particle_soft", .emitterType = 1, .maxParticles = 80, .lifespan = 1.5,
         .lifespanVariance = 0.3, .angle = 0, .angleVariance = 180, .maxRadius = 70, .maxRadiusVariance = 6,
         .minRadius = 0, .rotatePerSecond = 200, .rotatePerSecondVariance = 20,
         .startColor = {0.6, 0.2, 1, 1}, .startColorVariance = {0.1, 0.1, 0, 0},
         .finishColor = {0.2, 1, 0.4, 0}, .startSize = 16, .startSizeVariance = 4, .finishSize = 2,
         .fAdditive = true},
        // A flask breaking: one short splash.
        {.name = "spray", .texture = "particle_spark", .maxParticles = 50, .lifespan = 0.8,
         .lifespanVariance = 0.3, .angle = 270, .angleVariance = 60, .speed = 90, .speedVariance = 30,
         .spreadX = 4, .gravityY = 200, .startColor = {0.45, 1, 0.3, 1}, .finishColor = {0.2, 0.6, 0.1, 0},
         .startSize = 10, .startSizeVariance = 3, .finishSize = 4, .duration = 0.4},
        // One burst of stars in every direction, slowing as it spreads.
        {.name = "firework", .texture = "particle_star", .maxParticles = 120, .lifespan = 1.4,
         .lifespanVariance = 0.4, .angle = 0, .angleVariance = 180, .speed = 140, .speedVariance = 40,
         .gravityY = 60, .radialAcceleration = -40, .startColor = {1, 0.9, 0.3, 1},
         .startColorVariance = {0, 0.4, 0.4, 0}, .finishColor = {1, 0.2, 0.6, 0}, .startSize = 14,
         .startSizeVariance = 4, .finishSize = 4, .duration = 0.15, .fAdditive = true},
        // The meteor: a burning head and the smoke it leaves behind, up and to the right of it.
        {.name = "asteroidsmoke", .texture = "particle_puff", .maxParticles = 50, .lifespan = 1.5,
         .lifespanVariance = 0.3, .angle = 300, .angleVariance = 20, .speed = 20, .speedVariance = 8,
         .spreadX = 6, .spreadY = 6, .gravityY = -10, .startColor = {0.5, 0.5, 0.5, 0.6},
         .finishColor = {0.6, 0.6, 0.6, 0}, .startSize = 20, .startSizeVariance = 5, .finishSize = 60},
        {.name = "asteroid", .texture = "particle_soft", .maxParticles = 70, .lifespan = 0.6,
         .lifespanVariance = 0.2, .angle = 300, .angleVariance = 25, .speed = 60, .speedVariance = 20,
         .spreadX = 8, .spreadY = 8, .startColor = {1, 0.7, 0.2, 1}, .startColorVariance = none,
         .finishColor = {1, 0.2, 0, 0}, .startSize = 28, .startSizeVariance = 6, .finishSize = 8,
         .fAdditive = true},
    };
}

// --- Armatures ---

struct ArmaturePart {
    // Has to equal the region attribute in the recipe's skeleton text, because the same name is
    // written into the atlas.
    std::string region;
    int width = 0, height = 0;  // scale-1 pixels
    // Called with the part's scale-1 width and height. The caller has already set position, clip
    // and scaling, so the drawing code works in scale-1 units at every scale.
    std::function<void(cairo_t*, double w, double h)> draw;
};

// One animated object: its pictures and the text that puts them on bones. The name becomes both
// the folder and the stem of the three files that writeArmature produces.
struct ArmatureRecipe {
    std::string name;
    std::vector<ArmaturePart> parts;
    // The skeleton description with every length written as L(value in scale-1 pixels).
    std::function<std::string(const std::function<std::string(double)>& L)> skeleton;
};

void drawRing(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2 - 4, h / 2 - 4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    // Restored before the stroke so that the line has the same width all round; stroking under the
    // uneven scale would make it thick at the ends. The path itself survives the restore.
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.9, 0.97, 1, 0.9);
    cairo_set_line_width(cr, h / 10);
    cairo_stroke(cr);
}

void drawFoam(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    // The gradient starts from a point off centre, so the foam is brightest near its left end and
    // fades towards the rim. In a 260 wide part that point is at 130 - 0.6 * 130 = 52.
    cairo_pattern_t* foam = cairo_pattern_create_radial(-0.6, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(foam, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(foam, 1, 0.85, 0.95, 1, 0);
    cairo_set_source(cr, foam);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(foam);
    cairo_restore(cr);
}

void drawTower(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, w * 0.25, 0);
    cairo_line_to(cr, w * 0.75, 0);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.62, 0.45, 0.28);
    // Preserves the path so that the outline below follows the same shape.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.35, 0.24, 0.13);
    cairo_set_line_width(cr, w / 30);
    cairo_stroke(cr);
    // The door takes the lowest 28 % of the tower: at a height of 200 it runs from 144 to 200.
    cairo_rectangle(cr, w * 0.4, h * 0.72, w * 0.2, h * 0.28);
    cairo_set_source_rgb(cr, 0.3, 0.18, 0.1);
    cairo_fill(cr);
}

void drawBlades(cairo_t* cr, double w, double h) {
    const double c = w / 2, length = w / 2 - 2, breadth = w / 9;
    // Draws the same blade four times, each turned a further quarter about the centre. Save and
    // restore keep the turns from adding up.
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, c, h / 2);
        cairo_rotate(cr, i * std::numbers::pi / 2);
        cairo_rectangle(cr, breadth * 0.3, -breadth / 2, length - breadth * 0.3, breadth);
        cairo_set_source_rgb(cr, 0.95, 0.9, 0.78);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.45, 0.32, 0.2);
        cairo_set_line_width(cr, breadth / 8);
        cairo_stroke(cr);
        // Crossbars one breadth apart. At width 240 the breadth is 26.7 and the length 118, which
        // gives four bars, at 26.7, 53.3, 80 and 106.7.
        for (double x = breadth; x < length; x += breadth) {
            cairo_move_to(cr, x, -breadth / 2);
            cairo_line_to(cr, x, breadth / 2);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Drawn last to cover the blades' inner ends: at width 240 they begin 8 from the centre and
    // the hub's radius is 16.
    cairo_arc(cr, c, h / 2, breadth * 0.6, 0, 2 * std::numbers::pi);
    cairo_set_source_rgb(cr, 0.35, 0.24, 0.13);
    cairo_fill(cr);
}

// Builds the skeletons as text. Only lengths go through L, since times, rotations, scale factors
// and alphas are the same at every asset scale; a length written without L would be wrong at every
// scale but 1.
std::vector<ArmatureRecipe> buildArmatureRecipes() {
    return {
        // Rings spreading on the water under a ship at rest; three copies run 2 s apart.
        {.name = "float",
         .parts = {{"ring", 300, 60, drawRing}},
         .skeleton = [](const auto& L) {
             // Alpha is 0 at both ends of the run, which hides the ring's jump from 1.4 back to
             // 0.4 of its size when the animation starts over.
             return "<armature width=\"" + L(300) + "\" height=\"" + L(60) + "\">\n"
                    "  <bone name=\"root\"/>\n"
                    "  <bone name=\"ring\" parent=\"root\"/>\n"
                    "  <slot name=\"ring\" bone=\"ring\" region=\"ring\"/>\n"
                    "  <animation name=\"anim\" duration=\"6\" loop=\"true\">\n"
                    "    <timeline bone=\"ring\">\n"
                    "      <key time=\"0\" scaleX=\"0.4\" scaleY=\"0.4\" alpha=\"0\"/>\n"
                    "      <key time=\"1\" alpha=\"0.8\"/>\n"
                    "      <key time=\"6\" scaleX=\"1.4\" scaleY=\"1.4\" alpha=\"0\"/>\n"
                    "    </timeline>\n"
                    "  </animation>\n"
                    "</armature>\n";
         }},
        // Two streaks of foam trailing behind a sailing ship, swaying a little.
        {.name = "wake",
         .parts = {{"foam", 260, 40, drawFoam}},
         .skeleton = [](const auto& L) {
             // The bones point 6 degrees to either side of 180, so the streaks spread apart
             // towards the rear. The slot offset of 130 is half the foam's width, which puts the
             // foam's bright end at the bone. At 1 s both streaks have swung outwards by 3
             // degrees, while their stretch and alpha run in opposite phase.
             return "<armature width=\"" + L(280) + "\" height=\"" + L(80) + "\">\n"
                    "  <bone name=\"root\"/>\n"
                    "  <bone name=\"upper\" parent=\"root\" y=\"" + L(-6) + "\" rotation=\"186\"/>\n"
                    "  <bone name=\"lower\" parent=\"root\" y=\"" + L(6) + "\" rotation=\"174\"/>\n"
                    "  <slot name=\"upper\" bone=\"upper\" region=\"foam\" x=\"" + L(130) + "\"/>\n"
                    "  <slot name=\"lower\" bone=\"lower\" region=\"foam\" x=\"" + L(130) + "\"/>\n"
                    "  <animation name=\"anim\" duration=\"2\" loop=\"true\">\n"
                    "    <timeline bone=\"upper\">\n"
                    "      <key time=\"0\" rotation=\"186\" scaleX=\"1\" alpha=\"0.9\"/>\n"
                    "      <key time=\"1\" rotation=\"189\" scaleX=\"1.1\" alpha=\"0.6\"/>\n"
                    "      <key time=\"2\" rotation=\"186\" scaleX=\"1\" alpha=\"0.9\"/>\n"
                    "    </timeline>\n"
                    "    <timeline bone=\"lower\">\n"
                    "      <key time=\"0\" rotation=\"174\" scaleX=\"1.1\" alpha=\"0.6\"/>\n"
                    "      <key time=\"1\" rotation=\"171\" scaleX=\"1\" alpha=\"0.9\"/>\n"
                    "      <key time=\"2\" rotation=\"174\" scaleX=\"1.1\" alpha=\"0.6\"/>\n"
                    "    </timeline>\n"
                    "  </animation>\n"
                    "</armature>\n";
         }},
        // A windmill on the farm: the sails turn once a run about the hub at the top of the tower.
        {.name = "sails",
         .parts = {{"tower", 120, 200, drawTower}, {"blades", 240, 240, drawBlades}},
         .skeleton = [](const auto& L) {
             // The tower is 200 high and centred at -100, so it stands on the root with its top at
             // -200, and the hub sits 10 below that. The blades reach from -310 to -70, inside the
             // height of 320. A turn from 0 to 360 ends where it began, so the loop shows no jump.
             return "<armature width=\"" + L(240) + "\" height=\"" + L(320) + "\">\n"
                    "  <bone name=\"root\"/>\n"
                    "  <bone name=\"hub\" parent=\"root\" y=\"" + L(-190) + "\"/>\n"
                    "  <slot name=\"tower\" bone=\"root\" region=\"tower\" y=\"" + L(-100) + "\"/>\n"
                    "  <slot name=\"blades\" bone=\"hub\" region=\"blades\"/>\n"
                    "  <animation name=\"anim\" duration=\"4\" loop=\"true\">\n"
                    "    <timeline bone=\"hub\">\n"
                    "      <key time=\"0\" rotation=\"0\"/>\n"
                    "      <key time=\"4\" rotation=\"360\"/>\n"
                    "    </timeline>\n"
                    "  </animation>\n"
                    "</armature>\n";
         }},
    };
}

// The table is built on the first call and lives until the program ends, so references into it
// stay valid.
const std::vector<ArmatureRecipe>& armatureRecipes() {
    static const std::vector<ArmatureRecipe> recipes = buildArmatureRecipes();
    return recipes;
}

// Writes the texture strip, its atlas description and the skeleton of one armature at one scale.
// The first loop only measures, because the surface needs its full size before anything can be
// drawn; the second draws and describes the parts at the positions found.
void writeArmature(OutputTree& served, const std::string& folder, const ArmatureRecipe& recipe, int scale) {
    const std::string base = pictureFolder(scale) + "/" + folder + "/" + recipe.name + "/" + recipe.name;
    // One strip of parts, a gap of two pixels between them so no scale's filtering mixes neighbours.
    constexpr int kGap = 2;
    // Begins with a gap so that the left edge is kept clear as well. Parts 120 and 240 wide start
    // at 2 and 124 and make a strip of 366.
    int width = kGap, height = 0;
    std::vector<int> xs;
    for (const ArmaturePart& part : recipe.parts) {
        xs.push_back(width);
        width += pixelLength(part.width, scale) + kGap;
        height = std::max(height, pixelLength(part.height, scale));
    }
    height += 2 * kGap;
    Surface surface = makeSurface(width, height);
    Context cr = makeContext(surface.get());
    std::string atlas = "<TextureAtlas imagePath=\"" + recipe.name + "_texture.png\">\n";
    for (std::size_t i = 0; i < recipe.parts.size(); ++i) {
        const ArmaturePart& part = recipe.parts[i];
        const int pw = pixelLength(part.width, scale), ph = pixelLength(part.height, scale);
        cairo_save(cr.get());
        cairo_translate(cr.get(), xs[i], kGap);
        // The clip is set in output pixels before the scaling. Outlines that reach past a part's
        // box, like that of the tower, are cut off there instead of running into the gap.
        cairo_rectangle(cr.get(), 0, 0, pw, ph);
        cairo_clip(cr.get());
        // Uses the ratio of the actual pixel size to the scale-1 size, not 1 / scale, so the
        // drawing fills its box exactly even when the length does not divide evenly.
        cairo_scale(cr.get(), static_cast<double>(pw) / part.width, static_cast<double>(ph) / part.height);
        part.draw(cr.get(), part.width, part.height);
        // Also lifts the clip; cairo clips only ever shrink, so the next part would otherwise be
        // drawn into an empty area.
        cairo_restore(cr.get());
        atlas += "  <SubTexture name=\"" + part.region + "\" x=\"" + std::to_string(xs[i]) + "\" y=\"" +
                 std::to_string(kGap) + "\" width=\"" + std::to_string(pw) + "\" height=\"" + std::to_string(ph) +
                 "\"/>\n";
    }
    atlas += "</TextureAtlas>\n";
    cairo_surface_flush(surface.get());
    served.write(base + "_texture.png", encodePng(surface.get()));
    served.write(base + "_texture.xml", atlas);
    // Skeleton lengths are divided without rounding: -190 at scale 4 becomes "-47.5".
    served.write(base + "_skeleton.xml", recipe.skeleton([scale](double v) { return num(v / scale); }));
}

} // namespace

// The last number is the edge length in pixels. The names serve as file stems and are what the
// recipes' texture fields refer to.
const std::vector<ParticleTexture>& particleTextures() {
    static const std::vector<ParticleTexture> textures = {
        {"particle_soft", ParticleShape::Soft, 64},
        {"particle_star", ParticleShape::Star, 64},
        {"particle_spark", ParticleShape::Spark, 32},
        {"particle_puff", ParticleShape::Puff, 64},
    };
    return textures;
}

const std::vector<ParticleRecipe>& particleRecipes() {
    static const std::vector<ParticleRecipe> recipes = buildParticleRecipes();
    return recipes;
}

// Writes the same list of elements for every recipe; a literal 0 stands where a recipe has no
// field for the value. The uneven spellings, such as particleLifeSpan beside
// particleLifespanVariance, are keys of the .pex format and must stay as they are.
std::string particleConfigXml(const ParticleRecipe& r) {
    auto value = [](const char* element, double v) { return "  <" + std::string(element) + " value=\"" + num(v) + "\"/>\n"; };
    auto xy = [](const char* element, double x, double y) {
        return "  <" + std::string(element) + " x=\"" + num(x) + "\" y=\"" + num(y) + "\"/>\n";
    };
    auto colour = [](const char* element, const Rgba& c) {
        return "  <" + std::string(element) + " red=\"" + num(c.r) + "\" green=\"" + num(c.g) + "\" blue=\"" +
               num(c.b) + "\" alpha=\"" + num(c.a) + "\"/>\n";
    };
    std::string xml = "<?xml version=\"1.0\"?>\n<particleEmitterConfig>\n";
    // Names only the file, without a folder, as writeParticleFiles puts textures and
    // configurations side by side. The name goes in unescaped, so it must not contain characters
    // special to XML.
    xml += "  <texture name=\"" + r.texture + ".png\"/>\n";
    // The emitter sits at the origin, and spreadX and spreadY scatter the starting points around
    // it.
    xml += xy("sourcePosition", 0, 0) + xy("sourcePositionVariance", r.spreadX, r.spreadY);
    xml += value("speed", r.speed) + value("speedVariance", r.speedVariance);
    xml += value("particleLifeSpan", r.lifespan) + value("particleLifespanVariance", r.lifespanVariance);
    xml += value("angle", r.angle) + value("angleVariance", r.angleVariance);
    xml += xy("gravity", r.gravityX, r.gravityY);
    xml += value("radialAcceleration", r.radialAcceleration) + value("radialAccelVariance", 0);
    xml += value("tangentialAcceleration", r.tangentialAcceleration) + value("tangentialAccelVariance", 0);
    xml += colour("startColor", r.startColor) + colour("startColorVariance", r.startColorVariance);
    xml += colour("finishColor", r.finishColor) + colour("finishColorVariance", r.finishColorVariance);
    xml += value("maxParticles", r.maxParticles);
    xml += value("startParticleSize", r.startSize) + value("startParticleSizeVariance", r.startSizeVariance);
    xml += value("finishParticleSize", r.finishSize) + value("finishParticleSizeVariance", 0);
    xml += value("duration", r.duration) + value("emitterType", r.emitterType);
    xml += value("maxRadius", r.maxRadius) + value("maxRadiusVariance", r.maxRadiusVariance);
    xml += value("minRadius", r.minRadius) + value("minRadiusVariance", 0);
    xml += value("rotatePerSecond", r.rotatePerSecond) + value("rotatePerSecondVariance", r.rotatePerSecondVariance);
    xml += value("rotationStart", 0) + value("rotationStartVariance", 0);
    xml += value("rotationEnd", r.rotationEnd) + value("rotationEndVariance", 0);
    // Source alpha over the background, or added on top of it as light.
    xml += value("blendFuncSource", 770) + value("blendFuncDestination", r.fAdditive ? 1 : 771);
    xml += "</particleEmitterConfig>\n";
    return xml;
}

void writeParticleFiles(OutputTree& app) {
    for (const ParticleTexture& texture : particleTextures()) {
        app.write("particles/" + texture.name + ".png", particlePng(texture));
    }
    for (const ParticleRecipe& recipe : particleRecipes()) {
        app.write("particles/" + recipe.name + ".pex", particleConfigXml(recipe));
    }
}

// The folders that receive every armature except "sails"; a ship added here gets its files at all
// scales.
std::vector<std::string> shipFoldersWithArmatures() {
    return {"ships/knarr", "ships/galley", "ships/clipper", "ships/carrack", "ships/steamship", "ships/battleship"};
}

// Follows the order of the table and includes "sails", although that one is not written to the
// ship folders.
std::vector<std::string> armatureNames() {
    std::vector<std::string> names;
    for (const ArmatureRecipe& recipe : armatureRecipes()) names.push_back(recipe.name);
    return names;
}

// For each scale this writes two armatures to each of six ships and the sails once: 13 armatures
// of three files, 39 in all.
void writeArmatureFiles(OutputTree& served) {
    for (const int scale : kAssetScales) {
        for (const ArmatureRecipe& recipe : armatureRecipes()) {
            // The windmill belongs to no ship, so it is written once per scale to its own folder.
            // The test goes by name: if the recipe is renamed, it falls through to the ships.
            if (recipe.name == "sails") {
                writeArmature(served, kSailsFolder, recipe, scale);
                continue;
            }
            for (const std::string& ship : shipFoldersWithArmatures()) writeArmature(served, ship, recipe, scale);
        }
    }
}

} // namespace assetgen
