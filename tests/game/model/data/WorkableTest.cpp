/*
 * Checks the life of workers on a workable: the conditions for adding one, the population and coin
 * they use, the gains they bring each tick, and the events and messages that follow. Most tests
 * fund a new game, put workers on the shared Stone and Coal resources and advance the game with
 * tick. Those resources are static, so a test that changes something a reset leaves alone has to
 * put it back itself. The last test uses a Mine of its own to cover a listener that outlives the
 * object it listens to.
 */
#include "EconomyFixture.h"

#include "app/LangH.h"
#include "data/Kfont.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "helpers/Dispatcher.h"
#include "helpers/EventStrings.h"

#include <memory>
#include <string>

namespace {

class WorkableTest : public EconomyTest {};

// The workers elsewhere are placed on Stone and the add under test is made on Coal, which shows
// that the limit counts workers across workables.
struct AddCase {
    const char* name;
    double coin;
    double population;
    int cWorkerElsewhere;
    std::string expectedError;  // empty: the add passes
};

TEST_F(WorkableTest, AddRuleNamesTheFirstFailingCondition) {
    const std::vector<AddCase> cases{
        {"coin first, though population fails too", 0.5, 0, 0, LS("worker.error_coin")},
        {"population", 10, 0.5, 0, LS("worker.error_population", Kfont::formatInteger(1, nullptr, true))},
        {"the 100th worker fits", 1000, 200, 99, ""},
        {"the 101st is refused on any workable", 1000, 200, 100, LS("worker.error_workermax", 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        // Each worker on Stone holds one population, so funding the sum leaves exactly
        // c.population free. In the last case 300 are funded and 100 are taken. The 200 left over
        // mean that only the worker limit can refuse.
        fund(1000, c.population + c.cWorkerElsewhere);
        for (int i = 0; i < c.cWorkerElsewhere; ++i) ASSERT_TRUE(Kresource::Stone.addWorker());
        // The case's coin is set only after the Stone workers are in, since a low amount would
        // have refused them as well.
        coin().setValue(c.coin);
        const bool fAdded = Kresource::Coal.addWorker();
        EXPECT_EQ(fAdded, c.expectedError.empty());
        if (c.expectedError.empty()) {
            EXPECT_TRUE(told->bottoms.empty());
        } else {
            // A refusal is told once, as an unimportant message, and leaves Coal without a worker.
            ASSERT_EQ(told->bottoms.size(), 1U);
            EXPECT_EQ(told->bottoms[0].text, c.expectedError);
            EXPECT_FALSE(told->bottoms[0].fImportant);
            EXPECT_EQ(Kresource::Coal.getCWorker(), 0U);
        }
        EXPECT_TRUE(Kresource::Coal.stError().empty());
    }
}

TEST_F(WorkableTest, WorkersHoldTheirPopulationUntilTheyLeave) {
    fund(100, 3);
    ASSERT_TRUE(Kresource::Stone.addWorker());
    ASSERT_TRUE(Kresource::Stone.addWorker());
    EXPECT_EQ(population().getValueUsed(), 2);
    EXPECT_EQ(Workable::getCWorkerTotal(), 2U);
    Kresource::Stone.removeWorker(false);
    EXPECT_EQ(population().getValueUsed(), 1);
    Kresource::Stone.removeWorkers(true);
    EXPECT_EQ(population().getValueUsed(), 0);
    // The previous count is the one just before the last removal, here 1, and not the 2 workers
    // there were at first.
    EXPECT_EQ(Kresource::Stone.cWorkerPrev(), 1);
}

TEST_F(WorkableTest, TicksRunInSubscriptionOrderAndAnEmptyTickUnsubscribes) {
    fund(1000, 10);
    // Declared before the listeners that write to it, so it is destroyed after them.
    std::vector<std::string> order;
    plat::ScopedListener subStone(Kresource::Stone.events(), Kworker::EVENT_CHANGE,
                                  [&](const plat::Event&) { order.push_back("Stone"); });
    plat::ScopedListener subCoal(Kresource::Coal.events(), Kworker::EVENT_CHANGE,
                                 [&](const plat::Event&) { order.push_back("Coal"); });
    ASSERT_TRUE(Kresource::Stone.addWorker());
    // The probe joins the timer between Stone's first worker and Coal's, so its place in the order
    // shows that a workable subscribes when it gets its first worker.
    auto probe = TimerGlobalSeconds::addEventListener([&] { order.push_back("probe"); });
    ASSERT_TRUE(Kresource::Coal.addWorker());
    tick();
    EXPECT_EQ(order, (std::vector<std::string>{"Stone", "probe", "Coal"}));

    Kresource::Stone.removeWorkers(true);
    order.clear();
    tick();
    EXPECT_EQ(order, (std::vector<std::string>{"probe", "Coal"})) << "an empty tick raises nothing";
    // Without workers Stone has left the timer, which means its old place is given up.
    EXPECT_FALSE(Kresource::Stone.fTimerWorkSubscribed());

    ASSERT_TRUE(Kresource::Stone.addWorker());
    order.clear();
    tick();
    // Stone has subscribed anew and therefore runs last, behind the probe and Coal, where it ran
    // first before.
    EXPECT_EQ(order, (std::vector<std::string>{"probe", "Coal", "Stone"}));
}

TEST_F(WorkableTest, TickHandsOutItsGainsOnce) {
    fund(1000, 10);
    ASSERT_TRUE(Kresource::Stone.addWorker());
    ASSERT_TRUE(Kresource::Stone.addWorker());
    std::vector<double> gains;
    plat::ScopedListener sub(Kresource::Stone.events(), Kworker::EVENT_CHANGE, [&](const plat::Event& e) {
        // A fatal failure only leaves the lambda, which is enough to keep the next line from using
        // a null map.
        ASSERT_NE(eventData(e).mpkresource_value, nullptr);
        gains.push_back(eventData(e).mpkresource_value->at(&Kresource::Stone));
    });
    tick(2);
    // Two workers bring 2 Stone each, so 4 a tick and 8 after two ticks. Gains handed out twice
    // would show as 16. The coin falls by 1 per worker and tick: 1000 - 2 × 2 = 996.
    EXPECT_EQ(gains, (std::vector<double>{4, 4}));
    EXPECT_EQ(Kresource::Stone.getValue(), 8);
    EXPECT_EQ(coin().getValue(), 996);
    EXPECT_EQ(Kresource::Experience.getValue(), 8);
}

TEST_F(WorkableTest, RemovingAllWorkersReportsOnTheHubUnlessSkipped) {
    fund(1000, 10);
    std::vector<Workable*> removed;
    auto sub = Dispatcher::listen(hub::workersRemoved, [&](const EventData& e) { removed.push_back(e.workable); });
    ASSERT_TRUE(Kresource::Stone.addWorker());
    // Passing true removes the workers silently: neither the hub event nor the message to the
    // player is sent.
    Kresource::Stone.removeWorkers(true);
    EXPECT_TRUE(removed.empty());
    EXPECT_TRUE(told->bottoms.empty());

    ASSERT_TRUE(Kresource::Stone.addWorker());
    ASSERT_TRUE(Kresource::Stone.addWorker());
    Kresource::Stone.removeWorkers();
    EXPECT_EQ(removed, std::vector<Workable*>{&Kresource::Stone});
    ASSERT_EQ(told->bottoms.size(), 1U);
    EXPECT_TRUE(told->bottoms[0].fImportant);
    // The message names 2 workers, so the count has to be taken before they are removed.
    EXPECT_EQ(told->bottoms[0].text,
              LS("mine.worker_remove", 2, Kworker::Miner.nameDisplay(), "Stone"));
}

TEST_F(WorkableTest, TheNextWorkerIsOfTheTypeLastRemoved) {
    fund(1000, 10);
    WorkerType& builder = Kworker::Builder.workerType();
    ASSERT_TRUE(Kresource::Stone.addWorker(false, &builder));
    Kresource::Stone.removeWorkers(true);
    // No type is given, so the workable falls back on the one it remembers from the removal.
    ASSERT_TRUE(Kresource::Stone.addWorker());
    EXPECT_EQ(Kresource::Stone.getWorkerFirst(), &builder);
    // The remembered type outlives resets; hand Stone back its Miners for the other tests.
    Kresource::Stone.removeWorkers(true);
    // Adding a Miner and removing it again is what overwrites the remembered Builder.
    ASSERT_TRUE(Kresource::Stone.addWorker(false, &miner()));
    Kresource::Stone.removeWorkers(true);
}

TEST_F(WorkableTest, CoinUsedTotalSumsEveryWorkable) {
    fund(1000, 10);
    ASSERT_TRUE(Kresource::Stone.addWorker());
    ASSERT_TRUE(Kresource::Coal.addWorker());
    ASSERT_TRUE(KresourceSupply::Lumber.addWorker());
    // One worker on each of three workables uses 1 coin apiece, and Lumber counts although it
    // belongs to the supply resources.
    EXPECT_EQ(Workable::getCoinUsedTotal(), 3);
    EXPECT_TRUE(Workable::fWorkerUsed()) << "Lumber is always a current job";
}

// Stands for a view: shows a workable's worker count and listens to it for as long as it lives.
struct WorkerBadge {
    // The callback keeps this, so a badge has to stay at its address while it listens; the test
    // holds it by unique_ptr.
    explicit WorkerBadge(Workable& shown)
        : workable(&shown),
          listening(shown.events(), std::string(EventStrings::EVENT_WORKER_CHANGE),
                    [this](plat::Event&) { cWorkers = workable->getCWorker(); }) {}
    // Not owned. It dangles once the workable is destroyed, and only the callback reads it, which
    // can't run after that.
    Workable* workable;
    std::size_t cWorkers = 0;
    // Declared last, so it is built after the members its callback uses and destroyed before them.
    plat::ScopedListener listening;
};

TEST_F(WorkableTest, AViewMayEndItsListeningAfterTheWorkableIsGone) {
    fund(1000, 10);
    for (const bool fResetFirst : {false, true}) {
        SCOPED_TRACE(fResetFirst ? "the view stops listening, then goes" : "the view just goes");
        auto mine = std::make_unique<Mine>(Kmine::CoalMine, 10);
        auto badge = std::make_unique<WorkerBadge>(*mine);
        ASSERT_TRUE(mine->addWorker());
        EXPECT_EQ(badge->cWorkers, 1U);
        mine->removeWorkers(true);
        EXPECT_EQ(badge->cWorkers, 0U);
        mine.reset();  // the model goes first
        // Destroying the workable must already have made the subscription inactive, so that ending
        // it afterwards, by reset or by destruction, has nothing left to touch.
        EXPECT_FALSE(badge->listening.isActive());
        // Neither may reach into the gone workable's listeners.
        if (fResetFirst) badge->listening.reset();
        badge.reset();
    }
}

}  // namespace
