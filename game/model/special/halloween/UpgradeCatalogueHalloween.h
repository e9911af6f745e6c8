#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Savable.h"

class HalloweenResources;
class Kmonster;
class SpecialPlayerHalloween;
class UpgradeItem;
class UpgradeItemMonster;

// The event's upgrades for sale: the general ones ("Hunter Training", "Self Training", then one
// unlock per monster in ladder order), the six special ones bought with rare resources, and the
// Shield Break each ladder monster with armor is given. Levels and grown costs live in the
// upgrades; the catalogue resets them for new games and worlds and puts world prices on them.
class UpgradeCatalogueHalloween {
public:
    static constexpr std::size_t cGeneral = 13;
    static constexpr std::size_t cSpecial = 6;
    static constexpr const char* keyGeneral = "rgupgradeitem";
    static constexpr const char* keySpecial = "rgupgradeitemSpecial";
    // Each world reached multiplies the general prices by this; rare resources rise by one instead.
    static constexpr double multiplierWorld = 10'000'000;

    // functionPlayer answers the running event's player, none before it has one.
    UpgradeCatalogueHalloween(HalloweenResources& resources, std::function<SpecialPlayerHalloween*()> functionPlayer);
    ~UpgradeCatalogueHalloween();
    UpgradeCatalogueHalloween(const UpgradeCatalogueHalloween&) = delete;
    UpgradeCatalogueHalloween& operator=(const UpgradeCatalogueHalloween&) = delete;

    const std::vector<std::unique_ptr<UpgradeItemMonster>>& rgupgradeitem() const { return _rgupgradeitem; }
    const std::vector<std::unique_ptr<UpgradeItemMonster>>& rgupgradeitemSpecial() const { return _rgupgradeitemSpecial; }
    bool fSpecialUpgrade(const UpgradeItem& upgradeitem) const;

    // Whether the player's next upgrade of this one costs nothing: a "Free Cupcake" is pending, the
    // upgrade is not maxed, and it is neither an unlock, nor a special upgrade, nor one of the two
    // bosses' helpers that are never given.
    bool fFreeUpgrade(const UpgradeItem& upgradeitem, const SpecialPlayerHalloween& specialplayer) const;

    // Opens a monster's fight screen once its unlock is bought; without it the unlock only unlocks.
    void setGotoMonster(std::function<void(Kmonster&)> functionGotoMonster);

    // Gives every ladder monster with armor its Shield Break; the monsters must be bound to the
    // event's resources, and a monster lets go of its own upgrades when it is unbound.
    void addShieldBreaks() const;

    // The general upgrades at level 0 and their starting prices; the special ones too on a full reset.
    void reset(bool fFullReset);
    // The general prices of world iNewWorld, from the starting prices.
    void scaleForWorld(int iNewWorld);

    // Writes the catalogue's keys into the event's record.
    void write(SaveObject& record) const;
    // Why the catalogue's keys of the event's record cannot be loaded, "" when they can.
    static std::string checkObject(const SaveObject& record);
    // From a checked record: the world's prices first, then every level bought replayed on them,
    // without effects (what they did is saved where it lives).
    void load(const SaveObject& record, int iNewWorld);

private:
    void buildTrainings();
    void buildUnlocks();
    void buildSpecials();
    SpecialPlayerHalloween* player() const { return _functionPlayer ? _functionPlayer() : nullptr; }

    HalloweenResources& _resources;
    std::function<SpecialPlayerHalloween*()> _functionPlayer;
    std::function<void(Kmonster&)> _functionGotoMonster;
    std::vector<std::unique_ptr<UpgradeItemMonster>> _rgupgradeitem;
    std::vector<std::unique_ptr<UpgradeItemMonster>> _rgupgradeitemSpecial;
};
