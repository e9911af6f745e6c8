/*
 * Creates cities, prices the resources they buy, lowers those prices after sales and converts
 * cities to and from save records. A found city gets its id and prices before it joins the
 * player's list, while a loaded one is built from a checked record and has its id compared with
 * the others only in setInvalidIds, once the whole list is read. Ids come from one counter shared
 * by all cities, which creation and loading both push upwards. Prices and trade offers are drawn
 * from a random stream, so the number and order of draws affect the results.
 */
#include "data/city/City.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

#include "data/Kresource.h"
#include "data/KresourceSupply.h"
#include "data/Player.h"
#include "data/city/CityDeal.h"
#include "data/city/Kcity.h"
#include "helpers/Rndm.h"

namespace {

constexpr const char* kName = "name";
constexpr const char* kKind = "kcity";
constexpr const char* kId = "id";
constexpr const char* kPrices = "rgresval";
constexpr const char* kResource = "kresource";
constexpr const char* kValueKey = "value";
constexpr const char* kMeters = "metersAway";
constexpr const char* kDeal = "citydeal";

// No city is that far or numbered that high in play; a record beyond is forged or broken.
constexpr double kNumberMax = 1e300;
constexpr std::size_t kPricesMax = 100;
// Cities nearer than this get a single Lumber price from the city stone.
constexpr double kMetersNear = 1000;
// The lowest price a sale can leave.
constexpr double kPriceLowest = 0.1;

// NaN fails both comparisons and infinity the upper one, so neither gets through.
bool fSoundNumber(const SaveObject& value, double min) {
    return value.is_number() && value.get<double>() >= min && value.get<double>() <= kNumberMax;
}

}  // namespace

// Only the counter moves here; _id stays 0 until setId or createFromObject fills it.
City::City(Kcity& kcityIn, double metersAway) : _kcity(&kcityIn), _metersAway(metersAway) { ++idCurrent; }

std::unique_ptr<City> City::makeBasic() {
    auto city = std::make_unique<City>(Kcity::Basic, 500);
    city->_rgresval.push_back({&KresourceSupply::Lumber, 9});
    return city;
}

City& City::makeRandom(double meters) { return makeFound(Kcity::randomFromMeters(meters), meters); }

City& City::makeFound(Kcity& kcityIn, double meters) {
    auto owned = std::make_unique<City>(kcityIn, meters);
    City& city = *owned;
    // With idCurrent at 7 the constructor has already raised it to 8, so this city gets 8 and
    // setId leaves the counter at 9.
    city.setId(idCurrent);
    city.initValues();
    // The move hands over ownership without changing the city's address, so the reference taken
    // above can still be returned.
    Player::inst().addCity(std::move(owned));
    return city;
}

City& City::fromId(double id) {
    for (const auto& city : Player::inst().rgcity)
        if (city->_id == id) return *city;
    std::ostringstream st;
    st << id;
    throw std::runtime_error("No city with id " + st.str());
}

void City::setId(double id) {
    _id = id;
    idCurrent = std::max(idCurrent, id + 1);
    for (const auto& other : Player::inst().rgcity) {
        // Only this city is flagged; the one that already holds the id is left as it is.
        if (other.get() == this || other->_id != id) continue;
        _fInvalidID = true;
        fInvalidIdStatic = true;
    }
}

void City::setInvalidIds() {
    std::unordered_set<double> ids;
    for (const auto& city : Player::inst().rgcity) {
        // The insert fails for an id seen before, so the first city in the list keeps it and later
        // ones are flagged: of the ids 4, 4 and 9 only the second 4 changes.
        if (ids.insert(city->_id).second) continue;
        city->_fInvalidID = true;
        fInvalidIdStatic = true;
    }
    for (const auto& city : Player::inst().rgcity) {
        if (!city->_fInvalidID) continue;
        // Both createFromObject and setId push the counter past the ids they assign, which is why
        // the fresh number is taken from it. Cities flagged earlier by setId are renumbered here
        // too.
        city->_id = idCurrent;
        ++idCurrent;
    }
}

std::vector<Kresource*> City::rgkresource() const {
    std::vector<Kresource*> rg;
    for (const CityPrice& price : _rgresval) rg.push_back(price.kresource);
    return rg;
}

