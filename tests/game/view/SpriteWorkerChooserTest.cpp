/*
 * Tests the control that adds and removes a workable's workers, and the rotator that shows those
 * workers as circling figures. The fixture answers picture requests through the static
 * WorkerPicture::source hook, either at once or when deliverPictures() is called, and records what
 * is sent on hub::worker. Both views follow the workable itself, so a test may change workers
 * through the arrows or directly on the resource. Movement and pop-ups run on simulated time.
 */
#include "view/SpriteWorkerChooser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "WidgetWorld.h"
#include "helpers/Dispatcher.h"
#include "helpers/DispatcherHooks.h"
#include "helpers/HubEvent.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureSource.h"
#include "view/SpriteWorkerRotator.h"
#include "view/WorkerPicture.h"
#include "view/dialog/Dlg.h"

namespace {

// Worker pictures of 40 x 60 units, handed out at once or, with holdPictures, when the test says.
class WorkerViewTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        DispatcherHooks hooks;
        // Reported as loaded from the start, so nothing that asks the dispatcher waits for it.
        hooks.fCheevoLoaded = [] { return true; };
        Dispatcher::setHooks(hooks);
        WorkerPicture::source = [this](const Workable&, WorkerPicture::Callback callback) {
            if (holdPictures) heldPictures.push_back(std::move(callback));
            else callback(picture);
        };
        listenWorker = Dispatcher::listen(hub::worker, [this](const EventData& data) { heard.push_back(data); });
    }
    void TearDown() override {
        // The hook's lambda refers to this fixture, so it must not stay behind for the next test.
        WorkerPicture::source = {};
        WidgetTest::TearDown();
    }
    void deliverPictures() {
        // The list is taken out before the calls. A callback that asks for another picture then
        // adds to the empty member and does not disturb the loop.
        auto callbacks = std::move(heldPictures);
        heldPictures.clear();
        for (auto& callback : callbacks) callback(picture);
    }
    std::shared_ptr<SpriteWorkerChooser> makeChooser(Workable* workable) {
        auto chooser = SpriteWorkerChooser::create(workable);
        stage().addChild(chooser);
        return chooser;
    }
    void fill(Workable& workable, int c) {
        // A failed assertion leaves only this helper; the calling test goes on, already marked as
        // failed.
        for (int i = 0; i < c; ++i) ASSERT_TRUE(workable.addWorker(true));
    }

    // One shared texture for all requests, so tests can tell by pointer whether a view uses it or
    // a copy.
    std::shared_ptr<plat::Texture> picture = plat::Texture::fromSource(plat::TextureSource::blank(40, 60));
    bool holdPictures = false;
    std::vector<WorkerPicture::Callback> heldPictures;
    std::vector<EventData> heard;
    // Declared last and therefore destroyed first, so the listener is gone before the vector it
    // writes to.
    plat::ScopedListener listenWorker;
};

struct ArrowCase {
    const char* name;
    int cWorkerBefore;
    bool fRight;
    // The coin left when the arrow is pressed, not the amount used to hire the workers before.
    double coin;
    int cWorkerAfter;
    bool fChange;  // "change" dispatched
};
std::ostream& operator<<(std::ostream& os, const ArrowCase& c) { return os << c.name; }

