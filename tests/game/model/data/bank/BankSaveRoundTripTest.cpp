/*
 * Saves a bank deposit and a half-scratched card through SaveHelper into a temporary store, wipes
 * the levels in memory, loads the stored object and checks that both come back. The server date is
 * moved by hand between the steps, so the interest owed is a known share of the tier's vesting
 * time. The store has to be connected before anything is saved.
 */
#include <gtest/gtest.h>

#include <optional>

#include "data/building/BuildingFixture.h"
#include "data/building/BuildPhaseBank.h"
#include "data/building/BuildPhaseScratchCard.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "support/GuestSaveStore.h"
#include "support/TempDir.h"

namespace {

constexpr double kRoundTripStart = 20'000 * TimeHelper::dtickDay;

// The whole game written to and read back from the store, as a save and a restart do it.
class BankSaveRoundTripTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        TimeHelper::setDateServer(kRoundTripStart);
        connectGuestSaves(tempDir.path() / "store.sqlite");
        ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
    }
    void TearDown() override {
        SaveHelper::clearForTests();
        BuildingFixture::TearDown();
    }

    static BuildPhaseBank& bank(int i) {
        return dynamic_cast<BuildPhaseBank&>(*Kbuilding::Bank->getRgbuildPhase().at(static_cast<std::size_t>(i)));
    }
    static BuildPhaseScratchCard& casino(int i) {
        return dynamic_cast<BuildPhaseScratchCard&>(*Kbuilding::Casino->getRgbuildPhase().at(static_cast<std::size_t>(i)));
    }

    testsupport::TempDir tempDir;
};

TEST_F(BankSaveRoundTripTest, ADepositAndAStartedCardComeBackFromTheStore) {
    Kresource::Gold.setValue(50'000);
    bank(2).getBankData().saveResource(Kresource::Gold, 30'000);
    ASSERT_TRUE(casino(1).setIMultScratch(2));
    const double seed = casino(1).seed();
    TimeHelper::setDateServer(kRoundTripStart + 6 * TimeHelper::dtickHour);
    ASSERT_FALSE(SaveHelper::fSaveLocked());
    SaveHelper::save();
    SaveHelper::flush();
    const std::optional<SaveObject> stored = SaveHelper::getObjectSave();
    ASSERT_TRUE(stored.has_value());

    Kbuildable::resetBuildPhase(true);
    Kresource::Gold.setValue(0);
    TimeHelper::setDateServer(kRoundTripStart + 12 * TimeHelper::dtickHour);
    SaveHelper::load(*stored);

    ASSERT_TRUE(bank(2).getBankData().fHasData());
    EXPECT_EQ(casino(1).seed(), seed);
    EXPECT_EQ(casino(1).iMultScratch(), 2);
    EXPECT_EQ(casino(1).iRewardScratch(), BuildPhaseScratchCard::iNone);
    // Read after the load, so the difference below measures what collect pays, whatever amount the
    // load left in Gold.
    const double held = Kresource::Gold.getValue();
    bank(2).getBankData().collect();
    bank(2).getBankData().collect();
    // The deposit is 12 hours old, half of the 24 hours this tier vests over. Its interest is
    // 30,000 * 2 * 0.5 = 30,000, which with the deposit makes 60,000. The second collect must add
    // nothing.
    EXPECT_NEAR(Kresource::Gold.getValue() - held, 30'000 * 2, 1e-6) << "half of a day's 200% interest, paid once";
}

}  // namespace
