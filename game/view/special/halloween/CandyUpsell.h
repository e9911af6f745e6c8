#pragma once
#include "platform/core/EventDispatcher.h"

class SpecialDataHalloween;

// The discount bag offered to a player past level 7 who opens the candy list holding no candy:
// it comes a few seconds after the list first shows, whether or not the menu is still open. The
// HUD holds it, so one offer waits at a time and none outlives the event's screens.
class CandyUpsell {
public:
    static constexpr double chance = 0.4;
    static constexpr int levelAbove = 7;
    static constexpr int seconds = 3;
    static constexpr const char* stLine1 = "Uh oh, looks like you're out of Candy!";
    static constexpr const char* stLine2 = "I stole these from some kid so I'll give them to you real cheap.";

    explicit CandyUpsell(SpecialDataHalloween& specialdata);

    // The candy list has shown for the first time in a menu: rolls for an offer and, when one
    // comes, schedules it. Nothing while an offer already waits. Whether one was scheduled.
    bool schedule();
    void cancel();
    bool fWaiting() const { return _waiting.isActive(); }

private:
    void offer();

    SpecialDataHalloween& _specialdata;
    plat::ScopedListener _waiting;
};
