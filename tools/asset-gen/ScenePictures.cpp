/*
 * Paints the detailed subjects among the pictures (buildings, sheep from the side and from above,
 * trees, mines and chests) as cairo paths sized from a recipe. Each public function wraps the
 * caller's context in an Art whose units run 100 across the picture's width, so coordinates read
 * as percentages of the width, and most derive a ground or centre line from the height-to-width
 * ratio. Paint order is the only depth there is: parts go on from back to front, and later ones
 * hide the feet and seams of earlier ones. The small helpers at the top serve the building alone,
 * and nothing is kept between calls except what has been drawn on the context.
 */
#include "tools/asset-gen/ScenePictures.h"

#include "tools/asset-gen/Art.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

Colour given(Colour c, Colour fallback) { return c.fGiven() ? c : fallback; }

// Three puffs climb from (x, y), each 3 to the right of and 7 above the last, with radii 3.5, 5
// and 6.5, so the plume widens as it drifts.
void smoke(Art& a, double x, double y) {
    for (int i = 0; i < 3; ++i) {
        a.circle(x + 3 * i, y - 7 * i, 3.5 + 1.5 * i);
        a.flat(rgb(0xB8B8B8), 0.75);
    }
}

// (x, y) is the top left of the box round the window, arch included. The arch is a half circle of
// radius w / 2, so h must exceed w / 2 for the sides to have any length.
void window(Art& a, double x, double y, double w, double h, bool fLit) {
    a.move(x, y + h);
    a.line(x, y + w / 2);
    // With y pointing down, the angles from pi to 2 pi run from the left side over the top to the
    // right; cairo_arc itself joins the current point to the start of the arc.
    cairo_arc(a.cr(), x + w / 2, y + w / 2, w / 2, kPi, 2 * kPi);
    a.line(x + w, y + h);
    a.close();
    a.flatInked(fLit ? rgb(0xFFF1A8) : rgb(0x4A5A70));
    if (fLit) {
        a.circle(x + w / 2, y + h / 2, w);
        a.flat(kGlow, 0.25);
    }
    a.move(x + w / 2, y + 1);
    a.line(x + w / 2, y + h);
    a.stroke(kInk, 1);
}

// (x, y) is the foot of the pole, so callers pass the point of the roof it stands on. The pole
// takes 12 units above it and the pennant flies 9 to the right.
void flag(Art& a, double x, double y, Colour c) {
    a.move(x, y);
    a.line(x, y - 12);
    a.stroke(kInk, 1.2);
    a.poly({{x, y - 12}, {x + 9, y - 10}, {x, y - 7}});
    a.paint(c);
}

// A round tower with a cone roof.
void tower(Art& a, double x, double base, double w, double top, Colour wall, Colour roof, bool fFlag) {
    // Here `top` is where the wall ends, not the tip: the cone rises another 1.1 * w above it,
    // 15.4 for the towers 14 wide, and the flag below repeats that sum to stand on the tip.
    a.rect(x, top, w, base - top);
    a.paint(shade(wall, 0.92));
    a.poly({{x - 2, top}, {x + w / 2, top - w * 1.1}, {x + w + 2, top}});
    a.paint(roof);
    window(a, x + w / 2 - 2, top + 6, 4, 7, false);
    if (fFlag) flag(a, x + w / 2, top - w * 1.1, kFlagRed);
}

}  // namespace

// How much larger than the grandest a building of each level is drawn about the middle of its
// ground: the small ones fill their frame too, so that a list's picture or the dark one of a level not
// built yet reads as the building, while each level still stands taller than the last.
constexpr double kBuildingZoom[] = {1.5, 1.3, 1.05, 1.0};

