// Altars: a gift once a calendar day, reported on the hub and drawn anew on collection; the
// gifts of the first two levels kept under keys in no language and read back after a restart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <ostream>
#include <string>

#include "BuildingFixture.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/building/AttrBDaily.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrBRes.h"
#include "data/building/AttrBStone.h"
#include "data/building/BuildPhase.h"
#include "data/stones/Kstone.h"
#include "helpers/Rndm.h"
#include "helpers/TimeHelper.h"
#include "platform/core/RandomSource.h"

namespace {

// A day in milliseconds, the unit in which these tests set the server date.
constexpr double kDay = 86'400'000.0;

// Puts every test at noon of a known day with fixed random seeds, so gifts and day changes repeat
// exactly. The time zone belongs to the whole process and is therefore handed back as it was
// found, after the base class has been torn down.
class AltarTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        // Calendar days are local days: fixed to UTC so a day starts at a known instant.
        const char* tz = std::getenv("TZ");
        // Copied into a string, since the setenv below may invalidate the pointer from getenv. The
        // empty optional records that TZ was not set at all, which has to be undone with unsetenv
        // and not with an empty value.
        _tzSaved = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "UTC", 1);
        // Makes the C library read TZ again. Changing the variable alone need not affect local
        // time conversions.
        tzset();
        TimeHelper::setDateServer(noon);
        Rndm::shared().reset();
        // Two generators are in use, the game's own and the platform's, and both need a seed for a
        // repeatable run.
        Rndm::shared().setSeed(7);
        plat::RandomSource::seed(11);
    }
    void TearDown() override {
        Kbuildable::removeNewGamePlus(0);
        BuildingFixture::TearDown();
        if (_tzSaved) setenv("TZ", _tzSaved->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

    // Returns the gift held in the shared catalogue, not one belonging to a placed building.
    // Loading or collecting it changes what the other altars of the same kind and level offer. The
    // cast throws if the level's first attribute is not a daily gift.
    static AttrBDaily& gift(Kbuildable& kind, int level) {
        return dynamic_cast<AttrBDaily&>(*kind.getBuildPhaseAt(level)->rgattrB.front());
    }
    Building& finishedAltar(int level) {
        Building& altar = place(*Kbuilding::Altar, level);
        altar.autoComplete();
        return altar;
    }

    // Day 20000 of the epoch, at noon.
    static constexpr double noon = 20000 * kDay + kDay / 2;

private:
    std::optional<std::string> _tzSaved;
};

TEST_F(AltarTest, AnAltarPaysOncePerCalendarDayAndAgainTheNextDay) {
    Building& altar = finishedAltar(2);
    // The third level gives one gem at a time, so the gem count shows directly how often the altar
    // has paid.
    const int cGem = Player::inst().cGem();
    altar.triggerBuildAttributes();
    EXPECT_EQ(Player::inst().cGem(), cGem + 1);
    altar.triggerBuildAttributes();
    EXPECT_EQ(Player::inst().cGem(), cGem + 1) << "twice on one day pays once";
    EXPECT_FALSE(altar.fNeedsCollected());

    TimeHelper::setDateServer(noon + kDay / 2 - 1000);
    altar.resetDaily();
    altar.triggerBuildAttributes();
    EXPECT_EQ(Player::inst().cGem(), cGem + 2) << "the next calendar day pays again, however few hours later";
}

TEST_F(AltarTest, ACollectedAltarLoadsCollectedOnlyOnTheSameDay) {
    struct Reload {
        const char* name;
        double dateNow;
        bool fCollected;
    };
    // Collected on its own scene, or with the others of its kind from the Updates row.
    for (const bool fFromUpdates : {false, true}) {
        // The day changes at midnight, 12 hours after noon. The first two cases lie one second on
        // either side of it, so two seconds decide whether the altar still counts as collected.
        for (const Reload& c : {Reload{"later the same day", noon + kDay / 2 - 1000, true},
                                Reload{"the next morning", noon + kDay / 2 + 1000, false},
                                Reload{"a week later", noon + 7 * kDay, false}}) {
            SCOPED_TRACE(std::string(c.name) + (fFromUpdates ? ", from the Updates row" : ", on its scene"));
            TimeHelper::setDateServer(noon);
            Building& altar = finishedAltar(0);
            // Marks the altar as collected without going through its gift. The record has to
            // remember the day just as it does after a real collection.
            if (fFromUpdates) altar.setAltarCollected();
            else altar.triggerBuildAttributes();
            // Written while the date is still noon, so the record holds the day of collection. The
            // date is moved afterwards, and the loaded building has to compare the two.
            const SaveObject record = altar.getObjectSave();
            TimeHelper::setDateServer(c.dateNow);
            const auto loaded = Building::createFromObject(record);
            ASSERT_NE(loaded, nullptr);
            EXPECT_EQ(loaded->fAttrbCollected(), c.fCollected);
            EXPECT_EQ(loaded->fNeedsCollected(), !c.fCollected);
        }
    }
}

TEST_F(AltarTest, ACollectionReportsTheGrantedGiftOnceAndThenDrawsTheNext) {
    HubRecorder hub({"altar_collect"});
    AttrBDaily& daily = gift(*Kbuilding::Altar, 0);
    // Holds on to the first gift beyond the collection. The pointer in the hub event stays valid
    // through it, and the next gift cannot be given the same address, which would defeat the last
    // check.
    const auto before = daily.attrb();
    auto* res = dynamic_cast<AttrBRes*>(before.get());
    ASSERT_NE(res, nullptr);
    const double held = res->kresource.getValue();
    const double value = res->value;
    finishedAltar(0).triggerBuildAttributes();
    ASSERT_EQ(hub.heard.size(), 1U);
    EXPECT_EQ(hub.heard[0].data.attrb, before.get()) << "the gift granted, not the next one";
    EXPECT_NEAR(res->kresource.getValue(), held + value, 1e-6 * value);
    EXPECT_NE(daily.attrb(), before) << "a new gift is drawn at once";
}

TEST_F(AltarTest, TheHarvestGiftIsWorthSeventyMiningClicksOrAThirdOfTheInnOnCoin) {
    // The two rules give different prices: 70 * 40 = 2,800 by mining clicks and 9,000 / 3 = 3,000
    // by the inn. The value alone therefore shows which one was applied.
    Player::inst().setMultiplierMining(40);
    KresourceConfined::InnCoin.setValueCanHarvestTotal(9000);
    // Coin is drawn once it is refined; the new game of the next test locks it again.
    KresourceRefined::Coin.unlock();
    bool fCoinSeen = false;
    bool fOtherSeen = false;
    // Tries one seed after another until both Coin and some other resource have been drawn. The
    // limit ends the loop when one of them does not turn up, and the check after it then fails.
    for (int seed = 1; seed < 400 && !(fCoinSeen && fOtherSeen); ++seed) {
        Rndm::shared().reset();
        Rndm::shared().setSeed(seed);
        AttrBDailyRandomHarvest harvest;
        const auto& res = dynamic_cast<const AttrBRes&>(*harvest.attrb());
        if (&res.kresource == &KresourceRefined::Coin) {
            fCoinSeen = true;
            EXPECT_DOUBLE_EQ(res.value, 3000);
            // A restart prices the saved kind by the multiplier, whatever it was drawn as.
            AttrBDailyRandomHarvest reloaded;
            // Just the kind carries over from the saved record. The Coin gift was worth 3,000 when
            // drawn and comes back at 2,800.
            reloaded.load(harvest.save());
            const auto& back = dynamic_cast<const AttrBRes&>(*reloaded.attrb());
            EXPECT_EQ(&back.kresource, &KresourceRefined::Coin);
            EXPECT_DOUBLE_EQ(back.value, 70 * 40);
        } else {
            fOtherSeen = true;
            EXPECT_DOUBLE_EQ(res.value, 70 * 40) << res.kresource.getName();
            // A gift of a resource the player cannot use yet must not be drawn.
            EXPECT_TRUE(res.kresource.fUnlocked()) << res.kresource.getName();
        }
    }
    EXPECT_TRUE(fCoinSeen && fOtherSeen);
}

TEST_F(AltarTest, TheFirstLoadAfterTheGiftWasMadePricesItByTheLoadedMultiplier) {
    Player::inst().setMultiplierMining(10);
    AttrBDailyRandomHarvest harvest;
    // The reference is kept across the events below, so it also relies on the gift being repriced
    // in place and not replaced by a new one.
    auto& res = dynamic_cast<AttrBRes&>(*harvest.attrb());
    Player::inst().setMultiplierMining(30);
    // The gift was made at multiplier 10 and worth 700. The first load raises it to 70 * 30 =
    // 2,100. The second, at 50, would make it 3,500 but has to leave it alone.
    Dispatcher::dispatch(hub::playerLoaded);
    EXPECT_DOUBLE_EQ(res.value, 70 * 30);
    Player::inst().setMultiplierMining(50);
    Dispatcher::dispatch(hub::playerLoaded);
    EXPECT_DOUBLE_EQ(res.value, 70 * 30) << "only the first load";
}

TEST_F(AltarTest, TheMultiplierGiftFallsOnBuildingMiningRefiningAndRarelyExperience) {
    AttrBDailyRandomMultiplier multiplier;
    int cBuild = 0, cMine = 0, cRefine = 0, cXP = 0;
    constexpr int cDraw = 20000;
    for (int i = 0; i < cDraw; ++i) {
        // Draws again on the same object, so the counts cover 20,000 independent gifts without
        // building a new one each time.
        multiplier.init();
        const AttrB* drawn = multiplier.attrb().get();
        if (dynamic_cast<const AttrBMultiplierBuild*>(drawn)) ++cBuild;
        else if (dynamic_cast<const AttrBMultiplierMine*>(drawn)) ++cMine;
        else if (dynamic_cast<const AttrBMultiplierRefine*>(drawn)) ++cRefine;
        else if (dynamic_cast<const AttrBMultiplierXP*>(drawn)) ++cXP;
    }
    // The four expected shares add up to 1. They are what successive choices give: 0.3 for
    // building, 0.7 * 0.6 = 0.42 for mining, then 0.28 * 0.9 = 0.252 for refining and 0.28 * 0.1 =
    // 0.028 for experience.
    EXPECT_NEAR(cBuild / double(cDraw), 0.3, 0.02);
    EXPECT_NEAR(cMine / double(cDraw), 0.42, 0.02);
    EXPECT_NEAR(cRefine / double(cDraw), 0.252, 0.02);
    // A narrower tolerance than above, as 0.02 would be nearly the whole share. About 560 of the
    // 20,000 draws are expected, and 400 to 720 are accepted.
    EXPECT_NEAR(cXP / double(cDraw), 0.028, 0.008);
}

struct MultiplierRecordCase {
    const char* name;
    SaveObject record;
    const char* typeExpected;  // the type the gift saves as afterwards
    double percentExpected;
};

// GoogleTest finds this overload by the argument's namespace and prints the case by its name.
// Without it a failure would show the bytes of the struct.
void PrintTo(const MultiplierRecordCase& c, std::ostream* os) { *os << c.name; }

// AltarTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class MultiplierRecord : public AltarTest, public testing::WithParamInterface<MultiplierRecordCase> {};

TEST_P(MultiplierRecord, LoadsTheSavedGiftOrKeepsTheDrawnOne) {
    const MultiplierRecordCase& c = GetParam();
    AttrBDailyRandomMultiplier multiplier;
    // Gives the object a known gift first. The constructor may draw any kind, and a kept gift
    // could then not be told from a loaded one.
    multiplier.load({{"type", "refine"}, {"percent", 1.1}});
    multiplier.load(c.record);
    const SaveObject saved = multiplier.save();
    EXPECT_EQ(saved.at("type"), c.typeExpected);
    EXPECT_DOUBLE_EQ(saved.at("percent").get<double>(), c.percentExpected);
}

// A record is taken whole or not at all: the unknown type with percent 2 leaves both the refine
// type and its 1.1. Experience is the exception, as its saved 3 is ignored in favour of 1.1. The
// names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Records, MultiplierRecord,
    testing::Values(MultiplierRecordCase{"Build", {{"type", "build"}, {"percent", 1.25}}, "build", 1.25},
                    MultiplierRecordCase{"Mine", {{"type", "mine"}, {"percent", 1.1}}, "mine", 1.1},
                    MultiplierRecordCase{"ExperienceAlwaysByTheBaseFactor", {{"type", "xp"}, {"percent", 3}}, "xp", 1.1},
                    MultiplierRecordCase{"UnknownTypeKeepsTheGift", {{"type", "ships"}, {"percent", 2}}, "refine", 1.1},
                    MultiplierRecordCase{"PercentAsTextKeepsTheGift", {{"type", "build"}, {"percent", "x"}}, "refine", 1.1},
                    MultiplierRecordCase{"ShrinkingFactorKeepsTheGift", {{"type", "mine"}, {"percent", 0.5}}, "refine", 1.1},
                    MultiplierRecordCase{"EmptyRecordKeepsTheGift", SaveObject::object(), "refine", 1.1}),
    [](const testing::TestParamInfo<MultiplierRecordCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(AltarTest, TheStoneAltarGivesOneGemAtEveryPlusLevel) {
    Kbuildable::updateNewGamePlus(1);
    Kbuildable::updateNewGamePlus(2);
    // The copies carry one plus sign for each round, so both updates above have to run before
    // these names can be found.
    for (const char* name : {"Altars", "Altars+", "Altars++"}) {
        SCOPED_TRACE(name);
        AttrBDaily& daily = gift(*Kbuildable::fromName(name), 2);
        for (int day = 0; day < 3; ++day) {
            // Fetched again in each round, because a trigger may replace the gift and leave an
            // older reference dangling.
            const auto& stone = dynamic_cast<const AttrBStone&>(*daily.attrb());
            EXPECT_EQ(&stone.kstone(), &KstoneOther::Gem);
            const int cGem = Player::inst().cGem();
            // Triggers the gift directly and not through a building. It pays each time although
            // the date stands still, so the limit of once a day has to be kept by the building.
            daily.trigger();
            EXPECT_EQ(Player::inst().cGem(), cGem + 1);
        }
    }
}

TEST_F(AltarTest, TheGiftsOfTheFirstTwoLevelsSurviveARestartAndAReset) {
    AttrBDaily& harvest = gift(*Kbuilding::Altar, 0);
    AttrBDaily& multiplier = gift(*Kbuilding::Altar, 1);
    harvest.load({{"kresource", "Iron"}, {"value", 5}});
    multiplier.load({{"type", "mine"}, {"percent", 1.1}});
    const SaveObject section = Kbuildable::save();
    ASSERT_TRUE(section.contains("Altar0"));
    ASSERT_TRUE(section.contains("Altar1"));
    EXPECT_FALSE(section.contains("Altar2")) << "the stone altar draws anew at every start";

    // Replaces both gifts after saving. If the load did nothing, the checks below would find Gold
    // and a building multiplier.
    harvest.load({{"kresource", "Gold"}});
    multiplier.load({{"type", "build"}, {"percent", 1.1}});
    Kbuildable::load(section);
    EXPECT_EQ(&dynamic_cast<const AttrBRes&>(*harvest.attrb()).kresource, &Kresource::Iron);
    EXPECT_NE(dynamic_cast<const AttrBMultiplierMine*>(multiplier.attrb().get()), nullptr);

    Kbuildable::resetBuildPhase(true);
    EXPECT_EQ(&dynamic_cast<const AttrBRes&>(*harvest.attrb()).kresource, &Kresource::Iron) << "resets keep the gift";
    // The whole record is compared, so a gift that kept its kind but changed its saved value would
    // also be caught.
    EXPECT_EQ(Kbuildable::save().at("Altar0"), section.at("Altar0"));

    // One record names a resource that does not exist, the other has a number where an object
    // belongs. Neither may clear or redraw the gift already there.
    Kbuildable::load({{"Altar0", {{"i", {{"kresource", "Nothing"}}}}}, {"Altar1", {{"i", 4}}}});
    EXPECT_EQ(&dynamic_cast<const AttrBRes&>(*harvest.attrb()).kresource, &Kresource::Iron)
        << "a record that names nothing known leaves the gift";
    EXPECT_NE(dynamic_cast<const AttrBMultiplierMine*>(multiplier.attrb().get()), nullptr);
}

TEST_F(AltarTest, TheGiftLineNamesTheGiftAndThatItIsDaily) {
    AttrBDaily& daily = gift(*Kbuilding::Altar, 2);
    EXPECT_EQ(daily.getStDescriptor(), daily.attrb()->getStDescriptor() + " " + LS("attrb.daily_random"));
    // An empty text would satisfy the comparison above just as well, so it is ruled out
    // separately.
    EXPECT_FALSE(LS("attrb.daily_random").empty());
}

TEST_F(AltarTest, TheUpdatesCountHasOneEntryPerGiftTypeWaiting) {
    Kbuildable::updateNewGamePlus(1);
    Building& harvest = finishedAltar(0);
    Building& harvestPlus = place(*Kbuildable::fromName("Altars+"), 0);
    harvestPlus.autoComplete();
    Building& stone = finishedAltar(2);
    // A building that waits to be collected but is no altar. It has to appear in the general list
    // and stay out of both altar counts.
    Building& hall = place(*Kbuilding::Music_Hall, 0);
    hall.autoComplete();
    const Player& player = Player::inst();
    EXPECT_EQ(player.getRgAltarNotCollected().size(), 3U);
    // Entries go by gift type and not by building: the two harvest altars share one and the stone
    // altar has the other, so three waiting altars make two entries.
    EXPECT_EQ(player.getCNotifyAltarNotCollected(), 2) << "two harvest altars count as one entry";
    EXPECT_EQ(player.getRgBuildingNotCollected(), std::vector<Building*>{&hall});
    const int cBefore = NotMan::Game.getCBuildUpdates();

    harvest.triggerBuildAttributes();
    EXPECT_EQ(player.getCNotifyAltarNotCollected(), 2) << "another harvest altar still waits";
    harvestPlus.triggerBuildAttributes();
    stone.triggerBuildAttributes();
    EXPECT_EQ(player.getCNotifyAltarNotCollected(), 0);
    // The total falls by the two altar entries alone. The hall has not been collected and still
    // counts.
    EXPECT_EQ(NotMan::Game.getCBuildUpdates(), cBefore - 2);
}

}  // namespace
