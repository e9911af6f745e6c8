#pragma once
#include <optional>

// A level reward the player has yet to choose: the level it was earned at (-1 for one not tied
// to a level) and the seed its offers are drawn from, made when the choice is first shown.
class LevelBonus {
public:
    explicit LevelBonus(double levelIn) : level(levelIn) {}
    double level;
    std::optional<double> seed;
};
