#pragma once
#include <memory>
#include <optional>
#include <string>

#include "data/Savable.h"

// A level reward the player has yet to choose: the level it was earned at (-1 for one not tied
// to a level) and the seed its offers are drawn from, made when the choice is first shown and
// then kept, so the same offers come back after a restart.
class LevelBonus {
public:
    explicit LevelBonus(double levelIn, std::optional<double> seedIn = std::nullopt) : level(levelIn), seed(seedIn) {}
    double level;
    std::optional<double> seed;

    bool fNonLevelBonus() const { return level == -1; }
    // The record in the player's save section: "level" and "seed", -1 while it has none.
    SaveObject getObjectSave() const;
    static std::string checkObject(const SaveObject& record);
    static std::unique_ptr<LevelBonus> createFromObject(const SaveObject& record);
    // A level's bonus offers the same for that level every time (its cube); one without a
    // level is fixed by the game time of its first showing (its square). The seed is kept as
    // the 32-bit value the seeded stream takes.
    void generateSeed();
};
