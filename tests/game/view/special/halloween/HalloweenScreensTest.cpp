// The Halloween event's screens as the base edition runs them: its screen manager sends the player
// home and to a monster's fight, drops a change asked for while a scene still loads and the fight
// on show, rebuilds the home when asked again;
// its HUD stands with the level bar, the six options and the home button, and a locked option
// tells how to unlock it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "view/HudWorld.h"
#include "view/OpenDialogs.h"
#include "view/SceneLayerFixture.h"
#include "app/FileH.h"
#include "platform/files/Files.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "helpers/SaveHelper.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Inspection.h"
#include "platform/display/LayoutCheck.h"
#include "special/Kspecialevent.h"
#include "special/SpecialEventSave.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "support/GuestSaveStore.h"
#include "support/TempDir.h"
#include "support/Waiting.h"
#include "view/ScreenContext.h"
#include "view/bottombar/ButtonBottom.h"
#include "view/bottombar/SpriteBottomBar.h"
#include "view/helpers/StageHelper.h"
#include "MonsterViewWorld.h"
#include "special/halloween/Kmonster.h"
#include "view/special/halloween/DlgCompleteGame.h"
#include "view/special/halloween/MonsterViewHooks.h"
#include "view/special/halloween/ScreenManHalloween.h"
#include "view/special/halloween/SpriteBackgroundMonster.h"
#include "view/special/halloween/SpriteJobInfoMonster.h"
#include "view/special/halloween/SpriteJobInfoHomeHalloween.h"
#include "view/special/halloween/SpriteUIHalloween.h"
#include "view/topbar/SpriteLevelbar.h"
#include "view/topbar/SpriteTopbar.h"

