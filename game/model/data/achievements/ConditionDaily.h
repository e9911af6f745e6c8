#pragma once
#include "data/achievements/Condition.h"

// A daily quest's condition: a count of moments of play toward a target. Each counts one per
// moment and stops, telling once, when the count reaches the target.
class ConditionDaily : public Condition {
public:
    // Draws one of the three kinds from the shared seeded stream.
    static std::shared_ptr<ConditionDaily> getRandom();

    double valueProgress() const { return _valueProgress; }
    void setValueProgress(double value) { _valueProgress = value; }
    double valueCondition() const { return _valueCondition; }
    void setValueCondition(double value) { _valueCondition = value; }
    bool fAlreadyCompleted() const override { return _valueProgress >= _valueCondition; }
    std::string getStringProgress() const override;
    std::shared_ptr<Condition> makeConditionPlus(int /*n*/) override { return shared_from_this(); }

protected:
    // One more moment: counts it unless the target is reached already.
    void count();

private:
    double _valueCondition = 0;
    double _valueProgress = 0;
};

// Taps on objects of a kind, or on any object.
class ConditionDailyClick : public ConditionDaily {
public:
    enum class Kobject { Any, Mine, Building, Ship, Lumber };
    explicit ConditionDailyClick(Kobject kobjectIn) : kobject(kobjectIn) {}
    static std::shared_ptr<ConditionDaily> getRandom();
    const Kobject kobject;
    std::string getStringCondition() const override;

protected:
    std::vector<plat::ScopedListener> makeListeners() override;
};

// Buildings finished.
class ConditionDailyBuild : public ConditionDaily {
public:
    static std::shared_ptr<ConditionDaily> getRandom();
    std::string getStringCondition() const override;

protected:
    std::vector<plat::ScopedListener> makeListeners() override;
};

// Stones used, of any kind.
class ConditionDailyStoneUse : public ConditionDaily {
public:
    static std::shared_ptr<ConditionDaily> getRandom();
    std::string getStringCondition() const override;

protected:
    std::vector<plat::ScopedListener> makeListeners() override;
};
