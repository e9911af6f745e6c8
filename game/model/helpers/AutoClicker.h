#pragma once
#include <functional>

#include "helpers/TimerGlobalSeconds.h"

// Taps for the player at a rate set by the auto-clicker artifact's level. Its taps take the same
// road as the player's; while one runs fClickFrame is set, so the click rules do not count it
// and scenes skip what is meant for hand taps. Seven minutes without a touch switch it off.
class AutoClicker {
public:
    static inline bool fClickFrame = false;

    // Milliseconds between taps at the level; 0 for level 0.
    static double delayForLevel(int level);
    // The artifact's level was set: stops the clicker and takes the level's rate.
    static void init(int level);
    static void setDelay(double dtick) { _dtick = dtick; }
    static void activate();
    static void deactivate();
    static bool fActivated() { return _fRunning; }
    static int level() { return _level; }
    static double delay() { return _dtick; }

    // The scene on screen's tap; each new scene replaces the last.
    static void addListener(std::function<void(bool fAuto)> callback) { _callback = std::move(callback); }
    // While a chest is being opened its taps take the ticks.
    static void changeFocus(std::function<void()> callback) { _callbackTreasure = std::move(callback); }
    static void revertPrev() { _callbackTreasure = nullptr; }
    // A scene's clean-up; the scene that replaces it has registered its own tap by then.
    static void removeListeners() {}

    // A touch ended somewhere on the stage.
    static void onTouchEnded() { _secondsInactive = 0; }
    static double secondsInactive() { return _secondsInactive; }
    // The click timer, fed by the frame loop with the seconds since the last frame.
    static void advanceTime(double seconds);

private:
    static void tick();
    static void onSecond();

    static inline int _level = 0;
    static inline double _dtick = 0;
    static inline bool _fRunning = false;
    static inline double _dtickElapsed = 0;
    static inline double _secondsInactive = 0;
    static inline std::function<void(bool)> _callback;
    static inline std::function<void()> _callbackTreasure;
    static inline plat::ScopedListener _subSecond;
};
