#pragma once
#include "data/Workable.h"

class Kresource;

// A mine as far as the resources look ahead: the resource it yields, how much of it is left and
// how long its miners can go on. It joins the player's mines when it is made.
class Mine : public Workable {
public:
    Mine(Kresource& kresource, double cresources);
    // Leaves the player's mines without counting as depleted.
    ~Mine() override;

    Kresource& getKresource() const { return *_kresource; }
    double getResourcesTotal() const { return _cresourcesTotal; }
    double getResourcesCurrent() const { return _cresourcesCurrent; }
    void divideValues(double num) {
        _cresourcesTotal /= num;
        _cresourcesCurrent /= num;
    }

    // The smaller of secondsMax and what is left over the miners' work per second.
    double getSecondsJobLasts(double secondsMax, bool fFuture = false, bool fIgnoreResources = false) const override;
    // The miners' work per second for the mine's own resource.
    double getValueKresourceUsedPerSecond(const Kresource& kresource) const override;

private:
    Kresource* _kresource;
    double _cresourcesTotal;
    double _cresourcesCurrent;
};
