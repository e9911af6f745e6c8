#pragma once
#include <memory>
#include <string>
#include <vector>

class Loot;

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

    // The key in save records.
    const std::string name;
    std::string nameDisplay() const;
    // The kind's place in rg and its picture index.
    unsigned index() const { return _iasset; }
    double getPercentBreakLock() const { return _percentBreakLock; }
    // Rolls the chest's contents from the shared seeded stream.
    std::vector<std::shared_ptr<Loot>> generateLoot() const;
    // Every kind closes a new chest with three locks.
    static constexpr int cLock = 3;

private:
    std::string _key;
    unsigned _iasset;
    double _percentBreakLock;
    double _clootMin;
};

// A closed chest the player holds.
class Treasure {
public:
    explicit Treasure(Ktreasure& ktreasureIn, int cLock = Ktreasure::cLock);

    Ktreasure& ktreasure;
    int getcLockCurrent() const { return _cLockCurrent; }
    int getCLockTotal() const { return Ktreasure::cLock; }
    // Only called while a lock is still shut: the menu opens the chest at none.
    void removeLock() { --_cLockCurrent; }
    double getPercentBreakLock() const { return ktreasure.getPercentBreakLock(); }
    std::vector<std::shared_ptr<Loot>> generateLoot() const { return ktreasure.generateLoot(); }

private:
    int _cLockCurrent;
};
