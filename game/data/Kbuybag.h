#pragma once
#include <memory>
#include <string>
#include <vector>

class Kstone;
class Loot;

// A bag of the shop or an event's reward bag: some blueprints and a drawn number of stones of one
// kind. The shop's catalogue of bags comes with the shop.
class Kbuybag {
public:
    Kbuybag(std::string name, Kstone& kstone, int cstoneMin, int cstoneMax, int cblueprint = 0);
    virtual ~Kbuybag() = default;
    Kbuybag(const Kbuybag&) = delete;
    Kbuybag& operator=(const Kbuybag&) = delete;

    const std::string& name() const { return _name; }
    // The blueprints, then one item per stone: the count drawn from the shared seeded stream,
    // raised by 30 % and cut to a whole number.
    virtual std::vector<std::shared_ptr<Loot>> generateLoot() const;
    // The most stones the bag can hold before the raise.
    int cstoneMax() const { return _cstoneMax; }
    // How many items one step of the reveal takes, so that big bags still show in a few seconds:
    // 50 from a smallest count of 1000, 5 from 30, else 1.
    int getValueGroup() const;

    static constexpr double multiplierStone = 1.3;

private:
    std::string _name;
    Kstone* _kstone;
    int _cstoneMin;
    int _cstoneMax;
    int _cblueprint;
};