bool City::fBuys(const Kresource& kresource) const {
    return std::any_of(_rgresval.begin(), _rgresval.end(), [&](const CityPrice& price) { return price.kresource == &kresource; });
}

double City::getCoinResource(const Kresource& kresource) const {
    for (const CityPrice& price : _rgresval)
        if (price.kresource == &kresource) return price.value;
    // A resource without a price is an error here, not a price of 0; fBuys tells beforehand.
    throw std::runtime_error("City does not have coin for resource");
}

double City::initValue(const Kresource& kresource, Rndm& draws) const {
    const double r = draws.random();
    // Cubing the draw favours low prices: 0.5 gives floor(1 + 1 + 0.5) = 2, and the base runs from
    // 1 to 9. With both multipliers at 1 the final price is one more, so from 2 to 10.
    double p = std::floor(1 + 8 * r * r * r + 0.5);
    p *= kresource.getSellMultiplier();
    p *= _kcity->getSellMultiplier(kresource);
    return std::floor(p) + 1;
}

void City::initValues(Rndm& draws) {
    std::vector<CityPrice> prices;
    for (Kresource* kresource : _kcity->getRgKresource()) prices.push_back({kresource, initValue(*kresource, draws)});
    _rgresval = std::move(prices);
}

void City::changeSellValues(Rndm& draws) {
    if (_metersAway < kMetersNear) {
        // The whole list is replaced, so a near city stops buying whatever else it bought before.
        _rgresval = {{&KresourceSupply::Lumber, static_cast<double>(draws.integer(2, 6))}};
    } else {
        for (CityPrice& price : _rgresval) price.value = initValue(*price.kresource, draws);
    }
    _events.dispatchEventWith(CHANGE);
}

bool City::fCanDowngrade(const std::vector<Kresource*>& rgkresourceSold) const {
    return std::any_of(_rgresval.begin(), _rgresval.end(), [&](const CityPrice& price) {
        // A price already at the lowest step cannot fall again, so it does not count.
        return price.value > kPriceLowest &&
               std::find(rgkresourceSold.begin(), rgkresourceSold.end(), price.kresource) != rgkresourceSold.end();
    });
}

namespace {

// Halving down to 2, then a few fixed steps below 2, and 0.1 at last.
double priceFallen(double price) {
    // Starting from 9, successive sales give 5, 3, 2, 1.5, 1.25, 1, 0.75, 0.5, 0.25 and 0.1. The
    // steps from 2 down to 0.25 are exact in binary, so comparing with == finds them.
    if (price > 3) return std::max(2.0, std::ceil(price / 2));
    if (price > 2) return price - 1;
    if (price == 2) return 1.5;
    if (price == 1.5) return 1.25;
    if (price == 1.25) return 1;
    if (price == 1) return 0.75;
    if (price == 0.75) return 0.5;
    if (price == 0.5) return 0.25;
    return kPriceLowest;
}

}  // namespace

// Lowers a price by one step per call, even when its resource is listed twice among those sold.
// Unlike changeSellValues it raises no CHANGE event.
void City::downgradeSellValues(const std::vector<Kresource*>& rgkresourceSold) {
    for (CityPrice& price : _rgresval)
        if (std::find(rgkresourceSold.begin(), rgkresourceSold.end(), price.kresource) != rgkresourceSold.end())
            price.value = priceFallen(price.value);
}

namespace {

// The kind's resources, commonest first; equal chances keep the table's order.
std::vector<Kcity::Chance> byChanceDescending(const Kcity& kcity) {
    std::vector<Kcity::Chance> rg = kcity.rgresvalPercent();
    std::stable_sort(rg.begin(), rg.end(), [](const Kcity::Chance& a, const Kcity::Chance& b) { return a.chance > b.chance; });
    return rg;
}

}  // namespace

CityPrice City::getResvalDeal(double amount) const {
    const std::vector<Kcity::Chance> rg = byChanceDescending(*_kcity);
    // The commonest resource is taken once a draw clears its threshold; each draw does with its
    // chance, so the repeat ends soon.
    while (Rndm::shared().random() <= 1 - rg.front().chance) {}
    // The draws do not alter which resource is returned, but they move the shared stream on, so a
    // cost drawn next from it depends on this loop.
    return {rg.front().kresource, amount};
}

