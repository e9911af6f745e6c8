#pragma once
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"

// A stone kind, as far as the player's stock of stones deals with one.
class Kstone {
public:
    explicit Kstone(std::string name, std::string ksound = {}) : _name(std::move(name)), _ksound(std::move(ksound)) {}
    Kstone(const Kstone&) = delete;
    Kstone& operator=(const Kstone&) = delete;
    virtual ~Kstone() = default;

    // Every stone kind of the base game, in table order; their pictures are AssetBlockStones'.
    static const std::vector<Kstone*>& rg();
    // A stone found as loot, from the shared seeded stream: one draw for the group, one inside.
    static Kstone& getRandomOdds();

    const std::string& name() const { return _name; }
    // The sound of using one; empty for none.
    const std::string& getKsound() const { return _ksound; }
    // Every kind a save may name, by its name: the table's, the power and time stones and the
    // retired kinds old saves still hold. None for a name of no kind.
    static Kstone* fromName(const std::string& name);

    bool fHidden() const { return _fHidden; }
    void unhide() { _fHidden = false; }
    void hide() { _fHidden = true; }

    // Raises plat::events::kChange when the player's count of the kind changes.
    plat::EventDispatcher& events() { return _events; }

private:
    std::string _name;
    std::string _ksound;
    bool _fHidden = false;
    plat::EventDispatcher _events;
};

// The stones that are neither power, time nor stamina stones.
class KstoneOther : public Kstone {
public:
    using Kstone::Kstone;

    static KstoneOther Gem;
    static KstoneOther Reset;
    static KstoneOther NewGameBuild;
    static KstoneOther Sheep;
    static KstoneOther Treasure;
    static KstoneOther City;
    static KstoneOther Mine;
    static KstoneOther Sailing;
    // Retired: ships sail faster on Sailing stones, and old saves' Super Sailing stones become those.
    static KstoneOther SuperSailing;
};
