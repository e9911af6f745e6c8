#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Savable.h"
#include "special/halloween/MonsterTable.h"
#include "special/halloween/UpgradeItemMonster.h"

class CostIncreaserLadder;
class Kmonster;
class Kresource;

// Where a tap's damage popup floats, in the units of the fight screen's touch area.
struct TapPoint {
    double x = 0;
    double y = 0;
    bool operator==(const TapPoint&) const = default;
};

// A monster's click modifier: the mini game that multiplies its taps, with the upgrades the
// player buys for it in the monster's resource. Each member of the family is one subclass; what
// it draws on the fight screen is its view's. It lives for the whole run and is never copied. Its
// monster owns it, and the Cthulhus fight with the very objects of earlier monsters (the shares of
// the monster table), so upgrades, mini-game state and records stay the owner's.
class ClickModifier : public Savable {
public:
    explicit ClickModifier(ClickModKind kind) : _kind(kind) {}
    ~ClickModifier() override = default;
    ClickModifier(const ClickModifier&) = delete;
    ClickModifier& operator=(const ClickModifier&) = delete;

    ClickModKind kind() const { return _kind; }
    // Whether it also takes part in auto taps, as the members of its kind do.
    bool fIncreaseAuto() const;

    // The tap hooks, each called once per tap in the order of ClickModifierTap.

    // Where the popup of this tap should float; none leaves it to the others.
    virtual std::optional<TapPoint> getPointOverride() const { return std::nullopt; }
    // A member whose bonus is about to land may play the hit here.
    virtual void onTouchBefore() {}
    // What the tap is multiplied by, 1 without a bonus; a one-shot bonus is spent here.
    virtual double getMultiplier() { return 1; }
    // After the tap's result, a blocked tap's too: one-shot state is cleared here.
    virtual void onTouchAfter() {}

    // The fight screen showing the monster binds it before each set-up, with the screen's hit; a
    // shared modifier is bound to the Cthulhu whose screen shows it, and back by the owner's. The
    // event and its player are the monster's (Kmonster::event).
    void setKmonster(Kmonster& kmonster, std::function<void()> functionPlayHit);
    // None until a fight screen has bound it.
    Kmonster* kmonster() const { return _kmonster; }

    // A fresh upgrade list, each bound to the owning monster, which pays for them in kresourceMain.
    void generateRgUpgradeItem(const CostIncreaserLadder& ladder, Kresource& kresourceMain);
    const std::vector<std::unique_ptr<UpgradeItemMonster>>& getRgUpgradeItem() const { return _rgupgradeitem; }

    // The starting values and every upgrade at level 0 with its starting cost. Members restore
    // their own values after the base's.
    virtual void reset();

    // Once a second while the monster has fighters, before they work.
    virtual void onTimerWork() {}
    // The monster's catch-up, once for each of its fighters, with the seconds away.
    virtual void updateSinceSave(double /*seconds*/) {}

    // {"rgupgradeitem": the upgrade records in list order}, then the member's own keys.
    SaveObject getObjectSave() const override;
    // Why the record cannot be loaded, or "" when it can.
    std::string checkObject(const SaveObject& record) const;
    // Takes a checked record into a modifier at its starting values: each upgrade record is
    // loaded into the upgrade at its position, its levels replayed with their effects; records
    // past the list are ignored, and without a list the upgrades stay as they are.
    void load(const SaveObject& record);

protected:
    // The member's upgrades, made fresh; their first cost's resource is the monster's once bound.
    virtual std::vector<std::unique_ptr<UpgradeItemMonster>> makeRgUpgradeItem(const CostIncreaserLadder& /*ladder*/) {
        return {};
    }
    // An upgrade of one effect whose cost starts at costStart and is raised by the rule; the
    // cost's resource is the monster's once bound.
    static std::unique_ptr<UpgradeItemMonster> makeUpgradeItem(std::string name, std::string stEffect,
                                                               std::function<void()> effect,
                                                               std::function<std::string()> functionStCurrent,
                                                               std::function<bool()> functionMax, double costStart,
                                                               std::unique_ptr<CostIncreaser> rule);
    // The seconds of the frame clock the bonuses' delayed calls run on; 0 before the event's
    // screens start.
    static double secondsFrameClock();
    // One of the event's sounds, where the game plays sounds.
    static void playSound(const char* ksound);
    // After each binding, for a member that keeps watch while the run lasts.
    virtual void onBound() {}
    // Plays the fight screen's hit, when a screen has bound one.
    void playHit() const;
    // A member's own keys of the record, written after, checked with and read after the base's.
    virtual void writeOwnKeys(SaveObject& /*record*/) const {}
    virtual std::string checkOwnKeys(const SaveObject& /*record*/) const { return {}; }
    virtual void loadOwnKeys(const SaveObject& /*record*/) {}

private:
    ClickModKind _kind;
    Kmonster* _kmonster = nullptr;
    std::function<void()> _functionPlayHit;
    std::vector<std::unique_ptr<UpgradeItemMonster>> _rgupgradeitem;
};
