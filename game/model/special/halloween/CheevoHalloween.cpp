/*
 * Builds the Halloween achievements and runs their endless cycle of completing, collecting and
 * starting over harder. Conditions listen to the player's or the hub's events and compare a count
 * or level with a threshold; collecting pays the reward, then upgrade() raises the level and moves
 * that threshold. The threshold itself is not added to the record: loading rebuilds it from the
 * level, so restart() and raise() must give the same steps in play and on load. Rewards and
 * conditions hold references to the player, which must outlive them.
 */
#include "special/halloween/CheevoHalloween.h"

#include <cmath>

#include "app/LangH.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/building/AttrBBasic.h"
#include "helpers/Dispatcher.h"
#include "helpers/SaveHelper.h"
#include "special/halloween/ClickHelperHalloween.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"

namespace {

constexpr double thresholdSpecialResource = 1;
constexpr double thresholdUpgrade = 3;
constexpr double thresholdCandyUse = 3;
constexpr double thresholdFighterResource = 1'000;

// The plain number of a threshold: no separators.
std::string stPlain(double value) {
    // Casting a non-finite or too large double to long long is undefined, so such values take the
    // formatter instead.
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) return Kfont::formatInteger(value);
    return std::to_string(static_cast<long long>(value));
}

std::string stWhole(double value) { return Kfont::formatInteger(value); }

Cheevo::RgAttrB rewards(std::shared_ptr<AttrB> attrb) { return {std::move(attrb)}; }

// The level -1 marks a bonus of no level, so fHasLevelBonus() never reports it.
std::shared_ptr<AttrB> rewardLevelBonus(SpecialPlayerHalloween& player) {
    return std::make_shared<AttrBBasic>(LS("attrb.level_up"), [&player] { player.addLevelBonus(-1); });
}

}  // namespace

CheevoSpecialHalloween::CheevoSpecialHalloween(std::string name, std::shared_ptr<Condition> condition, RgAttrB rgattrB,
                                               std::string id)
    : CheevoSpecial(std::move(name), std::move(condition), std::move(rgattrB), std::move(id)) {}

// The level goes up before raise(), so the first raise gets k = 1, just as the replay in
// setSaveData() counts. "complete" goes out last, when listeners can already read the new
// threshold. With fIncreaseLevel false only the flags change.
void CheevoSpecialHalloween::upgrade(bool fIncreaseLevel) {
    setFCollected(false);
    setFCompleted(false);
    if (!fIncreaseLevel) return;
    ++_level;
    raise(_level);
    events().dispatchEventWith(kComplete);
}

void CheevoSpecialHalloween::reset() {
    Cheevo::reset();
    _level = 0;
    restart();
}

SaveObject CheevoSpecialHalloween::getObjectSave() const {
    SaveObject record = CheevoSpecial::getObjectSave();
    record["level"] = _level;
    return record;
}

// Restarting first makes the result depend on the record alone, not on the level held before. A
// level of 2 replays raise(1) and raise(2), which takes the Brawler from 3 to 13. The base reads
// its part last, with the threshold already in place.
void CheevoSpecialHalloween::setSaveData(const SaveObject& record) {
    int level = 0;
    if (const auto it = record.find("level"); it != record.end() && it->is_number()) {
        const double value = it->get<double>();
        // The range is tested before the cast; NaN fails the comparisons, and a fraction such as
        // 2.5 fails the floor test. All of these leave level at 0.
        if (value >= 0 && value <= levelMax && value == std::floor(value)) level = static_cast<int>(value);
    }
    restart();
    _level = level;
    for (int k = 1; k <= level; ++k) raise(k);
    Cheevo::setSaveData(record);
}

const HalloweenCount HalloweenCount::specialResource{
    &SpecialPlayerHalloween::cSpecialFound, SpecialPlayerHalloween::SPECIAL_RES_FOUND,
    [](double threshold) { return "Find " + stPlain(threshold) + " Special Resources"; }};
