/*
 * Keeps one player's state in an event: stones, level bonuses, boosts and used codes, together
 * with its save record. Stones lie in two maps, earned and bought, because resets and the finish
 * treat them differently. A record goes through checkObject before loadFromObject, which converts
 * values without testing them again; time away is credited separately by
 * updateGameSinceLastLoadSpecial. Changes to the bonuses end in the event's update counter, and
 * stone changes are announced on the stone itself.
 */
#include "special/SpecialPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "data/Currency.h"
#include "data/Kgame.h"
#include "data/Kresource.h"
#include "data/NotMan.h"
#include "data/SaveFields.h"
#include "data/stones/Kstone.h"
#include "helpers/Dispatcher.h"
#include "helpers/TimeHelper.h"
#include "special/CheevoManSpecial.h"
#include "special/SpecialData.h"

namespace {

// These keys are shared by saving, checking and loading; changing one makes the value under it in
// existing saves go unread.
constexpr const char* kStone = "stone";
constexpr const char* kStoneBought = "stoneBought";
constexpr const char* kLevelBonus = "levelbonus";
constexpr const char* kCodeRedeem = "rgfCodeRedeem";
constexpr const char* kCheevo = "cheevo";
constexpr const char* kResource = "resource";
// The event currency's earned, bought and spent counts.
constexpr std::array<const char*, 3> kCurrency = {"currencyMain", "currencyMainBought", "currencyUsed"};

// The shared keys that hold one value each.
const SaveFields<SpecialPlayer>& fields() {
    using F = SaveFields<SpecialPlayer>;
    // Built once, on the first call, and then used by getObjectSave, checkObject and
    // loadFromObject alike, so a field added here is written, checked and read together.
    static const F table({
        F::flag("fFBLiked", &SpecialPlayer::fFBLiked),
        F::flag("fHasRanStandalone", &SpecialPlayer::fHasRanStandalone),
        F::flag("fHasRanEvent", &SpecialPlayer::fHasRanEvent),
        F::integer("cAdsCanWatch", 0, 100, &SpecialPlayer::cAdsCanWatch),
        F::flag("fCollected", &SpecialPlayer::fCollected),
        F::number("multiplierBuilding", &SpecialPlayer::multiplierBuildingTrue,
                  [](SpecialPlayer& player, double value) { player.setMultiplierBuilding(value); })
            .in(SaveGroup::Multiplier)
            .nullRefused(),
        F::number("percentShipBoost", &SpecialPlayer::percentShipBoost).in(SaveGroup::Multiplier).nullRefused(),
        F::number("percentClickBoostPermanent", &SpecialPlayer::percentClickBoostPermanent)
            .in(SaveGroup::Multiplier)
            .nullRefused(),
        F::number("percentWorkBoostPermanent", &SpecialPlayer::percentWorkBoostPermanent)
            .in(SaveGroup::Multiplier)
            .nullRefused(),
        F::number("percentXPBoostPermanent", &SpecialPlayer::percentXPBoostPermanent)
            .in(SaveGroup::Multiplier)
            .nullRefused(),
        // Written for the finish rules; a loaded event is never taken as finished.
        F::flag("fFinishedEvent", &SpecialPlayer::fFinishedEvent, nullptr),
        F::number("dtickSave", &SpecialPlayer::dtickSave).in(SaveGroup::Duration).nullRefused(),
        F::flag("fNotifyBuy", &SpecialPlayer::fNotifyBuy),
        F::flag("fSeenOffer", &SpecialPlayer::fSeenOffer),
    });
    return table;
}

// The keys of an event resource's record: its amounts (null is the largest, below none is none)
// and its flags. An event's resources have no workers, so nothing else of a record is taken.
constexpr std::array<const char*, 3> kResourceAmounts = {"value", "valueTotalHarvested", "valueTotalUsed"};
constexpr std::array<const char*, 2> kResourceFlags = {"fMystery", "fHidden"};

// Returns an empty string for a usable record, otherwise the reason for refusal. Absent keys are
// accepted, so a resource holding only "value": null passes, while "value": "5" is refused because
// it is text. Resource names are not compared with the event's list; loading simply never looks up
// unknown ones.
std::string checkResources(const SaveObject& record) {
    const auto it = record.find(kResource);
    if (it == record.end()) return {};
    if (!it->is_object()) return std::string(kResource) + " is not a map";
    for (const auto& [name, resource] : it->items()) {
        if (!resource.is_object()) return std::string(kResource) + " of " + name + " is not a map";
        for (const char* amount : kResourceAmounts)
            if (const auto value = resource.find(amount); value != resource.end() && !value->is_null() && !value->is_number())
                return std::string(kResource) + " of " + name + ": " + amount + " is not a number";
        for (const char* flag : kResourceFlags)
            if (const auto value = resource.find(flag); value != resource.end() && !value->is_boolean())
                return std::string(kResource) + " of " + name + ": " + flag + " is not true or false";
    }
    return {};
}

std::string checkStones(const SaveObject& record, const char* key) {
    const auto it = record.find(key);
    if (it == record.end()) return {};
    if (!it->is_object()) return std::string(key) + " is not a map";
    for (const auto& [name, count] : it->items()) {
        // The type test comes first because get<double>() throws on text or null. A count of 0 or
        // a fraction passes; a negative one or one above the group's maximum does not.
        if (!count.is_number() || !std::isfinite(count.get<double>()) || count.get<double>() < 0 ||
            count.get<double>() > saveRange(SaveGroup::Count).max)
            return std::string(key) + " of " + name + " is no count of stones";
    }
    return {};
}

}  // namespace

