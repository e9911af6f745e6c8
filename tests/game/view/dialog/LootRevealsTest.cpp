/*
 * Plays the reveals of an opened chest, a bought bag and a holiday gift on the frame clock and
 * checks them against what the player owns. A test shows a dialog, taps its container, advances
 * the clock, then reads the items left, the tally rows and the okay button. Chest and bag loot
 * granted before the reveal must not be granted again by it, so the tests compare the player's
 * figures around it. The picture hooks, the holiday state and the account email are static, and
 * the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LootRevealFixture.h"
#include "app/Ktimespecial.h"
#include "data/Account.h"
#include "data/Kbuybag.h"
#include "data/Kresource.h"
#include "data/Player.h"
#include "data/artifacts/KartifactClick.h"
#include "data/artifacts/KartifactPower.h"
#include "data/stones/Kstone.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/TreasureCommands.h"
#include "platform/display/Inspection.h"
#include "platform/display/TextField.h"
#include "view/dialog/DlgBuyBag.h"
#include "view/dialog/DlgOpenTreasure.h"
#include "view/dialog/DlgXmasGift.h"
#include "view/dialog/DlgYesNo.h"

namespace {

// The chest and bag pictures arrive at once, as squares of 200 units.
class LootRevealsTest : public DlgLootTest {
protected:
    void SetUp() override {
        DlgLootTest::SetUp();
        // The callback runs inside the request, so the container already exists when show returns
        // and can be tapped without waiting for a picture. The chest hook also notes which kind
        // was asked for.
        DlgOpenTreasure::pictureSource = [this](const Ktreasure& ktreasure, DlgLoot::DobCallback callback) {
            ktreasureAsked = &ktreasure;
            callback(std::make_shared<plat::Quad>(200, 200));
        };
        DlgBuyBag::pictureSource = [](DlgLoot::DobCallback callback) { callback(std::make_shared<plat::Quad>(200, 200)); };
    }
    void TearDown() override {
        // The chest hook captured this fixture, so it must not outlive it; a later request would
        // write through a dangling pointer.
        DlgOpenTreasure::pictureSource = {};
        DlgBuyBag::pictureSource = {};
        Ktimespecial::resetForTests();
        // A leftover email would make the next test's player a registered one, and the invitation
        // meant for guests would not appear.
        Account::email.reset();
        DlgLootTest::TearDown();
    }
    // Returns the first yes/no dialog whatever it says, so it suits only tests where no other
    // question can be open; question below also checks the text.
    static std::shared_ptr<DlgYesNo> invitation() {
        auto& root = PopupManMine::inst()->root();
        for (int i = 0; i < root.numChildren(); ++i)
            if (auto dlg = std::dynamic_pointer_cast<DlgYesNo>(root.getChildAt(i))) return dlg;
        return nullptr;
    }
    // Read afresh on each call, so it can catch the balance at a given moment, such as inside a
    // purchase callback.
    double gems() { return Player::inst().mpkstone_value[&KstoneOther::Gem]; }
    static bool fShowsText(const plat::DisplayObject& root, const std::string& text) {
        for (const auto& shown : plat::inspect::visibleTexts(root))
            if (shown.text == text) return true;
        return false;
    }
    // The question put up over the reveal, or none.
    static std::shared_ptr<DlgYesNo> question(const std::string& title) {
        auto& root = PopupManMine::inst()->root();
        for (int i = 0; i < root.numChildren(); ++i)
            if (auto dlg = std::dynamic_pointer_cast<DlgYesNo>(root.getChildAt(i)))
                if (fShowsText(*dlg, title)) return dlg;
        return nullptr;
    }

    // The kind last asked for a picture, null until then. It points at one of the static kinds and
    // is compared by address.
    const Ktreasure* ktreasureAsked = nullptr;
};

}  // namespace

TEST_F(LootRevealsTest, AnOpenedChestRevealsOneItemATapOverItsOpenPicture) {
    auto dlg = DlgOpenTreasure::show(Ktreasure::Silver,
                                     {std::make_shared<MarkedLoot>("Amber", 1), std::make_shared<MarkedLoot>("Jade", 2)});
    EXPECT_EQ(ktreasureAsked, &Ktreasure::Silver);
    ASSERT_TRUE(dlg->dobMain());
    EXPECT_NEAR(dlg->dobMain()->scaleX(), DlgOpenTreasure::scaleDob, 1e-9);
    EXPECT_EQ(dlg->textfieldTitle()->text(), "Congrats!\nLet's see what you got...");
    EXPECT_EQ(dlg->row("Amber"), nullptr) << "no tally one by one";
    tapAndSettle(*dlg);
    // Two items went in and one tap took one out; the second tap empties the list and finishes the
    // reveal.
    EXPECT_EQ(dlg->rglootLeft().size(), 1u);
    tapAndSettle(*dlg);
    EXPECT_TRUE(dlg->fFinished()) << "each tap reveals the next";
}

TEST_F(LootRevealsTest, AnOpenedChestRevealsOnItsKindWhatItsCommandGranted) {
    Player& player = Player::inst();
    player.rgtreasure.push_back(std::make_unique<Treasure>(Ktreasure::Gold, 0));
    const auto result = TreasureCommands::open(*player.rgtreasure.back());
    ASSERT_TRUE(result.fDone);
    const TreasureCommands::Opened& opened = result.changed;
    // Taken after the opening and before the dialog, so the comparison at the end sees only what
    // the reveal itself might add.
    const double experience = Kresource::Experience.getValue();
    EXPECT_GT(experience, 0) << "the chest's experience came with the opening";
    auto dlg = DlgOpenTreasure::show(opened);
    EXPECT_EQ(ktreasureAsked, &Ktreasure::Gold);
    EXPECT_EQ(dlg->rglootLeft().size(), opened.rgloot.size()) << "the reveal shows every item";
    EXPECT_DOUBLE_EQ(Kresource::Experience.getValue(), experience) << "the reveal grants nothing again";
}

TEST_F(LootRevealsTest, ABoughtBagShowsWhatItsPurchaseGrantedAndTalliesItInGroups) {
    Kbuybag bag("Pile of Gems", KstoneOther::Gem, 30, 30);
    const auto rgloot = bag.generateLoot();
    // The loot is granted here by hand, as a purchase would do it before the reveal; showBought is
    // handed the same list only to display it.
    TreasureCommands::grant(rgloot);
    // Starts at a value no balance can have, so the check also fails if the consume callback never
    // runs.
    double gemsWhenConsumed = -1;
    auto dlg = DlgBuyBag::showBought(bag, rgloot, {}, [&] { gemsWhenConsumed = gems(); });
    EXPECT_DOUBLE_EQ(gemsWhenConsumed, 39) << "30 stones raised by 30%, the player's when the purchase is consumed";
    // 39 items, 5 a step: the tap's step and seven more 0.4 s apart.
    tapAndSettle(*dlg);
    tap(*dlg);
    // 39 items at 5 a step need 8 steps, seven of 5 and a last one of 4. The first comes with the
    // tap, which leaves 7 x 0.4 = 2.8 s. The extra tap just before falls in the middle of this
    // run.
    hud.world.advance(7 * 0.4);
    EXPECT_TRUE(dlg->rglootLeft().empty());
    ASSERT_TRUE(dlg->buttonOkay());
    // The row counts items as they land, not as they leave, so the last ones need time to rise and
    // be credited before the tally is read.
    hud.world.advance(DlgLoot::secondsRise + DlgLoot::secondsCredit + 0.2);
    EXPECT_EQ(dlg->row(KstoneOther::Gem.getName())->count(), 39) << "a second tap started no second run";
    EXPECT_DOUBLE_EQ(gems(), 39) << "the reveal grants nothing again";
}

TEST_F(LootRevealsTest, ClosingABagAsksAGuestToRegisterAndStillRunsTheContinuation) {
    Kbuybag bag("Gem", KstoneOther::Gem, 1, 1);
    // The guest round comes first because the email set for the second round stays in place until
    // TearDown.
    for (const bool fGuest : {true, false}) {
        if (!fGuest) Account::email = "ann@example.com";
        int cContinued = 0;
        auto dlg = DlgBuyBag::show(bag, [&] { ++cContinued; });
        tapAndSettle(*dlg);
        ASSERT_TRUE(dlg->buttonOkay());
        EXPECT_EQ(cContinued, 0);
        press(*dlg->buttonOkay());
        EXPECT_FALSE(dlg->fShowingModal());
        EXPECT_EQ(cContinued, 1) << "the pending purchases are read again whatever the guest answers";
        auto asked = invitation();
        EXPECT_EQ(asked != nullptr, fGuest);
        // Closed so that the second round cannot find this invitation and take it for one shown to
        // a registered player.
        if (asked) asked->close();
    }
}

// A bag of at most three gem stones that came out with two.
class TwoOfThreeGems : public Kbuybag {
public:
    TwoOfThreeGems() : Kbuybag("Two of Three", KstoneOther::Gem, 3, 3) {}
    // Replaces the draw with a fixed two gems, so the bag is always one short of its three: 3 - 2
    // = 1, the count the offer is built on. The pointers do not own the static stone and never
    // delete it.
    std::vector<std::shared_ptr<Loot>> generateLoot() const override {
        return {ofStatic(KstoneOther::Gem), ofStatic(KstoneOther::Gem)};
    }
};

TEST_F(LootRevealsTest, TheGemScalesOfferTheMissingGemsOnceTwoSecondsAfterTheLastItemAndYesAddsThem) {
    KartifactClick& scales = KartifactClick::Gem_Scales;
    scales.setCollected(true);
    ASSERT_TRUE(scales.fCanUse());
    const int cUse = scales.cUse();
    const TwoOfThreeGems bag;
    auto dlg = DlgBuyBag::show(bag);
    EXPECT_EQ(dlg->cGemExtra(), 1);
    // Read once the dialog is up, so the difference checked after the answer is the extra gem
    // alone.
    const double gemsBefore = gems();
    // The tap throws out one gem, the second follows 0.4 s later.
    tapAndSettle(*dlg);
    hud.world.advance(0.5);
    EXPECT_TRUE(dlg->rglootLeft().empty());
    EXPECT_FALSE(dlg->buttonOkay()) << "the end waits for the offer";
    // The last gem left about 1.0 s after the tap and the clock now stands at 1.45 s, so adding
    // the whole offer delay passes the due time with 0.45 s to spare.
    hud.world.advance(DlgBuyBag::secondsOffer);
    ASSERT_TRUE(dlg->buttonOkay());
    auto asked = question("You can use your " + scales.name() + "!");
    ASSERT_TRUE(asked) << "the offer stands over the reveal";
    EXPECT_TRUE(fShowsText(*asked, "You have " + std::to_string(cUse) + " more uses of your " + scales.name() +
                                                      ".\n\nYou'll receive 1 more Gem Stones if you use it now.  Use this item?"));
    press(*asked->buttonYes());
    EXPECT_EQ(scales.cUse(), cUse - 1);
    EXPECT_DOUBLE_EQ(gems(), gemsBefore + 1) << "the extra gem is the player's at once";
    // Long enough for the extra gem to land in its row, and for a second offer to have shown
    // itself if answering had started the delay again.
    hud.world.advance(DlgLoot::secondsRise + DlgLoot::secondsCredit + 2 * DlgBuyBag::secondsOffer);
    EXPECT_EQ(dlg->row(KstoneOther::Gem.getName())->count(), 3) << "and flies into the gem row";
    EXPECT_FALSE(question("You can use your " + scales.name() + "!")) << "offered once";
}

TEST_F(LootRevealsTest, NoOfferWithoutMissingGemsOrWithoutAUseAndTheFirstBagClosedBringsTheCrown) {
    KartifactClick::Gem_Scales.setCollected(true);
    const Kbuybag full("Gem", KstoneOther::Gem, 1, 1);
    auto dlg = DlgBuyBag::show(full);
    // Zero or less both mean that nothing is missing; only a positive count calls for an offer.
    EXPECT_LE(dlg->cGemExtra(), 0);
    tapAndSettle(*dlg);
    EXPECT_TRUE(dlg->buttonOkay()) << "a full bag ends at once";
    // The full delay passes although the button is already there, to show that no offer arrives
    // late either.
    hud.world.advance(DlgBuyBag::secondsOffer);
    EXPECT_FALSE(dlg->fOfferMade());
    // The Crown must still be missing here, or the check after closing the bag would prove
    // nothing.
    ASSERT_FALSE(KartifactPower::Crown.fCollected());
    press(*dlg->buttonOkay());
    EXPECT_TRUE(KartifactPower::Crown.fCollected()) << "the first bag brings the Crown";

    // Spends every use until useItem reports failure. The scales stay collected, so the bag below,
    // again one gem short, lacks only a use to make the offer.
    while (KartifactClick::Gem_Scales.useItem().fDone) {
    }
    const TwoOfThreeGems bag;
    auto second = DlgBuyBag::show(bag);
    tapAndSettle(*second);
    hud.world.advance(0.5);
    EXPECT_TRUE(second->buttonOkay()) << "no use left, no offer";
    EXPECT_FALSE(second->fOfferMade());
}

TEST_F(LootRevealsTest, TheHolidayGiftGrantsSevenGemsMarkedInTheSameSaveAndGreetsAfterTwoSeconds) {
    Ktimespecial::Christmas.fActive = true;
    ASSERT_TRUE(Ktimespecial::fGiveChristmasGift());
    bool fMarkedWhenGranted = false;
    // The listener runs in the middle of show, at the moment the gem count changes. That is the
    // only point where the order of marking and granting can be seen; afterwards both are done
    // either way.
    plat::ScopedListener listening(KstoneOther::Gem.events(), plat::events::kChange, [&](plat::Event&) {
        fMarkedWhenGranted = Ktimespecial::fChristmasGiftCollected();
    });
    auto dlg = DlgXmasGift::show();
    listening.reset();
    EXPECT_TRUE(fMarkedWhenGranted) << "marked before the gems are granted and saved";
    EXPECT_FALSE(Ktimespecial::fGiveChristmasGift());
    EXPECT_DOUBLE_EQ(gems(), DlgXmasGift::cGem);
    EXPECT_EQ(dlg->textfieldTitle()->text(), "");
    ASSERT_EQ(dlg->textfieldCaption()->parent(), dlg.get());
    EXPECT_EQ(dlg->getChildIndex(dlg->textfieldCaption().get()), dlg->numChildren() - 1) << "on top";
    EXPECT_EQ(dlg->textfieldCaption()->text(), "Happy Holidays!");
    // Stops 0.1 s before the caption is due, where it must still be invisible. The next 1.2 s end
    // 1.1 s after the due time, by when the fade has to be complete.
    hud.world.advance(DlgXmasGift::secondsCaptionDelay - 0.1);
    EXPECT_NEAR(dlg->textfieldCaption()->alpha(), 0, 1e-9);
    hud.world.advance(1.2);
    EXPECT_NEAR(dlg->textfieldCaption()->alpha(), 1, 1e-9);
    tapAndSettle(*dlg);
    tapAndSettle(*dlg);
    hud.world.advance(3);
    EXPECT_EQ(dlg->row(KstoneOther::Gem.getName())->count(), DlgXmasGift::cGem);
}

// The gift's save holds the mark: a restart in the same holiday offers no second gift.
TEST_F(LootRevealsTest, TheHolidayGiftIsNotOfferedAgainAfterARestart) {
    Ktimespecial::Christmas.fActive = true;
    DlgXmasGift::show();
    const auto stored = SaveHelper::getObjectSave();
    ASSERT_TRUE(stored);
    // The default object makes a missing mark fail the comparison instead of throwing.
    EXPECT_EQ(stored->at("Special").value("christmas", SaveObject()), SaveObject::parse(R"({"fCollected":true})"));

    // Stands in for a restart: the holiday state in memory is forgotten while the stored save is
    // kept, so only loading can bring the mark back.
    Ktimespecial::resetForTests();
    Ktimespecial::Christmas.fActive = true;
    ASSERT_TRUE(Ktimespecial::fGiveChristmasGift()) << "a new run knows nothing before its save loads";
    SaveHelper::load(*stored);
    EXPECT_FALSE(Ktimespecial::fGiveChristmasGift());
    EXPECT_DOUBLE_EQ(gems(), DlgXmasGift::cGem) << "granted once";

    // The next holiday's save starts without the mark once this one has ended.
    Ktimespecial::Christmas.fActive = false;
    SaveHelper::save();
    const auto after = SaveHelper::getObjectSave();
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->at("Special").contains("christmas"));
}
