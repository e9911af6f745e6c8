// Halloween's monsters: each with "idle" and "hit"; the alien's heads and helmet besides, the
// demon's "diablo" skin.
#include "tools/asset-gen/FigureShapes.h"

#include <algorithm>

namespace assetgen::figures {

// Named apart: the generator's files are compiled as one unit.
namespace monsters {
namespace {

// A bone: a shaft with knuckled ends, and a hand or foot of small bones at the far end.
Draw boneLimb(int w, int h) {
    // The lambda copies w and h, so the Draw stays valid after boneLimb returns. Widths and
    // margins scale with w, while h stretches the shaft alone. For the skeleton's 90 x 330 arm the
    // shaft runs from y 18 to 267, and the lower knuckles at y 262.5 straddle its end.
    return [=](Art& a) {
        a.rounded(w * 0.38, w * 0.2, w * 0.24, h - w * 0.9, w * 0.1);
        a.paint(kBone);
        a.circle(w * 0.4, w * 0.22, w * 0.16);
        a.circle(w * 0.6, w * 0.22, w * 0.16);
        a.paint(kBone);
        a.circle(w * 0.4, h - w * 0.75, w * 0.14);
        a.circle(w * 0.6, h - w * 0.75, w * 0.14);
        a.paint(kBone);
        // Four finger or toe bones, centred at 0.2, 0.4, 0.6 and 0.8 of the width. With w = 90
        // they are 10.8 wide with gaps of 7.2, and they stop 0.07 * w short of the lower edge,
        // which leaves room for an outline.
        for (int i = 0; i < 4; ++i) {
            const double x = w * (0.2 + 0.2 * i);
            a.rounded(x - w * 0.06, h - w * 0.62, w * 0.12, w * 0.55, w * 0.06);
            a.paint(kBone);
        }
    };
}

// --- The humanoid rig most monsters stand on ---

struct Build {
    // Sizes of the four shared pictures. The same numbers place the joints in humanoid() and the
    // pictures in humanoidSlots(), so changing one moves both. They are ints, which is why the
    // halvings below divide by 2.0.
    int headW, headH, torsoW, torsoH, armW, armH, legW, legH;
};

// Bones: hips over the root, legs from the hips, the body up from the hips, arms at its shoulders,
// the head on its neck; the right limbs mirror the left ones' pictures. `margin` makes room for
// wings on either side.
FigureRig humanoid(const Build& b, double margin = 80) {
    // The wider of head and torso with both arms decides the width. The skeleton gets max(240 + 2
    // * 90, 260) + 80 = 500. The cast on headW is needed because std::max takes two arguments of
    // one type.
    const double width = std::max(b.torsoW + 2.0 * b.armW, double(b.headW)) + margin;
    // Legs and torso count at 0.95 because the parts overlap at the joints. The skeleton gets 380
    // + 323 + 260 + 40 = 1003.
    const double height = b.legH * 0.95 + b.torsoH * 0.95 + b.headH + 40;
    FigureRig rig(width, height);
    // Negative y is up: the hips stand one leg length above the root. Shoulders sit a fifth of an
    // arm's width inside the torso's edge, so that no gap opens when an arm swings; for the
    // skeleton that is x = -120 + 18 = -102. The trailing -1 is what mirrors a right limb.
    rig.bone("hips", "root", 0, -b.legH)
        .bone("legL", "hips", -b.torsoW * 0.22, 0)
        .bone("legR", "hips", b.torsoW * 0.22, 0, 0, -1)
        .bone("body", "hips", 0, 0)
        .bone("armL", "body", -b.torsoW * 0.5 + b.armW * 0.2, -b.torsoH * 0.88)
        .bone("armR", "body", b.torsoW * 0.5 - b.armW * 0.2, -b.torsoH * 0.88, 0, -1)
        .bone("head", "body", 0, -b.torsoH * 0.92);
    // The rig still has bones alone. Callers add their own bones and any slots that must lie
    // behind the figure before they call humanoidSlots().
    return rig;
}

// Hangs the pictures on the bones of humanoid(), from back to front: legs, torso, arms, head. Both
// sides share one "arm" and one "leg" picture, so the recipe must hold pictures named "head",
// "torso", "arm" and "leg".
void humanoidSlots(FigureRig& rig, const Build& b) {
    // The offsets place a picture's centre relative to its bone. Half a leg's height puts the top
    // of the leg at the hip. An arm is raised by a quarter of its width, so it turns about a point
    // inside the shoulder and not about its edge. The head's chin hangs 0.12 of its height below
    // the neck joint.
    rig.slot("legL", "legL", "leg", 0, b.legH / 2.0)
        .slot("legR", "legR", "leg", 0, b.legH / 2.0)
        .slot("torso", "body", "torso", 0, -b.torsoH / 2.0)
        .slot("armL", "armL", "arm", 0, b.armH / 2.0 - b.armW * 0.25)
        .slot("armR", "armR", "arm", 0, b.armH / 2.0 - b.armW * 0.25)
        .slot("head", "head", "head", 0, -b.headH / 2.0 + b.headH * 0.12);
}

// Breathing, a nodding head and swaying arms.
void humanoidIdle(FigureRig& rig, double reach = 1) {
    // The keys at 2 repeat those at 0, so the cycle can start again without a jump. The body sinks
    // and flattens together, as in a breath out. `reach` multiplies the arm angles alone: 1 gives
    // 4 to 12, the zombie's 2.5 gives 10 to 30. Left and right angles have opposite signs to swing
    // symmetrically.
    rig.animation("idle", 2,
                  {{"body", {{0, {{"y", 0}, {"scaleY", 1}}}, {1, {{"y", 8}, {"scaleY", 0.97}}}, {2, {{"y", 0}, {"scaleY", 1}}}}},
                   {"head", {{0, {{"rotation", -3}}}, {1, {{"rotation", 3}}}, {2, {{"rotation", -3}}}}},
                   {"armL", {{0, {{"rotation", 4 * reach}}}, {1, {{"rotation", 12 * reach}}}, {2, {{"rotation", 4 * reach}}}}},
                   {"armR", {{0, {{"rotation", -4 * reach}}}, {1, {{"rotation", -12 * reach}}}, {2, {{"rotation", -4 * reach}}}}}});
}

// A hit knocks the figure back and throws its arms up.
void humanoidHit(FigureRig& rig) {
    // The blow peaks at 0.1 and takes the remaining 0.3 to settle, so it snaps back fast and
    // recovers slowly. The arms start and end at 4 and -4, the angles at which humanoidIdle()
    // begins with a reach of 1.
    rig.animation("hit", 0.4,
                  {{"hips", {{0, {{"x", 0}}}, {0.1, {{"x", -18}}}, {0.4, {{"x", 0}}}}},
                   {"body", {{0, {{"rotation", 0}}}, {0.1, {{"rotation", -9}, {"y", 12}}}, {0.4, {{"rotation", 0}, {"y", 0}}}}},
                   {"head", {{0, {{"rotation", 0}}}, {0.1, {{"rotation", -16}}}, {0.4, {{"rotation", 0}}}}},
                   {"armL", {{0, {{"rotation", 4}}}, {0.1, {{"rotation", 50}}}, {0.4, {{"rotation", 4}}}}},
                   {"armR", {{0, {{"rotation", -4}}}, {0.1, {{"rotation", -50}}}, {0.4, {{"rotation", -4}}}}}});
}

// Builds a complete figure for monsters that need no bones beyond the humanoid ones. Figures with
// wings, a cape, a tail or spare heads call the same helpers themselves, because their extra bones
// and slots have to go in between these steps.
FigureRecipe humanoidFigure(const std::string& folder, const Build& b, Draw head, Draw torso, Draw arm, Draw leg,
                            double reach = 1) {
    // Rig and pictures come from the same Build, which keeps the joints on the drawn shoulders,
    // hips and neck. Bones come first, since slots and animations refer to them by name.
    FigureRig rig = humanoid(b);
    humanoidSlots(rig, b);
    humanoidIdle(rig, reach);
    humanoidHit(rig);
    // The picture names here are the ones humanoidSlots() asks for. The Draw parameters are taken
    // by value and moved on, so the caller may pass temporaries or named lambdas.
    return {folder,
            {{"head", b.headW, b.headH, std::move(head)},
             {"torso", b.torsoW, b.torsoH, std::move(torso)},
             {"arm", b.armW, b.armH, std::move(arm)},
             {"leg", b.legW, b.legH, std::move(leg)}},
            std::move(rig)};
}

// A std::string and not a literal, so that `+` can append a folder name. It is initialised at
// program start, so the recipes must not be called from another file's static initialiser.
const std::string kMonsters = "special_event/halloween/monster/";

// --- Skeleton: a grinning skull on a ribcage, limbs of bare bone ---

FigureRecipe skeleton() {
    // The values follow the field order of Build: head, torso, arm and leg, width before height.
    // The drawings below use coordinates inside these boxes, so the torso's spine is centred on x
    // = 120, half of 240.
    const Build b{260, 260, 240, 340, 90, 330, 100, 400};
    auto head = [](Art& a) {
        a.circle(130, 115, 105);
        a.paint(kBone);
        // The jaw starts at y 165, well inside the cranium that ends at 220, so the two shapes
        // join into one skull.
        a.rounded(65, 165, 130, 80, 25);
        a.paint(kBone);
        a.ellipse(88, 120, 30, 36);
        a.ellipse(172, 120, 30, 36);
        a.flat(kShadowInk);
        a.poly({{130, 150}, {118, 178}, {142, 178}});
        a.flat(kShadowInk);
        // Six upright strokes from x 80 to 180, gathered into one path and stroked once after the
        // loop. The crossbar at y 212 then separates the upper from the lower teeth.
        for (int i = 0; i < 6; ++i) {
            a.move(80 + i * 20, 200);
            a.line(80 + i * 20, 235);
        }
        a.stroke(kInk, 5);
        a.move(70, 212);
        a.line(190, 212);
        a.stroke(kInk, 5);
    };
    auto torso = [](Art& a) {
        a.rounded(108, 10, 24, 300, 10);
        a.paint(kBone);
        // Four pairs of ribs, 48 apart, each 10 shorter in reach than the pair above: 100, 90, 80,
        // 70. The tips curl back to 0.4 of the reach, so the top pair ends at x 80 and x 160.
        for (int i = 0; i < 4; ++i) {
            const double y = 50 + i * 48, reach = 100 - i * 10;
            // The pair is traced twice, first wide in ink and then narrower in bone, which leaves
            // an outline of (22 - 13) / 2 = 4.5 on either side. Both traces must keep the same
            // coordinates, and the ink must come first or it would hide the bone.
            a.move(120, y);
            a.curve(120 - reach, y - 10, 120 - reach, y + 40, 120 - reach * 0.4, y + 36);
            a.move(120, y);
            a.curve(120 + reach, y - 10, 120 + reach, y + 40, 120 + reach * 0.4, y + 36);
            a.stroke(kInk, 22);
            a.move(120, y);
            a.curve(120 - reach, y - 10, 120 - reach, y + 40, 120 - reach * 0.4, y + 36);
            a.move(120, y);
            a.curve(120 + reach, y - 10, 120 + reach, y + 40, 120 + reach * 0.4, y + 36);
            a.stroke(kBone, 13);
        }
        // The pelvis is painted last, over the foot of the spine, which ends at y 310.
        a.poly({{50, 280}, {190, 280}, {170, 335}, {120, 315}, {70, 335}});
        a.paint(kBone);
    };
    // The limb drawings get the same width and height that the recipe stores for their pictures,
    // so hand and foot end inside the box.
    return humanoidFigure(kMonsters + "skeleton", b, head, torso, boneLimb(b.armW, b.armH), boneLimb(b.legW, b.legH));
}

// --- Mummy: wrapped from head to foot, eyes glowing in the slit ---

void wraps(Art& a, double x, double y, double w, double h, double step) {
    // Bands start 0.6 of a step below the top and slope down by 0.45 of a step. With y = 20, h =
    // 230 and step = 34 they begin at 40.4, 74.4 and so on to 244.4, seven in all. `step` must be
    // positive, or the loop would never end.
    for (double yy = y + step * 0.6; yy < y + h; yy += step) {
        a.move(x + 4, yy);
        a.line(x + w - 4, yy + step * 0.45);
    }
    // One stroke covers the bands of the whole area. The colour is a darker shade of the cloth and
    // repeats the value in mummy(), so the two have to change together.
    a.stroke(shade(rgb(0xD9CBA3), 0.7), 4);
}

// Head, torso, arm and leg follow one pattern: a rounded block of cloth, then wraps() over exactly
// the same rectangle, then details on top.
FigureRecipe mummy() {
    const Build b{250, 260, 260, 360, 100, 340, 110, 400};
    const Colour cloth = rgb(0xD9CBA3);
    auto head = [cloth](Art& a) {
        a.rounded(25, 20, 200, 230, 90);
        a.paint(cloth);
        wraps(a, 25, 20, 200, 230, 34);
        // The slit comes after the wraps so that no band crosses it. It spans y 105 to 149, and
        // the eyes are centred in it at 127.
        a.rounded(45, 105, 160, 44, 18);
        a.flat(kShadowInk);
        glowEye(a, 90, 127, 16, 11, kEyeYellow);
        glowEye(a, 160, 127, 16, 11, kEyeYellow);
        // A loose end of bandage beside the head, traced twice like the ribs of the skeleton: ink
        // of 22 under cloth of 14 leaves an edge of 4.
        a.move(200, 60);
        a.curve(240, 70, 235, 150, 248, 200);
        a.stroke(kInk, 22);
        a.move(200, 60);
        a.curve(240, 70, 235, 150, 248, 200);
        a.stroke(cloth, 14);
    };
    auto torso = [cloth](Art& a) {
        a.rounded(20, 10, 220, 340, 60);
        a.paint(cloth);
        wraps(a, 20, 10, 220, 340, 38);
        // One broad diagonal band, darker than the cloth, breaks up the regular slope of the
        // wraps.
        a.move(60, 40);
        a.line(200, 320);
        a.stroke(shade(cloth, 0.8), 10);
    };
    auto arm = [cloth](Art& a) {
        a.rounded(15, 5, 70, 320, 32);
        a.paint(cloth);
        wraps(a, 15, 5, 70, 320, 30);
    };
    auto leg = [cloth](Art& a) {
        a.rounded(12, 5, 86, 385, 36);
        a.paint(cloth);
        wraps(a, 12, 5, 86, 385, 32);
    };
    return humanoidFigure(kMonsters + "mummy", b, head, torso, arm, leg);
}

// --- Zombie: green skin, a torn blue shirt, arms reaching forward ---

FigureRecipe zombie() {
    // The sizes feed both the rig and the limb() calls at the end, which read b directly, so the
    // arms and legs follow a change here. Head and torso are drawn with fixed coordinates and have
    // to be adjusted by hand.
    const Build b{250, 260, 250, 340, 100, 340, 110, 400};
    const Colour skin = rgb(0x8DB360), shirt = rgb(0x5A6E8C), trousers = rgb(0x6B4B2E);
    auto head = [skin](Art& a) {
        a.rounded(30, 30, 190, 215, 70);
        a.paint(skin);
        // A jagged fringe of hair over the top of the skull. Its lower points at y 55 to 80 stay
        // clear of the eyes.
        a.poly({{30, 80}, {50, 20}, {90, 45}, {120, 10}, {150, 40}, {190, 15}, {220, 80}, {180, 60}, {120, 70}, {70, 55}});
        a.paint(rgb(0x3A2A1E));
        // The eyes differ in size, 24 against 16, and the right one sits 5 lower, which gives the
        // lopsided stare.
        eye(a, 85, 125, 24, kRed);
        eye(a, 165, 130, 16, kRed);
        a.move(80, 195);
        a.curve(110, 180, 140, 210, 175, 190);
        a.stroke(kInk, 8);
        // Four short strokes across the crooked mouth, at x 95, 117, 139 and 161.
        for (int i = 0; i < 4; ++i) {
            a.move(95 + i * 22, 182);
            a.line(95 + i * 22, 205);
        }
        a.stroke(kInk, 4);
        a.move(180, 70);
        a.line(200, 110);
        a.stroke(rgb(0x7A1F1F), 6);
    };
    auto torso = [skin, shirt](Art& a) {
        a.rounded(25, 10, 200, 320, 40);
        a.paint(skin);
        // The shirt's hem zigzags between y 230 and 300, while the skin beneath reaches 330, so
        // skin shows between the rags. The skin must therefore be painted first.
        a.poly({{20, 10}, {230, 10}, {230, 240}, {200, 280}, {180, 230}, {150, 300}, {120, 240}, {90, 290}, {60, 235}, {20, 270}});
        a.paint(shirt);
        // The collar opening and the tear are not holes: they are patches of skin colour laid flat
        // over the shirt.
        a.poly({{95, 10}, {125, 60}, {155, 10}});
        a.flat(skin);
        a.poly({{60, 120}, {100, 160}, {75, 190}});
        a.flat(skin);
    };
    // The reach of 2.5 affects the idle arms alone; the hit is the shared one.
    return humanoidFigure(kMonsters + "zombie", b, head, torso, limb(b.armW, b.armH, shirt, skin, 0.45, true),
                          limb(b.legW, b.legH, trousers, skin, 0.85), 2.5);
}

// --- Cthulhu: an octopus head with a beard of tentacles, wings and claws ---

FigureRecipe cthulhu() {
    // This figure assembles its rig by hand because it needs two wing bones and an idle of its
    // own, but it still takes bones, slots and hit from the humanoid helpers.
    const Build b{320, 340, 300, 360, 120, 340, 130, 380};
    const Colour green = rgb(0x4F8F5A);
    // The margin of 160 makes the rig 300 + 240 + 160 = 700 wide, against 620 with the default, to
    // hold the wings.
    FigureRig rig = humanoid(b, 160);
    // The wings hang from the body, so they bob with its breathing. The right bone is mirrored,
    // which lets both slots use the same picture and the same offset.
    rig.bone("wingL", "body", -60, -300, 0).bone("wingR", "body", 60, -300, 0, -1);
    // These slots go in before humanoidSlots() so that the wings lie behind the figure. The offset
    // puts the bone at (265, 145) in the 270 x 210 picture, near the wing's root, and the wing
    // flaps about that point.
    rig.slot("wingL", "wingL", "wing", -130, -40).slot("wingR", "wingR", "wing", -130, -40);
    humanoidSlots(rig, b);
    humanoidHit(rig);
    // Replaces humanoidIdle(), which has no keys for the wings. Calling both would give the rig
    // two animations named "idle". The wings take opposite angles so that they beat together.
    rig.animation("idle", 2,
                  {{"body", {{0, {{"y", 0}}}, {1, {{"y", 8}}}, {2, {{"y", 0}}}}},
                   {"head", {{0, {{"rotation", -3}}}, {1, {{"rotation", 3}}}, {2, {{"rotation", -3}}}}},
                   {"wingL", {{0, {{"rotation", 0}}}, {1, {{"rotation", 14}}}, {2, {{"rotation", 0}}}}},
                   {"wingR", {{0, {{"rotation", 0}}}, {1, {{"rotation", -14}}}, {2, {{"rotation", 0}}}}},
                   {"armL", {{0, {{"rotation", 4}}}, {1, {{"rotation", 10}}}, {2, {{"rotation", 4}}}}},
                   {"armR", {{0, {{"rotation", -4}}}, {1, {{"rotation", -10}}}, {2, {{"rotation", -4}}}}}});
    auto head = [green](Art& a) {
        a.ellipse(160, 120, 140, 115);
        a.paint(green);
        // Six tentacles from x 70 to 250, starting inside the head so that their roots join it.
        // The (i % 2) term sends the tips 10 to the left and 10 to the right in turn. Each is
        // inked and coloured before the next, so neighbours overlap with clean outlines.
        for (int i = 0; i < 6; ++i) {
            const double x = 70 + i * 36;
            a.move(x, 190);
            a.curve(x - 25, 240, x + 25, 280, x - 10 + (i % 2) * 20, 335);
            a.stroke(kInk, 30);
            a.move(x, 190);
            a.curve(x - 25, 240, x + 25, 280, x - 10 + (i % 2) * 20, 335);
            a.stroke(shade(green, 1.1), 20);
        }
        glowEye(a, 110, 120, 24, 16, kEyeYellow);
        glowEye(a, 210, 120, 24, 16, kEyeYellow);
        // Narrow upright pupils, drawn last so that they lie on top of the glowing eyes.
        a.ellipse(110, 120, 5, 14);
        a.ellipse(210, 120, 5, 14);
        a.flat(kShadowInk);
    };
    auto torso = [green](Art& a) {
        a.rounded(10, 10, 280, 340, 90);
        a.paint(green);
        // Odd rows shift by 25 to stagger the spots. The rightmost one is centred at 70 + 3 * 55 +
        // 25 = 260 and ends at 274, still inside the body's edge at 290.
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 4; ++col) {
                a.circle(70 + col * 55 + (row % 2) * 25, 70 + row * 55, 14);
            }
        }
        a.flat(shade(green, 0.8));
    };
    auto wing = [green](Art& a) {
        a.poly({{260, 80}, {200, 10}, {120, 30}, {20, 10}, {50, 90}, {10, 160}, {90, 140}, {130, 200}, {170, 130}, {250, 150}});
        a.paint(shade(green, 0.6));
        // The ribs run from near the wing's root to three corners of the polygon above. The points
        // are repeated here, so a moved corner has to be changed in both places.
        for (const Point& tip : {Point{20, 10}, Point{10, 160}, Point{130, 200}}) {
            a.move(250, 90);
            a.line(tip.first, tip.second);
        }
        a.stroke(kInk, 5);
    };
    // Wing sizes are given here as numbers because Build has no field for them. The slot offset
    // above depends on them.
    return {kMonsters + "cthulhu",
            {{"head", b.headW, b.headH, head},
             {"torso", b.torsoW, b.torsoH, torso},
             {"arm", b.armW, b.armH, limb(b.armW, b.armH, green, green, 0, true)},
             {"leg", b.legW, b.legH, limb(b.legW, b.legH, shade(green, 0.85), green, 0.8, true)},
             {"wing", 270, 210, wing}},
            std::move(rig)};
}

// --- Werewolf: a wolf's head with ears and fangs on a furry body in torn trousers ---

void furEdge(Art& a, double x0, double x1, double y, double depth, Colour c) {
    // Draws a strip with seven downward points. For the torso's call, x from 10 to 280 gives a
    // step of about 38.6, with tips at y 30 + 14 = 44 and notches at 16.
    const int n = 7;
    const double step = (x1 - x0) / n;
    // The path starts directly through cairo at the left notch, and the loop continues it from
    // there.
    cairo_move_to(a.cr(), x0, y - depth);
    for (int i = 0; i < n; ++i) {
        a.line(x0 + step * (i + 0.5), y + depth);
        a.line(x0 + step * (i + 1), y - depth);
    }
    // Closes the strip along a straight upper edge, three depths above y, so the colour also
    // covers a band above the points and not just the points themselves.
    a.line(x1, y - depth * 3);
    a.line(x0, y - depth * 3);
    a.close();
    a.flat(c);
}

FigureRecipe werewolf() {
    // The arm and leg lambdas below repeat the sizes 120 x 350 and 130 x 400 as numbers, so a
    // change here must be made there too.
    const Build b{300, 300, 290, 360, 120, 350, 130, 400};
    const Colour fur = rgb(0x7A5230), belly = rgb(0xB08760), jeans = rgb(0x3F5F8F);
    auto head = [fur, belly](Art& a) {
        // The ears come before the head, whose ellipse covers their inner corners and hides the
        // seam.
        a.poly({{60, 110}, {45, 10}, {120, 70}});
        a.poly({{240, 110}, {255, 10}, {180, 70}});
        a.paint(fur);
        a.ellipse(150, 140, 110, 100);
        a.paint(fur);
        a.rounded(95, 165, 110, 110, 40);
        a.paint(belly);
        a.ellipse(150, 185, 26, 18);
        a.flat(kShadowInk);
        teeth(a, 110, 190, 245, 5, 24);
        eye(a, 105, 120, 20, kEyeYellow);
        eye(a, 195, 120, 20, kEyeYellow);
        a.poly({{75, 95}, {135, 105}, {80, 85}});
        a.poly({{225, 95}, {165, 105}, {220, 85}});
        a.flat(kShadowInk);
    };
    auto torso = [fur, belly, jeans](Art& a) {
        a.rounded(10, 20, 270, 330, 80);
        a.paint(fur);
        a.ellipse(145, 170, 80, 120);
        a.flat(belly);
        // The trousers below are painted after the fur and belly. The belly ellipse reaches y 290,
        // so the trousers' upper edge at 280 trims it.
        furEdge(a, 10, 280, 30, 14, fur);
        a.poly({{10, 280}, {280, 280}, {280, 350}, {10, 350}});
        a.paint(jeans);
        a.rect(10, 280, 270, 16);
        a.flat(rgb(0x4A3020));
    };
    auto arm = [fur, belly](Art& a) {
        // limb() returns a drawing function, which is called at once on this canvas. The paler
        // patch is then laid over the finished arm.
        limb(120, 350, fur, fur, 0, true)(a);
        a.ellipse(60, 150, 25, 80);
        a.flat(belly, 0.6);
    };
    auto leg = [fur, jeans](Art& a) {
        limb(130, 400, jeans, fur, 0.6, true)(a);
        // The ragged edge follows the limb so that its points in trouser colour fall over the fur.
        furEdge(a, 15, 115, 245, 12, jeans);
    };
    return humanoidFigure(kMonsters + "werewolf", b, head, torso, arm, leg);
}

// --- Vampire: pale face, widow's peak and fangs, black suit and a red-lined cape ---

FigureRecipe vampire() {
    const Build b{240, 270, 260, 360, 100, 340, 110, 400};
    const Colour pale = rgb(0xE8E4DC), suit = rgb(0x22202A), cape = rgb(0x8E1B22);
    FigureRig rig = humanoid(b);
    // The cape has no keys in either animation; it moves because its bone is a child of the body.
    rig.bone("cape", "body", 0, -b.torsoH * 0.9);
    // The offset of 250 is half the cape's height of 500, so its top edge hangs on the bone. The
    // slot precedes humanoidSlots(), which puts the cape behind the legs and torso.
    rig.slot("cape", "cape", "cape", 0, 250);
    humanoidSlots(rig, b);
    humanoidIdle(rig);
    humanoidHit(rig);
    auto head = [pale, suit](Art& a) {
        a.ellipse(120, 145, 85, 110);
        a.paint(pale);
        // The hair's middle point dips to y 110 on the centre line and makes the peak on the
        // forehead. It is painted over the face but before the eyes.
        a.poly({{35, 120}, {40, 40}, {120, 15}, {200, 40}, {205, 120}, {175, 70}, {120, 110}, {65, 70}});
        a.paint(suit);
        eye(a, 88, 150, 16, kRed);
        eye(a, 152, 150, 16, kRed);
        a.move(85, 210);
        a.curve(105, 225, 135, 225, 155, 210);
        a.stroke(kInk, 6);
        // The fangs mirror each other about x = 120: 95 pairs with 145, 107 with 133 and 101 with
        // 139. They follow the mouth line so that they overlap it.
        a.poly({{95, 213}, {107, 218}, {101, 238}});
        a.poly({{145, 213}, {133, 218}, {139, 238}});
        a.flatInked(kWhite);
    };
    auto torso = [pale, suit, cape](Art& a) {
        a.rounded(20, 10, 220, 340, 40);
        a.paint(suit);
        a.poly({{90, 10}, {170, 10}, {130, 150}});
        a.paint(pale);
        a.circle(130, 40, 18);
        a.paint(cape);
        // Two collar points mirrored about x = 130, the middle of the 260-wide torso.
        a.poly({{10, 0}, {80, 10}, {60, 80}});
        a.poly({{250, 0}, {180, 10}, {200, 80}});
        a.paint(cape);
    };
    auto capeDraw = [suit, cape](Art& a) {
        a.poly({{110, 0}, {310, 0}, {400, 500}, {20, 500}});
        a.paint(suit);
        // The red lining is inset from the dark cloth, by 20 at the top corners and 40 at the
        // bottom ones, which leaves the cloth as a border.
        a.poly({{130, 20}, {290, 20}, {360, 480}, {60, 480}});
        a.flat(cape);
        // Three folds fan out from the neck to x 135, 210 and 285, the quarter points of the
        // lining's lower edge from 60 to 360.
        for (int i = 1; i < 4; ++i) {
            a.move(210, 20);
            a.line(60 + i * 75, 480);
        }
        a.stroke(shade(cape, 0.7), 5);
    };
    return {kMonsters + "vampire",
            {{"head", b.headW, b.headH, head},
             {"torso", b.torsoW, b.torsoH, torso},
             {"arm", b.armW, b.armH, limb(b.armW, b.armH, suit, pale, 0.8)},
             {"leg", b.legW, b.legH, limb(b.legW, b.legH, suit, suit, 0.9)},
             {"cape", 420, 500, capeDraw}},
            std::move(rig)};
}

// --- Alien and Orvid: one space suit, two heads and a glass helmet ---

FigureRecipe alien() {
    const Build b{300, 320, 240, 320, 90, 320, 100, 380};
    const Colour suit = rgb(0xB8C4CC), green = rgb(0x8FD16A), purple = rgb(0x9B59B6);
    FigureRig rig = humanoid(b);
    // Three bones sit at the same place on the head bone. They inherit its nodding and hit, yet
    // each can be shown, hidden or animated by itself.
    rig.bone("headAlien", "head", 0, 0).bone("headOrvid", "head", 0, 0).bone("helmet", "head", 0, 0);
    // Without any head animation the figure shows the alien's head and no helmet.
    rig.hidden("headOrvid").hidden("helmet");
    // Repeats the body slots of humanoidSlots() because that function would ask for a picture
    // named "head", which this recipe does not have. Keep the two lists in step. The heads use
    // -0.38 of the height, the same as -1/2 + 0.12 there, and the helmet comes last to lie over
    // either head.
    rig.slot("legL", "legL", "leg", 0, b.legH / 2.0)
        .slot("legR", "legR", "leg", 0, b.legH / 2.0)
        .slot("torso", "body", "torso", 0, -b.torsoH / 2.0)
        .slot("armL", "armL", "arm", 0, b.armH / 2.0 - b.armW * 0.25)
        .slot("armR", "armR", "arm", 0, b.armH / 2.0 - b.armW * 0.25)
        .slot("headAlien", "headAlien", "head_alien", 0, -b.headH * 0.38)
        .slot("headOrvid", "headOrvid", "head_orvid", 0, -b.headH * 0.38)
        .slot("helmet", "helmet", "helmet", 0, -b.headH * 0.4);
    humanoidIdle(rig);
    humanoidHit(rig);
    // Keys the two head bones and leaves the parent "head" to idle and hit, so the bones do not
    // compete. Each head animation sets its own head to alpha 1 and the other to 0, so it gives
    // the right picture whichever was shown before.
    rig.animation("head-alien", 1.2,
                  {{"headAlien", {{0, {{"alpha", 1}, {"scaleY", 1}}}, {0.6, {{"alpha", 1}, {"scaleY", 1.04}}}, {1.2, {{"alpha", 1}, {"scaleY", 1}}}}},
                   {"headOrvid", {{0, {{"alpha", 0}}}}}});
    rig.animation("head-orvid", 1.2,
                  {{"headOrvid", {{0, {{"alpha", 1}, {"rotation", -4}}}, {0.6, {{"alpha", 1}, {"rotation", 4}}}, {1.2, {{"alpha", 1}, {"rotation", -4}}}}},
                   {"headAlien", {{0, {{"alpha", 0}}}}}});
    // A single key is enough, since the helmet's alpha stays constant.
    rig.animation("helmet-on", 1, {{"helmet", {{0, {{"alpha", 1}}}}}});
    auto headAlien = [green](Art& a) {
        // The antennae start at y 60, inside the outline of the skull painted afterwards, so their
        // feet are hidden.
        a.move(110, 60);
        a.line(85, 22);
        a.move(190, 60);
        a.line(215, 22);
        a.stroke(kInk, 6);
        a.circle(85, 20, 12);
        a.circle(215, 20, 12);
        a.paint(kRed);
        a.move(40, 120);
        a.curve(40, 20, 260, 20, 260, 120);
        a.curve(260, 220, 170, 300, 150, 300);
        a.curve(130, 300, 40, 220, 40, 120);
        a.close();
        a.paint(green);
        for (const double side : {-1.0, 1.0}) {
            // Slants an eye about its own centre, by -25 at x 95 and 25 at x 205. unturn() has to
            // come before the next pass, or the second eye would be turned on top of the first.
            a.turn(side * 25, 150 + side * 55, 160);
            a.ellipse(150 + side * 55, 160, 40, 24);
            a.flatInked(kShadowInk);
            a.unturn();
        }
        a.move(130, 250);
        a.curve(140, 258, 160, 258, 170, 250);
        a.stroke(kInk, 5);
    };
    auto headOrvid = [purple](Art& a) {
        a.ellipse(150, 160, 115, 130);
        a.paint(purple);
        // Both stalks go into one path, stroked in ink at 22 and then in a lighter purple at 13.
        // The two loops must trace the same curves for the outline to stay even.
        for (const double side : {-1.0, 1.0}) {
            a.move(150 + side * 100, 120);
            a.curve(150 + side * 160, 90, 150 + side * 150, 30, 150 + side * 120, 15);
        }
        a.stroke(kInk, 22);
        for (const double side : {-1.0, 1.0}) {
            a.move(150 + side * 100, 120);
            a.curve(150 + side * 160, 90, 150 + side * 150, 30, 150 + side * 120, 15);
        }
        a.stroke(shade(purple, 1.2), 13);
        eye(a, 150, 140, 50, kEyeYellow);
        teeth(a, 105, 195, 235, 6, 18);
    };
    auto helmet = [](Art& a) {
        // The glass is filled at 0.35 so that the head beneath shows through, and the same circle
        // is given again for a solid outline. A radius of 148 leaves 2 at either side of the
        // 300-wide picture.
        a.circle(150, 160, 148);
        a.flat(rgb(0xBFE6FF), 0.35);
        a.circle(150, 160, 148);
        a.ink();
        a.ellipse(90, 90, 40, 22);
        a.flat(kWhite, 0.6);
    };
    auto torso = [suit](Art& a) {
        a.rounded(20, 10, 200, 300, 50);
        a.paint(suit);
        a.rect(20, 230, 200, 26);
        a.flat(rgb(0x4A5560));
        a.circle(120, 110, 34);
        a.paint(rgb(0x3FA7D6));
        a.circle(120, 110, 14);
        a.flat(kWhite, 0.8);
    };
    // Both heads and the helmet share one 300 x 320 box, equal to b.headW and b.headH, which the
    // slot offsets rely on.
    return {kMonsters + "alien",
            {{"head_alien", 300, 320, headAlien},
             {"head_orvid", 300, 320, headOrvid},
             {"helmet", 300, 320, helmet},
             {"torso", b.torsoW, b.torsoH, torso},
             {"arm", b.armW, b.armH, limb(b.armW, b.armH, suit, green, 0.8)},
             {"leg", b.legW, b.legH, limb(b.legW, b.legH, suit, rgb(0x4A5560), 0.85)}},
            std::move(rig)};
}

// --- Ghost: a floating sheet with a wavy hem, dark eyes and an open mouth ---

FigureRecipe ghost() {
    // The ghost has no legs or torso, so it builds a small rig of its own instead of using Build.
    FigureRig rig(560, 620);
    // "float" carries the bobbing and the sideways knock, "sheet" the swaying and squashing, so
    // the two motions combine freely. The arms hang from the sheet and follow both.
    rig.bone("float", "root", 0, -80).bone("sheet", "float", 0, 0).bone("armL", "sheet", -150, -300).bone("armR", "sheet", 150, -300, 0, -1);
    // Arms come first and lie behind the sheet. Their offset puts the joint at (140, 30) in the
    // 160 x 120 picture, near the wide end of the sleeve.
    rig.slot("armL", "armL", "arm", -60, 30).slot("armR", "armR", "arm", -60, 30).slot("sheet", "sheet", "sheet", 0, -240);
    // The left arm waves twice per cycle while the right one lifts once, which keeps the figure
    // from looking symmetrical.
    rig.animation("idle", 2.4,
                  {{"float", {{0, {{"y", 0}}}, {1.2, {{"y", -40}}}, {2.4, {{"y", 0}}}}},
                   {"sheet", {{0, {{"rotation", -3}, {"scaleX", 1}}}, {1.2, {{"rotation", 3}, {"scaleX", 1.04}}}, {2.4, {{"rotation", -3}, {"scaleX", 1}}}}},
                   {"armL", {{0, {{"rotation", 0}}}, {0.6, {{"rotation", -25}}}, {1.2, {{"rotation", 0}}}, {1.8, {{"rotation", -25}}}, {2.4, {{"rotation", 0}}}}},
                   {"armR", {{0, {{"rotation", 0}}}, {1.2, {{"rotation", 20}}}, {2.4, {{"rotation", 0}}}}}});
    // The squash widens to 1.15 as it flattens to 0.85, so the sheet keeps nearly the same area.
    rig.animation("hit", 0.4,
                  {{"sheet", {{0, {{"scaleX", 1}, {"scaleY", 1}, {"rotation", 0}}}, {0.1, {{"scaleX", 1.15}, {"scaleY", 0.85}, {"rotation", -10}}}, {0.4, {{"scaleX", 1}, {"scaleY", 1}, {"rotation", 0}}}}},
                   {"float", {{0, {{"x", 0}}}, {0.1, {{"x", -25}}}, {0.4, {{"x", 0}}}}}});
    const Colour sheet = rgb(0xF4F7FF);
    auto sheetDraw = [sheet](Art& a) {
        a.move(40, 470);
        a.curve(20, 200, 60, 10, 180, 10);
        a.curve(300, 10, 340, 200, 320, 470);
        // Draws the hem from right to left in four waves of 70, each rising and then dipping. 320
        // - 4 * 70 = 40 is where the outline began, so count and width must change together for
        // the shape to close properly.
        for (int i = 0; i < 4; ++i) {
            const double x = 320 - i * 70;
            a.curve(x - 15, 440, x - 35, 440, x - 35, 470);
            a.curve(x - 35, 500, x - 55, 500, x - 70, 470);
        }
        a.close();
        a.paint(sheet);
        a.ellipse(130, 170, 24, 38);
        a.ellipse(230, 170, 24, 38);
        a.flat(kShadowInk);
        a.ellipse(180, 260, 30, 40);
        a.flat(kShadowInk);
    };
    auto arm = [sheet](Art& a) {
        a.move(150, 20);
        a.curve(90, 10, 30, 40, 20, 100);
        a.curve(50, 90, 60, 110, 80, 95);
        a.curve(110, 90, 140, 70, 150, 60);
        a.close();
        a.paint(sheet);
    };
    return {"special_event/halloween/monster/ghost", {{"sheet", 360, 500, sheetDraw}, {"arm", 160, 120, arm}}, std::move(rig)};
}

// --- Demon: horned, winged and tailed; the "diablo" skin is the crimson arch-demon ---

FigureRecipe demon() {
    const Build b{280, 300, 280, 360, 110, 340, 120, 400};
    const Colour red = rgb(0xD0402F), crimson = rgb(0x8E1B10), horn = rgb(0x3A2A22);
    // The wider margin gives 280 + 220 + 200 = 700, to hold the wings.
    FigureRig rig = humanoid(b, 200);
    // The tail hangs from the hips and not the body, so it does not bob with the breathing.
    rig.bone("wingL", "body", -70, -300).bone("wingR", "body", 70, -300, 0, -1).bone("tail", "hips", 40, -20);
    // All three slots precede humanoidSlots() and so lie behind the figure. The tail's offset puts
    // its bone at (10, 10) in the 260 x 140 picture, exactly where the tail's curve starts, so it
    // swings from its root.
    rig.slot("wingL", "wingL", "wing", -140, -30).slot("wingR", "wingR", "wing", -140, -30).slot("tail", "tail", "tail", 120, 60);
    humanoidSlots(rig, b);
    humanoidHit(rig);
    rig.animation("idle", 2,
                  {{"body", {{0, {{"y", 0}}}, {1, {{"y", 8}}}, {2, {{"y", 0}}}}},
                   {"head", {{0, {{"rotation", -3}}}, {1, {{"rotation", 3}}}, {2, {{"rotation", -3}}}}},
                   {"wingL", {{0, {{"rotation", 0}}}, {1, {{"rotation", 16}}}, {2, {{"rotation", 0}}}}},
                   {"wingR", {{0, {{"rotation", 0}}}, {1, {{"rotation", -16}}}, {2, {{"rotation", 0}}}}},
                   {"tail", {{0, {{"rotation", 0}}}, {1, {{"rotation", 12}}}, {2, {{"rotation", 0}}}}},
                   {"armL", {{0, {{"rotation", 4}}}, {1, {{"rotation", 10}}}, {2, {{"rotation", 4}}}}},
                   {"armR", {{0, {{"rotation", -4}}}, {1, {{"rotation", -10}}}, {2, {{"rotation", -4}}}}}});
    // Maps slot names to replacement pictures. Wings and tail are not listed and keep their
    // pictures in this skin.
    rig.skin("diablo", {{"head", "head_diablo"}, {"torso", "torso_diablo"}, {"armL", "arm_diablo"}, {"armR", "arm_diablo"},
                        {"legL", "leg_diablo"}, {"legR", "leg_diablo"}});
    // A factory: called with a colour and a horn style, it returns the drawing for one skin. The
    // inner lambda copies what it uses, so it outlives this call.
    auto head = [horn](Colour skin, bool fCurled) {
        return [=](Art& a) {
            if (fCurled) {
                for (const double side : {-1.0, 1.0}) {
                    a.move(140 + side * 60, 90);
                    // The control height -10 + 40 equals the 30 in the second trace, so ink and
                    // horn follow the same curve.
                    a.curve(140 + side * 150, 60, 140 + side * 150, -10 + 40, 140 + side * 100, 15);
                }
                a.stroke(kInk, 34);
                for (const double side : {-1.0, 1.0}) {
                    a.move(140 + side * 60, 90);
                    a.curve(140 + side * 150, 60, 140 + side * 150, 30, 140 + side * 100, 15);
                }
                a.stroke(horn, 24);
            } else {
                a.poly({{70, 100}, {50, 10}, {110, 80}});
                a.poly({{210, 100}, {230, 10}, {170, 80}});
                a.paint(horn);
            }
            // The face is painted after either kind of horn and covers the roots.
            a.move(50, 130);
            a.curve(50, 50, 230, 50, 230, 130);
            a.curve(230, 230, 170, 290, 140, 295);
            a.curve(110, 290, 50, 230, 50, 130);
            a.close();
            a.paint(skin);
            glowEye(a, 100, 145, 20, 12, kEyeYellow);
            glowEye(a, 180, 145, 20, 12, kEyeYellow);
            a.poly({{70, 120}, {125, 135}, {75, 108}});
            a.poly({{210, 120}, {155, 135}, {205, 108}});
            a.flat(kShadowInk);
            a.move(90, 215);
            a.curve(115, 240, 165, 240, 190, 215);
            a.stroke(kInk, 7);
            teeth(a, 105, 175, 222, 4, 14);
            // The curled version also gets a pointed beard, which ends at y 300, the bottom edge
            // of the picture.
            if (fCurled) {
                a.poly({{125, 260}, {155, 260}, {140, 300}});
                a.paint(horn);
            }
        };
    };
    auto torso = [](Colour skin) {
        return [=](Art& a) {
            a.rounded(15, 10, 250, 340, 70);
            a.paint(skin);
            a.move(80, 90);
            a.curve(110, 120, 170, 120, 200, 90);
            a.move(100, 180);
            a.line(180, 180);
            a.move(100, 240);
            a.line(180, 240);
            a.stroke(shade(skin, 0.7), 6);
            a.rect(15, 300, 250, 50);
            a.paint(rgb(0x2A1A14));
        };
    };
    auto wing = [](Art& a) {
        a.poly({{270, 90}, {210, 10}, {130, 40}, {30, 0}, {60, 80}, {10, 170}, {100, 140}, {150, 210}, {180, 130}, {260, 160}});
        a.paint(rgb(0x4A1A1A));
        // The ribs end on corners of the polygon above; keep the repeated points equal.
        for (const Point& tip : {Point{30, 0}, Point{10, 170}, Point{150, 210}}) {
            a.move(260, 100);
            a.line(tip.first, tip.second);
        }
        a.stroke(kInk, 5);
    };
    auto tail = [red](Art& a) {
        a.move(10, 10);
        a.curve(120, 20, 150, 120, 230, 100);
        a.stroke(kInk, 26);
        a.move(10, 10);
        a.curve(120, 20, 150, 120, 230, 100);
        a.stroke(red, 16);
        // The arrowhead's notch at x 228 sits over the end of the curve at 230 and hides it.
        a.poly({{215, 70}, {255, 100}, {215, 130}, {228, 100}});
        a.paint(red);
    };
    // Both versions of a part have the same size, so one set of slot offsets serves both skins.
    return {kMonsters + "demon",
            {{"head", b.headW, b.headH, head(red, false)},
             {"head_diablo", b.headW, b.headH, head(crimson, true)},
             {"torso", b.torsoW, b.torsoH, torso(red)},
             {"torso_diablo", b.torsoW, b.torsoH, torso(crimson)},
             {"arm", b.armW, b.armH, limb(b.armW, b.armH, red, red, 0, true)},
             {"arm_diablo", b.armW, b.armH, limb(b.armW, b.armH, crimson, crimson, 0, true)},
             {"leg", b.legW, b.legH, limb(b.legW, b.legH, rgb(0x2A1A14), red, 0.5, true)},
             {"leg_diablo", b.legW, b.legH, limb(b.legW, b.legH, rgb(0x2A1A14), crimson, 0.5, true)},
             {"wing", 280, 220, wing},
             {"tail", 260, 140, tail}},
            std::move(rig)};
}

// --- Krampus: shaggy and dark, long curved horns, a lolling red tongue, a birch switch ---

FigureRecipe krampus() {
    const Build b{320, 360, 320, 400, 130, 380, 140, 420};
    const Colour fur = rgb(0x3B2A20), face = rgb(0x6E4A3A), horn = rgb(0xD8C8A8);
    auto head = [fur, face, horn](Art& a) {
        // The horns are stroked before the head, whose ellipse hides their roots at y 110.
        for (const double side : {-1.0, 1.0}) {
            a.move(160 + side * 50, 110);
            a.curve(160 + side * 130, 90, 160 + side * 150, 40, 160 + side * 120, 5);
        }
        a.stroke(kInk, 34);
        for (const double side : {-1.0, 1.0}) {
            a.move(160 + side * 50, 110);
            a.curve(160 + side * 130, 90, 160 + side * 150, 40, 160 + side * 120, 5);
        }
        a.stroke(horn, 24);
        a.ellipse(160, 190, 120, 120);
        a.paint(fur);
        a.ellipse(160, 205, 80, 95);
        a.paint(face);
        glowEye(a, 125, 175, 18, 12, kEyeYellow);
        glowEye(a, 195, 175, 18, 12, kEyeYellow);
        a.ellipse(160, 250, 50, 26);
        a.flat(kShadowInk);
        teeth(a, 115, 205, 236, 6, 14);
        // The tongue follows the mouth and teeth so that it hangs out over them.
        a.move(170, 255);
        a.curve(180, 300, 150, 320, 175, 355);
        a.stroke(kInk, 30);
        a.move(170, 255);
        a.curve(180, 300, 150, 320, 175, 355);
        a.stroke(rgb(0xD0404A), 20);
    };
    auto torso = [fur](Art& a) {
        a.rounded(15, 10, 290, 380, 90);
        a.paint(fur);
        // Seven slanting tufts, with every second one 30 lower, so that they do not form a
        // straight row.
        for (int i = 0; i < 7; ++i) {
            a.move(40 + i * 40, 60 + (i % 2) * 30);
            a.line(30 + i * 40, 140 + (i % 2) * 30);
        }
        a.stroke(shade(fur, 1.4), 5);
        // A chain of seven links, running from (30, 100) to (282, 310). All the outlines are drawn
        // before any iron, so that one link's ink does not cut across its neighbour's metal.
        for (int i = 0; i < 7; ++i) {
            a.ellipse(30 + i * 42, 100 + i * 35, 22, 13);
            a.ink();
        }
        for (int i = 0; i < 7; ++i) {
            a.ellipse(30 + i * 42, 100 + i * 35, 22, 13);
            a.stroke(kIron, 6);
        }
    };
    auto arm = [fur](Art& a) {
        // The numbers repeat b.armW and b.armH and must follow them. The twigs are drawn over the
        // hand and fan out from a spacing of 22 to one of 30.
        limb(130, 380, fur, fur, 0, true)(a);
        for (int i = 0; i < 5; ++i) {
            a.move(20 + i * 22, 300);
            a.line(5 + i * 30, 375);
        }
        a.stroke(rgb(0x8A6A40), 5);
    };
    auto leg = [fur](Art& a) {
        a.rounded(15, 5, 110, 340, 45);
        a.paint(fur);
        // The inner point at (70, 385) cuts a notch into the lower edge and makes the hoof cloven.
        a.poly({{20, 350}, {120, 350}, {125, 415}, {75, 415}, {70, 385}, {65, 415}, {15, 415}});
        a.paint(kShadowInk);
    };
    return humanoidFigure(kMonsters + "krampus", b, head, torso, arm, leg);
}

// --- T-Rex: side view, big jaw that snaps, tiny arms and a swinging tail ---

FigureRecipe trex() {
    FigureRig rig(1100, 760);
    // Seen from the side and facing right, so there are near and far legs instead of mirrored
    // ones. The jaw is a child of the neck: it follows the head and can still open by itself.
    rig.bone("hips", "root", 0, -330)
        .bone("legB", "hips", -40, 0)
        .bone("legF", "hips", 60, 0)
        .bone("tail", "hips", -150, -60)
        .bone("body", "hips", 0, 0)
        .bone("arm", "body", 200, -80)
        .bone("neck", "body", 230, -170)
        .bone("jaw", "neck", 90, 20);
    // The far leg lies behind the body and the near leg in front, with one picture for both. The
    // jaw goes in before the head, so the upper jaw covers the hinge.
    rig.slot("legB", "legB", "leg", 0, 150)
        .slot("tail", "tail", "tail", -180, 10)
        .slot("body", "body", "body", 40, -90)
        .slot("legF", "legF", "leg", 0, 150)
        .slot("arm", "arm", "arm", 20, 45)
        .slot("jaw", "jaw", "jaw", 90, 15)
        .slot("head", "neck", "head", 120, -40);
    // The jaw turns by 8 here and by 30 in the hit, where the neck's jerk adds to it.
    rig.animation("idle", 2,
                  {{"body", {{0, {{"y", 0}, {"scaleY", 1}}}, {1, {{"y", 6}, {"scaleY", 0.97}}}, {2, {{"y", 0}, {"scaleY", 1}}}}},
                   {"tail", {{0, {{"rotation", -4}}}, {1, {{"rotation", 6}}}, {2, {{"rotation", -4}}}}},
                   {"neck", {{0, {{"rotation", 0}}}, {1, {{"rotation", 4}}}, {2, {{"rotation", 0}}}}},
                   {"jaw", {{0, {{"rotation", 0}}}, {1, {{"rotation", 8}}}, {2, {{"rotation", 0}}}}},
                   {"arm", {{0, {{"rotation", 0}}}, {1, {{"rotation", 20}}}, {2, {{"rotation", 0}}}}}});
    rig.animation("hit", 0.4,
                  {{"hips", {{0, {{"x", 0}}}, {0.1, {{"x", -25}}}, {0.4, {{"x", 0}}}}},
                   {"neck", {{0, {{"rotation", 0}}}, {0.1, {{"rotation", -18}}}, {0.4, {{"rotation", 0}}}}},
                   {"jaw", {{0, {{"rotation", 0}}}, {0.1, {{"rotation", 30}}}, {0.4, {{"rotation", 0}}}}},
                   {"tail", {{0, {{"rotation", 0}}}, {0.1, {{"rotation", 12}}}, {0.4, {{"rotation", 0}}}}}});
    const Colour green = rgb(0x5E8C3A), belly = rgb(0xC9D48A);
    auto body = [green, belly](Art& a) {
        a.ellipse(260, 160, 250, 150);
        a.paint(green);
        a.ellipse(300, 230, 170, 70);
        a.flat(belly);
        // Six plates of 60 side by side along the back. The third and fourth start 10 higher at
        // their left corner, near the top of the body's curve.
        for (int i = 0; i < 6; ++i) {
            a.poly({{90 + i * 60, 30 - (i == 2 || i == 3 ? 10 : 0)}, {120 + i * 60, 0}, {150 + i * 60, 30}});
            a.paint(shade(green, 0.7));
        }
    };
    auto head = [green](Art& a) {
        // The head's lower edge is flat at y 150, and the row of teeth uses the same height.
        a.move(10, 110);
        a.curve(10, 20, 120, 5, 220, 30);
        a.curve(300, 50, 310, 110, 300, 150);
        a.line(30, 150);
        a.close();
        a.paint(green);
        eye(a, 110, 65, 20, kEyeYellow);
        a.ellipse(275, 80, 10, 6);
        a.flat(kShadowInk);
        teeth(a, 60, 300, 150, 10, 22);
    };
    auto jaw = [green, belly](Art& a) {
        a.move(0, 10);
        a.line(240, 10);
        a.curve(250, 40, 230, 80, 150, 85);
        a.curve(60, 85, 10, 60, 0, 10);
        a.close();
        a.paint(belly);
        teeth(a, 20, 235, 12, 9, 18, false);
        // A green lip is stroked last along the jaw's upper edge and covers the base of the teeth.
        a.move(10, 10);
        a.line(240, 10);
        a.stroke(green, 8);
    };
    auto tail = [green](Art& a) {
        // The tail tapers to a point at the left. Its broad end, from y 20 to 150, is tucked
        // behind the body, whose slot comes later.
        a.move(420, 20);
        a.curve(300, 10, 120, 60, 0, 90);
        a.curve(130, 110, 300, 140, 420, 150);
        a.close();
        a.paint(green);
    };
    auto leg = [green](Art& a) {
        a.ellipse(90, 90, 80, 95);
        a.paint(green);
        a.rounded(60, 140, 60, 140, 25);
        a.paint(green);
        a.poly({{30, 270}, {160, 270}, {175, 300}, {20, 300}});
        a.paint(green);
        // Three claws, 22 apart, point forward past the foot; the last tip is at x 138 + 44 = 182,
        // within the picture's width of 190.
        for (int i = 0; i < 3; ++i) {
            a.poly({{110 + i * 22, 290}, {130 + i * 22, 290}, {138 + i * 22, 308}});
            a.flatInked(kBone);
        }
    };
    auto arm = [green](Art& a) {
        a.rounded(10, 5, 30, 80, 14);
        a.paint(green);
        a.poly({{15, 80}, {60, 75}, {55, 95}});
        a.paint(green);
    };
    return {kMonsters + "trex",
            {{"body", 520, 320, body},
             {"head", 320, 180, head},
             {"jaw", 260, 100, jaw},
             {"tail", 430, 170, tail},
             {"leg", 190, 320, leg},
             {"arm", 80, 110, arm}},
            std::move(rig)};
}

}  // namespace
}  // namespace monsters

// Builds every recipe afresh on each call and returns them in the order of the list below.
std::vector<FigureRecipe> halloweenFigures() {
    using namespace monsters;
    std::vector<FigureRecipe> recipes;
    // The list holds pointers to functions of one type, taking nothing and returning a
    // FigureRecipe; a different signature would not compile here. A new monster is generated once
    // its function is added to this list.
    for (auto* make : {skeleton, mummy, zombie, cthulhu, werewolf, vampire, alien, ghost, demon, krampus, trex}) {
        recipes.push_back(make());
    }
    return recipes;
}

}  // namespace assetgen::figures
