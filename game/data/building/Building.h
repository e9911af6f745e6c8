#pragma once
#include <map>
#include <string>

#include "data/Workable.h"

class Kresource;

// A placed building, as far as the resources deal with one: whether its level is finished and
// how much of each resource its level still needs.
class Building : public Workable {
public:
    Building();

    bool fPhaseFinished() const { return _fPhaseFinished; }
    void setPhaseFinished(bool f) { _fPhaseFinished = f; }
    bool fWorkableCurrent() const override { return !_fPhaseFinished; }

    // What the level's first cost of the resource still needs; 0 when it has none.
    double getValueLeftForResource(const Kresource& kresource) const;
    void setValueLeftForResource(const Kresource& kresource, double value) { _mpkresource_left[&kresource] = value; }
    // Pays up to value into the cost of kresource, taking it from the stock when fSubtractValue
    // is set; returns the amount paid.
    double addBuildProgress(double value, bool fDispatchChangeEvent, Kresource* kresource, bool fSubtractValue);

    double getValueKresourceUsedPerSecond(const Kresource& kresource) const override;

    // A finished level whose benefits wait to be collected.
    bool fNeedsCollected() const { return _fNeedsCollected; }
    void setNeedsCollected(bool f) { _fNeedsCollected = f; }
    // A ship's speed in metres per second; buildings do not move.
    virtual double getMps() const { return 0; }

private:
    bool _fPhaseFinished = false;
    bool _fNeedsCollected = false;
    std::map<const Kresource*, double> _mpkresource_left;
};
