/*
 * Keeps the table of special events, works out which one the calendar offers, and carries an event
 * through start, leave and discard. Rows add themselves to the table when constructed, and
 * initStatic() then runs the linked registrations that give them their plug-ins. start() builds
 * the data before the player and sets `current`; while that is set, the static functions at the
 * end answer from the event's player instead of the city's. catchUp() credits the time away,
 * measured from the player's dtickSave.
 */
#include "special/Kspecialevent.h"

#include <algorithm>
#include <stdexcept>

#include "app/Ktimespecial.h"
#include "data/Kgame.h"
#include "data/KgenStat.h"
#include "data/artifacts/KartifactLevel.h"
#include "data/Player.h"
#include "helpers/PlayerNotices.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "special/SpecialData.h"
#include "special/SpecialEventSave.h"
#include "special/SpecialPlayer.h"

namespace {

// Made on first use, so rows constructed during static initialisation find it ready whichever
// source file comes first. It is finished before the first row is, and so outlives the static rows
// whose destructors erase from it.
std::vector<Kspecialevent*>& table() {
    static std::vector<Kspecialevent*> rows;
    return rows;
}

std::vector<void (*)()>& registrations() {
    static std::vector<void (*)()> linked;
    return linked;
}

SpecialEventHooks& hooksState() {
    static SpecialEventHooks hooks;
    return hooks;
}

// Ends the redirect of kind tables to an event's lists however its scope is left.
class RedirectEnd {
public:
    RedirectEnd() = default;
    ~RedirectEnd() { Kspecialevent::fOverrideInit = false; }
    RedirectEnd(const RedirectEnd&) = delete;
    RedirectEnd& operator=(const RedirectEnd&) = delete;
};

}  // namespace

// Among these five, the definition order is the table order, and init(), getEventWeekEarly() and
// eventToFinish() take the first row that fits. Bake and Mafia have no period, so init() never
// makes them eligible.
Kspecialevent Kspecialevent::Christmas("christmas", &Ktimespecial::ChristmasEvent, "Christmas Event",
                                        &KartifactLevel::XmasBells);
Kspecialevent Kspecialevent::Bake("bake", nullptr, "Bake Event", &KartifactLevel::EasterEvent);
Kspecialevent Kspecialevent::Easter("easter", &Ktimespecial::EasterEvent, "Easter Event", &KartifactLevel::EasterEvent);
Kspecialevent Kspecialevent::Halloween("halloween", &Ktimespecial::HalloweenEvent, "Halloween Event",
                                        &KartifactLevel::HalloweenEvent);
Kspecialevent Kspecialevent::Mafia("mafia", nullptr, "Mafia Event", &KartifactLevel::HalloweenEvent);

Kspecialevent::Kspecialevent(std::string id, Ktimespecial* ktimespecial, std::string name,
                             KartifactLevel* kartifactLevel)
    : _id(std::move(id)), _ktimespecial(ktimespecial), _name(std::move(name)), _kartifactLevel(kartifactLevel) {
    table().push_back(this);
}

Kspecialevent::~Kspecialevent() {
    std::erase(table(), this);
    // The shared pointers must not be left pointing at a row that is gone.
    if (current == this) current = nullptr;
    if (eligible == this) eligible = nullptr;
}

const std::vector<Kspecialevent*>& Kspecialevent::rg() { return table(); }

Kspecialevent* Kspecialevent::fromStid(const std::string& stid) {
    // Either key finds the row, as a row with a period saves under the period's id and not its
    // own.
    for (Kspecialevent* row : table())
        if (row->_id == stid || row->stidSave() == stid) return row;
    return nullptr;
}

const std::string& Kspecialevent::stidSave() const { return _ktimespecial ? _ktimespecial->stid() : _id; }

void Kspecialevent::setHooks(SpecialEventHooks hooks) { hooksState() = std::move(hooks); }

const SpecialEventHooks& Kspecialevent::hooks() { return hooksState(); }

void Kspecialevent::setPlugin(SpecialEventPlugin plugin) { _plugin = std::move(plugin); }

bool Kspecialevent::linkEvent(void (*registration)()) {
    // Only noted here and run by initStatic(), because the row a registration wants may not be
    // constructed yet during static initialisation. The result lets a static variable's
    // initialiser make the call.
    registrations().push_back(registration);
    return true;
}

void Kspecialevent::initStatic() {
    for (void (*registration)() : registrations()) registration();
}

void Kspecialevent::init() {
    // Cleared first, so an event whose window has closed does not stay on offer when no row fits.
    eligible = nullptr;
    for (Kspecialevent* row : table()) {
        if (!row->fAvailable() || !row->_ktimespecial) continue;
        if (Ktimespecial::fHas(*row->_ktimespecial) || (row->fEarlyAccess() && row->dateBeginSoon())) {
            eligible = row;
            return;
        }
    }
}

