#pragma once
#include <string>
#include <vector>

// Abilities that building levels unlock. The resource finds gate which mined resources the
// player may be offered and harvest.
class Kability {
public:
    static Kability IronFind;
    static Kability MarbleFind;
    static const std::vector<Kability*>& rg();

    const std::string& stname() const { return _stname; }
    bool fUnlocked() const { return _fUnlocked; }
    void unlock() { _fUnlocked = true; }
    void lock() { _fUnlocked = false; }

private:
    explicit Kability(std::string stname) : _stname(std::move(stname)) {}
    std::string _stname;
    bool _fUnlocked = false;
};
