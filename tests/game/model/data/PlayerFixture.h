#pragma once
#include "EconomyFixture.h"

#include <string>
#include <vector>

#include "app/FacebookH.h"
#include "app/Ktimespecial.h"
#include "data/Kmultipliercat.h"
#include "data/NewGamePlus.h"
#include "data/NotMan.h"
#include "data/building/Kbuildable.h"
#include "data/stones/Kstone.h"
#include "helpers/Dispatcher.h"
#include "helpers/StartupState.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimeLeft.h"
#include "helpers/Tutorial.h"

// A new game as after start-up: fresh click rules with no lock held, the hub naming multiplier
// and ability events, and none of the player's time, allowances or stones left from another test.
class PlayerTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        fresh();
    }
    void TearDown() override {
        fresh();
        Dispatcher::setHooks({});
        EconomyTest::TearDown();
    }

    void fresh() {
        Player& player = Player::inst();
        // A gem made ready by an earlier test's ticks stays ready until collected.
        player.dateFreeGem.reset();
        if (player.fFreeGemReady()) {
            TimeHelper::setDateServer(0);
            player.collectFreeGem();
        }
        player.clearOut();
        player.clear(true, 0);
        player.setCDivisor(0);
        player.setFDivideNGP(false);
        player.fNewLevelSystem = true;
        player.dtickPlayed = player.dtickWaited = 0;
        player.cAdsCanWatch = -1;
        player.dateFreeGem.reset();
        player.fSeenStarterPack = false;
        player.timeleftStarterPack.reset();
        player.setCGemsUsedTraded(0);
        player.stCode.clear();
        player.cHighestNGP = 0;
        // A later round's copies of the kinds and of the ship levels outlive the player.
        Kbuildable::removeNewGamePlus(0);
        NewGamePlus::iNewGamePlus = 0;
        // Every kind's phases as a new game has them: blueprints locked, no level built.
        Kbuildable::resetBuildPhase(true);
        // The stone table as shipped: a load hides the retired kind, a first stone shows the
        // Reset and New Game+ kinds.
        KstoneOther::SuperSailing.unhide();
        KstoneOther::Reset.hide();
        KstoneOther::NewGameBuild.hide();
        ClickHelper::init();
        ClickHelper::removeLevelCheckLock("startup");
        AutoClicker::init(0);
        AutoClicker::addListener(nullptr);
        AutoClicker::revertPrev();
        AutoClicker::onTouchEnded();
        StartupState::fInit = false;
        Tutorial::fEnabled = false;
        TimeHelper::resetForTests();
        for (Ktimespecial* k : {&Ktimespecial::NewYear, &Ktimespecial::EarthDay, &Ktimespecial::Christmas}) k->fActive = false;
        KartifactPower::Theater_Mask.reset();
        KartifactPower::Earth.reset();
        FacebookH::rglevelLogged().clear();
        NotMan::Game.setSpriteNotify(nullptr);
        Dispatcher::setHooks({});
        told = RecordedNotices::install();
    }

    // The hub holds achievement events until the list has loaded; with this it has.
    static void markCheevosLoaded() {
        DispatcherHooks hooks;
        hooks.fCheevoLoaded = [] { return true; };
        Dispatcher::setHooks(std::move(hooks));
    }

    // Names and data of the hub events heard while the recorder lives.
    struct HubRecorder {
        struct Heard {
            std::string name;
            EventData data;
        };
        explicit HubRecorder(std::vector<std::string> names) {
            for (const std::string& name : names)
                subs.emplace_back(Dispatcher::getEventDispatcher(), name,
                                  [this](plat::Event& event) { heard.push_back({event.type(), eventData(event)}); });
        }
        std::vector<plat::ScopedListener> subs;
        std::vector<Heard> heard;
    };
};
