#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class HalloweenResources;
class Kmonster;
class SpecialPlayerHalloween;
class UpgradeItem;
class UpgradeItemMonster;

// The event's upgrades for sale: the general ones ("Hunter Training", "Self Training", then one
// unlock per monster in ladder order), the six special ones bought with rare resources, and the
// Shield Break each ladder monster with armor is given. The catalogue makes them into the event's
// lists and knows them by kind; levels and grown costs live in the upgrades.
class UpgradeCatalogueHalloween {
public:
    using Upgrades = std::vector<std::unique_ptr<UpgradeItemMonster>>;

    // Fills the two lists; functionPlayer answers the running event's player, none before it has one.
    UpgradeCatalogueHalloween(HalloweenResources& resources, std::function<SpecialPlayerHalloween*()> functionPlayer,
                              Upgrades& rgupgradeitem, Upgrades& rgupgradeitemSpecial);
    ~UpgradeCatalogueHalloween();
    UpgradeCatalogueHalloween(const UpgradeCatalogueHalloween&) = delete;
    UpgradeCatalogueHalloween& operator=(const UpgradeCatalogueHalloween&) = delete;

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

private:
    void buildTrainings();
    void buildUnlocks();
    void buildSpecials();
    SpecialPlayerHalloween* player() const { return _functionPlayer ? _functionPlayer() : nullptr; }

    HalloweenResources& _resources;
    std::function<SpecialPlayerHalloween*()> _functionPlayer;
    std::function<void(Kmonster&)> _functionGotoMonster;
    Upgrades& _rgupgradeitem;
    Upgrades& _rgupgradeitemSpecial;
};
