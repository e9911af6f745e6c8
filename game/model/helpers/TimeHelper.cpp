/*
 * Turns game time, a server date plus counted one-second ticks, into new-hour, new-day and
 * catch-up steps. onSeconds announces the hour first, then runs the day's steps at most once per
 * calendar day unless forced. updateGameSinceLastTimeLoaded measures the absence, limits the
 * working time by coin and by job length, and passes both spans to the hooks. These steps reach
 * other subsystems through one shared hook table and the hub. Until setDateServer has run there is
 * no game time, and the checks and the catch-up do nothing.
 */
#include "helpers/TimeHelper.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <exception>
#include <limits>
#include <stdexcept>

#include "app/AppConfig.h"
#include "data/Kgame.h"
#include "helpers/DebugMode.h"
#include "helpers/Dispatcher.h"
#include "helpers/MathH.h"
#include "helpers/PlayerNotices.h"
#include "helpers/SaveHelper.h"

namespace {

// dateServer is in milliseconds but secondsGame in seconds; getDateNow does the conversion. The
// listener is kept here so that counting lasts as long as the state does.
struct ClockState {
    std::optional<double> dateServer;
    double secondsGame = 0;
    plat::ScopedListener tick;
};

// Allocated once and never deleted, so it can still be reached while static objects are being
// destroyed at exit.
ClockState& clockState() {
    static auto* s = new ClockState;
    return *s;
}

TimeHelperHooks& hookTable() {
    static auto* h = new TimeHelperHooks;
    return *h;
}

// The calendar day on which the new-day steps last ran. A day is handled once, whatever the
// device did in between; a latch on running time would stand still in the background and could
// let a whole calendar day go by unhandled.
std::optional<long> g_dayHandled;

struct CalendarFields {
    int year, month, day, hour;
};

// Empty for a missing or non-finite date, so callers can compare dates without checking them
// first. Month is 1 to 12 and the year is the full one.
std::optional<CalendarFields> calendar(std::optional<double> date) {
    if (!date || !std::isfinite(*date)) return std::nullopt;
    const auto seconds = MathH::toInteger<std::time_t>(std::floor(*date / 1000));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return std::nullopt;
    return CalendarFields{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour};
}

// 9 March 2024 becomes 20240309. Good for telling days apart, but the difference of two numbers is
// not a count of days.
long dayNumber(const CalendarFields& f) { return (static_cast<long>(f.year) * 100 + f.month) * 100 + f.day; }

template <class F>
void callIf(const F& fn) {
    if (fn) fn();
}

void complete(const std::function<void()>& functionComplete) {
    if (functionComplete) functionComplete();
}

// Counts bytes; a shorter text comes back whole.
std::string head(const std::string& text, std::size_t count) { return text.substr(0, count); }

// Unset hooks fall back on the player's notices, so no message is lost.
void showNotice(const std::string& text) { PlayerNotices::get().message(text); }

void showToast(const std::string& text) { PlayerNotices::get().bottomNotice(text); }

// An unset hook counts as no.
bool answersYes(const std::function<bool()>& fn) { return fn && fn(); }

// Needs a server date, which onSeconds has checked. An error in a step ends up in the handler
// below, which still completes the caller and does the remaining resets.
void runNewDay(const std::function<void()>& functionComplete) {
    const auto& h = hookTable();
    try {
        // Marked before any step runs, so a step that throws does not make the whole day run again
        // at the next check.
        g_dayHandled = dayNumber(*calendar(TimeHelper::getDateNow()));
        // Up only while the day's steps run, so hooks and listeners of the events below can tell
        // that a new day is being set up.
        TimeHelper::fNewDaySinceStartup = true;
        if (h.initTimeSpecial) h.initTimeSpecial(*TimeHelper::getDateNow());
        callIf(h.initSpecialEvent);
        showToast("A New Day has arrived!");
        if (!answersYes(h.fDailyQuest)) {
            callIf(h.buildCheevoDaily);
            Dispatcher::dispatch(hub::dailyCheevo);
        }
        callIf(h.resetAds);
        Dispatcher::dispatch(hub::newDay);
        callIf(h.resetDailyBuildings);
        TimeHelper::fNewDaySinceStartup = false;
        callIf(h.resetUpdateBadge);
        complete(functionComplete);
    } catch (const std::exception& e) {
        showNotice("Error updating game, if you see an issue contact the develpoer at " +
                    AppConfig::current().supportAddress + " " + head(e.what(), 300));
        callIf(h.resetAds);
        complete(functionComplete);
        callIf(h.resetDailyBuildings);
        TimeHelper::fNewDaySinceStartup = false;
        callIf(h.resetUpdateBadge);
    }
}

}  // namespace

