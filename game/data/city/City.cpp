#include "data/city/City.h"

#include "data/KresourceSupply.h"

// Sets the buying fields directly, as the constructor takes only name and distance.
std::unique_ptr<City> City::makeBasic() {
    auto city = std::make_unique<City>("Basic", 500);
    city->_kresourceBuys = &KresourceSupply::Lumber;
    city->_priceBuys = 9;
    return city;
}
