/*
 * Puts the workers menu on a test stage and checks its rows, kind filter, coin label, worker
 * choosers and Go buttons against the jobs themselves. The fixture swaps the static picture
 * sources and the current screen manager for simple ones, so a row needs no assets and Go only
 * records its target. A test usually opens the menu, narrows it with the filter, then reads the
 * list's collection for order or a renderer for what one row shows. Jobs, coin and picture sources
 * are shared state outside the menu, so they are prepared before it opens and cleared after it is
 * gone.
 */
#include "view/menu/SpriteMenuWorkers.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "../../model/support/ShippedLanguage.h"
#include "../WidgetWorld.h"
#include "assets/AssetStore.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/Player.h"
#include "data/Workable.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "data/worker/Kworker.h"
#include "helpers/Dispatcher.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/ui/PickerList.h"
#include "view/PickerListVH.h"
#include "view/ScreenMan.h"
#include "view/SpriteWorkerChooser.h"
#include "view/WorkerPicture.h"
#include "view/building_ui/SpriteBuildingIncomplete.h"
#include "view/menu/BuildablePictures.h"
#include "view/menu/ListWorkers.h"

namespace {

// Remembers where Go sent the player instead of building the scenes.
class WorkersScreenMan : public ScreenMan {
public:
    using ScreenMan::ScreenMan;
    void switchToWorkable(Workable& workable) override { workableShown = &workable; }
    Workable* workableShown = nullptr;
};

// Each test starts with one mine that has a worker, one that has none, and a building under
// construction. With Lumber and Wool that makes four rows, because the mine without a worker is
// not a current job.
class WorkersMenuTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_EQ(language.load(), "");
        ItemRendererVH::resetStandardSize();
        Kbuilding::ensureCatalogue();
        DispatcherHooks hooks;
        hooks.fCheevoLoaded = [] { return true; };
        Dispatcher::setHooks(hooks);
        // Must be this type before a test calls screenman(), which casts the current manager
        // without checking it.
        ScreenMan::current = std::make_unique<WorkersScreenMan>(hud.context);
        WorkerPicture::source = [](const Workable&, WorkerPicture::Callback callback) {
            callback(plat::Texture::fromSource(plat::TextureSource::blank(40, 60)));
        };
        // Normally the picture is handed over before the call returns, so its row is there at
        // once. With holdPictures set the callback is stored instead, and the test decides when
        // and in what order the pictures arrive. The lambda captures the fixture, so it must not
        // stay installed after the test.
        ListWorkers::pictureSource = [this](Workable& workable, ItemVH::Deliver deliver) {
            auto picture = std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(80, 80)));
            if (holdPictures) heldPictures.emplace_back(&workable, std::move(deliver));
            else deliver(std::move(picture));
        };
        // Stock comes before workers, since a job refuses a worker when there is no coin to pay
        // him.
        fund(1000, 100);
        mineWorked = std::make_unique<Mine>(Kmine::Normal);
        mineIdle = std::make_unique<Mine>(Kmine::Normal);
        // This one worker is what gives the mine its row, and what its chooser later shows as "1".
        ASSERT_TRUE(mineWorked->addWorker(true));
        building = std::make_unique<Building>(*Kbuilding::FarmBasic);
        ASSERT_TRUE(building->fWorkableCurrent()) << "a building under construction takes builders";
    }
    void TearDown() override {
        // The menu goes first because its items point at the jobs released below.
        menu.reset();
        mineWorked.reset();
        mineIdle.reset();
        // The player's list is emptied while the building still exists, so it keeps no entry for a
        // building already destroyed.
        Player::inst().rgbuilding.clear();
        building.reset();
        // These are static and would carry over into the next test. Two of the lambdas that tests
        // install refer to the fixture or to a local map, and neither lives that long.
        ListWorkers::pictureSource = {};
        BuildablePictures::imageSource = {};
        WorkerPicture::source = {};
        ScreenMan::current.reset();
        ItemRendererVH::resetStandardSize();
        WidgetTest::TearDown();
    }

    // The first call creates the menu and puts it on the stage; later calls refill the same menu
    // through reinit, as a second visit would.
    void open() {
        if (!menu) {
            menu = std::make_shared<SpriteMenuWorkers>(assetman, hud.context);
            stage().addChild(menu);
        } else {
            menu->reinit();
        }
        // Rows may be filled over several frames, so the world runs for a moment before a test
        // reads them.
        hud.world.advance(0.1);
    }
    // Selects the filter entry named so ("All" or a worker kind's display name).
    void filter(const std::string& text) {
        const auto& picker = *menu->listWork()->picker()->list();
        const auto& entries = picker.dataProvider()->items();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (static_cast<const ItemVH&>(*entries[i]).text == text) {
                // Setting the index on the list itself makes the menu refill its rows, just as a
                // choice by the player does.
                menu->listWork()->picker()->list()->setSelectedIndex(static_cast<int>(i));
                return;
            }
        // FAIL leaves only this helper. The calling test goes on, with the filter it had before.
        FAIL() << "no filter entry " << text;
    }
    // Reads the collection rather than the renderers, so jobs scrolled out of view are included,
    // in list order.
    std::vector<const Workable*> rows() const {
        std::vector<const Workable*> list;
        for (const auto& item : menu->listWork()->listcollection()->items())
            list.push_back(static_cast<const ItemWorkable&>(*item).workable);
        return list;
    }
    // The row showing the job, scrolled into view; none when it has no row.
    ItemRendererWorkable* row(const Workable& workable) {
        ListWorkers& list = *menu->listWork();
        const auto& items = list.listcollection()->items();
        const auto it = std::find_if(items.begin(), items.end(), [&](const auto& item) {
            return static_cast<const ItemWorkable&>(*item).workable == &workable;
        });
        if (it == items.end()) return nullptr;
        // Renderers are looked up only among the rows in view, so the scroll has to be finished
        // and the layout validated before the search below can find this one.
        list.scrollToDisplayIndex(static_cast<std::size_t>(it - items.begin()), 0);
        list.finishScrolling();
        list.validate();
        for (const auto& shown : list.rowsInView())
            if (auto* renderer = dynamic_cast<ItemRendererWorkable*>(shown.get()); renderer && renderer->workable() == &workable)
                return renderer;
        return nullptr;
    }
    // The revealed layer of the job's row picture, when it is a building's.
    std::shared_ptr<plat::Texture> look(const Workable& workable) const {
        // Gives null when the job has no row, when its icon is no container or an empty one, when
        // the first child is not a building picture, and when that picture reveals nothing yet.
        for (const auto& item : menu->listWork()->listcollection()->items()) {
            const auto& row = static_cast<const ItemWorkable&>(*item);
            if (row.workable != &workable) continue;
            const auto* container = dynamic_cast<const plat::DisplayObjectContainer*>(row.dobIcon.get());
            if (!container || container->numChildren() == 0) return nullptr;
            const auto* picture = dynamic_cast<const SpriteBuildingIncomplete*>(container->getChildAt(0).get());
            return picture && picture->imageRevealed() ? picture->imageRevealed()->texture() : nullptr;
        }
        return nullptr;
    }
    // Sends the triggered event directly instead of simulating a touch at the button's position.
    static void press(const std::shared_ptr<plat::Button>& button) {
        button->dispatchEventWith(plat::events::kTriggered, true);
    }
    WorkersScreenMan& screenman() { return static_cast<WorkersScreenMan&>(*ScreenMan::current); }
    // Uses the same number formatting as the label, so a test compares whole strings.
    static std::string coinLabel(double coin) { return "Coin Used Per Second: " + Kfont::formatInteger(coin); }

    ShippedLanguage language;
    AssetStore assetman;
    std::shared_ptr<SpriteMenuWorkers> menu;
    std::unique_ptr<Mine> mineWorked, mineIdle;
    std::unique_ptr<Building> building;
    // Has to be set before open(), since the first fill asks for its pictures there.
    bool holdPictures = false;
    // Pending callbacks in the order they were asked for, each with its job.
    std::vector<std::pair<Workable*, ItemVH::Deliver>> heldPictures;
};

