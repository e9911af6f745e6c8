/*
 * Keeps two lists of calendar rows, which the rows join as they are constructed: the table of
 * periods, and the event windows whose dates are computed for each year. init tests both against
 * the game date; table rows go through setActive, which stores the sorted active list and
 * announces changes, while event windows just get their flag and an end announcement. A forced
 * period takes the place of the date test for the table until its countdown ends, and then init
 * goes by the date again. Saving and loading cover the table's rows and the forced period.
 */
#include "app/Ktimespecial.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#include "data/Kgame.h"
#include "data/artifacts/KartifactTime.h"
#include "helpers/Dispatcher.h"
#include "helpers/ads/AdMan.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimeLeft.h"

namespace {

// The list lives inside a function because rows are themselves static objects: the first one
// constructed creates the list, whatever order the program's statics start in.
std::vector<Ktimespecial*>& table() {
    static std::vector<Ktimespecial*> rows;
    return rows;
}

std::vector<Ktimespecial*>& eventWindows() {
    static std::vector<Ktimespecial*> rows;
    return rows;
}

bool contains(const std::vector<Ktimespecial*>& list, const Ktimespecial* row) {
    return std::find(list.begin(), list.end(), row) != list.end();
}

// The section's key of a forced period.
constexpr const char* kRedButton = "RedButton";

}  // namespace

Ktimespecial::Ktimespecial(std::string stid, double dateBegin, double dateEnd)
    : _stid(std::move(stid)), _dateBegin(dateBegin), _dateEnd(dateEnd) {
    // With the default dates of 0 and 0 a row covers no date at all, since the end is not
    // included; Christmas is such a row.
    table().push_back(this);
}

Ktimespecial::Ktimespecial(std::string stid, Yearly yearly) : Ktimespecial(std::move(stid)) { _yearly = yearly; }

Ktimespecial::Ktimespecial(std::string stid, WindowOfYear windowOfYear)
    : _stid(std::move(stid)), _dateBegin(0), _dateEnd(0), _windowOfYear(windowOfYear) {
    // Kept out of the table, so this row is not in the active list, is not saved and cannot be
    // forced on from a save.
    eventWindows().push_back(this);
}

double Ktimespecial::dateLocalMidnight(int year, int month, int day) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    // A negative value makes mktime work out whether daylight saving applies on that day; a fixed
    // 0 or 1 could move midnight by an hour.
    local.tm_isdst = -1;
    return static_cast<double>(std::mktime(&local)) * 1000;
}

Ktimespecial::MonthDay Ktimespecial::easterSunday(int year) {
    // The anonymous Gregorian algorithm (Meeus/Jones/Butcher).
    const int a = year % 19;
    // For 2024, a is 10, b 20, c 24, d 5, e 0, f 1, g 6, h 4, i 6, k 0, l 5 and m 0; h + l + 114
    // is 123, which gives month 3 and day 30 + 1, so 31 March.
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return {month, day};
}

std::optional<Ktimespecial::Window> Ktimespecial::windowAt(double date) const {
    if (!_windowOfYear) {
        // A yearly holiday gives no window even while it is on, as it stores days and not a begin
        // and end, so the time left and the share gone by are 0 for it. The call to fCovers cannot
        // loop: it comes back here only for rows with a window function.
        if (_yearly || !fCovers(date)) return std::nullopt;
        return Window{_dateBegin, _dateEnd};
    }
    if (!std::isfinite(date)) return std::nullopt;
    // Rounding down rather than towards zero keeps dates before 1970 in the right second: -1500 ms
    // becomes -2 s, not -1.
    const std::time_t seconds = static_cast<std::time_t>(std::floor(date / 1000));
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return std::nullopt;
    const int year = local.tm_year + 1900;
    // A window that runs over New Year's began the year before.
    for (const int begun : {year, year - 1}) {
        // For a window from 20 December to 5 January, 2 January 2025 misses the one begun in 2025
        // and is found in the one begun in 2024.
        const Window window = _windowOfYear(begun);
        if (window.dateBegin <= date && date < window.dateEnd) return window;
    }
    return std::nullopt;
}

std::unique_ptr<TimeLeft> Ktimespecial::getTimeLeftEnd(bool fTick) const {
    const auto now = TimeHelper::getDateNow();
    const auto window = now ? windowAt(*now) : std::nullopt;
    return std::make_unique<TimeLeft>(window ? window->dateEnd - *now : 0, fTick);
}