CityPrice City::getResvalDealCost(const Kresource& kresourceDeal, double amount) const {
    const std::vector<Kcity::Chance> rg = byChanceDescending(*_kcity);
    for (;;) {
        const double r = Rndm::shared().random();
        Kresource* chosen = nullptr;
        // Thresholds rise along the list, so the last one below the draw wins, which is the rarest
        // resource that qualifies. With chances 0.6, 0.3 and 0.1 the thresholds are 0.4, 0.7 and
        // 0.9: a draw of 0.8 picks the second resource, 0.95 the third and 0.3 none.
        for (const Kcity::Chance& chance : rg)
            if (1 - chance.chance < r) chosen = chance.kresource;
        // No match, or a match with the received resource itself, means another draw, so the kind
        // must offer some other resource for the loop to end.
        if (chosen && chosen != &kresourceDeal)
            return {chosen, Kresource::getValueMultiplied(kresourceDeal, *chosen, amount)};
    }
}

// The save record.

SaveObject City::getObjectSave() const {
    SaveObject prices = SaveObject::array();
    for (const CityPrice& price : _rgresval) prices.push_back({{kResource, price.kresource->getName()}, {kValueKey, price.value}});
    SaveObject record = {{kName, nullptr},
                         {kKind, _kcity->stname},
                         {kId, _id},
                         {kPrices, std::move(prices)},
                         {kMeters, _metersAway}};
    // Without a deal the key is left out, and both readers take its absence as no deal.
    if (_citydeal) record[kDeal] = _citydeal->getObjectSave();
    return record;
}

std::string City::checkObject(const SaveObject& record) {
    if (!record.is_object()) return "the city record is not a map";
    const auto kind = record.find(kKind);
    // createFromObject relies on this test: it uses the looked-up kind without testing it again.
    if (kind == record.end() || !kind->is_string() || !Kcity::fromName(kind->get<std::string>()))
        return "kcity names no city kind";
    const auto id = record.find(kId);
    if (id == record.end() || !fSoundNumber(*id, 0) || id->get<double>() != std::floor(id->get<double>()))
        return "id is not a whole number";
    const auto meters = record.find(kMeters);
    if (meters == record.end() || !fSoundNumber(*meters, 0)) return "metersAway is out of range";
    const auto prices = record.find(kPrices);
    if (prices == record.end() || !prices->is_array() || prices->size() > kPricesMax) return "rgresval is not a list";
    for (const SaveObject& price : *prices) {
        if (!price.is_object()) return "a price is not a map";
        const auto kresource = price.find(kResource);
        if (kresource == price.end() || !kresource->is_string() || !Kresource::fromName(kresource->get<std::string>()))
            return "a price names no resource";
        const auto value = price.find(kValueKey);
        if (value == price.end() || !fSoundNumber(*value, 0)) return "a price is out of range";
    }
    if (const auto deal = record.find(kDeal); deal != record.end())
        if (std::string why = CityDeal::checkObject(*deal); !why.empty()) return why;
    return {};
}

std::unique_ptr<City> City::createFromObject(const SaveObject& record) {
    auto city = std::make_unique<City>(*Kcity::fromName(record.at(kKind).get<std::string>()), record.at(kMeters).get<double>());
    // Cities that share an id are told apart once all are read (setInvalidIds): looking
    // through those read before for each one would take a time square in their number.
    city->_id = record.at(kId).get<double>();
    // An id of 12 brings the counter to at least 13, so a city founded later does not take the
    // same number.
    idCurrent = std::max(idCurrent, city->_id + 1);
    // The deal is read while the city has its kind, distance and id but no prices yet.
    if (const auto deal = record.find(kDeal); deal != record.end()) city->_citydeal = CityDeal::loadFromObject(*deal, *city);
    for (const SaveObject& price : record.at(kPrices))
        city->_rgresval.push_back(
            {Kresource::fromName(price.at(kResource).get<std::string>()), price.at(kValueKey).get<double>()});
    return city;
}
