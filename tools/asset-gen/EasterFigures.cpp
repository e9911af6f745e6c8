// Easter's hare: sitting side on in its coat "hare1", with idle and run cycles and the five items its
// levels show.
#include "tools/asset-gen/FigureShapes.h"

#include <cmath>

namespace assetgen::figures {

namespace {

// The base of the whole coat. The lighter areas are shades of it, so a change here recolours them
// too: 1.35 lifts the red channel from 176 to 176 + 79 * 0.35, stored as 203.
constexpr Colour kFur = rgb(0xB08050);

}  // namespace

// Builds the rig first and the drawings second, and the two halves meet only by name. A slot's
// third argument has to equal the name of a part below, and the animations address bones by the
// names given here, so a rename must be made everywhere.
FigureRecipe easterHare() {
    // The snapshot's box: the whole hare shows in a list picture.
    FigureRig rig(380, 256);
    // Each item hangs on what it dresses: item1 and item2 on the body, item3 on the ear earF,
    // item4 and item5 on the head. Parents come before their children in this chain.
    rig.bone("body", "root", -20, -55)
        .bone("legB", "body", -60, 0)
        .bone("legF", "body", 50, 10)
        .bone("tail", "body", -105, -40)
        .bone("head", "body", 70, -60)
        .bone("earB", "head", -10, -40, -12)
        .bone("earF", "head", 12, -40, 8)
        .bone("item1", "body", 40, -60)
        .bone("item2", "body", 0, -25)
        .bone("item3", "earF", 5, -55)
        .bone("item4", "head", 0, 45)
        .bone("item5", "head", 0, -40);
    // Hidden from the start; the "0. item" animations further down set alpha to 1 on the matching
    // bone.
    for (const char* item : {"item1", "item2", "item3", "item4", "item5"}) rig.hidden(item);
    // Both ears use the one picture "ear" and differ only in their bones, so a change to that
    // drawing shows on both.
    rig.slot("earB", "earB", "ear", 0, -45)
        .slot("tail", "tail", "tail", 0, 0)
        .slot("legB", "legB", "haunch", 0, -10)
        .slot("body", "body", "body", 0, -30)
        .slot("item2", "item2", "basket", 0, 0)
        .slot("legF", "legF", "leg", 0, 5)
        .slot("head", "head", "head", 10, 0)
        .slot("earF", "earF", "ear", 0, -45)
        .slot("item1", "item1", "scarf", 0, 0)
        .slot("item3", "item3", "flower", 0, 0)
        .slot("item4", "item4", "bow", 0, 0)
        .slot("item5", "item5", "crown", 0, 0);
    // The hare's set asks for its coat by name; it is the slots' own pictures.
    rig.skin("hare1", {});
    // Every track ends on the value it starts with, so the cycle repeats without a jump. The ears
    // peak at different times, earF at 0.2 and earB at 1.2, which keeps them from moving as a
    // pair.
    rig.animation("1. idle cycle", 2,
                  {{"body", {{0, {{"scaleY", 1}}}, {1, {{"scaleY", 1.03}}}, {2, {{"scaleY", 1}}}}},
                   {"head", {{0, {{"rotation", 0}}}, {1, {{"rotation", 3}}}, {2, {{"rotation", 0}}}}},
                   {"earF", {{0, {{"rotation", 0}}}, {0.2, {{"rotation", 12}}}, {0.4, {{"rotation", 0}}}, {2, {{"rotation", 0}}}}},
                   {"earB", {{0, {{"rotation", 0}}}, {1.2, {{"rotation", -6}}}, {2, {{"rotation", 0}}}}}});
    // The legs swing against each other: at 0.25, when the body is at y -30, legB has gone from 25
    // to -35 and legF from -30 to 30. All tracks are back at their first value at 0.5.
    rig.animation("2. run cycle", 0.5,
                  {{"body", {{0, {{"y", 0}, {"rotation", 0}}}, {0.25, {{"y", -30}, {"rotation", -8}}}, {0.5, {{"y", 0}, {"rotation", 0}}}}},
                   {"legB", {{0, {{"rotation", 25}}}, {0.25, {{"rotation", -35}}}, {0.5, {{"rotation", 25}}}}},
                   {"legF", {{0, {{"rotation", -30}}}, {0.25, {{"rotation", 30}}}, {0.5, {{"rotation", -30}}}}},
                   {"earF", {{0, {{"rotation", -30}}}, {0.25, {{"rotation", -40}}}, {0.5, {{"rotation", -30}}}}},
                   {"earB", {{0, {{"rotation", -40}}}, {0.25, {{"rotation", -50}}}, {0.5, {{"rotation", -40}}}}}});
    // Makes "0. item 1" to "0. item 5", one for each item bone. Alpha is 1 in all three keys, so
    // the item stays visible throughout while it rocks between -4 and 4.
    for (int item = 1; item <= 5; ++item) {
        const std::string bone = "item" + std::to_string(item);
        rig.animation("0. item " + std::to_string(item), 1.6,
                      {{bone, {{0, {{"alpha", 1}, {"rotation", -4}}}, {0.8, {{"alpha", 1}, {"rotation", 4}}}, {1.6, {{"alpha", 1}, {"rotation", -4}}}}}});
    }

    std::vector<FigurePart> parts;
    // A part is a name, a box and a drawing in that box's coordinates. Shapes have to stay inside
    // the box: the body's large ellipse covers 8 to 192 of 200 across and 14 to 146 of 150 down.
    parts.push_back({"body", 200, 150, [](Art& a) {
                         a.ellipse(100, 80, 92, 66);
                         a.paint(kFur);
                         a.ellipse(125, 95, 45, 40);
                         a.flat(shade(kFur, 1.35));
                     }});
    parts.push_back({"head", 120, 100, [](Art& a) {
                         a.ellipse(55, 52, 52, 44);
                         a.paint(kFur);
                         eye(a, 68, 40, 11, rgb(0x3A2A1E));
                         a.circle(104, 58, 8);
                         a.flatInked(rgb(0xE88A9A));
                         // Two separate lines share one stroke; they start 2 apart at x 100 and
                         // are 14 apart at x 118.
                         a.move(100, 72);
                         a.line(118, 66);
                         a.move(100, 74);
                         a.line(118, 80);
                         a.stroke(kInk, 2);
                     }});
    parts.push_back({"ear", 48, 110, [](Art& a) {
                         a.ellipse(24, 55, 20, 52);
                         a.paint(kFur);
                         a.ellipse(24, 58, 9, 38);
                         a.flat(rgb(0xF0B0B8));
                     }});
    parts.push_back({"haunch", 120, 110, [](Art& a) {
                         a.ellipse(60, 50, 56, 46);
                         a.paint(kFur);
                         // The foot comes after the thigh so that it lies on top of it.
                         a.rounded(20, 80, 95, 26, 12);
                         a.paint(shade(kFur, 1.2));
                     }});
    parts.push_back({"leg", 40, 70, [](Art& a) {
                         a.rounded(8, 2, 24, 60, 11);
                         a.paint(kFur);
                         a.ellipse(22, 60, 16, 9);
                         a.paint(shade(kFur, 1.25));
                     }});
    parts.push_back({"tail", 50, 50, [](Art& a) {
                         a.circle(25, 25, 21);
                         a.paint(kWhite);
                     }});
    parts.push_back({"scarf", 110, 60, [](Art& a) {
                         a.rounded(5, 5, 100, 24, 10);
                         a.paint(kFlagRed);
                         a.rounded(60, 20, 24, 38, 8);
                         a.paint(kFlagRed);
                     }});
    parts.push_back({"basket", 90, 70, [](Art& a) {
                         // The handle is stroked before the basket, whose rim at y 30 then covers
                         // the handle's ends. The two eggs come last and rise above the rim.
                         a.move(15, 30);
                         a.curve(15, -10, 75, -10, 75, 30);
                         a.stroke(kWoodDark, 7);
                         a.poly({{5, 30}, {85, 30}, {72, 68}, {18, 68}});
                         a.paint(kWood);
                         a.ellipse(30, 28, 12, 15);
                         a.paint(rgb(0x7EC8E3));
                         a.ellipse(58, 26, 12, 15);
                         a.paint(rgb(0xF4A6C0));
                     }});
    parts.push_back({"flower", 50, 50, [](Art& a) {
                         // Five petals of radius 10 stand 72 degrees apart on a circle of radius
                         // 13, the first centred at 38, 25. They gather in one path and are
                         // painted together, and the gold centre then covers the place where they
                         // meet.
                         for (int i = 0; i < 5; ++i) {
                             const double angle = i * 2 * kPi / 5;
                             a.circle(25 + 13 * std::cos(angle), 25 + 13 * std::sin(angle), 10);
                         }
                         a.paint(rgb(0xF7F7F7));
                         a.circle(25, 25, 8);
                         a.paint(kGold);
                     }});
    parts.push_back({"bow", 70, 40, [](Art& a) {
                         a.poly({{35, 20}, {5, 5}, {5, 35}});
                         // Both triangles touch at 35, 20, and the knot drawn afterwards hides
                         // that point.
                         a.poly({{35, 20}, {65, 5}, {65, 35}});
                         a.paint(rgb(0x3F8FD2));
                         a.circle(35, 20, 8);
                         a.paint(rgb(0x2F6FA2));
                     }});
    parts.push_back({"crown", 70, 50, [](Art& a) {
                         a.poly({{5, 45}, {5, 12}, {20, 28}, {35, 5}, {50, 28}, {65, 12}, {65, 45}});
                         a.paint(kGold);
                         a.circle(35, 36, 5);
                         a.flat(kFlagRed);
                     }});
    return {"special_event/easter/hare", std::move(parts), std::move(rig)};
}

}  // namespace assetgen::figures
