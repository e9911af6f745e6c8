#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Savable.h"
#include "helpers/Rndm.h"
#include "platform/core/EventDispatcher.h"

class CityDeal;
class Kcity;
class Kresource;

// What a city pays for one unit of a resource it buys.
struct CityPrice {
    Kresource* kresource;
    double value;
};

// A found city: where cargo is sold, at prices that fall with each sale. Ships name the city
// they sail to by its id, which is unique among the player's cities.
class City {
public:
    static constexpr const char* CHANGE = "change";

    // A city of a kind, not yet priced nor in the player's list; takes the next id number.
    City(Kcity& kcityIn, double metersAway);

    // The next free id; it only grows during a run.
    static inline double idCurrent = 0;
    // Some city read from the save shared its id with one read before it.
    static inline bool fInvalidIdStatic = false;

    // The city every new game starts with: a Basic city 500 m away that buys Lumber for 9.
    static std::unique_ptr<City> makeBasic();
    // A new city found that far away, priced and added to the player's cities.
    static City& makeRandom(double meters = 10);
    static City& makeFound(Kcity& kcityIn, double meters);
    // The player's first city with the id.
    static City& fromId(double id);
    // Why a record cannot be read, or "" when it can.
    static std::string checkObject(const SaveObject& record);
    // A city from a checked record, not added to the player's list; its id is not compared with
    // the other cities' until setInvalidIds.
    static std::unique_ptr<City> createFromObject(const SaveObject& record);
    // Once the cities are read, every city sharing an id with one read before gets a fresh id.
    static void setInvalidIds();
    SaveObject getObjectSave() const;

    Kcity& kcity() const { return *_kcity; }
    double id() const { return _id; }
    // Flags a clash with another of the player's cities.
    void setId(double id);
    bool fInvalidID() const { return _fInvalidID; }
    double metersAway() const { return _metersAway; }
    void setMetersAway(double meters) { _metersAway = meters; }
    void divideValues(double num) { _metersAway /= num; }

    const std::vector<CityPrice>& rgresval() const { return _rgresval; }
    std::vector<Kresource*> rgkresource() const;
    // The resources the cargo dialog lets the player load for this city.
    std::vector<Kresource*> rgkresourceCanChoose() const { return rgkresource(); }
    bool fBuys(const Kresource& kresource) const;
    double getCoinResource(const Kresource& kresource) const;
    // A fresh set of resources by the kind, each priced.
    void initValues(Rndm& draws = Rndm::shared());
    // The city stone: new prices for the same resources. Saving them is the stone's caller's.
    void changeSellValues(Rndm& draws = Rndm::shared());
    // Whether selling these resources can still lower a price of theirs.
    bool fCanDowngrade(const std::vector<Kresource*>& rgkresourceSold) const;
    void downgradeSellValues(const std::vector<Kresource*>& rgkresourceSold);

    // The two draws of a resource trade, from the shared seeded stream the deal has seeded: the
    // resource received, the kind's commonest, and the resource given, a rarer one whose amount
    // is worth the same.
    CityPrice getResvalDeal(double amount) const;
    CityPrice getResvalDealCost(const Kresource& kresourceDeal, double amount) const;

    const std::shared_ptr<CityDeal>& citydeal() const { return _citydeal; }
    bool fHasDeal() const { return _citydeal != nullptr; }
    void addCityDeal(std::shared_ptr<CityDeal> deal) { _citydeal = std::move(deal); }
    void removeCityDeal() { _citydeal.reset(); }

    plat::EventDispatcher& events() { return _events; }

private:
    double initValue(const Kresource& kresource, Rndm& draws) const;

    Kcity* _kcity;
    double _metersAway;
    double _id = 0;
    bool _fInvalidID = false;
    std::shared_ptr<CityDeal> _citydeal;
    std::vector<CityPrice> _rgresval;
    plat::EventDispatcher _events;
};
