#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "helpers/HookSlots.h"
#include "helpers/TimeLeft.h"

// A job's run-out estimate: how long it keeps going and what its workers cost meanwhile.
struct JobEstimate {
    double secondsLeft = 0;
    double coinPerSecond = 0;
};

// What the new-hour, new-day and catch-up rules ask of the subsystems around them. Each owner
// fills its hooks at start-up; an unset hook answers false, zero or nothing and an unset effect
// does nothing.
struct TimeHelperHooks {
    // The hour's flash sale.
    std::function<bool()> fFlashSaleNew;
    std::function<bool()> fFlashSaleEnd;
    std::function<void()> openFlashSale;  // once the HUD's pictures are there
    // A toast at the bottom of the screen and a message with an Okay button; unset, the
    // player's notices show them.

    // The new day's work, in the order it runs.
    std::function<void(double dateNow)> initTimeSpecial;
    std::function<void()> initSpecialEvent;
    std::function<bool()> fDailyQuest;  // a daily quest exists, collected or not
    std::function<void()> buildCheevoDaily;
    std::function<void()> resetAds;
    std::function<void()> resetDailyBuildings;
    std::function<void()> resetUpdateBadge;

    // The catch-up.
    std::function<void(double dtick)> addDtickWaited;
    std::function<void(double dtick)> openReturnUpdates;  // the welcome-back list, empty
    std::function<void()> showReturnUpdates;              // takes the waiting rows and shows itself
    std::function<void()> closeReturnUpdates;
    std::function<void(double secondsAway)> updatePlayerSinceSave;
    std::function<std::vector<JobEstimate>(double secondsLastSave)> jobs;
    std::function<double()> coin;
    std::function<bool()> fWorkerUsed;
    std::function<bool()> fNewLevelSystem;
    std::function<void(double secondsWorked)> harvestWorkExperience;
    // Resources, then mines, ships and buildings, each paying its workers.
    std::function<void(double secondsWorked, double secondsAway)> advanceSinceSave;
    std::function<void()> readjustOverSupply;
    // Account's fFloxTransfer, cleared when read: the catch-up's save then goes to the server.
    std::function<bool()> takeFloxTransfer;

    // The slots left empty, for the start-up check.
    std::vector<std::string> unset() const {
        return unsetSlots("TimeHelperHooks", {HOOK_SLOT(fFlashSaleNew),
                          HOOK_SLOT(fFlashSaleEnd),
                          HOOK_SLOT(openFlashSale),
                          HOOK_SLOT(initTimeSpecial),
                          HOOK_SLOT(initSpecialEvent),
                          HOOK_SLOT(fDailyQuest),
                          HOOK_SLOT(buildCheevoDaily),
                          HOOK_SLOT(resetAds),
                          HOOK_SLOT(resetDailyBuildings),
                          HOOK_SLOT(resetUpdateBadge),
                          HOOK_SLOT(addDtickWaited),
                          HOOK_SLOT(openReturnUpdates),
                          HOOK_SLOT(showReturnUpdates),
                          HOOK_SLOT(closeReturnUpdates),
                          HOOK_SLOT(updatePlayerSinceSave),
                          HOOK_SLOT(jobs),
                          HOOK_SLOT(coin),
                          HOOK_SLOT(fWorkerUsed),
                          HOOK_SLOT(fNewLevelSystem),
                          HOOK_SLOT(harvestWorkExperience),
                          HOOK_SLOT(advanceSinceSave),
                          HOOK_SLOT(readjustOverSupply),
                          HOOK_SLOT(takeFloxTransfer)});
    }
};
static_assert(sizeof(TimeHelperHooks) == 23 * kHookSlotSize, "every slot is listed in unset()");


// Game time and what follows from it. Dates are milliseconds since 1970-01-01 00:00 UTC; their
// calendar fields are those of the device's time zone.
class TimeHelper {
public:
    static constexpr double dtickDay = 86'400'000;
    static constexpr double dtickHour = 3'600'000;
    static constexpr double dtickMinute = 60'000;
    static constexpr double secondsNoEnd = 2147483647;

    using DateCallback = std::function<void(double date)>;

    // The clock: the server's time plus the seconds counted since it arrived. The device clock
    // is never trusted.
    static bool fHasDate();
    static std::optional<double> getDateNow(double dtickAdd = 0);
    // A new server time; the count of seconds starts again from 0.
    static void setDateServer(double date);
    // The server date without the ticks; raises std::logic_error "Server date not set" before it.
    static double getDateServer();
    // The first fetch, at start-up. Without an answer the player chooses between another try and
    // leaving the game.
    static void ensureDateServer(DateCallback functionCallback);
    // The fetch on each return to the foreground; game time becomes the server's time again.
    static void reloadDate(DateCallback callbackDate);
    // A reloaded time becomes the game time: the calendar and the events are worked out again,
    // the holiday artifacts and mini-events tested.
    static void setDateReloaded(double date);
    // Calls back as soon as a server date exists: at once, or when it arrives.
    static void ensureDate(std::function<void()> callback);

    // Nothing is caught up and no hour or day is tested between a catch-up and the next save
    // that succeeds, so one absence is never counted twice.
    static inline bool fCanRun = true;
    static inline bool fNewDaySinceStartup = false;

    static void setHooks(TimeHelperHooks hooks);
    static const TimeHelperHooks& hooks();

    // The new-hour and new-day check of the autosave and of each return to the foreground.
    static void onSeconds(std::function<void()> functionComplete = {}, std::optional<double> dateSave = std::nullopt,
                          bool fForceNewDayDebug = false);
    // A flash sale's start or end, told once in the first check of a new hour.
    static void announceNewHour(std::optional<double> dateSave = std::nullopt);
    static bool fNewHour(std::optional<double> dateSave = std::nullopt);
    static bool fNewDay(std::optional<double> dateSave = std::nullopt);
    static bool fDifferentHour(std::optional<double> date1, std::optional<double> date2);
    static bool fDifferentDay(std::optional<double> date1, std::optional<double> date2);
    // Counts down to 23:59:59 of today; none without game time.
    static std::unique_ptr<TimeLeft> getTimeLeftNewDay();

    static double getSecondsCoinLasts(double secondsLastSave = secondsNoEnd);
    static double getSecondsJobsLast(double secondsLastSave = secondsNoEnd);
    static double getSecondsCoinOrJobs();
    static double getPercentDtickUntil(double dateBegin, double dateEnd);

    // Advances the game by the time since dateSave (the stored save's date when none is given),
    // plus dtickAdd for a time stone. True when it ran.
    static bool updateGameSinceLastTimeLoaded(std::optional<double> dateSave = std::nullopt, double dtickAdd = 0);

    static void resetForTests();

private:
    static void resetClockForTests();
};
