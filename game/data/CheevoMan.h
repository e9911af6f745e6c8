#pragma once
#include <functional>

// An achievement manager: the list of achievements and the current ones. The list itself comes
// with the progression; until then it is empty and loading it is done at once.
class CheevoMan {
public:
    void init(const std::function<void()>& callback) {
        if (callback) callback();
    }
    void setupCurrent() {}
};
