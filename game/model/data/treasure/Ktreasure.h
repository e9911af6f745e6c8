#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/Savable.h"
#include "data/treasure/Loot.h"

// The chest kinds, from common to majestic: how likely a counted tap breaks a lock, and how much
// loot a chest holds.
class Ktreasure {
public:
    Ktreasure(std::string nameIn, std::string key, unsigned iasset, double percentBreakLock, double clootMin);
    Ktreasure(const Ktreasure&) = delete;
    Ktreasure& operator=(const Ktreasure&) = delete;

    static Ktreasure Bronze;
    static Ktreasure Silver;
    static Ktreasure Gold;
    static Ktreasure Platinum;
    static const std::vector<Ktreasure*>& rg();
    // Throws std::invalid_argument for a name that is no kind: a chest must never silently
    // change kind.
    static Ktreasure& fromName(const std::string& name);
    // Weighted toward the common chest; one draw from the shared seeded stream.
    static Ktreasure& getRandomOdds();
    // A level-up always gives the common chest.
    static Ktreasure& getRandomLevelup() { return Bronze; }

    // The key in save records.
    const std::string name;
    // The name as a save's text writes it.
    const std::string& nameSaveText() const { return _nameSaveText; }
    std::string nameDisplay() const;
    // The kind's place in rg and its picture index.
    unsigned index() const { return _iasset; }
    unsigned iasset() const { return _iasset; }
    double getPercentBreakLock() const { return _percentBreakLock; }
    // Rolls the chest's contents from the shared seeded stream.
    std::vector<std::shared_ptr<Loot>> generateLoot() const;
    // Every kind closes a new chest with three locks.
    static constexpr int cLock = 3;
    // No chest keeps more locks once the Lockpick is owned.
    static constexpr int cLockLockpick = 2;

private:
    std::string _nameSaveText;
    std::string _key;
    unsigned _iasset;
    double _percentBreakLock;
    double _clootMin;
};

// A closed chest the player holds.
class Treasure : public Loot {
public:
    explicit Treasure(Ktreasure& ktreasureIn, int cLock = Ktreasure::cLock);

    // The record in the player's "treasure" list: the kind's name and the locks still shut.
    SaveObject getObjectSave() const;
    // The same record as its text, as getObjectSave() would dump: written without a tree, as a
    // late city's list holds tens of thousands of them and is saved on a frame.
    void appendSaveText(std::string& text) const;
    // Why a record cannot be read, or "" when it can.
    static std::string checkObject(const SaveObject& record);
    // From a checked record.
    static std::unique_ptr<Treasure> createFromObject(const SaveObject& record);
    // A loot shown to the player, one at a time as a chest's reveal does: a chest among it is
    // reported on the hub.
    static void reportRevealed(const Loot& loot);

    Ktreasure& ktreasure;
    int getcLockCurrent() const { return _cLockCurrent; }
    int getCLockTotal() const;
    // Only called while a lock is still shut: the menu opens the chest at none.
    void removeLock() { --_cLockCurrent; }
    // The Lockpick caps every held chest's shut locks.
    void onLockpickAttained();
    double getPercentBreakLock() const { return ktreasure.getPercentBreakLock(); }
    std::vector<std::shared_ptr<Loot>> generateLoot() const { return ktreasure.generateLoot(); }

    // A copy with the same locks joins the player's chests.
    void collect() override;
    LootPoint getPointTweenEnd() const override { return lootpoint::kTreasureTab; }
    std::string getName() const override { return "A " + ktreasure.nameDisplay(); }
    void getDob(const PictureCallback& callback) const override;
    std::string getKsound() const override { return "AchievementBig"; }

private:
    int _cLockCurrent;
};
