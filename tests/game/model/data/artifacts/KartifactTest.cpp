// The artifact table, collecting with its dialog and hub event, powers and uses, and the
// "Artifacts" section.
#include "data/PlayerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/LangH.h"
#include "data/GameReset.h"
#include "data/artifacts/ArtifactAutoClicker.h"
#include "data/artifacts/ArtifactChampagne.h"
#include "data/artifacts/ArtifactGemForge.h"
#include "data/artifacts/ArtifactRedButton.h"
#include "data/artifacts/KartifactClick.h"
#include "data/artifacts/KartifactLevel.h"
#include "data/artifacts/KartifactNewGame.h"
#include "data/artifacts/KartifactTime.h"
#include "data/daily/DailyReward.h"
#include "data/building/Kbuilding.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "data/treasure/Ktreasure.h"
#include "helpers/AutoClicker.h"
#include "data/Gconst.h"
#include "helpers/Tutorial.h"
#include "support/ShippedLanguage.h"

namespace {

// Starts each test without artifacts and replaces the dispatcher's delayed call, so a test decides
// when a waiting dialog is due and can look at the delay it asked for.
class KartifactTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Kartifact::resetAll();
        DispatcherHooks hooks;
        // The found dialog's delay: the call waits here until the test lets time pass.
        hooks.delayedCall = [this](double seconds, std::function<void()> call) {
            delays.push_back(seconds);
            pending.push_back(std::move(call));
        };
        Dispatcher::setHooks(hooks);
    }
    // Calls still pending are dropped unrun, as they are members of the fixture.
    void TearDown() override {
        Kartifact::resetAll();
        // The button's day of use outlives a reset, as a week's wait does.
        ArtifactRedButton::RedButton.loadFromObject(SaveObject::object());
        Tutorial::resetForTests();
        PlayerTest::TearDown();
    }

    // Runs the delayed calls made so far, as time passing does.
    void passTime() {
        // The list is moved out before it runs, because a call may ask for another delay and
        // growing a vector while looping over it would invalidate the loop. Such a new call waits
        // for the next passTime.
        auto calls = std::move(pending);
        pending.clear();
        for (auto& call : calls) call();
    }

    // The delayed calls of 1.5 s asked for: the found dialogs.
    long cDialogDelay() const { return std::count(delays.begin(), delays.end(), 1.5); }

    // Keeps every delay asked for, including those whose calls have run; passTime does not shorten
    // it, so a test that counts anew clears it first.
    std::vector<double> delays;
    std::vector<std::function<void()>> pending;
};

// The expected values of one artifact, written out here so that a changed id, picture or text
// fails the test.
struct Row {
    const char* id;
    int iasset;
    const char* stCondition;
};

