#pragma once
#include <string>

#include "data/worker/WorkerType.h"

class SpecialPlayer;

// The worker type of events with their own workers: one entry stands for `value` workers,
// costs no coin and takes `value` population.
class WorkerTypeElf : public WorkerType {
public:
    WorkerTypeElf(double value, std::string stnameDisplay, SpecialPlayer* specialplayer);

    double dworkSec() const override;
    double dpop() const override { return _dpop; }
    double dcoinPerSecond() const override { return _dcoinPerSecond; }

private:
    static std::string nameFor(double value);
    std::string _stnameShown;
    SpecialPlayer* _specialplayer;
};
