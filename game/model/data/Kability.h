#pragma once
#include <string>
#include <vector>

// The abilities that building levels unlock. Unlocking raises a hub event named by the
// ability's shown name, which the menus waiting to open a tab listen to. Abilities are not
// saved: the unlocking benefits trigger again when the buildings load.
class Kability {
public:
    static Kability CityExplore;
    static Kability TreasureMap;
    static Kability CityPlunder;
    static Kability ClayRefine;
    static Kability SpecialBuildings;
    static Kability IronFind;
    static Kability MarbleFind;
    static Kability TimeStones;
    // The base game's abilities in declaration order; those an event makes are not listed.
    static const std::vector<Kability*>& rg();

    explicit Kability(std::string key);
    Kability(const Kability&) = delete;
    Kability& operator=(const Kability&) = delete;

    // The shown name, from the language table; the language never changes while the game runs.
    std::string stname() const;
    const std::string& key() const { return _key; }
    bool fUnlocked() const;
    // Raises the ability's event every time, even when it was unlocked already.
    void unlock();
    void lock() { _fUnlocked = false; }

private:
    std::string _key;
    bool _fUnlocked = false;
};
