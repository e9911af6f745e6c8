#pragma once
#include <string>
#include <vector>

class Kability;
class Kresource;

// The mine kinds: the resource each yields and the ability, if any, before it can be found.
class Kmine {
public:
    Kmine(std::string key, Kresource& kresourceIn, Kability* kabilityUnlock)
        : kresource(kresourceIn), _key(std::move(key)), _kabilityUnlock(kabilityUnlock) {}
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
    // A kind that can be found now, weighted 10 stone, 8 coal, 6 iron, 6 clay, 3 gold, 2 marble.
    // The first pick comes from the shared seeded stream, the picks after a locked one from the
    // platform's source.
    static Kmine& getRandom();

    Kresource& kresource;
    std::string nameDisplay() const;
    bool fUnlocked() const;

private:
    std::string _key;
    Kability* _kabilityUnlock;
};