// The shelf order with each artifact's picture and condition text.
const std::vector<Row>& table() {
    // Compared with Kartifact::rg() by index, so a new artifact needs its row at the same
    // position.
    static const std::vector<Row> rows{
        {"sea_heart", 17, "Chance to receive on Ship Click"},
        {"theater_mask", 11, "Watch 30 Ads"},
        {"time_piece", 9, "Use 1 of each Time Stone"},
        {"compass", 12, "Follow a Secret Map"},
        {"easter", 20, "Find the 7 Easter Eggs during Easter"},
        {"halloween", 36, "Get 7 Halloween Candies during Halloween"},
        {"dice", 16, "Scratch off 3 Casino Scratch Cards"},
        {"royal_crown", 10, "Buy any Gem bag"},
        {"green_energy", 22, "Make the Updates menu trade during Earth Day"},
        {"support_coin", 21, "In App Purchase"},
        {"magic_mushroom", 24, "Researched in a Library"},
        {"dragon", 42, "Place all the Lanterns during Chinese New Year"},
        {"crystal_skull", 25, "Follow a Secret Map"},
        {"diamond", 34, "Unlock New New Game Plus x3"},
        {"emerald", 35, "Unlock New New Game Plus x2"},
        {"magic_lamp", 37, "Complete all Achievements"},
        {"ruby", 39, "Unlock New New Game Plus"},
        {"sapphire", 40, "Harvest 1 Billion Wool"},
        {"ship_bottle", 50, "In App Purchase"},
        {"lockpick", 51, "Find all 7 new Ships with the Battleship"},
        {"xmas_bells", 47, "Receive after Christmas Event"},
        {"easter_bouquet", 48, "Receive after Easter Event"},
        {"monster_mount", 49, "Receive after Halloween Event"},
        {"gem_scales", 19, "Chance to get on Click"},
        {"horseshoe", 18, "Chance to get on Click"},
        {"ancient_mask", 13, "Play the game during Mardi Gras"},
        {"lucky_hat", 14, "Play the game during St. Patrick's Day"},
        {"love_rose", 15, "Play the game during Valentine's Day"},
        {"cornucopia", 32, "Play the game during Thanksgiving"},
        {"crystal_ball", 33, "Complete \"Master Forger\" Achievement"},
        {"red_button", 38, "Complete \"Timeline\" Achievement"},
        {"auto_click", 23, "In App Purchase or Researched in Library"},
        {"champagne", 41, "Create Fireworks during New Year"},
        {"new_game_1", 2, "Unlock New Game Plus 1"},
        {"new_game_2", 3, "Unlock New Game Plus 2"},
        {"new_game_3", 5, "Unlock New Game Plus 3"},
        {"new_game_4", 4, "Unlock New Game Plus 4"},
        {"new_game_5", 6, "Unlock New Game Plus 5"},
        {"new_game_6", 7, "Unlock New Game Plus 6"},
        {"new_game_7", 8, "Unlock New Game Plus 7"},
        {"new_game_10", 26, "Unlock New Game Plus 10"},
        {"new_game_15", 27, "Unlock New Game Plus 15"},
        {"new_game_20", 28, "Unlock New Game Plus 20"},
        {"new_game_25", 29, "Unlock New Game Plus 25"},
        {"new_game_30", 30, "Unlock New Game Plus 30"},
        {"new_game_40", 31, "Unlock New Game Plus 40"},
        {"new_game_50", 43, "Unlock New Game Plus 50"},
        {"new_game_75", 46, "Unlock New Game Plus 75"},
        {"new_game_100", 45, "Unlock New Game Plus 100"},
        {"new_game_150", 44, "Unlock New Game Plus 150"},
    };
    return rows;
}

// Every artifact that only collects once, with no level of its own.
std::vector<Kartifact*> rgPlain() {
    std::vector<Kartifact*> rg;
    // The auto clicker is excluded by its address, since collecting it again raises its level
    // although fCollectsAgain does not report it here.
    for (Kartifact* kartifact : Kartifact::rg())
        if (!kartifact->fCollectsAgain() && kartifact != &ArtifactAutoClicker::AutoClick) rg.push_back(kartifact);
    return rg;
}

}  // namespace

TEST_F(KartifactTest, EveryArtifactHasItsPictureConditionNameDescriptionAndPowerText) {
    ShippedLanguage language;
    // load returns the error text, so an empty string means the language was loaded.
    ASSERT_EQ(language.load(), "");
    // A key the file lacks throws instead of showing the key.
    struct Strict {
        // Set and cleared by an object, so the strict mode ends even when a failed ASSERT leaves
        // the test early.
        Strict() { LangH::fStrict = true; }
        ~Strict() { LangH::fStrict = false; }
    } strict;
    // Has to stop the test on a mismatch, as the loop below uses one index for both lists.
    ASSERT_EQ(Kartifact::rg().size(), table().size());
    std::set<int> pictures;
    for (std::size_t i = 0; i < table().size(); ++i) {
        const Row& row = table()[i];
        const Kartifact& kartifact = *Kartifact::rg()[i];
        SCOPED_TRACE(row.id);
        EXPECT_EQ(kartifact.id(), row.id);
        EXPECT_EQ(Kartifact::fromID(row.id), &kartifact);
        EXPECT_EQ(kartifact.iasset(), row.iasset);
        // The path follows from the picture number: sea_heart has 17 and so "17.xml".
        EXPECT_EQ(kartifact.pathXML(), std::to_string(row.iasset) + ".xml");
        EXPECT_EQ(kartifact.stCondition(), row.stCondition);
        EXPECT_NO_THROW(EXPECT_FALSE(kartifact.name().empty()));
        EXPECT_NO_THROW(EXPECT_FALSE(kartifact.desc().empty()));
        // The cast gives null for artifacts of other classes, and a powered class may still have a
        // member without a power, such as TimePiece, so both are checked before the text is asked
        // for.
        if (const auto* powered = dynamic_cast<const KartifactPower*>(&kartifact); powered && powered->fHasPower())
            EXPECT_NO_THROW(EXPECT_FALSE(powered->descPower().empty()));
        pictures.insert(row.iasset);
    }
    // The set drops duplicates, so 50 entries mean 50 different numbers; with the lowest 2 and the
    // highest 51 no number between them can be missing.
    EXPECT_EQ(pictures.size(), 50u) << "every picture from 2 to 51 belongs to one artifact";
    EXPECT_EQ(*pictures.begin(), 2);
    EXPECT_EQ(*pictures.rbegin(), 51);
    EXPECT_EQ(Kartifact::fromID("no_such_artifact"), nullptr);
    EXPECT_FALSE(KartifactPower::TimePiece.fHasPower());
    EXPECT_EQ(KartifactPower::Emerald.descPower(), KartifactPower::Ruby.descPower());
    EXPECT_EQ(KartifactLevel::XmasBells.descPower(), "Gives 10 Gem Stones per Level earned");
}