// An arrow that is stopped by the cap or by zero does nothing at all. One that reaches the
// workable sends "change" even if the workable refuses, as in the case without coin: the count
// stays at 2 and the event still comes.
TEST_F(WorkerViewTest, ArrowsMoveOneWorkerWithinTheCapAndReportEachPressThatReachedTheWorkable) {
    const std::vector<ArrowCase> cases{
        {"right adds", 3, true, 1000, 4, true},
        {"right at the cap does nothing", SpriteWorkerChooser::cWorkerMax, true, 1000, SpriteWorkerChooser::cWorkerMax,
         false},
        {"right refused for coin still reports", 2, true, 0, 2, true},
        {"left removes", 3, false, 1000, 2, true},
        {"left at none does nothing", 0, false, 1000, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        // Each case starts from a new game, so workers and coin of the previous one cannot leak
        // in.
        newGame();
        fund(1000, 50);
        fill(Kresource::Stone, c.cWorkerBefore);
        auto chooser = makeChooser(&Kresource::Stone);
        // Comes after fill(), because hiring needs coin and would fail with the 0 of the refused
        // case.
        KresourceRefined::Coin.setValue(c.coin);
        int cChange = 0;
        chooser->addEventListener(SpriteWorkerChooser::EVENT_CHANGE, [&](plat::Event&) { ++cChange; });
        // Drops messages from the preparation, so the count below belongs to the arrow press
        // alone.
        told->bottoms.clear();
        if (c.fRight) chooser->onButtonRight();
        else chooser->onButtonLeft();
        EXPECT_EQ(Kresource::Stone.getCWorker(), static_cast<std::size_t>(c.cWorkerAfter));
        EXPECT_EQ(chooser->labelValueWorker()->text(), std::to_string(c.cWorkerAfter));
        EXPECT_EQ(cChange, c.fChange ? 1 : 0);
        // A refusal is told by the workable, once; the chooser adds nothing of its own.
        EXPECT_EQ(told->bottoms.size(), c.coin == 0 ? 1U : 0U);
        chooser->removeFromParent(true);
        Kresource::Stone.removeWorkers(true);
    }
}

TEST_F(WorkerViewTest, EveryChooserBoundToTheChangedWorkableTellsTheHub) {
    fund(1000, 50);
    auto first = makeChooser(&Kresource::Stone);
    auto second = makeChooser(&Kresource::Stone);
    auto other = makeChooser(&Kresource::Coal);
    heard.clear();
    first->onButtonRight();
    // One press gives two reports: both choosers bound to Stone send one, whichever was pressed,
    // and the one bound to Coal stays silent.
    ASSERT_EQ(heard.size(), 2U);
    for (const EventData& data : heard) {
        EXPECT_EQ(data.workable, &Kresource::Stone);
        EXPECT_DOUBLE_EQ(data.value, Kresource::Stone.getPopulationCurrent());
        EXPECT_EQ(data.kbuildable, nullptr);
    }
    EXPECT_EQ(second->labelValueWorker()->text(), "1");
    EXPECT_EQ(other->labelValueWorker()->text(), "0");
    heard.clear();
    // Binding to another workable refreshes the label but is not a change of workers, so the hub
    // must hear nothing.
    second->setWorkable(&Kresource::Coal);
    EXPECT_TRUE(heard.empty()) << "binding alone tells nothing";
    EXPECT_EQ(second->labelValueWorker()->text(), "0");
}

TEST_F(WorkerViewTest, HiddenWithoutAWorkableOrPopulation) {
    auto none = makeChooser(nullptr);
    EXPECT_FALSE(none->visible());
    auto noPopulation = makeChooser(&Kresource::Stone);
    EXPECT_FALSE(noPopulation->visible());
    fund(10, 5);
    // The same workable is bound again after population has been granted, and the chooser must
    // then be visible.
    noPopulation->setWorkable(&Kresource::Stone);
    EXPECT_TRUE(noPopulation->visible());
    none->setWorkable(nullptr);
    EXPECT_FALSE(none->visible());
    // Unbound, the arrows reach nothing.
    int cChange = 0;
    none->addEventListener(SpriteWorkerChooser::EVENT_CHANGE, [&](plat::Event&) { ++cChange; });
    none->onButtonRight();
    EXPECT_EQ(cChange, 0);
}

TEST_F(WorkerViewTest, ThePicturesPopUpShowsOneAtATimeUntilItHasFaded) {
    fund(1000, 50);
    auto chooser = makeChooser(&Kresource::Stone);
    ASSERT_TRUE(chooser->imageWorker());
    chooser->openWorkerInfo();
    auto shown = chooser->dlgInfo();
    ASSERT_TRUE(shown);
    chooser->openWorkerInfo();
    EXPECT_EQ(chooser->dlgInfo(), shown) << "a second tap opens nothing";
    // The extra second covers the fade after the shown time. Until then dlgInfo() returns the old
    // pop-up and blocks a new one.
    hud.world.advance(SpriteWorkerChooser::secondsInfoShown + 1);
    EXPECT_FALSE(chooser->dlgInfo());
    EXPECT_EQ(shown->parent(), nullptr);
    chooser->openWorkerInfo();
    EXPECT_TRUE(chooser->dlgInfo());
}

TEST_F(WorkerViewTest, EachPlaceGetsItsArrowsBackgroundAndPopUpWhereItAsks) {
    struct Case {
        const char* name;
        SpriteWorkerChooser::Options options;
    };
    // Options left out keep their defaults. The checks below compare with the options themselves,
    // so a new row needs no separate expected values.
    const Case cases[] = {
        {"the HUD", {}},
        {"a Workers-menu row", {.fAddBackground = false, .fAddInfoToStage = true}},
        {"a mines-list row", {.fEnabled = false, .fAddBackground = false, .fAddInfoToStage = true}},
        {"a welcome-back row", {.fEnabled = false, .fAddBackground = false, .fAddInfoToStage = true, .fTouchable = false}},
    };
    fund(1000, 50);
    // A parent between the stage and the chooser, so a pop-up placed on the HUD can be told from
    // one placed beside the chooser.
    auto row = std::make_shared<plat::Sprite>();
    stage().addChild(row);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chooser = SpriteWorkerChooser::create(&Kresource::Stone, c.options);
        row->addChild(chooser);
        EXPECT_EQ(chooser->buttonLeft() != nullptr, c.options.fEnabled);
        EXPECT_EQ(chooser->buttonRight() != nullptr, c.options.fEnabled);
        EXPECT_EQ(chooser->imageBg() != nullptr, c.options.fAddBackground);
        ASSERT_TRUE(chooser->imageWorker());
        chooser->openWorkerInfo();
        ASSERT_TRUE(chooser->dlgInfo());
        // On the HUD the pop-up is out of the row's reach, and goes with the chooser.
        EXPECT_EQ(chooser->dlgInfo()->parent() == hud.hud.get(), c.options.fAddInfoToStage);
        EXPECT_EQ(chooser->dlgInfo()->parent() == chooser.get(), !c.options.fAddInfoToStage);
        // Held so that its parent can still be checked once the chooser has let go of it.
        auto shown = chooser->dlgInfo();
        // A pop-up on the HUD is not a child of the chooser, so removing the chooser has to take
        // it away explicitly.
        chooser->removeFromParent(true);
        EXPECT_EQ(shown->parent(), nullptr);
    }
}

