#pragma once
#include <functional>
#include <memory>

class Kspecialevent;
class SpriteUI;

// The screen manager: which screen is shown and the HUD it is shown with. The screens come with
// the UI shell; until then going to a screen only records it and calls back.
class ScreenMan {
public:
    static inline std::unique_ptr<ScreenMan> current;
    // Height of the bottom bar in stage units; scene pictures keep their waves above it.
    static inline double dyHeightBottombar = 0;

    // Makes the event (or, for none, the eligible one) the running event, then calls back.
    static void gotoEvent(const std::function<void()>& callback, Kspecialevent* kspecialevent);
    static void setSpriteUI(std::shared_ptr<SpriteUI> hud);
    static const std::shared_ptr<SpriteUI>& spriteUI();
    static void resetCheevoSidetab() {}
    // The width of the base HUD's top bar; the stage width while there is none.
    static double getWidthTopbar();

    explicit ScreenMan(double dyOffset = 0) : _dyOffset(dyOffset) {}
    void gotoHomeScreen(const std::function<void()>& callback, bool fForce = false);
    bool fHomeScreenShown() const { return _fHomeScreen; }

private:
    double _dyOffset;
    bool _fHomeScreen = false;
};
