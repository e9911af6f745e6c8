#pragma once
#include <string>

// Everything that can be found on a tap and collected.
class Loot {
public:
    virtual ~Loot() = default;
    virtual std::string getName() const = 0;
    // The sound of finding it; empty for none.
    virtual std::string getKsound() const { return {}; }
    // Gives it to the player.
    virtual void collect() = 0;
};
