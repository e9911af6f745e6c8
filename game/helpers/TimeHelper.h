#pragma once
#include <ctime>
#include <optional>

#include "helpers/TimerGlobalSeconds.h"

// Game time: the server's time plus the seconds counted since it arrived. Dates are milliseconds
// since 1970-01-01 00:00 UTC; their calendar fields are those of the device's time zone.
class TimeHelper {
public:
    static bool fHasDate() { return state().dateServer.has_value(); }
    static std::optional<double> getDateNow(double dtickAdd = 0) {
        if (!state().dateServer) return std::nullopt;
        return *state().dateServer + state().secondsGame * 1000 + dtickAdd;
    }
    // A new server time; the count of seconds starts again from 0.
    static void setDateServer(double date) {
        state().dateServer = date;
        state().secondsGame = 0;
        if (!state().tick.active()) state().tick = TimerGlobalSeconds::addEventListener([] { state().secondsGame += 1; });
    }
    // False when either date is missing.
    static bool fDifferentDay(std::optional<double> date1, std::optional<double> date2) {
        if (!date1 || !date2) return false;
        std::tm a = localDay(*date1);
        std::tm b = localDay(*date2);
        return a.tm_year != b.tm_year || a.tm_yday != b.tm_yday;
    }

    static inline bool fNewDaySinceStartup = false;

    static void resetForTests() {
        state().dateServer.reset();
        state().secondsGame = 0;
        state().tick.reset();
        fNewDaySinceStartup = false;
    }

private:
    struct State {
        std::optional<double> dateServer;
        double secondsGame = 0;
        TimerGlobalSeconds::Subscription tick;
    };
    static State& state() {
        static State* s = new State;
        return *s;
    }
    static std::tm localDay(double date) {
        std::time_t seconds = static_cast<std::time_t>(date / 1000);
        std::tm tm{};
        localtime_r(&seconds, &tm);
        return tm;
    }
};
