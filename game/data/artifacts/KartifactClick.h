#pragma once
#include <vector>

// The artifacts that change clicks. Their rows come with the artifacts.
class KartifactClick {
public:
    static const std::vector<KartifactClick*>& rg() {
        static const std::vector<KartifactClick*> list;
        return list;
    }
};
