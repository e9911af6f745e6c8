#pragma once

class Kresource;

// The ladder of monsters as the Halloween cost rule walks it: monsters are found by their main
// resource, and the walk skips the Cthulhus (and, going up, the special bosses). The monster
// table answers it; none means the walk found no monster.
class CostIncreaserLadder {
public:
    virtual ~CostIncreaserLadder() = default;
    // The main resource of the iPass-th monster after the one paid in kresource (0 and 1: the next).
    virtual Kresource* getKresourceNext(const Kresource& kresource, int iPass) const = 0;
    // The same, walking towards the start of the ladder.
    virtual Kresource* getKresourcePrev(const Kresource& kresource, int iPass) const = 0;
};

