#pragma once
#include <vector>

// App events of the social network's SDK: on phones a level reached is reported.
class FacebookH {
public:
    static void logEventLevel(int level) { rglevelLogged().push_back(level); }
    static std::vector<int>& rglevelLogged() {
        static std::vector<int> list;
        return list;
    }
};
