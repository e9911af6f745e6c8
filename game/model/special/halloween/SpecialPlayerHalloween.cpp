/*
 * Steps one player's Halloween event through new games, new worlds and resets, and writes, checks
 * and loads its record. Tables of fields drive the writing, checking and reading of the single
 * values, while separate functions handle the nested lists and maps. Monsters sit in the shared
 * Kmonster table and upgrades in the event data, so many steps here change state held outside this
 * class. World scaling multiplies whatever values it finds, so initValuesWorld has to follow a
 * reset of monsters and upgrades, in play as well as on load. Counters and clocks are changed
 * first and announced afterwards, so listeners read the new values.
 */
#include "special/halloween/SpecialPlayerHalloween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Ktimespecial.h"
#include "data/Kgame.h"
#include "data/SaveFields.h"
#include "data/leaderboard/Kleaderboard.h"
#include "data/NotMan.h"
#include "helpers/Dispatcher.h"
#include "helpers/PlayerNotices.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "special/halloween/CheevoHalloween.h"
#include "special/halloween/HalloweenMigrations.h"
#include "special/halloween/ClickModifierGhost.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/KmonsterSolo.h"
#include "special/halloween/PortalCommands.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/UpgradeItemMonster.h"

namespace {

// These six strings are keys of the record, shared by the checks, the writer and the loader.
// Changing one would make existing records look as if they lacked that part, and an absent part is
// accepted and skipped without a word.
constexpr const char* kWorkers = "workers";
constexpr const char* kLevelBonusSpecial = "levelbonusSpecial";
constexpr const char* kMonsters = "kmonster";
constexpr const char* kUpgrades = "rgupgradeitem";
constexpr const char* kUpgradesSpecial = "rgupgradeitemSpecial";
constexpr const char* kPortal = "portal";
// Not a record key but the name of a level-check lock; loadFromObject must add and remove it under
// the same name.
constexpr const char* kLevelCheckLoad = "halloween_load";
// Upper bound for counts kept in int members; a double holds this number exactly, so the
// comparison loses nothing.
constexpr double kIntMax = std::numeric_limits<int>::max();

// A damage or a tally stops at the largest number rather than becoming infinite, which no
// record can hold: the record would be refused at the next start.
double atMostLargest(double value) { return std::min(value, std::numeric_limits<double>::max()); }

// The record's keys that hold one value each, in the order they are written. The flags that
// mark a migration as done are written true for the loads of later editions and never read.
const SaveFields<SpecialPlayerHalloween>& fields() {
    using P = SpecialPlayerHalloween;
    using F = SaveFields<P>;
    auto done = [](std::string key) { return F::flag(std::move(key), [](const P&) { return true; }, nullptr); };
    static const F head({
        F::number("dtickCookie", &P::dtickCookie).in(SaveGroup::Duration).nullRefused(),
        F::integer("cUpsellBought", 0, kIntMax, &P::cUpsellBought),
        F::number("percentArmorDecreasePerm", &P::percentArmorDecreasePerm,
                  [](P& player, double percent) { player.setPercentArmorDecreasePerm(percent); })
            .in(SaveGroup::Multiplier)
            .nullRefused(),
        F::integer("iNewWorld", 0, P::iNewWorldMax, &P::iNewWorld),
        F::flag("fLeaderEnabled", &P::fLeaderEnabled),
        done("fKrampusReset"),
        F::number("cSpecialFound", &P::cSpecialFound).in(SaveGroup::Tally).nullRefused(),
        F::number("cCandyUse", &P::cCandyUse).in(SaveGroup::Tally).nullRefused(),
        F::number("cResourceFighter", &P::cResourceFighter).in(SaveGroup::Tally).nullRefused(),
        F::number("cUpgradeComplete", &P::cUpgradeComplete).in(SaveGroup::Tally).nullRefused(),
        F::integer("cCandyTrade", 0, kIntMax, &P::cCandyTrade),
        F::number("dtickGhostLastCollect", &P::dtickGhostLastCollect).in(SaveGroup::Duration).nullRefused(),
        // A record made before the locks loads them locked; only a full reset opens them.
        F::flag("fAchievementsLocked", &P::fAchievementsLocked).missingReads(true),
        F::flag("fSpecialMonLocked", &P::fSpecialMonLocked).missingReads(true),
        F::flag("fGhostLocked", &P::fGhostLocked).missingReads(true),
        F::flag("fUpsellMoonSeen", &P::fUpsellMoonSeen),
        F::flag("fUpsellWardSeen", &P::fUpsellWardSeen),
    });
    return head;
}

// The flags written after the monsters and the upgrades.
const SaveFields<SpecialPlayerHalloween>& fieldsMigrated() {
    using P = SpecialPlayerHalloween;
    using F = SaveFields<P>;
    auto done = [](std::string key) { return F::flag(std::move(key), [](const P&) { return true; }, nullptr); };
    static const F flags({
        done("balanceFix"),
        done("balanceFix2"),
        done("balanceFix3"),
        done("balanceFix4"),
        done("balanceFix5"),
        done("balanceFix6"),
        done("balanceFix7"),
        done("paymentfix"),
    });
    return flags;
}

// The keys written after the pending Cthulhu rewards.
const SaveFields<SpecialPlayerHalloween>& fieldsTail() {
    using P = SpecialPlayerHalloween;
    using F = SaveFields<P>;
    // Two of these values feed later steps of a load: cHunterDamage is handed to the fighters, and
    // iNewGame decides which stones are shown and whether a forced reset is due. fNextUpgradeFree
    // goes through its setter, so a load can announce "update" as well.
    static const F tail({
        F::number("cHunterDamage", &P::cHunterDamage).in(SaveGroup::Rate).nullRefused(),
        F::integer("iNewGame", 0, P::iNewGameMax, &P::iNewGame),
        F::flag("fNextUpgradeFree", &P::fNextUpgradeFree, [](P& player, bool f) { player.setNextUpgradeFree(f); }),
        F::flag("fItemBought", &P::fItemBought),
        F::flag("fItemCookieBought", &P::fItemCookieBought),
    });
    return tail;
}

// Walks the monster table and not the record, so an id the table doesn't know is ignored. A
// monster without an entry is accepted, and the first bad entry ends the check with its reason; an
// empty string means no objection.
std::string checkMonsters(const SaveObject& record) {
    const auto it = record.find(kMonsters);
    if (it == record.end()) return {};
    if (!it->is_object()) return std::string(kMonsters) + " is not a map";
    for (const Kmonster* kmonster : Kmonster::rg()) {
        const auto entry = it->find(kmonster->id());
        if (entry == it->end()) continue;
        if (std::string why = kmonster->checkObject(*entry); !why.empty())
            return std::string(kMonsters) + " " + kmonster->id() + ": " + why;
    }
    return {};
}

// Either list may be absent, but one that is present must pass in full. The regular list is
// checked first, so its reason is the one reported when both are bad.
std::string checkUpgrades(const SaveObject& record) {
    for (const char* key : {kUpgrades, kUpgradesSpecial}) {
        const auto it = record.find(key);
        if (it == record.end()) continue;
        // The catalogue's length is the event's; every entry is checked.
        if (std::string why = UpgradeItem::checkList(*it, std::numeric_limits<std::size_t>::max(), key); !why.empty())
            return why;
    }
    return {};
}

std::string checkWorkers(const SaveObject& record) {
    const auto it = record.find(kWorkers);
    if (it == record.end()) return {};
    if (std::string why = FighterRoster::checkObject(*it); !why.empty()) return std::string(kWorkers) + ": " + why;
    return {};
}

// The length is compared before the entries are looked at, so an oversized list is refused without
// walking it. The limit is inclusive: 10,000 rewards pass and 10,001 do not. addLevelBonusSpecial
// stops at the same number, so a list grown through it can be loaded again.
std::string checkLevelBonusSpecial(const SaveObject& record) {
    const auto it = record.find(kLevelBonusSpecial);
    if (it == record.end()) return {};
    if (!it->is_array()) return std::string(kLevelBonusSpecial) + " is not a list";
    if (it->size() > SpecialPlayerHalloween::cLevelBonusSpecialMax)
        return std::string(kLevelBonusSpecial) + " holds more rewards than the game gives";
    for (const auto& bonus : *it)
        if (std::string why = LevelBonus::checkObject(bonus); !why.empty())
            return std::string(kLevelBonusSpecial) + ": " + why;
    return {};
}

}  // namespace