// The flags say which of the fixture's four rows a filter should leave; fResources stands for
// Lumber and Wool together.
struct FilterCase {
    const char* name;
    const Kworker* kworker;  // none: All
    bool fBuilding, fMine, fResources;
};
std::ostream& operator<<(std::ostream& os, const FilterCase& c) { return os << c.name; }

TEST_F(WorkersMenuTest, RowsAreTheCurrentJobsInOrderAndTheFilterKeepsOnlyItsKind) {
    open();
    const std::vector<const Workable*> all{building.get(), mineWorked.get(), &KresourceSupply::Lumber,
                                           &KresourceConfined::Wool};
    EXPECT_EQ(rows(), all) << "the idle mine is left out; Lumber and Wool always come last";

    // All cases run on one open menu, so each filter also has to replace the rows of the one
    // before. Sailors leaves the list empty, and "all" at the end shows that the rows removed
    // earlier come back.
    const std::vector<FilterCase> cases{
        {"builders", &Kworker::Builder, true, false, false},
        {"sailors", &Kworker::Sailor, false, false, false},
        {"miners", &Kworker::Miner, false, true, true},
        {"all", nullptr, true, true, true},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c);
        filter(c.kworker ? c.kworker->nameDisplay() : "All");
        std::vector<const Workable*> expected;
        if (c.fBuilding) expected.push_back(building.get());
        if (c.fMine) expected.push_back(mineWorked.get());
        if (c.fResources) expected.insert(expected.end(), {&KresourceSupply::Lumber, &KresourceConfined::Wool});
        EXPECT_EQ(rows(), expected);
    }

    // The last case left the filter on All, so the mine has a row to look at.
    ItemRendererWorkable* mineRow = row(*mineWorked);
    ASSERT_NE(mineRow, nullptr);
    EXPECT_EQ(mineRow->label()->text(), mineWorked->getStringTitle());
    EXPECT_EQ(mineRow->spriteWorker()->workable(), mineWorked.get());
    EXPECT_EQ(mineRow->spriteWorker()->labelValueWorker()->text(), "1");

    // A job that appears while the menu is closed has its row at the next opening.
    ASSERT_TRUE(mineIdle->addWorker(true));
    open();
    // Four rows before, five now that the second mine has a worker.
    EXPECT_EQ(rows().size(), all.size() + 1);
}

