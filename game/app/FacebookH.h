#pragma once
#include <functional>

// The social network's SDK; its initialisation is switched off in every build.
class FacebookH {
public:
    static void init(const std::function<void()>& callback) {
        if (callback) callback();
    }
};
