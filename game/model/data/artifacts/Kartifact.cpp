/*
 * Holds the table of artifacts and the steps shared by the kinds: granting, saving, loading and
 * resetting. A grant enters at setCollected, runs the kind's collectKind, which reaches
 * collectBase for a first find, and ends in saveGrant. The save section is keyed by id and goes
 * record by record through the virtual getObjectSave and loadFromObject, so a kind adds its own
 * fields there. init sets up listeners that grant some artifacts from play.
 */
#include "data/artifacts/Kartifact.h"

#include "app/LangH.h"
#include "data/Player.h"
#include "data/artifacts/KartifactNewGame.h"
#include "data/artifacts/KartifactPower.h"
#include "data/ship/Kship.h"
#include "data/stones/KstoneTime.h"
#include "helpers/DebugMode.h"
#include "helpers/Dispatcher.h"
#include "helpers/EventStrings.h"
#include "helpers/PlayerNotices.h"
#include "helpers/SaveHelper.h"
#include "helpers/Tutorial.h"
#include "platform/core/RandomSource.h"

namespace {

// A static inside a function is made at its first call, so artifacts that are themselves statics
// can register whatever order the source files are initialised in.
std::vector<Kartifact*>& registry() {
    static std::vector<Kartifact*> rg;
    return rg;
}

// Records of ids this game does not know, as the last section read held them: a later version's
// artifacts survive a round through this one.
SaveObject& recordsUnknown() {
    static SaveObject records = SaveObject::object();
    return records;
}

// The watchers' listeners, for the whole run.
std::vector<plat::ScopedListener>& watchers() {
    static std::vector<plat::ScopedListener> listeners;
    return listeners;
}

// Ancient Clockwork: tested at the first use of each time stone in a run.
void watchTimeStones() {
    for (Kstone* kstone : KstoneTime::rg()) {
        watchers().push_back(Dispatcher::listen(hub::stoneUsed, {.kstone = kstone, .value = 1}, [] {
            const Player& player = Player::inst();
            // One time stone still unused ends the test; the grant needs a use of every one.
            for (const Kstone* time : KstoneTime::rg())
                if (player.getValueStoneUsed(*time) <= 0) return;
            KartifactPower::TimePiece.setCollected();
        }));
    }
}

// Heart of the Sea: a lucky ship click after the 5000th.
void watchShipClicks() {
    watchers().emplace_back(Player::inst().events(), std::string(EventStrings::SHIP_CLICK), [](plat::Event&) {
        // Click 5001 is the first that can win. The draw must then exceed 0.998, about one click
        // in 500 if draws are spread evenly from 0 to 1.
        if (KartifactPower::SeaHeart.fCollected() || Player::inst().cclickShip() <= 5000) return;
        if (plat::RandomSource::unit() > 0.998) KartifactPower::SeaHeart.setCollected();
    });
}

// Theater Mask: 30 rewarded ads watched.
void watchAds() {
    watchers().emplace_back(Player::inst().events(), std::string(EventStrings::AD_WATCHED), [](plat::Event&) {
        // At least 30, not exactly 30, so a player whose total is already past it gets the mask at
        // the next ad.
        if (Player::inst().cAdsWatchedTotal >= 30) KartifactPower::Theater_Mask.setCollected();
    });
}

// An absent field passes, here and in fNumber, because the loaders put a default in its place; a
// field that is present must have the right type.
bool fBoolean(const SaveObject& record, const char* key) {
    const auto it = record.find(key);
    return it == record.end() || it->is_boolean();
}

bool fNumber(const SaveObject& record, const char* key) {
    const auto it = record.find(key);
    return it == record.end() || it->is_number();
}

}  // namespace

Kartifact::Kartifact(std::string id, int iasset, std::string stCondition)
    : _id(std::move(id)), _iasset(iasset), _stCondition(std::move(stCondition)) {
    // The pointer is kept for the whole run and nothing takes it out again, so an artifact must
    // live as long as the program.
    registry().push_back(this);
}

const std::vector<Kartifact*>& Kartifact::rg() { return registry(); }

std::vector<Kartifact*> Kartifact::rgMenu() {
    std::vector<Kartifact*> rg;
    for (Kartifact* kartifact : KartifactPower::rg())
        if (kartifact->fShow()) rg.push_back(kartifact);
    for (Kartifact* kartifact : KartifactNewGame::rg())
        if (kartifact->fShow()) rg.push_back(kartifact);
    return rg;
}

Kartifact* Kartifact::fromID(std::string_view id) {
    // Ids must be unique: the first match wins here, and in the save section two artifacts with
    // one id would overwrite each other's record.
    for (Kartifact* kartifact : registry())
        if (kartifact->id() == id) return kartifact;
    return nullptr;
}

