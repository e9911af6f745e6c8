#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// An artifact the player can own. Collecting it applies its power once.
class Kartifact {
public:
    // fPowerEachCollect: collecting it again, once owned, applies its power again.
    explicit Kartifact(std::string name, std::function<void()> powerIn = {}, bool fPowerEachCollect = false)
        : power(std::move(powerIn)), _name(std::move(name)), _fPowerEachCollect(fPowerEachCollect) {}

    const std::string& name() const { return _name; }
    bool fCollected() const { return _fCollected; }
    // Owning it already changes nothing, unless its power acts on each collect.
    void setCollected();
    // What owning it does; runs when it becomes collected.
    std::function<void()> power;
    // Back to not owned; for a fresh game.
    void reset() { _fCollected = false; }

    // Gives every owned power artifact its uses back. Uses come with the power artifacts; until
    // then no artifact has any to restore.
    static void resetSoft() {}
    // Every artifact back to not owned.
    static void resetAll();
    // The first registered artifact with the id, or none; achievement rewards name theirs by id.
    static Kartifact* fromID(std::string_view id);
    // The artifacts the treasure menu's shelves show, in shelf order.
    static const std::vector<Kartifact*>& rgMenu();

    // Start-up, before the save loads: the listeners that award the automatic artifacts come
    // with the artifacts' conditions.
    static void init() {}

private:
    std::string _name;
    bool _fPowerEachCollect;
    bool _fCollected = false;
};

// Artifacts that act on time and work.
class KartifactTime {
public:
    // Workers work 10% more.
    static Kartifact Beads;
    // Taps find loot 5% more often.
    static Kartifact Lucky_Clover;
    // Collects the holiday artifacts whose calendar periods are active; the periods come with
    // the calendar table.
    static void checkUnlock() {}
};

// Artifacts with a power of their own.
class KartifactPower {
public:
    // Sheep regrow their wool in 3 minutes instead of 10.
    static Kartifact Sapphire;
    // Four rewarded ads a day instead of two.
    static Kartifact Theater_Mask;
    // Green Energy, offered during Earth Day.
    static Kartifact Earth;
    // Heart of the Sea: ships sail 10% faster.
    static Kartifact SeaHeart;
    // Ship in a Bottle: the Battleship cannot be built without it.
    static Kartifact ShipBottle;
    // Magic Mushrooms, a result of the Library's research.
    static Kartifact MagicMushroom;
    // Crystal Skull: each research takes 6 hours more than the one before instead of 12.
    static Kartifact CrystalSkull;
    // Support Coin, bought in the shop; owning it ends the support offer after the level-20 reward.
    static Kartifact SupportCoin;
    // Loaded Dice: the casino's first redraw of each level's card is free.
    static Kartifact Dice;
    // Swindler's Lockpick: no chest keeps more than two locks.
    static Kartifact Lockpick;
    // Golden Compass, the reward of a secret map.
    static Kartifact Compass;
    // The gems a new new game plus grants, in that order; each doubles every multiplier, ship
    // speed and the experience multiplier whenever it is collected.
    static Kartifact Ruby;
    static Kartifact Emerald;
    static Kartifact Diamond;
    // The next gem of that ladder; the Diamond once the other two are owned.
    static Kartifact& fromNewNewGamePlus();
};

// The auto-clicker artifact, a result of the Library's research. Its levels come with the
// artifacts; until then owning it is all it records.
class ArtifactAutoClicker {
public:
    static Kartifact AutoClick;
};