const HalloweenCount HalloweenCount::upgrade{&SpecialPlayerHalloween::cUpgradeComplete,
                                             SpecialPlayerHalloween::UPGRADE_COMPLETE,
                                             [](double threshold) { return "Upgrade " + stPlain(threshold) + " Times"; }};
const HalloweenCount HalloweenCount::candyUse{&SpecialPlayerHalloween::cCandyUse, SpecialPlayerHalloween::CANDY_USE,
                                              [](double threshold) { return "Use " + stPlain(threshold) + " Candies"; }};
const HalloweenCount HalloweenCount::fighterResource{
    &SpecialPlayerHalloween::cResourceFighter, SpecialPlayerHalloween::FIGHTER_RESOURCE,
    [](double threshold) { return "Fighters collect " + stWhole(threshold) + " Resources total"; }};

// The count is a pointer to member, so one condition class serves every counter and reads the
// player's current value.
double ConditionCounterHalloween::measured() const { return _player.*_count.count; }
std::string ConditionCounterHalloween::getStringProgress() const { return stWhole(measured()); }

std::vector<plat::ScopedListener> ConditionCounterHalloween::makeListeners() {
    std::vector<plat::ScopedListener> listeners;
    listeners.emplace_back(_player.events(), _count.eventName, [this](plat::Event&) { checkMet(); });
    return listeners;
}

// The level is worked out from the experience held at this moment; nothing is cached.
double ConditionLevelupHalloween::measured() const {
    return ClickHelperHalloween::levelOf(_kresourceExperience.getValue());
}
std::string ConditionLevelupHalloween::getStringCondition() const { return LS("cheevo.condition.levelup", _target); }
std::string ConditionLevelupHalloween::getStringProgress() const { return stWhole(measured()); }

std::vector<plat::ScopedListener> ConditionLevelupHalloween::makeListeners() {
    std::vector<plat::ScopedListener> listeners;
    // The level comes from the event's data rather than from measured(), and level changes flagged
    // fWork never meet the condition.
    listeners.push_back(
        Dispatcher::listen(hub::levelChange, [this](const EventData& data) { heard(!data.fWork && data.level >= _target); }));
    return listeners;
}

std::vector<plat::ScopedListener> ConditionMonsterUnlock::makeListeners() {
    std::vector<plat::ScopedListener> listeners;
    listeners.push_back(Dispatcher::listen(hub::monsterUnlock, [this] { heard(_fArmed); }));
    // The delayed call can outlive the condition, so it holds only a weak pointer to _alive and
    // touches _fArmed after that pointer locks. Without a delayedCall hook nothing could arm it
    // later, so it is armed at once.
    if (const auto& later = Dispatcher::hooks().delayedCall) {
        later(secondsArm, [this, alive = std::weak_ptr<bool>(_alive)] {
            if (alive.lock()) _fArmed = true;
        });
    } else {
        _fArmed = true;
    }
    return listeners;
}

// The base takes the condition as a plain Condition; the cast keeps a typed handle to the same
// object, through which restart() and raise() move the threshold. The other achievements with a
// threshold do likewise.
CheevoLevelupHalloween::CheevoLevelupHalloween(SpecialPlayerHalloween& player, const Kresource& kresourceExperience)
    : CheevoSpecialHalloween("Brawler", std::make_shared<ConditionLevelupHalloween>(kresourceExperience, levelStart),
                             rewards(std::make_shared<AttrBBasic>(
                                 "+10% XP Gain", [&player] { player.percentXPBoostPermanent *= 1.1; })),
                             "cheevo_0"),
      _conditionLevel(std::static_pointer_cast<ConditionLevelupHalloween>(condition())) {}

void CheevoLevelupHalloween::restart() { _conditionLevel->setTarget(levelStart); }
// Levels 3, 8, 13 and so on.
void CheevoLevelupHalloween::raise(int) { _conditionLevel->setTarget(_conditionLevel->target() + 5); }