TEST_F(KartifactTest, AFindShowsItsDialogLaterAndASecondCollectShowsNothingAndSendsNothing) {
    for (Kartifact* kartifact : rgPlain()) {
        SCOPED_TRACE(kartifact->id());
        // A new recorder for each artifact starts its count at zero. The delays and the dialogs
        // shown belong to the fixture and are cleared by hand for the same reason.
        HubRecorder hub({"ArtifactCollect"});
        delays.clear();
        told->artifactsShown.clear();
        kartifact->setCollected();
        EXPECT_TRUE(kartifact->fCollected());
        ASSERT_EQ(hub.heard.size(), 1u);
        EXPECT_EQ(hub.heard[0].data.kartifact, kartifact);
        // The event goes out during setCollected, while the dialog still waits among the pending
        // calls.
        EXPECT_TRUE(told->artifactsShown.empty()) << "not before its delay";
        EXPECT_EQ(cDialogDelay(), 1) << "its dialog waits 1.5 s";
        passTime();
        ASSERT_EQ(told->artifactsShown.size(), 1u);
        EXPECT_EQ(told->artifactsShown[0].first, kartifact);
        EXPECT_TRUE(told->artifactsShown[0].second) << "a fresh find";

        // Time passes once more after this, so a dialog wrongly asked for would have appeared by
        // the time it is checked.
        kartifact->setCollected();
        passTime();
        EXPECT_EQ(hub.heard.size(), 1u) << "no second ArtifactCollect";
        EXPECT_EQ(told->artifactsShown.size(), 1u) << "no second dialog";
    }
}

TEST_F(KartifactTest, AFindDuringTheTutorialShowsItsDialogOnlyOnceTheTutorialEnds) {
    Tutorial::fEnabled = true;
    KartifactPower::Compass.setCollected();
    // The delay is over, yet the dialog is held back because the tutorial still runs.
    passTime();
    EXPECT_TRUE(told->artifactsShown.empty());
    // The argument true collects without a dialog, so this find must not join the one being held.
    KartifactPower::Lockpick.setCollected(true);
    Tutorial::reportComplete();
    ASSERT_EQ(told->artifactsShown.size(), 1u) << "the hidden find shows nothing";
    EXPECT_EQ(told->artifactsShown[0].first, &KartifactPower::Compass);
    // A second report shows nothing further: the held dialog was given out once and is not kept.
    Tutorial::reportComplete();
    EXPECT_EQ(told->artifactsShown.size(), 1u);
}

TEST_F(KartifactTest, UsesAreSpentAndComeBackAtASoftReset) {
    KartifactPower::Dragon.setCollected();
    Player::inst().addDailyRewardLevel(6);
    Player::inst().addDailyRewardLevel(1);
    EXPECT_EQ(KartifactPower::Dragon.cUse(), 1);
    // The Dragon raises the daily reward levels. The second reward is read again after the refused
    // use below, and its unchanged 3 shows that a refusal has no effect.
    EXPECT_TRUE(KartifactPower::Dragon.useItem().fDone);
    EXPECT_EQ(Player::inst().rgdailyreward[0]->levelCurrent(), 7) << "capped at 7";
    EXPECT_EQ(Player::inst().rgdailyreward[1]->levelCurrent(), 3);
    EXPECT_EQ(KartifactPower::Dragon.useItem().refusal, LS("artifact.refused.no_use")) << "no use left";
    EXPECT_EQ(KartifactPower::Dragon.cUse(), 0);
    EXPECT_EQ(Player::inst().rgdailyreward[1]->levelCurrent(), 3);
    // An artifact not collected keeps its count.
    KartifactPower::MagicMushroom.useItem();
    // Gives the spent use back without taking the artifact away.
    Kartifact::resetSoft();
    EXPECT_EQ(KartifactPower::Dragon.cUse(), 1);
    EXPECT_TRUE(KartifactPower::Dragon.fCollected());
}

