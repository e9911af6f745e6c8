#pragma once
#include <string>
#include <vector>

#include "data/Player.h"
#include "data/SaveFields.h"

class BuildPhase;
class Kbuildable;

// The "Player" section of the save. The owned lists and the blueprint states are written around
// one table of scalars; the reader takes them back in a fixed order of steps that carries old
// saves forward. Lists whose record classes are not in the game yet (chests, secret
// maps) and keys no owner writes are carried on as they were loaded.
class PlayerSection {
public:
    static SaveObject write(const Player& player);
    // The same section as its text, as write's tree would dump, the chest list written without a
    // tree: a late city holds tens of thousands of chests, and the autosave runs on a frame.
    static std::string writeText(const Player& player);
    // Why the section cannot be read, naming the key, or "" when it can. Every number that
    // drives a loop or an allocation is bounded here, before anything loads.
    static std::string check(const SaveObject& section);
    static void read(Player& player, const SaveObject& section);

private:
    using Fields = SaveFields<Player>;
    static const Fields& fields();
    static std::vector<std::string> keysOwned();
    static SaveObject writeBlueprints(const Player& player, bool fHidden);
    // The section with a null where the chest list goes.
    static SaveObject writeAllButChests(const Player& player);
    // A ship level whose record would tell a load nothing: still as a new game has it, or, once a
    // new-game-plus level was reached, unlocked by the load anyway. A ship kind has three levels
    // for every new-game-plus level, most of them never looked at.
    static bool fShipStageUnwritten(const Player& player, const Kbuildable& kind, const BuildPhase& phase);

    PlayerSection(Player& player, const SaveObject& section) : _player(player), _section(section) {}

    // The reader's steps, in their order.
    void readNGPSold();
    void useOldNumberStyle();
    void readCities();
    void readShips();
    void readMines();
    void readBuildings();
    void repriceStacks();
    void readInnCoin();
    void refundOverCost();
    void readRewards();
    void readStones();
    void convertSuperSailing();
    void convertStaminaStones();
    void readStonesUsed();
    void readMultipliers();
    void readScalars();
    // The ships found, the build limits they raise and the gift all seven bring.
    void raiseShipLimits();
    void readAllowBattleship();
    void unlockForNewGamePlus();
    void readLevelupWork();
    void readJobResources();
    void readBlueprints();
    void unlockBlueprintsNGP();
    void readHidden();
    void unlockCopiesBelow();
    void dropDuplicateSites();
    void raiseLoaded();

    // Within readScalars.
    void convertStaminaCapacity();
    void keepCarried();

    const SaveObject* find(const char* key) const;
    void dropBuilding(Building* building);

    Player& _player;
    const SaveObject& _section;
};
