// The advisor: recruiting for gems (or free once paid for), her chain of tasks as the city is
// built, her record in the save, and the resets.
#include <gtest/gtest.h>

#include <string>

#include "data/building/BuildingFixture.h"
#include "data/KresourceRefined.h"
#include "data/NewGamePlus.h"
#include "data/avatar/Kavatar.h"
#include "data/stones/Kstone.h"

namespace {

// The advisor and the level are static state shared by the whole test program, so SetUp begins
// each test from a complete reset at level 0 and TearDown clears what the test left behind.
class KavatarTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        Kavatar::resetComplete();
        setNGP(0);
    }
    void TearDown() override {
        Kavatar::resetComplete();
        // Assigned directly rather than through setNGP, so nothing is dispatched while the test is
        // being taken down.
        NewGamePlus::iNewGamePlus = 0;
        // Passing her first task unhides Paper. The flag sits on a static resource, so without
        // this line a later test could find Paper already visible.
        KresourceRefined::Paper.setfHidden(true);
        BuildingFixture::TearDown();
    }

    // The level as new game plus sets it, heard by the hub.
    static void setNGP(int level) {
        // The level is written first, so that both init and the listeners of the ngp message read
        // the new value.
        NewGamePlus::iNewGamePlus = level;
        Kavatar::init();
        Dispatcher::dispatch(hub::ngp);
    }
    // Leaves exactly c Gem stones whatever was there before: the whole balance is removed first,
    // and for 0 nothing is added back.
    static void setGems(int c) {
        Player& player = Player::inst();
        player.removeStone(KstoneOther::Gem, player.cGem(), false);
        if (c > 0) player.addStone(KstoneOther::Gem, c, false);
    }
    // Places a building of this kind and completes it in one go, which is how the tests fulfil her
    // building tasks. Level 0 is the default.
    void finish(Kbuildable& kind, int level = 0) { place(kind, level).finishBuild(); }

    static Kavatar& a() { return Kavatar::A; }
};

TEST_F(KavatarTest, SheIsOfferedFromTheFirstNewGamePlusLevelOn) {
    EXPECT_TRUE(Kavatar::rgCanCollect().empty());
    EXPECT_EQ(Kavatar::cCanCollect(), 0);
    setNGP(1);
    ASSERT_EQ(Kavatar::rgCanCollect().size(), 1u);
    EXPECT_EQ(Kavatar::rgCanCollect()[0], &a());
    EXPECT_EQ(a().name(), "Zoruzo Devuziz");
    EXPECT_EQ(a().gemCost(), 25);
}

// One purchase attempt: the level and the Gem stones before it, whether she was paid for in an
// earlier run, and the outcome expected. A refusal must leave gemsLeft equal to gems.
struct RecruitCase {
    const char* name;
    int ngp;
    int gems;
    bool fBoughtBefore;
    bool fRecruited;
    int gemsLeft;
};

class Recruiting : public KavatarTest, public testing::WithParamInterface<RecruitCase> {};

TEST_P(Recruiting, TakesHerPriceOnceOrNothing) {
    const RecruitCase& c = GetParam();
    // Buys her once at full price, then sends her back with a total reset, which keeps the payment
    // on record. With 0 Gem stones set below, the next purchase can succeed only if it is free.
    if (c.fBoughtBefore) {
        setNGP(1);
        setGems(25);
        ASSERT_TRUE(a().buy().fDone);
        Kavatar::resetGlobal(true);
    }
    setNGP(c.ngp);
    setGems(c.gems);
    // Created after the preparatory purchase, so that one isn't among the messages counted below.
    HubRecorder hub({"Avatar_Buy"});
    const CommandResult<> recruited = a().buy();
    EXPECT_EQ(recruited.fDone, c.fRecruited) << recruited.refusal;
    EXPECT_EQ(recruited.refusal.empty(), c.fRecruited) << "a refusal says why";
    EXPECT_EQ(a().fCollected(), c.fRecruited);
    EXPECT_EQ(Player::inst().cGem(), c.gemsLeft);
    ASSERT_EQ(hub.heard.size(), 1u) << "told whether recruited or not";
    EXPECT_EQ(hub.heard[0].data.kavatar, &a());
    if (c.fRecruited) {
        EXPECT_TRUE(a().fBought());
        EXPECT_TRUE(Kavatar::rgCanCollect().empty());
        EXPECT_EQ(Kavatar::getStepCurrentGlobal(), a().getStepCurrent());
        // A second press pays nothing more.
        EXPECT_FALSE(a().buy().fDone);
        EXPECT_EQ(Player::inst().cGem(), c.gemsLeft);
    }
}

