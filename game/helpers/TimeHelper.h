#pragma once
#include <ctime>

// Game time: the server's time plus the seconds counted since it was fetched. Calendar days are
// those of the device's time zone.
class TimeHelper {
public:
    // Milliseconds since the epoch, as the game clock has them now.
    static inline double dateNow = 0;
    // A calendar day has begun since the game started.
    static inline bool fNewDaySinceStartup = false;

    static double getDateNow() { return dateNow; }
    static bool fDifferentDay(double dateA, double dateB) {
        std::tm a = localDay(dateA);
        std::tm b = localDay(dateB);
        return a.tm_year != b.tm_year || a.tm_yday != b.tm_yday;
    }

private:
    static std::tm localDay(double date) {
        std::time_t seconds = static_cast<std::time_t>(date / 1000);
        std::tm tm{};
        localtime_r(&seconds, &tm);
        return tm;
    }
};
