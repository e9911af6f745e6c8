#pragma once
#include <memory>
#include <string>

#include "data/building/AttrB.h"

// The HUD buttons that stand for the multipliers in benefit icons.
namespace multiplierbutton {
inline constexpr const char* kBuild = "Button_Build";
inline constexpr const char* kMine = "Button_Mines";
inline constexpr const char* kRefine = "Button_Skills";
inline constexpr const char* kShip = "Button_Ships";
}  // namespace multiplierbutton

// A click multiplier multiplied by a factor and rounded up to a whole number, from the value
// without a running power stone. The factor is the same in every new-game-plus copy.
class AttrBMultiplier : public AttrB {
public:
    explicit AttrBMultiplier(double multiplier) : _multiplier(multiplier) {}

    // The multiplier the factor acts on.
    virtual double getValue() const = 0;
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return shared_from_this(); }

protected:
    // What the next trigger really adds after rounding up, as a percent of the current value.
    virtual std::string stPercent() const;
    double _multiplier;
};

class AttrBMultiplierBuild : public AttrBMultiplier {
public:
    explicit AttrBMultiplierBuild(double multiplier = 2) : AttrBMultiplier(multiplier) {}
    void trigger() override;
    double getValue() const override;
    std::string getStDescriptor() const override;
    std::optional<LootPicture> getIcon() const override { return LootPicture::ofTexture(multiplierbutton::kBuild); }
};

class AttrBMultiplierMine : public AttrBMultiplier {
public:
    explicit AttrBMultiplierMine(double multiplier = 2) : AttrBMultiplier(multiplier) {}
    void trigger() override;
    double getValue() const override;
    std::string getStDescriptor() const override;
    std::optional<LootPicture> getIcon() const override { return LootPicture::ofTexture(multiplierbutton::kMine); }
};

class AttrBMultiplierRefine : public AttrBMultiplier {
public:
    explicit AttrBMultiplierRefine(double multiplier = 2) : AttrBMultiplier(multiplier) {}
    void trigger() override;
    double getValue() const override;
    std::string getStDescriptor() const override;
    std::optional<LootPicture> getIcon() const override { return LootPicture::ofTexture(multiplierbutton::kRefine); }
};

// The experience multiplier of the level system in force: the old one adds, the new multiplies.
class AttrBMultiplierXP : public AttrBMultiplier {
public:
    using AttrBMultiplier::AttrBMultiplier;
    void trigger() override;
    double getValue() const override;
    std::string getStDescriptor() const override;
};

class AttrBMultiplierShipSpeed : public AttrBMultiplier {
public:
    using AttrBMultiplier::AttrBMultiplier;
    // A factor below 1 would slow every ship: refused with a message, nothing changes.
    void trigger() override;
    double getValue() const override;
    std::string getStDescriptor() const override;
    std::optional<LootPicture> getIcon() const override { return LootPicture::ofTexture(multiplierbutton::kShip); }

protected:
    std::string stPercent() const override;
};

// The building, mining and refining multipliers at once.
class AttrBMultiplierAll : public AttrB {
public:
    explicit AttrBMultiplierAll(double multiplier);
    void trigger() override;
    std::string getStDescriptor() const override;
    std::shared_ptr<AttrB> makeAttrBPlus(int /*iPlus*/) override { return shared_from_this(); }

private:
    double _multiplier;
    AttrBMultiplierRefine _refine;
    AttrBMultiplierBuild _build;
    AttrBMultiplierMine _mine;
};