// The base multiplier is stored beside the current one so that resetProgress can return to it.
SpecialPlayer::SpecialPlayer(SpecialData* specialdata, double multiplierBuildingBase)
    : _specialdata(specialdata), _multiplierBuildingBase(multiplierBuildingBase),
      _multiplierBuilding(multiplierBuildingBase) {}

// A kind not held yet starts at 0 through operator[], so no entry has to be prepared first.
void SpecialPlayer::addStone(Kstone& kstone, double count, bool fBought) {
    (fBought ? _mpkstone_bought : _mpkstone_earned)[&kstone] += count;
    kstone.events().dispatchEventWith(plat::events::kChange);
}

// Takes the whole count from one map, earned first, then bought, and never splits it. With 3
// earned and 4 bought, removing 4 leaves the earned 3 and empties the bought; removing 5 returns
// false and changes nothing, although getStoneValue gives 7.
bool SpecialPlayer::removeStone(Kstone& kstone, double count) {
    double* from = nullptr;
    if (const auto earned = _mpkstone_earned.find(&kstone); earned != _mpkstone_earned.end() && earned->second >= count)
        from = &earned->second;
    else if (const auto bought = _mpkstone_bought.find(&kstone); bought != _mpkstone_bought.end() && bought->second >= count)
        from = &bought->second;
    if (!from) return false;
    *from -= count;
    // Sound and event come after the subtraction, so a listener that reads the stone's value sees
    // the new count. A failed removal triggers neither.
    if (!kstone.getKsound().empty() && Dispatcher::hooks().playSound) Dispatcher::hooks().playSound(kstone.getKsound());
    kstone.events().dispatchEventWith(plat::events::kChange);
    return true;
}

// Looks up with find instead of operator[], which would insert empty entries and cannot be used on
// a const map.
double SpecialPlayer::getStoneValue(const Kstone& kstone) const {
    const auto earned = _mpkstone_earned.find(&kstone);
    const auto bought = _mpkstone_bought.find(&kstone);
    return (earned == _mpkstone_earned.end() ? 0 : earned->second) + (bought == _mpkstone_bought.end() ? 0 : bought->second);
}

double SpecialPlayer::getStoneValueTotal() const {
    double total = 0;
    for (const auto& [kstone, count] : _mpkstone_earned) total += count;
    for (const auto& [kstone, count] : _mpkstone_bought) total += count;
    return total;
}