namespace {

// The Finder's one reward: better rare odds on every monster, or a level bonus once the switch
// has been made.
std::shared_ptr<AttrB> rewardFinder(SpecialPlayerHalloween& player, std::shared_ptr<bool> fLevelBonus) {
    // Effect and text both look at the shared flag when called, not when built, so flipping it
    // changes the reward in place without replacing the AttrB.
    auto levelbonus = rewardLevelBonus(player);
    return std::make_shared<AttrBBasic>(
        "",
        [fLevelBonus, levelbonus] {
            if (*fLevelBonus) return levelbonus->trigger();
            for (Kmonster* kmonster : Kmonster::rg()) kmonster->descreaseOddsSpecial(0.97);
        },
        [fLevelBonus, levelbonus] {
            return *fLevelBonus ? levelbonus->getStDescriptor() : std::string("Increase odds of finding Rare resource by 3%");
        });
}

}  // namespace

// The flag is made here, ahead of the delegated constructor, because the reward handed to the base
// class needs it before any member of this class exists.
CheevoSpecialResource::CheevoSpecialResource(SpecialPlayerHalloween& player)
    : CheevoSpecialResource(player, std::make_shared<bool>(false)) {}

// The base is built before the members, so the reward has its own copy of the pointer by the time
// the last initializer moves it.
CheevoSpecialResource::CheevoSpecialResource(SpecialPlayerHalloween& player, std::shared_ptr<bool> fLevelBonus)
    : CheevoSpecialHalloween("Finder", std::make_shared<ConditionCounterHalloween>(player, HalloweenCount::specialResource, thresholdSpecialResource),
                             rewards(rewardFinder(player, fLevelBonus)), "cheevo_1"),
      _conditionCount(std::static_pointer_cast<ConditionCounterHalloween>(condition())),
      _fRewardLevelBonus(std::move(fLevelBonus)) {}

// The flag goes back along with the threshold; a replay then sets it again only if raise() finds
// the odds below the switch.
void CheevoSpecialResource::restart() {
    _conditionCount->setValue(thresholdSpecialResource);
    *_fRewardLevelBonus = false;
}

void CheevoSpecialResource::raise(int) {
    // Rounding up keeps thresholds whole and always rising: 1, 2, 4, 7, 12.
    _conditionCount->setValue(std::ceil(_conditionCount->value() * 1.7));
    // Tests the Skeleton's odds as they stand at the call, on load as in play, so a replay needs
    // the monsters' odds in place first. Once set, the flag holds until restart().
    if (Kmonster::Skeleton().oneinRareRes() < oneinSwitch) *_fRewardLevelBonus = true;
}

CheevoUpgradeHalloween::CheevoUpgradeHalloween(SpecialPlayerHalloween& player)
    : CheevoSpecialHalloween("Inventor", std::make_shared<ConditionCounterHalloween>(player, HalloweenCount::upgrade, thresholdUpgrade),
                             rewards(std::make_shared<AttrBBasic>(
                                 "+5% Click Power", [&player] { player.percentClickBoostPermanent *= 1.05; })),
                             "cheevo_2"),
      _conditionCount(std::static_pointer_cast<ConditionCounterHalloween>(condition())) {}

void CheevoUpgradeHalloween::restart() { _conditionCount->setValue(thresholdUpgrade); }
// Rounded up: 3, 5, 8, 12, 18.
void CheevoUpgradeHalloween::raise(int) { _conditionCount->setValue(std::ceil(_conditionCount->value() * 1.5)); }