bool TimeHelper::fHasDate() { return clockState().dateServer.has_value(); }

// With a server date of 1,000,000 and 5 ticks counted the result is 1,005,000. dtickAdd is in
// milliseconds and shifts only this answer, not the clock.
std::optional<double> TimeHelper::getDateNow(double dtickAdd) {
    const auto& c = clockState();
    if (!c.dateServer) return std::nullopt;
    return *c.dateServer + c.secondsGame * 1000 + dtickAdd;
}

double TimeHelper::getDateServer() {
    const auto& c = clockState();
    if (!c.dateServer) throw std::logic_error("Server date not set");
    return *c.dateServer;
}

void TimeHelper::setDateServer(double date) {
    auto& c = clockState();
    // Date and count change together: keeping the old count would add the seconds already
    // contained in the new date a second time.
    c.dateServer = date;
    c.secondsGame = 0;
    // Registered only once however often the date is reloaded; the running listener goes on
    // counting from the new zero.
    if (!c.tick.isActive()) c.tick = TimerGlobalSeconds::addEventListener([] { clockState().secondsGame += 1; });
}

// Replaces the whole table, so a hook left empty in the argument is cleared even if it was set
// before.
void TimeHelper::setHooks(TimeHelperHooks hooks) { hookTable() = std::move(hooks); }

const TimeHelperHooks& TimeHelper::hooks() { return hookTable(); }

// functionComplete is called on the early return, after a normal check and after an error, so a
// caller may hang its next step on it.
void TimeHelper::onSeconds(std::function<void()> functionComplete, std::optional<double> dateSave,
                           bool fForceNewDayDebug) {
    if (!fHasDate()) {
        complete(functionComplete);
        return;
    }
    try {
        // Inside the try: an error while announcing the hour also skips this check's new-day test.
        announceNewHour(dateSave);
        const bool fForce = fForceNewDayDebug || DebugMode::fNewDayOnReload();
        // The save date may still be yesterday's after the day was handled, so fNewDay alone would
        // answer yes again at the next check. Forcing passes over both tests.
        const bool fHandledToday = g_dayHandled && *g_dayHandled == dayNumber(*calendar(getDateNow()));
        if (fForce || (fNewDay(dateSave) && !fHandledToday)) runNewDay(functionComplete);
        else complete(functionComplete);
    } catch (const std::exception& e) {
        showNotice("Error when reloading game, this may not affect anything but I'm trying to fix it. Contact " +
                    AppConfig::current().supportAddress + head(e.what(), 100));
        complete(functionComplete);
    }
}

void TimeHelper::announceNewHour(std::optional<double> dateSave) {
    if (!fNewHour(dateSave)) return;
    const auto& h = hookTable();
    // In the standalone game a new sale is not announced, and the question whether one ended is
    // asked instead.
    if (answersYes(h.fFlashSaleNew) && !Kgame::fStandalone()) {
        Dispatcher::dispatch(hub::flashSaleStart);
        callIf(h.openFlashSale);
    } else if (answersYes(h.fFlashSaleEnd)) {
        Dispatcher::dispatch(hub::flashSaleEnd);
        showToast("Flash Sale Ended!");
    }
}

