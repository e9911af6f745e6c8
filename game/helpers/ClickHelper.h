#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Kresource;

// The click rules of a job and where its experience goes.
class ClickHelper {
public:
    explicit ClickHelper(Kresource& kresourceXP) : _kresourceXP(&kresourceXP) {}

    // The base game's click rules. Made by the Experience resource when it is built and kept for
    // the whole run: workables hold on to the instance of the moment they were made.
    static inline ClickHelper* Game = nullptr;
    // Level-check locks: while any reason is held, level changes grant nothing. None until
    // start-up creates the list.
    static inline std::optional<std::vector<std::string>> rgLevelCheck;
    // Start-up: level changes wait for the lock "startup" until the save has loaded.
    static void init();
    static void addLevelCheckLock(std::string reason);
    static void removeLevelCheckLock(std::string_view reason);

    // Experience for what taps and workers produced; nothing during an event or under fXPLock.
    virtual void addXP(double value, bool fIncludeMultiplier = true);
    Kresource& kresourceXP() const { return *_kresourceXP; }
    bool fXPLock = false;

    virtual ~ClickHelper() = default;

private:
    Kresource* _kresourceXP;
};
