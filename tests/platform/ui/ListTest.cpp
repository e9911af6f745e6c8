/*
 * Drives a list on a real stage through touches, wheel events and direct calls, and reads back its
 * scroll position, its rows in view and what the rows logged. The fixture builds one list and one
 * shared log; its helpers turn a drag or a wheel turn into engine input, with the clock moved by
 * fixed frames. Position changes take effect at once, but rows are made and measured when the list
 * is validated, so tests validate or step frames before they look at rows. The last test uses a
 * row alone, without stage or list.
 */
#include "platform/ui/List.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ListTestRows.h"
#include "UiStageFixture.h"
#include "platform/display/Quad.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// A glide is over within seconds; far more frames than that mean it never settles.
constexpr int kFramesToSettle = 60 * 30;

// A 300 x 200 view at (50, 100), over 100 rows alternately 40 and 70 high.
class ListTest : public UiStageFixture {
protected:
    void SetUp() override {
        UiStageFixture::SetUp();
        // A fatal failure in the base SetUp leaves just that function, so without this check the
        // lines below would go on with an engine that may not have been set up.
        if (HasFatalFailure()) return;
        list = std::make_shared<plat::List>(engine->juggler());
        list->setPosition(50, 100);
        list->setSize(300, 200);
        // Every row gets a reference to the fixture's one log, so its counts add up over all rows,
        // whichever row shows an item.
        list->setItemRendererFactory([this] { return std::make_shared<TestRow>(log); });
        collection = std::make_shared<plat::ListCollection>();
        // Ids equal indices here, which lets tests compare the two until one of them edits the
        // collection.
        for (int i = 0; i < 100; ++i) collection->add(std::make_shared<RowItem>(i, i % 2 ? 70 : 40));
        list->setDataProvider(collection);
        engine->stage().addChild(list);
        // Makes and measures the first rows now, so the log already holds their commits when a
        // test body starts.
        list->validate();
    }
    static double contentHeight() { return 50 * 40 + 50 * 70; }
    static int id(const plat::ListItemRenderer& row) { return static_cast<const RowItem&>(*row.data()).id; }

    // Every row in view overlaps the view, they follow each other without gaps, and together they
    // cover it.
    void expectRowsCoverTheView() {
        const auto& rows = list->rowsInView();
        // A failed ASSERT leaves this helper but not the test that called it; here it keeps
        // front() and back() off an empty vector.
        ASSERT_FALSE(rows.empty());
        const double top = list->verticalScrollPosition(), bottom = top + list->viewHeight();
        EXPECT_LE(rows.front()->y(), top);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Both comparisons are strict: a row that merely touches an edge of the view does not
            // count as in view.
            EXPECT_LT(rows[i]->y(), bottom);
            EXPECT_GT(rows[i]->y() + rows[i]->measuredHeight(), top);
            if (i > 0) {
                EXPECT_DOUBLE_EQ(rows[i]->y(), rows[i - 1]->y() + rows[i - 1]->measuredHeight());
                EXPECT_EQ(rows[i]->index(), rows[i - 1]->index() + 1);
            }
        }
        const auto& last = *rows.back();
        // Row 99 is excused from reaching the bottom, since no row follows it to fill what is
        // left.
        EXPECT_TRUE(last.y() + last.measuredHeight() >= bottom || last.index() == 99);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine->step(kFrame);
    }
    // Drags from y0 to y1 (stage units) in steps of dy a frame, then lets go.
    void drag(double y0, double y1, double dyPerFrame) {
        auto& touches = engine->touches();
        // x = 200 lies within the list, which spans 50 to 350. Each touch is stamped with the
        // engine's clock, so the speed of the finger follows from dyPerFrame and the frame length.
        touches.began(0, {200, y0}, engine->clock().now());
        double y = y0;
        const double dir = y1 > y0 ? 1 : -1;
        while ((y1 - y) * dir > 0) {
            // Time moves on before the finger does, so each move is later than the touch before
            // it.
            engine->step(kFrame);
            // The last step is cut short to end exactly on y1: 100 units at 30 a frame go 30, 30,
            // 30, 10. dyPerFrame must not be 0, or y would stay put and the loop would not end.
            y += dir * std::min(std::abs(dyPerFrame), std::abs(y1 - y));
            touches.moved(0, {200, y}, engine->clock().now());
        }
        // The finger lifts at the time and place of its last move, without a rest that would slow
        // the fling.
        touches.ended(0, {200, y}, engine->clock().now());
    }
    // Positive notches move down the list. SDL reports a turn away from the user as positive,
    // hence the minus signs below.
    void turnWheel(double notches, int x = 200, int y = 200) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.preciseY = static_cast<float>(-notches);
        event.wheel.y = static_cast<int>(-notches);
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        event.wheel.mouseX = x;
        event.wheel.mouseY = y;
        engine->handleEvent(event);
    }

    RowLog log;
    std::shared_ptr<plat::List> list;
    std::shared_ptr<plat::ListCollection> collection;
};

