/*
 * Draws the eyes, teeth and limbs that the event figures have in common; the eye and teeth helpers
 * paint on the given Art at once, while limb returns a closure that paints when it is called.
 */
#include "tools/asset-gen/FigureShapes.h"

namespace assetgen::figures {

void eye(Art& a, double x, double y, double r, Colour iris) {
    a.circle(x, y, r);
    a.flatInked(kWhite);
    a.circle(x + r * 0.15, y + r * 0.1, r * 0.5);
    a.flat(iris);
    a.circle(x + r * 0.2, y + r * 0.15, r * 0.22);
    a.flat(kShadowInk);
}

void glowEye(Art& a, double x, double y, double rx, double ry, Colour c) {
    a.ellipse(x, y, rx * 1.8, ry * 1.8);
    a.flat(c, 0.3);
    a.ellipse(x, y, rx, ry);
    a.flatInked(c);
}

void teeth(Art& a, double x0, double x1, double y, int count, double length, bool fDown) {
    const double step = (x1 - x0) / count;
    for (int i = 0; i < count; ++i) {
        const double x = x0 + i * step;
        a.poly({{x, y}, {x + step, y}, {x + step / 2, y + (fDown ? length : -length)}});
        a.flatInked(kWhite);
    }
}

Draw limb(int w, int h, Colour sleeve, Colour skin, double sleeveShare, bool fClaws) {
    // Captured by value, because the parameters are gone by the time the closure runs.
    return [=](Art& a) {
        const double end = h * sleeveShare;
        a.rounded(w * 0.12, w * 0.05, w * 0.76, h - w * 0.5, w * 0.3);
        a.paint(skin);
        if (sleeveShare > 0) {
            // The sleeve spans 0.84w against the limb's 0.76w, so it covers the skin on both
            // sides.
            a.rounded(w * 0.08, w * 0.02, w * 0.84, end, w * 0.3);
            a.paint(sleeve);
        }
        a.ellipse(w * 0.5, h - w * 0.42, w * 0.46, w * 0.36);
        a.paint(skin);
        if (fClaws) {
            for (int i = 0; i < 3; ++i) {
                // The three claws stand at 0.22w, 0.5w and 0.78w.
                const double x = w * (0.22 + 0.28 * i);
                a.poly({{x - w * 0.08, h - w * 0.2}, {x + w * 0.08, h - w * 0.2}, {x, h - 2}});
                a.flatInked(kBone);
            }
        }
    };
}

}  // namespace assetgen::figures