std::optional<double> Kspecialevent::dateBeginSoon() const {
    const auto now = TimeHelper::getDateNow();
    if (!_ktimespecial || !now) return std::nullopt;
    // Looks up the window at a point one week ahead. If today is day 0 and a window runs from day
    // 5 to day 20, day 7 lies in it and day 5 is returned; one that began yesterday is already
    // open and gives none.
    const auto window = _ktimespecial->windowAt(*now + dtickEarlyAccess);
    if (!window || window->dateBegin <= *now) return std::nullopt;
    return window->dateBegin;
}

Kspecialevent* Kspecialevent::getEventWeekEarly() {
    for (Kspecialevent* row : table())
        if (row->fAvailable() && !row->fEarlyAccess() && row->dateBeginSoon()) return row;
    return nullptr;
}

bool Kspecialevent::fEarlyAccess() const { return Player::inst().fEarlyAccess(stidSave()); }

bool Kspecialevent::fNeedsFinish() const {
    if (!fAvailable()) return false;
    // Inside its window, or ahead of it with early access, the event is still played.
    if (_ktimespecial && (Ktimespecial::fHas(*_ktimespecial) || (fEarlyAccess() && dateBeginSoon()))) return false;
    // The live player, when there is one, is asked before the stored record, which may be older.
    if (_specialplayer) return !_specialplayer->fFinishedEvent || !_specialplayer->fCollected;
    const SaveObject* record = SpecialEventSave::record(stidSave());
    if (!record || !record->is_object()) return false;
    // A flag that is missing or not a boolean reads as false, so the event counts as still to be
    // finished.
    const auto flag = [record](const char* key) {
        const auto it = record->find(key);
        return it != record->end() && it->is_boolean() && it->get<bool>();
    };
    return !flag("fFinishedEvent") || !flag("fCollected");
}

Kspecialevent* Kspecialevent::eventToFinish() {
    for (Kspecialevent* row : table())
        if (row->fNeedsFinish()) return row;
    return nullptr;
}

EventStart Kspecialevent::start() {
    // Existing data means the event was made earlier in this run. Its player is newer than the
    // stored record, so the record is not read again.
    if (_specialdata) {
        current = this;
        catchUp();
        _specialdata->initAgain();
        return {EventStart::Outcome::Resumed, {}};
    }
    if (!fAvailable()) return {EventStart::Outcome::NotAvailable, "This event is not available yet."};
    // Checked before anything is built, since both hooks are called further down without another
    // test.
    if (!hooks().unset().empty()) return {EventStart::Outcome::NotAvailable, "This event cannot start in this game yet."};
    // The record is checked whole before anything changes, so a broken one is kept as it was.
    const SaveObject* record = SpecialEventSave::record(stidSave());
    if (record) {
        if (const std::string why = checkRecord(*record); !why.empty()) {
            std::string message = refusedRecordMessage(why);
            PlayerNotices::get().message(message);
            return {EventStart::Outcome::RecordRefused, std::move(message)};
        }
    }
    // Stays up after start() returns if the download pass calls back later; the callback below
    // takes it down.
    fOverrideInit = true;
    try {
        _specialdata = _plugin.makeData();
        _specialplayer = _plugin.makePlayer(*_specialdata);
        // The player and `current` are both set before the record is loaded, so stone and
        // multiplier calls made while loading reach the event's player and not the city's.
        specialplayer = _specialplayer.get();
        _specialdata->setSpecialPlayer(*_specialplayer);
        current = this;
        // The record, caught up and saved at once, or the first-time set-up.
        if (record) {
            // Loading reads from a copy, so a change to the stored records on the way cannot alter
            // what is being read.
            const SaveObject copy = *record;
            _specialplayer->loadFromObject(copy);
            catchUp();
            SaveHelper::save();
            SaveHelper::flush();
        } else {
            _specialplayer->triggerFirstTime();
        }
    } catch (const std::exception& e) {
        // Nothing was saved since the record was read, so the stored copy is still whole.
        fOverrideInit = false;
        // Also clears `current`, which brings the static functions back to the city's player.
        discard();
        std::string message = std::string("This event could not start: ") + e.what();
        PlayerNotices::get().message(message);
        return {EventStart::Outcome::RecordRefused, std::move(message)};
    }
    // The callback keeps a plain pointer to this row, so the row has to live until the pass is
    // done.
    hooks().downloadPass(*this, [this] {
        {
            // The inner scope ends the redirect after init() and before the HUD is built, and also
            // when init() throws or the event has been dropped.
            const RedirectEnd redirectEnd;
            // A save loaded during the pass may have dropped the event.
            if (!_specialdata) return;
            _specialdata->init();
        }
        hooks().addUI(*this);
    });
    return {EventStart::Outcome::Started, {}};
}

std::vector<std::string> Kspecialevent::getAllUrlsSound() const {
    return _specialdata ? _specialdata->getAllUrlsSound() : std::vector<std::string>{};
}

std::string Kspecialevent::checkRecord(const SaveObject& record) const {
    std::string why = SpecialPlayer::checkObject(record);
    // The event's own check runs only once the shared keys have passed, so it can build on them.
    if (why.empty() && _plugin.checkRecord) why = _plugin.checkRecord(record);
    return why;
}

