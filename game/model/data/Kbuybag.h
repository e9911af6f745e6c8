#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Kstone;
class Loot;

// A bag of the shop or an event's reward bag: some blueprints and a drawn number of stones of one
// kind. Every bag, item and pack the shop sells is one, known to the store by its product id.
class Kbuybag {
public:
    // A bag made outside the shop's table (an event's reward bag, a test's): no price.
    Kbuybag(std::string name, Kstone& kstone, int cstoneMin, int cstoneMax, int cblueprint = 0);
    virtual ~Kbuybag();
    Kbuybag(const Kbuybag&) = delete;
    Kbuybag& operator=(const Kbuybag&) = delete;

    // The shop's gem bags, from its table, in shop order.
    static const std::vector<Kbuybag*>& rg();
    // The bag, item or pack the shop or the running event sells under the product id; none for
    // an unknown id.
    static Kbuybag* fromProductId(std::string_view stid);
    // The shop's rule: "vornhall." and the name in lower case with "_" for every other character.
    static std::string productIdOf(std::string_view name);
    // The bags of a table's JSON text; none, and why in error, for a table that cannot be read.
    static std::vector<std::unique_ptr<Kbuybag>> parseTable(std::string_view json, std::string& error);

    // What the shop shows: the shown name when the bag has one, else the name its product id
    // comes from.
    const std::string& name() const { return _nameShown.empty() ? _name : _nameShown; }
    const std::string& stid() const { return _stid; }
    // What the shop shows; the built-in one until the store has answered with its own.
    const std::string& stPrice() const { return _stPrice; }
    void setPrice(std::string stPrice) { _stPrice = std::move(stPrice); }
    double dollars() const { return _dollars; }
    // The picture's number in the bags picture set.
    int iasset() const { return _iasset; }
    // Whether the shop lists it now; a bag sold only by an offer's dialog never is.
    virtual bool fShow() const { return !_fOfferOnly; }
    // The shop row's line: what the bag holds, as the reveal will count it.
    virtual std::string desc() const;

    // The blueprints, then one item per stone: the count drawn from the shared seeded stream,
    // raised (multiplierStone) and cut to a whole number.
    virtual std::vector<std::shared_ptr<Loot>> generateLoot() const;
    // What a bought one gives beyond its loot; granted with the loot, in the same save.
    virtual void trigger() const {}
    // The most stones the bag can hold before the raise.
    int cstoneMax() const { return _cstoneMax; }
    // How many items one step of the reveal takes, so that big bags still show in a few seconds:
    // 50 from a smallest count of 1000, 5 from 30, else 1.
    int getValueGroup() const;

    // What the stones of every bag are raised by: doubled while a flash sale runs, else by 30 %.
    static double multiplierStone();

protected:
    struct Sale {
        std::string stPrice{};
        double dollars = 0;
        int iasset = 0;
        bool fOfferOnly = false;
        // Several bags sold under one product each can show names of their own.
        std::string nameShown{};
    };
    Kbuybag(std::string name, Kstone* kstone, int cstoneMin, int cstoneMax, int cblueprint, Sale sale);
    static int cRaised(int cstone);

private:
    std::string _name;
    std::string _nameShown;
    std::string _stid;
    Kstone* _kstone;
    int _cstoneMin;
    int _cstoneMax;
    int _cblueprint;
    std::string _stPrice;
    double _dollars;
    int _iasset;
    bool _fOfferOnly;
};