// Works in two spaces: the ground in the plain frame, then the building in one enlarged by the
// level's zoom. The style picks the parts behind the walls, the wall finish and the roof over
// them, and the walls are painted in between so that they cover the lower ends of what stands
// behind.
void drawBuilding(cairo_t* cr, const PictureRecipe& recipe) {
    // The picture's height in Art units, less 8 percent kept below the ground line; a square
    // picture gives 92. The width is a divisor here, so it must not be zero.
    const double ground = 100.0 * recipe.height / recipe.width * 0.92;
    // The level indexes kBuildingZoom, which has four entries, so it is held to 0..3; a level of 7
    // draws as 3.
    const int level = std::clamp(recipe.level, 0, 3);
    const double zoom = kBuildingZoom[level];
    const Colour wall = recipe.fill;
    const Colour roof = given(recipe.fillTo, shade(wall, 0.6));
    const double bw = 44 + 8 * level;
    const double left = 50 - bw / 2, right = 50 + bw / 2;
    // For a square picture, level 0 has one storey of 16 and its wall top at 76, while level 3 has
    // four of 13 and its top at 40.
    const double storey = 16 - level;  // the first storey stands taller, the grand ones keep in the frame
    const double top = ground - storey * (1 + level);
    // A length of the building measured in the frame.
    auto inFrame = [zoom](double x) { return 50 + (x - 50) * zoom; };
    {
        // The ground reaches a little past the building and its towers, not across the frame, so
        // its dark picture keeps the building's outline; the fence runs on beside it.
        Art frame(cr, 0, 0, recipe.width);
        // This ellipse is drawn unzoomed, so the building's half width must be scaled by hand: at
        // level 0 it is (22 + 8) * 1.5 = 45, under the cap of 48.
        const double groundHalf = std::min(48.0, (bw / 2 + (level >= 2 ? 13 : 0) + 8) * zoom);
        frame.ellipse(50, ground + 1, level >= 1 ? 48 : groundHalf, 5);
        frame.paint(kLeaf);
        if (level >= 1) {
            for (double x = 4; x < 97; x += 5) {
                if (x > inFrame(left - 16) && x < inFrame(right + 15)) continue;
                frame.rect(x, ground - 6, 2.2, 7);
                frame.flatInked(kWood);
            }
        }
    }
    // Scaling the width alone would grow the building from the top left corner; the offsets hold
    // the point (50, ground) still. For a width of 200 and a zoom of 1.5 the origin moves to -50
    // and the width becomes 300, so x = 50 lands at -50 + 150 = 100, still the middle.
    const double unit = recipe.width / 100.0;
    Art a(cr, 50 * unit * (1 - zoom), ground * unit * (1 - zoom), recipe.width * zoom);

    // Each tower overlaps the main wall by one unit and is painted before it, so no gap shows at
    // the joint.
    if (level >= 2) tower(a, left - 13, ground, 14, top - 8, wall, roof, level >= 3);
    if (level >= 3) tower(a, right - 1, ground, 14, top - 4, wall, roof, true);

    // Behind the walls: chimneys, domes, spires.
    const Roof form = static_cast<Roof>(recipe.style);
    // The chimney runs 2 units below the wall top, where the walls cover it, and the roof painted
    // later hides more of it. The factory's stands 26 above the walls to clear its saw-tooth roof.
    if (form == kPitched || form == kFactory) {
        const double cx = form == kFactory ? right - 12 : left + bw * 0.2;
        const double cTop = form == kFactory ? top - 26 : top - 14 - bw * 0.1;
        a.rect(cx, cTop, 7, top - cTop + 2);
        a.paint(form == kFactory ? rgb(0x8A4B3A) : shade(wall, 0.7));
        if (recipe.fLit) smoke(a, cx + 4, cTop - 5);
    }
    if (form == kDome) {
        a.rect(50 - bw * 0.3, top - 6, bw * 0.6, 7);
        a.paint(shade(wall, 0.9));
        a.move(50 - bw * 0.3, top - 6);
        cairo_arc(a.cr(), 50, top - 6, bw * 0.3, kPi, 2 * kPi);
        a.close();
        a.paint(roof);
        a.rect(49, top - 6 - bw * 0.3 - 6, 2, 7);
        a.paint(kGold);
    }
    if (form == kSpire) {
        a.poly({{50 - bw * 0.18, top + 1}, {50, top - 34 - 4 * level}, {50 + bw * 0.18, top + 1}});
        a.paint(roof);
        a.circle(50, top - 34 - 4 * level, 2.5);
        a.paint(kGold);
    }

    a.rect(left, top, bw, ground - top);
    a.paint(wall);
    if (form == kCastle || form == kTemple) {
        // Courses lie half a storey apart and stop short of the ground line. They gather in one
        // path and are stroked together after the loop.
        for (double y = top + storey / 2; y < ground; y += storey / 2) {
            a.move(left + 1, y);
            a.line(right - 1, y);
        }
        a.stroke(shade(wall, 0.75), 0.8);
    }
    if (form == kTemple) {
        for (int i = 0; i <= 4; ++i) {
            // Five columns 4 wide, with 2 units left free at both ends: at level 0 the step is (44
            // - 8) / 4 = 9, so they start at 30, 39, 48, 57 and 66.
            a.rect(left + 2 + (bw - 8) * i / 4, top + 3, 4, ground - top - 5);
            a.paint(shade(wall, 1.15));
        }
        a.rect(left - 3, ground - 3, bw + 6, 3);
        a.paint(shade(wall, 0.85));
    }

    // The roof over the walls.
    switch (form) {
    case kPitched:
        a.poly({{left - 4, top + 1}, {50, top - 10 - bw * 0.22}, {right + 4, top + 1}});
        a.paint(roof);
        break;
    case kCastle:
        // Seven merlons, each as wide as the gap after it. The bound sits a unit short of `right`
        // so that rounding in the repeated sum cannot let in an eighth at the very edge.
        for (double x = left; x < right - 1; x += bw / 7) {
            a.rect(x, top - 6, bw / 14, 7);
            a.paint(wall);
        }
        // Painted after the merlons to cover their feet.
        a.rect(left - 1, top - 1, bw + 2, 3);
        a.paint(roof);
        break;
    case kFactory:
        for (int i = 0; i < 3; ++i) {
            // Each tooth is upright on its left and slopes down to the foot of the next.
            const double x = left + bw * i / 3;
            a.poly({{x, top + 1}, {x, top - 10}, {x + bw / 3, top + 1}});
            a.paint(roof);
        }
        break;
    case kTemple:
        a.poly({{left - 5, top + 1}, {50, top - 8 - bw * 0.08}, {right + 5, top + 1}});
        a.paint(roof);
        break;
    case kDome:
    case kSpire:
        a.rect(left - 2, top - 2, bw + 4, 4);
        a.paint(roof);
        break;
    }

    // Windows on every storey but the door's half of the ground floor.
    const int perRow = 2 + level / 2;
    for (int s = 0; s <= level; ++s) {
        const double y = ground - storey * (s + 1) + 3;
        for (int i = 0; i < perRow; ++i) {
            const double x = left + bw * (i + 0.5) / perRow - 2.5;
            // x + 2.5 is the window's centre. Two to a row they sit at least 11 from the middle
            // and stay; three to a row, at levels 2 and 3, the middle one would fall on the door
            // and is left out.
            if (s == 0 && std::abs(x + 2.5 - 50) < 9) continue;
            window(a, x, y, 5, 8, recipe.fLit);
        }
    }
    a.move(45, ground);
    a.line(45, ground - 8);
    cairo_arc(a.cr(), 50, ground - 8, 5, kPi, 2 * kPi);
    a.line(55, ground);
    a.close();
    a.paint(kWoodDark);

    // The pitched case repeats the height of the roof's peak from the switch above; change both
    // together or the flag leaves the ridge.
    if (level >= 3) flag(a, 50, form == kPitched ? top - 10 - bw * 0.22 : top - 6, kFlagRed);

    // The kind's sign on its post, right of the door.
    if (recipe.motif != Motif::None) {
        // The disc has a radius of 8, and the second limit keeps its right edge at 96 in the frame
        // once zoomed. At level 0, right + 6 is 78 but the limit is 50 + 30.7 - 8 = 72.7, which
        // wins.
        const double sx = std::min(right + 6, 50 + 46 / zoom - 8), sy = ground - 16;
        a.rect(sx - 1, sy, 2, ground - sy);
        a.paint(kWoodDark);
        a.circle(sx, sy, 8);
        a.paint(kCream);
        drawMotif(a.cr(), recipe.motif, sx - 6, sy - 6, 12);
    }
}

