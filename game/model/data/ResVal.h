#pragma once
#include <string>

// An amount of one resource: costs, prices, trades, cargo, rewards, a found city's resource mix.
// The resource is held by its table name (also its save key and its kind-table lookup name)
// until the resource kinds exist to point at.
struct ResVal {
    std::string stkresource;  // empty when fPop is set
    double value = 0;
    // Raises the resource's capacity (maximum supply, or a regenerating pool's total) rather than its amount.
    bool fAddedToSupplyPool = false;
    // The running event's population rather than a resource.
    bool fPop = false;

    ResVal(std::string kresource, double amount, bool fSupply = false, bool fPopulation = false)
        : stkresource(std::move(kresource)), value(amount), fAddedToSupplyPool(fSupply), fPop(fPopulation) {}

    // "1,500 Lumber": the formatted amount and the table name, not the translated display name.
    std::string getString() const;
};