std::string Kspecialevent::refusedRecordMessage(const std::string& why) {
    return "The saved progress of this event cannot be used (" + why +
           "). It is kept as it was, and the city is not touched.";
}

void Kspecialevent::leave() {
    if (_specialplayer) {
        // Marks the moment of leaving, from which the next start() counts the time away. Without a
        // known date the old mark stays.
        if (const auto now = TimeHelper::getDateNow()) _specialplayer->dtickSave = *now;
    }
    if (_specialdata) _specialdata->reset();
    if (current == this) current = nullptr;
}

void Kspecialevent::discard() {
    if (current == this) current = nullptr;
    // The public pointer goes first so that it never dangles, then the player, and last the data
    // the player was made from.
    specialplayer = nullptr;
    _specialplayer.reset();
    _specialdata.reset();
}

void Kspecialevent::updateGameOnActivate() {
    // An event the player has left is not caught up here; its time is counted when it is entered
    // again.
    if (current != this) return;
    catchUp();
}

void Kspecialevent::catchUp() {
    if (!_specialplayer) return;
    const auto now = TimeHelper::getDateNow();
    if (!now) return;
    const double dtickSave = _specialplayer->dtickSave;
    // A gap longer than the catch-up's limit, or into the past, changes nothing, whatever its windows.
    if (*now > dtickSave && *now - dtickSave <= SpecialPlayer::dtickCatchUpMax)
        _specialplayer->updateGameSinceLastLoadSpecial(dtickSave, dtickInWindows(dtickSave, *now));
    // The mark never moves back, so turning the clock back cannot earn the same time twice. With a
    // mark of 100 and a clock at 80, nothing is paid and the mark stays at 100; at 130 the gap is
    // 30. A gap over the limit is not paid, but the mark still moves to now.
    _specialplayer->dtickSave = std::max(dtickSave, *now);
}

double Kspecialevent::dtickInWindows(double dateFrom, double dateTo) const {
    // An event edition plays its own event all year round.
    const Kgame* edition = Kgame::kgameCurrentStatic();
    // Without a period there is no window to cut the time to, so the whole gap counts.
    if (!_ktimespecial || (edition && edition->kspecialevent() == this)) return dateTo - dateFrom;
    // The event's workers work while its window is open: up to the end of the one the time
    // began in, and from the begin of the one it ends in.
    const auto windowFrom = _ktimespecial->windowAt(dateFrom);
    const auto windowTo = _ktimespecial->windowAt(dateTo);
    // Two windows are the same one when they begin at the same time, and then the event was open
    // throughout.
    if (windowFrom && windowTo && windowFrom->dateBegin == windowTo->dateBegin) return dateTo - dateFrom;
    double dtick = 0;
    // For a window from day 10 to day 20, a gap from day 18 to 25 counts 2 days here, and one from
    // day 5 to 13 counts 3 days in the next step. A gap that ends in a later window adds both
    // parts.
    if (windowFrom) dtick += windowFrom->dateEnd - dateFrom;
    if (windowTo) dtick += dateTo - std::max(windowTo->dateBegin, dateFrom);
    return dtick;
}

int Kspecialevent::getStoneValue(const Kstone& kstone) {
    // The event's count is cut to a whole number. The test is on the public pointer, so a player
    // handed in by a caller serves as well as one made by start().
    if (current && current->specialplayer) return static_cast<int>(current->specialplayer->getStoneValue(kstone));
    return Player::inst().getStoneValue(kstone);
}

void Kspecialevent::addStone(Kstone& kstone, double count, bool fBought) {
    if (current && current->specialplayer) current->specialplayer->addStone(kstone, count, fBought);
    else Player::inst().addStone(kstone, count);
}

bool Kspecialevent::removeStone(Kstone& kstone, double count) {
    if (current && current->specialplayer) return current->specialplayer->removeStone(kstone, count);
    return Player::inst().removeStone(kstone, count);
}

// Can be null while an event runs, so callers have to check before using it.
KgenStat* Kspecialevent::getKgenstat() { return current ? current->kgenstat : &KgenStat::Population; }

bool Kspecialevent::fCustomWorkers() { return current && current->fUsesCustomWorkers; }

void Kspecialevent::resetAds() {
    // Outside an event this does nothing.
    if (current && current->specialplayer) current->specialplayer->resetAds();
}

double Kspecialevent::getMultiplierBuilding() {
    // Building taps use multiplierBuildingTrue() and mining taps below use multiplierBuilding();
    // the two are separate calls on the event's player and should not be swapped.
    if (current && current->specialplayer) return current->specialplayer->multiplierBuildingTrue();
    return Player::inst().multiplierBuilding();
}

double Kspecialevent::getMultiplierMining() {
    if (current && current->specialplayer) return current->specialplayer->multiplierBuilding();
    return Player::inst().multiplierMining();
}
