#pragma once
#include <vector>

// The artifacts that a new game grants. Their rows come with the artifacts.
class KartifactNewGame {
public:
    static const std::vector<KartifactNewGame*>& rg() {
        static const std::vector<KartifactNewGame*> list;
        return list;
    }
};