TEST_F(WorkersMenuTest, FillsOverlappingInAnyOrderEndWithExactlyTheLastFiltersRows) {
    holdPictures = true;
    open();
    filter(Kworker::Builder.nameDisplay());
    filter("All");
    filter(Kworker::Miner.nameDisplay());
    // Every fill asks for all its pictures again: 4 for the opening, 1 for builders, 4 for All and
    // 3 for miners, so 12 callbacks are waiting.
    ASSERT_EQ(heldPictures.size(), 4u + 1u + 4u + 3u);
    // The pictures of all four fills come back in a scrambled order.
    std::mt19937 random(31);
    std::shuffle(heldPictures.begin(), heldPictures.end(), random);
    // Nine of the twelve belong to fills that a later filter replaced. Delivering them must add no
    // row, wherever they fall among the three that count.
    for (auto& [workable, deliver] : heldPictures)
        deliver(std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(80, 80))));
    const std::vector<const Workable*> miners{mineWorked.get(), &KresourceSupply::Lumber, &KresourceConfined::Wool};
    EXPECT_EQ(rows(), miners);
}

TEST_F(WorkersMenuTest, RemoveAllSendsEveryWorkerHomeEvenUnderAFilterAndCoinStopsBeingPaid) {
    // With the mine's worker from the fixture, four workers are spread over three jobs, while the
    // builder filter below shows only the building. Removing all therefore has to reach jobs
    // without a row.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(KresourceSupply::Lumber.addWorker(true));
    ASSERT_TRUE(building->addWorker(true));
    open();
    filter(Kworker::Builder.nameDisplay());
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(menu->textfieldCoin()->text(), coinLabel(Workable::getCoinUsedTotal()));
    EXPECT_GT(Workable::getCoinUsedTotal(), 0);
    const double coinBefore = KresourceRefined::Coin.getValue();
    tick(2);
    EXPECT_LT(KresourceRefined::Coin.getValue(), coinBefore) << "the workers are paid each second";

    press(menu->buttonRemoveAll());
    EXPECT_EQ(Workable::getCWorkerTotal(), 0u);
    EXPECT_EQ(menu->textfieldCoin()->text(), coinLabel(0));
    // Read after the removal, so five further seconds must leave exactly this amount.
    const double coinAfter = KresourceRefined::Coin.getValue();
    tick(5);
    EXPECT_DOUBLE_EQ(KresourceRefined::Coin.getValue(), coinAfter);
    EXPECT_EQ(menu->textfieldCoin()->text(), coinLabel(0));
}

