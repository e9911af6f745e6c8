#pragma once
#include <vector>

// The artifacts that events grant as rewards. Their rows come with the artifacts.
class KartifactLevel {
public:
    static const std::vector<KartifactLevel*>& rg() {
        static const std::vector<KartifactLevel*> list;
        return list;
    }
};
