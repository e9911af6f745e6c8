#pragma once
#include <functional>
#include <optional>

#include "helpers/TimerGlobalSeconds.h"

// The game's clock: the game server's time, taken at start-up and on each return to the
// foreground, plus one second for every tick of the shared timer since. The device clock is
// never trusted. Dates are milliseconds since 1970-01-01 00:00 UTC.
class TimeHelper {
public:
    static constexpr double dtickDay = 86'400'000;
    static constexpr double dtickHour = 3'600'000;
    static constexpr double dtickMinute = 60'000;

    using DateCallback = std::function<void(double date)>;

    // What a refetched time sets going around the clock, filled by the owners at start-up.
    struct Links {
        std::function<void()> chooseEvent;          // the special event eligible at the new time
        std::function<bool()> fStartupDone;         // the start-up chain has finished
        std::function<void()> unlockTimeArtifacts;  // time artifacts that are due
        std::function<void()> startHolidayEvents;   // the mini-events of the active calendar periods
    };
    static inline Links links;

    // Ticks counted since the server date was last set.
    static inline double secondsGame = 0;
    static bool fSecondsSet() { return _timer.active(); }

    // The first fetch, at start-up. Without an answer the player chooses between another try and
    // leaving the game.
    static void ensureDateServer(DateCallback functionCallback);
    // The fetch on each return to the foreground; game time becomes the server's time again.
    static void reloadDate(DateCallback callbackDate);
    // Game time plus dtickAdd; none before the first answer of the server.
    static std::optional<double> getDateNow(double dtickAdd = 0);
    // Calls back as soon as a server date exists: at once, or when it arrives.
    static void ensureDate(std::function<void()> callback);
    static bool fHasDate() { return _dateServer.has_value(); }
    // The server date without the ticks; raises std::logic_error "Server date not set" before it.
    static double getDateServer();
    // A new server time; the count of seconds starts again from 0.
    static void setDateServer(double date);

    // Forgets the date, the ticks and the waiters; for tests.
    static void resetForTests();

private:
    static void startGameTimer();

    static inline std::optional<double> _dateServer;
    static inline TimerGlobalSeconds::Subscription _timer;
};