SpecialPlayerHalloween::SpecialPlayerHalloween(SpecialDataHalloween& specialdata)
    : SpecialPlayer(&specialdata, multiplierBuildingBase) {
    // A virtual call made during construction runs this class's own version, which sets
    // cAdsCanWatch to 1.
    resetAds();
    // Never before 1970, which no record may hold: without a clock the ghost is simply due.
    dtickGhostLastCollect = std::max(now() - ClickModifierGhost::dtickGhostReturnStart + dtickGhostFirst, 0.0);
    // Built from cHunterDamage, which its member initializer has already set to DAMAGE_BASE; the
    // roster gets the number handed over and has to be told of later changes through setWork.
    _roster = std::make_unique<FighterRoster>(*this, cHunterDamage);
    // The hub's event is counted first and then repeated on the player's own dispatcher, so
    // whoever listens there finds the raised count. The handle is a member because the callback
    // captures this player.
    _subUpgrade = Dispatcher::listen(HubEvent{"upgrade_halloween"}, [this] {
        cUpgradeComplete += 1;
        events().dispatchEventWith(UPGRADE_COMPLETE);
    });
    _subCandyUse = Dispatcher::listen(HubEvent{"candy_halloween_use"}, [this] {
        cCandyUse += 1;
        events().dispatchEventWith(CANDY_USE);
    });
}

