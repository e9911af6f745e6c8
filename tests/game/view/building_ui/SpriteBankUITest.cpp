// The bank panel on the virtual clock: the tier an empty bank explains, the amounts the chooser
// allows and invests, interest and vesting as time stones move a deposit, and collecting once.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "BuildingPanelFixture.h"
#include "data/Kfont.h"
#include "data/building/bank/BankData.h"
#include "data/building/bank/Kbank.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeLeft.h"
#include "platform/display/TextField.h"
#include "support/GuestSaveStore.h"
#include "support/TempDir.h"
#include "view/TextFieldVH.h"
#include "view/building_ui/SpriteBankData.h"
#include "view/building_ui/SpriteBankUI.h"
#include "view/dialog/DlgChooseValue.h"
#include "view/dialog/DlgResValChange.h"
#include "view/effects/SpriteNumberFlipper.h"

namespace {

// Shows a bank's panel directly from its record, without the building around it, and works it
// through its buttons. Panel and test share the same BankData, so a deposit made on either side is
// seen by the other.
class SpriteBankUITest : public BuildingPanelTest {
protected:
    std::shared_ptr<SpriteBankUI> showPanel(int tier) {
        auto panel = std::make_shared<SpriteBankUI>(bank(tier).getBankData());
        // The stage keeps the panel until the fixture's TearDown empties it, even after the test
        // lets go of its pointer.
        hud.world.stage().addChild(panel);
        return panel;
    }
    // Collecting as the player does: Collect, then OK in the dialog, then its counting runs out.
    void collectThroughPanel(SpriteBankUI& panel) {
        // A failed assertion leaves just this helper, not the test that called it, so callers go
        // on to check the outcome themselves.
        ASSERT_NE(panel.buttonCollect(), nullptr);
        tap(*panel.buttonCollect());
        auto dlg = topDialog<DlgResValChange>();
        ASSERT_NE(dlg, nullptr);
        tap(*dlg->buttonOk());
        // Four seconds let the dialog finish counting and close before the caller looks at the
        // store and the panel.
        hud.world.advance(4);
    }
    // Takes the last child that is itself a container for the content and gathers its fields named
    // tierValue in child order. Without such a container the list is empty. A container added to
    // the panel later would be searched instead.
    static std::vector<std::string> tierValues(const SpriteBankUI& panel) {
        std::vector<std::string> values;
        plat::DisplayObjectContainer* content = nullptr;
        for (int i = 0; i < panel.numChildren(); ++i)
            if (auto* c = dynamic_cast<plat::DisplayObjectContainer*>(panel.getChildAt(i).get())) content = c;
        for (int i = 0; content && i < content->numChildren(); ++i)
            if (auto field = std::dynamic_pointer_cast<plat::TextField>(content->getChildAt(i));
                field && field->name() == "tierValue")
                values.push_back(field->text());
        return values;
    }
};

struct TierCase {
    int tier;
    const char* percent;
    // In hours; the test multiplies it by kHour to get clock ticks.
    double hoursVest;
    double cresourcesMax;
};

void PrintTo(const TierCase& c, std::ostream* os) { *os << "tier " << c.tier; }

class BankPanelTier : public SpriteBankUITest, public testing::WithParamInterface<TierCase> {};

TEST_P(BankPanelTier, AnEmptyBankNamesItsVestingTimeInterestAndLargestDeposit) {
    const TierCase& c = GetParam();
    auto panel = showPanel(c.tier);
    EXPECT_EQ(panel->spriteBankData(), nullptr);
    ASSERT_NE(panel->buttonInvest(), nullptr);
    const std::vector<std::string> expected = {TimeLeft(c.hoursVest * kHour).getString(), c.percent,
                                               Kfont::formatInteger(c.cresourcesMax)};
    // Comparing whole lists also checks the order, time before percentage before limit, and that
    // no fourth value is shown.
    EXPECT_EQ(tierValues(*panel), expected);
}

INSTANTIATE_TEST_SUITE_P(Tiers, BankPanelTier,
                         testing::Values(TierCase{0, "50%", 6, 20'000}, TierCase{1, "100%", 12, 100'000},
                                         TierCase{2, "200%", 24, 600'000}));

struct ChooseCase {
    const char* name;
    int tier;
    double held;
    // The wheels follow the digits of the largest amount on offer: 999 needs three, 100,000 six,
    // and 0 still one.
    int cWheels;
    double wheelsMax;
};

void PrintTo(const ChooseCase& c, std::ostream* os) { *os << c.name; }

class BankPanelChooser : public SpriteBankUITest, public testing::WithParamInterface<ChooseCase> {};

// The chooser never offers more than is held or than the tier takes, and the deposit is exactly
// what left the player's store.
TEST_P(BankPanelChooser, SetMaxInvestsTheSmallerOfWhatIsHeldAndTheTiersLimit) {
    const ChooseCase& c = GetParam();
    Kresource::Gold.setValue(c.held);
    auto panel = showPanel(c.tier);
    panel->openChooser(Kresource::Gold);
    auto dlg = panel->dlgChoose();
    ASSERT_NE(dlg, nullptr);
    // The chooser the panel hands out must be the very dialog on top, not a second one of its
    // type.
    EXPECT_EQ(topDialog<DlgChooseValue>(), dlg);
    EXPECT_EQ(dlg->flipper()->cWheels(), c.cWheels);
    EXPECT_EQ(dlg->flipper()->valueMax(), c.wheelsMax);
    tap(*dlg->buttonSetMax());
    tap(*dlg->buttonSubmit());

    BankData& record = bank(c.tier).getBankData();
    ASSERT_TRUE(record.fHasData());
    EXPECT_EQ(record.resvalSaving()->stkresource, "Gold");
    EXPECT_DOUBLE_EQ(record.resvalSaving()->value, c.wheelsMax);
    // What is not invested stays in the store: of 999.6 held, 999 goes into the bank and 0.6
    // remains.
    EXPECT_NEAR(Kresource::Gold.getValue(), c.held - c.wheelsMax, 1e-9);
    ASSERT_NE(panel->spriteBankData(), nullptr) << "the panel shows the deposit";
    EXPECT_FALSE(panel->spriteBankData()->fEmpty());
    EXPECT_EQ(panel->buttonInvest(), nullptr);
    EXPECT_EQ(topDialog<DlgChooseValue>(), nullptr) << "OK closes the chooser";
}

// The tier's limit decides when 250,000 is held against 100,000, the holding when 999.6 is held
// against 20,000, and at 600,000 both are equal. With nothing held, a deposit of 0 is still
// recorded.
INSTANTIATE_TEST_SUITE_P(Amounts, BankPanelChooser,
                         testing::Values(ChooseCase{"less held than the tier takes", 0, 999.6, 3, 999},
                                         ChooseCase{"more held than the tier takes", 1, 250'000, 6, 100'000},
                                         ChooseCase{"the largest tier", 2, 600'000, 6, 600'000},
                                         ChooseCase{"nothing held", 0, 0, 1, 0}));

// Amounts too long for the wheels are chosen in their leading digits, worth the digits the
// suffix stands for; the deposit records exactly what left the store.
TEST_F(SpriteBankUITest, TheLeadingDigitsOfALargeAmountInvestTheirWorth) {
    // The style is static, so it is set to its defaults here rather than taken as an earlier test
    // left it.
    Kfont::style = NumberStyle{};
    // A tier of a later new-game-plus level, large enough not to be the limit.
    Kbank::updateNewGamePlus(2);
    const Kbank* tier = Kbank::fromIndex(6);
    ASSERT_NE(tier, nullptr);
    const double held = 123'456'789'012.3;
    ASSERT_GT(tier->cresourcesMax(), held);
    // Belongs to this test and not to a building, so the panel's reference is valid only as long
    // as this local lives.
    BankData record(*tier);
    Kresource::Gold.setValue(held);
    auto panel = std::make_shared<SpriteBankUI>(record);
    hud.world.stage().addChild(panel);
    panel->openChooser(Kresource::Gold);
    auto dlg = panel->dlgChoose();
    // The wheels show the first four digits, each unit worth 100,000,000. 1234 of them make
    // 123,400,000,000, and the remaining 56,789,012.3 stays in the store.
    EXPECT_EQ(dlg->flipper()->valueMax(), 1234);
    EXPECT_FALSE(dlg->stUnit().empty()) << "the suffix stands under the wheels";
    tap(*dlg->buttonSetMax());
    tap(*dlg->buttonSubmit());
    ASSERT_TRUE(record.fHasData());
    EXPECT_DOUBLE_EQ(record.resvalSaving()->value, 123'400'000'000);
    EXPECT_NEAR(Kresource::Gold.getValue(), held - 123'400'000'000, 1e-3);
    // The stage would otherwise hold the panel until TearDown, when the record it refers to is
    // already gone.
    panel->removeFromParent(true);
}

TEST_F(SpriteBankUITest, WheelsLeftAtZeroDepositNothingAndTheCloseButtonDepositsNothingAtAll) {
    Kresource::Gold.setValue(5'000);
    auto panel = showPanel(0);
    panel->openChooser(Kresource::Gold);
    ASSERT_NE(panel->dlgChoose()->buttonClose(), nullptr);
    tap(*panel->dlgChoose()->buttonClose());
    EXPECT_FALSE(bank(0).getBankData().fHasData());
    EXPECT_NE(panel->buttonInvest(), nullptr) << "still the empty view";

    panel->openChooser(Kresource::Gold);
    // The wheels were not touched, so 0 is submitted. That differs from closing: a record now
    // exists, with a value of 0 and nothing taken from the store.
    tap(*panel->dlgChoose()->buttonSubmit());
    ASSERT_TRUE(bank(0).getBankData().fHasData());
    EXPECT_EQ(bank(0).getBankData().resvalSaving()->value, 0);
    EXPECT_EQ(Kresource::Gold.getValue(), 5'000);
}

struct VestCase {
    const char* name;
    int tier;
    double deposit;
    double hoursMoved;
    // The deposit times the tier's rate times the vested part, which stops at 1.
    double interest;
    bool fFull;
};

void PrintTo(const VestCase& c, std::ostream* os) { *os << c.name; }

class BankPanelVesting : public SpriteBankUITest, public testing::WithParamInterface<VestCase> {};

// A time stone moves the deposit while the panel is open: the interest and the countdown follow
// at the next second.
TEST_P(BankPanelVesting, InterestAndCountdownFollowATimeStone) {
    const VestCase& c = GetParam();
    Kresource::Gold.setValue(c.deposit);
    BankData& record = bank(c.tier).getBankData();
    // Deposited before the panel is built, so the panel opens on the deposit view and not on the
    // welcome.
    record.saveResource(Kresource::Gold, c.deposit);
    auto panel = showPanel(c.tier);
    auto data = panel->spriteBankData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->valueInterestShown(), 0);

    BankData::moveTimeForward(c.hoursMoved * kHour);
    // Read before the tick, which moves the clock on by 1,000 ticks. With three hours left the
    // record says 10,800,000 and the label is expected to show 10,799,000, hence the subtraction
    // below.
    const double dtickLeft = record.getDtickLeft();
    tick();
    // The tick itself moves the game clock on by a second: a little more interest than a time
    // stone alone gives while still vesting.
    EXPECT_NEAR(data->valueInterestShown(), c.interest, 1e-3 * c.interest);
    ASSERT_NE(data->labelTime(), nullptr);
    const std::string expected = c.fFull ? LS("bank.fully_vested") : TimeLeft(dtickLeft - 1000).getString();
    EXPECT_EQ(data->labelTime()->text(), expected);
}

// For the common tier 80,000 at 100% for 3 of 12 hours gives 20,000. The last case moves 72 hours
// through a tier of 24 and must earn no more than the full 200%, which is 1,200,000.
INSTANTIATE_TEST_SUITE_P(
    Tiers, BankPanelVesting,
    testing::Values(VestCase{"basic half vested", 0, 10'000, 3, 2'500, false},
                    VestCase{"basic fully vested", 0, 10'000, 6, 5'000, true},
                    VestCase{"common a quarter vested", 1, 80'000, 3, 20'000, false},
                    VestCase{"advanced fully vested", 2, 600'000, 24, 1'200'000, true},
                    VestCase{"advanced long past vesting", 2, 600'000, 72, 1'200'000, true}));

TEST_F(SpriteBankUITest, TheInterestLabelIsRebuiltOnlyWhenItsTextWouldChange) {
    Kresource::Gold.setValue(100);
    bank(0).getBankData().saveResource(Kresource::Gold, 100);
    auto panel = showPanel(0);
    auto data = panel->spriteBankData();
    // Holding the old label keeps its address in use, so a rebuilt one cannot land there and look
    // unchanged.
    const auto before = data->labelInterest();
    // In three seconds 100 gold at 50% over six hours earns about 0.007, too little to alter the
    // text.
    tick(3);
    EXPECT_EQ(data->labelInterest(), before) << "a hundredth of a coin a second shows no change";
    BankData::moveTimeForward(kHour);
    tick();
    EXPECT_NE(data->labelInterest(), before);
    // One hour of six at 50% earns 8.33. The four seconds ticked so far add about 0.009, just
    // inside the tolerance.
    EXPECT_NEAR(data->valueInterestShown(), 100 * 0.5 / 6, 0.01);
    EXPECT_EQ(data->labelInterest()->parent(), data.get()) << "the old label went, the new one stands in its place";
    EXPECT_EQ(before->parent(), nullptr);
}

TEST_F(SpriteBankUITest, CollectingPaysTheDepositAndItsInterestOnceAndEmptiesThePanel) {
    Kresource::Gold.setValue(10'000);
    bank(0).getBankData().saveResource(Kresource::Gold, 10'000);
    auto panel = showPanel(0);
    // The full six hours of the basic tier, so the deposit of 10,000 has earned its whole 5,000.
    BankData::moveTimeForward(6 * kHour);

    // Closing the collecting dialog leaves the deposit as it was.
    tap(*panel->buttonCollect());
    auto dlg = topDialog<DlgResValChange>();
    ASSERT_NE(dlg, nullptr);
    tap(*dlg->buttonClose());
    EXPECT_TRUE(bank(0).getBankData().fHasData());
    // The deposit took all 10,000 out of the store, and closing the dialog pays nothing back.
    EXPECT_EQ(Kresource::Gold.getValue(), 0);

    collectThroughPanel(*panel);
    EXPECT_NEAR(Kresource::Gold.getValue(), 15'000, 1e-6);
    EXPECT_FALSE(bank(0).getBankData().fHasData());
    EXPECT_EQ(panel->buttonCollect(), nullptr);
    EXPECT_NE(panel->buttonInvest(), nullptr) << "back to the welcome";
    EXPECT_EQ(topDialog<DlgResValChange>(), nullptr);
}

// Adds a guest save store in a temporary directory, so a deposit can be written out, wiped from
// the game and loaded again.
class BankPanelRestartTest : public SpriteBankUITest {
protected:
    void SetUp() override {
        SpriteBankUITest::SetUp();
        connectGuestSaves(tempDir.path() / "store.sqlite");
        ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
    }
    void TearDown() override {
        // Lets go of the store first; the temporary directory is a member and is removed after
        // TearDown has finished.
        SaveHelper::clearForTests();
        SpriteBankUITest::TearDown();
    }
    testsupport::TempDir tempDir;
};

TEST_F(BankPanelRestartTest, ADepositMadeInThePanelSurvivesARestartAndIsCollectedOnce) {
    Kresource::Gold.setValue(50'000);
    auto panel = showPanel(1);
    panel->openChooser(Kresource::Gold);
    tap(*panel->dlgChoose()->buttonSetMax());
    tap(*panel->dlgChoose()->buttonSubmit());
    ASSERT_TRUE(bank(1).getBankData().fHasData());
    // The panel refers to the bank's record, so it goes before the building phases are reset.
    panel->removeFromParent(true);
    TimeHelper::setDateServer(kStart + 3 * kHour);
    ASSERT_FALSE(SaveHelper::fSaveLocked());
    SaveHelper::save();
    // Completes the write before the save is read back on the next line.
    SaveHelper::flush();
    const std::optional<SaveObject> stored = SaveHelper::getObjectSave();
    ASSERT_TRUE(stored.has_value());

    // Stands for the restart: phases and gold are wiped, so whatever is there after loading came
    // from the save.
    Kbuildable::resetBuildPhase(true);
    Kresource::Gold.setValue(0);
    // The deposit was made at kStart and saved three hours later. Loading at six hours checks that
    // the time between saving and loading counts towards vesting too.
    TimeHelper::setDateServer(kStart + 6 * kHour);
    SaveHelper::load(*stored);

    auto reopened = showPanel(1);
    ASSERT_NE(reopened->spriteBankData(), nullptr) << "the deposit came back";
    // Read after loading, so the difference below is just what collecting pays: 75,000.
    const double held = Kresource::Gold.getValue();
    collectThroughPanel(*reopened);
    // Half of the common tier's 12 hours: 50% interest on the 50,000 deposit.
    EXPECT_NEAR(Kresource::Gold.getValue() - held, 50'000 * 1.5, 1);
    EXPECT_EQ(reopened->buttonCollect(), nullptr) << "nothing left to collect";
    EXPECT_FALSE(bank(1).getBankData().fHasData());
}

}  // namespace
