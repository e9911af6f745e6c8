#pragma once
#include <memory>

namespace plat {
class DisplayObject;
}

// How dark the overlay behind modal dialogs is: 0.4 normally, 0 behind the tutorial's step
// dialogs, 0.9 behind the full-screen presentations. A dialog keeps the overlay it was shown
// with, whatever is set while it is open.
class PopupH {
public:
    static void init() { setPopupAlpha(0.4); }
    static void setPopupAlpha(double alpha);
    static double popupAlpha() { return _alpha; }
    // A new black overlay over the screen at the current alpha.
    static std::shared_ptr<plat::DisplayObject> makeOverlay();

private:
    static inline double _alpha = 0.4;
};