// The head and ears go on first so that the fleece overlaps the neck. The body is centred on the
// picture's height.
void drawSheepFromAbove(cairo_t* cr, const PictureRecipe& recipe) {
    Art a(cr, 0, 0, recipe.width);
    const double cy = 50.0 * recipe.height / recipe.width;
    const Colour dark = rgb(0x3A302A);
    // The ears, then the head, in front to the right.
    a.ellipse(76, cy - 13, 6, 4);
    a.paint(dark);
    a.ellipse(76, cy + 13, 6, 4);
    a.paint(dark);
    a.ellipse(84, cy, 12, 9);
    a.paint(dark);
    // The fleece: a cloud of curls round the back. Light, so that the game's tint colours it.
    const double cx = 42, rx = 28, ry = cy - 14;
    auto fleece = [&] {
        for (int i = 0; i < 12; ++i) {
            const double angle = 2 * kPi * i / 12;
            a.circle(cx + rx * std::cos(angle), cy + ry * std::sin(angle), 9);
        }
        a.ellipse(cx, cy, rx, ry);
    };
    // The fleece is filled, outlined and filled again. Outlining the path also inks the arcs where
    // circles overlap inside the body, and the second fill covers those, leaving only the outer
    // edge. The first fill must preserve the path for the outline to use it.
    fleece();
    setColour(cr, recipe.fill);
    cairo_fill_preserve(cr);
    a.ink();
    fleece();
    setColour(cr, recipe.fill);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        // Without a new subpath cairo would join each curl to the end of the last with a straight
        // line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx - 16 + 8 * i, cy - 4 + (i % 2) * 8, 3.5, kPi * 0.9, kPi * 2.3);
    }
    a.stroke(shade(recipe.fill, 0.75), 1.3);
}

