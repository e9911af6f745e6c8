#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/achievements/Condition.h"

class Kbuildable;
class Kbuildcat;
class Kcity;
class KgenStat;
class Kmultipliercat;
class Kresource;
class KresourceConfined;
class KresourceSupply;
class Kstone;

// A quantity of the game state measured against a target: met when it reaches the target, heard
// on the events that change it.
class ConditionMeasured : public Condition {
public:
    explicit ConditionMeasured(double target) : _target(target) {}
    double target() const { return _target; }
    virtual double measured() const = 0;
    bool fAlreadyCompleted() const override { return measured() >= target(); }

protected:
    // Listeners that each call checkMet.
    void checkMet() { heard(fAlreadyCompleted()); }
    double _target;
};

// A measured amount, whose target follows the game's division of its values.
class ConditionAmount : public ConditionMeasured {
public:
    using ConditionMeasured::ConditionMeasured;
    void divideValues(double value) override { _target /= value; }
};

// An amount of a kind that raises "change" on its own events: checked on each change.
class ConditionOnChange : public ConditionAmount {
public:
    ConditionOnChange(plat::EventDispatcher& changes, double target) : ConditionAmount(target), _changes(changes) {}

protected:
    std::vector<plat::ScopedListener> makeListeners() override;

private:
    plat::EventDispatcher& _changes;
};

// Harvest a total amount of a resource.
class ConditionResource : public ConditionOnChange {
public:
    ConditionResource(Kresource& kresourceIn, double valueHarvestedTotal);
    Kresource& kresource;
    double measured() const override;
    std::shared_ptr<Condition> makeConditionPlus(int n) override;
    std::string getStringCondition() const override;
    std::string getStringProgress() const override;
};

// Use a total amount of a resource.
class ConditionResourceUse : public ConditionResource {
public:
    using ConditionResource::ConditionResource;
    double measured() const override;
    std::shared_ptr<Condition> makeConditionPlus(int n) override;
    std::string getStringCondition() const override;
    std::string getStringProgress() const override;
};

// Reach a total of a general stat.
class ConditionGenStat : public ConditionOnChange {
public:
    ConditionGenStat(KgenStat& kgenstatIn, double value);
    KgenStat& kgenstat;
    double measured() const override;
    std::shared_ptr<Condition> makeConditionPlus(int n) override;
    std::string getStringCondition() const override;
    std::string getStringProgress() const override;
};

// Have a pool hold an amount when full.
class ConditionConfined : public ConditionOnChange {
public:
    ConditionConfined(KresourceConfined& kresourceIn, double value);
    KresourceConfined& kresource;
    double measured() const override;
    std::shared_ptr<Condition> makeConditionPlus(int n) override;
    std::string getStringCondition() const override;
    std::string getStringProgress() const override;
};

// Raise a resource's supply cap to an amount.
class ConditionSupply : public ConditionOnChange {
public:
    ConditionSupply(KresourceSupply& kresourceIn, double value);
    KresourceSupply& kresource;
    double measured() const override;
    std::shared_ptr<Condition> makeConditionPlus(int n) override;
    std::string getStringCondition() const override;
    std::string getStringProgress() const override;
};

// Reach a multiplier of a category.
class ConditionMultiplier : public ConditionAmount {
public:
    ConditionMultiplier(double value, const Kmultipliercat& kmultipliercatIn)
        : ConditionAmount(value), kmultipliercat(kmultipliercatIn) {}
    const Kmultipliercat& kmultipliercat;
    double measured() const override;
    std::shared_ptr<Condition> makeConditionPlus(int n) override;
    std::string getStringCondition() const override;
    std::string getStringProgress() const override;

protected:
    std::vector<plat::ScopedListener> makeListeners() override;
};