CheevoCandyUse::CheevoCandyUse(SpecialPlayerHalloween& player, SpecialDataHalloween& data)
    : CheevoSpecialHalloween("Sweet Tooth", std::make_shared<ConditionCounterHalloween>(player, HalloweenCount::candyUse, thresholdCandyUse),
                             rewards(std::make_shared<AttrBBasic>(
                                 "Gives 1 Free Cupcake", [&player, &data] { player.addStone(data.kstoneFreeUpgrade, 1); })),
                             "cheevo_3"),
      _conditionCount(std::static_pointer_cast<ConditionCounterHalloween>(condition())) {}

void CheevoCandyUse::restart() { _conditionCount->setValue(thresholdCandyUse); }
// The one raise that uses k, so the steps grow by one each time: 3, then 9 (+6), 16 (+7), 24 (+8).
// A replay must therefore pass the same k as play did.
void CheevoCandyUse::raise(int k) { _conditionCount->setValue(_conditionCount->value() + 5 + k); }

// An unlock is an event, not a count, so there is no threshold to move: restart() and raise() are
// empty and the level merely counts the times collected.
CheevoMonsterUnlock::CheevoMonsterUnlock(SpecialPlayerHalloween& player)
    : CheevoSpecialHalloween("Paranormal Investigator", std::make_shared<ConditionMonsterUnlock>(),
                             rewards(rewardLevelBonus(player)), "cheevo_23424") {}

CheevoFighterResource::CheevoFighterResource(SpecialPlayerHalloween& player)
    : CheevoSpecialHalloween("Slayer Commander",
                             std::make_shared<ConditionCounterHalloween>(player, HalloweenCount::fighterResource, thresholdFighterResource),
                             rewards(std::make_shared<AttrBBasic>("+5% Fighter Power",
                                                                  [&player] { player.upgradeHunters(1.05); })),
                             "cheevo_fighter_resource"),
      _conditionCount(std::static_pointer_cast<ConditionCounterHalloween>(condition())) {}

void CheevoFighterResource::restart() { _conditionCount->setValue(thresholdFighterResource); }
// 1,000, 3,000, 9,000 and so on. This is the steepest of the raises: at levelMax it stands near
// 1e289, still within a double.
void CheevoFighterResource::raise(int) { _conditionCount->setValue(std::round(_conditionCount->value() * 3)); }

// Records are matched by position, so a reordering or an insertion in the middle would give saved
// levels to the wrong achievement.
std::unique_ptr<CheevoManSpecial> makeCheevomanHalloween(SpecialPlayerHalloween& player, SpecialDataHalloween& data) {
    std::vector<std::unique_ptr<CheevoSpecial>> rg;
    rg.push_back(std::make_unique<CheevoLevelupHalloween>(player, data.resources.kresourceExperience));
    rg.push_back(std::make_unique<CheevoSpecialResource>(player));
    rg.push_back(std::make_unique<CheevoUpgradeHalloween>(player));
    rg.push_back(std::make_unique<CheevoCandyUse>(player, data));
    rg.push_back(std::make_unique<CheevoMonsterUnlock>(player));
    rg.push_back(std::make_unique<CheevoFighterResource>(player));
    // Taken before the move below empties rg.
    const int cAll = static_cast<int>(rg.size());
    return std::make_unique<CheevoManSpecial>(std::move(rg), cAll, true);
}

CommandResult<> collectCheevoHalloween(CheevoSpecialHalloween& cheevo) {
    if (cheevo.fCollected()) return CommandResult<>::refused(LS("cheevo.refused.collected"));
    if (!cheevo.fCompleted()) return CommandResult<>::refused(LS("cheevo.refused.not_completed"));
    // Rewards come before upgrade(), so the Finder's better odds already count when its raise()
    // tests for the switch.
    for (const auto& attrb : cheevo.rgattrB()) attrb->trigger();
    cheevo.setFCollected(true);
    // Clears both flags again, so a second call right after this one is refused as not completed.
    cheevo.upgrade();
    // Saved only after reward and raise are both done, so this save never holds the one without
    // the other.
    SaveHelper::save();
    SaveHelper::flush();
    return CommandResult<>::done();
}