bool TimeHelper::fNewHour(std::optional<double> dateSave) {
    // While a catch-up waits for its save the stored date is out of date, so no new hour is
    // reported, except in debug mode.
    if (!fCanRun && !DebugMode::fEnabled) return false;
    return fDifferentHour(getDateNow(), dateSave ? dateSave : SaveHelper::getDateSave());
}

bool TimeHelper::fNewDay(std::optional<double> dateSave) {
    if (!fCanRun && !DebugMode::fEnabled) return false;
    return fDifferentDay(getDateNow(), dateSave ? dateSave : SaveHelper::getDateSave());
}

bool TimeHelper::fDifferentHour(std::optional<double> date1, std::optional<double> date2) {
    const auto a = calendar(date1);
    const auto b = calendar(date2);
    if (!a || !b) return false;
    // The day is compared too: 14:00 yesterday and 14:00 today are different hours.
    return dayNumber(*a) != dayNumber(*b) || a->hour != b->hour;
}

bool TimeHelper::fDifferentDay(std::optional<double> date1, std::optional<double> date2) {
    const auto a = calendar(date1);
    const auto b = calendar(date2);
    if (!a || !b) return false;
    // Compares calendar days, not elapsed time: 23:59 and 00:01 differ after two minutes. The
    // order of the dates does not matter.
    return dayNumber(*a) != dayNumber(*b);
}