// Empties the bought stones and returns how many whole ones there were. Rounding down happens per
// kind: 2.5 of one and 1.7 of another give 2 + 1 = 3, not 4, and the fractions are gone as well.
double SpecialPlayer::takeStonesBought() {
    double total = 0;
    for (const auto& [kstone, count] : _mpkstone_bought) total += std::floor(count);
    // The map is emptied before any event goes out, so listeners already read the reduced values.
    // Only kinds that had a bought entry are announced.
    const auto taken = std::exchange(_mpkstone_bought, {});
    if (_specialdata)
        for (Kstone* kstone : _specialdata->rgkstone)
            if (taken.contains(kstone)) kstone->events().dispatchEventWith(plat::events::kChange);
    return total;
}

void SpecialPlayer::addLevelBonus(double level) {
    rglevelbonus.push_back(std::make_unique<LevelBonus>(level));
    if (_specialdata) _specialdata->notman->addNotify();
}

// Matches by address, not by level, so of two bonuses with the same level exactly the given one
// goes. The erase destroys the object, and the caller's reference is invalid after a true result.
bool SpecialPlayer::removeLevelBonus(const LevelBonus& levelbonus) {
    const auto it = std::find_if(rglevelbonus.begin(), rglevelbonus.end(),
                                 [&levelbonus](const auto& held) { return held.get() == &levelbonus; });
    if (it == rglevelbonus.end()) return false;
    rglevelbonus.erase(it);
    recountNotify();
    return true;
}

bool SpecialPlayer::fHasLevelBonus(double level) const {
    // -1 never counts as a held level, whatever the list contains.
    if (level == -1) return false;
    return std::any_of(rglevelbonus.begin(), rglevelbonus.end(), [level](const auto& held) { return held->level == level; });
}

// Works in steps: temporary boosts and the building multiplier are restored on any call, a full
// reset also drops bonuses, permanent boosts and earned stones and currency, and a change of
// account drops what was bought. After resetProgress(true, false) with 3 earned and 2 bought
// stones, the 2 bought remain.
void SpecialPlayer::resetProgress(bool fFullReset, bool fDifferentAccount) {
    percentClickBoost = 1;
    percentShipBoost = 1;
    percentWorkBoost = 1;
    _multiplierBuilding = _multiplierBuildingBase;
    if (fFullReset) {
        rglevelbonus.clear();
        percentClickBoostPermanent = 1;
        percentWorkBoostPermanent = 1;
        percentXPBoostPermanent = 1;
        _mpkstone_earned.clear();
    }
    resetBuildings(fFullReset, fDifferentAccount);
    Currency* currency = _specialdata ? _specialdata->currencyMain.get() : nullptr;
    if (currency && fFullReset) currency->resetNonBought();
    if (fDifferentAccount) {
        _mpkstone_bought.clear();
        if (currency) currency->resetAll();
        fFBLiked = false;
    }
    resetCheevo(fFullReset, fDifferentAccount);
    if (_specialdata && _specialdata->cheevoman) _specialdata->cheevoman->reset(fFullReset);
    // The recount and the change event come last, so both follow the clearing of bonuses,
    // buildings, currency and achievements.
    recountNotify();
    _events.dispatchEventWith(plat::events::kChange);
}