// The price is 25, so 30 Gem stones leave 5 while 24 are refused and stay 24. At level 0 even 100
// buy nothing, because she isn't offered yet.
INSTANTIATE_TEST_SUITE_P(Cases, Recruiting,
                         testing::Values(RecruitCase{"HerPrice", 1, 25, false, true, 0},
                                         RecruitCase{"MoreThanHerPrice", 3, 30, false, true, 5},
                                         RecruitCase{"OneGemShortChangesNothing", 1, 24, false, false, 24},
                                         RecruitCase{"FreeOncePaidFor", 1, 0, true, true, 0},
                                         RecruitCase{"NotBeforeHerLevel", 0, 100, false, false, 100}),
                         [](const testing::TestParamInfo<RecruitCase>& param) { return std::string(param.param.name); });

// Walks through tasks 0 to 4 in order: Refining School, Paper Mill, Library, a library research,
// and a closing step that stays current. Passing a task is what unhides the building needed for
// the next one.
TEST_F(KavatarTest, HerChainUnhidesPaperAndTheLibraryAndRestsOnHerLastWords) {
    setNGP(1);
    setGems(25);
    ASSERT_TRUE(a().buy().fDone);
    ASSERT_TRUE(Kbuilding::PaperMill->fHidden());
    EXPECT_EQ(a().iStepCurrent(), 0);

    finish(*Kbuilding::RefiningSchool, 1);
    EXPECT_EQ(a().iStepCurrent(), 1) << "any level of the Refining School";
    EXPECT_FALSE(Kbuilding::PaperMill->fHidden());
    EXPECT_FALSE(KresourceRefined::Paper.fHidden());
    EXPECT_EQ(told->avatarStepsShown.size(), 1u) << "her words on the next task";

    // Finished too early: task 1 wants the Paper Mill. This Library isn't remembered either, since
    // the step stops at 2 once the mill is done and a Library has to be finished again.
    finish(*Kbuilding::Library, 0);
    EXPECT_EQ(a().iStepCurrent(), 1) << "only the task now current counts";
    finish(*Kbuilding::PaperMill, 0);
    EXPECT_EQ(a().iStepCurrent(), 2);
    EXPECT_FALSE(Kbuilding::Library->fHidden());

    finish(*Kbuilding::Library, 0);
    EXPECT_EQ(a().iStepCurrent(), 3);
    ASSERT_TRUE(Kavatar::getStepCurrentGlobal()->stAchieve());

    // Task 3 is passed by a message, not by a building. The same message sent again at the end
    // must not move her beyond step 4.
    Dispatcher::dispatch(hub::libraryResearch);
    EXPECT_EQ(a().iStepCurrent(), 4);
    EXPECT_EQ(told->avatarStepsShown.size(), 4u);
    EXPECT_FALSE(a().fStepsCompleted()) << "her last task never ends";
    ASSERT_NE(Kavatar::getStepCurrentGlobal(), nullptr);
    EXPECT_FALSE(Kavatar::getStepCurrentGlobal()->stAchieve()) << "no goal for the side tab";
    Dispatcher::dispatch(hub::libraryResearch);
    EXPECT_EQ(a().iStepCurrent(), 4);
}

// Unlike play, where a building finished ahead of its task is ignored, a load looks at what
// already stands. From the saved step 0 she moves on to 3, the first task that no standing
// building fulfils.
TEST_F(KavatarTest, ALoadPassesTheTasksAlreadyDoneAndStartsTheNext) {
    finish(*Kbuilding::PaperMill, 0);
    finish(*Kbuilding::Library, 0);
    ASSERT_TRUE(Kbuilding::PaperMill->fHidden());
    // The section is keyed by her name, and the record inside carries her id as well.
    const SaveObject section = {{"Zoruzo Devuziz", {{"id", "aa"}, {"fCollected", true}, {"iStepCurrent", 0}, {"fBought", true}}}};
    ASSERT_EQ(Kavatar::checkObject(section), "");
    Kavatar::loadFromObject(section);
    EXPECT_EQ(a().iStepCurrent(), 3) << "the Paper Mill and the Library stand; a Refining School never counts";
    EXPECT_FALSE(Kbuilding::PaperMill->fHidden());
    EXPECT_FALSE(KresourceRefined::Paper.fHidden());
    EXPECT_FALSE(Kbuilding::Library->fHidden());
    EXPECT_FALSE(Kbuilding::University->fHidden());
    EXPECT_FALSE(Kbuilding::Observatory->fHidden());
    Dispatcher::dispatch(hub::libraryResearch);
    EXPECT_EQ(a().iStepCurrent(), 4) << "task 3 listens after the load";
}

TEST_F(KavatarTest, HerRecordGoesOutAndComesBackAsSaved) {
    setNGP(1);
    setGems(25);
    ASSERT_TRUE(a().buy().fDone);
    finish(*Kbuilding::RefiningSchool);
    const SaveObject saved = Kavatar::getObjectSaveGlobal();
    EXPECT_EQ(saved, (SaveObject{{"Zoruzo Devuziz", {{"id", "aa"}, {"fCollected", true}, {"iStepCurrent", 1}, {"fBought", true}}}}));
    Kavatar::resetComplete();
    // Hides the buildings again, so that a visible Paper Mill at the end can come only from the
    // load and not from the purchase before it.
    Kbuildable::resetBuildPhase(true);
    ASSERT_TRUE(Kbuilding::PaperMill->fHidden());
    Kavatar::loadFromObject(saved);
    EXPECT_TRUE(a().fCollected());
    EXPECT_TRUE(a().fBought());
    EXPECT_EQ(a().iStepCurrent(), 1);
    EXPECT_FALSE(Kbuilding::PaperMill->fHidden()) << "her first task's effect again";
}

