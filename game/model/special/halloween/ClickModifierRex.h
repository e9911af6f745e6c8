#pragma once
#include <functional>

#include "data/commands/CommandResult.h"
#include "platform/core/EventDispatcher.h"
#include "special/halloween/ClickModifier.h"

// The T-Rex's meteor: its power grows by one step with every tap on the T-Rex (auto taps and
// blocked taps too), with every second of the T-Rex's work tick and with the time away, up to a
// maximum. The player summons it; when it lands it delivers one extra tap multiplied by power x
// damage factor and the power starts again from 0. Its upgrades speed the growth up, raise the
// maximum and the damage factor. What falls and how long is its view's; the model knows only
// whether a meteor is on its way.
class ClickModifierRex : public ClickModifier {
public:
    static constexpr double powerMaxStart = 10;
    static constexpr double growthStart = 1;
    static constexpr double damageFactorStart = 0.5;
    static constexpr double damageFactorMax = 100;
    // Growth and maximum have no maximum of their own; past this, far beyond any play, they stop,
    // so a record of absurd levels cannot turn the charge infinite.
    static constexpr double valueCeiling = 1e100;
    static constexpr double scaleMeteorMax = 2;
    // A meteor drawn smaller would not show; the least power may ask for less.
    static constexpr double scaleMeteorMin = 0.05;
    static constexpr const char* keyPower = "powerAsteroid";
    static constexpr const char* ksoundLanding = "MeteorDrop";

    ClickModifierRex() : ClickModifier(ClickModKind::Rex) {}

    double power() const { return _power; }
    double powerMax() const { return _powerMax; }
    double growth() const { return _growth; }
    double damageFactor() const { return _damageFactor; }
    // What a meteor landing now would multiply its tap by: power x damage factor.
    double getMultiplerCurrent() const { return _power * _damageFactor; }
    // How large the meteor is drawn: 0.1 + 0.1 x log10(the landing's multiplier x the T-Rex's click
    // factor), at most 2.
    double getScaleMeteor() const;
    bool fFalling() const { return _fFalling; }
    // Raises plat::events::kChange whenever the power, the maximum, the damage factor or the fall
    // changed, for the controls to show it.
    plat::EventDispatcher& events() { return _events; }

    // The "Summon Meteor" button: refused, with nothing to tell, without power or while a meteor
    // falls; else the meteor is on its way.
    CommandResult<> summonMeteor();
    // The meteor arrives: its sound and the hit play, then functionTap (the fight screen's own
    // tap) is multiplied by the meteor's power, which then starts again from 0. A tap the screen
    // could not make spends the meteor all the same, and no later tap gets its multiplier.
    void land(const std::function<void()>& functionTap);
    // The meteor went with its screen before it landed: no tap, the power stays.
    void cancelFall();

    double getMultiplier() override;
    void onTouchAfter() override { grow(); }
    void onTimerWork() override { grow(); }
    void updateSinceSave(double seconds) override;
    void reset() override;

protected:
    // "Astronomy Research", "Focus Kamehameha" and "Collision Impact", in that order.
    std::vector<std::unique_ptr<UpgradeItemMonster>> makeRgUpgradeItem(const CostIncreaserLadder& ladder) override;
    void writeOwnKeys(SaveObject& record) const override;
    std::string checkOwnKeys(const SaveObject& record) const override;
    void loadOwnKeys(const SaveObject& record) override;

private:
    void grow();
    void changed() { _events.dispatchEventWith(plat::events::kChange); }

    double _power = 0;
    double _powerMax = powerMaxStart;
    double _growth = growthStart;
    double _damageFactor = damageFactorStart;
    bool _fLanding = false;
    bool _fFalling = false;
    plat::EventDispatcher _events;
};
