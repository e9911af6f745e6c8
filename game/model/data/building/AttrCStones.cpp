#include "data/building/AttrCStones.h"

#include <algorithm>

#include "data/Kability.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstoneTime.h"
#include "special/Kspecialevent.h"
#include "special/SpecialData.h"

namespace {

bool fTimeStone(const Kstone* kstone) { return dynamic_cast<const KstoneTime*>(kstone) != nullptr; }

bool fHolds(const std::vector<Kstone*>& list, const Kstone* kstone) {
    return std::find(list.begin(), list.end(), kstone) != list.end();
}

}  // namespace

AttrCStones::AttrCStones(int cStone) : _cStone(cStone), _cStoneOrig(cStone), _fAllAllowed(true) {
    // The stamina stones never reach the table while this build has them removed.
    for (Kstone* kstone : Kstone::rg())
        if (!fTimeStone(kstone) && !kstone->fHidden()) _rgkstoneAllow.push_back(kstone);
}

AttrCStones::AttrCStones(int cStone, std::vector<Kstone*> rgkstoneAllow)
    : _cStone(cStone), _cStoneOrig(cStone), _rgkstoneAllow(std::move(rgkstoneAllow)) {}

const std::vector<Kstone*>& AttrCStones::rgkstoneAllow() {
    // An event's own stones are not the base table's and take no time stones.
    if (Kability::TimeStones.fUnlocked() && !fHolds(_rgkstoneAllow, &KstoneTime::Common) && !_rgkstoneAllow.empty() &&
        fHolds(Kstone::rg(), _rgkstoneAllow.front()))
        _rgkstoneAllow.insert(_rgkstoneAllow.end(), KstoneTime::rg().begin(), KstoneTime::rg().end());
    return _rgkstoneAllow;
}

bool AttrCStones::fAllowAll() const {
    const Kspecialevent* event = Kspecialevent::current;
    if (_fAllAllowed || !event) return _fAllAllowed;
    // A cost in the event's own stones (the Halloween portal's candies) takes those alone.
    const SpecialData* specialdata = event->specialdata();
    const bool fEventsOwn = specialdata && !_rgkstoneAllow.empty() &&
                            std::all_of(_rgkstoneAllow.begin(), _rgkstoneAllow.end(),
                                        [specialdata](const Kstone* kstone) { return fHolds(specialdata->rgkstone, kstone); });
    return !fEventsOwn;
}

std::shared_ptr<AttrC> AttrCStones::makePlus(int iPlus) {
    return std::make_shared<AttrCStones>(_cStone + iPlus, _rgkstoneAllow);
}
