#pragma once
#include <string>
#include <vector>

// The chest kinds, from common to majestic. Breaking their locks and rolling their loot come
// with the treasure menu.
class Ktreasure {
public:
    explicit Ktreasure(std::string key) : _key(std::move(key)) {}
    Ktreasure(const Ktreasure&) = delete;
    Ktreasure& operator=(const Ktreasure&) = delete;

    static Ktreasure Bronze;
    static Ktreasure Silver;
    static Ktreasure Gold;
    static Ktreasure Majestic;
    static const std::vector<Ktreasure*>& rg();

    std::string nameDisplay() const;
    // Every kind closes a new chest with three locks.
    static constexpr int cLock = 3;

private:
    std::string _key;
};

// A closed chest the player holds.
class Treasure {
public:
    explicit Treasure(Ktreasure& ktreasureIn, int cLock = Ktreasure::cLock) : ktreasure(ktreasureIn), _cLock(cLock) {}

    Ktreasure& ktreasure;
    int getcLockCurrent() const { return _cLock; }

private:
    int _cLock;
};
