#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "view/HudWorld.h"
#include "view/OpenDialogs.h"
#include "view/SceneLayerFixture.h"
#include "MonsterViewWorld.h"
#include "app/FileH.h"
#include "platform/files/Files.h"
#include "assets/AssetHost.h"
#include "assets/AssetStore.h"
#include "helpers/SaveHelper.h"
#include "helpers/StartupState.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "special/Kspecialevent.h"
#include "special/SpecialEventSave.h"
#include "special/TutSpecial.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "support/GuestSaveStore.h"
#include "support/TempDir.h"
#include "support/Waiting.h"
#include "view/ScreenContext.h"
#include "view/TutSpecialArrow.h"
#include "view/special/halloween/ScreenManHalloween.h"
#include "view/special/halloween/SpriteBackgroundMonster.h"
#include "view/special/halloween/SpriteUIHalloween.h"
#include "view/topbar/SpriteTopbar.h"

// The Halloween event started in a guest's game with its screen manager current over the scene
// layer, its HUD on the stage and the fights' figures standing in; the HUD is started by the test
// (startHud), so a test can set the player up first. The event's pictures are not on the device:
// each stands in, as a missing picture does.
class HalloweenHudTest : public SceneLayerTest {
protected:
    static constexpr double kDateNow = 1'792'000'000'000;

    void SetUp() override {
        SceneLayerTest::SetUp();
        giveScenePicturesAtOnce();
        SpriteBackgroundMonster::figureSource = [](const Kmonster&, SpriteBackgroundMonster::FigureCallback callback) {
            callback(makeTestFigure());
        };
        SpriteTopbar::assetman = &topbarPictures;
        AssetHost::setJuggler(&hud.world.engine->juggler());
        dirsBefore = {FileH::files().appDir(), FileH::files().dataDir()};
        FileH::setAppDir(dir.path() / "app");
        FileH::setDataDir(dir.path());
        SpecialEventSave::resetForTests();
        // Game time, as the server gives it: saves are dated with it.
        TimeHelper::setDateServer(kDateNow);
        connectGuestSaves(dir.path() / "store.sqlite");
        ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
        Kspecialevent::current = nullptr;
        Kspecialevent::initStatic();
        SpecialEventHooks hooks;
        hooks.downloadPass = [](const Kspecialevent&, std::function<void()> done) { done(); };
        hooks.addUI = [](Kspecialevent&) {};
        Kspecialevent::setHooks(std::move(hooks));
        ASSERT_TRUE(row().start().fStarted());
        // The game has started: the update counter tells its listeners.
        StartupState::fInit = true;
        context = std::make_shared<ScreenContext>(*hud.context);
        context->screens = nullptr;
        context->goHomeFromEvent = [] {};
        ScreenMan::current = std::make_unique<ScreenManHalloween>(context, data(), hplayer());
        hudEvent = std::make_shared<SpriteUIHalloween>(context, data(), hplayer());
        context->hudSpecial = hudEvent;
        hud.world.stage().addChild(hudEvent);
    }
    void TearDown() override {
        closeOpenDialogs();
        // A first start runs the event's tutorial, which only its last step or a load ends.
        TutSpecial::fTutorialRunning = false;
        TutSpecialArrow::setImageArrow(nullptr);
        for (Kmonster* kmonster : Kmonster::rg()) kmonster->fSeen = false;
        SpriteBackgroundMonster::figureSource = nullptr;
        ScreenMan::current.reset();
        if (hudEvent) hudEvent->removeFromParent(true);
        hudEvent.reset();
        TimerGlobalSeconds::resetForTests();
        row().discard();
        Kspecialevent::current = nullptr;
        Kspecialevent::setHooks({});
        SpecialEventSave::resetForTests();
        SaveHelper::clearForTests();
        FileH::setAppDir(dirsBefore.first);
        FileH::setDataDir(dirsBefore.second);
        AssetHost::setJuggler(nullptr);
        SpriteTopbar::assetman = nullptr;
        SceneLayerTest::TearDown();
    }
    static Kspecialevent& row() { return Kspecialevent::Halloween; }
    static SpecialDataHalloween& data() { return HalloweenWorld::data(); }
    static SpecialPlayerHalloween& hplayer() { return HalloweenWorld::hplayer(); }
    static ScreenManHalloween& screens() { return *dynamic_cast<ScreenManHalloween*>(ScreenMan::current.get()); }

    bool until(const std::function<bool()>& fDone) {
        return testsupport::waitUntil(fDone, [this] { hud.world.advance(0.05); });
    }
    // The HUD's pictures and parts, and the bar's half second after it stands.
    bool startHud() {
        bool fStarted = false;
        hudEvent->start([&fStarted] { fStarted = true; });
        if (!until([&] { return fStarted && hudEvent->imageLockCheevo(); })) return false;
        hud.world.advance(0.1);
        return true;
    }
    // Seconds of the shared timer, with the frames that pass meanwhile.
    void seconds(int c) {
        for (int i = 0; i < c; ++i) {
            TimerGlobalSeconds::advanceTime(1);
            hud.world.advance(0.05);
        }
    }
    // The monster's fight on show with its panel.
    bool fight(Kmonster& kmonster) {
        screens().gotoMonsterScreen(kmonster);
        return until([&] { return fightShown() && &fightShown()->kmonster() == &kmonster && hudEvent->kmonsterCurrent(); });
    }
    static SpriteBackgroundMonster* fightShown() {
        return dynamic_cast<SpriteBackgroundMonster*>(layer().spriteMain().get());
    }
    void tap(plat::DisplayObject& button) {
        button.dispatchEventWith(plat::events::kTriggered, true);
        hud.world.advance(0.05);
    }
    // The open dialog of that kind nearest the top; none when none is open.
    template <class T>
    static T* openDialog() {
        auto& root = PopupManMine::inst()->root();
        for (int i = root.numChildren() - 1; i >= 0; --i)
            if (auto* dlg = dynamic_cast<T*>(root.getChildAt(i).get())) return dlg;
        return nullptr;
    }
    std::string layoutFaults(const plat::DisplayObject& dob, const std::string& screen) {
        return hud.world.layoutFaults(dob, screen);
    }

    HudWorld hud;
    AssetStore topbarPictures;
    testsupport::TempDir dir;
    std::pair<std::filesystem::path, std::filesystem::path> dirsBefore;
    std::shared_ptr<ScreenContext> context;
    std::shared_ptr<SpriteUIHalloween> hudEvent;
};
