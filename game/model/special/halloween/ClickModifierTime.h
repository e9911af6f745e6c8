#pragma once
#include <functional>
#include <optional>

#include "platform/core/EventDispatcher.h"
#include "special/halloween/ClickModifier.h"

class KstoneHalloweenFullMoon;
class SpecialPlayerHalloween;

// The Werewolf's full moon, shared by the Cthulhus that carry it: during the first seconds of
// every hour of the game clock, or while a Moon Cookie runs, every tap, auto taps too, is
// multiplied. From its first binding on it keeps watch on the shared one-second timer and
// announces each start and end of the hour's full moon, whatever screen shows; when the game
// clock jumps (a return to the game sets it anew) it counts again from the new time, and tells
// at once a start or end the jump passed over. Its upgrades
// lengthen the full moon and raise the multiplier; the Moon Cookie lasts as long as it does.
class ClickModifierTime : public ClickModifier {
public:
    static constexpr int secondsActiveStart = 60;
    static constexpr double multiplierStart = 30;
    static constexpr int secondsHour = 3600;
    static constexpr const char* stStart = "Full Moon starts Now!";
    static constexpr const char* stEnd = "Full Moon has ended!";
    static constexpr const char* ksoundHowl = "WerewolfHowl";

    ClickModifierTime() : ClickModifier(ClickModKind::Time) {}

    // What the screens offer at the first end of a full moon to a player without the Moon
    // Generator; handed in when the event's screens start.
    static void setFunctionOfferGenerator(std::function<void()> function);

    // The monster's own full moon (the Werewolf's), none for another.
    static const ClickModifierTime* of(const Kmonster& kmonster);

    int secondsActive() const { return _secondsActive; }
    double multiplierMoon() const { return _multiplier; }

    bool fActive() const;
    // Seconds until the next hour begins.
    int secondsUntilActive() const;
    // Seconds left of the running Moon Cookie, else of the hour's full moon.
    int secondsUntilBonusEnd() const;
    // The countdown the gauge shows: to the end of the full moon during one, else to the next.
    int secondsToShow() const;
    // How far the gauge is filled, 0 to 1: full during a full moon, else filling towards the next.
    double fractionFill() const;
    // Raises plat::events::kChange when an upgrade changed its length or its multiplier.
    plat::EventDispatcher& events() { return _events; }
    // Ticks of the shared one-second timer until the watcher next looks.
    int cTickToWatch() const { return _cTickWatch; }

    double getMultiplier() override { return fActive() ? _multiplier : 1; }
    void reset() override;

protected:
    // "Lunar Spell" and "Silver Purity", in that order.
    std::vector<std::unique_ptr<UpgradeItemMonster>> makeRgUpgradeItem(const CostIncreaserLadder& ladder) override;
    void onBound() override;

private:
    // Minutes and seconds of the game clock's hour, as seconds; none without a clock.
    static std::optional<int> secondsIntoHour();
    SpecialPlayerHalloween* specialplayer() const;
    const KstoneHalloweenFullMoon* moonCookie() const;
    // The running Moon Cookie's seconds left, rounded; none while none runs.
    std::optional<int> secondsCookieLeft() const;
    bool fCookieActive() const;
    void restartWatcher();
    void onWatchTick();
    // Whether the game clock moved by other than the tick's second since the watcher last looked.
    bool fClockJumped();
    void announce();

    int _secondsActive = secondsActiveStart;
    double _multiplier = multiplierStart;
    int _cTickWatch = 0;
    std::optional<double> _dtickWatched;
    bool _fActiveWatched = false;
    plat::ScopedListener _subWatch;
    plat::EventDispatcher _events;
};
