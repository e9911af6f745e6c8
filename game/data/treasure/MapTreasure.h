#pragma once
#include <cmath>

// A treasure map: the treasure lies that far from home. Following one comes with the ships.
class MapTreasure {
public:
    explicit MapTreasure(double meters) : _meters(std::abs(meters)) {}

    double metersAway() const { return _meters; }
    void divideValues(double num) { _meters /= num; }

private:
    double _meters;
};