TEST_F(KartifactTest, ANewGamePlusRestartGivesUsesBackAndKeepsTheArtifacts) {
    KartifactPower::MagicMushroom.setCollected();
    KartifactPower::Dragon.setCollected();
    KartifactPower::MagicMushroom.useItem();
    KartifactPower::Dragon.useItem();
    // Both artifacts have spent a use by now, so the full counts of 3 and 1 afterwards show that
    // the restart refilled them.
    Player::inst().reset(false);
    EXPECT_TRUE(KartifactPower::MagicMushroom.fCollected());
    EXPECT_TRUE(KartifactPower::Dragon.fCollected());
    EXPECT_EQ(KartifactPower::MagicMushroom.cUse(), 3);
    EXPECT_EQ(KartifactPower::Dragon.cUse(), 1);

    KartifactPower::MagicMushroom.useItem();
    // The other way to start over has to refill the uses too, so one is spent again first.
    Player::inst().resetProgress();
    EXPECT_TRUE(KartifactPower::MagicMushroom.fCollected());
    EXPECT_EQ(KartifactPower::MagicMushroom.cUse(), 3);
}

// The Gem Scales shorten the gem bar while they are owned: a new game plus keeps them and the
// shorter period, a log-out takes both away.
TEST_F(KartifactTest, TheGemScalesShortenTheGemBarUntilALogOutTakesThemAway) {
    // The period is a global value that the artifact changes: 1,200,000 while it is owned and
    // 1,500,000 otherwise. Losing the artifact has to restore it, or the shorter period would stay
    // on after the log-out.
    KartifactClick::Gem_Scales.setCollected(true);
    EXPECT_EQ(Gconst::dtickGemFull, 20 * 60000);
    Player::inst().reset(false);
    EXPECT_EQ(Gconst::dtickGemFull, 20 * 60000);
    Player::inst().clearOut();
    EXPECT_FALSE(KartifactClick::Gem_Scales.fCollected());
    EXPECT_EQ(Gconst::dtickGemFull, 25 * 60000);
}

TEST_F(KartifactTest, ArtifactsWithSpentUsesSaveAndLoadBackEqual) {
    KartifactPower::MagicMushroom.setCollected();
    KartifactPower::MagicMushroom.useItem();
    KartifactPower::Dragon.setCollected();
    KartifactPower::Dragon.useItem();
    KartifactTime::Rose.setCollected();
    KartifactLevel::XmasBells.setCollected();
    // Collected a second time, the bells reach level 2, so the section holds a level other than
    // the first.
    KartifactLevel::XmasBells.setCollected(true);
    ArtifactAutoClicker::AutoClick.setCollectedUpgraded(3);
    ArtifactChampagne::Champagne.setCollected();
    ArtifactRedButton::RedButton.setCollected();
    // The server date is fixed before the button is used and does not move afterwards, so the
    // button must still be waiting once its record is loaded.
    TimeHelper::setDateServer(1'600'000'000'000.0);
    ArtifactRedButton::RedButton.setUsed();
    KartifactNewGame::rg()[0]->setCollected();
    SaveObject section = Kartifact::getObjectSaveSection();
    // A record under an id the table does not have. Loading has to carry it along so that the next
    // save writes it out again.
    section["artifact_of_a_later_version"] = SaveObject{{"fCollected", true}, {"charge", 4}};
    ASSERT_EQ(Kartifact::checkSection(section), "");

    // Without this reset the values checked below could be the ones still in memory.
    Kartifact::resetAll();
    EXPECT_FALSE(KartifactPower::MagicMushroom.fCollected());
    Kartifact::loadFromSection(section);
    // Comparing whole sections covers every field of every record at once, the unknown one
    // included; the checks after it make sure that the objects themselves follow.
    EXPECT_EQ(Kartifact::getObjectSaveSection(), section) << "every record back, the unknown one kept";
    EXPECT_EQ(KartifactPower::MagicMushroom.cUse(), 2);
    EXPECT_EQ(KartifactPower::Dragon.cUse(), 0);
    EXPECT_EQ(KartifactLevel::XmasBells.level(), 2);
    EXPECT_EQ(ArtifactAutoClicker::AutoClick.level(), 3);
    EXPECT_EQ(AutoClicker::level(), 3) << "the clicker follows the loaded level";
    EXPECT_FALSE(ArtifactRedButton::RedButton.fCanUse());
    // An artifact not collected has a record as well, with both fields written out.
    EXPECT_EQ(section.at("time_piece"), (SaveObject{{"fCollected", false}, {"cUse", 0}}));
}

