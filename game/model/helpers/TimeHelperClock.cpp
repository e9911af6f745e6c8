// The clock half of TimeHelper: game time from the server and the one-second ticks since.
#include "helpers/TimeHelper.h"

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/AppConfig.h"
#include "app/Ktimespecial.h"
#include "app/NativeAppStartup.h"
#include "data/artifacts/KartifactTime.h"
#include "data/Gconst.h"
#include "helpers/DebugMode.h"
#include "helpers/FloxH.h"
#include "helpers/MathH.h"
#include "helpers/PlayerNotices.h"
#include "helpers/StartupState.h"
#include "special/Kspecialevent.h"

namespace {

// Callbacks of ensureDate that came before a server date, in order of arrival.
std::vector<std::function<void()>> g_rgWaiting;
bool g_fNearMidnightUsed = false;

double deviceNow() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// For testing the turn of the day: the first time of the run moves to shortly before midnight.
double debugDate(double date, int secondNearMidnight) {
    // The override comes first, so the move to midnight below works on the overridden day.
    if (DebugMode::fDateOverride()) date = DebugMode::dateOverride;
    // The flag is touched only when the mode is on, and the first date uses it up; later ones pass
    // unchanged.
    if (!DebugMode::fNearMidnight() || std::exchange(g_fNearMidnightUsed, true)) return date;
    std::time_t seconds = MathH::toInteger<std::time_t>(date / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_hour = 23;
    local.tm_min = 59;
    // With 45 the clock starts at 23:59:45 and the day turns after 15 ticks; with 30 it takes 30.
    local.tm_sec = secondNearMidnight;
    // Lets mktime work out whether summer time applies at the new hour.
    local.tm_isdst = -1;
    return static_cast<double>(std::mktime(&local)) * 1000;
}

void releaseWaiting() {
    // The list is emptied before the first call, so a callback that queues another does not
    // disturb the loop, and none runs twice.
    for (auto& callback : std::exchange(g_rgWaiting, {})) callback();
}

}  // namespace

// In both branches the clock is set first, then the calendar, then the caller is told and the
// waiting callbacks run, so they all find a date.
void TimeHelper::ensureDateServer(DateCallback functionCallback) {
    if (DebugMode::fLocalDate()) {
        const double date = deviceNow();
        setDateServer(date);
        Ktimespecial::init(date);
        Kspecialevent::init();
        if (functionCallback) functionCallback(date);
        releaseWaiting();
        return;
    }
    Gconst::stLoading = "Getting Time";
    FloxH::getDateAskedAhead(
        [functionCallback](double dateReply) {
            const double date = debugDate(dateReply, 45);
            setDateServer(date);
            Ktimespecial::init(date);
            if (functionCallback) functionCallback(date);
            releaseWaiting();
        },
        [functionCallback] {
            // Another try carries the same callback along, so the caller is still answered once a
            // later fetch succeeds.
            PlayerNotices::get().ask(
                "Error", "Could not connect to service.  Please check connection.  Would you like to try again?",
                [functionCallback] { ensureDateServer(functionCallback); }, [] { NativeAppStartup::exit(); });
        });
}

void TimeHelper::reloadDate(DateCallback callbackDate) {
    FloxH::getDate(
        [callbackDate](double dateReply) {
            // Covers the caller's callback as well: an error thrown there also leads to the
            // closing message.
            try {
                const double date = debugDate(dateReply, 30);
                setDateReloaded(date);
                if (callbackDate) callbackDate(date);
            } catch (const std::exception& e) {
                // There is no stack trace to show; the error's own message stands in for it.
                PlayerNotices::get().alert("Error",
                                           std::string("Error reloading date: ") + e.what() +
                                               ". Game will close but should work fine when reopened. Email " +
                                               AppConfig::current().supportAddress + " so I can fix this.",
                                           [] { NativeAppStartup::exit(); });
                // Leaves before releaseWaiting, so queued callbacks do not run after a failed
                // reload.
                return;
            }
            releaseWaiting();
        },
        [callbackDate] {
            PlayerNotices::get().ask(
                "Error", "Could not update the time in your game.  Please check connection.  Would you like to try again?",
                [callbackDate] { reloadDate(callbackDate); }, [] { NativeAppStartup::exit(); });
        });
}

void TimeHelper::setDateReloaded(double date) {
    setDateServer(date);
    // With an override the clock still moves to the new time, but calendar and events stay as they
    // were set.
    if (Ktimespecial::fHasOverride()) return;
    Ktimespecial::init(date);
    Kspecialevent::init();
    // Artifacts and added events are tested only once start-up has finished; before that only the
    // calendar and events are worked out.
    if (StartupState::fInit) {
        KartifactTime::checkUnlock();
        Ktimespecial::checkAdded();
    }
}

void TimeHelper::resetClockForTests() {
    // Dropped without being called.
    g_rgWaiting.clear();
    g_fNearMidnightUsed = false;
}

void TimeHelper::ensureDate(std::function<void()> callback) {
    // Runs inside this call when a date exists, so a caller must be ready for it before ensureDate
    // returns. The callback must not be empty.
    if (fHasDate()) callback();
    else g_rgWaiting.push_back(std::move(callback));
}
