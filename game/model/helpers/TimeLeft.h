#pragma once
#include <functional>
#include <string>

#include "helpers/TimerGlobalSeconds.h"
#include "platform/core/EventDispatcher.h"

// A remaining time in milliseconds with the text forms the interface shows. Told to tick, it
// takes a second off at every beat of the shared one-second timer, raises plat::events::kChange
// each time and plat::events::kComplete when it has run out.
class TimeLeft {
public:
    double days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    bool fPaused = false;

    explicit TimeLeft(double dtick, bool fAddListener = false, std::function<void()> onSecondTick = {},
                      std::function<void()> onFinish = {});
    TimeLeft(const TimeLeft&) = delete;
    TimeLeft& operator=(const TimeLeft&) = delete;
    ~TimeLeft();

    // With fAddListener the countdown joins the timer (once). Without it, a countdown already on
    // the timer stays there but its ticks no longer complete it.
    void setDtick(double dtick, bool fAddListener = false);
    void pause();
    void unpause();
    void destroy();
    void removeSecond();
    // Time spent away: a ticking countdown that runs out here completes without its finish callback.
    void removeSeconds(double cseconds);
    bool fNone() const { return _dtick < 1000; }
    double dtick() const { return _dtick; }
    bool fTicking() const { return _fTick; }
    // Whether the countdown is on the one-second timer.
    bool fListening() const { return _onTimer.isActive(); }

    std::string getString(bool fIncludeSeconds = true) const;
    std::string getStringTenMinutes() const;
    std::string getStringShort() const;
    std::string getStringReallyShort() const;

    void onSecond();
    plat::EventDispatcher& events() { return _events; }

private:
    void computeParts();
    void join();
    void leave();

    double _dtick = 0;
    bool _fTick = false;
    plat::ScopedListener _onTimer;
    std::function<void()> _onSecond;
    std::function<void()> _onFinish;
    plat::EventDispatcher _events;
};