TEST_F(WorkerViewTest, AWorkerTypeUnderTenWorkPerSecondIsShownWithoutColour) {
    fund(1000, 50);
    const WorkerType* workertype = Kresource::Stone.getWorkerTypeUnlocked();
    ASSERT_TRUE(workertype);
    // Guards the premise: with ten or more work per second the worker would be in colour and the
    // checks below would mean nothing.
    ASSERT_LT(workertype->dworkSec(), 10);
    EXPECT_LT(WorkerPicture::colorWorker(Kresource::Stone), 0xFFFFFFU);
    auto chooser = makeChooser(&Kresource::Stone);
    ASSERT_TRUE(chooser->imageWorker());
    EXPECT_NE(chooser->imageWorker()->texture(), picture) << "a grey copy, not the picture";
}

class WorkerRotatorTest : public WorkerViewTest {
protected:
    std::shared_ptr<SpriteWorkerRotator> makeRotator() {
        // The rotator gets the engine's juggler, so hud.world.advance() is what moves its figures.
        auto rotator = SpriteWorkerRotator::create(hud.world.engine->juggler());
        stage().addChild(rotator);
        return rotator;
    }
    static double distance(const plat::DisplayObject& dob, double x, double y) {
        return std::hypot(dob.x() - x, dob.y() - y);
    }
};