TEST_F(ListTest, OnlyTheRowsInViewAreMadeAndDrawnWhateverTheirHeights) {
    expectRowsCoverTheView();
    // 40 + 70 + 40 + 70 = 220 covers 200: rows 0 to 3. The 96 rows not measured yet count as tall
    // as the first.
    EXPECT_EQ(list->rowsInView().size(), 4u);
    EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 220 + 96 * 40 - 200);
    engine->render();
    EXPECT_EQ(log.draws, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));

    // A duration of 0 jumps at once; the validate after it brings in the rows for the new
    // position.
    list->scrollToDisplayIndex(18, 0);
    list->validate();
    expectRowsCoverTheView();
    EXPECT_EQ(list->rowsInView().front()->index(), 18);
    // Eight is twice the four rows that covered the view at the start.
    EXPECT_LE(list->rowCount(), 8u) << "rows scrolled away are reused, not piled up";
    log.draws.clear();
    engine->render();
    for (const auto& [drawn, count] : log.draws) {
        EXPECT_GE(drawn, 18);
        EXPECT_LE(drawn, 22);
    }
}

TEST_F(ListTest, RowsAreClippedToTheView) {
    // Row 4 begins at 220: 20 units of row 3 hang below the view's bottom at 300 on the stage.
    engine->render();
    // Row 3 spans 150 to 220 in the list, which is 250 to 320 on the stage. Both points are over
    // that row, but just the first is inside the view. The mask drops the top byte, leaving the
    // colour.
    EXPECT_EQ(engine->pixelAt(100, 290) & 0xFFFFFF, 0x3366CCu);
    EXPECT_NE(engine->pixelAt(100, 310) & 0xFFFFFF, 0x3366CCu);
    // The point is in the list's own coordinates, 10 below its 200-high view.
    EXPECT_EQ(list->hitTest({100, 210}), nullptr) << "rows below the view take no touches either";
}

struct FlingCase {
    std::string name;
    double y0, y1, dyPerFrame;
    // When set, the test jumps to the last row before it drags, so a downward drag has content
    // above to move to.
    bool fEndsAtBottom;
    // Lets GoogleTest name the case in its output instead of dumping the struct's bytes.
    friend void PrintTo(const FlingCase& c, std::ostream* os) { *os << c.name; }
};

class ListFlingTest : public ListTest, public testing::WithParamInterface<FlingCase> {};

