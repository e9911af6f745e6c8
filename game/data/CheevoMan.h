#pragma once
#include <functional>

// An achievement manager: the list of achievements and the current ones. The list itself comes
// with the progression; until then it is empty and loading it ends at once, telling the hub so
// that events held back for the achievements go out.
class CheevoMan {
public:
    // Loads the list, then calls back.
    void init(const std::function<void()>& callback);
    // Calls back once the list is loaded: at once, or when it arrives.
    void ensure(std::function<void()> callback);
    bool fLoaded() const { return _fLoaded; }
    void setupCurrent() {}
    // Back to the start of the list; with the list empty there is nothing to reset.
    void reset(bool /*fComplete*/) {}
    void resetForTests() { _fLoaded = false; }

private:
    bool _fLoaded = false;
};
