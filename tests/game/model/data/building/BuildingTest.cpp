/*
 * Drives buildings from placement through payment, finishing, collecting, upgrading and refining,
 * and checks after each stage what the stocks, the player's lists and the notices show. A typical
 * test makes a small kind with known costs, sets the stocks, places a building, pays through
 * addBuildProgress, workers or stones, and then collects with triggerBuildAttributes. The stocks
 * and the player are global, so a test sets each amount it relies on before paying. In the loops
 * that make a kind per case, the buildings are cleared before the kind goes out of scope.
 * Collecting comes after finishing, and it is collecting that grants benefits, raises the next
 * price and merges copies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "BuildingFixture.h"
#include "TestKinds.h"
#include "data/Gconst.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/building/AttrBBasic.h"
#include "data/building/AttrCRes.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "data/leaderboard/Kleaderboard.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"
#include "data/ship/BuildPhaseShip.h"
#include "data/ship/Kship.h"
#include "data/stones/Kstone.h"

namespace {

// Shorthand for the two costs used throughout. Both return references to global stock objects, so
// a setValue here is seen by every building that charges that resource.
Kresource& testLumber() { return KresourceSupply::Lumber; }
Kresource& testStone() { return Kresource::Stone; }

// The fixture supplies place(), fund(), tick(), the buildings list and told, which records the
// messages shown at the bottom.
class BuildingTest : public BuildingFixture {
protected:
    // Counts what a building and the hub say about its finishing.
    struct FinishCounter {
        // The lambda keeps the address of this counter, so the object must stay where it was
        // built. Create it after placing the building and before the first payment, or a finish
        // could go uncounted.
        explicit FinishCounter(Building& building)
            : hub({"kbuildable", "build_complete"}),
              sub(building.events(), "complete", [this](plat::Event&) { ++cComplete; }) {}
        HubRecorder hub;
        plat::ScopedListener sub;
        int cComplete = 0;
        // Counts by name because the recorder keeps both hub messages in one list, in the order
        // heard.
        int cHub(const std::string& name) const {
            return static_cast<int>(std::count_if(hub.heard.begin(), hub.heard.end(),
                                                  [&](const HubRecorder::Heard& h) { return h.name == name; }));
        }
    };
};

// The three routes to a finished level: direct calls to addBuildProgress, workers driven by
// tick(), and addBuildStoneProgress for a level that costs stones.
enum class Payer { Taps, Builders, Stones };

struct PaymentCase {
    const char* name;
    Payer payer;
    // Lets SCOPED_TRACE print the case name, so a failure inside the loop tells which payer it
    // belongs to.
    friend std::ostream& operator<<(std::ostream& os, const PaymentCase& c) { return os << c.name; }
};

// Each payer is made to run out midway and is then resupplied, so the test covers stalling and
// resuming as well as a straight run to the finish.
TEST_F(BuildingTest, ABuildingPaidByTapsOrBuildersFinishesOnceAndNeverOverdrawsTheStock) {
    for (const PaymentCase& c : {PaymentCase{"taps", Payer::Taps}, PaymentCase{"builders", Payer::Builders},
                                 PaymentCase{"stones", Payer::Stones}}) {
        SCOPED_TRACE(c);
        std::unique_ptr<Kbuilding> kind = makeTestKind({{&testLumber(), 300}, {&testStone(), 200}});
        // This kind has no resource costs and is given 5 stones to ask for. The 3 held now and the
        // 2 added at step 3 make exactly 5, which is why the stone count must end at 0.
        if (c.payer == Payer::Stones) {
            kind = makeTestKind({}, {}, &Kbuildcat::Basic, {}, 5);
            Player::inst().addStone(KstoneOther::Gem, 3, false);
        }
        // 120 Lumber cannot cover the 300 needed, while 500 Stone covers its 200 with ease.
        // Progress therefore stalls on Lumber until the stock is refilled.
        testLumber().setValue(120);
        testStone().setValue(500);
        fund(1e6, 10);
        Building& building = place(*kind);
        FinishCounter counter(building);
        if (c.payer == Payer::Builders) {
            ASSERT_TRUE(building.addWorker());
            ASSERT_TRUE(building.addWorker());
        }
        // Running total of all Lumber ever put into the stock, needed for the balance check at the
        // end.
        double lumberGiven = 120;
        // The step limit turns a building that never finishes into a failed assertion below
        // instead of an endless loop.
        for (int step = 0; step < 2000 && !building.fPhaseFinished(); ++step) {
            if (step == 40) {
                // The amount added must be worked out before the stock is overwritten. If all 120
                // were spent by now, the total becomes 120 + 1000 - 0 = 1120, and at the end 820
                // in stock plus 300 built gives 1120 again.
                lumberGiven += 1000 - testLumber().getValue();
                testLumber().setValue(1000);
            }
            if (c.payer == Payer::Stones) {
                // A stone level must refuse ordinary progress: no worker may be put on it, and a
                // tap returns 0 without paying anything.
                ASSERT_FALSE(building.fWorkableCurrent()) << "no workers on a stone-cost level";
                EXPECT_EQ(building.addBuildProgress(Player::inst().multiplierBuilding()), 0);
                // By this step the first 3 stones have to be spent, so the call is made with none
                // held and the percentage may not move. Only then do the last 2 arrive.
                if (step == 3) {
                    const double before = building.getPercentComplete();
                    building.addBuildStoneProgress(KstoneOther::Gem);
                    EXPECT_EQ(building.getPercentComplete(), before) << "no stone held, none paid";
                    Player::inst().addStone(KstoneOther::Gem, 2, false);
                }
                if (Player::inst().getStoneValue(KstoneOther::Gem) > 0) building.addBuildStoneProgress(KstoneOther::Gem);
                ASSERT_GE(Player::inst().getStoneValue(KstoneOther::Gem), 0);
            } else if (c.payer == Payer::Taps) {
                // While Lumber is out and Stone is fully paid, fCanAdd() is false and the steps
                // pass without a payment until the refill.
                if (building.fCanAdd()) building.addBuildProgress(Player::inst().multiplierBuilding());
            } else {
                tick();
                // Builders who found nothing to pay come back once the stock does.
                if (building.getCWorker() == 0 && !building.fPhaseFinished()) building.addWorker();
            }
            // Checked after every step rather than once at the end, so a stock that dips below
            // zero and recovers is still caught.
            ASSERT_GE(testLumber().getValue(), 0);
            ASSERT_GE(testStone().getValue(), 0);
            ASSERT_GE(KresourceRefined::Coin.getValue(), 0);
        }
        ASSERT_TRUE(building.fPhaseFinished());
        // Extra ticks after the finish give a second completion the chance to show up, and give
        // the workers time to leave.
        tick(3);
        EXPECT_EQ(counter.cComplete, 1);
        EXPECT_EQ(counter.cHub("kbuildable"), 1);
        EXPECT_EQ(counter.cHub("build_complete"), 1);
        EXPECT_EQ(building.getCWorker(), 0U);
        if (c.payer == Payer::Stones) {
            EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Gem), 0);
            // Still the starting amount, which also shows that the stone case finished before the
            // refill at step 40.
            EXPECT_EQ(testLumber().getValue(), 120);
        } else {
            // Conservation check: Lumber left plus Lumber built into the first cost equals Lumber
            // supplied. The tolerance absorbs rounding from many small payments.
            EXPECT_NEAR(testLumber().getValue() + building.getValueBuiltForAttrC(*kind->getBuildPhaseAt(0)->getRgAttrCRes()[0]),
                        lumberGiven, 1e-9)
                << "what was paid came out of the stock, no more";
        }
        EXPECT_TRUE(building.fNeedsCollected());
        // The kind is destroyed at the end of each pass, so the building placed from it has to go
        // first.
        buildings.clear();
    }
}

// One payment against one cost, chosen to fall on either side of the finishing threshold.
struct ThresholdCase {
    double total;
    double paid;
    bool fFinished;
    friend std::ostream& operator<<(std::ostream& os, const ThresholdCase& c) {
        return os << c.paid << " of " << c.total;
    }
};

TEST_F(BuildingTest, ALevelFinishesOnceMoreThanNinetyNineNinetyNinePercentIsPaid) {
    // The limit is strict. 999950 of 1000000 is 99.995 % and finishes, while 9999 of 10000 is
    // exactly 99.99 % and does not.
    for (const ThresholdCase& c : {ThresholdCase{1e6, 999950, true}, ThresholdCase{1e4, 9999, false},
                                   ThresholdCase{1e4, 10000, true}}) {
        SCOPED_TRACE(c);
        auto kind = makeTestKind({{&testStone(), c.total}});
        Building& building = place(*kind);
        // With the last argument false the payment counts in full although the stock holds no
        // Stone, so the case needs no supply.
        building.addBuildProgress(c.paid, false, &testStone(), false);
        EXPECT_EQ(building.fPhaseFinished(), c.fFinished);
        EXPECT_EQ(testStone().getValue(), 0) << "nothing taken without fSubtractValue";
        buildings.clear();
    }
}

struct ShownCase {
    const char* name;
    int shown;  // index into the buildings placed, -1 for none
    // Turned into a maxCanBuild of 5 or 1 below. Only when copies stack does showing one of them
    // silence the notice for another.
    bool fStackable;
    bool fNotice;
    friend std::ostream& operator<<(std::ostream& os, const ShownCase& c) { return os << c.name; }
};

TEST_F(BuildingTest, TheFinishNoticeIsLeftOutForTheBuildingOrStackOnTheHud) {
    // The hook captures this pointer by reference, so assigning it in the loop changes what counts
    // as shown without installing the hooks again.
    const Workable* shown = nullptr;
    DispatcherHooks hooks;
    hooks.fCheevoLoaded = [] { return true; };
    hooks.workableShown = [&shown] { return shown; };
    Dispatcher::setHooks(std::move(hooks));
    for (const ShownCase& c : {ShownCase{"nothing shown", -1, false, true}, ShownCase{"this one", 0, false, false},
                               ShownCase{"another of its kind", 1, false, true},
                               ShownCase{"another of its stack", 1, true, false}}) {
        SCOPED_TRACE(c);
        auto kind = makeTestKind({{&testStone(), 10}}, {.maxCanBuild = c.fStackable ? 5 : 1});
        Building& building = place(*kind);
        // The second copy exists so that index 1 refers to a real building. Only the first copy is
        // ever paid.
        place(*kind);
        shown = c.shown < 0 ? nullptr : buildings[c.shown].get();
        // Drops messages from earlier cases and from placing, so the count below covers this
        // finish alone.
        told->bottoms.clear();
        building.addBuildProgress(10, false, &testStone(), false);
        ASSERT_TRUE(building.fPhaseFinished());
        const auto texts = told->bottomTexts();
        // Counts the exact notice text instead of the number of messages, so unrelated messages do
        // not disturb the result.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), LS("building.has_finished", kind->nameDisplay())),
                  c.fNotice ? 1 : 0);
        // Reset before the buildings are destroyed, or the hook would hand out a pointer to a
        // building that no longer exists.
        shown = nullptr;
        buildings.clear();
    }
}

// When no resource is named, the payment picks a cost the stock can cover. Naming one, as the
// second half does, directs the payment to that cost.
TEST_F(BuildingTest, APaymentGoesToWhatCanBePaidAndStopsAtWhatIsNeeded) {
    auto kind = makeTestKind({{&testLumber(), 100}, {&testStone(), 100}});
    testStone().setValue(500);
    Building& building = place(*kind);
    // 60 payments of 2 ask for 120, but Stone needs only 100, so the last ten find nothing to pay.
    // Lumber has no stock and stays untouched.
    for (int i = 0; i < 60; ++i) building.addBuildProgress(2);
    EXPECT_EQ(building.getValueLeftForResource(testStone()), 0) << "only Stone was in stock";
    EXPECT_EQ(building.getValueLeftForResource(testLumber()), 100);
    EXPECT_EQ(building.kresourceLastAdded, &testLumber()) << "the last unfinished cost once nothing can be paid";
    EXPECT_EQ(building.addBuildProgress(2), 0);
    EXPECT_FALSE(building.fCanAdd());
    // Funded first, so that the refusal comes from the missing Lumber, as the message checked
    // below confirms.
    fund(1e6, 10);
    EXPECT_FALSE(building.addWorker());
    EXPECT_EQ(told->bottomTexts().back(), LS("building.resource_error"));

    testLumber().setValue(1000);
    // The threshold applies to the sum of all costs. Here 199.97 of 200 is paid, or 99.985 %;
    // another 0.02 makes 199.99, or 99.995 %, and the level finishes with 99.99 Lumber taken from
    // 1000.
    building.addBuildProgress(99.97, false, &testLumber());
    EXPECT_FALSE(building.fPhaseFinished()) << "99.99 % of the total is not enough";
    building.addBuildProgress(0.02, false, &testLumber());
    EXPECT_TRUE(building.fPhaseFinished()) << "the last hundredth is never asked for";
    EXPECT_NEAR(testLumber().getValue(), 900.01, 1e-9);
}

TEST_F(BuildingTest, WhatIsPaidCountsOnTheTotalScoreBoards) {
    // One board that should score and two that each lack a condition: the second is not open to
    // join, the third is not a total score board.
    Kleaderboard total("Total", "Total", 900, {.fTotalScore = true, .fCanJoinDefault = true});
    Kleaderboard closed("Closed", "Closed", 901, {.fTotalScore = true});
    Kleaderboard other("Main", "Main", 902, {.fNewSystem = true});
    const std::vector<Kleaderboard*> boards = Kleaderboard::rg();
    // rg() returns the global list itself, so this assignment makes these three the boards that
    // payments reach. The earlier list is put back at the end.
    Kleaderboard::rg() = {&total, &closed, &other};
    auto kind = makeTestKind({{&testStone(), 100}});
    testStone().setValue(30);
    Building& building = place(*kind);
    // With 30 in stock the first call pays 20 and the second only 10, so the score must be 30 and
    // not the 40 asked for.
    building.addBuildProgress(20);
    building.addBuildProgress(20);
    // The score is stored in scaled form and has to be multiplied by the salt before it can be
    // compared with an amount paid.
    EXPECT_NEAR(total.scoreStored() * Gconst::scoreLeaderboardSalt, 30, 1e-9) << "what the stock gave, not what was asked";
    EXPECT_EQ(closed.scoreStored(), 0) << "a board the player may not join";
    EXPECT_EQ(other.scoreStored(), 0);
    Kleaderboard::rg() = boards;
}

TEST_F(BuildingTest, ATapPaysAtMostWhatTheCostStillNeeds) {
    auto kind = makeTestKind({{&testStone(), 1000}});
    testStone().setValue(5000);
    Building& building = place(*kind);
    // Leaves 7 of 1000 unpaid, so the next tap of 20 returns 7 and the stock falls by 1000 in all,
    // from 5000 to 4000.
    building.addBuildProgress(993, false, &testStone());
    EXPECT_EQ(building.addBuildProgress(20), 7);
    EXPECT_EQ(testStone().getValue(), 4000);

    // Paid beyond a cost that has since shrunk: nothing more is paid and nothing is taken.
    auto shrinking = makeTestKind({{&testStone(), 1000}, {&testLumber(), 1000}});
    Building& overpaid = place(*shrinking);
    overpaid.addBuildProgress(600, false, &testStone());
    // The cost belongs to the kind, so lowering it reaches the building already placed. 600 is now
    // paid against 500, and the amount left must be treated as 0, not as -100, or the next payment
    // would give Stone back.
    shrinking->getBuildPhaseAt(0)->getRgAttrCRes()[0]->setValue(500);
    EXPECT_EQ(overpaid.addBuildProgress(50, false, &testStone()), 0);
    // A payment that is not a number must count as 0. Otherwise it would spread into the stock and
    // the progress, where every later sum would also be NaN.
    EXPECT_EQ(overpaid.addBuildProgress(std::nan(""), false, &testLumber()), 0);
    EXPECT_EQ(testStone().getValue(), 3400);
    // Returns the 600 - 500 = 100 paid too much, taking the stock from 3400 to 3500.
    overpaid.updateOverCost();
    EXPECT_EQ(testStone().getValue(), 3500) << "the excess comes back";
    EXPECT_EQ(overpaid.getValueLeftForResource(testStone()), 0);
}

TEST_F(BuildingTest, TheMultiplierAltarFinishesOnItsFirstTapAndTakesNoWorkers) {
    Building& altar = place(*Kbuilding::Altar, 1);
    EXPECT_FALSE(altar.fWorkableCurrent());
    Player::inst().setMultiplierMining(10);
    // The return value is the resource amount paid, which is 0 here even though the call finishes
    // the altar. It cannot be used to tell whether a tap had an effect.
    EXPECT_EQ(altar.addBuildProgress(1), 0);
    EXPECT_TRUE(altar.fPhaseFinished());
    EXPECT_EQ(Player::inst().multiplierMiningTrue(), 9) << "finishing cut the multipliers";
}

TEST_F(BuildingTest, CollectingGrantsOnceAndAWorkerOnAFinishedBuildingGoesHome) {
    int cGranted = 0;
    // The benefit is a plain callback, so the test can count how often collecting really grants
    // it.
    auto kind = makeTestKind({{&testStone(), 10}}, {}, &Kbuildcat::Basic,
                             {std::make_shared<AttrBBasic>("gift", [&] { ++cGranted; })});
    testStone().setValue(10);
    Building& building = place(*kind);
    building.addBuildProgress(10);
    ASSERT_TRUE(building.fNeedsCollected());
    building.triggerBuildAttributes();
    // The second call must do nothing, because the benefit of this completion has already been
    // collected.
    building.triggerBuildAttributes();
    EXPECT_EQ(cGranted, 1);
    EXPECT_FALSE(building.fNeedsCollected());
    fund(1e6, 10);
    EXPECT_FALSE(building.addWorker()) << "a finished building that does not refine takes no worker";
    // Passing true puts the worker in despite the refusal just seen. The next tick has to notice
    // that there is no work and send it home.
    ASSERT_TRUE(building.addWorker(true));
    tick();
    EXPECT_EQ(building.getCWorker(), 0U);
}

TEST_F(BuildingTest, CollectedCopiesFoldIntoTheOriginalAndRaiseTheNextPrice) {
    Kbuildable& farm = *Kbuilding::FarmBasic;
    // A reference to the live cost, so each later value() shows the price after the latest
    // completion.
    const AttrCRes& cost = *farm.getBuildPhaseAt(0)->getRgAttrCRes().front();
    testLumber().setValue(10000);
    Building& first = place(farm);
    first.addBuildProgress(150);
    first.triggerBuildAttributes();
    EXPECT_EQ(first.getCComplete(), 1);
    // Each completion multiplies the price by 1.25: 150 becomes 187.5, then 234.375 after the
    // second.
    EXPECT_DOUBLE_EQ(cost.value(), 187.5);

    Building& second = place(farm);
    second.addBuildProgress(187.5);
    second.triggerBuildAttributes();
    EXPECT_EQ(first.getCComplete(), 2);
    EXPECT_DOUBLE_EQ(cost.value(), 234.375);
    // The player's list holds plain pointers while the fixture's list owns the objects, so a
    // merged copy leaves the former without being destroyed.
    EXPECT_EQ(Player::inst().rgbuilding, std::vector<Building*>{&first}) << "the copy left the owner's list";
    EXPECT_EQ(Player::inst().cKbuildableComplete(farm, 0), 2);

    const double woolTotal = KresourceConfined::Wool.getValueCanHarvestTotal();
    // Adds 3 completions to the 2 already counted without another payment. The price follows to
    // 150 * 1.25^5, and the Wool total grows by 300, which is 100 for each added completion.
    first.autoComplete(3, true, true);
    EXPECT_EQ(first.getCComplete(), 5);
    EXPECT_DOUBLE_EQ(cost.value(), 150 * std::pow(1.25, 5));
    EXPECT_DOUBLE_EQ(KresourceConfined::Wool.getValueCanHarvestTotal() - woolTotal, 300)
        << "each benefit triggered three more times";
}

// Whichever copy is collected first becomes the original, whatever the order of placing. The later
// one adds to its count and leaves the list.
TEST_F(BuildingTest, ACopyFinishedFirstBecomesTheOriginal) {
    Kbuildable& keep = *Kbuilding::Keep;
    testLumber().setValue(1e6);
    testStone().setValue(1e6);
    Building& early = place(keep);
    Building& late = place(keep);
    late.addBuildProgress(400, false, &testLumber());
    late.addBuildProgress(300, false, &testStone());
    late.triggerBuildAttributes();
    EXPECT_EQ(late.getCComplete(), 1);
    // 1000 of each is deliberately more than needed. A payment is capped at what the cost still
    // lacks, so the test does not depend on the price after the first completion.
    early.addBuildProgress(1000, false, &testLumber());
    early.addBuildProgress(1000, false, &testStone());
    early.triggerBuildAttributes();
    EXPECT_EQ(late.getCComplete(), 2);
    EXPECT_EQ(Player::inst().rgbuilding, std::vector<Building*>{&late});
}

// One row per recipe: what a refinery makes, from which source, on which fuel, and the rates
// expected for a single worker.
struct RefineCase {
    const char* name;
    // Holds the address of the static pointer, which is followed only after newGame() has run for
    // the case.
    Kbuilding** kind;
    Kresource* product;
    Kresource* source;
    Kresource* fuel;
    Kresource* brickworks;  // the product chosen for the Brickworks
    double made;            // per second of one refiner of work 2
    // Excludes the fuel, which is checked separately even when source and fuel are the same
    // resource.
    double sourceUsed;
    friend std::ostream& operator<<(std::ostream& os, const RefineCase& c) { return os << c.name; }
};

TEST_F(BuildingTest, FinishedRefineriesTurnTheirSourceIntoTheirProduct) {
    Kresource* coal = &Kresource::Coal;
    Kresource* oil = &KresourceRefined::Oil;
    Kresource* gold = &Kresource::Gold;
    Kresource* clay = &Kresource::Clay;
    Kresource* wool = &KresourceConfined::Wool;
    // In these rows Oil doubles the output of cloth, Coin and paper. For Marble it halves the Clay
    // used instead: 4 on Coal, 2 on Oil, for the same 2 made.
    const std::vector<RefineCase> cases{
        {"cloth on coal", &Kbuilding::ClothFactory, &KresourceRefined::Cloth, wool, coal, nullptr, 2, 2},
        {"cloth on oil", &Kbuilding::ClothFactory, &KresourceRefined::Cloth, wool, oil, nullptr, 4, 2},
        {"coin on coal", &Kbuilding::Treasury, &KresourceRefined::Coin, gold, coal, nullptr, 20, 2},
        {"coin on oil", &Kbuilding::Treasury, &KresourceRefined::Coin, gold, oil, nullptr, 40, 2},
        {"oil from coal", &Kbuilding::OilRefinery, oil, coal, coal, nullptr, 2, 2},
        {"paper on coal", &Kbuilding::PaperMill, &KresourceRefined::Paper, &testLumber(), coal, nullptr, 2, 2},
        {"paper on oil", &Kbuilding::PaperMill, &KresourceRefined::Paper, &testLumber(), oil, nullptr, 4, 2},
        {"marble from clay", &Kbuilding::BrickWorks, &Kresource::Marble, clay, coal, &Kresource::Marble, 2, 4},
        {"marble on oil", &Kbuilding::BrickWorks, &Kresource::Marble, clay, oil, &Kresource::Marble, 2, 2},
        {"stone from clay", &Kbuilding::BrickWorks, &testStone(), clay, coal, &testStone(), 4, 2},
    };
    for (const RefineCase& c : cases) {
        SCOPED_TRACE(c);
        newGame();
        fresh();
        Player& player = Player::inst();
        // A new game refines on Coal, so only the Oil rows need the switch. The assertion after it
        // guards that assumption.
        if (c.fuel == oil) player.switchKresourceRefine();
        ASSERT_EQ(player.kresourceRefine, c.fuel);
        player.kresourceBrickworks = c.brickworks;
        Building& refinery = place(**c.kind);
        refinery.autoComplete(1, true);
        fund(1e6, 10);
        // Set after the refinery is completed, so both stocks start the measured second at exactly
        // 1000.
        for (Kresource* k : {c.source, c.fuel}) k->setValue(1000);
        ASSERT_TRUE(refinery.addWorker()) << told->bottomTexts().back();
        ASSERT_EQ(refinery.getWorkerTypeUnlocked(), &Kworker::Refiner.workerType());
        // Every rate in the table assumes 2 units of work per second, so a change to the refiner
        // should stop here and not as ten puzzling differences.
        ASSERT_EQ(refinery.getWorkPerSecond(), 2);
        const double product = c.product->getValue();
        const double coinBefore = KresourceRefined::Coin.getValue();
        tick();
        const double pay = Kworker::Refiner.workerType().dcoinPerSecond();
        // The worker's pay comes out of the same Coin stock, so a treasury's gain is the output
        // less the pay. Other products show their full output.
        EXPECT_DOUBLE_EQ(c.product->getValue() - product, c.made - (c.product == &KresourceRefined::Coin ? pay : 0));
        if (c.source == c.fuel) {
            // With Coal as both source and fuel, the two uses add up: 2 + 2 = 4 taken from the one
            // stock.
            EXPECT_DOUBLE_EQ(1000 - c.source->getValue(), c.sourceUsed + 2);
        } else {
            EXPECT_DOUBLE_EQ(1000 - c.source->getValue(), c.sourceUsed);
            EXPECT_DOUBLE_EQ(1000 - c.fuel->getValue(), 2);
        }
        if (c.product != &KresourceRefined::Coin) {
            EXPECT_DOUBLE_EQ(coinBefore - KresourceRefined::Coin.getValue(), pay);
        }
        // The rate reported for the product is the gross output, without the worker's pay, even
        // for Coin.
        EXPECT_DOUBLE_EQ(refinery.getValueKresourceUsedPerSecond(*c.product), c.made);
        buildings.clear();
    }
}

// A refiner's second takes its whole share of the source: goods are never made from less.
TEST_F(BuildingTest, ARefinerShortOfItsSourceGoesHomeWithoutMakingAnything) {
    Building& treasury = place(*Kbuilding::Treasury);
    treasury.autoComplete(1, true);
    fund(1e6, 10);
    Kresource::Coal.setValue(100);
    // With no Gold at all the worker is refused outright. With 0.5 it is let in, but a second of
    // work needs 2, so the tick sends it home and leaves the 0.5 untouched.
    Kresource::Gold.setValue(0);
    EXPECT_FALSE(treasury.addWorker());
    EXPECT_EQ(told->bottomTexts().back(), LS("building.resource_error.refine"));
    Kresource::Gold.setValue(0.5);
    ASSERT_TRUE(treasury.addWorker());
    const double coinBefore = KresourceRefined::Coin.getValue();
    tick();
    EXPECT_EQ(treasury.getCWorker(), 0U);
    EXPECT_EQ(Kresource::Gold.getValue(), 0.5);
    // At most, not equal, which leaves room for a wage charged during that second.
    EXPECT_LE(KresourceRefined::Coin.getValue(), coinBefore) << "no Coin made from half a Gold";
}

}  // namespace

namespace {

// Three ship levels of 100, 200 and 300 Stone; a ship moves one object from level to level.
std::unique_ptr<Kship> makeTestShip() {
    std::vector<std::unique_ptr<BuildPhaseShip>> levels;
    for (double stoneCost : {100.0, 200.0, 300.0})
        levels.push_back(std::make_unique<BuildPhaseShip>(
            1, 1, 1000, std::vector<std::shared_ptr<AttrC>>{std::make_shared<AttrCRes>(Kresource::Stone, stoneCost)}));
    // The flag is static and thus shared by every kind, so it is raised only while this ship is
    // constructed and lowered before returning.
    Kspecialevent::fOverrideInit = true;
    auto ship = std::make_unique<Kship>("Test Ship", "kship.knarr", "", std::move(levels));
    Kspecialevent::fOverrideInit = false;
    return ship;
}

TEST_F(BuildingTest, AShipUpgradesToTheLastLevelOfTheCycleAndACancelRefundsTheNewLevel) {
    auto kind = makeTestShip();
    testStone().setValue(1000);
    Building& ship = place(*kind);
    ship.addBuildProgress(100);
    ship.triggerBuildAttributes();
    ASSERT_TRUE(ship.fCanUpgrade());
    // Keeps the same object and moves it to the next level, which starts unfinished with its own
    // cost.
    ship.upgrade();
    EXPECT_EQ(ship.level(), 1);
    EXPECT_FALSE(ship.fPhaseFinished());
    // Pays 150 of the 200 for level 1, so the stock goes 1000, 900, 750. Cancelling returns the
    // 150 but not the 100 spent on level 0.
    ship.addBuildProgress(150);
    EXPECT_EQ(testStone().getValue(), 750);
    ship.cancelUpgrade();
    EXPECT_EQ(testStone().getValue(), 900) << "exactly what the new level was paid";
    EXPECT_EQ(ship.level(), 0);
    // The restored level still counts as collected, so a cancelled upgrade cannot be used to
    // collect it twice.
    EXPECT_TRUE(ship.fAttrbCollected());
    // Goes from level 0 straight to level 2, the last one, in a single call.
    ship.debugUpgrade();
    EXPECT_EQ(ship.level(), 2);
    EXPECT_FALSE(ship.fCanUpgrade()) << "the last level of the cycle";
}

TEST_F(BuildingTest, TheAnimatedFillFinishesWithoutTakingTheStock) {
    auto kind = makeTestKind({{&testLumber(), 300}, {&testStone(), 600}});
    testStone().setValue(5);
    Building& building = place(*kind);
    int cSteps = 0;
    // Counts view updates to show that the fill goes up in many small steps instead of one jump.
    plat::ScopedListener sub(building.events(), "update_view", [&](plat::Event&) { ++cSteps; });
    building.autoFinish();
    EXPECT_TRUE(building.fPhaseFinished());
    EXPECT_GE(cSteps, 30);
    // The costs of 300 and 600 far exceed the stocks, so finishing with them unchanged shows the
    // fill is not paid from them.
    EXPECT_EQ(testStone().getValue(), 5);
    EXPECT_EQ(testLumber().getValue(), 0);
}

// Pays every cost without taking from the stock, then collects.
void completeByPaying(Building& building) {
    // Each cost is paid at its current price and without touching the stock, so no supply has to
    // be set up. Collecting comes last because the level must be finished first.
    for (AttrCRes* cost : building.getPhaseCurrent().getRgAttrCRes())
        building.addBuildProgress(cost->value(), false, &cost->kresource, false);
    building.triggerBuildAttributes();
}

TEST_F(BuildingTest, FindersPreferTheRightBuildingAndALibraryCountsFromItsSecondCompletion) {
    Player& player = Player::inst();
    Kbuildable& library = *Kbuilding::Library;
    Building& first = place(library);
    EXPECT_EQ(player.findBuilding(library, 0), &first);
    EXPECT_FALSE(player.fKbuildableComplete(library, 0));
    // Automatic completion is refused here, so the tests have to pay for a Library to complete it.
    first.autoComplete(1, true);
    EXPECT_FALSE(first.fPhaseFinished()) << "a research level is never completed without payment";
    completeByPaying(first);
    EXPECT_FALSE(player.fKbuildableComplete(library, 0)) << "one completion of a Library that stacks";
    // The second copy merges into the first and brings its count to 2, the point from which this
    // Library counts as complete.
    completeByPaying(place(library));
    EXPECT_TRUE(player.fKbuildableComplete(library, 0));
    // With an unfinished third copy present the finders differ: findBuilding returns the one still
    // to be worked on, findBuildingOriginal the one that carries the count.
    Building& next = place(library);
    EXPECT_EQ(player.findBuilding(library, 0), &next) << "the unfinished one is worked on";
    EXPECT_EQ(player.findBuildingOriginal(library, 0), &first);
    EXPECT_EQ(player.findCBuildingComplete(library, 0), 2);

    Building& altar = place(*Kbuilding::Altar);
    // Without further arguments the building is finished but left uncollected, which is the state
    // the waiting lists are about.
    altar.autoComplete();
    EXPECT_TRUE(altar.fNeedsCollected());
    const auto waiting = player.getRgBuildingNotCollected();
    EXPECT_EQ(std::count(waiting.begin(), waiting.end(), &altar), 0) << "altars wait in their own list";
    // A level outside the kind's range is rejected when placing, both above the last level and
    // below 0.
    EXPECT_THROW(place(*Kbuilding::Keep, 9), std::invalid_argument);
    EXPECT_THROW(place(*Kbuilding::Keep, -1), std::invalid_argument);
}

}  // namespace

namespace {

TEST_F(BuildingTest, FindersOverCategoriesLevelsAndCopies) {
    Player& player = Player::inst();
    // Creates the plus copies of the kinds. It must come before the lookup of Keep+ by name.
    Kbuildable::updateNewGamePlus(1);
    Kbuildable& keepPlus = *Kbuildable::fromName("Keep+");
    Building& guild = place(*Kbuilding::SailingSchool);
    Building& keep2 = place(*Kbuilding::Keep, 2);
    keep2.autoComplete();
    Building& keep1 = place(keepPlus, 1);
    keep1.autoComplete();
    // Left unfinished on purpose, so that the highest finished level stays 2 and the questions
    // about level 3 are answered with no.
    place(*Kbuilding::Keep, 3);
    Building& knarr = place(*Kship::Knarr);
    knarr.autoComplete();
    // Placing puts the ship into the building list. It was placed last, so pop_back removes
    // exactly that entry before the ship joins the list the ship finders use.
    player.rgbuilding.pop_back();
    player.rgship.push_back(&knarr);

    EXPECT_EQ(player.findBuildingWithCat(Kbuildcat::Guilds, false), &guild);
    EXPECT_EQ(player.findBuildingWithCat(Kbuildcat::Guilds, true), nullptr);
    EXPECT_EQ(player.findBuildingWithCat(Kbuildcat::Basic, true), &keep2) << "the first finished one";
    EXPECT_EQ(player.findLevelHighest(*Kbuilding::Keep), 2) << "copies count, unfinished levels do not";
    EXPECT_EQ(player.findLevelHighest(*Kbuilding::Inn), -1);
    EXPECT_TRUE(player.fBuildingCompletedAnyNGP(*Kbuilding::Keep, 1));
    EXPECT_FALSE(player.fBuildingCompletedAnyNGP(*Kbuilding::Keep, 3));
    EXPECT_EQ(player.findShips(*Kship::Knarr), std::vector<Building*>{&knarr});
    EXPECT_EQ(player.getKbuildableAmountBuilt(*Kbuilding::Keep), 1) << "the first one's count";
    // A null category means any category. The optional third argument selects the plus copies,
    // which is how the Keep+ at level 1 is found in the next check.
    EXPECT_EQ(player.getCBuildCompleteAtLevel(2, nullptr), 1);
    EXPECT_EQ(player.getCBuildCompleteAtLevel(1, nullptr, 1), 1);
    EXPECT_EQ(player.getCBuildCompleteAtLevel(0, &Kbuildcat::Ship), 1);
    EXPECT_EQ(player.cKbuildableComplete(*Kship::Knarr, 0), 1);
    EXPECT_TRUE(player.fKbuildableComplete(*Kship::Knarr, 0));
    EXPECT_FALSE(player.fBuildingCompleted(*Kbuilding::Keep, 3));
    player.rgship.clear();
    Kbuildable::removeNewGamePlus(0);
}

TEST_F(BuildingTest, AListenerForAnyLevelOfAKindHearsItsNewGamePlusCopiesAndNoOtherKind) {
    Kbuildable::updateNewGamePlus(1);
    Kbuildable* keepPlus = Kbuilding::Keep->getKbuildablePlus(1);
    ASSERT_NE(keepPlus, nullptr);
    ASSERT_NE(keepPlus, Kbuilding::Keep);
    const Kbuildable* keep = Kbuilding::Keep;
    // Runs in both directions, listening for the base kind and for its plus copy, since either may
    // be the one named by a listener.
    for (const Kbuildable* wanted : {keep, static_cast<const Kbuildable*>(keepPlus)}) {
        SCOPED_TRACE(wanted->getName());
        int cHeard = 0;
        // Level -1 stands for any level. This listener adds 1 and the one for level 3 adds 10, so
        // the total tells which of them heard the message: 1, 10, or 11 for both.
        const plat::ScopedListener any =
            Dispatcher::listen(hub::kbuildable, {.kbuildable = wanted, .level = -1}, [&] { ++cHeard; });
        const plat::ScopedListener fixed =
            Dispatcher::listen(hub::kbuildable, {.kbuildable = wanted, .level = 3}, [&] { cHeard += 10; });
        Dispatcher::dispatch(hub::kbuildable, {.kbuildable = Kbuilding::Inn, .level = 3, .count = 1});
        EXPECT_EQ(cHeard, 0) << "another kind";
        const Kbuildable* other = wanted == keep ? keepPlus : keep;
        // Sends level 3, the very level the second listener waits for, so its silence is due to
        // the kind being the other copy and not to the level.
        Dispatcher::dispatch(hub::kbuildable, {.kbuildable = other, .level = 3, .count = 1});
        EXPECT_EQ(cHeard, 1) << "only the listener for any level hears the other copy";
    }
    Kbuildable::removeNewGamePlus(0);
}

}  // namespace
