#pragma once
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "special/halloween/ClickModifier.h"

class Kstone;
class SpecialPlayerHalloween;

// The Ghost's trap. It multiplies no tap: it holds how long the trap's window lasts and how long
// the ghost takes to come back, and runs the window. While the Ghost's fight screen shows it, the
// first tap on a due ghost opens a window of secondsActive ticks of the shared one-second timer,
// during which fighters may be sent to the Ghost; when it closes they leave without a word and
// the ghost escapes. Its upgrade list is the event's candy shop too: the two trap upgrades, then
// one entry per candy, all paid in Ectoplasm.
class ClickModifierGhost : public ClickModifier {
public:
    static constexpr int secondsActiveStart = 10;
    static constexpr double dtickGhostReturnStart = 28'800'000;
    static constexpr double chanceHit = 0.1;
    // On its events: a window opened, a second of it passed, an upgrade changed the trap; the end
    // of a window is plat::events::kComplete.
    static constexpr const char* stEventOpen = "ghost_window_open";
    static constexpr const char* stEventTick = "ghost_window_tick";

    ClickModifierGhost() : ClickModifier(ClickModKind::Ghost) {}
    ~ClickModifierGhost() override;

    // The monster's own trap (the Ghost's), none for another.
    static ClickModifierGhost* of(const Kmonster& kmonster);
    // How long the Ghost takes to come back: its trap's, or the starting time without one.
    static double dtickReturnOf(const Kmonster& kmonster);

    // The candies its shop sells, in the event's order; the next upgrade list offers them.
    void setCandies(std::vector<Kstone*> rgkstone) { _rgkstone = std::move(rgkstone); }

    int secondsActive() const { return _secondsActive; }
    double dtickGhostReturn() const { return _dtickGhostReturn; }
    // The player's seconds until the ghost comes; 0 before a fight screen has bound it.
    double secondsUntilActive() const;

    // The fight screen put the trap on show: the next "ghost_clicked" of the player opens a window.
    void setUpOnScreen();
    // The fight screen took it away: no more windows open, and one that is open is dropped (no
    // fighter may be added), though its countdown runs on and still closes it.
    void takenOffScreen();
    bool fOnScreen() const { return _subClicked.isActive(); }

    // Opens a window now: the trap's clock starts again and the countdown runs.
    void activate();
    // Closes the window: the countdown stops, the fighters leave the Ghost, "complete" is told.
    void deactivate();
    // A window the screen holds is open: fighters may be sent to the Ghost.
    bool fActive() const { return _fHeld; }
    // A window's countdown runs, held or dropped.
    bool fCounting() const { return _subCountdown.isActive(); }
    // Milliseconds left of the running window, 0 without one.
    double dtickLeft() const { return fCounting() ? _dtickLeft : 0; }
    // Milliseconds of the running window passed.
    double dtickElapsed() const { return fCounting() ? _secondsActive * 1000.0 - _dtickLeft : 0; }

    plat::EventDispatcher& events() { return _events; }

    void onTouchBefore() override;
    void reset() override;

protected:
    // "Stronger Traps", "Ghost Bait", then "Trick or Treat" for each candy given.
    std::vector<std::unique_ptr<UpgradeItemMonster>> makeRgUpgradeItem(const CostIncreaserLadder& ladder) override;

private:
    SpecialPlayerHalloween* specialplayer() const;
    void onCountdownTick();

    int _secondsActive = secondsActiveStart;
    double _dtickGhostReturn = dtickGhostReturnStart;
    double _dtickLeft = 0;
    bool _fHeld = false;
    std::vector<Kstone*> _rgkstone;
    plat::ScopedListener _subCountdown;
    plat::ScopedListener _subClicked;
    plat::EventDispatcher _events;
};
