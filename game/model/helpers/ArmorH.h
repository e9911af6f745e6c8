#pragma once
#include <functional>

// The Armor web portal. Only its portal build connects; every other build goes on at once.
class ArmorH {
public:
    static void init(const std::function<void()>& callback) {
        if (callback) callback();
    }
};
