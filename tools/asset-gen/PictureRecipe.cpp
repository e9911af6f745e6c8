/*
 * Turns a PictureRecipe into pixels. renderPicture validates the recipe, makes a surface of the
 * rounded size and scales its context so that drawing happens in scale-1 pixels; drawPicture adds
 * the optional backdrop and hands over to drawShape, which switches on the shape. The small
 * helpers above it build paths, fill, outline and label, and they pass work along through cairo's
 * current path and source, so the order of calls matters. Later paint covers earlier paint, which
 * is how the shapes hide seams and joints.
 */
#include "tools/asset-gen/PictureRecipe.h"

#include "tools/asset-gen/Art.h"
#include "tools/asset-gen/AssetGenError.h"
#include "tools/asset-gen/Paint.h"
#include "tools/asset-gen/ScenePictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

namespace assetgen {

namespace {

constexpr int kMaxScale1Length = 8192;
constexpr const char* kLabelFont = "DejaVuSans-Bold.ttf";
constexpr Colour kWindowLight = kGlow;
constexpr Colour kSun = rgb(0xFFF2B0);

struct Box {
    double x, y, w, h;
};

// The recipe's main fill over the vertical span [y0, y1]: flat, or its gradient.
void setFill(cairo_t* cr, const PictureRecipe& recipe, double y0, double y1) {
    // Without a second colour the span is ignored and the fill is flat.
    if (!recipe.fillTo.fGiven()) {
        setColour(cr, recipe.fill);
        return;
    }
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    const Colour a = recipe.fill;
    const Colour b = recipe.fillTo;
    cairo_pattern_add_color_stop_rgba(gradient, 0, a.r / 255.0, a.g / 255.0, a.b / 255.0, a.a / 255.0);
    cairo_pattern_add_color_stop_rgba(gradient, 1, b.r / 255.0, b.g / 255.0, b.b / 255.0, b.a / 255.0);
    cairo_set_source(cr, gradient);
    // The context keeps its own reference to the gradient after cairo_set_source.
    cairo_pattern_destroy(gradient);
}

// The outline colour defaults to the set's ink. Some shapes use it for other parts too, such as
// the logo's trim and the landscape's hills.
Colour outlineOf(const PictureRecipe& recipe) { return recipe.outline.fGiven() ? recipe.outline : kInk; }

// Stroking clears the path, so this must be the last use of it.
void strokeOutline(cairo_t* cr, const PictureRecipe& recipe, double lineWidth) {
    setColour(cr, outlineOf(recipe));
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Paints the current path and uses it up. y0 and y1 should span the shape itself, or only part of
// the gradient shows on it.
void fillAndOutline(cairo_t* cr, const PictureRecipe& recipe, double y0, double y1, double lineWidth) {
    setFill(cr, recipe, y0, y1);
    cairo_fill_preserve(cr);
    strokeOutline(cr, recipe, lineWidth);
}

void roundedRect(cairo_t* cr, Box b, double radius) {
    // The radius never exceeds half a side: a 100 x 40 box asked for radius 30 gets 20, which
    // gives it round ends.
    const double r = std::min({radius, b.w / 2, b.h / 2});
    const double pi = std::numbers::pi;
    // A fresh subpath keeps cairo from drawing a line from an earlier current point to the first
    // arc. The arcs are then joined by cairo's own straight lines, which form the sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x + b.w - r, b.y + r, r, -pi / 2, 0);
    cairo_arc(cr, b.x + b.w - r, b.y + b.h - r, r, 0, pi / 2);
    cairo_arc(cr, b.x + r, b.y + b.h - r, r, pi / 2, pi);
    cairo_arc(cr, b.x + r, b.y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

// Points are fractions of w and h. The polygon is added to the current path as its own closed
// subpath, so it can be painted together with other pieces.
void polygon(cairo_t* cr, double w, double h, std::initializer_list<std::pair<double, double>> points) {
    bool fFirst = true;
    for (const auto& [px, py] : points) {
        if (fFirst) {
            cairo_move_to(cr, px * w, py * h);
            fFirst = false;
        } else {
            cairo_line_to(cr, px * w, py * h);
        }
    }
    cairo_close_path(cr);
}

// Centres the label in the box and shrinks it to fit the width. An empty label draws nothing.
void drawLabel(cairo_t* cr, const PictureRecipe& recipe, Box box) {
    if (recipe.label.empty()) {
        return;
    }
    // The recipe's own ink wins; otherwise a light fill gets dark text and a darker one gets
    // white. Only `fill` is weighed, even when the shape has a gradient.
    const Colour ink = recipe.ink.fGiven() ? recipe.ink
                                           : (luminance(recipe.fill) > 0.55 ? rgb(0x1A1A1A) : rgb(0xFFFFFF));
    cairo_save(cr);
    cairo_set_font_face(cr, fontFace(kLabelFont));
    double size = box.h * 0.6;
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, recipe.label.c_str(), &extents);
    // The text may take 86% of the box's width. In a box 200 wide the limit is 172, so text
    // measured at 344 has its size halved. It is measured again because the bearings change with
    // the size.
    if (extents.width > box.w * 0.86) {
        size *= box.w * 0.86 / extents.width;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, recipe.label.c_str(), &extents);
    }
    // The bearings run from the text origin to the inked area, so taking them off centres what is
    // seen and not the origin.
    const double x = box.x + (box.w - extents.width) / 2 - extents.x_bearing;
    const double y = box.y + (box.h - extents.height) / 2 - extents.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, recipe.label.c_str());
    // A translucent edge in the opposite brightness keeps the label readable on any fill. It is
    // stroked first, so the letters then cover its inner half.
    setColour(cr, luminance(ink) > 0.5 ? rgb(0x202020) : rgb(0xFFFFFF), 0.7);
    cairo_set_line_width(cr, size * 0.1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColour(cr, ink);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Draws the shape in a space of width x height scale-1 pixels. Positions are mostly fractions of w
// and h, while radii and thick strokes use the shorter side m, so circles stay round in oblong
// pictures.
void drawShape(cairo_t* cr, const PictureRecipe& recipe) {
    const double w = recipe.width;
    const double h = recipe.height;
    const double m = std::min(w, h);
    const double lw = kLine;
    // A stroke is centred on its path, so insetting by half the line (3 of 6) keeps the whole
    // outline inside the picture.
    const double in = lw / 2;
    const Box whole{0, 0, w, h};
    const double pi = std::numbers::pi;

    switch (recipe.shape) {
    case Shape::RoundedBox: {
        roundedRect(cr, {in, in, w - lw, h - lw}, m * 0.25);
        fillAndOutline(cr, recipe, 0, h, lw);
        // A faint white box over the upper part makes the gloss. It starts 1.5 lines in, so it
        // leaves the outline alone.
        roundedRect(cr, {lw * 1.5, lw * 1.5, w - lw * 3, h * 0.42}, m * 0.18);
        setColour(cr, rgb(0xFFFFFF), 0.18);
        cairo_fill(cr);
        if (recipe.motif != Motif::None) {
            // The motif sits at the right end: in a 400 x 100 box its side is 80, its left edge
            // 400 - 80 - 15 = 305 and its top 10. The label is still centred on the whole box and
            // painted over it.
            const double side = h * 0.8;
            drawMotif(cr, recipe.motif, w - side - h * 0.15, (h - side) / 2, side);
        }
        drawLabel(cr, recipe, whole);
        break;
    }
    // Counters is a Panel with two extra motifs, so both share the frame and the label.
    case Shape::Counters:
    case Shape::Panel: {
        const double radius = std::min(60.0, m * 0.2);
        roundedRect(cr, {in, in, w - lw, h - lw}, radius);
        fillAndOutline(cr, recipe, 0, h, lw);
        const double frame = lw * 2.5;
        roundedRect(cr, {frame, frame, w - 2 * frame, h - 2 * frame}, radius * 0.7);
        setColour(cr, outlineOf(recipe), 0.45);
        cairo_set_line_width(cr, lw * 0.5);
        cairo_stroke(cr);
        if (recipe.shape == Shape::Counters) {
            // The two motifs stack at the left, from 0.08 to 0.46 and from 0.52 to 0.9 of the
            // height.
            const double side = 0.38 * h;
            drawMotif(cr, Motif::Worker, 0.05 * w, 0.08 * h, side);
            drawMotif(cr, Motif::Coin, 0.05 * w, 0.52 * h, side);
        }
        // The title strip is a quarter of the height but at most 120, a limit reached at height
        // 480, so tall panels do not get huge titles.
        drawLabel(cr, recipe, {0, frame, w, std::min(h * 0.25, 120.0)});
        break;
    }
    case Shape::Tab: {
        const double r = m * 0.3;
        // The sides run down to the picture's lower edge with no inset, unlike the top and the
        // sides. The left side itself is the line cairo adds from this point to the first arc.
        cairo_move_to(cr, in, h);
        cairo_arc(cr, in + r, in + r, r, pi, 3 * pi / 2);
        cairo_arc(cr, w - in - r, in + r, r, 3 * pi / 2, 2 * pi);
        cairo_line_to(cr, w - in, h);
        cairo_close_path(cr);
        fillAndOutline(cr, recipe, 0, h, lw);
        drawLabel(cr, recipe, {0, h * 0.1, w, h * 0.8});
        break;
    }
    case Shape::Circle: {
        const double r = m / 2 - in;
        cairo_arc(cr, w / 2, h / 2, r, 0, 2 * pi);
        // The gradient spans the circle and not the picture, so both end colours show even when
        // the picture is tall.
        fillAndOutline(cr, recipe, h / 2 - r, h / 2 + r, lw);
        break;
    }
    case Shape::Gem: {
        polygon(cr, w, h, {{0.3, 0.12}, {0.7, 0.12}, {0.92, 0.38}, {0.5, 0.92}, {0.08, 0.38}});
        fillAndOutline(cr, recipe, 0.12 * h, 0.92 * h, lw);
        // Facet lines in a lighter tone of the fill: one across the widest part, then one zigzag
        // from the top corners down to the tip.
        setColour(cr, shade(recipe.fill, 1.6), 0.8);
        cairo_set_line_width(cr, lw * 0.5);
        cairo_move_to(cr, 0.08 * w, 0.38 * h);
        cairo_line_to(cr, 0.92 * w, 0.38 * h);
        cairo_move_to(cr, 0.3 * w, 0.12 * h);
        cairo_line_to(cr, 0.4 * w, 0.38 * h);
        cairo_line_to(cr, 0.5 * w, 0.92 * h);
        cairo_line_to(cr, 0.6 * w, 0.38 * h);
        cairo_line_to(cr, 0.7 * w, 0.12 * h);
        cairo_stroke(cr);
        drawLabel(cr, recipe, {0, 0.4 * h, w, 0.3 * h});
        break;
    }
    case Shape::Building: drawBuilding(cr, recipe); break;
    case Shape::Ship: {
        const Colour sail = recipe.fillTo.fGiven() ? recipe.fillTo : rgb(0xF4EEDC);
        // Levels 0 to 2 give one to three masts; levels outside that range are clamped, so 5 also
        // gives three.
        const int masts = 1 + std::clamp(recipe.level, 0, 2);
        // Four wave crests are drawn only under way. Each is 0.2 of the width long and starts 0.22
        // after the last, which leaves small gaps.
        if (recipe.fLit) {
            for (int i = 0; i < 4; ++i) {
                cairo_move_to(cr, (0.04 + 0.22 * i) * w, 0.9 * h);
                cairo_curve_to(cr, (0.1 + 0.22 * i) * w, 0.86 * h, (0.16 + 0.22 * i) * w, 0.94 * h, (0.24 + 0.22 * i) * w, 0.9 * h);
            }
            setColour(cr, rgb(0xFFFFFF), 0.9);
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
        }
        for (int i = 0; i < masts; ++i) {
            // Two masts stand at 0.3 and 0.7, three at 0.3, 0.5 and 0.7. A single mast is handled
            // apart, since masts - 1 would be a division by zero.
            const double x = masts == 1 ? 0.5 : 0.3 + 0.4 * i / (masts - 1);
            // A square sail on its yard, billowing forward when under way.
            const double half = masts == 1 ? 0.15 : 0.1;
            const double belly = recipe.fLit ? 0.06 : 0.015;
            cairo_move_to(cr, (x - half) * w, 0.18 * h);
            cairo_line_to(cr, (x + half) * w, 0.18 * h);
            // Both side edges bend to the right by the same belly, so the sail leans forward
            // without growing wider.
            cairo_curve_to(cr, (x + half + belly) * w, 0.28 * h, (x + half + belly) * w, 0.46 * h, (x + half) * w, 0.54 * h);
            cairo_curve_to(cr, (x + 0.4 * half) * w, 0.57 * h, (x - 0.4 * half) * w, 0.57 * h, (x - half) * w, 0.54 * h);
            cairo_curve_to(cr, (x - half + belly) * w, 0.46 * h, (x - half + belly) * w, 0.28 * h, (x - half) * w, 0.18 * h);
            cairo_close_path(cr);
            litFill(cr, sail);
            inkStroke(cr, lw * 0.8);
            cairo_move_to(cr, (x - half - 0.02) * w, 0.18 * h);
            cairo_line_to(cr, (x + half + 0.02) * w, 0.18 * h);
            setColour(cr, kWoodDark);
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
            // The mast goes over the sail and reaches 0.62, just below the hull's top at 0.6, so
            // the hull painted after the loop hides its foot.
            cairo_move_to(cr, x * w, 0.1 * h);
            cairo_line_to(cr, x * w, 0.62 * h);
            strokeOutline(cr, recipe, lw);
            polygon(cr, w, h, {{x, 0.08}, {x + 0.1, 0.11}, {x, 0.14}});
            setColour(cr, rgb(0xC0392B));
            cairo_fill(cr);
        }
        polygon(cr, w, h, {{0.06, 0.6}, {0.94, 0.6}, {0.8, 0.86}, {0.2, 0.86}});
        litFill(cr, recipe.fill);
        inkStroke(cr, lw);
        cairo_move_to(cr, 0.1 * w, 0.68 * h);
        cairo_line_to(cr, 0.9 * w, 0.68 * h);
        cairo_move_to(cr, 0.15 * w, 0.77 * h);
        cairo_line_to(cr, 0.85 * w, 0.77 * h);
        setColour(cr, shade(recipe.fill, 0.65));
        cairo_set_line_width(cr, lw * 0.6);
        cairo_stroke(cr);
        break;
    }
    case Shape::Chest: drawChest(cr, recipe); break;
    case Shape::Padlock: {
        // With y pointing down, the arc from pi to 2 pi is the upper half. The shackle comes first
        // so that the body, which starts at 0.4 of the height, covers its ends at 0.42.
        cairo_arc(cr, 0.5 * w, 0.42 * h, 0.22 * m, pi, 2 * pi);
        cairo_set_line_width(cr, 0.1 * m);
        setColour(cr, outlineOf(recipe));
        cairo_stroke(cr);
        roundedRect(cr, {0.18 * w, 0.4 * h, 0.64 * w, 0.52 * h}, 0.08 * m);
        fillAndOutline(cr, recipe, 0.4 * h, 0.92 * h, lw);
        // Circle and slot form one path and are filled together as one keyhole.
        cairo_arc(cr, 0.5 * w, 0.6 * h, 0.07 * m, 0, 2 * pi);
        cairo_rectangle(cr, 0.47 * w, 0.6 * h, 0.06 * w, 0.18 * h);
        setColour(cr, shade(recipe.fill, 0.3));
        cairo_fill(cr);
        break;
    }
    case Shape::City: {
        // Level 0 gives 3 houses and each level adds two, up to 11 at level 4; other levels are
        // clamped.
        const int houses = 3 + 2 * std::clamp(recipe.level, 0, 4);
        for (int i = 0; i < houses; ++i) {
            // Each house gets a slot of 0.86 / houses but is only 0.8 / houses wide, so a narrow
            // gap stays between neighbours at every count.
            const double x = 0.06 + 0.86 * i / houses;
            // The remainder runs 0, 1, 2 and repeats, so wall heights cycle through 0.16, 0.24 and
            // 0.32. The picture is varied yet the same on every run.
            const double hh = 0.16 + 0.08 * ((i * 7) % 3);
            cairo_rectangle(cr, x * w, (0.9 - hh) * h, 0.8 / houses * w, hh * h);
            setColour(cr, shade(recipe.fill, 0.8 + 0.1 * (i % 3)));
            cairo_fill_preserve(cr);
            strokeOutline(cr, recipe, lw * 0.5);
            polygon(cr, w, h, {{x, 0.9 - hh}, {x + 0.4 / houses, 0.82 - hh}, {x + 0.8 / houses, 0.9 - hh}});
            setColour(cr, recipe.fillTo.fGiven() ? recipe.fillTo : rgb(0xA0522D));
            cairo_fill_preserve(cr);
            strokeOutline(cr, recipe, lw * 0.5);
            const double unit = 0.8 / houses;
            cairo_rectangle(cr, (x + unit * 0.38) * w, 0.82 * h, unit * 0.24 * w, 0.08 * h);
            setColour(cr, kWoodDark);
            cairo_fill(cr);
            cairo_rectangle(cr, (x + unit * 0.3) * w, (0.9 - hh + 0.04) * h, unit * 0.4 * w, 0.05 * h);
            setColour(cr, kWindowLight);
            cairo_fill(cr);
        }
        // The tower is painted after the houses, so it stands in front of them. Its roof ends at
        // 0.16 of the height, below the label's strip, which ends at 0.14.
        cairo_rectangle(cr, 0.44 * w, 0.3 * h, 0.12 * w, 0.6 * h);
        setColour(cr, shade(recipe.fill, 0.7));
        cairo_fill_preserve(cr);
        strokeOutline(cr, recipe, lw);
        polygon(cr, w, h, {{0.42, 0.3}, {0.5, 0.16}, {0.58, 0.3}});
        setColour(cr, recipe.fillTo.fGiven() ? recipe.fillTo : rgb(0xA0522D));
        cairo_fill(cr);
        drawLabel(cr, recipe, {0, 0.0, w, 0.14 * h});
        break;
    }
    case Shape::Map: {
        roundedRect(cr, {in, in, w - lw, h - lw}, m * 0.04);
        fillAndOutline(cr, recipe, 0, h, lw);
        // The blueprint leaves the switch at its own break, so only other styles go on to the
        // island and the trail.
        if (recipe.style == kBlueprint) {
            // Drawing paper's grid under the elevation of a house in white lines.
            for (double x = 0.1; x < 0.95; x += 0.1) {
                cairo_move_to(cr, x * w, lw);
                cairo_line_to(cr, x * w, h - lw);
            }
            // The step is scaled by w / h to make square cells: at 200 x 100 the columns are 20
            // apart and the rows 0.2 * 100 = 20. The limit of 0.95 in the column loop ends it
            // after 0.9 despite rounding in the repeated additions.
            for (double y = 0.1; y < 0.95; y += 0.1 * w / h) {
                cairo_move_to(cr, lw, y * h);
                cairo_line_to(cr, w - lw, y * h);
            }
            setColour(cr, rgb(0xFFFFFF), 0.25);
            cairo_set_line_width(cr, lw * 0.3);
            cairo_stroke(cr);
            // Walls, door and windows are gathered in one path and stroked once, so overlapping
            // translucent lines do not build up.
            polygon(cr, w, h, {{0.28, 0.82}, {0.28, 0.46}, {0.5, 0.22}, {0.72, 0.46}, {0.72, 0.82}});
            cairo_rectangle(cr, 0.44 * w, 0.6 * h, 0.12 * w, 0.22 * h);
            cairo_rectangle(cr, 0.33 * w, 0.52 * h, 0.07 * w, 0.08 * h);
            cairo_rectangle(cr, 0.6 * w, 0.52 * h, 0.07 * w, 0.08 * h);
            setColour(cr, rgb(0xFFFFFF), 0.9);
            cairo_set_line_width(cr, lw * 0.6);
            cairo_stroke(cr);
            break;
        }
        // An island with a palm beside the dotted way to the cross.
        cairo_move_to(cr, 0.56 * w, 0.2 * h);
        cairo_curve_to(cr, 0.8 * w, 0.06 * h, 0.98 * w, 0.3 * h, 0.9 * w, 0.44 * h);
        cairo_curve_to(cr, 0.8 * w, 0.6 * h, 0.56 * w, 0.42 * h, 0.56 * w, 0.2 * h);
        cairo_close_path(cr);
        setColour(cr, rgb(0xD8C07A));
        cairo_fill_preserve(cr);
        setColour(cr, rgb(0x8B6F47));
        cairo_set_line_width(cr, lw * 0.6);
        cairo_stroke(cr);
        for (const auto& [x, y] : {std::pair{0.2, 0.3}, std::pair{0.36, 0.56}, std::pair{0.6, 0.7}}) {
            cairo_move_to(cr, (x - 0.04) * w, y * h);
            cairo_curve_to(cr, (x - 0.02) * w, (y - 0.03) * h, x * w, (y - 0.03) * h, (x + 0.02) * w, y * h);
        }
        setColour(cr, rgb(0x4A7FA8), 0.8);
        cairo_set_line_width(cr, lw * 0.5);
        cairo_stroke(cr);
        cairo_move_to(cr, 0.12 * w, 0.8 * h);
        cairo_curve_to(cr, 0.3 * w, 0.3 * h, 0.6 * w, 0.9 * h, 0.82 * w, 0.24 * h);
        // A single dash length serves for both the dashes and the gaps.
        const double dash = 0.03 * m;
        cairo_set_dash(cr, &dash, 1, 0);
        cairo_set_line_width(cr, lw);
        setColour(cr, rgb(0x8B0000));
        cairo_stroke(cr);
        // Dashes stay set on the context, so they are switched off before the cross, which must
        // have solid strokes.
        cairo_set_dash(cr, nullptr, 0, 0);
        // The cross is centred on (0.82, 0.24), exactly where the trail ends, and keeps the
        // trail's colour.
        cairo_move_to(cr, 0.78 * w, 0.18 * h);
        cairo_line_to(cr, 0.86 * w, 0.3 * h);
        cairo_move_to(cr, 0.86 * w, 0.18 * h);
        cairo_line_to(cr, 0.78 * w, 0.3 * h);
        cairo_set_line_width(cr, lw * 1.5);
        cairo_stroke(cr);
        break;
    }
    case Shape::Mine: drawMine(cr, recipe); break;
    case Shape::Tree: drawTree(cr, recipe); break;
    case Shape::Bag: {
        cairo_move_to(cr, 0.38 * w, 0.3 * h);
        cairo_curve_to(cr, 0.0, 0.5 * h, 0.05 * w, 0.95 * h, 0.5 * w, 0.95 * h);
        cairo_curve_to(cr, 0.95 * w, 0.95 * h, w, 0.5 * h, 0.62 * w, 0.3 * h);
        cairo_close_path(cr);
        fillAndOutline(cr, recipe, 0.3 * h, 0.95 * h, lw);
        // The tied neck overlaps the top of the sack, so it is painted after it and hides the
        // outline there.
        polygon(cr, w, h, {{0.36, 0.3}, {0.3, 0.1}, {0.5, 0.2}, {0.7, 0.1}, {0.64, 0.3}});
        setColour(cr, shade(recipe.fill, 0.8));
        cairo_fill(cr);
        polygon(cr, w, h, {{0.5, 0.5}, {0.6, 0.62}, {0.5, 0.78}, {0.4, 0.62}});
        setColour(cr, rgb(0x40E0D0));
        cairo_fill(cr);
        drawLabel(cr, recipe, {0, 0.8 * h, w, 0.2 * h});
        break;
    }
    case Shape::Person: {
        // The body is closed along the picture's lower edge, so the figure appears cut off at the
        // chest. Head, hair and face follow on top in that order.
        cairo_move_to(cr, 0.15 * w, h);
        cairo_curve_to(cr, 0.15 * w, 0.55 * h, 0.85 * w, 0.55 * h, 0.85 * w, h);
        cairo_close_path(cr);
        fillAndOutline(cr, recipe, 0.55 * h, h, lw);
        cairo_arc(cr, 0.5 * w, 0.38 * h, 0.18 * m, 0, 2 * pi);
        setColour(cr, rgb(0xF1C27D));
        cairo_fill_preserve(cr);
        strokeOutline(cr, recipe, lw * 0.6);
        // The hair is a half disc, slightly larger than the head and centred a little higher.
        // Filling closes it along a straight fringe at 0.34 of the height, above the eyes at 0.39.
        cairo_arc(cr, 0.5 * w, 0.34 * h, 0.19 * m, pi, 2 * pi);
        setColour(cr, recipe.fillTo.fGiven() ? recipe.fillTo : rgb(0x5A3A1A));
        cairo_fill(cr);
        for (const double side : {-1.0, 1.0}) {
            // Without a new subpath a line would join the two eyes.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0.5 * w + side * 0.065 * m, 0.39 * h, 0.022 * m, 0, 2 * pi);
        }
        setColour(cr, kInk);
        cairo_fill(cr);
        // With y pointing down, these angles pick the lower part of the circle, so the mouth
        // curves into a smile.
        cairo_arc(cr, 0.5 * w, 0.41 * h, 0.08 * m, 0.2 * pi, 0.8 * pi);
        inkStroke(cr, lw * 0.5);
        polygon(cr, w, h, {{0.38, 0.6}, {0.5, 0.74}, {0.62, 0.6}});
        setColour(cr, kCream);
        cairo_fill_preserve(cr);
        inkStroke(cr, lw * 0.5);
        break;
    }
    case Shape::Cross: {
        // The radius stops a whole line short of the edge, which leaves half a line of space
        // outside the outline.
        cairo_arc(cr, 0.5 * w, 0.5 * h, 0.5 * m - lw, 0, 2 * pi);
        fillAndOutline(cr, recipe, 0, h, lw);
        cairo_set_line_width(cr, 0.14 * m);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 0.32 * w, 0.32 * h);
        cairo_line_to(cr, 0.68 * w, 0.68 * h);
        cairo_move_to(cr, 0.68 * w, 0.32 * h);
        cairo_line_to(cr, 0.32 * w, 0.68 * h);
        setColour(cr, rgb(0xFFFFFF));
        cairo_stroke(cr);
        break;
    }
    case Shape::Gear: {
        constexpr int kTeeth = 8;
        const double outer = 0.5 * m - lw, inner = 0.36 * m;
        // The rim has 16 equal steps of 22.5 degrees: even ones run at the outer radius as teeth,
        // odd ones at the inner radius as gaps. The line to the new radius at the same angle a0
        // makes the flank of a tooth.
        for (int i = 0; i < 2 * kTeeth; ++i) {
            const double a0 = pi * i / kTeeth, a1 = pi * (i + 1) / kTeeth;
            const double r = i % 2 == 0 ? outer : inner;
            if (i == 0) cairo_move_to(cr, 0.5 * w + r * std::cos(a0), 0.5 * h + r * std::sin(a0));
            cairo_line_to(cr, 0.5 * w + r * std::cos(a0), 0.5 * h + r * std::sin(a0));
            cairo_line_to(cr, 0.5 * w + r * std::cos(a1), 0.5 * h + r * std::sin(a1));
        }
        cairo_close_path(cr);
        fillAndOutline(cr, recipe, 0, h, lw);
        // The hub is a disc in the outline colour, painted on and not cut out, so nothing shows
        // through it.
        cairo_arc(cr, 0.5 * w, 0.5 * h, 0.14 * m, 0, 2 * pi);
        setColour(cr, outlineOf(recipe));
        cairo_fill(cr);
        break;
    }
    case Shape::Speaker: {
        polygon(cr, w, h, {{0.12, 0.38}, {0.3, 0.38}, {0.52, 0.18}, {0.52, 0.82}, {0.3, 0.62}, {0.12, 0.62}});
        fillAndOutline(cr, recipe, 0, h, lw);
        cairo_set_line_width(cr, 0.07 * m);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Lit shows two sound waves, unlit a red cross. Both branches only build a path and choose
        // a colour; the width and cap set above and the stroke below serve both.
        if (recipe.fLit) {
            for (const double r : {0.14, 0.26}) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, 0.56 * w, 0.5 * h, r * m, -pi / 4, pi / 4);
            }
            setColour(cr, outlineOf(recipe));
        } else {
            cairo_move_to(cr, 0.62 * w, 0.36 * h);
            cairo_line_to(cr, 0.88 * w, 0.64 * h);
            cairo_move_to(cr, 0.88 * w, 0.36 * h);
            cairo_line_to(cr, 0.62 * w, 0.64 * h);
            setColour(cr, rgb(0xC62828));
        }
        cairo_stroke(cr);
        break;
    }
    case Shape::Arrow: {
        polygon(cr, w, h, {{0.32, 0.04}, {0.68, 0.04}, {0.68, 0.5}, {0.94, 0.5}, {0.5, 0.96}, {0.06, 0.5}, {0.32, 0.5}});
        fillAndOutline(cr, recipe, 0, h, lw);
        break;
    }
    case Shape::ArrowUp: {
        // The same outline as Arrow with every y replaced by 1 - y; a change to one needs the
        // mirrored change in the other to keep them a pair.
        polygon(cr, w, h, {{0.32, 0.96}, {0.68, 0.96}, {0.68, 0.5}, {0.94, 0.5}, {0.5, 0.04}, {0.06, 0.5}, {0.32, 0.5}});
        fillAndOutline(cr, recipe, 0, h, lw);
        break;
    }
    case Shape::Anvil: {
        polygon(cr, w, h, {{0.08, 0.5}, {0.92, 0.5}, {0.78, 0.64}, {0.66, 0.64}, {0.7, 0.9}, {0.3, 0.9},
                           {0.34, 0.64}, {0.22, 0.64}});
        fillAndOutline(cr, recipe, 0.5 * h, 0.9 * h, lw);
        // The hammer is drawn around its own origin, tilted 30 degrees anticlockwise. The handle
        // goes first so the head covers its end, and the head's gradient span is given in this
        // turned space. The restore undoes the tilt.
        cairo_save(cr);
        cairo_translate(cr, 0.56 * w, 0.28 * h);
        cairo_rotate(cr, -pi / 6);
        cairo_rectangle(cr, -0.03 * w, -0.02 * h, 0.32 * w, 0.06 * h);
        setColour(cr, rgb(0x8D6E63));
        cairo_fill(cr);
        cairo_rectangle(cr, -0.1 * w, -0.1 * h, 0.14 * w, 0.2 * h);
        fillAndOutline(cr, recipe, -0.1 * h, 0.1 * h, lw);
        cairo_restore(cr);
        break;
    }
    case Shape::Tick: {
        cairo_move_to(cr, 0.16 * w, 0.54 * h);
        cairo_line_to(cr, 0.42 * w, 0.8 * h);
        cairo_line_to(cr, 0.86 * w, 0.22 * h);
        cairo_set_line_width(cr, 0.16 * m);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setColour(cr, outlineOf(recipe));
        // The path is stroked twice, wide in the outline colour and then narrower in the fill,
        // which leaves a rim of (0.16 - 0.1) / 2 = 0.03 m on each side.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 0.1 * m);
        setFill(cr, recipe, 0, h);
        cairo_stroke(cr);
        break;
    }
    case Shape::Drawn: {
        Art a(cr, 0, 0, w);
        // validate() has made sure that a Drawn recipe carries a drawing, so the call needs no
        // check here.
        recipe.draw(a, recipe.level);
        break;
    }
    case Shape::Sheep: drawSheep(cr, recipe); break;
    case Shape::SheepFromAbove: drawSheepFromAbove(cr, recipe); break;
    case Shape::Icon: {
        const double side = m * 0.92;
        // The recipe's fields take on new roles here: `fill` is the motif's tint and `level` its
        // variant.
        drawMotif(cr, recipe.motif, (w - side) / 2, (h - side) / 2, side, recipe.fill, recipe.level);
        break;
    }
    case Shape::Badge: {
        const double r = m / 2 - lw;
        cairo_arc(cr, w / 2, h / 2, r, 0, 2 * pi);
        litFill(cr, recipe.fill);
        inkStroke(cr, lw);
        cairo_arc(cr, w / 2, h / 2, r - lw * 1.2, 0, 2 * pi);
        setColour(cr, shade(recipe.fill, 1.4), 0.8);
        cairo_set_line_width(cr, lw * 0.6);
        cairo_stroke(cr);
        // A square inscribed in the circle has a side of 1.414 r, so at 1.45 r only the corners of
        // the motif's square pass the disc's edge, and they stay within the outline: at m = 100
        // they reach 45.1 and the outline 47.
        const double side = r * 1.45;
        drawMotif(cr, recipe.motif, (w - side) / 2, (h - side) / 2, side, kNone, recipe.level);
        break;
    }
    case Shape::Logo: {
        const Colour trim = outlineOf(recipe);
        const Colour tail = recipe.fillTo.fGiven() ? recipe.fillTo : shade(recipe.fill, 0.7);
        // The loop draws the ribbon's two ends as mirror images. The inner edge at 0.36 from the
        // middle lies under the banner, which reaches 0.4, and the middle point, pulled inwards by
        // 0.05, cuts the swallow-tail notch.
        for (const double side : {-1.0, 1.0}) {
            const double x0 = w / 2 + side * 0.36 * w, x1 = w / 2 + side * 0.49 * w;
            cairo_move_to(cr, x0, 0.36 * h);
            cairo_line_to(cr, x1, 0.36 * h);
            cairo_line_to(cr, x1 - side * 0.05 * w, 0.6 * h);
            cairo_line_to(cr, x1, 0.84 * h);
            cairo_line_to(cr, x0, 0.84 * h);
            cairo_close_path(cr);
            litFill(cr, shade(tail, 0.9));
            inkStroke(cr, lw);
        }
        cairo_move_to(cr, 0.1 * w, 0.2 * h);
        cairo_curve_to(cr, 0.35 * w, 0.08 * h, 0.65 * w, 0.08 * h, 0.9 * w, 0.2 * h);
        cairo_line_to(cr, 0.9 * w, 0.72 * h);
        cairo_curve_to(cr, 0.65 * w, 0.6 * h, 0.35 * w, 0.6 * h, 0.1 * w, 0.72 * h);
        cairo_close_path(cr);
        setFill(cr, recipe, 0.1 * h, 0.72 * h);
        cairo_fill_preserve(cr);
        setColour(cr, trim);
        // The trim is stroked 18 wide and the ink 6 wide along the same path, which leaves 6 of
        // trim on either side of the ink. The path must be kept until the second stroke.
        cairo_set_line_width(cr, lw * 3);
        cairo_stroke_preserve(cr);
        inkStroke(cr, lw);
        cairo_move_to(cr, 0.13 * w, 0.25 * h);
        cairo_curve_to(cr, 0.36 * w, 0.14 * h, 0.64 * w, 0.14 * h, 0.87 * w, 0.25 * h);
        cairo_move_to(cr, 0.13 * w, 0.66 * h);
        cairo_curve_to(cr, 0.36 * w, 0.55 * h, 0.64 * w, 0.55 * h, 0.87 * w, 0.66 * h);
        setColour(cr, trim, 0.8);
        cairo_set_line_width(cr, lw * 0.8);
        cairo_stroke(cr);
        drawLabel(cr, recipe, {0.16 * w, 0.2 * h, 0.68 * w, 0.4 * h});
        break;
    }
    case Shape::Landscape: {
        // The scene fills the picture to its edges, with no inset and no outline. It is painted
        // from back to front: sky, sun, hills, castle, windows, label.
        cairo_rectangle(cr, 0, 0, w, h);
        setFill(cr, recipe, 0, h);
        cairo_fill(cr);
        cairo_arc(cr, 0.8 * w, 0.22 * h, 0.07 * m, 0, 2 * pi);
        setColour(cr, kSun, 0.9);
        cairo_fill(cr);
        const Colour hills = outlineOf(recipe);
        cairo_move_to(cr, 0, 0.78 * h);
        cairo_curve_to(cr, 0.3 * w, 0.66 * h, 0.6 * w, 0.86 * h, w, 0.7 * h);
        cairo_line_to(cr, w, h);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
        setColour(cr, hills);
        cairo_fill(cr);
        const Colour stone = shade(hills, 0.45);
        cairo_rectangle(cr, 0.34 * w, 0.56 * h, 0.32 * w, 0.2 * h);
        const double towerW = 0.08 * w;
        // `x` is a fraction of the width, but `top` is already multiplied by h. Wall, towers and
        // roofs gather in one path and are filled together, so their overlaps show no seams.
        for (const auto& [x, top] : {std::pair{0.31, 0.48 * h}, std::pair{0.46, 0.4 * h}, std::pair{0.61, 0.48 * h}}) {
            cairo_rectangle(cr, x * w, top, towerW, 0.78 * h - top);
            cairo_move_to(cr, x * w - 0.01 * w, top);
            cairo_line_to(cr, x * w + towerW / 2, top - 0.1 * h);
            cairo_line_to(cr, x * w + towerW + 0.01 * w, top);
            cairo_close_path(cr);
        }
        setColour(cr, stone);
        cairo_fill(cr);
        // One lit window for each tower, placed within its width.
        for (const double x : {0.36, 0.49, 0.64}) {
            cairo_rectangle(cr, x * w, 0.6 * h, 0.02 * w, 0.04 * h);
        }
        setColour(cr, kWindowLight);
        cairo_fill(cr);
        drawLabel(cr, recipe, {0, 0.04 * h, w, 0.2 * h});
        break;
    }
    }
}

} // namespace