// Only the ground shadow and the foot of the trunk follow the picture's height; the crown,
// branches and bark marks have fixed places. The lowest mark ends at y = 121, so it lies on the
// trunk only in a tall picture: 100 by 130 puts the ground at 123.5.
void drawTree(cairo_t* cr, const PictureRecipe& recipe) {
    Art a(cr, 0, 0, recipe.width);
    const double ground = 100.0 * recipe.height / recipe.width * 0.95;
    const Colour leaf = recipe.fill;
    const Colour bark = given(recipe.fillTo, rgb(0x6B4423));
    a.ellipse(50, ground, 34, 5);
    a.flat(shade(kLeaf, 0.7), 0.6);
    a.move(36, ground);
    a.curve(44, ground - 8, 44, ground - 30, 45, 70);
    a.line(55, 70);
    a.curve(56, ground - 30, 56, ground - 8, 64, ground);
    a.close();
    a.paint(bark);
    // The branches end inside leaf clusters, and the crown painted later hides their tips and the
    // top of the trunk.
    a.poly({{46, 86}, {28, 66}, {31, 63}, {49, 78}});
    a.paint(bark);
    a.poly({{54, 80}, {72, 60}, {75, 63}, {55, 88}});
    a.paint(bark);
    for (const double y : {100.0, 112.0}) {
        a.move(48, y);
        a.curve(50, y + 3, 51, y + 6, 50, y + 9);
    }
    a.stroke(shade(bark, 0.6), 1.2);

    // The crown: one outlined mass of leaf clusters, lit from the top left.
    struct Cluster {
        double x, y, r;
    };
    const Cluster clusters[] = {{50, 26, 22}, {30, 40, 18}, {70, 40, 18}, {20, 58, 14}, {80, 58, 14},
                                {38, 60, 18}, {62, 60, 18}, {50, 46, 22}, {50, 68, 14}};
    auto crown = [&] {
        for (const Cluster& c : clusters) a.circle(c.x, c.y, c.r);
    };
    // Ink under the fill, twice as wide: only the outer half of the outline shows.
    crown();
    inkStroke(cr, 2 * a.lineWidth());
    crown();
    setColour(cr, leaf);
    cairo_fill(cr);
    // The shadow circles are shifted down and right and would spill past the crown's edge, so they
    // are clipped to it. The save and restore pair matters because a cairo clip can otherwise only
    // shrink, and it would cut off whatever is drawn next.
    cairo_save(cr);
    crown();
    cairo_clip(cr);
    for (const Cluster& c : clusters) {
        a.circle(c.x + c.r * 0.25, c.y + c.r * 0.3, c.r * 0.9);
        a.flat(shade(leaf, 0.78));
    }
    // A separate loop, so that no cluster's shadow falls over a neighbour's highlight.
    for (const Cluster& c : clusters) {
        a.circle(c.x - c.r * 0.2, c.y - c.r * 0.25, c.r * 0.62);
        a.flat(shade(leaf, 1.25));
    }
    cairo_restore(cr);
    for (const Cluster& c : clusters) {
        a.move(c.x - c.r * 0.5, c.y - c.r * 0.15);
        a.curve(c.x - c.r * 0.3, c.y - c.r * 0.55, c.x + c.r * 0.1, c.y - c.r * 0.6, c.x + c.r * 0.3, c.y - c.r * 0.45);
    }
    a.stroke(shade(leaf, 1.5), 1.2, 0.8);
}

