#pragma once
#include <unordered_map>
#include <vector>

class Building;
class Kresource;

// While one estimate looks at every job in turn, what the jobs share is worked out once and kept
// here: a resource's stock ahead and the queue of the sites drawing on it. Every job of a late
// city asks for them, so without it the estimate grows with the square of the city. Nothing may
// change the game while a scope is open.
class JobEstimateScope {
public:
    // The sites drawing on one resource, soonest done first, with their rates summed.
    struct Draw {
        const Building* building;
        double rate;
        double secondsLast;
    };
    struct Queue {
        double future = 0;
        double rateAll = 0;
        std::vector<Draw> draws;
    };

    explicit JobEstimateScope(double secondsMax);
    ~JobEstimateScope();
    JobEstimateScope(const JobEstimateScope&) = delete;
    JobEstimateScope& operator=(const JobEstimateScope&) = delete;

    // The scope open for these seconds ahead, or none.
    static JobEstimateScope* open(double secondsMax);

    std::unordered_map<const Kresource*, double> valueFuture;
    std::unordered_map<const Kresource*, Queue> queues;

private:
    double _secondsMax;
    JobEstimateScope* _outer;
};