TEST_F(KartifactTest, ABrokenRecordIsRefusedAndAMissingFieldReadsAsNothing) {
    // The flag says whether the section is accepted. A missing field is allowed, a field of the
    // wrong type is not, and a record under an unknown id passes whatever its shape, as the array
    // in the last row shows.
    const std::vector<std::pair<const char*, bool>> cases{
        {R"({"ruby":{"fCollected":true,"cUse":0}})", true},
        {R"({"ruby":{}})", true},
        {R"({"ruby":true})", false},
        {R"({"ruby":{"fCollected":"yes"}})", false},
        {R"({"dragon":{"fCollected":true,"cUse":"one"}})", false},
        {R"({"auto_click":{"level":[2]}})", false},
        {R"({"artifact_of_a_later_version":[2]})", true},
    };
    for (const auto& [text, fSound] : cases)
        EXPECT_EQ(Kartifact::checkSection(SaveObject::parse(text)).empty(), fSound) << text;
    // The record gives no number of uses, and the Dragon loads with 0 rather than with the 1 it
    // has when newly collected.
    Kartifact::loadFromSection(SaveObject::parse(R"({"dragon":{"fCollected":true}})"));
    EXPECT_TRUE(KartifactPower::Dragon.fCollected());
    EXPECT_EQ(KartifactPower::Dragon.cUse(), 0) << "a record without cUse has no uses";
}

TEST_F(KartifactTest, TheAutoClickLevelDrivesTheClicker) {
    ArtifactAutoClicker& autoClick = ArtifactAutoClicker::AutoClick;
    autoClick.setCollected();
    EXPECT_EQ(autoClick.level(), 1);
    EXPECT_EQ(AutoClicker::level(), 1);
    autoClick.setCollected();
    EXPECT_EQ(AutoClicker::level(), 2) << "collected again, a level up";
    // Sets the level outright: from 2 it goes to 5, not to 7.
    autoClick.setCollectedUpgraded(5);
    EXPECT_EQ(AutoClicker::level(), 5);
    EXPECT_DOUBLE_EQ(autoClick.findCGemAutoClickTrade(), 320);
    autoClick.reset();
    // The clicker keeps a level of its own, so a reset has to reach it or it would go on clicking
    // for an artifact no longer owned.
    EXPECT_EQ(AutoClicker::level(), 0);
    // The record contradicts itself, with fCollected false and level 4; the level decides.
    autoClick.loadFromObject(SaveObject{{"fCollected", false}, {"cUse", 0}, {"level", 4}});
    EXPECT_TRUE(autoClick.fCollected()) << "a level above 0 is owned";
    EXPECT_EQ(AutoClicker::level(), 4);
}

TEST_F(KartifactTest, TheChristmasBellsPayTenGemsForEachOfTheirEightLevels) {
    // Taken first because the payment is measured as a difference.
    const double gemsBefore = Player::inst().getStoneValue(KstoneOther::Gem);
    // Ten collections for eight levels: the first shows its dialog, the others are hidden. The
    // last two find the bells at their highest level and pay nothing, so the sum is 8 * 10 = 80
    // and not 100.
    for (int i = 0; i < 10; ++i) KartifactLevel::XmasBells.setCollected(i > 0);
    EXPECT_EQ(KartifactLevel::XmasBells.level(), 8);
    EXPECT_DOUBLE_EQ(Player::inst().getStoneValue(KstoneOther::Gem) - gemsBefore, 80);
    EXPECT_EQ(cDialogDelay(), 1) << "only the first shows its dialog";
}

TEST_F(KartifactTest, TheNewNewGamePlusLadderGoesRubyEmeraldDiamond) {
    std::vector<const KartifactPower*> granted;
    for (int i = 0; i < 4; ++i) {
        // The choice depends on what is owned, so each one has to be collected before the next is
        // asked for. After the Diamond there is no further step, and the fourth round gets the
        // Diamond again.
        KartifactPower& next = KartifactPower::fromNewNewGamePlus();
        granted.push_back(&next);
        next.setCollected();
    }
    EXPECT_EQ(granted, (std::vector<const KartifactPower*>{&KartifactPower::Ruby, &KartifactPower::Emerald,
                                                           &KartifactPower::Diamond, &KartifactPower::Diamond}));
}

