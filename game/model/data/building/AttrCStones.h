#pragma once
#include <memory>
#include <vector>

#include "data/building/AttrC.h"

class Kstone;

// A number of stones, dropped on the building one at a time; the building finishes when the
// paid count reaches cStone. Stacked copies never need more stones.
class AttrCStones : public AttrC {
public:
    // Any stone the player can pay with: the stone table without time stones, hidden kinds or
    // the stamina stones this build has removed.
    explicit AttrCStones(int cStone);
    // Exactly these kinds; an empty list accepts no stone.
    AttrCStones(int cStone, std::vector<Kstone*> rgkstoneAllow);

    void addCost(int /*cBuilt*/) { _cStone = _cStoneOrig; }
    // Once the time stones are unlocked, a list of the base table's kinds takes them on at its
    // end, once per cost.
    const std::vector<Kstone*>& rgkstoneAllow();
    // Inside a special event every stone is shown as accepted, but for a cost in the event's own stones.
    bool fAllowAll() const;
    int cStone() const { return _cStone; }
    // The copy carries this cost's kinds as an explicit list, so outside events it no longer
    // allows all even when this one does.
    std::shared_ptr<AttrC> makePlus(int iPlus) override;

private:
    int _cStone;
    int _cStoneOrig;
    bool _fAllAllowed = false;
    std::vector<Kstone*> _rgkstoneAllow;
};
