#pragma once
#include <string_view>

// The new-game-plus level and the new-new-game-plus counter, and the plus names of copied kinds.
class NewGamePlus {
public:
    static inline int iNewGamePlus = 0;
    static inline int iNewNewGamePlus = 0;

    // The count of "+" signs that end the name: the plus level of a copied kind.
    static int getPlusFromName(std::string_view name) {
        int c = 0;
        for (auto it = name.rbegin(); it != name.rend() && *it == '+'; ++it) ++c;
        return c;
    }
};
