/*
 * Keeps a table of calendar periods, works out which cover the game date, announces the changes on
 * the hub and carries each period's data to and from the save. Rows enter the table as they are
 * constructed and leave it as they are destroyed. init has to run before getObjectSave, which
 * writes active rows only.
 */
#include "app/model/Ktimespecial.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

#include "helpers/Dispatcher.h"
#include "helpers/ads/AdMan.h"

namespace {

// A static inside a function, because rows are constructed during program start-up, in other
// source files too: the first one to register creates the list.
std::vector<Ktimespecial*>& table() {
    static std::vector<Ktimespecial*> rows;
    return rows;
}

bool contains(const std::vector<Ktimespecial*>& list, const Ktimespecial* row) {
    return std::find(list.begin(), list.end(), row) != list.end();
}

}  // namespace

Ktimespecial::Ktimespecial(std::string stid, double dateBegin, double dateEnd)
    : _stid(std::move(stid)), _dateBegin(dateBegin), _dateEnd(dateEnd) {
    table().push_back(this);
}

Ktimespecial::Ktimespecial(std::string stid, Yearly yearly) : Ktimespecial(std::move(stid)) { _yearly = yearly; }

bool Ktimespecial::fCovers(double date) const {
    if (!_yearly) return _dateBegin <= date && date < _dateEnd;
    if (!std::isfinite(date)) return false;
    // floor keeps dates before 1970 on the right day: -1 ms becomes second -1, still 31 December,
    // where truncation would give 0.
    const std::time_t seconds = static_cast<std::time_t>(std::floor(date / 1000));
    std::tm utc{};
    if (!gmtime_r(&seconds, &utc)) return false;
    // Month and day become one ordered number: 21 April is 421 and 29 April 429, so for EarthDay
    // 430 is outside. The first day must not come after the last in the year.
    const int day = (utc.tm_mon + 1) * 100 + utc.tm_mday;
    return _yearly->monthBegin * 100 + _yearly->dayBegin <= day && day <= _yearly->monthEnd * 100 + _yearly->dayEnd;
}

Ktimespecial::~Ktimespecial() {
    std::erase(table(), this);
    std::erase(_rgActive, this);
}

const std::vector<Ktimespecial*>& Ktimespecial::rg() { return table(); }

void Ktimespecial::init(double dateNow) {
    AdMan::fDisableAds = false;
    std::vector<Ktimespecial*> active;
    for (Ktimespecial* row : table()) {
        row->fActive = row->fCovers(dateNow);
        if (row->fActive) active.push_back(row);
    }
    std::stable_sort(active.begin(), active.end(), [](const Ktimespecial* a, const Ktimespecial* b) {
        return a->_dateEnd - a->_dateBegin < b->_dateEnd - b->_dateBegin;
    });
    // The new state is stored before anything is announced, so listeners that ask rgActive see it.
    // The loops below run over local lists.
    const std::vector<Ktimespecial*> previous = std::exchange(_rgActive, active);
    const bool fAnnounce = std::exchange(_fInit, true);
    if (!fAnnounce) return;
    for (const Ktimespecial* row : active)
        if (!contains(previous, row)) Dispatcher::dispatch(hub::timeSpecial, {.ktimespecial = row});
    for (const Ktimespecial* row : previous)
        if (!contains(active, row)) Dispatcher::dispatch(hub::timeSpecialEnd, {.ktimespecial = row});
}

SaveObject Ktimespecial::getObjectSave() {
    SaveObject section = SaveObject::object();
    for (const Ktimespecial* row : table())
        if (row->fActive && !row->dataSave.empty()) section[row->_stid] = row->dataSave;
    return section;
}

void Ktimespecial::loadFromObject(const SaveObject& section) {
    if (!section.is_object()) return;
    for (Ktimespecial* row : table()) {
        const auto it = section.find(row->_stid);
        // A row the section lacks is reset, so nothing from an earlier load lingers.
        row->dataSave = it != section.end() && it->is_object() ? *it : SaveObject::object();
    }
}

void Ktimespecial::resetForTests() {
    for (Ktimespecial* row : table()) {
        row->fActive = false;
        row->dataSave = SaveObject::object();
    }
    _rgActive.clear();
    _fInit = false;
}