SpecialPlayerHalloween::~SpecialPlayerHalloween() = default;

// The cast is unchecked; it holds because the constructor accepts nothing but a
// SpecialDataHalloween and passes that to the base.
SpecialDataHalloween& SpecialPlayerHalloween::data() const { return static_cast<SpecialDataHalloween&>(*getSpecialData()); }

// Milliseconds, with 0 standing in when the date is not known, so callers have no empty value to
// handle.
double SpecialPlayerHalloween::now() { return TimeHelper::getDateNow().value_or(0); }

// Announced even when the flag keeps its value.
void SpecialPlayerHalloween::setNextUpgradeFree(bool f) {
    _fNextUpgradeFree = f;
    events().dispatchEventWith("update");
}

// The number is the share of armor that remains, not the cut: 1 leaves armor whole and 0.8 takes a
// fifth away.
void SpecialPlayerHalloween::setPercentArmorDecreasePerm(double percent) {
    _percentArmorDecreasePerm = percent;
    events().dispatchEventWith("update_view");
}

// Rounding up makes small damages grow faster than the factor says. With 1.6 the damage goes from
// 2 to 3.2 and so 4, then 6.4 and so 7, then 11.2 and so 12. The roster is told afterwards, since
// its fighters would otherwise go on working at the old damage.
void SpecialPlayerHalloween::upgradeHunters(double factor) {
    cHunterDamage = atMostLargest(std::ceil(cHunterDamage * factor));
    _roster->setWork(cHunterDamage);
}

bool SpecialPlayerHalloween::fMaxFighter() const { return _roster->fMaxFighter(fItemBought); }

// When the roster takes no more fighters nothing changes and nothing is announced.
void SpecialPlayerHalloween::addPermanentWorker() {
    if (!_roster->add(cHunterDamage)) return;
    events().dispatchEventWith("event_worker_change");
}

// At the limit the reward is dropped without a notice, so the badge is raised only for a reward
// that was really added.
void SpecialPlayerHalloween::addLevelBonusSpecial() {
    if (rglevelbonusSpecial.size() >= cLevelBonusSpecialMax) return;
    rglevelbonusSpecial.push_back(std::make_unique<LevelBonus>(-1));
    data().notman->addNotify();
}

// Held bonuses are found by address, so pass the object from the list and not a copy. A match is
// destroyed here, and the caller's reference must not be used after the call.
void SpecialPlayerHalloween::removeLevelBonusSpecial(const LevelBonus& levelbonus) {
    std::erase_if(rglevelbonusSpecial, [&levelbonus](const auto& held) { return held.get() == &levelbonus; });
    data().notman->removeNotify();
}

