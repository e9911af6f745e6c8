#pragma once
#include <functional>
#include <memory>

#include "view/ScreenMan.h"

class Kmonster;
class SpecialDataHalloween;
class SpecialPlayerHalloween;
class SpriteUIHalloween;
class SpriteUISpecial;

// The screens of the Halloween event: its home, a monster's fight and the screens of its
// buildings (94 units higher than the city's). Its context is the
// event's own, copied from the city's, so leaving the event brings the city's manager back. Every
// change is dropped while the scene layer still loads the previous one. The panels go on the
// event's HUD, which follows the workable on show.
class ScreenManHalloween : public ScreenMan {
public:
    static constexpr double dyBuildingUnits = -94;
    // The home's logo stands this much higher than the city's, over the event's first background.
    static constexpr double dyLogoUnits = -100;

    ScreenManHalloween(std::shared_ptr<ScreenContext> context, SpecialDataHalloween& specialdata,
                       SpecialPlayerHalloween& specialplayer);
    ~ScreenManHalloween() override;

    // The home screen, built anew even when it shows; the callback runs once its panel stands.
    void gotoHomeScreen(const std::function<void()>& callback = {}, bool fOverride = false) override;

    // The monster's fight with its panel; nothing for the fight on show, or for a fallen monster
    // that waits for nothing (a fallen boss with lives left waits to regenerate).
    void gotoMonsterScreen(Kmonster& kmonster);
    // The event's one building is its Demonic Portal: its finished scene always fades in, and the
    // HUD keeps following the monster it followed.
    void switchToBuildFinished(Building& building, bool fAnimate = true) override;
    // A menu over the fight: its figure stands still and nothing floats; nothing on another scene.
    void pauseMonster();
    void unpauseMonster();

    // The event's HUD, once it is made; none before.
    SpriteUIHalloween* hudHalloween() const;
    SpecialDataHalloween& specialdata() const { return _specialdata; }
    SpecialPlayerHalloween& specialplayer() const { return _specialplayer; }

protected:
    void addSpriteJob(std::shared_ptr<SpriteJobInfo> spriteJob, Workable* workable = nullptr,
                      bool fAnimate = false) override;

private:
    static void lowerUnderTheTop(SpriteUISpecial& hud);

    SpecialDataHalloween& _specialdata;
    SpecialPlayerHalloween& _specialplayer;
};