// `scale` divides: 100 at scale 4 gives 25, and 5 at scale 2 gives 2.5, which rounds up to 3. Tiny
// lengths still get one pixel.
int pixelLength(int scale1Length, int scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(scale1Length) / scale)));
}

// Throws on the first rule a recipe breaks and names the picture where it can. Later code relies
// on these checks, for example when it divides by the width and height.
void validate(const PictureRecipe& recipe) {
    if (recipe.path.empty()) {
        throw AssetGenError("picture recipe without a path");
    }
    if (recipe.width <= 0 || recipe.height <= 0 || recipe.width > kMaxScale1Length ||
        recipe.height > kMaxScale1Length) {
        throw AssetGenError("picture \"" + recipe.path + "\" has size " + std::to_string(recipe.width) + " x " +
                            std::to_string(recipe.height) + "; sizes run from 1 to " +
                            std::to_string(kMaxScale1Length));
    }
    if (!recipe.fill.fGiven()) {
        throw AssetGenError("picture \"" + recipe.path + "\" has no fill colour");
    }
    // Comparing the two conditions catches both mistakes: a Drawn shape without a drawing, and a
    // drawing on a shape that would ignore it.
    if ((recipe.shape == Shape::Drawn) != (recipe.draw != nullptr)) {
        throw AssetGenError("picture \"" + recipe.path + "\" needs a drawing exactly when it is drawn by one");
    }
}