double Ktimespecial::getPercentUntilEnd() const {
    const auto now = TimeHelper::getDateNow();
    const auto window = now ? windowAt(*now) : std::nullopt;
    // An empty window is turned away here because its length is the divisor below.
    if (!window || window->dateEnd <= window->dateBegin) return 0;
    // The share already gone by, as a fraction: four days into a ten-day window gives 0.4.
    return (*now - window->dateBegin) / (window->dateEnd - window->dateBegin);
}

bool Ktimespecial::fCovers(double date) const {
    if (_windowOfYear) return windowAt(date).has_value();
    if (!_yearly) return _dateBegin <= date && date < _dateEnd;
    // Infinity and NaN have no time_t value, so they must be stopped before the cast.
    if (!std::isfinite(date)) return false;
    const std::time_t seconds = static_cast<std::time_t>(std::floor(date / 1000));
    std::tm utc{};
    if (!gmtime_r(&seconds, &utc)) return false;
    // Month and day become one number that sorts like the calendar. New Year runs from 1229 to
    // 105, so 30 December (1230) passes the first test and 3 January (103) the second.
    const int day = (utc.tm_mon + 1) * 100 + utc.tm_mday;
    const int begin = _yearly->monthBegin * 100 + _yearly->dayBegin;
    const int end = _yearly->monthEnd * 100 + _yearly->dayEnd;
    // New Year's runs over the turn of the year.
    if (begin > end) return begin <= day || day <= end;
    return begin <= day && day <= end;
}

double Ktimespecial::span() const {
    if (!_yearly) return _dateEnd - _dateBegin;
    // Days counted as if every month had 31: enough to tell the shorter of two holidays.
    const int begin = _yearly->monthBegin * 31 + _yearly->dayBegin;
    const int end = _yearly->monthEnd * 31 + _yearly->dayEnd;
    // New Year is 401 to 36, so a year of 372 is added: 36 + 372 - 401 = 7.
    return end >= begin ? end - begin : end + 12 * 31 - begin;
}

Ktimespecial::~Ktimespecial() {
    // Erasing from a list the row is not in does nothing, so the destructor need not know which
    // constructor made it.
    std::erase(table(), this);
    std::erase(eventWindows(), this);
    std::erase(_rgActive, this);
    // Only a row of a test goes before the end of the run, when the countdown may be gone already.
    if (_override == this) _override = nullptr;
}

const std::vector<Ktimespecial*>& Ktimespecial::rg() { return table(); }

const std::vector<Ktimespecial*>& Ktimespecial::rgEventWindow() { return eventWindows(); }

void Ktimespecial::init(double dateNow) {
    AdMan::fDisableAds = false;
    // The Red Button forces holidays only: the events keep their own dates. A window that closed
    // since the calendar was last worked out is told, as a holiday's end is, once the whole
    // calendar stands.
    const bool fAnnounce = _fInit;
    std::vector<const Ktimespecial*> rgwindowEnded;
    for (Ktimespecial* row : eventWindows()) {
        const bool fWasActive = std::exchange(row->fActive, row->fCovers(dateNow));
        if (fAnnounce && fWasActive && !row->fActive) rgwindowEnded.push_back(row);
    }
    if (_override) {
        setActive({_override});
    } else {
        std::vector<Ktimespecial*> active;
        for (Ktimespecial* row : table())
            if (row->fCovers(dateNow)) active.push_back(row);
        setActive(std::move(active));
    }
    for (const Ktimespecial* row : rgwindowEnded) Dispatcher::dispatch(hub::timeSpecialEnd, {.ktimespecial = row});
}

void Ktimespecial::setActive(std::vector<Ktimespecial*> active) {
    // Flags and active list are both updated before anything is dispatched, so a listener sees the
    // new calendar. The loops below walk local copies, so a listener may change the active list
    // again.
    for (Ktimespecial* row : table()) row->fActive = contains(active, row);
    // On 13 February both Valentines (length 2) and Mardi_Gras (length 4) are on, and Valentines
    // comes first. Equal lengths keep table order.
    std::stable_sort(active.begin(), active.end(),
                     [](const Ktimespecial* a, const Ktimespecial* b) { return a->span() < b->span(); });
    const std::vector<Ktimespecial*> previous = std::exchange(_rgActive, active);
    const bool fAnnounce = std::exchange(_fInit, true);
    if (!fAnnounce) return;
    for (const Ktimespecial* row : active)
        if (!contains(previous, row)) Dispatcher::dispatch(hub::timeSpecial, {.ktimespecial = row});
    for (const Ktimespecial* row : previous)
        if (!contains(active, row)) Dispatcher::dispatch(hub::timeSpecialEnd, {.ktimespecial = row});
}

