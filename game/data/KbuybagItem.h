#pragma once
#include <vector>

// The shop's items. Their rows come with the shop.
class KbuybagItem {
public:
    static const std::vector<KbuybagItem*>& rg() {
        static const std::vector<KbuybagItem*> list;
        return list;
    }
};
