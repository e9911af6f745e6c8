#pragma once
#include <memory>
#include <string>

class Kresource;

// A found city, as far as the player's list of cities deals with one.
class City {
public:
    City(std::string stkcity, double meters) : _stkcity(std::move(stkcity)), _meters(meters) {}

    // The city every new game starts with: a Basic city 500 m away that buys Lumber for 9.
    static std::unique_ptr<City> makeBasic();

    const std::string& stkcity() const { return _stkcity; }
    double meters() const { return _meters; }
    const Kresource* kresourceBuys() const { return _kresourceBuys; }
    double priceBuys() const { return _priceBuys; }
    void divideValues(double num) { _meters /= num; }

private:
    std::string _stkcity;
    double _meters;
    const Kresource* _kresourceBuys = nullptr;
    double _priceBuys = 0;
};