// Compares addresses as well: an equal bonus that is not the held object counts as not pending.
bool SpecialPlayerHalloween::fHasLevelBonusSpecial(const LevelBonus& levelbonus) const {
    return std::any_of(rglevelbonusSpecial.begin(), rglevelbonusSpecial.end(),
                       [&levelbonus](const auto& held) { return held.get() == &levelbonus; });
}

// At the largest number the total stops growing, but the event still goes out.
void SpecialPlayerHalloween::addResourceFighter(double value) {
    cResourceFighter = atMostLargest(cResourceFighter + value);
    events().dispatchEventWith(FIGHTER_RESOURCE);
}

void SpecialPlayerHalloween::addSpecialFound(double value) {
    cSpecialFound = atMostLargest(cSpecialFound + value);
    events().dispatchEventWith(SPECIAL_RES_FOUND);
}

// Works in milliseconds and divides at the end. A new player's last collect is set to now minus
// the starting return time plus 240,000, so while the return time is still the starting one this
// gives 240 seconds.
double SpecialPlayerHalloween::getSecondsUntilGhost() const {
    return (dtickGhostReturn() - (now() - dtickGhostLastCollect)) / 1000;
}

// Asked of the Ghost each time and not stored, so a change to the return time also applies to a
// wait already running.
double SpecialPlayerHalloween::dtickGhostReturn() const { return ClickModifierGhost::dtickReturnOf(Kmonster::Ghost()); }

// The clock is set before listening. If the timer is still registered, listenGhost does nothing
// and the running callback simply reads the new clock on its next tick.
void SpecialPlayerHalloween::resetGhost() {
    dtickGhostLastCollect = now();
    listenGhost();
    events().dispatchEventWith("ghost_clicked");
}

// The flag keeps the timer to one registration, however often a load, a first start or an opened
// trap asks for it.
void SpecialPlayerHalloween::listenGhost() {
    if (_fListeningGhost) return;
    _fListeningGhost = true;
    // A ghost that is already due is announced on the next tick, not from within this call.
    _subGhost = TimerGlobalSeconds::addEventListener([this] {
        if (!fShowGhost()) return;
        // Flag and handle are cleared before the event goes out. A handler that calls resetGhost
        // can then register anew; in the other order listenGhost would return early, or the new
        // handle would be wiped here.
        _fListeningGhost = false;
        _subGhost = {};
        events().dispatchEventWith("ghost_triggered");
    });
}

// In world 0 a record with iNewGame 1 is left alone and one with 2 is not; from world 1 on, any
// iNewGame qualifies.
bool SpecialPlayerHalloween::fShowForceReset() const { return fFirstStandaloneRun && (iNewWorld > 0 || iNewGame > 1); }

// Both loadFromObject and updateSinceSave may ask for the lock, so it is looked up first and added
// once.
void SpecialPlayerHalloween::lockForForcedReset() const {
    const auto& locks = SaveHelper::rgSaveLock();
    if (std::find(locks.begin(), locks.end(), stSaveLockForceReset) == locks.end())
        SaveHelper::addSaveLock(stSaveLockForceReset);
}

namespace {

// Leaves an open boss untouched, which lets the play and load paths ask for the same unlock
// repeatedly.
void unlockBoss(KmonsterSolo& boss) {
    if (boss.fLocked()) boss.setLocked(false);
}

}  // namespace

// Covers the player's side only. SpecialDataHalloween::addNewGame resets the monsters and upgrades
// after this and then calls initValuesWorld, so scaling here as well would be lost to that reset.
void SpecialPlayerHalloween::addNewGame() {
    // Taken before the reset and stored after it, so the count doesn't depend on what the reset
    // does to iNewGame.
    const int iNewGameNext = iNewGame + 1;
    for (const auto& fighter : _roster->rg()) fighter->reset();
    resetProgress(false);
    iNewGame = iNewGameNext;
}

