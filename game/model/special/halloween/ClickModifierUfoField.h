#pragma once
#include <vector>

#include "special/halloween/ClickModifierUfo.h"

class MonsterRandom;

// Where the Aliens' mini game plays, in stage units: the UFO sweeps from xSweep across widthSweep
// at height yUfo; the sheep keep inside the field's rectangle; the hook turns back below yTurn.
struct UfoFieldLayout {
    double xSweep = 0;
    double widthSweep = 0;
    double yUfo = 0;
    double top = 0;
    double bottom = 0;
    double yTurn = 0;
    double widthHook = 0;
    double heightHook = 0;
    // How far below the hook's centre its sheep hang.
    double dySheepHooked = 0;
    double widthSheep = 0;
    double heightSheep = 0;
    // A sheep's step each frame.
    double speedSheep = 0;
    // Stage units a layout unit: 1 / the asset scale.
    double unit = 1;

    // The field for a stage of width W and height H with dialogs D wide, the UFO at yUfo and the
    // pictures' sizes in stage units; the herding game's level quickens the sheep. A field with
    // no room between its top and bottom keeps its sheep on its bottom line.
    static UfoFieldLayout make(double W, double H, double D, double scale, double yUfo, double widthHook,
                               double heightHook, double widthSheep, double heightSheep, int levelHerding);
};

// A sheep of the field: its centre, where it heads (radians, -pi/2 faces up), which way it turns,
// its worth, and how far it has risen into the field (it wanders once at 1).
struct UfoSheep {
    int id = 0;
    double x = 0;
    double y = 0;
    double heading = 0;
    bool fTurnNegative = false;
    SheepWorth worth;
    double secondsRise = 0;
    bool fHooked = false;
    bool fWandering() const { return secondsRise >= 1; }
};

// The hook under the UFO: hidden at the UFO, going down (catching), or reeling in.
struct UfoHook {
    enum class State { Hidden, Down, Up };
    State state = State::Hidden;
    double x = 0;
    double y = 0;
    double yStart = 0;
    // The hooked sheep's ids, in the order caught.
    std::vector<int> rgidSheep;
    bool fOut() const { return state != State::Hidden; }
};

// The Aliens' field while a fight screen shows it: the sheep it is supplied with, the UFO's sweep
// and the hook that a press lowers and a release reels in. It reads the modifier's values as they
// are, so an upgrade reaches a hook already out; a hook back at the UFO cashes its sheep in with
// the modifier. Time moves only by advance, once a frame; sheep come by tickSupply, once a second.
class UfoField {
public:
    static constexpr double secondsSweep = 1;
    static constexpr double secondsRise = 1;
    static constexpr double chanceTurnSwitch = 0.02;
    static constexpr double stepHookPerSecond = 20;

    UfoField(ClickModifierUfo& clickmod, const UfoFieldLayout& layout);

    const UfoFieldLayout& layout() const { return _layout; }
    const std::vector<UfoSheep>& rgsheep() const { return _rgsheep; }
    const UfoHook& hook() const { return _hook; }
    double xUfo() const;

    // A tick of the shared one-second timer: a new sheep below the field, rising into it, unless it
    // holds more than the modifier's maximum already (so up to one more); hooked sheep count.
    const UfoSheep* tickSupply(MonsterRandom& random);
    // A press on the monster: the UFO stops and the hook goes down from it. False while it is out.
    bool press();
    // The press ends anywhere: a hook going down reels in.
    void release();
    // One frame: the UFO sweeps (while the hook is in), the sheep rise or wander, the hook moves,
    // carries its sheep and, going down, catches those in its lower half. Answers the ids of the
    // sheep cashed in by a hook back at the UFO this frame, which have left the field.
    std::vector<int> advance(double seconds, MonsterRandom& random);

private:
    void wander(UfoSheep& sheep, double seconds, MonsterRandom& random) const;
    void moveHook(double seconds);
    void catchSheep();
    std::vector<int> cashIn();

    ClickModifierUfo& _clickmod;
    UfoFieldLayout _layout;
    std::vector<UfoSheep> _rgsheep;
    UfoHook _hook;
    double _secondsSweep = 0;
    int _idNext = 1;
};