// Side view, facing left. The legs come first so that the body covers their tops, and the head
// last so that it stands before the body. `fLit` swaps the fleece for a smaller bare body and
// drops the tail and the tuft on the head.
void drawSheep(cairo_t* cr, const PictureRecipe& recipe) {
    Art a(cr, 0, 0, recipe.width);
    const double ground = 100.0 * recipe.height / recipe.width * 0.94;
    const Colour legs = rgb(0x3A302A);
    a.ellipse(54, ground, 36, 4);
    a.flat(shade(kLeaf, 0.6), 0.5);
    for (const double x : {34.0, 44.0, 64.0, 74.0}) {
        a.rounded(x - 2.5, ground - 24, 5, 24, 2);
        a.paint(legs);
    }
    const bool fShorn = recipe.fLit;
    if (fShorn) {
        a.ellipse(56, ground - 30, 26, 14);
        a.paint(rgb(0xE9D2C2));
    } else {
        // The fleece: a cloud of curls round the body.
        const double cx = 56, cy = ground - 32, rx = 30, ry = 19;
        for (int i = 0; i < 14; ++i) {
            const double angle = 2 * kPi * i / 14;
            a.circle(cx + rx * std::cos(angle), cy + ry * std::sin(angle), 8.5);
        }
        a.ellipse(cx, cy, rx, ry);
        setColour(cr, recipe.fill);
        cairo_fill_preserve(cr);
        a.ink();
        // The same outline again, filled to cover the ink inside the body as in the view from
        // above; both loops must trace the same circles.
        for (int i = 0; i < 14; ++i) {
            const double angle = 2 * kPi * i / 14;
            a.circle(cx + rx * std::cos(angle), cy + ry * std::sin(angle), 8.5);
        }
        a.ellipse(cx, cy, rx, ry);
        setColour(cr, recipe.fill);
        cairo_fill(cr);
        for (int i = 0; i < 9; ++i) {
            // Nine curls in two rows, five above and four below, with every odd one 3 units lower
            // to break up the lines.
            const double x = cx - 20 + 10 * (i % 5), y = cy - 8 + 10 * (i / 5) + (i % 2) * 3;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 3.2, kPi * 0.9, kPi * 2.3);
        }
        a.stroke(shade(recipe.fill, 0.75), 1.3);
        a.ellipse(cx - 8, cy - 9, 12, 5);
        a.flat(rgb(0xFFFFFF), 0.6);
        a.circle(cx + rx + 6, cy - 4, 5);
        a.paint(recipe.fill);
    }
    // The head, in front on the left.
    const double hx = 22, hy = ground - 40;
    a.ellipse(hx - 9, hy - 2, 7, 3.5);
    a.paint(legs);
    a.ellipse(hx + 9, hy - 4, 7, 3.5);
    a.paint(legs);
    a.ellipse(hx, hy + 2, 9, 12);
    a.paint(legs);
    if (!fShorn) {
        for (int i = 0; i < 3; ++i) a.circle(hx - 5 + 5 * i, hy - 9, 4.5);
        a.paint(recipe.fill);
    }
    for (const double x : {hx - 4, hx + 4}) {
        a.circle(x, hy, 2.2);
        a.flat(rgb(0xFFFFFF));
        a.circle(x + 0.5, hy + 0.3, 1);
        a.flat(kInk);
    }
}