// Coin is the stock set just before the press. cWorkerAfter counts on the cases before it: Lumber
// starts with 1 worker, goes to 2, back to 1, and stays at 1 when the third press is refused.
struct ChooserCase {
    const char* name;
    double coin;
    bool fRight;
    std::size_t cWorkerAfter;
};
std::ostream& operator<<(std::ostream& os, const ChooserCase& c) { return os << c.name; }

TEST_F(WorkersMenuTest, EveryChooserPressRewritesTheCoinLabelAndTellsTheHubItWasManagedHere) {
    const std::vector<ChooserCase> cases{
        {"a worker put on", 1000, true, 2},
        {"a worker taken off", 1000, false, 1},
        {"a worker the job refuses for want of coin", 0, true, 1},
    };
    // Declared before the listener that writes into it, so it is destroyed after it.
    std::vector<const Workable*> heard;
    auto listen = Dispatcher::listen(hub::workerManage, [&](const EventData& data) { heard.push_back(data.workable); });
    ASSERT_TRUE(KresourceSupply::Lumber.addWorker(true));
    open();
    for (const ChooserCase& c : cases) {
        SCOPED_TRACE(c);
        heard.clear();
        KresourceRefined::Coin.setValue(c.coin);
        // Looked up again for every case instead of keeping a renderer from the round before.
        ItemRendererWorkable* lumber = row(KresourceSupply::Lumber);
        ASSERT_NE(lumber, nullptr);
        const auto& chooser = *lumber->spriteWorker();
        press(c.fRight ? chooser.buttonRight() : chooser.buttonLeft());
        EXPECT_EQ(KresourceSupply::Lumber.getCWorker(), c.cWorkerAfter);
        EXPECT_EQ(menu->textfieldCoin()->text(), coinLabel(Workable::getCoinUsedTotal()));
        // Exactly one event per press, the refused one included.
        EXPECT_EQ(heard, std::vector<const Workable*>{&KresourceSupply::Lumber});
    }
}

TEST_F(WorkersMenuTest, GoLeadsToTheJobAndTheListIgnoresTouchesUntilItIsRebuilt) {
    open();
    ItemRendererWorkable* mineRow = row(*mineWorked);
    ASSERT_NE(mineRow, nullptr);
    press(mineRow->buttonGo());
    EXPECT_EQ(screenman().workableShown, mineWorked.get());
    // Go turns touches off for the whole list, and only the refill by the next open() turns them
    // on again.
    EXPECT_FALSE(menu->listWork()->touchable());
    open();
    EXPECT_TRUE(menu->listWork()->touchable());

    // A building finished while its row shows keeps the row, without its chooser.
    ItemRendererWorkable* buildingRow = row(*building);
    ASSERT_NE(buildingRow, nullptr);
    ASSERT_TRUE(buildingRow->spriteWorker()->visible());
    // The renderer found above is used again without reopening, so the row itself has to react to
    // the end of the work.
    building->finishBuild();
    EXPECT_FALSE(buildingRow->spriteWorker()->visible());
    EXPECT_EQ(rows().front(), building.get());
}

