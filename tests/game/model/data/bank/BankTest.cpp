/*
 * Follows bank deposits from saving through ageing to collection, both on free-standing BankData
 * records and on those held by the bank's levels. Interest depends on the server date alone, so
 * the tests place the date relative to a fixed start and compare with sums worked out by hand.
 * Levels are saved and loaded through the Kbuildable section under keys such as Bank1. The date,
 * the resources and the tiers are shared by the whole run, so the fixture sets date and Stone
 * before each test, and a test that divides the tiers multiplies them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "data/building/BuildingFixture.h"
#include "data/KresourceSupply.h"
#include "data/building/AttrB.h"
#include "data/building/BuildPhaseBank.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "data/building/bank/BankData.h"
#include "data/building/bank/Kbank.h"
#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimeLeft.h"

namespace {

constexpr double kHour = TimeHelper::dtickHour;
constexpr double kBankStart = 20'000 * TimeHelper::dtickDay;

class BankTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        TimeHelper::setDateServer(kBankStart);
        Kresource::Stone.setValue(1'000'000);
    }
    void TearDown() override {
        // updateNewGamePlus adds copies to the shared catalogue. They are taken out here so that
        // the next test starts with the original buildings.
        Kbuildable::removeNewGamePlus(0);
        BuildingFixture::TearDown();
    }

    static BuildPhaseBank& level(int i) {
        return dynamic_cast<BuildPhaseBank&>(*Kbuilding::Bank->getRgbuildPhase().at(static_cast<std::size_t>(i)));
    }
    static bool fSaved(const std::string& key) { return Kbuildable::save().contains(key); }
    static void at(double dtickSinceStart) { TimeHelper::setDateServer(kBankStart + dtickSinceStart); }
    // As a restart: the levels come back from the written section alone.
    static void restart(const std::string& text) {
        // The reset comes first, so a deposit found after the load can only have come from the
        // text.
        Kbuildable::resetBuildPhase(true);
        Kbuildable::load(SaveObject::parse(text));
    }
};

// The hours count from the moment of the deposit, and interest is the expected gain without the
// deposit itself.
struct VestCase {
    int tier;
    double deposit;
    double hours;
    double interest;
    friend std::ostream& operator<<(std::ostream& os, const VestCase& c) {
        return os << "tier " << c.tier << ", " << c.deposit << " after " << c.hours << " h";
    }
};

// The tiers earn 50% over 6 hours, 100% over 12 and 200% over 24. For 10,000 in tier 0, 3 hours
// give 10,000 * 0.5 * 3 / 6 = 2,500, and 500 hours give the same 5,000 as 6 hours do.
TEST_F(BankTest, InterestGrowsEvenlyUntilTheTiersVestingTimeAndThenStays) {
    const std::vector<VestCase> cases{
        {0, 10'000, 0, 0},        {0, 10'000, 3, 2'500},       {0, 10'000, 6, 5'000},
        {0, 10'000, 500, 5'000},  {1, 100'000, 6, 50'000},     {1, 100'000, 12, 100'000},
        {2, 600'000, 12, 600'000}, {2, 600'000, 24, 1'200'000}, {2, 600'000, 24 * 30, 1'200'000},
    };
    for (const VestCase& c : cases) {
        SCOPED_TRACE(c);
        at(0);
        // Exactly the deposit is held, as saveResource takes no more than there is.
        Kresource::Stone.setValue(c.deposit);
        BankData data(*Kbank::fromIndex(c.tier));
        data.saveResource(Kresource::Stone, c.deposit);
        at(c.hours * kHour);
        EXPECT_NEAR(data.getValueInterest(), c.interest, 1e-6);
        EXPECT_NEAR(data.resvalInterest()->value, c.deposit + c.interest, 1e-6);
        // The time left is not held at zero: tier 0 after 500 hours reports 6 - 500 = -494 hours.
        EXPECT_NEAR(data.getDtickLeft(), Kbank::fromIndex(c.tier)->dtickVest() - c.hours * kHour, 1e-3);
    }
}

// The amount taken is the smallest of what is asked for, what is held and what the tier allows.
// Asking 5,000 of 700 takes 700; asking 30,000 of 50,000 takes tier 0's maximum of 20,000 and
// leaves 30,000.
TEST_F(BankTest, ADepositRecordsWhatWasTakenNeverMoreThanWasHeld) {
    Kresource::Stone.setValue(700);
    BankData data(*Kbank::fromIndex(0));
    data.saveResource(Kresource::Stone, 5'000);
    ASSERT_TRUE(data.fHasData());
    EXPECT_EQ(data.resvalSaving()->value, 700);
    EXPECT_EQ(Kresource::Stone.getValue(), 0);
    at(6 * kHour);
    data.collect();
    EXPECT_NEAR(Kresource::Stone.getValue(), 700 * 1.5, 1e-9) << "the deposit and interest on what was taken";

    Kresource::Stone.setValue(50'000);
    BankData capped(*Kbank::fromIndex(0));
    capped.saveResource(Kresource::Stone, 30'000);
    // Earlier divisions of the run leave the maximum a rounding away from its table value.
    EXPECT_NEAR(capped.resvalSaving()->value, 20'000, 1e-6) << "the tier's largest deposit";
    EXPECT_NEAR(Kresource::Stone.getValue(), 30'000, 1e-6);

    BankData negative(*Kbank::fromIndex(0));
    negative.saveResource(Kresource::Stone, -100);
    EXPECT_FALSE(negative.fHasData()) << "a negative amount is no deposit";
}

TEST_F(BankTest, CollectingPaysOnceAndAnnouncesOnlyAFullyVestedDeposit) {
    std::vector<double> vested;
    // The event carries the deposit without its interest: 10,000 is reported where 15,000 is paid
    // out.
    auto listener = Dispatcher::listen(hub::vestFull, [&](const EventData& data) {
        for (const auto& [kresource, value] : *data.mpkresource_value) {
            EXPECT_EQ(kresource, &Kresource::Stone);
            vested.push_back(value);
        }
    });
    BankData data(*Kbank::fromIndex(0));
    data.saveResource(Kresource::Stone, 10'000);
    at(3 * kHour);
    data.collect();
    EXPECT_NEAR(Kresource::Stone.getValue(), 1'000'000 + 2'500, 1e-6);
    EXPECT_TRUE(vested.empty()) << "half vested";
    EXPECT_FALSE(data.fHasData());
    data.collect();
    EXPECT_NEAR(Kresource::Stone.getValue(), 1'000'000 + 2'500, 1e-6) << "an empty record pays nothing";

    // Short of the full interest by less than one unit still counts as full.
    data.saveResource(Kresource::Stone, 10'000);
    // This second deposit was made at hour 3, so its age is the rest of the sum. The factor leaves
    // the interest at 5,000 - 0.5 = 4,999.5, within the one unit that still counts as full.
    at(3 * kHour + 6 * kHour * (1 - 0.5 / 5'000));
    data.collect();
    EXPECT_EQ(vested, std::vector<double>{10'000});

    // Zero makes a record, unlike a negative amount. Its full interest is zero too, so nothing is
    // missing and the event goes out although no time has passed.
    data.saveResource(Kresource::Stone, 0);
    data.collect();
    EXPECT_EQ(vested, (std::vector<double>{10'000, 0})) << "a deposit of nothing is vested at once";
}

TEST_F(BankTest, LumberComesBackInFullAboveItsSupply) {
    KresourceSupply::Lumber.setValue(10'000);
    const double supply = KresourceSupply::Lumber.valueMaxSupply();
    BankData data(*Kbank::fromIndex(2));
    data.saveResource(KresourceSupply::Lumber, 10'000);
    // The stock is filled to its maximum after the deposit, so the whole payout of 10,000 plus
    // 200% interest lands above the supply and a cap in collect would show.
    KresourceSupply::Lumber.setValue(supply);
    at(24 * kHour);
    data.collect();
    EXPECT_NEAR(KresourceSupply::Lumber.getValue(), supply + 30'000, 1e-6);
}

TEST_F(BankTest, ATimeStoneAgesEveryDepositAndTellsItsPanels) {
    BankData held(*Kbank::fromIndex(1));
    BankData empty(*Kbank::fromIndex(1));
    held.saveResource(Kresource::Stone, 1'000);
    int cChange = 0;
    // The listeners are declared after the records and are therefore destroyed before them, so
    // neither outlives the object it listens to.
    plat::ScopedListener a(held, "change", [&](plat::Event&) { ++cChange; });
    plat::ScopedListener b(empty, "change", [&](plat::Event&) { ++cChange; });
    // A static call that has to reach both records, the empty one included. The server date stays
    // where it is; the deposit becomes 24 hours older, which is 12 hours past this tier's vesting
    // time, and its interest stops at 100%.
    BankData::moveTimeForward(24 * kHour);
    EXPECT_EQ(cChange, 2);
    EXPECT_LT(held.getDtickLeft(), 0);
    EXPECT_NEAR(held.getValueInterest(), 1'000, 1e-9);
    EXPECT_FALSE(empty.fHasData());
}

TEST_F(BankTest, ADepositSavedAndLoadedAfterARestartIsCollectedOnceWithTheInterestOfTheTimeAway) {
    ASSERT_FALSE(fSaved("Bank1")) << "an empty bank writes nothing";
    // getBankData makes the record on first use, so this call alone turns a level without a record
    // into one with an empty record.
    level(1).getBankData();
    ASSERT_FALSE(fSaved("Bank1")) << "nor once its record exists";

    level(1).getBankData().saveResource(Kresource::Stone, 40'000);
    at(2 * kHour);
    const std::string text = Kbuildable::save().dump();
    restart(text);
    at(8 * kHour);
    ASSERT_TRUE(level(1).getBankData().fHasData());
    // The age runs on from the original deposit, not from the save at hour 2 or from the load:
    // 40,000 * 8 / 12 is about 26,667.
    EXPECT_NEAR(level(1).getBankData().getValueInterest(), 40'000 * 8 / 12.0, 1e-6);
    level(1).getBankData().collect();
    // The Stone balance is not part of the restart here. It stood at 960,000 after the deposit and
    // gets back the 40,000 along with the interest.
    EXPECT_NEAR(Kresource::Stone.getValue(), 1'000'000 + 40'000 * 8 / 12.0, 1e-6);
    level(1).getBankData().collect();
    EXPECT_NEAR(Kresource::Stone.getValue(), 1'000'000 + 40'000 * 8 / 12.0, 1e-6);
    EXPECT_FALSE(fSaved("Bank1"));
}

TEST_F(BankTest, ADateAheadOfGameTimeLoadsAsNowAndARecordWithoutADateChangesNothing) {
    // A date 50 hours ahead is brought back to the present. Otherwise the time left would be 56
    // hours and the interest negative.
    level(0).load({{"kbank", 0}, {"res", "Stone"}, {"value", 100}, {"dateSaved", kBankStart + 50 * kHour}});
    EXPECT_NEAR(level(0).getBankData().getDtickLeft(), 6 * kHour, 1e-3);
    EXPECT_EQ(level(0).getBankData().getValueInterest(), 0);
    // Without dateSaved the record is passed over as a whole, so the Stone deposit loaded above is
    // still there and no Gold has replaced it.
    level(0).load({{"kbank", 0}, {"res", "Gold"}, {"value", 5}});
    EXPECT_EQ(level(0).getBankData().resvalSaving()->stkresource, "Stone");
}

struct CorruptCase {
    const char* name;
    SaveObject record;
    friend std::ostream& operator<<(std::ostream& os, const CorruptCase& c) { return os << c.name; }
};

TEST_F(BankTest, ARecordThatDoesNotResolveIsDroppedWithANoteAndTheOthersLoad) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const SaveObject good{{"kbank", 2}, {"res", "Gold"}, {"value", 300}, {"dateSaved", kBankStart}};
    const std::vector<CorruptCase> cases{
        {"unknown resource", {{"kbank", 0}, {"res", "Moonstone"}, {"value", 10}, {"dateSaved", kBankStart}}},
        {"no resource", {{"kbank", 0}, {"value", 10}, {"dateSaved", kBankStart}}},
        {"the none resource", {{"kbank", 0}, {"res", "None"}, {"value", 10}, {"dateSaved", kBankStart}}},
        {"unknown tier", {{"kbank", 1'000'000}, {"res", "Stone"}, {"value", 10}, {"dateSaved", kBankStart}}},
        {"tier as text", {{"kbank", "0"}, {"res", "Stone"}, {"value", 10}, {"dateSaved", kBankStart}}},
        {"amount not a number", {{"kbank", 0}, {"res", "Stone"}, {"value", nan}, {"dateSaved", kBankStart}}},
        {"infinite amount", {{"kbank", 0}, {"res", "Stone"}, {"value", inf}, {"dateSaved", kBankStart}}},
        {"negative amount", {{"kbank", 0}, {"res", "Stone"}, {"value", -5}, {"dateSaved", kBankStart}}},
        {"amount as text", {{"kbank", 0}, {"res", "Stone"}, {"value", "10"}, {"dateSaved", kBankStart}}},
        {"infinite date", {{"kbank", 0}, {"res", "Stone"}, {"value", 10}, {"dateSaved", -inf}}},
        {"date not a number", {{"kbank", 0}, {"res", "Stone"}, {"value", 10}, {"dateSaved", nan}}},
    };
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c);
        // Both the levels and the notices are cleared for each case, as a deposit or a message
        // left by the previous case would falsify the checks below.
        Kbuildable::resetBuildPhase(true);
        told->bottoms.clear();
        SaveObject section{{"Bank0", c.record}, {"Bank2", good}};
        // One bad record does not make the section as a whole unacceptable. Dropping it is left to
        // load, which then goes on with the other levels.
        ASSERT_EQ(Kbuildable::checkSection(section), "");
        Kbuildable::load(section);
        // bankData can be null where no record has been made, so it is tested before use.
        // getBankData would create the record.
        EXPECT_FALSE(level(0).bankData() && level(0).bankData()->fHasData());
        ASSERT_EQ(notices().size(), 1u);
        EXPECT_NE(notices().front().find("Bank0"), std::string::npos) << notices().front();
        ASSERT_TRUE(level(2).getBankData().fHasData());
        EXPECT_EQ(level(2).getBankData().resvalSaving()->stkresource, "Gold");
        level(0).getBankData().collect();
    }
}

TEST_F(BankTest, TheLevelsDescribeTheirTierAndTheCopiesFileThreeApart) {
    // Made here, as the catalogue of the run may predate the language file of this test.
    const BuildPhaseBank basic(0, {});
    const BuildPhaseBank advanced(2, {});
    ASSERT_EQ(basic.rgattrB.size(), 4u);
    EXPECT_NE(basic.rgattrB[1]->getStDescriptor().find(TimeLeft(6 * kHour).getString()), std::string::npos);
    EXPECT_NE(basic.rgattrB[2]->getStDescriptor().find("20,000"), std::string::npos);
    EXPECT_NE(advanced.rgattrB[3]->getStDescriptor().find("200"), std::string::npos);
    EXPECT_EQ(level(0).rgattrB.size(), 4u);

    Kbuildable::updateNewGamePlus(1);
    Kbuildable::updateNewGamePlus(2);
    // There are three tiers to a set, so index 7 = 2 * 3 + 1 is the middle tier of the second
    // copy. Rate and vesting time stay as in tier 1, while the maximum grows by 2600 for each
    // plus: 100,000 * 2600 * 2600 = 676,000,000,000.
    const Kbank& copy = *Kbank::fromIndex(7);
    EXPECT_EQ(copy.percentEarnedFull(), 1);
    EXPECT_EQ(copy.daysVest(), 0.5);
    // Compared as a ratio, because an absolute tolerance means little at this size.
    EXPECT_NEAR(copy.cresourcesMax() / (100'000 * 2600.0 * 2600.0), 1, 1e-12);
    const Kbuildable* bank2 = nullptr;
    for (Kbuildable* k : Kbuildable::rg())
        if (k->getKbuildableOriginal() == Kbuilding::Bank && k->iPlus() == 2) bank2 = k;
    ASSERT_NE(bank2, nullptr);
    auto& copyLevel = dynamic_cast<BuildPhaseBank&>(*bank2->getRgbuildPhase().at(1));
    EXPECT_EQ(copyLevel.getStringKey(), "Bank7");
    EXPECT_EQ(&copyLevel.getBankData().kbank(), &copy);
}

TEST_F(BankTest, ADivisionShrinksDepositsAndMaximaAlike) {
    Building& building = place(*Kbuilding::Bank, 1);
    BankData& data = level(1).getBankData();
    data.saveResource(Kresource::Stone, 50'000);
    // The two calls together must divide the deposit once: 50,000 becomes 50, not 0.05. The tier's
    // maximum falls from 100,000 to 100 with it, so the deposit remains half of what is allowed.
    building.divideValues(1000);
    Kbuildable::divideValues(1000);
    EXPECT_NEAR(data.resvalSaving()->value, 50, 1e-9);
    EXPECT_NEAR(Kbank::fromIndex(1)->cresourcesMax(), 100, 1e-9);
    // The tiers are shared with later tests, so their maxima are brought back to the table values.
    Kbuildable::multiplyValues(1000);
    EXPECT_NEAR(Kbank::fromIndex(1)->cresourcesMax(), 100'000, 1e-6);
}

}  // namespace
