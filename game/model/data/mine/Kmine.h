#pragma once
#include <string>
#include <vector>

class Kability;
class Kresource;

// The mine kinds: the resource each yields, its picture and the ability, if any, before it can
// be found. Save records name a kind by its stname.
class Kmine {
public:
    Kmine(std::string stname, std::string key, int valueAsset, Kresource& kresourceIn, Kability* kabilityUnlock)
        : kresource(kresourceIn), _stname(std::move(stname)), _key(std::move(key)), _valueAsset(valueAsset),
          _kabilityUnlock(kabilityUnlock) {}
    Kmine(const Kmine&) = delete;
    Kmine& operator=(const Kmine&) = delete;

    static Kmine Normal;
    static Kmine CoalMine;
    static Kmine ClayPit;
    static Kmine IronMine;
    static Kmine GoldMine;
    static Kmine GraniteQuarry;
    static const std::vector<Kmine*>& rg();

    // The first kind yielding the resource; none when no mine yields it.
    static Kmine* fromKresource(const Kresource& kresource);
    // None when no kind has that internal name.
    static Kmine* fromName(const std::string& stname);
    // A kind that can be found now and is not `excluded`, weighted 10 stone, 8 coal, 6 iron,
    // 6 clay, 3 gold, 2 marble. Every pick, a refused one's too, comes from the shared seeded
    // stream, so an offer seeded to come back the same names the same kind.
    static Kmine& getRandom(const Kmine* excluded = nullptr);

    Kresource& kresource;
    Kresource& getResourceMined() const { return kresource; }
    const std::string& stname() const { return _stname; }
    std::string nameDisplay() const;
    // The picture's index in the mine picture set.
    int valueAsset() const { return _valueAsset; }
    bool fUnlocked() const;

private:
    std::string _stname;
    std::string _key;
    int _valueAsset;
    Kability* _kabilityUnlock;
};