TEST_F(WorkerRotatorTest, FiguresFollowTheWorkersAndCircleEvenlySpaced) {
    fund(1000, 50);
    fill(Kresource::Stone, 3);
    auto rotator = makeRotator();
    // A radius of 100 and the start point (0, -300). Set before binding, so the figures set out
    // from there.
    rotator->setCircle(100, 0, -300);
    rotator->setWorkable(&Kresource::Stone);
    ASSERT_EQ(rotator->getCImage(), 3);
    // One second is enough for the figures to reach the circle, after which their distance from
    // the centre stays at the radius.
    hud.world.advance(1);
    for (const auto& image : rotator->rgimage()) EXPECT_NEAR(distance(*image, 0, 0), 100, 1e-6);
    const double angle = rotator->angle();
    hud.world.advance(2);
    EXPECT_NEAR(rotator->angle() - angle, 2 * SpriteWorkerRotator::speedAngle, 0.05);

    Kresource::Stone.removeWorker(false);
    Kresource::Stone.removeWorker(false);
    // The count drops at once, although the removed figures are still children until they have
    // flown back; numChildren() is therefore checked only after the move time.
    ASSERT_EQ(rotator->getCImage(), 1);
    const double angleRespaced = rotator->angle();
    hud.world.advance(SpriteWorkerRotator::secondsMove);
    // The last figure sits at the circle's angle; the removed ones have flown back and gone.
    const auto& last = *rotator->rgimage().front();
    // Read after the advance, because the circle keeps turning while the remaining figure moves to
    // its place. At an angle of 0 that place would be (100, 0).
    const double angleNow = rotator->angle();
    EXPECT_GE(angleNow, angleRespaced);
    EXPECT_NEAR(last.x(), std::cos(angleNow) * 100, 1);
    EXPECT_NEAR(last.y(), std::sin(angleNow) * 100, 1);
    EXPECT_EQ(rotator->numChildren(), 1);
}

TEST_F(WorkerRotatorTest, AFigureAddedWhileThePictureLoadsAppearsAtTheStartPoint) {
    fund(1000, 50);
    // Has to be set before the workable is bound, as that is when the picture may be asked for.
    holdPictures = true;
    auto rotator = makeRotator();
    rotator->setCircle(100, 30, -300);
    rotator->setWorkable(&Kresource::Stone);
    fill(Kresource::Stone, 1);
    // The worker exists already, but without a picture there is no figure for it yet.
    EXPECT_EQ(rotator->getCImage(), 0);
    deliverPictures();
    ASSERT_EQ(rotator->getCImage(), 1);
    // No time has passed since the delivery, so the figure stands exactly on the start point; one
    // second later it is on the circle.
    EXPECT_NEAR(distance(*rotator->rgimage()[0], 30, -300), 0, 1e-9);
    hud.world.advance(1);
    EXPECT_NEAR(distance(*rotator->rgimage()[0], 0, 0), 100, 1e-6);
}

TEST_F(WorkerRotatorTest, RebindingOneRotatorLeavesAnothersFiguresAlone) {
    fund(1000, 50);
    fill(Kresource::Stone, 2);
    auto first = makeRotator();
    auto second = makeRotator();
    first->setWorkable(&Kresource::Stone);
    second->setWorkable(&Kresource::Stone);
    ASSERT_EQ(second->getCImage(), 2);
    // Both rotators were handed the same picture, so clearing one could damage the other if it
    // disposed of more than its own figures.
    const auto texture = second->rgimage()[0]->texture();
    first->setWorkable(nullptr);
    EXPECT_FALSE(first->visible());
    EXPECT_EQ(first->getCImage(), 0);
    ASSERT_EQ(second->getCImage(), 2);
    EXPECT_EQ(second->rgimage()[0]->texture(), texture);
    EXPECT_FALSE(second->rgimage()[0]->isDisposed());
}

TEST_F(WorkerRotatorTest, PausedFiguresStandStill) {
    fund(1000, 50);
    fill(Kresource::Stone, 2);
    auto rotator = makeRotator();
    rotator->setCircle(100, 0, 0);
    rotator->setWorkable(&Kresource::Stone);
    hud.world.advance(1);
    rotator->pause();
    const double angle = rotator->angle();
    hud.world.advance(2);
    // Exact equality is right here: a paused rotator must not add even a tiny step.
    EXPECT_DOUBLE_EQ(rotator->angle(), angle);
    rotator->unpause();
    hud.world.advance(1);
    EXPECT_GT(rotator->angle(), angle);
}

}  // namespace