// Expects monsters and upgrades to be freshly reset, as SpecialDataHalloween::addNewWorld does
// beforehand, because initValuesWorld at the end scales them in place. Unlike a new game, this
// does not reset the fighters one by one.
void SpecialPlayerHalloween::addNewWorld() {
    iNewGame = 0;
    resetProgress(false);
    // In world 40 the count stays at 40, yet the progress is reset all the same.
    iNewWorld = std::min(iNewWorld + 1, iNewWorldMax);
    // Each of the first three worlds opens a boss: the Demon, the T-Rex, Krampus.
    if (iNewWorld == iNewWorldDemon) unlockBoss(KmonsterSolo::Demon());
    // initValuesWorld does not open the T-Rex, so this line does it in play and loadFromObject
    // does it for a record.
    if (iNewWorld == iNewWorldTrex) unlockBoss(KmonsterSolo::Trex());
    if (iNewWorld == iNewWorldKrampus) unlockBoss(KmonsterSolo::Krampus());
    // The lines are joined with line breaks into one message; from world 4 on there are none and
    // nothing is shown.
    if (const std::vector<std::string> lines = linesNewWorld(iNewWorld); !lines.empty()) {
        std::string text;
        for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
        PlayerNotices::get().message(text);
    }
    // Needs the raised iNewWorld, since it scales once for each world reached.
    initValuesWorld();
    events().dispatchEventWith(plat::events::kChange);
}

// Scaling starts from world 0 each time. In world 3 the loop runs three times, so an ordinary
// upgrade price is multiplied by MULTIPLY_WORLD three times and a rare resource's price of 1
// becomes 4. A second call without a reset in between would scale the scaled values again.
void SpecialPlayerHalloween::initValuesWorld() {
    if (iNewWorld >= iNewWorldDemon) unlockBoss(KmonsterSolo::Demon());
    if (iNewWorld >= iNewWorldKrampus) unlockBoss(KmonsterSolo::Krampus());
    SpecialDataHalloween& specialdata = data();
    specialdata.updateValuesWorldOnce(iNewWorld);
    for (int i = 0; i < iNewWorld; ++i) specialdata.updateValuesWorldLoop();
}

std::vector<std::string> SpecialPlayerHalloween::linesNewWorld(int iNewWorld) {
    if (iNewWorld == 1 || iNewWorld == 2)
        return {"We've wrecked this group of Monsters, but there appears to be more....",
                "Some wrecked building has appeared in the center of town?!",
                "Perhaps if we repair it, we can find the source of these monstrosities..."};
    if (iNewWorld == 3)
        return {"Some of the townspeople's children are missing...",
                "Rumor has it that a creature has been snatching them in the night...",
                "Let's go kill him and save the children!"};
    return {};
}

// A partial reset keeps the achievements together with the counters they measure; a full one
// starts both over.
void SpecialPlayerHalloween::resetCheevo(bool fFullReset, bool) {
    if (!fFullReset) return;
    // The new achievements read these as they begin.
    cUpgradeComplete = cCandyUse = cResourceFighter = cSpecialFound = 0;
    data().cheevoman = makeCheevomanHalloween(*this, data());
}

// The order matters: the base resets first, then the damage and the owned items are settled, and
// the steps that depend on them come last.
void SpecialPlayerHalloween::resetProgress(bool fFullReset, bool fDifferentAccount) {
    fFullReset = fFullReset || fDifferentAccount;
    SpecialPlayer::resetProgress(fFullReset, fDifferentAccount);
    if (Kleaderboard* board = SpecialDataHalloween::getLeaderboard()) board->setCanJoin(true);
    // Both kinds of reset fall back to this damage, and it must be set before resetFighters passes
    // it on.
    cHunterDamage = DAMAGE_BASE;
    if (fFullReset) {
        cUpgradeComplete = 0;
        cCandyUse = 0;
        cResourceFighter = 0;
        cSpecialFound = 0;
        rglevelbonusSpecial.clear();
        // Puts the last visit at the start of 1970, so with a working clock the ghost is long due,
        // unlike the four minutes a new player waits.
        dtickGhostLastCollect = 0;
        iNewWorld = 0;
        iNewGame = 0;
        fAchievementsLocked = false;
        fSpecialMonLocked = false;
        fGhostLocked = false;
    }
    // Must come before the two uses of fItemBought below, the doubled click power and the fighter
    // that resetFighters gives back; otherwise another account would inherit both.
    if (fDifferentAccount) {
        fItemBought = false;
        fItemCookieBought = false;
    }
    // The Evil Eye Ward's doubled click power outlives the reset.
    if (fFullReset && fItemBought) percentClickBoostPermanent *= 2;
    if (fFullReset) setPercentArmorDecreasePerm(1);
    setMultiplierBuilding(multiplierBuildingBase);
    resetFighters(fFullReset);
    events().dispatchEventWith(plat::events::kChange);
}

