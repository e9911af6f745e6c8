#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "helpers/ClickResult.h"
#include "helpers/TimerGlobalSeconds.h"

class Kresource;

// The click rules of a job: which taps count, the experience they earn, and the level that
// experience gives. A level gained grants one level bonus per level, unless a level-check lock is
// held, in which case the level is only remembered.
class ClickHelper {
public:
    // Also starts the instance's per-second tap count.
    explicit ClickHelper(Kresource& kresourceXP);
    ClickHelper(const ClickHelper&) = delete;
    ClickHelper& operator=(const ClickHelper&) = delete;
    virtual ~ClickHelper() = default;

    // The base game's rules, on Experience. The Experience resource makes the first one; start-up
    // replaces it, and workables keep the instance of the moment they were made.
    static inline ClickHelper* Game = nullptr;
    // Rules on the resource None, held by an event's data until the event installs its own.
    static inline ClickHelper* Empty = nullptr;
    // Level-check locks, one entry per holder. None until start-up creates the list.
    static inline std::optional<std::vector<std::string>> rgLevelCheck;

    // Start-up: the list of locks with "startup" held, and fresh Game and Empty rules.
    static void init();
    static void addLevelCheckLock(std::string reason);
    // Releases one hold of the reason; an unknown reason changes nothing.
    static void removeLevelCheckLock(std::string_view reason);
    static bool fLevelCheckLocked() { return rgLevelCheck && !rgLevelCheck->empty(); }
    // Taps counted per second at most: 20 on phones, 10 on desktop and the web.
    static constexpr int cClickSecondMax(bool fMobile) { return fMobile ? 20 : 10; }

    // One tap. The same result object comes back on every tap of this instance, so a caller reads
    // it before the next tap.
    virtual ClickResult& onDoAction(double multiplierLoot = 1, bool fAddXP = true);
    // The level of experience (-1: the current experience), granting what a gain earned.
    virtual double getLevel(double experience = -1, bool fNewLevelSystemOverride = false);
    // Experience for what taps and workers produced; nothing during an event or under fXPLock.
    virtual void addXP(double value, bool fIncludeMultiplier = true);
    // The experience at which the level begins.
    virtual double getExpForLevel(int level);
    virtual double getDExpLevelNext();
    virtual double getPercentNextLevel();
    virtual Kresource& kresourceXP() const { return *_kresourceXP; }
    // Joins the shared timer that zeroes the tap count every second.
    virtual void initTimer();

    bool fXPLock = false;
    int cclickSecond() const { return _cclickSecond; }

protected:
    virtual int cClickSecondMax() const;

private:
    double& levelRemembered() const;
    void grantLevels(double levelPrev, double level);

    Kresource* _kresourceXP;
    int _cclickSecond = 0;
    std::optional<ClickResult> _clickresult;
    std::optional<ClickResult> _clickresultEvent;
    plat::ScopedListener _subSecond;
};

// The work level of the old level system, earned by workers at work.
class ClickHelperWork {
public:
    static void onWork();
    static double getLevel(double experience = -1);
    static double getExpForLevel(int level);
    static double getDExpLevelNext();
    static double getPercentNextLevel();
    // Forgets the work level, so that the next computation only remembers it.
    static void forgetLevel() { _level = -1; }

private:
    static inline double _level = -1;
};