// Draws into whatever user space the caller has set up, in scale-1 units, and restores the
// context's state afterwards.
void drawPicture(cairo_t* cr, const PictureRecipe& recipe) {
    validate(recipe);
    cairo_save(cr);
    if (recipe.backdrop.fGiven()) {
        const double m = std::min(recipe.width, recipe.height);
        const double lw = kLine;
        roundedRect(cr, {lw / 2, lw / 2, recipe.width - lw, recipe.height - lw}, m * 0.22);
        setColour(cr, recipe.backdrop);
        cairo_fill_preserve(cr);
        setColour(cr, shade(recipe.backdrop, 0.6));
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
        // The shape shrinks to 76% with a 12% margin on each side: in a width of 100 it runs from
        // 12 to 88. Lines of fixed width shrink with it, from 6 to 4.56, while widths taken from
        // outlineHere keep their weight.
        cairo_translate(cr, recipe.width * 0.12, recipe.height * 0.12);
        cairo_scale(cr, 0.76, 0.76);
    }
    drawShape(cr, recipe);
    cairo_restore(cr);
    // A cairo context keeps its first error and ignores later drawing, so one check at the end
    // covers every call above.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        throw AssetGenError("cannot draw picture \"" + recipe.path + "\": " + cairo_status_to_string(cairo_status(cr)));
    }
}

// Validates before anything else, because the sizes are used here before drawPicture makes its own
// check.
Surface renderPicture(const PictureRecipe& recipe, int scale) {
    validate(recipe);
    const int pw = pixelLength(recipe.width, scale);
    const int ph = pixelLength(recipe.height, scale);
    Surface surface = makeSurface(pw, ph);
    Context cr = makeContext(surface.get());
    applyTextOptions(cr.get());
    // The factors come from the rounded pixel sizes and not from 1 / scale, so the drawing fills
    // the surface exactly: a width of 5 at scale 2 becomes 3 pixels and a factor of 0.6.
    cairo_scale(cr.get(), static_cast<double>(pw) / recipe.width, static_cast<double>(ph) / recipe.height);
    // Must be set before drawing, since outlineHere reads it; the horizontal factor stands for
    // both directions.
    setPixelsPerScale1(cr.get(), static_cast<double>(pw) / recipe.width);
    drawPicture(cr.get(), recipe);
    return surface;
}

} // namespace assetgen
