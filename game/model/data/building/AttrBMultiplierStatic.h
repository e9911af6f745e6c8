#pragma once
#include <memory>
#include <string>

#include "data/building/AttrBMultiplier.h"

// A fixed amount added to a click multiplier: no rounding and no announcement. Unlike the
// multiplying kind it grows with new game plus and is divided with the economy.
class AttrBMultiplierStatic : public AttrB {
public:
    explicit AttrBMultiplierStatic(double value) : _value(value) {}

    // The multiplier the amount goes to.
    virtual double getValue() const = 0;
    void divideNGPSold(double num) override { _value /= num; }
    double value() const { return _value; }

protected:
    double _value;
};

class AttrBMultiplierStaticBuild : public AttrBMultiplierStatic {
public:
    using AttrBMultiplierStatic::AttrBMultiplierStatic;
    void trigger() override;
    double getValue() const override;
    std::string getStDescriptor() const override;
    std::optional<LootPicture> getIcon() const override { return LootPicture::ofTexture(multiplierbutton::kBuild); }
    std::shared_ptr<AttrB> makeAttrBPlus(int iPlus) override;
};

class AttrBMultiplierStaticMine : public AttrBMultiplierStatic {
public:
    using AttrBMultiplierStatic::AttrBMultiplierStatic;
    void trigger() override;
    double getValue() const override;
    std::string getStDescriptor() const override;
    std::optional<LootPicture> getIcon() const override { return LootPicture::ofTexture(multiplierbutton::kMine); }
    std::shared_ptr<AttrB> makeAttrBPlus(int iPlus) override;
};

class AttrBMultiplierStaticRefine : public AttrBMultiplierStatic {
public:
    using AttrBMultiplierStatic::AttrBMultiplierStatic;
    void trigger() override;
    double getValue() const override;
    std::string getStDescriptor() const override;
    std::optional<LootPicture> getIcon() const override { return LootPicture::ofTexture(multiplierbutton::kRefine); }
    std::shared_ptr<AttrB> makeAttrBPlus(int iPlus) override;
};

// The same amount added to the building, mining and refining multipliers.
class AttrBMultiplierStaticAll : public AttrB {
public:
    explicit AttrBMultiplierStaticAll(double value) : _value(value), _refine(value), _build(value), _mine(value) {}
    void trigger() override;
    std::string getStDescriptor() const override;
    std::shared_ptr<AttrB> makeAttrBPlus(int iPlus) override;
    void divideNGPSold(double num) override;

private:
    double _value;
    AttrBMultiplierStaticRefine _refine;
    AttrBMultiplierStaticBuild _build;
    AttrBMultiplierStaticMine _mine;
};
