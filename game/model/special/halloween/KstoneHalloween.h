#pragma once
#include <memory>
#include <string>

#include "special/halloween/KstoneSpecial.h"

class Kresource;

// Pixie Sticks: the monster on show takes 25 % more from every tap, for good.
class KstoneHalloweenClick : public KstoneSpecial {
public:
    KstoneHalloweenClick() : KstoneSpecial("Pixie Sticks", 3) {}
    std::string getDesc() const override { return "Increase Click power on current Monster by 25%"; }
    void trigger() override;
    bool fCanTrigger() const override { return fHasMonster(); }
};

// Candy Corn: the fighters on the monster on show deal 25 % more, for good.
class KstoneHalloweenFighter : public KstoneSpecial {
public:
    KstoneHalloweenFighter() : KstoneSpecial("Candy Corn", 6) {}
    std::string getDesc() const override { return "Fighters do 25% more damage on current Monster"; }
    void trigger() override;
    bool fCanTrigger() const override { return fHasMonster(); }
};

// Free Cupcake: the next ordinary upgrade bought costs nothing; one pending at a time.
class KstoneHalloweenFreeUpgrade : public KstoneSpecial {
public:
    KstoneHalloweenFreeUpgrade() : KstoneSpecial("Free Cupcake", 4) {}
    std::string getDesc() const override { return "Get your next (Non-rare) Upgrade completely free!"; }
    void trigger() override;
    bool fCanTrigger() const override;
};

// Power Apple: every upgrade of every click modifier of the monster on show gains a free level;
// no use on a Cthulhu.
class KstoneHalloweenModUpgrade : public KstoneSpecial {
public:
    static constexpr int level = 1;
    KstoneHalloweenModUpgrade() : KstoneSpecial("Power Apple", 5) {}
    std::string getDesc() const override;
    void trigger() override;
    bool fCanTrigger() const override;
};

// Jawbreaker: the monster on show loses a tenth of its armor until its armor is rebuilt.
class KstoneHalloweenArmorBreak : public KstoneSpecial {
public:
    static constexpr double multiplierArmor = 0.9;
    KstoneHalloweenArmorBreak() : KstoneSpecial("Jawbreaker", 0) {}
    std::string getDesc() const override { return "Cuts this Monster Armor by 10%"; }
    void trigger() override;
    bool fCanTrigger() const override;
};

// Surprise Egg: hatches one rare resource of an unlocked monster. Hidden and locked until the
// first new game.
class KstoneHalloweenSurpriseEgg : public KstoneSpecial {
public:
    KstoneHalloweenSurpriseEgg() : KstoneSpecial("Surprise Egg", 2, true) {}
    std::string getDesc() const override { return "Gain a random Rare Resource!"; }
    bool fLocked() const override;
    // One rare resource drawn evenly among the unlocked monsters' from the shared seeded
    // stream, added as harvested; none while no monster has one.
    static Kresource* hatch();
};

// Moon Cookie: a full moon at once, as long as the Werewolf's full moon lasts. Not saved: a
// restart ends it. Hidden and locked until the Werewolf is unlocked.
class KstoneHalloweenFullMoon : public KstoneSpecial {
public:
    // How long the Werewolf's full moon lasts at the start, and so a Moon Cookie.
    static constexpr int secondsActiveStart = 60;
    static constexpr const char* ksoundHowl = "WerewolfHowl";
    static constexpr const char* ksoundPowerDown = "PowerDown";

    KstoneHalloweenFullMoon() : KstoneSpecial("Moon Cookie", 1, true) {}
    std::string getDesc() const override { return "Forces a Full moon immediately"; }
    void trigger() override;
    bool fCanTrigger() const override;
    bool fLocked() const override { return fHidden(); }
    double getDtickLeft() const override;
    bool fActive() const override { return _fActive; }
    // The hour's own full moon: its first active seconds.
    static bool fFullMoonNatural(double dtickNow);
    // The delayed end came.
    void end();

private:
    bool _fActive = false;
    double _dtickStart = 0;
    int _secondsLength = 0;
    // Held by the running use alone: a later use, or the candy's end, leaves an earlier end
    // call nothing to act on.
    std::shared_ptr<int> _run;
};