// A partial reset keeps the fighters and only lowers their damage. A full one replaces the roster,
// so references obtained through getRgWorkertype do not outlive it, and the owner of the shop item
// gets a fighter back.
void SpecialPlayerHalloween::resetFighters(bool fFullReset) {
    if (!fFullReset) {
        _roster->setWork(cHunterDamage);
        return;
    }
    _roster = std::make_unique<FighterRoster>(*this, cHunterDamage);
    if (fItemBought) addPermanentWorker();
}

SaveObject SpecialPlayerHalloween::getObjectSave() const {
    SaveObject record = SpecialPlayer::getObjectSave();
    record[kWorkers] = _roster->getObjectSave();
    fields().write(*this, record);
    SaveObject monsters = SaveObject::object();
    // Unbound monsters are left out, and loadMonsters skips them in the same way.
    for (const Kmonster* kmonster : Kmonster::rg())
        if (kmonster->fBound()) monsters[kmonster->id()] = kmonster->getObjectSave();
    record[kMonsters] = std::move(monsters);
    const SpecialDataHalloween& specialdata = data();
    // Without a portal record the key is not written at all; checkObject accepts that, and a load
    // then leaves the portal alone.
    if (SaveObject portal = PortalCommands::recordOf(*specialdata.kbuildingPortal); !portal.is_null()) record[kPortal] = std::move(portal);
    for (const auto& [key, rgupgradeitem] : {std::pair{kUpgrades, &specialdata.rgupgradeitem},
                                             std::pair{kUpgradesSpecial, &specialdata.rgupgradeitemSpecial}}) {
        SaveObject rgrecord = SaveObject::array();
        for (const auto& upgradeitem : *rgupgradeitem) rgrecord.push_back(upgradeitem->getObjectSave());
        record[key] = std::move(rgrecord);
    }
    fieldsMigrated().write(*this, record);
    SaveObject bonuses = SaveObject::array();
    for (const auto& levelbonus : rglevelbonusSpecial) bonuses.push_back(levelbonus->getObjectSave());
    record[kLevelBonusSpecial] = std::move(bonuses);
    fieldsTail().write(*this, record);
    return record;
}

// Reads the record without touching a player and returns the first reason found. The migration
// flags are not checked, as they are never read, and the base class's keys are not covered here.
std::string SpecialPlayerHalloween::checkObject(const SaveObject& record) {
    if (std::string why = fields().check(record); !why.empty()) return why;
    if (std::string why = fieldsTail().check(record); !why.empty()) return why;
    if (std::string why = checkWorkers(record); !why.empty()) return why;
    if (std::string why = checkMonsters(record); !why.empty()) return why;
    if (std::string why = checkUpgrades(record); !why.empty()) return why;
    if (const auto portal = record.find(kPortal); portal != record.end() && !portal->is_object()) return "portal is not an object";
    return checkLevelBonusSpecial(record);
}