std::unique_ptr<TimeLeft> TimeHelper::getTimeLeftNewDay() {
    const auto now = getDateNow();
    if (!now) return nullptr;
    const auto seconds = MathH::toInteger<std::time_t>(std::floor(*now / 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    // At 22:30:15 this is 1 hour, 29 minutes and 44 seconds, or 5,384,000 ms. The result is
    // already ticking and leaves the timer when its owner destroys it.
    const double dtick =
        ((23 - local.tm_hour) * dtickHour) + ((59 - local.tm_min) * dtickMinute) + ((59 - local.tm_sec) * 1000.0);
    return std::make_unique<TimeLeft>(dtick, true);
}

namespace {

std::vector<JobEstimate> jobEstimates(double secondsLastSave) {
    const auto& h = hookTable();
    return h.jobs ? h.jobs(secondsLastSave) : std::vector<JobEstimate>{};
}

// Coin runs out where the jobs' summed rates, each paid until its job ends, have used it up.
double secondsCoinLasts(std::vector<JobEstimate> rgjob, double secondsLastSave) {
    const auto& h = hookTable();
    // Sorted by end, so that between one end and the next the total rate is constant.
    std::stable_sort(rgjob.begin(), rgjob.end(),
                     [](const JobEstimate& a, const JobEstimate& b) { return a.secondsLeft < b.secondsLeft; });
    // The rate of the jobs still running from each end on.
    std::vector<double> rates(rgjob.size() + 1, 0.0);
    // Summed from the back: jobs ending at 10 s and 30 s that cost 2 and 3 a second give rates 5,
    // 3 and a closing 0.
    for (std::size_t k = rgjob.size(); k-- > 0;) rates[k] = rates[k + 1] + rgjob[k].coinPerSecond;
    const double coin = h.coin ? h.coin() : 0;
    double total = 0;
    double endPrevious = 0;
    for (std::size_t k = 0; k < rgjob.size(); ++k) {
        const double rate = rates[k];
        const double end = rgjob[k].secondsLeft;
        total += (end - endPrevious) * rate;
        if (total >= coin) {
            // Steps back from the end of the stretch by the overspent coin. With those two jobs
            // and 80 coin, the total is 50 at 10 s and 110 at 30 s, so coin lasts 30 - 30 / 3 = 20
            // s.
            const double result = end - (total - coin) / rate;
            // Zero divided by zero arises when there is no coin and the jobs cost nothing; coin
            // then sets no limit.
            return std::isnan(result) ? std::numeric_limits<double>::max() : result;
        }
        endPrevious = end;
    }
    // The coin outlasts the jobs, or there are none, so the caller's own span comes back as the
    // limit.
    return secondsLastSave;
}

double secondsJobsLast(const std::vector<JobEstimate>& rgjob) {
    double longest = 0;
    for (const auto& job : rgjob) longest = std::max(longest, job.secondsLeft);
    return longest;
}

}  // namespace

double TimeHelper::getSecondsCoinLasts(double secondsLastSave) {
    return secondsCoinLasts(jobEstimates(secondsLastSave), secondsLastSave);
}

double TimeHelper::getSecondsJobsLast(double secondsLastSave) { return secondsJobsLast(jobEstimates(secondsLastSave)); }

double TimeHelper::getSecondsCoinOrJobs() {
    std::vector<JobEstimate> rgjob = jobEstimates(secondsNoEnd);
    // Read before the list is moved away in the next statement.
    const double jobsLast = secondsJobsLast(rgjob);
    return std::min(jobsLast, secondsCoinLasts(std::move(rgjob), secondsNoEnd));
}

// A fraction, not a percentage: from 1000 to 5000, a time of 2000 gives 0.25. It is not clamped,
// so it passes 1 after the end and is negative before the beginning.
double TimeHelper::getPercentDtickUntil(double dateBegin, double dateEnd) {
    const auto now = getDateNow();
    if (!now) return 0;
    return (*now - dateBegin) / (dateEnd - dateBegin);
}

// The early returns leave fCanRun up, so a call made before a date is known can be repeated later.
bool TimeHelper::updateGameSinceLastTimeLoaded(std::optional<double> dateSave, double dtickAdd) {
    if (!fCanRun) return false;
    if (!dateSave) dateSave = SaveHelper::getDateSave();
    if (!dateSave) return false;
    const auto now = getDateNow(dtickAdd);
    if (!now) return false;

    // An unreadable save date counts as no time away.
    double secondsAway = 0;
    if (std::isfinite(*dateSave)) {
        // Whole seconds only: 90,500 ms count as 90. A save date ahead of game time gives 0 rather
        // than a negative absence.
        const double whole = std::trunc((*now - *dateSave) / 1000);
        secondsAway = std::clamp(whole, 0.0, static_cast<double>(std::numeric_limits<int>::max()));
    }

    const auto& h = hookTable();
    if (h.addDtickWaited) h.addDtickWaited(secondsAway * 1000);
    if (h.openReturnUpdates) h.openReturnUpdates(secondsAway * 1000);
    if (h.updatePlayerSinceSave) h.updatePlayerSinceSave(secondsAway);

    // Estimated after updatePlayerSinceSave, so the jobs and coin hooks answer from the state that
    // step leaves.
    std::vector<JobEstimate> rgjob = jobEstimates(secondsAway);
    const double jobsLast = secondsJobsLast(rgjob);
    // Work stops at the first limit: away 3600 s, coin for 1200 s and jobs for 5000 s give 1200 s
    // worked. Without jobs it is 0.
    const double secondsWorked = std::min({secondsCoinLasts(std::move(rgjob), secondsAway), secondsAway, jobsLast});
    if (answersYes(h.fWorkerUsed) && !answersYes(h.fNewLevelSystem) && h.harvestWorkExperience)
        h.harvestWorkExperience(secondsWorked);
    if (h.advanceSinceSave) h.advanceSinceSave(secondsWorked, secondsAway);
    callIf(h.readjustOverSupply);

    if (!Kgame::fStandalone()) {
        // Exactly 300 seconds still closes the list; it takes more to show it.
        if (secondsAway > 300) callIf(h.showReturnUpdates);
        else callIf(h.closeReturnUpdates);
    }

    // Lowered before the save, since the latch holds until a save succeeds; lowering it afterwards
    // could undo a save already finished.
    fCanRun = false;
    SaveHelper::save(answersYes(h.takeFloxTransfer));
    return true;
}

void TimeHelper::resetForTests() {
    auto& c = clockState();
    c.dateServer.reset();
    c.secondsGame = 0;
    // Dropping the listener lets the next setDateServer register a new one.
    c.tick.reset();
    hookTable() = {};
    g_dayHandled.reset();
    fCanRun = true;
    fNewDaySinceStartup = false;
    resetClockForTests();
}
