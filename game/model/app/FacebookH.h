#pragma once
#include <functional>
#include <vector>

// The social network's SDK: its initialisation is switched off in every build; on phones a
// level reached is reported as an app event.
class FacebookH {
public:
    static void init(const std::function<void()>& callback) {
        if (callback) callback();
    }
    static void logEventLevel(int level) { rglevelLogged().push_back(level); }
    static std::vector<int>& rglevelLogged() {
        static std::vector<int> list;
        return list;
    }
};