namespace {

// Lengths in units, as the screens are written.
double units(double n) { return n / AssetScale::scale(); }

// The Halloween event started in a guest's game, with its screen manager current over the scene
// layer and its HUD on the stage, in a context of its own whose way back to the city is counted.
// The event's pictures are not on the device: each stands in, as a missing picture does.
class HalloweenScreensTest : public SceneLayerTest {
protected:
    void SetUp() override {
        SceneLayerTest::SetUp();
        giveScenePicturesAtOnce();
        // The level bar draws with the top bar's pictures, which the city's HUD loads.
        SpriteTopbar::assetman = &topbarPictures;
        AssetHost::setJuggler(&hud.world.engine->juggler());
        dirsBefore = {FileH::files().appDir(), FileH::files().dataDir()};
        FileH::setAppDir(dir.path() / "app");
        FileH::setDataDir(dir.path());
        SpecialEventSave::resetForTests();
        connectGuestSaves(dir.path() / "store.sqlite");
        Kspecialevent::current = nullptr;
        Kspecialevent::initStatic();
        SpecialEventHooks hooks;
        hooks.downloadPass = [](const Kspecialevent&, std::function<void()> done) { done(); };
        hooks.addUI = [](Kspecialevent&) {};
        Kspecialevent::setHooks(std::move(hooks));
        ASSERT_TRUE(row().start().fStarted());
        context = std::make_shared<ScreenContext>(*hud.context);
        context->screens = nullptr;
        context->goHomeFromEvent = [this] { ++cGoneHome; };
        ScreenMan::current = std::make_unique<ScreenManHalloween>(context, data(), hplayer());
        hudEvent = std::make_shared<SpriteUIHalloween>(context, data(), hplayer());
        context->hudSpecial = hudEvent;
        hud.world.stage().addChild(hudEvent);
    }
    void TearDown() override {
        closeOpenDialogs();
        // The monster table lives for the run: the next test meets every monster unseen again.
        for (Kmonster* kmonster : Kmonster::rg()) kmonster->fSeen = false;
        SpriteBackgroundMonster::figureSource = nullptr;
        ScreenMan::current.reset();
        if (hudEvent) hudEvent->removeFromParent(true);
        hudEvent.reset();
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
    std::string layoutFaults(const plat::DisplayObject& dob, const std::string& screen) {
        return hud.world.layoutFaults(dob, screen);
    }

    HudWorld hud;
    AssetStore topbarPictures;
    testsupport::TempDir dir;
    std::pair<std::filesystem::path, std::filesystem::path> dirsBefore;
    std::shared_ptr<ScreenContext> context;
    std::shared_ptr<SpriteUIHalloween> hudEvent;
    int cGoneHome = 0;
};

TEST_F(HalloweenScreensTest, HomeShowsTheEventsPanelAndAChangeAskedForWhileItLoadsIsDropped) {
    // The scenes' backgrounds wait for the test.
    SpriteBackground::backgroundSource = [this](KspriteBackground&, SpriteBackground::SpriteCallback callback) {
        pending.push_back(std::move(callback));
    };
    ASSERT_TRUE(startHud());
    int cFirst = 0;
    screens().gotoHomeScreen([&] { ++cFirst; });
    arrive();
    ASSERT_TRUE(until([&] { return cFirst == 1; }));
    const auto panel = std::dynamic_pointer_cast<SpriteJobInfoHomeHalloween>(hudEvent->spriteJob());
    ASSERT_TRUE(panel) << "the event's home panel is on the event's HUD";
    EXPECT_NEAR(panel->y(), units(52 + SpriteJobInfoHomeHalloween::dyBelowUnits), 1e-6) << "280 units below its place";
    EXPECT_EQ(hudEvent->kmonsterCurrent(), nullptr);
    EXPECT_EQ(panel->buttonCode()->textContent(), "CANDY CODE");
    std::vector<std::string> texts;
    for (const auto& text : plat::inspect::visibleTexts(*panel)) texts.push_back(text.text);
    EXPECT_EQ(std::find(texts.begin(), texts.end(), SpriteJobInfoHomeHalloween::stLinks), texts.end())
        << "the base edition shows the links of none of its events";
    EXPECT_EQ(layoutFaults(*hudEvent, "halloween-home"), "");

    // Asked for while shown, the home is built anew; asked for again while that one loads, dropped.
    int cAgain = 0, cDropped = 0;
    screens().gotoHomeScreen([&] { ++cAgain; });
    screens().gotoHomeScreen([&] { ++cDropped; });
    EXPECT_EQ(pending.size(), 1u) << "one scene asked for";
    arrive();
    ASSERT_TRUE(until([&] { return cAgain == 1; }));
    hud.world.advance(1);
    EXPECT_EQ(cDropped, 0) << "dropped, never run later";
    EXPECT_TRUE(pending.empty());
    EXPECT_NE(hudEvent->spriteJob(), panel) << "a new panel for the old";
}

TEST_F(HalloweenScreensTest, AFightShowsTheMonstersSceneAndPanelAndTheFightOnShowOrOneAskedWhileLoadingIsDropped) {
    SpriteBackground::backgroundSource = [this](KspriteBackground&, SpriteBackground::SpriteCallback callback) {
        pending.push_back(std::move(callback));
    };
    SpriteBackgroundMonster::figureSource = [](const Kmonster&, SpriteBackgroundMonster::FigureCallback callback) {
        callback(makeTestFigure());
    };
    ASSERT_TRUE(startHud());
    auto fighting = [this](const Kmonster& kmonster) {
        const auto* scene = dynamic_cast<const SpriteBackgroundMonster*>(layer().spriteMain().get());
        const auto* panel = dynamic_cast<const SpriteJobInfoMonster*>(hudEvent->spriteJob().get());
        return scene && &scene->kmonster() == &kmonster && panel && hudEvent->kmonsterCurrent() == &kmonster;
    };
    screens().gotoMonsterScreen(Kmonster::Skeleton());
    arrive();
    ASSERT_TRUE(until([&] { return fighting(Kmonster::Skeleton()); }));
    const auto scene = layer().spriteMain();

    screens().gotoMonsterScreen(Kmonster::Skeleton());
    EXPECT_TRUE(pending.empty()) << "the fight on show is not asked for again";
    EXPECT_EQ(layer().spriteMain(), scene);

    screens().gotoMonsterScreen(Kmonster::Mummy());
    screens().gotoMonsterScreen(Kmonster::Zombie());
    EXPECT_EQ(pending.size(), 1u) << "the second, asked for while the first loads, is dropped";
    arrive();
    ASSERT_TRUE(until([&] { return fighting(Kmonster::Mummy()); }));
    hud.world.advance(1);
    EXPECT_TRUE(pending.empty());

    screens().gotoHomeScreen();
    arrive();
    ASSERT_TRUE(until([&] { return dynamic_cast<SpriteJobInfoHomeHalloween*>(hudEvent->spriteJob().get()) != nullptr; }));
    EXPECT_EQ(hudEvent->kmonsterCurrent(), nullptr) << "the home follows no monster";
}

TEST_F(HalloweenScreensTest, TheHudStandsWithTheLevelBarTheSixOptionsAndTheHomeButton) {
    ASSERT_TRUE(startHud());
    const auto& bar = hudEvent->spriteBottomBar();
    ASSERT_TRUE(bar && bar->parent());
    std::vector<std::string> options;
    for (const auto& button : bar->rgbuttonbottom()) options.push_back(button->koptionBottom().stname);
    EXPECT_EQ(options, (std::vector<std::string>{"Upgrades", "Stones", "Updates", "Cheevo", "Ghost", "Special"}));
    const auto& levelbar = hudEvent->spriteLevelbar();
    ASSERT_TRUE(levelbar);
    EXPECT_EQ(levelbar->parent(), hudEvent->spriteBottom().get());
    EXPECT_NEAR(levelbar->x() + levelbar->width() / 2, StageHelper::stageWidth() / 2, 1) << "centred";
    EXPECT_NEAR(levelbar->y(), units(100), 1e-6);
    const auto& home = hudEvent->buttonHome();
    ASSERT_TRUE(home);
    EXPECT_NEAR(home->x() + home->width(), StageHelper::stageWidth() - units(50), 1e-6) << "top right";
    home->dispatchEventWith(plat::events::kTriggered);
    EXPECT_EQ(cGoneHome, 1) << "in the base edition the home button leaves the event";
    EXPECT_EQ(layoutFaults(*hudEvent, "halloween-hud"), "");
}

TEST_F(HalloweenScreensTest, ALockedOptionTellsHowToUnlockItAndItsLockFollowsThePlayer) {
    ASSERT_TRUE(startHud());
    const auto& bar = hudEvent->spriteBottomBar();
    EXPECT_FALSE(hudEvent->imageLockSpecial()->visible()) << "a new player has every option";
    EXPECT_FALSE(hudEvent->imageLockCheevo()->visible());
    hplayer().fGhostLocked = hplayer().fAchievementsLocked = hplayer().fSpecialMonLocked = true;
    hplayer().events().dispatchEventWith(plat::events::kChange);
    EXPECT_TRUE(hudEvent->imageLockSpecial()->visible());
    EXPECT_TRUE(hudEvent->imageLockCheevo()->visible());
    EXPECT_FALSE(hudEvent->imageLockSpecial()->touchable()) << "taps reach the button under it";
    const struct Case {
        const char* option;
        const char* told;
    } cases[] = {
        {"Ghost", SpriteUIHalloween::stLockedGhost},
        {"Cheevo", SpriteUIHalloween::stLocked},
        {"Special", SpriteUIHalloween::stLocked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        bar->getButtonBottomByName(c.option).dispatchEventWith(plat::events::kTriggered);
        hud.world.advance(1.1);
        const auto texts = openDialogTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.told), texts.end()) << testing::PrintToString(texts);
        closeOpenDialogs();
    }
    hplayer().fAchievementsLocked = hplayer().fSpecialMonLocked = false;
    hplayer().events().dispatchEventWith(plat::events::kChange);
    EXPECT_FALSE(hudEvent->imageLockSpecial()->visible()) << "a reset unlocks";
}

TEST_F(HalloweenScreensTest, ACthulhuBeatenOnItsFightTellsItsStoryAndTheNextGameStartsAtHome) {
    SpriteBackgroundMonster::figureSource = [](const Kmonster&, SpriteBackgroundMonster::FigureCallback callback) {
        callback(makeTestFigure());
    };
    Kmonster::setHooks(monsterViewHooks());
    ASSERT_TRUE(startHud());
    Kmonster& cthulhu = Kmonster::Cthulhu();
    cthulhu.fSeen = true;
    screens().gotoMonsterScreen(cthulhu);
    ASSERT_TRUE(until([&] { return hudEvent->kmonsterCurrent() == &cthulhu; }));
    cthulhu.removeHp(cthulhu.getHpTotal());
    ASSERT_TRUE(until([&] { return hplayer().iNewGame == 1; })) << "the collection starts the next game";
    ASSERT_TRUE(until([&] { return std::dynamic_pointer_cast<SpriteJobInfoHomeHalloween>(hudEvent->spriteJob()) != nullptr; }))
        << "at home";
    const auto& story = DlgCompleteGame::lines(0);
    EXPECT_TRUE(until([&] {
        const auto texts = openDialogTexts();
        return std::find(texts.begin(), texts.end(), story.front()) != texts.end();
    })) << "the mascot tells the story of the game won";
    const auto& locks = SaveHelper::rgSaveLock();
    EXPECT_EQ(std::find(locks.begin(), locks.end(), "cthulhuerror"), locks.end());
    Kmonster::setHooks({});
}

}  // namespace