// Reach a player level.
class ConditionLevelup : public ConditionMeasured {
public:
    ConditionLevelup(int level, bool fPlusIn = true) : ConditionMeasured(level), fPlus(fPlusIn) {}
    bool fPlus;
    double measured() const override;
    std::shared_ptr<Condition> makeConditionPlus(int n) override;
    std::string getStringCondition() const override;
    std::string getStringProgress() const override;

protected:
    std::vector<plat::ScopedListener> makeListeners() override;
};

// Use a number of stones of a kind. A stamina stone counts as its power-stone counterpart, as
// stamina stones are out of play.
class ConditionStoneUse : public ConditionMeasured {
public:
    // Throws on a count below 1.
    ConditionStoneUse(const Kstone& kstone, int count);
    const Kstone& kstone;
    double measured() const override;
    std::shared_ptr<Condition> makeConditionPlus(int n) override;
    std::string getStringCondition() const override;
    std::string getStringProgress() const override;

protected:
    std::vector<plat::ScopedListener> makeListeners() override;
};

// A counter of the player's, raised on the player under an event name.
class ConditionPlayerCount : public ConditionMeasured {
public:
    using ConditionMeasured::ConditionMeasured;

protected:
    virtual const char* eventName() const = 0;
    std::vector<plat::ScopedListener> makeListeners() override;
};

// Open a number of chests.
class ConditionTreasureOpen : public ConditionPlayerCount {
public:
    using ConditionPlayerCount::ConditionPlayerCount;
    double measured() const override;
    std::shared_ptr<Condition> makeConditionPlus(int n) override;
    std::string getStringCondition() const override;
    std::string getStringProgress() const override;

protected:
    const char* eventName() const override;
};

// Tap ships a number of times.
class ConditionClickShip : public ConditionPlayerCount {
public:
    using ConditionPlayerCount::ConditionPlayerCount;
    double measured() const override;
    std::shared_ptr<Condition> makeConditionPlus(int n) override;
    std::string getStringCondition() const override;
    std::string getStringProgress() const override;

protected:
    const char* eventName() const override;
};

// Empty a number of mines.
class ConditionMineDeplete : public ConditionPlayerCount {
public:
    using ConditionPlayerCount::ConditionPlayerCount;
    double measured() const override;
    std::shared_ptr<Condition> makeConditionPlus(int /*n*/) override { return nullptr; }
    std::string getStringCondition() const override;
    std::string getStringProgress() const override;

protected:
    const char* eventName() const override;
};

// Use a number of blueprints.
class ConditionBlueprint : public ConditionPlayerCount {
public:
    // A value of -1: every blueprint-locked level of the kinds up to the new-game-plus level.
    ConditionBlueprint(double value, int iNewGamePlus = 0);
    double measured() const override;
    std::shared_ptr<Condition> makeConditionPlus(int n) override;
    std::string getStringCondition() const override;
    std::string getStringProgress() const override;

protected:
    const char* eventName() const override;
};

// Find a number of cities, of a kind or of any kind.
class ConditionCityFind : public ConditionMeasured {
public:
    ConditionCityFind(int count, const Kcity* kcityIn = nullptr) : ConditionMeasured(count), kcity(kcityIn) {}
    const Kcity* kcity;
    double measured() const override;
    std::shared_ptr<Condition> makeConditionPlus(int n) override;
    std::string getStringCondition() const override;
    std::string getStringProgress() const override;

protected:
    std::vector<plat::ScopedListener> makeListeners() override;
};

// Use a number of gems in crafting.
class ConditionGemTrade : public ConditionMeasured {
public:
    explicit ConditionGemTrade(int gems) : ConditionMeasured(gems) {}
    double measured() const override;
    std::shared_ptr<Condition> makeConditionPlus(int n) override;
    std::string getStringCondition() const override;
    std::string getStringProgress() const override;

protected:
    std::vector<plat::ScopedListener> makeListeners() override;
};

