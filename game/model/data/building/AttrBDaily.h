#pragma once
#include <memory>
#include <string>

#include "data/Savable.h"
#include "data/building/AttrB.h"
#include "platform/core/EventDispatcher.h"

class Kresource;

// An altar's daily gift: it holds one ordinary benefit, grants it on collection and draws the
// next day's gift at once. The gift drawn is the level's state, kept in its record.
class AttrBDaily : public AttrB {
public:
    const std::shared_ptr<AttrB>& attrb() const { return _attrb; }
    virtual SaveObject save() const = 0;
    // A record that names nothing known leaves the current gift.
    virtual void load(const SaveObject& record) = 0;
    // Draws the gift the next collection grants.
    virtual void init() = 0;

    // Grants the gift, reports it on the hub, then draws the next.
    void trigger() override;
    std::string getStDescriptor() const override;
    bool fTriggerBuildAttrOnLoad() const override { return _attrb->fTriggerBuildAttrOnLoad(); }
    // The amounts follow the player's multipliers, which are divided themselves.
    void divideNGPSold(double /*num*/) override {}

protected:
    std::shared_ptr<AttrB> _attrb;
};

// A harvest of a random resource worth 70 mining clicks.
class AttrBDailyRandomHarvest : public AttrBDaily {
public:
    AttrBDailyRandomHarvest();
    SaveObject save() const override;
    void load(const SaveObject& record) override;
    void init() override;
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return std::make_shared<AttrBDailyRandomHarvest>(); }

private:
    void setGift(Kresource& kresource, double value);

    // The first load after the gift was made prices it by the loaded multiplier.
    plat::ScopedListener _subLoaded;
    bool _fLoadedSeen = false;
};

// One click multiplier: building, mining or refining by percent, rarely experience by 1.1.
class AttrBDailyRandomMultiplier : public AttrBDaily {
public:
    explicit AttrBDailyRandomMultiplier(double percent = 1.1);
    SaveObject save() const override;
    void load(const SaveObject& record) override;
    void init() override;
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override {
        return std::make_shared<AttrBDailyRandomMultiplier>(1.1);
    }

private:
    double _percent;
};

// One Gem stone, every day and at every plus level.
class AttrBDailyRandomStone : public AttrBDaily {
public:
    AttrBDailyRandomStone();
    SaveObject save() const override;
    void load(const SaveObject& record) override;
    void init() override;
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return std::make_shared<AttrBDailyRandomStone>(); }
};