TEST_F(KartifactTest, MilestonesComeOneAtATimeInTableOrder) {
    // New game plus 12 is past several milestones, yet a call grants one artifact, the first not
    // yet owned.
    KartifactNewGame::unlockNewGameArtifact(12);
    EXPECT_TRUE(KartifactNewGame::rg()[0]->fCollected());
    EXPECT_FALSE(KartifactNewGame::rg()[1]->fCollected()) << "one per new game plus";
    // The first artifact is owned, so the next in line is looked at, and level 1 does not reach
    // its milestone.
    KartifactNewGame::unlockNewGameArtifact(1);
    EXPECT_FALSE(KartifactNewGame::rg()[1]->fCollected()) << "its milestone not reached";
}

TEST_F(KartifactTest, AClickFindsTheFirstArtifactNotOwnedWhoseBandHoldsTheRoll) {
    // Each roll with the artifact it should find, or null for a roll outside the bands. 0.7 and
    // 0.7001 both find the Gem Scales and 0.70011 is just past them, so the start and the upper
    // end of that band are covered.
    const std::vector<std::pair<double, const KartifactClick*>> cases{
        {0.7, &KartifactClick::Gem_Scales},       {0.7001, &KartifactClick::Gem_Scales},
        {0.70011, nullptr},                       {0.1, &KartifactClick::Lucky_Horseshoe},
        {0.10005, &KartifactClick::Lucky_Horseshoe}, {0.5, nullptr},
    };
    // checkFound only answers and does not collect, which is why the same artifact can be found by
    // two rolls in a row.
    for (const auto& [r, found] : cases) EXPECT_EQ(KartifactClick::checkFound(r), found) << r;
    KartifactClick::Gem_Scales.setCollected();
    // The roll still lies in the band, but an owned artifact is passed over and no other band
    // holds 0.7.
    EXPECT_EQ(KartifactClick::checkFound(0.7), nullptr) << "owned";
}

TEST_F(KartifactTest, TheRedButtonIsReadyAgainStrictlyMoreThanSevenDaysAfterItsUse) {
    const double now = 1'700'000'000'000.0;
    TimeHelper::setDateServer(now);
    EXPECT_TRUE(ArtifactRedButton::RedButton.fCanUse());
    ArtifactRedButton::RedButton.setUsed();
    EXPECT_FALSE(ArtifactRedButton::RedButton.fCanUse());
    // Exactly the waiting time is not enough; a second later the button is ready. The server's
    // date is set each time, as that is what the wait is measured by.
    TimeHelper::setDateServer(now + ArtifactRedButton::dtickWait);
    EXPECT_FALSE(ArtifactRedButton::RedButton.fCanUse());
    TimeHelper::setDateServer(now + ArtifactRedButton::dtickWait + 1000);
    EXPECT_TRUE(ArtifactRedButton::RedButton.fCanUse());
}

TEST_F(KartifactTest, TheSeventhShipPlunderedBringsTheLockpickAndItsLocksDrop) {
    // The ship catalogue as start-up wires it.
    Kbuilding::init();
    Kship::init();
    Player& player = Player::inst();
    // Stops the test if the catalogue has fewer ships than the Lockpick needs, since the plunders
    // below count up to that number.
    ASSERT_GE(Kship::rg().size(), static_cast<std::size_t>(Ship::kShipsForLockpick));
    player.addTreasure(std::make_unique<Treasure>(Ktreasure::Gold));
    // Two below the number needed, so the first plunder stays one short and the second reaches it.
    player.cShipFound = Ship::kShipsForLockpick - 2;
    Ship::takePlunder();
    EXPECT_FALSE(KartifactPower::Lockpick.fCollected());
    EXPECT_EQ(player.rgtreasure.back()->getcLockCurrent(), Ktreasure::cLock);
    Ship::takePlunder();
    EXPECT_FALSE(KartifactPower::Lockpick.fCollected()) << "it comes as the plunder's report closes";
    // The Lockpick is granted in this second step and not by takePlunder, so the caller has to
    // make it once the report is closed.
    EXPECT_TRUE(Ship::collectPartingGift().fDone);
    EXPECT_TRUE(KartifactPower::Lockpick.fCollected());
    // The treasure was added before the Lockpick was owned, so its lock count follows the artifact
    // and was not fixed when the treasure was made.
    EXPECT_EQ(player.rgtreasure.back()->getcLockCurrent(), Ktreasure::cLockLockpick);
}