void Kartifact::init() {
    // Emptied first, so that calling init again does not pile up a second set of listeners.
    watchers().clear();
    watchTimeStones();
    watchShipClicks();
    watchAds();
}

void Kartifact::resetAll() {
    for (Kartifact* kartifact : registry()) kartifact->reset();
}

void Kartifact::resetSoft() {
    // The call inside the loop is KartifactPower's own resetSoft, which hides this static one and
    // refills the uses of a single artifact.
    for (KartifactPower* kartifact : KartifactPower::rg())
        if (kartifact->fCollected()) kartifact->resetSoft();
}

SaveObject Kartifact::getObjectSaveSection() {
    SaveObject section = SaveObject::object();
    for (const Kartifact* kartifact : registry()) section[kartifact->id()] = kartifact->getObjectSave();
    // Kept records fill in ids still free, so a live artifact's own record is never replaced by an
    // old one.
    for (const auto& [id, record] : recordsUnknown().items())
        if (!section.contains(id)) section[id] = record;
    return section;
}

std::string Kartifact::checkSection(const SaveObject& section) {
    for (const auto& [id, record] : section.items()) {
        // A record of an artifact this game does not know is kept as it is.
        if (fromID(id) == nullptr) continue;
        // This test must come first, as the field checks below look keys up in an object.
        if (!record.is_object()) return "the record of " + id + " is no object";
        if (!fBoolean(record, "fCollected")) return "the record of " + id + " has an fCollected that is no true or false";
        // The three keys are checked for every kind, though not every kind reads them.
        for (const char* key : {"cUse", "level", "dateUsed"})
            if (!fNumber(record, key)) return "the record of " + id + " has a " + key + " that is no number";
    }
    return {};
}

void Kartifact::loadFromSection(const SaveObject& section) {
    // Cleared so that records kept from an earlier load do not slip into the next save. Artifacts
    // without a record in the section are not touched and keep their present state.
    recordsUnknown() = SaveObject::object();
    for (const auto& [id, record] : section.items()) {
        if (Kartifact* kartifact = fromID(id)) kartifact->loadFromObject(record);
        else recordsUnknown()[id] = record;
    }
    // Done after the loop, when ownership has been read whatever the order of the records. The
    // ship pointer may be null.
    if (KartifactPower::ShipBottle.fCollected() && Kship::Battleship) Kship::Battleship->unhide();
}

SaveSection Kartifact::saveSection() {
    return {[] { return std::optional<SaveObject>(getObjectSaveSection()); }, &loadFromSection, &checkSection};
}

std::string Kartifact::name() const { return LS(key()); }

std::string Kartifact::desc() const { return LS(key() + ".desc"); }

// The debug switch shows artifacts as owned without setting _fCollected, and as the save writes
// the field, the switch does not reach the save.
bool Kartifact::fCollected() const { return _fCollected || DebugMode::fAllArtifactUnlocked(); }

void Kartifact::setCollected(bool fHideDlg) {
    collectKind(fHideDlg);
    // The grant and the save that records it are one step.
    saveGrant();
}

void Kartifact::saveGrant() {
    // A count rather than a flag, so batches can nest. The end of a batch writes nothing: its
    // owner has to save.
    if (_cBatch > 0) return;
    SaveHelper::save();
    SaveHelper::flush();
}

bool Kartifact::collectBase(bool fHideDlg) {
    if (_fCollected && !fCollectsAgain()) return false;
    // Marked before the events go out, so that listeners asking fCollected already see it owned.
    _fCollected = true;
    if (!fHideDlg) showDlgLater();
    raiseChange();
    Dispatcher::dispatch(hub::artifactCollect, {.kartifact = this});
    return true;
}

void Kartifact::showDlgLater(double seconds) {
    const auto& delayedCall = Dispatcher::hooks().delayedCall;
    // Without a delay hook the dialog is dropped, while the grant itself stands.
    if (!delayedCall) return;
    delayedCall(seconds, [this] {
        // The tutorial is tested when the delay ends, not when the dialog was asked for, so one
        // begun in between still holds the dialog back.
        if (Tutorial::fEnabled) Tutorial::addListenerComplete([this] { showDlgUnlockArtifact(true); });
        else showDlgUnlockArtifact(true);
    });
}

void Kartifact::raiseChange() { _events.dispatchEventWith(plat::events::kChange); }

void Kartifact::reset() {
    _fCollected = false;
    raiseChange();
}

void Kartifact::showDlgUnlockArtifact(bool fNew) { PlayerNotices::get().showArtifact(*this, fNew); }

SaveObject Kartifact::getObjectSave() const { return SaveObject{{"fCollected", _fCollected}}; }

void Kartifact::loadFromObject(const SaveObject& record) { _fCollected = record.value("fCollected", false); }
