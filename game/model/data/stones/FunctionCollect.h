#pragma once
#include <vector>

// What collecting each kind of loot does. Its rows come with the stones.
class FunctionCollect {
public:
    static const std::vector<FunctionCollect*>& rg() {
        static const std::vector<FunctionCollect*> list;
        return list;
    }
};