// Two separate drawings share the ground line, the ore colour and the lantern: the quarry returns
// early, and any other style falls through to the shaft.
void drawMine(cairo_t* cr, const PictureRecipe& recipe) {
    Art a(cr, 0, 0, recipe.width);
    const double ground = 100.0 * recipe.height / recipe.width * 0.96;
    const Colour rock = recipe.fill;
    const Colour ore = given(recipe.fillTo, rgb(0xD0D0D0));
    // (x, y) is the middle of the lantern's body; its hook reaches 8 units above that, which is
    // what callers line up with a beam.
    auto lantern = [&](double x, double y) {
        a.circle(x, y, 10);
        a.flat(kGlow, 0.35);
        a.rounded(x - 3, y - 4, 6, 8, 1.5);
        a.paint(kGlow);
        a.move(x, y - 4);
        a.line(x, y - 8);
        a.stroke(kInk, 1.2);
    };
    // The face, ledges and blocks all take the ore colour, so the recipe's `fill` has no effect on
    // a quarry.
    if (recipe.style == kQuarry) {
        // A stepped face cut into the ground, blocks ready at its foot and a crane to lift them.
        const double steps[][3] = {{6, 94, 30}, {14, 86, 46}, {24, 78, 60}};
        // Each row holds the left foot, the right foot and the height of the top. All steps reach
        // down to the ground and run from the tallest to the lowest, so each covers the one behind
        // except for its upper part and sides. Reordering the rows would bury the front steps.
        for (const auto& step : steps) {
            a.poly({{step[0], ground}, {step[0] + 4, step[2]}, {step[1] - 4, step[2]}, {step[1], ground}});
            a.paint(shade(ore, 0.9));
            a.rect(step[0] + 4, step[2] - 3, step[1] - step[0] - 8, 3);
            a.flatInked(shade(ore, 1.3));
        }
        for (const double x : {30.0, 44.0, 58.0}) {
            a.move(x, 64);
            a.line(x + 3, 74);
        }
        a.stroke(shade(ore, 0.55), 1.2);
        a.isoBox(60, ground - 10, 14, 10, 6, ore);
        a.isoBox(76, ground - 10, 12, 10, 6, shade(ore, 0.95));
        a.isoBox(67, ground - 20, 12, 9, 6, shade(ore, 1.05));
        a.rect(10, 10, 4, ground - 10);
        a.paint(kWood);
        a.poly({{12, 12}, {46, 22}, {46, 25}, {12, 17}});
        a.paint(kWood);
        a.move(44, 24);
        a.line(44, 44);
        a.stroke(kInk, 1);
        a.isoBox(39, 44, 10, 7, 4, ore);
        if (recipe.fLit) lantern(16, 32);
        return;
    }
    // A shaft into a hillside: a timber frame round the dark mouth, rails out to a full cart.
    a.move(0, ground);
    a.curve(6, 30, 30, 8, 54, 10);
    a.curve(76, 12, 96, 30, 100, ground);
    a.close();
    a.paint(rock);
    for (const auto& [x, y] : {Point{20, 34}, Point{78, 30}, Point{86, 56}, Point{14, 60}, Point{56, 22}}) {
        a.poly({{x - 4, y}, {x, y - 3}, {x + 4, y - 1}, {x + 3, y + 3}, {x - 2, y + 3}});
        a.paint(ore);
    }
    a.move(34, ground);
    a.line(34, 46);
    cairo_arc(cr, 50, 46, 16, kPi, 2 * kPi);
    a.line(66, ground);
    a.close();
    a.flatInked(rgb(0x1A1410));
    if (recipe.fLit) {
        a.circle(50, ground - 14, 16);
        a.flat(kGlow, 0.25);
    }
    // The sleepers shorten from a half width of 11 to 6.5 as they go back, keeping just outside
    // the rails, which close from 10 to 5. They are stroked first so that the rails lie on top.
    for (int i = 0; i < 4; ++i) {
        const double y = ground - 3 - 7 * i, half = 11 - 1.5 * i;
        a.move(50 - half, y);
        a.line(50 + half, y);
    }
    a.stroke(kWood, 2);
    a.move(40, ground);
    a.line(45, ground - 28);
    a.move(60, ground);
    a.line(55, ground - 28);
    a.stroke(kIron, 1.5);
    for (const double x : {28.0, 68.0}) {
        a.rect(x, 34, 5, ground - 34);
        a.paint(kWood);
    }
    // The beam goes over the tops of the posts and the crown of the arch. Its lower edge at 36 is
    // where the lantern's hook ends, 44 - 8.
    a.rect(25, 30, 50, 6);
    a.paint(kWood);
    if (recipe.fLit) lantern(50, 44);
    a.poly({{72, ground - 14}, {94, ground - 14}, {92, ground - 4}, {74, ground - 4}});
    a.paint(kIron);
    for (int i = 0; i < 4; ++i) {
        // Lumps 5 wide, set side by side along the cart's rim from 74 to 94.
        a.poly({{74 + 5 * i, ground - 14}, {76 + 5 * i, ground - 19}, {79 + 5 * i, ground - 14}});
        a.paint(ore);
    }
    for (const double x : {77.0, 89.0}) {
        a.circle(x, ground - 3, 3);
        a.paint(kWoodDark);
    }
}

