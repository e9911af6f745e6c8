#pragma once
#include <vector>

// The shop's starter packs. Their rows come with the shop.
class KbuybagStarterPack {
public:
    static const std::vector<KbuybagStarterPack*>& rg() {
        static const std::vector<KbuybagStarterPack*> list;
        return list;
    }
};
