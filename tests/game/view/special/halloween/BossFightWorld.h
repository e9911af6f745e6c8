#pragma once
// What the tests of the bosses' fights with their mini games share: the fight screen of a boss
// whose mini game runs its delayed calls and its bonus clock on the stage's frame clock, played
// as this build's phone plays it (a finger steers by the distance it moves), and the finger's
// drags and the mouse's moves the tests steer with.
#include <functional>
#include <memory>

#include "MonsterViewWorld.h"
#include "helpers/Dispatcher.h"
#include "helpers/PlatHelper.h"
#include "platform/input/TouchProcessor.h"
#include "special/halloween/KmonsterSolo.h"
#include "support/Waiting.h"

class BossFightTest : public MonsterViewTest {
protected:
    void SetUp() override {
        MonsterViewTest::SetUp();
        juggler = &hud.world.engine->juggler();
        hooksBefore = Dispatcher::hooks();
        DispatcherHooks hooks = hooksBefore;
        hooks.delayedCall = [this](double seconds, std::function<void()> call) { juggler->delayCall(seconds, std::move(call)); };
        Dispatcher::setHooks(std::move(hooks));
        monsterHooksBefore = Kmonster::hooks();
        MonsterHooks monsterhooks = monsterHooksBefore;
        monsterhooks.secondsFrameClock = [this] { return juggler->elapsedTime(); };
        Kmonster::setHooks(std::move(monsterhooks));
        fMobileBefore = PlatHelper::fMobile();
        PlatHelper::setMobile(true);
    }
    void TearDown() override {
        PlatHelper::setMobile(fMobileBefore);
        Kmonster::setHooks(monsterHooksBefore);
        Dispatcher::setHooks(hooksBefore);
        MonsterViewTest::TearDown();
    }

    bool until(const std::function<bool()>& fDone) {
        return testsupport::waitUntil(fDone, [this] { hud.world.advance(1.0 / 60); });
    }
    // A drag across the stage from x to x + dx at height y, in a few moves.
    void drag(double x, double y, double dx) {
        plat::TouchProcessor& touches = hud.world.engine->touches();
        double now = juggler->elapsedTime();
        touches.began(1, {x, y}, now);
        for (int i = 1; i <= 4; ++i) touches.moved(1, {x + dx * i / 4, y}, now += 0.01);
        touches.ended(1, {x + dx, y}, now + 0.01);
    }
    // The mouse moved to the point with no button down.
    void hover(double x, double y) { hud.world.engine->touches().hovered({x, y}); }

    plat::Juggler* juggler = nullptr;
    DispatcherHooks hooksBefore;
    MonsterHooks monsterHooksBefore;
    bool fMobileBefore = false;
};
