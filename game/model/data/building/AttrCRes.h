#pragma once
#include <cstdint>
#include <memory>

#include "data/building/AttrC.h"

class Kresource;

// An amount of a resource. The required amount is derived from the base: stacking re-prices it,
// a reset brings it back, and new-game-plus copies start from the base, never the re-priced one.
class AttrCRes : public AttrC {
public:
    AttrCRes(Kresource& kresourceIn, double value) : kresource(kresourceIn), _value(value), _valueOriginal(value) {}

    // The base amount at the iPlus-th new-game-plus level.
    static double getValuePlus(double value, int iPlus);

    Kresource& kresource;
    double value() const { return _value; }
    void setValue(double value) { _value = value; }
    double valueOriginal() const { return _valueOriginal; }
    void setValueOriginal(double value) { _valueOriginal = value; }

    // A new cost whose base is what this one requires now.
    std::shared_ptr<AttrCRes> copy() const;
    void reset() { _value = _valueOriginal; }
    // Re-prices for a stackable kind: cBuilt levels completed, each multiplier dearer. Past the
    // range of a double the cost becomes infinite and can no longer be paid.
    void addCost(int cBuilt, double multiplier);
    std::uint32_t getColorText() const;
    std::uint32_t getColor() const;
    std::shared_ptr<AttrC> makePlus(int iPlus) override;

private:
    double _value;
    double _valueOriginal;
};
