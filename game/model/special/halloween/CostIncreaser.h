#pragma once
#include <memory>
#include <vector>

class AttrCRes;

// The costs of an upgrade, in the order they are shown and paid.
using UpgradeCosts = std::vector<std::shared_ptr<AttrCRes>>;

// How an upgrade's costs grow after each purchase. The base grows nothing.
class CostIncreaser {
public:
    virtual ~CostIncreaser() = default;

    // Takes the base cost from the first cost's amount; an empty list keeps the one before.
    void init(const UpgradeCosts& costs);
    // What a cost that joins later starts from, and what a reset brings the first cost back to.
    double cResBase() const { return _cResBase; }
    // Grows the costs for a purchase made at the level (the level before the purchase).
    virtual void trigger(UpgradeCosts& costs, int level);

private:
    double _cResBase = 500;
};