// Builds the record from nothing on each call. Resources, achievements and currency are written
// only when the event has them, and both checking and loading accept their absence.
SaveObject SpecialPlayer::getObjectSave() const {
    SaveObject record = SaveObject::object();
    SaveObject codes = SaveObject::array();
    for (const bool fUsed : rgfCodeRedeem) codes.push_back(fUsed);
    record[kCodeRedeem] = std::move(codes);
    auto stones = [](const std::map<const Kstone*, double>& counts) {
        SaveObject section = SaveObject::object();
        // Stones are saved by name, because the map's pointers mean nothing in another run;
        // loading turns the names back through kstoneFromName.
        for (const auto& [kstone, count] : counts) section[kstone->name()] = count;
        return section;
    };
    record[kStone] = stones(_mpkstone_earned);
    record[kStoneBought] = stones(_mpkstone_bought);
    SaveObject bonuses = SaveObject::array();
    for (const auto& levelbonus : rglevelbonus) bonuses.push_back(levelbonus->getObjectSave());
    record[kLevelBonus] = std::move(bonuses);
    if (_specialdata && !_specialdata->rgkresource.empty()) {
        SaveObject resources = SaveObject::object();
        for (const Kresource* kresource : _specialdata->rgkresource) resources[kresource->getName()] = kresource->getObjectSave();
        record[kResource] = std::move(resources);
    }
    if (_specialdata && _specialdata->cheevoman) record[kCheevo] = _specialdata->cheevoman->getObjectSave();
    if (const Currency* currency = _specialdata ? _specialdata->currencyMain.get() : nullptr) {
        record[kCurrency[0]] = currency->getValueEarned();
        record[kCurrency[1]] = currency->getValueBought();
        record[kCurrency[2]] = currency->valueUsed();
    }
    // Has to run before the two edition flags are set, since the table writes the same keys from
    // the plain members and would undo them.
    fields().write(*this, record);
    // The edition the record was saved by, for the stand-alone edition's first run.
    record["fHasRanStandalone"] = fHasRanStandalone || Kgame::fStandalone();
    // Outside the stand-alone edition this is saved as true even while the member is still false;
    // the member itself is not changed.
    record["fHasRanEvent"] = fHasRanEvent || !Kgame::fStandalone();
    return record;
}

// Tests the record without changing the player and returns the first reason for refusal, or an
// empty string. Whatever loadFromObject converts or uses as an index has to be covered here.
std::string SpecialPlayer::checkObject(const SaveObject& record) {
    if (const std::string why = fields().check(record); !why.empty()) return why;
    if (const auto codes = record.find(kCodeRedeem); codes != record.end()) {
        // The upper limit keeps loading within rgfCodeRedeem; a shorter list is accepted.
        if (!codes->is_array() || codes->size() > cCodeRedeem) return std::string(kCodeRedeem) + " is not a list of eight flags";
        for (const auto& fUsed : *codes)
            if (!fUsed.is_boolean()) return std::string(kCodeRedeem) + " is not a list of eight flags";
    }
    if (std::string why = checkResources(record); !why.empty()) return why;
    for (const char* key : {kStone, kStoneBought})
        if (std::string why = checkStones(record, key); !why.empty()) return why;
    for (const char* key : kCurrency) {
        const auto it = record.find(key);
        // Unlike a resource amount, null is refused here, because loading reads these three values
        // directly as numbers.
        if (it != record.end() && (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0 ||
                                   it->get<double>() > saveRange(SaveGroup::Amount).max))
            return std::string(key) + " is no amount of the event's currency";
    }
    if (const auto bonuses = record.find(kLevelBonus); bonuses != record.end()) {
        if (!bonuses->is_array()) return std::string(kLevelBonus) + " is not a list";
        for (const auto& bonus : *bonuses)
            if (std::string why = LevelBonus::checkObject(bonus); !why.empty()) return std::string(kLevelBonus) + ": " + why;
    }
    if (const auto cheevo = record.find(kCheevo); cheevo != record.end())
        if (std::string why = CheevoManSpecial::checkObject(*cheevo); !why.empty()) return why;
    return {};
}

