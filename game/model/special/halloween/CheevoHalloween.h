#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/achievements/ConditionKinds.h"
#include "data/commands/CommandResult.h"
#include "special/CheevoManSpecial.h"
#include "special/CheevoSpecial.h"

class Kresource;
class SpecialDataHalloween;
class SpecialPlayerHalloween;

// A Halloween achievement, earned again and again: collecting pays its rewards, raises its level
// and its threshold, and it starts over. Its record adds the level; loading replays the level's
// raises from the starting threshold, so a save loaded twice never raises twice.
class CheevoSpecialHalloween : public CheevoSpecial {
public:
    // Past this a record is forged: play never collects one achievement that often, and the
    // thresholds would leave the range of a double.
    static constexpr int levelMax = 600;

    int level() const { return _level; }
    // Flags cleared; with fIncreaseLevel the level rises, the threshold follows and "complete"
    // tells the achievement's card to rebuild.
    void upgrade(bool fIncreaseLevel = true);

    // Level 0 at the starting threshold.
    void reset() override;
    SaveObject getObjectSave() const override;
    // A level that is no whole number in [0, levelMax] loads as 0.
    void setSaveData(const SaveObject& record) override;

protected:
    CheevoSpecialHalloween(std::string name, std::shared_ptr<Condition> condition, RgAttrB rgattrB, std::string id);
    // The threshold back at its start.
    virtual void restart() = 0;
    // The k-th raise of the threshold, k from 1.
    virtual void raise(int k) = 0;

private:
    int _level = 0;
};

// What a counter condition counts: the player's count, the player's announcement that it changed
// and the condition's text for a threshold.
struct HalloweenCount {
    double SpecialPlayerHalloween::*count;
    const char* eventName;
    std::string (*stCondition)(double threshold);

    // Rare resources found, upgrades paid for, candies used, resources the fighters collected.
    static const HalloweenCount specialResource, upgrade, candyUse, fighterResource;
};

// A count the Halloween player keeps, met at or above its threshold and checked each time the
// player announces the count changed. It keeps listening after it is met, as the achievement
// starts over with a higher threshold.
class ConditionCounterHalloween : public ConditionMeasured {
public:
    ConditionCounterHalloween(SpecialPlayerHalloween& player, const HalloweenCount& count, double threshold)
        : ConditionMeasured(threshold), _player(player), _count(count) {}
    double value() const { return _target; }
    void setValue(double threshold) { _target = threshold; }
    double measured() const override;
    std::string getStringCondition() const override { return _count.stCondition(_target); }
    std::string getStringProgress() const override;

protected:
    std::vector<plat::ScopedListener> makeListeners() override;
    bool fLasting() const override { return true; }

private:
    SpecialPlayerHalloween& _player;
    const HalloweenCount& _count;
};

// The event's experience level, heard at every level change. Reading it changes nothing: the
// level-ups and their bonuses stay the click rules' own.
class ConditionLevelupHalloween : public ConditionMeasured {
public:
    ConditionLevelupHalloween(const Kresource& kresourceExperience, double level)
        : ConditionMeasured(level), _kresourceExperience(kresourceExperience) {}
    void setTarget(double level) { _target = level; }
    double measured() const override;
    std::string getStringCondition() const override;
    std::string getStringProgress() const override;

protected:
    std::vector<plat::ScopedListener> makeListeners() override;
    bool fLasting() const override { return true; }

private:
    const Kresource& _kresourceExperience;
};

// A monster unlocked from 5 seconds after listening began on: the unlocks the event's start
// does while it loads do not count. Never met in advance.
class ConditionMonsterUnlock : public Condition {
public:
    static constexpr double secondsArm = 5;
    std::string getStringCondition() const override { return "Unlock a New Monster"; }

protected:
    std::vector<plat::ScopedListener> makeListeners() override;
    bool fLasting() const override { return true; }

private:
    bool _fArmed = false;
    // Ends with the condition, so a late arming call finds nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The six achievements, in list order (their position is their record key).
class CheevoLevelupHalloween : public CheevoSpecialHalloween {
public:
    static constexpr double levelStart = 3;
    CheevoLevelupHalloween(SpecialPlayerHalloween& player, const Kresource& kresourceExperience);

protected:
    void restart() override;
    void raise(int k) override;

private:
    std::shared_ptr<ConditionLevelupHalloween> _conditionLevel;
};

class CheevoSpecialResource : public CheevoSpecialHalloween {
public:
    // Below these odds of the Skeleton's rare resource, the reward becomes a level bonus.
    static constexpr double oneinSwitch = 15'000;
    explicit CheevoSpecialResource(SpecialPlayerHalloween& player);

protected:
    void restart() override;
    void raise(int k) override;

private:
    CheevoSpecialResource(SpecialPlayerHalloween& player, std::shared_ptr<bool> fRewardLevelBonus);

    std::shared_ptr<ConditionCounterHalloween> _conditionCount;
    // The reward is a level bonus instead of better odds.
    std::shared_ptr<bool> _fRewardLevelBonus;
};

class CheevoUpgradeHalloween : public CheevoSpecialHalloween {
public:
    explicit CheevoUpgradeHalloween(SpecialPlayerHalloween& player);

protected:
    void restart() override;
    void raise(int k) override;

private:
    std::shared_ptr<ConditionCounterHalloween> _conditionCount;
};

class CheevoCandyUse : public CheevoSpecialHalloween {
public:
    CheevoCandyUse(SpecialPlayerHalloween& player, SpecialDataHalloween& data);

protected:
    void restart() override;
    void raise(int k) override;

private:
    std::shared_ptr<ConditionCounterHalloween> _conditionCount;
};

class CheevoMonsterUnlock : public CheevoSpecialHalloween {
public:
    explicit CheevoMonsterUnlock(SpecialPlayerHalloween& player);

protected:
    void restart() override {}
    void raise(int) override {}
};

class CheevoFighterResource : public CheevoSpecialHalloween {
public:
    explicit CheevoFighterResource(SpecialPlayerHalloween& player);

protected:
    void restart() override;
    void raise(int k) override;

private:
    std::shared_ptr<ConditionCounterHalloween> _conditionCount;
};

// The event's achievement manager: the six achievements, every one current unless collected,
// every record saved.
std::unique_ptr<CheevoManSpecial> makeCheevomanHalloween(SpecialPlayerHalloween& player, SpecialDataHalloween& data);

// The player collects a completed achievement: its rewards are granted, it starts over one level
// up and the save records both, in one step. Refused, changing nothing, for one not completed.
CommandResult<> collectCheevoHalloween(CheevoSpecialHalloween& cheevo);
