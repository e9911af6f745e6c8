#pragma once
#include <string>
#include <vector>

class Kartifact;
class Ktimespecial;

// The past holidays the Big Red Button sends the game back to, each with the artifact that only
// comes during it.
class RedButtonTrips {
public:
    struct Holiday {
        const Kartifact* kartifact;
        const Ktimespecial* ktimespecial;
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
};