// Expects a record that checkObject accepted. Stones, currency and bonuses are replaced even when
// their key is missing, but codes, resources and achievements are left as they are without one, so
// a reload over a used player needs a reset first.
void SpecialPlayer::loadFromObject(const SaveObject& record) {
    fields().read(*this, record);
    fFinishedEvent = false;
    // Only the flags present are set: a list of three changes the first three and leaves the rest.
    if (const auto codes = record.find(kCodeRedeem); codes != record.end())
        for (std::size_t i = 0; i < codes->size(); ++i) rgfCodeRedeem[i] = codes->at(i).get<bool>();
    // Clears before looking for the key, so a record without it means no stones. Names that match
    // no stone are dropped and will be missing from the next save.
    auto stones = [this, &record](const char* key, std::map<const Kstone*, double>& counts) {
        counts.clear();
        const auto it = record.find(key);
        if (it == record.end()) return;
        for (const auto& [name, count] : it->items())
            if (Kstone* kstone = kstoneFromName(name)) counts[kstone] = count.get<double>();
    };
    stones(kStone, _mpkstone_earned);
    stones(kStoneBought, _mpkstone_bought);
    if (Currency* currency = _specialdata ? _specialdata->currencyMain.get() : nullptr) {
        // A missing currency key reads as 0, which clears the count instead of keeping the former
        // one.
        auto amount = [&record](const char* key) {
            const auto it = record.find(key);
            return it == record.end() ? 0.0 : it->get<double>();
        };
        currency->setValue(amount(kCurrency[0]));
        currency->setValueBought(amount(kCurrency[1]));
        currency->setValueUsed(amount(kCurrency[2]));
    }
    if (const auto resources = record.find(kResource); resources != record.end() && _specialdata)
        for (Kresource* kresource : _specialdata->rgkresource)
            if (const auto entry = resources->find(kresource->getName()); entry != resources->end()) {
                // Copies just the listed keys into a fresh object, so anything else in the entry
                // never reaches the resource. A key absent from the entry stays absent here too.
                SaveObject taken = SaveObject::object();
                auto take = [&taken, &entry](const char* key) {
                    if (const auto value = entry->find(key); value != entry->end()) taken[key] = *value;
                };
                for (const char* key : kResourceAmounts) take(key);
                for (const char* key : kResourceFlags) take(key);
                kresource->loadDataFromObject(taken);
            }
    rglevelbonus.clear();
    if (const auto bonuses = record.find(kLevelBonus); bonuses != record.end())
        for (const auto& bonus : *bonuses) rglevelbonus.push_back(LevelBonus::createFromObject(bonus));
    if (const auto cheevo = record.find(kCheevo); cheevo != record.end() && _specialdata && _specialdata->cheevoman)
        _specialdata->cheevoman->loadFromSave(*cheevo);
    // True when the stand-alone edition opens a record that so far came only from the other one.
    // Its next save stores fHasRanStandalone as true, so later loads give false.
    fFirstStandaloneRun = Kgame::fStandalone() && fHasRanEvent && !fHasRanStandalone;
    fFirstLoad = false;
    recountNotify();
}

// Credits the time since the save, in milliseconds. A negative override means the clock is asked;
// zero or more is used as given, and without a known time nothing is credited.
void SpecialPlayer::updateGameSinceLastLoadSpecial(double dtickSaveLast, double dtickPassedOverride) {
    double dtickPassed = dtickPassedOverride;
    if (dtickPassed < 0) {
        const auto now = TimeHelper::getDateNow();
        if (!now) return;
        dtickPassed = *now - dtickSaveLast;
    }
    // A span above the maximum is dropped entirely, not shortened to it, and a clock set back
    // gives a negative span that is ignored as well.
    if (!std::isfinite(dtickPassed) || dtickPassed <= 0 || dtickPassed > dtickCatchUpMax) return;
    // The update works in seconds: 90000 milliseconds are passed on as 90.
    updateSinceSave(dtickPassed / 1000);
    recountNotify();
}

// With event data only the event's own stones are searched, with no fallback to the general list;
// that list serves a player without data.
Kstone* SpecialPlayer::kstoneFromName(const std::string& name) const {
    return _specialdata ? _specialdata->getKstoneFromName(name) : Kstone::fromName(name);
}

void SpecialPlayer::recountNotify() {
    // Only the data pointer is tested, because SpecialData makes its counter in the constructor.
    if (_specialdata) _specialdata->notman->reset();
}
