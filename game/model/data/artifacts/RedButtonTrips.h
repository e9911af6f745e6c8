#pragma once
#include <string>
#include <vector>

#include "data/commands/CommandResult.h"

class Kartifact;
class Ktimespecial;

// The past holidays the Big Red Button sends the game back to, each with the artifact that only
// comes during it.
class RedButtonTrips {
public:
    struct Holiday {
        const Kartifact* kartifact;
        Ktimespecial* ktimespecial;
        std::string name;
    };
    // A trip costs this many Gem stones.
    static constexpr int cGemCost = 10;

    // Every holiday the button knows.
    static const std::vector<Holiday>& rg();
    // The ones offered now: not running at the moment, their artifact not owned yet.
    static std::vector<Holiday> rgOffered();
    // While any calendar period runs the button takes no trip.
    static bool fBlockedByPeriod();
    // "December 29 - January 5": the holiday's first and last day.
    static std::string stDates(const Holiday& holiday);

    // The trip, paid when the button's charging ends: with the button owned and charged, no
    // period running, the holiday offered and the Gem stones held, it takes the Gem stones, marks
    // the button used, forces the holiday on for a day and tests the holiday artifacts and
    // mini-events, all in one save written out at once, and announces "use_red_button".
    // Otherwise it is refused and nothing changes.
    static CommandResult<> go(const Holiday& holiday);
};