TEST_P(ListFlingTest, AFlingGlidesOnAndSettlesWithinBounds) {
    const FlingCase& c = GetParam();
    if (c.fEndsAtBottom) list->scrollToDisplayIndex(99, 0);
    const double start = list->verticalScrollPosition();
    drag(c.y0, c.y1, c.dyPerFrame);
    const double released = list->verticalScrollPosition();
    // The finger uses up the drag threshold before the list follows, so the list lags the finger
    // by that much and no more.
    EXPECT_NEAR(std::abs(released - start), std::abs(c.y1 - c.y0) - plat::ScrollPhysics::kDragThreshold, 1e-6);
    int frame = 0;
    // The frame cap turns a glide without end into a failed check instead of a hang.
    while (list->isScrolling() && frame++ < kFramesToSettle) {
        engine->step(kFrame);
        ASSERT_GE(list->verticalScrollPosition(), 0);
        ASSERT_LE(list->verticalScrollPosition(), list->maxVerticalScrollPosition());
    }
    ASSERT_FALSE(list->isScrolling()) << "the glide never settled";
    const double settled = list->verticalScrollPosition();
    EXPECT_GT(std::abs(settled - start), std::abs(released - start)) << "the list glided on after release";
    expectRowsCoverTheView();
}

INSTANTIATE_TEST_SUITE_P(Cases, ListFlingTest,
                         testing::Values(FlingCase{"UpwardsMidList", 280, 160, 30, false},
                                         FlingCase{"DownwardsFromTheEnd", 120, 280, 40, true}));

TEST_F(ListTest, AFlingIntoAnEndStopsThere) {
    drag(120, 280, 40);
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 0) << "dragging down at the top moves nothing";
    // Rows 97 to 99 are 180 high together, less than the 200 of the view, so row 97 cannot reach
    // the top and the jump is held at the end as known so far.
    list->scrollToDisplayIndex(97, 0);
    drag(290, 110, 60);
    frames(kFramesToSettle / 10);
    EXPECT_FALSE(list->isScrolling());
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), list->maxVerticalScrollPosition());
}

TEST_F(ListTest, ADragDoesNotTapTheRowItBeganOnButATapDoes) {
    drag(150, 120, 10);
    // 180 frames are three seconds. The glide has to be over before the tap, since a touch on a
    // gliding list stops it and taps no row.
    frames(kFramesToSettle / 10);
    ASSERT_FALSE(list->isScrolling());
    EXPECT_TRUE(log.taps.empty());
    // The tap lands 60 units below the view's top.
    const double yContent = list->verticalScrollPosition() + 60;
    // How far the glide went depends on the physics, so the row under the tap is looked up instead
    // of assumed. If none is found, -1 stays and the comparison fails.
    int expected = -1;
    for (const auto& row : list->rowsInView())
        if (row->y() <= yContent && yContent < row->y() + row->measuredHeight()) expected = id(*row);
    engine->tap({200, 100 + 60});
    EXPECT_EQ(log.taps, (std::map<int, int>{{expected, 1}}));
}

TEST_F(ListTest, ATouchOnAGlidingListStopsItWithoutTappingARow) {
    drag(290, 110, 60);
    ASSERT_TRUE(list->isScrolling());
    // No frame is stepped between the release and this tap, so it meets the list in mid glide.
    engine->tap({200, 200});
    EXPECT_FALSE(list->isScrolling());
    EXPECT_TRUE(log.taps.empty());
}

TEST_F(ListTest, TheWheelStepsThroughTheListWithinBounds) {
    std::vector<plat::ScrollInfo> told;
    list->addEventListener(plat::events::kScroll, [&](plat::Event& event) {
        told.push_back(*event.dataAs<plat::ScrollInfo>());
    });
    turnWheel(-1);
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 0) << "at the top, turning away moves nothing";
    turnWheel(2);
    const double step = list->verticalScrollPosition();
    EXPECT_GT(step, 0);
    turnWheel(-1);
    // Notches add up evenly: two down and one back leave half of the first step.
    EXPECT_NEAR(list->verticalScrollPosition(), step / 2, 1e-9);
    turnWheel(1000);
    // The turns by 2, -1 and 1000 moved the list and told once each; the first one, held at the
    // top, told nothing.
    ASSERT_EQ(told.size(), 3u);
    EXPECT_DOUBLE_EQ(told.back().position, told.back().maximum) << "the wheel stops at the end";
    list->validate();
    expectRowsCoverTheView();
    // The last rows, measured now, are taller than the estimate: the list reaches further.
    const double firstEnd = told.back().position;
    turnWheel(1000);
    EXPECT_GT(list->verticalScrollPosition(), firstEnd);
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), list->maxVerticalScrollPosition());
    const double end = list->verticalScrollPosition();

    // x = 20 is left of the list, which begins at 50.
    turnWheel(-5, 20, 200);
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), end) << "the wheel turned beside the list";
}