// The record in the order each part builds on the ones before: the counts, the world scaling
// of freshly reset monsters and upgrades, the monsters, the upgrades, the changes older records
// need, then the fighters at the damage those changes leave.
void SpecialPlayerHalloween::loadFromObject(const SaveObject& record) {
    SpecialPlayer::loadFromObject(record);
    // The level the loaded experience reaches is taken silently: no bonus, no announcement.
    ClickHelper::addLevelCheckLock(kLevelCheckLoad);
    data().clickhelper()->getLevel();
    ClickHelper::removeLevelCheckLock(kLevelCheckLoad);
    // Both tables must be read before initValuesWorld, which goes by iNewWorld, and before the
    // roster, which takes cHunterDamage.
    fieldsTail().read(*this, record);
    fields().read(*this, record);
    // A run may have played the monsters and upgrades before this record: the worlds apply to
    // their starting values.
    for (Kmonster* kmonster : Kmonster::rg())
        if (kmonster->fBound()) kmonster->reset(true);
    for (const auto& upgradeitem : data().rgupgradeitem) upgradeitem->reset();
    for (const auto& upgradeitem : data().rgupgradeitemSpecial) upgradeitem->reset();
    // Scaled before the entries are loaded, so a monster the record does not mention still starts
    // at the strength of its world.
    initValuesWorld();
    loadMonsters(record);
    halloween_migrations::restartKrampus(record, *this);
    // A cookie time above zero counts as proof of purchase even when the record's own flag is not
    // set.
    if (dtickCookie > 0) fItemCookieBought = true;
    halloween_migrations::showPaymentNotice(record);
    loadUpgrades(record);
    halloween_migrations::runBalance(record, *this, data());
    if (const auto workers = record.find(kWorkers); workers != record.end()) _roster->loadFromObject(*workers, cHunterDamage);
    if (const auto portal = record.find(kPortal); portal != record.end()) PortalCommands::restore(*data().kbuildingPortal, *portal);
    // Cleared even when the record has no such list, so rewards pending from an earlier run do not
    // mix into this one.
    rglevelbonusSpecial.clear();
    if (const auto bonuses = record.find(kLevelBonusSpecial); bonuses != record.end())
        for (const auto& bonus : *bonuses) rglevelbonusSpecial.push_back(LevelBonus::createFromObject(bonus));
    // Has to follow loadMonsters, which brings the Werewolf's lock from the record.
    if (!Kmonster::Werewolf().fLocked() || iNewGame > 1) data().kstoneFullMoon.unhide();
    // Repeats for a loaded record what SpecialDataHalloween::addNewGame did in play.
    if (iNewGame > 0) data().kstoneSurpriseEgg.unhide();
    // The T-Rex came after some records had passed its world: they find it open.
    if (iNewWorld >= iNewWorldTrex) unlockBoss(KmonsterSolo::Trex());
    data().notman->reset();
    // Started once dtickGhostLastCollect is loaded, so the first tick already judges by the
    // record's clock.
    listenGhost();
    // Held from the load on, whether or not time passed since the record was saved.
    if (fShowForceReset()) lockForForcedReset();
}

// Goes by the table, so entries for unknown ids are passed over and a monster without an entry
// keeps its reset and scaled values.
void SpecialPlayerHalloween::loadMonsters(const SaveObject& record) {
    const auto monsters = record.find(kMonsters);
    if (monsters == record.end()) return;
    for (Kmonster* kmonster : Kmonster::rg()) {
        if (!kmonster->fBound()) continue;
        if (const auto entry = monsters->find(kmonster->id()); entry != monsters->end()) kmonster->load(*entry);
    }
}

void SpecialPlayerHalloween::loadUpgrades(const SaveObject& record) {
    // Their effects live in the player's own fields, loaded already: only levels and prices replay.
    if (const auto it = record.find(kUpgrades); it != record.end())
        UpgradeItem::loadList(*it, data().rgupgradeitem, false);
    if (const auto it = record.find(kUpgradesSpecial); it != record.end())
        UpgradeItem::loadList(*it, data().rgupgradeitemSpecial, false);
}

// Rounds to the nearest second, and the dialog needs strictly more than 120: 120.4 seconds become
// 120 and show nothing, 120.5 become 121 and do.
void SpecialPlayerHalloween::updateSinceSave(double seconds) {
    const double secondsAway = std::floor(seconds + 0.5);
    for (Kmonster* kmonster : Kmonster::rg())
        if (kmonster->fBound()) kmonster->updateSinceSave(secondsAway, secondsAway);
    // A record waiting for its forced reset shows nothing of its time away.
    if (fShowForceReset()) {
        lockForForcedReset();
        return;
    }
    // A reference to the shared list, so clearing it at the end empties it for everyone. Returning
    // early leaves it filled; without a dialog hook the code falls through and the loot list is
    // emptied.
    std::vector<ResVal>& loot = Kmonster::rgresvalStatic();
    if (secondsAway > secondsWelcomeBack && !loot.empty()) {
        // The base edition shows it while the event's window is open; until then the list waits.
        if (!Kgame::fStandalone() && !Ktimespecial::fHas(Ktimespecial::HalloweenEvent)) return;
        if (const auto& show = Kmonster::hooks().showWelcomeBack) {
            show();
            return;
        }
    }
    loot.clear();
}