TEST_F(WorkersMenuTest, ALongListAsksForItsPicturesAFewAFrameAndEndsWithEveryJobInOrder) {
    std::vector<std::unique_ptr<Mine>> mines;
    // Twenty mines and the fixture's four jobs make 24, enough to spread the fill over several
    // frames.
    for (int i = 0; i < 20; ++i) {
        mines.push_back(std::make_unique<Mine>(Kmine::Normal));
        ASSERT_TRUE(mines.back()->addWorker(true));
    }
    const std::size_t cFrame = ListWorkers::kPicturesAFrame;
    // Guards the counts below: after two frames' shares there must still be pictures left to ask
    // for.
    ASSERT_GT(Player::inst().rgworkable().size(), 2 * cFrame + 1);
    // Built by hand because open() also advances the world, which would hide how many rows the
    // first frame alone brings.
    menu = std::make_shared<SpriteMenuWorkers>(assetman, hud.context);
    stage().addChild(menu);
    EXPECT_EQ(rows().size(), cFrame) << "the opening's frame reads the first rows' pictures only";
    EXPECT_TRUE(menu->listWork()->fPicturesToAsk());
    hud.world.advance(1.0 / 60);
    EXPECT_EQ(rows().size(), 2 * cFrame);
    // A job that ends before its picture's turn gets no row.
    mines.back()->removeWorkers();
    // Taken after the mine lost its worker, so 23 jobs are expected and that mine is not among
    // them.
    const std::vector<Workable*> jobs = Player::inst().rgworkable();
    for (int frame = 0; frame < 10; ++frame) hud.world.advance(1.0 / 60);
    EXPECT_EQ(rows(), std::vector<const Workable*>(jobs.begin(), jobs.end()));
    EXPECT_FALSE(menu->listWork()->fPicturesToAsk());

    // A fill started meanwhile is the only one whose rows stay.
    menu->reinit();
    // Follows reinit with no frame between, so the fill for All is cut short while most of its
    // pictures are still to be asked for.
    filter(Kworker::Miner.nameDisplay());
    for (int frame = 0; frame < 10; ++frame) hud.world.advance(1.0 / 60);
    std::vector<const Workable*> miners;
    for (const Workable* job : Player::inst().rgworkable())
        if (job->getKworker() == &Kworker::Miner) miners.push_back(job);
    // Keeps the comparison from passing on a nearly empty list. Nineteen of the new mines still
    // work, and with the fixture's mine, Lumber and Wool that makes 22, against the 20 required.
    ASSERT_GE(miners.size(), mines.size());
    EXPECT_EQ(rows(), miners);
}

TEST_F(WorkersMenuTest, ABuildingRowsPictureIsThePixelsOfItsLevelsPictureAtEveryOpening) {
    // One finished picture per level, kept as the picture sets keep theirs.
    constexpr std::uint32_t kLevel0 = 0xFFCC2200u, kLevel1 = 0xFF22CC00u;
    std::map<int, std::shared_ptr<plat::Texture>> finished;
    // Each call delivers a new image, but always over the one texture kept for that level. That
    // lets the check below recognise the picture by the identity of its source.
    BuildablePictures::imageSource = [&finished](const Kbuildable&, int level, auto deliver) {
        auto& texture = finished[level];
        if (!texture) {
            auto source = plat::TextureSource::blank(40, 40);
            SDL_FillRect(source->surface(), nullptr, level == 0 ? kLevel0 : kLevel1);
            texture = plat::Texture::fromSource(source);
        }
        deliver(std::make_shared<plat::Image>(texture));
    };
    // Replaces the fixture's blank pictures with the real path for buildings; the other jobs get
    // no picture, as only the building's row is examined.
    ListWorkers::pictureSource = [](Workable& workable, ItemVH::Deliver deliver) {
        if (auto* placed = dynamic_cast<Building*>(&workable)) BuildablePictures::getBuilding(*placed, std::move(deliver));
        else deliver(nullptr);
    };
    // No pixels drawn for a row: its picture is a part of its level's finished picture.
    auto expectLevelsPixels = [&](int level, const char* when) {
        SCOPED_TRACE(when);
        const auto shown = look(*building);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->sharedSource(), finished.at(level)->sharedSource());
        // The revealed part starts lower the less is paid. With a quarter complete, a picture 40
        // high starts at 40 × 0.75 = 30.
        EXPECT_DOUBLE_EQ(shown->region().y, std::round(40 * (1 - building->getPercentComplete())));
    };
    open();
    expectLevelsPixels(0, "the first opening");
    open();
    expectLevelsPixels(0, "a second opening");
    filter(Kworker::Builder.nameDisplay());
    expectLevelsPixels(0, "the rows filled again");
    // The event is sent with nothing paid in between, so the row must still show the same part of
    // the same source.
    building->events().dispatchEventWith(Kworker::EVENT_CHANGE);
    expectLevelsPixels(0, "the workers changed, the share paid did not");

    // The first level has to be finished before the upgrade starts the next one, which makes the
    // building a job again and gives it a row at level 1.
    building->finishBuild();
    building->upgrade();
    ASSERT_EQ(building->level(), 1);
    ASSERT_TRUE(building->fWorkableCurrent());
    open();
    expectLevelsPixels(1, "the row shows the new level");
}

}  // namespace