// The layout is fixed and ignores the picture's height: the shadow ends at y = 78, so a picture
// lower than 0.78 of its width cuts it off. Kinds add up: 1 brings corner plates, 2 rivets, 3 gold
// fittings and, while closed, a jewel on the lid.
void drawChest(cairo_t* cr, const PictureRecipe& recipe) {
    Art a(cr, 0, 0, recipe.width);
    const Colour body = recipe.fill;
    const Colour band = recipe.style >= 3 ? kGold : kIron;
    const int kind = std::clamp(recipe.style, 0, 3);
    const double top = 36, bottom = 72, left = 10, right = 90;
    a.ellipse(50, bottom + 2, 44, 4);
    a.flat(kInk, 0.3);
    // The lid, and the treasure when open, come before the box so that its front covers their
    // lower parts. Coins centred at 35 reach down to 40, but show only above the rim at 36.
    if (recipe.fLit) {
        a.poly({{left + 2, top}, {right - 2, top}, {right - 8, 8}, {left + 8, 8}});
        a.paint(shade(body, 0.7));
        a.rect(left + 2, top - 4, right - left - 4, 6);
        a.flat(rgb(0x2A1A0A));
        a.circle(50, top - 4, 30);
        a.flat(kGlow, 0.3);
        for (int i = 0; i < 9; ++i) {
            a.circle(18 + 8 * i, top - 1 - 3 * (i % 3), 5);
            a.paint(kGold);
        }
        a.poly({{44, top - 10}, {50, top - 16}, {56, top - 10}, {50, top - 4}});
        a.paint(rgb(0x40C8E0));
    } else {
        a.move(left, top);
        // A cubic curve does not reach its control points: with ends at 36 and controls at 14 the
        // lid peaks at 0.25 * 36 + 0.75 * 14 = 19.5. The jewel's tip at 20 just fits beneath that.
        a.curve(left, 14, right, 14, right, top);
        a.close();
        a.paint(shade(body, 1.1));
        // These x positions match the straps on the box below, so each band runs unbroken over lid
        // and front; move both together.
        for (const double x : {left + 12, right - 18}) {
            a.move(x, top);
            a.curve(x, 21, x + 6, 21, x + 6, top);
            a.line(x + 6, top);
            a.close();
            a.paint(band);
        }
    }
    a.rect(left, top, right - left, bottom - top);
    a.paint(body);
    for (double y = top + 9; y < bottom - 2; y += 9) {
        a.move(left + 2, y);
        a.line(right - 2, y);
    }
    a.stroke(shade(body, 0.7), 0.9);
    for (const double x : {left + 12, right - 18}) {
        a.rect(x, top, 6, bottom - top);
        a.paint(band);
    }
    if (kind >= 1) {
        for (const double x : {left, right - 8}) {
            for (const double y : {top, bottom - 8}) {
                a.rect(x, y, 8, 8);
                a.paint(band);
            }
        }
    }
    if (kind >= 2) {
        for (double x = left + 4; x < right - 2; x += 8) {
            a.circle(x, bottom - 3, 1.2);
            a.flat(shade(band, 1.3));
        }
    }
    // The clasp is painted last because it spans the seam between lid and box, from 33 to 47.
    if (!recipe.fLit) {
        a.rounded(44, top - 3, 12, 14, 2);
        a.paint(kGold);
        a.circle(50, top + 3, 1.6);
        a.flat(kInk);
        if (kind >= 3) {
            a.poly({{50, 20}, {55, 25}, {50, 30}, {45, 25}});
            a.paint(rgb(0xE53950));
        }
    }
}

}  // namespace assetgen
