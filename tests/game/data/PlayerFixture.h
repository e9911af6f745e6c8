#pragma once
#include "EconomyFixture.h"

#include <string>
#include <vector>

#include "app/FacebookH.h"
#include "app/Ktimespecial.h"
#include "app/Startup.h"
#include "data/Kmultipliercat.h"
#include "data/NotMan.h"
#include "data/stones/Kstone.h"
#include "helpers/Dispatcher.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimeLeft.h"
#include "helpers/Tutorial.h"
#include "view/dialog/DlgStoneTutorial.h"
#include "view/dialog/DlgUpsellStarter.h"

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
        DlgOkay::clearForTests();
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
        ClickHelper::init();
        ClickHelper::removeLevelCheckLock("startup");
        AutoClicker::init(0);
        AutoClicker::addListener(nullptr);
        AutoClicker::revertPrev();
        AutoClicker::onTouchEnded();
        Startup::fInit = false;
        Tutorial::fEnabled = false;
        TimeHelper::resetForTests();
        for (Ktimespecial* k : {&Ktimespecial::NewYear, &Ktimespecial::EarthDay, &Ktimespecial::Christmas}) k->fActive = false;
        KartifactPower::Theater_Mask.reset();
        KartifactPower::Earth.reset();
        FacebookH::rglevelLogged().clear();
        DlgStoneTutorial::rgshown().clear();
        DlgStoneTutorial::rgqueued().clear();
        DlgUpsellStarter::cShown = 0;
        NotMan::Game.setSpriteNotify(nullptr);
        DispatcherHooks hooks;
        hooks.nameKmultipliercat = [](const Kmultipliercat& kmultcat) { return kmultcat.name; };
        hooks.stnameKability = [](const Kability& kability) { return kability.stname(); };
        Dispatcher::setHooks(hooks);
    }

    // Names and data of the hub events heard while the recorder lives.
    struct HubRecorder {
        explicit HubRecorder(std::vector<std::string> names) {
            for (const std::string& name : names)
                subs.push_back(Dispatcher::getEventDispatcher().addEventListener(
                    name, [this](const Event& event) { heard.push_back(event); }));
        }
        std::vector<Subscription> subs;
        std::vector<Event> heard;
    };
};