// A save section and whether checkObject must refuse it. The refusal is a non-empty reason, and an
// empty string means accepted.
struct SectionCase {
    const char* name;
    SaveObject section;
    bool fRefused;
};

class Sections : public KavatarTest, public testing::WithParamInterface<SectionCase> {};

TEST_P(Sections, ABrokenRecordIsRefusedAndAStrangerIsLeftOut) {
    const SectionCase& c = GetParam();
    const std::string why = Kavatar::checkObject(c.section);
    EXPECT_EQ(!why.empty(), c.fRefused) << why;
    // A refused section is never loaded. The checks below concern only the accepted ones, which
    // must not recruit her.
    if (c.fRefused) return;
    Kavatar::loadFromObject(c.section);
    EXPECT_FALSE(a().fCollected());
    // Her own record is written even when she isn't recruited, so one entry remains: the unknown
    // advisor from the section has been dropped.
    EXPECT_EQ(Kavatar::getObjectSaveGlobal().size(), 1u) << "only the advisors the game has";
}

// A null section is accepted as having nothing to load. The refused steps are 6, -1 and 1.5, and a
// flag given as text is refused too.
INSTANTIATE_TEST_SUITE_P(
    Cases, Sections,
    testing::Values(SectionCase{"Null", nullptr, false},
                    SectionCase{"UnknownId", {{"Someone Else", {{"id", "zz"}, {"fCollected", true}, {"iStepCurrent", 2}}}}, false},
                    SectionCase{"NoMap", SaveObject::array(), true},
                    SectionCase{"RecordNoMap", {{"Zoruzo Devuziz", 3}}, true},
                    SectionCase{"NoId", {{"Zoruzo Devuziz", {{"fCollected", true}}}}, true},
                    SectionCase{"StepPastHerChain", {{"Zoruzo Devuziz", {{"id", "aa"}, {"iStepCurrent", 6}}}}, true},
                    SectionCase{"StepNegative", {{"Zoruzo Devuziz", {{"id", "aa"}, {"iStepCurrent", -1}}}}, true},
                    SectionCase{"StepNotWhole", {{"Zoruzo Devuziz", {{"id", "aa"}, {"iStepCurrent", 1.5}}}}, true},
                    SectionCase{"FlagNoFlag", {{"Zoruzo Devuziz", {{"id", "aa"}, {"fCollected", "yes"}}}}, true}),
    [](const testing::TestParamInfo<SectionCase>& param) { return std::string(param.param.name); });

// The argument of resetGlobal decides: false keeps her and her step, true takes both back but
// leaves fBought set.
TEST_F(KavatarTest, ATotalResetSendsHerBackButKeepsHerPaidFor) {
    setNGP(2);
    setGems(25);
    ASSERT_TRUE(a().buy().fDone);
    finish(*Kbuilding::RefiningSchool);
    ASSERT_EQ(a().iStepCurrent(), 1);

    Kavatar::resetGlobal(false);
    EXPECT_TRUE(a().fCollected()) << "a progress reset keeps her";
    EXPECT_EQ(a().iStepCurrent(), 1);

    NewGamePlus::iNewGamePlus = 0;
    Kavatar::resetGlobal(true);
    EXPECT_FALSE(a().fCollected());
    EXPECT_EQ(a().iStepCurrent(), 0);
    EXPECT_TRUE(a().fBought());
    EXPECT_TRUE(Kavatar::rgCanCollect().empty()) << "not before her level";
    // setNGP would also call init. Here the level and the message alone must bring the offer back
    // after the reset.
    NewGamePlus::iNewGamePlus = 1;
    Dispatcher::dispatch(hub::ngp);
    ASSERT_EQ(Kavatar::cCanCollect(), 1);
    setGems(0);
    EXPECT_TRUE(a().buy().fDone) << "free";
    EXPECT_EQ(Player::inst().cGem(), 0);
}

TEST_F(KavatarTest, AProgressResetThatHidesTheKindsAgainLeavesHerUnlocksInPlace) {
    setNGP(1);
    setGems(25);
    ASSERT_TRUE(a().buy().fDone);
    finish(*Kbuilding::RefiningSchool);
    ASSERT_FALSE(Kbuilding::PaperMill->fHidden());
    // The order matters: this hides the Paper Mill although her step is already 1, and the
    // advisor's own reset afterwards has to apply the effects of her passed tasks again.
    Kbuildable::resetBuildPhase(false);
    ASSERT_TRUE(Kbuilding::PaperMill->fHidden());
    Kavatar::resetGlobal(false);
    EXPECT_FALSE(Kbuilding::PaperMill->fHidden());
}

}  // namespace