// Earn an amount of coin selling cargo; listens for good.
class ConditionSellGoods : public ConditionAmount {
public:
    explicit ConditionSellGoods(double value) : ConditionAmount(value) {}
    double measured() const override;
    std::shared_ptr<Condition> makeConditionPlus(int n) override;
    std::string getStringCondition() const override;
    std::string getStringProgress() const override;

protected:
    bool fLasting() const override { return true; }
    std::vector<plat::ScopedListener> makeListeners() override;
};

// Finish a number of buildings of a kind at a level; without a kind and not while playing, finish
// any building while the game is closed.
class ConditionBuilding : public ConditionMeasured {
public:
    ConditionBuilding(const Kbuildable* kbuildableIn, int levelIn = 0, int count = 1, bool fWhilePlayingIn = true)
        : ConditionMeasured(count), kbuildable(kbuildableIn), level(levelIn), fWhilePlaying(fWhilePlayingIn) {}
    const Kbuildable* kbuildable;
    int level;
    bool fWhilePlaying;
    bool fClosedForm() const { return kbuildable == nullptr && !fWhilePlaying; }
    double measured() const override;
    bool fAlreadyCompleted() const override;
    std::shared_ptr<Condition> makeConditionPlus(int n) override;
    std::string getStringCondition() const override;
    std::string getStringProgress() const override;

protected:
    bool fLasting() const override { return fClosedForm(); }
    std::vector<plat::ScopedListener> makeListeners() override;
};

// Begin or finish a building of a category.
class ConditionBuildCat : public Condition {
public:
    ConditionBuildCat(const Kbuildcat& kbuildcatIn, bool fFinishIn = true) : kbuildcat(kbuildcatIn), fFinish(fFinishIn) {}
    const Kbuildcat& kbuildcat;
    bool fFinish;
    bool fAlreadyCompleted() const override;
    std::string getStringCondition() const override;

protected:
    std::vector<plat::ScopedListener> makeListeners() override;
};

// Finish every buildable kind of a category at a level, or a needed number of them; levels
// count from 0, the texts from 1.
class ConditionBuildLevel : public ConditionMeasured {
public:
    // A needed count below 0: every kind of the category that can be finished at the level.
    ConditionBuildLevel(int levelIn, const Kbuildcat* kbuildcatIn = nullptr, int cNeededIn = -1, int iNGPIn = 0);
    const int level;
    const Kbuildcat* const kbuildcat;
    // As given; the target is the count worked out from it.
    const int cNeeded;
    const int iNGP;
    double measured() const override;
    std::shared_ptr<Condition> makeConditionPlus(int n) override;
    std::string getStringCondition() const override;
    std::string getStringProgress() const override;

protected:
    std::vector<plat::ScopedListener> makeListeners() override;
};

// Have a population at work: in all, or on one job of a kind. The kind's form is met only by
// a change of that job's workers.
class ConditionWorker : public ConditionAmount {
public:
    explicit ConditionWorker(double population, const Kbuildable* kbuildableIn = nullptr)
        : ConditionAmount(population), kbuildable(kbuildableIn) {}
    const Kbuildable* const kbuildable;
    double measured() const override;
    bool fAlreadyCompleted() const override;
    std::shared_ptr<Condition> makeConditionPlus(int n) override;
    std::string getStringCondition() const override;

protected:
    std::vector<plat::ScopedListener> makeListeners() override;
};

// Have a number of ships out on trips at once.
class ConditionShipSail : public ConditionMeasured {
public:
    explicit ConditionShipSail(int count) : ConditionMeasured(count) {}
    double measured() const override;
    std::string getStringCondition() const override;
    std::string getStringProgress() const override;

protected:
    std::vector<plat::ScopedListener> makeListeners() override;
};

