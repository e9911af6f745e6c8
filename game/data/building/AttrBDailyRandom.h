#pragma once
#include <memory>
#include <string>

#include "app/LangH.h"
#include "data/building/AttrB.h"

// An altar's daily gift, drawn anew each day. The draws come with the altars; until then each
// kind only shows its line and grants nothing.
class AttrBDailyRandom : public AttrB {
public:
    void trigger() override {}
    std::string getStDescriptor() const override { return LS("attrb.daily_random"); }
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return shared_from_this(); }
};

class AttrBDailyRandomHarvest : public AttrBDailyRandom {};
class AttrBDailyRandomMultiplier : public AttrBDailyRandom {};
class AttrBDailyRandomStone : public AttrBDailyRandom {};
