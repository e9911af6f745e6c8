#pragma once
#include <functional>

// The stone kinds. Their pictures come with the stones; until then there is nothing to load.
class Kstone {
public:
    static void loadTextureLarge(const std::function<void()>& callback = {}) {
        if (callback) callback();
    }
};
