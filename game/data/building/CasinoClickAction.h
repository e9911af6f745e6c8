#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>

class Kresource;
class Loot;

// The casino's tap: each tap of a casino scene costs one casino stamina and some coin for a much
// raised chance of click loot. Three tiers that take part in the division of values.
class KfunctionClickActionCasino {
public:
    // Floats a change over the tapped building: a resource and its amount, or a found loot.
    using FunctionPopup = std::function<void(const Kresource* kresource, double value, const std::shared_ptr<Loot>& loot)>;

    KfunctionClickActionCasino(double dcoin, double multiplierLoot);

    // Every action in order of creation: Basic, Normal, Advanced, then the copies.
    static std::deque<KfunctionClickActionCasino>& rg();
    static KfunctionClickActionCasino& Basic() { return rg()[0]; }
    static KfunctionClickActionCasino& Normal() { return rg()[1]; }
    static KfunctionClickActionCasino& Advanced() { return rg()[2]; }
    static void divideValues(double num);
    double dcoin() const { return _dcoin; }
    double multiplierLoot() const { return _multiplierLoot; }
    const std::string& stdesc() const { return _stdesc; }
    void setFunctionPopup(FunctionPopup function) { _functionPopup = std::move(function); }
    // One tap of the scene.
    void functionClick();

private:
    double _dcoin;
    double _multiplierLoot;
    std::string _stdesc;
    FunctionPopup _functionPopup;
};
