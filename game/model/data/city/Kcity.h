#pragma once
#include <string>
#include <utility>
#include <vector>

class Kresource;

// A kind of city: which resources its cities tend to buy and which they pay extra for.
class Kcity {
public:
    struct Chance {
        Kresource* kresource;
        double chance;
    };

    static Kcity Basic;
    static Kcity Stone;
    static Kcity Fancy;
    static Kcity Tech;
    static const std::vector<Kcity*>& rg();

    // A kind for a city found that far away, drawn from the shared seeded stream.
    static Kcity& randomFromMeters(double meters);
    static Kcity* fromName(const std::string& stname);

    Kcity(std::string stnameIn, std::string key, int iasset, std::vector<Chance> chances,
          std::vector<Kresource*> rgkresourcePaysMore);

    const std::string stname;
    std::string nameDisplay() const;
    int iasset() const { return _iasset; }
    const std::vector<Chance>& rgresvalPercent() const { return _rgresvalPercent; }
    double getSellMultiplier(const Kresource& kresource) const;
    // The resources a new city of this kind buys: one to three, rarest first.
    std::vector<Kresource*> getRgKresource();

private:
    static constexpr std::size_t cmaxKresource = 3;

    std::string _key;
    int _iasset;
    std::vector<Chance> _rgresvalPercent;
    std::vector<std::pair<Kresource*, double>> _rgresvalSellMultiplier;
};