void Ktimespecial::setTimeSpecial(Ktimespecial& ktimespecial) {
    // Marks the calendar as worked out, so the change is announced even if init has not run yet.
    _fInit = true;
    setActive({&ktimespecial});
}

TimeLeft& Ktimespecial::countdown() {
    static TimeLeft timeleft(0, false, {}, [] { endOverride(); });
    return timeleft;
}

void Ktimespecial::setTimeSpecialOverride(Ktimespecial& ktimespecial, double dtick) {
    // This records the period and starts its clock but leaves the active list alone; a call to
    // setTimeSpecial or init has to follow for the period to show as active.
    _override = &ktimespecial;
    countdown().setDtick(dtick, true);
}

double Ktimespecial::dtickOverrideLeft() { return _override ? std::max(0.0, countdown().dtick()) : 0; }

void Ktimespecial::clearOverride() {
    _override = nullptr;
    countdown().destroy();
}

void Ktimespecial::endOverride() {
    // The override must go first, or init would find it and make the forced period the active one
    // again. Without a known game date the active list stays as it is.
    clearOverride();
    if (const auto now = TimeHelper::getDateNow()) init(*now);
    checkAdded();
    KartifactTime::checkUnlock();
}

void Ktimespecial::updateSinceSave(double seconds) {
    if (!_override) return;
    countdown().removeSeconds(seconds);
    if (countdown().fNone()) endOverride();
}

void Ktimespecial::checkAdded() {
    if (Kgame::fStandalone()) return;
    // Walks a copy, since starting a mini-event may change the active list.
    for (const Ktimespecial* row : std::vector<Ktimespecial*>(_rgActive))
        if (row->startMiniEvent) row->startMiniEvent();
}

SaveObject Ktimespecial::getObjectSave() {
    SaveObject section = SaveObject::object();
    for (const Ktimespecial* row : table())
        if (row->fActive && !row->dataSave.empty()) section[row->_stid] = row->dataSave;
    // The forced period shares the section with the rows' ids, so no row may use this key as its
    // id.
    if (_override) section[kRedButton] = {{"ktimespecial", _override->_stid}, {"timeleft", dtickOverrideLeft()}};
    return section;
}

void Ktimespecial::loadFromObject(const SaveObject& section) {
    if (!section.is_object()) return;
    for (Ktimespecial* row : table()) {
        const auto it = section.find(row->_stid);
        // A row the section does not name is emptied too, so data from a previously loaded save
        // does not linger.
        row->dataSave = it != section.end() && it->is_object() ? *it : SaveObject::object();
    }
    const auto forced = section.find(kRedButton);
    Ktimespecial* row = nullptr;
    double dtick = 0;
    if (forced != section.end() && forced->is_object()) {
        const auto stid = forced->find("ktimespecial");
        const auto timeleft = forced->find("timeleft");
        for (Ktimespecial* candidate : table())
            if (stid != forced->end() && stid->is_string() && candidate->_stid == stid->get<std::string>()) row = candidate;
        if (timeleft != forced->end() && timeleft->is_number()) dtick = timeleft->get<double>();
    }
    // Less than a second left counts as a finished trip, and so does an id that matches no row.
    if (row && dtick >= 1000) {
        // A countdown longer than a trip is no trip's.
        setTimeSpecialOverride(*row, std::min(dtick, dtickOverride));
        setTimeSpecial(*row);
    } else if (_override) {
        // A save made without a trip: the calendar goes by the date again.
        clearOverride();
        if (const auto now = TimeHelper::getDateNow()) init(*now);
    }
}

void Ktimespecial::resetForTests() {
    for (Ktimespecial* row : eventWindows()) row->fActive = false;
    for (Ktimespecial* row : table()) {
        row->fActive = false;
        row->dataSave = SaveObject::object();
    }
    _rgActive.clear();
    // The next init is silent again, like the first of a run.
    _fInit = false;
    clearOverride();
}