TEST_F(ListTest, ScrollPolicyDecidesWhetherThePlayerCanScroll) {
    list->setVerticalScrollPolicy(plat::ScrollPolicy::Off);
    list->validate();
    turnWheel(3);
    drag(280, 160, 30);
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 0);
    EXPECT_FALSE(list->getChildByName("scrollBar")->visible());
    list->scrollToDisplayIndex(10, 0);
    EXPECT_GT(list->verticalScrollPosition(), 0) << "code still scrolls";

    // Auto scrolls only content taller than the view; On always shows its bar.
    while (collection->length() > 2) collection->removeAt(collection->length() - 1);
    list->setVerticalScrollPolicy(plat::ScrollPolicy::Auto);
    list->validate();
    EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 0);
    EXPECT_FALSE(list->getChildByName("scrollBar")->visible());
    list->setVerticalScrollPolicy(plat::ScrollPolicy::On);
    list->validate();
    EXPECT_TRUE(list->getChildByName("scrollBar")->visible());
}

TEST_F(ListTest, UntouchableListTakesNeitherTapsNorDrags) {
    list->setTouchable(false);
    // This point is 20 below the top of the view, on row 0, where a touchable list would log a
    // tap.
    engine->tap({200, 120});
    drag(280, 160, 30);
    EXPECT_TRUE(log.taps.empty());
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 0);
}

TEST_F(ListTest, ScrollToAnIndexEasesOverASecondAndLandsItAtTheTop) {
    list->scrollToDisplayIndex(60);
    // Thirty frames are half a second. The 32 that follow pass the full second by two frames, so
    // rounding in the summed steps cannot leave the ease unfinished.
    frames(30);
    EXPECT_TRUE(list->isScrolling()) << "half way after half a second";
    frames(32);
    EXPECT_FALSE(list->isScrolling());
    ASSERT_FALSE(list->rowsInView().empty());
    EXPECT_EQ(list->rowsInView().front()->index(), 60);
    // Odd rows first seen on the way turn out 70 high instead of the estimated 40, which shifts
    // the top of row 60 during the ease. The scroll must still end exactly on it.
    EXPECT_DOUBLE_EQ(list->rowsInView().front()->y(), list->verticalScrollPosition());

    list->scrollToTop();
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), 0);
    list->scrollToDisplayIndex(99);
    frames(70);
    EXPECT_DOUBLE_EQ(list->verticalScrollPosition(), list->maxVerticalScrollPosition())
        << "the last row cannot reach the top";
}

TEST_F(ListTest, ComingOnStageFinishesAScrollInProgress) {
    list->scrollToDisplayIndex(40);
    frames(5);
    // The fixture's pointer keeps the list alive while it is off the stage.
    list->removeFromParent();
    frames(5);
    engine->stage().addChild(list);
    // No frame has run since the list came back, so adding it to the stage is what completed the
    // scroll.
    EXPECT_FALSE(list->isScrolling());
    list->validate();
    ASSERT_FALSE(list->rowsInView().empty());
    EXPECT_EQ(list->rowsInView().front()->index(), 40);
    EXPECT_DOUBLE_EQ(list->rowsInView().front()->y(), list->verticalScrollPosition());
}

