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

std::vector<Ktimespecial*>& table() {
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
    table().push_back(this);
}

Ktimespecial::Ktimespecial(std::string stid, Yearly yearly) : Ktimespecial(std::move(stid)) { _yearly = yearly; }

bool Ktimespecial::fCovers(double date) const {
    if (!_yearly) return _dateBegin <= date && date < _dateEnd;
    if (!std::isfinite(date)) return false;
    const std::time_t seconds = static_cast<std::time_t>(std::floor(date / 1000));
    std::tm utc{};
    if (!gmtime_r(&seconds, &utc)) return false;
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
    return end >= begin ? end - begin : end + 12 * 31 - begin;
}

Ktimespecial::~Ktimespecial() {
    std::erase(table(), this);
    std::erase(_rgActive, this);
    // Only a row of a test goes before the end of the run, when the countdown may be gone already.
    if (_override == this) _override = nullptr;
}

const std::vector<Ktimespecial*>& Ktimespecial::rg() { return table(); }

void Ktimespecial::init(double dateNow) {
    AdMan::fDisableAds = false;
    if (_override) {
        setActive({_override});
        return;
    }
    std::vector<Ktimespecial*> active;
    for (Ktimespecial* row : table())
        if (row->fCovers(dateNow)) active.push_back(row);
    setActive(std::move(active));
}

void Ktimespecial::setActive(std::vector<Ktimespecial*> active) {
    for (Ktimespecial* row : table()) row->fActive = contains(active, row);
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
    _fInit = true;
    setActive({&ktimespecial});
}

TimeLeft& Ktimespecial::countdown() {
    static TimeLeft timeleft(0, false, {}, [] { endOverride(); });
    return timeleft;
}

void Ktimespecial::setTimeSpecialOverride(Ktimespecial& ktimespecial, double dtick) {
    _override = &ktimespecial;
    countdown().setDtick(dtick, true);
}

double Ktimespecial::dtickOverrideLeft() { return _override ? std::max(0.0, countdown().dtick()) : 0; }

void Ktimespecial::clearOverride() {
    _override = nullptr;
    countdown().destroy();
}

void Ktimespecial::endOverride() {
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
    for (const Ktimespecial* row : std::vector<Ktimespecial*>(_rgActive))
        if (row->startMiniEvent) row->startMiniEvent();
}

SaveObject Ktimespecial::getObjectSave() {
    SaveObject section = SaveObject::object();
    for (const Ktimespecial* row : table())
        if (row->fActive && !row->dataSave.empty()) section[row->_stid] = row->dataSave;
    if (_override) section[kRedButton] = {{"ktimespecial", _override->_stid}, {"timeleft", dtickOverrideLeft()}};
    return section;
}

void Ktimespecial::loadFromObject(const SaveObject& section) {
    if (!section.is_object()) return;
    for (Ktimespecial* row : table()) {
        const auto it = section.find(row->_stid);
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
    for (Ktimespecial* row : table()) {
        row->fActive = false;
        row->dataSave = SaveObject::object();
    }
    _rgActive.clear();
    _fInit = false;
    clearOverride();
}
