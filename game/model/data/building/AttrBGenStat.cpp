/*
 * Adds to a general stat by an amount worked out when it is shown, granted or copied.
 */
#include "data/building/AttrBGenStat.h"

#include <cmath>

#include "app/LangH.h"
#include "data/Kfont.h"
#include "data/KgenStat.h"
#include "data/building/AttrCRes.h"

void AttrBGenStat::trigger() { kgenstat.addValueTotal(value()); }

double AttrBGenStat::value() const {
    // A fixed amount takes precedence over percent.
    if (_value != 0) return _value;
    // Neither amount nor percent (a percent copy made while the stat stood at 0) grants nothing.
    if (percent == 0) return 0;
    const double current = kgenstat.getValue();
    // The target is rounded up, not the difference: a stat of 101 at percent 1.5 goes to 152, so
    // 51 is added.
    return std::ceil(current * percent) - current;
}

std::string AttrBGenStat::getStDescriptor() const {
    const std::string name = &kgenstat == &KgenStat::Population ? LS("resource.population.short") : kgenstat.nameDisplay();
    return "+ " + name + " " + Kfont::formatInteger(value());
}

std::shared_ptr<AttrB> AttrBGenStat::makeAttrBPlus(int iPlus) {
    return std::make_shared<AttrBGenStat>(kgenstat, AttrCRes::getValuePlus(value(), iPlus));
}