TEST_F(ListTest, ARowIsGivenAnotherItemOnlyWhenThatItemIsNew) {
    // These come from the validate in SetUp. A build is logged when a commit finds a different
    // item pointer than the row's last one, a commit every time.
    ASSERT_EQ(log.builds, (std::vector<int>{0, 1, 2, 3}));
    // Equal counts show that the rows made were each set up once, not again when reused.
    EXPECT_EQ(log.cinitialized, log.cmade);
    collection->updateAll();
    list->validate();
    EXPECT_EQ(log.commits, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3})) << "a refresh commits every row again";
    EXPECT_EQ(log.builds.size(), 4u) << "with the items they had";

    // Scrolling on: rows of items still in view keep them, the others take the items coming in.
    list->scrollToDisplayIndex(2, 0);
    list->validate();
    // With row 2 at the top, rows 2 to 5 are in view: 40 + 70 + 40 + 70. Items 2 and 3 stay with
    // their rows, while 4 and 5 are new.
    EXPECT_EQ(log.builds, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    log.builds.clear();
    collection->setAt(std::make_shared<RowItem>(3, 70), 3);
    list->validate();
    EXPECT_EQ(log.builds, (std::vector<int>{3})) << "an equal copy is a new item";
    log.builds.clear();
    // The new item pushes items 4 and 5 to indices 5 and 6. Both stay in view, because 40 + 70 +
    // 40 + 40 = 190 leaves 10 units for item 5, so one build is enough.
    collection->addAt(std::make_shared<RowItem>(100, 40), 4);
    list->validate();
    EXPECT_EQ(log.builds, (std::vector<int>{100})) << "rows below moved down one index but kept their items";
}

// The renderer contract on its own, without a list.
TEST(ListItemRendererTest, SettersInvalidateOnlyOnChangeAndDrawRunsItsStepsInOrder) {
    // Declared before the row, and so destroyed after it, because the row keeps a reference to it.
    RowLog log;
    auto row = std::make_shared<TestRow>(log);
    auto item = std::make_shared<RowItem>(7, 50);
    int cchange = 0;
    row->addEventListener(plat::events::kChange, [&](plat::Event&) { ++cchange; });
    row->setData(item);
    row->validate();
    // One validate runs commit, autosize and layout once each. The height comes from the item, so
    // it has to be committed before the row is sized.
    EXPECT_EQ(log.steps, (std::vector<char>{'c', 'a', 'l'}));
    EXPECT_EQ(log.cinitialized, 1);
    EXPECT_DOUBLE_EQ(row->measuredHeight(), 50);

    struct Step {
        const char* what;
        std::function<void()> set;
        bool fInvalid;
        unsigned flag;
    };
    // The steps share one row and build on each other: "selected again" is no change just because
    // "selected" ran before it. A new row has index -1 and padding 0.
    const Step steps[] = {
        {"same data", [&] { row->setData(item); }, false, plat::ListItemRenderer::kData},
        {"same index", [&] { row->setIndex(-1); }, false, plat::ListItemRenderer::kData},
        {"new index", [&] { row->setIndex(3); }, true, plat::ListItemRenderer::kData},
        {"new factory", [&] { row->setFactoryID("wide"); }, true, plat::ListItemRenderer::kData},
        {"same padding", [&] { row->setPadding(0); }, false, plat::ListItemRenderer::kLayout},
        {"new padding", [&] { row->setPadding(4); }, true, plat::ListItemRenderer::kLayout},
        {"selected", [&] { row->setSelected(true); }, true, plat::ListItemRenderer::kSelected},
        {"selected again", [&] { row->setSelected(true); }, false, plat::ListItemRenderer::kSelected},
    };
    for (const Step& step : steps) {
        step.set();
        // First asks whether anything at all is invalid, then whether the part this setter touches
        // is.
        EXPECT_EQ(row->isInvalid(), step.fInvalid) << step.what;
        EXPECT_EQ(row->isInvalid(step.flag), step.fInvalid) << step.what;
        // Clears the flags, so that the next step is judged by its own call.
        row->validate();
        EXPECT_FALSE(row->isInvalid()) << step.what;
    }
    EXPECT_EQ(cchange, 1) << "only a change of selection tells";
    EXPECT_EQ(log.cinitialized, 1);
    // Index and factory re-ran the commit; padding and selection drew without it.
    EXPECT_EQ(log.commits, (std::vector<int>{7, 7, 7}));
}

}  // namespace