// Play, or have the game installed, for a time; checked every second for good.
class ConditionTime : public ConditionMeasured {
public:
    ConditionTime(int days, int hours, int minutes, bool fPlayed);
    bool fPlayed;
    double measured() const override;
    std::shared_ptr<Condition> makeConditionPlus(int /*n*/) override { return nullptr; }
    std::string getStringCondition() const override;
    std::string getStringProgress() const override;

protected:
    bool fLasting() const override { return true; }
    std::vector<plat::ScopedListener> makeListeners() override;
};

// Finish the guided tutorial.
class ConditionTutorial : public Condition {
public:
    bool fAlreadyCompleted() const override;
    std::shared_ptr<Condition> makeConditionPlus(int /*n*/) override { return nullptr; }
    std::string getStringCondition() const override;

protected:
    bool fLasting() const override { return true; }
    std::vector<plat::ScopedListener> makeListeners() override;
};

// Met only by a moment of play heard on the hub: never by the present state, with no progress.
class ConditionMoment : public Condition {
public:
    ConditionMoment(std::string nameIn, std::string stCondition, bool fLastingIn, bool fCopies)
        : name(std::move(nameIn)), _stCondition(std::move(stCondition)), _fLasting(fLastingIn), _fCopies(fCopies) {}
    // The hub event it listens to, which is also its kind's name in this family.
    const std::string name;
    std::string getStringCondition() const override;
    std::shared_ptr<Condition> makeConditionPlus(int /*n*/) override {
        return _fCopies ? shared_from_this() : nullptr;
    }

protected:
    bool fLasting() const override { return _fLasting; }
    std::vector<plat::ScopedListener> makeListeners() override;

private:
    std::string _stCondition;
    bool _fLasting;
    bool _fCopies;
};

// A ship's trip of at least a distance; listens for good.
class ConditionExploreDist : public Condition {
public:
    explicit ConditionExploreDist(double metersIn) : meters(metersIn) {}
    double meters;
    void divideValues(double value) override { meters /= value; }
    std::shared_ptr<Condition> makeConditionPlus(int n) override;
    std::string getStringCondition() const override;

protected:
    bool fLasting() const override { return true; }
    std::vector<plat::ScopedListener> makeListeners() override;
};

// A city that pays at least a price, for a resource or for any.
class ConditionSellValue : public Condition {
public:
    ConditionSellValue(double valueIn, const Kresource* kresourceIn = nullptr) : value(valueIn), kresource(kresourceIn) {}
    double value;
    const Kresource* kresource;
    std::shared_ptr<Condition> makeConditionPlus(int n) override;
    std::string getStringCondition() const override;

protected:
    std::vector<plat::ScopedListener> makeListeners() override;
};

// A matured bank deposit of at least a value, of a resource or of any. While the game's values
// are divided it waits for its own division before it listens, so it never listens with a value
// not yet brought to the game's scale.
class ConditionBank : public Condition {
public:
    ConditionBank(const Kresource* kresourceIn, double valueIn) : kresource(kresourceIn), value(valueIn) {}
    const Kresource* kresource;
    double value;
    bool fDivided = false;
    void divideValues(double v) override;
    std::shared_ptr<Condition> makeConditionPlus(int n) override;
    std::string getStringCondition() const override;

protected:
    std::vector<plat::ScopedListener> makeListeners() override;

private:
    bool _fWaitingForDivision = false;
};

// An altar's gift of a resource, of a stone family or of a multiplier category.
class ConditionAltar : public Condition {
public:
    enum class Gift { Resource, Stone, Multiplier };
    ConditionAltar(Gift giftIn, const Kresource* kresourceIn, std::string stStoneCatIn, const Kmultipliercat* kmultcatIn)
        : gift(giftIn), kresource(kresourceIn), stStoneCat(std::move(stStoneCatIn)), kmultcat(kmultcatIn) {}
    const Gift gift;
    const Kresource* const kresource;
    const std::string stStoneCat;
    const Kmultipliercat* const kmultcat;
    std::string getStringCondition() const override;

protected:
    std::vector<plat::ScopedListener> makeListeners() override;
};
