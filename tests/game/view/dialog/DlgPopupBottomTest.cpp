/*
 * Steps a frame clock and watches which toast captions sit on a stand-alone bar sprite, covering
 * the timed queue of DlgPopupBottom and the single replaceable slot of DlgPopupTutorial. Both keep
 * static state, so the fixture resets them before and after a test, and setParent() has to be
 * called before a toast can appear. The timing rules are written as a table of offers and probes
 * that one parameterised test plays through; the remaining tests cover placement, filtering and
 * the tutorial's farewell.
 */
#include "view/dialog/DlgPopupBottom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "view/HudWorld.h"
#include "data/Workable.h"
#include "helpers/Tutorial.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureSource.h"
#include "special/Kspecialevent.h"
#include "view/TutorialArrow.h"
#include "view/dialog/DlgGo.h"
#include "view/dialog/DlgLabel.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class DlgPopupBottomTest : public ::testing::Test {
protected:
    // The resets run here as well as in the destructor, so a test starts with an empty queue and
    // no container even if an earlier user of these statics left something behind.
    DlgPopupBottomTest() {
        // A panel picture, so toasts have the height they slide by.
        DisplayH::setMenuTextures([](const std::string& name) -> std::shared_ptr<plat::Texture> {
            if (name != "Dialog") return nullptr;
            // Static, so the picture is built on first request and shared by all later toasts.
            static auto texture = plat::Texture::fromSource(plat::TextureSource::blank(1360, 473), 4);
            return texture;
        });
        bar = std::make_shared<plat::Sprite>();
        DlgPopupBottom::resetForTests();
        DlgPopupTutorial::resetForTests();
        TutorialArrow::resetForTests();
    }
    ~DlgPopupBottomTest() override {
        DlgPopupBottom::resetForTests();
        DlgPopupTutorial::resetForTests();
        TutorialArrow::resetForTests();
        // One test points this at an event; clearing it keeps that event from changing the toasts
        // of the tests after it.
        Kspecialevent::eligible = nullptr;
    }

    // The caption of the toast on the bar, or "" with none.
    std::string shown() const {
        // Joins the captions of all labels in child order, so two toasts overlapping show up as
        // one run-together string, such as "secondfirst". Other children of the bar are skipped.
        std::string st;
        for (int i = 0; i < bar->numChildren(); ++i)
            if (auto* label = dynamic_cast<DlgLabel*>(bar->getChildAt(i).get())) st += label->stlabel();
        return st;
    }

    HudWorld hud;
    std::shared_ptr<plat::Sprite> bar;
};

// One call of DlgPopupBottom::show() at t seconds. The name serves as the caption and as the key
// in the case's dropped set, so it must be unique within a case.
struct BottomOffer {
    double t;
    const char* name;
    bool fImportant = true;
    bool fTutorial = false;
};

struct Probe {
    double t;
    const char* shown;  // "" for none
};

// Offers and probes must each be in order of time, because the test walks them with an index that
// only moves forward. The last probe has to come after the last offer, since the run ends with it.
struct TimingCase {
    const char* name;
    std::vector<BottomOffer> offers;
    std::vector<Probe> probes;
    std::set<std::string> dropped;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name instead
// of raw bytes.
std::ostream& operator<<(std::ostream& out, const TimingCase& c) { return out << c.name; }

class DlgPopupBottomTiming : public DlgPopupBottomTest, public ::testing::WithParamInterface<TimingCase> {};

// A toast slides up for 0.4 s, is taken down 2.5 s after it started and is gone 0.4 s later; the
// next one starts then. Probes sit clear of the frame on which a change falls.
const TimingCase kTimingCases[] = {
    {"three important in one frame, one after another",
     {{0, "A"}, {0, "B"}, {0, "C"}},
     {{1.0, "A"}, {2.8, "A"}, {3.0, "B"}, {5.7, "B"}, {5.9, "C"}, {8.6, "C"}, {8.8, ""}},
     {}},
    {"an unimportant toast while another is up is dropped",
     {{0, "A"}, {1, "B", false}},
     {{2.0, "A"}, {3.0, ""}, {6.0, ""}},
     {"B"}},
    {"an unimportant toast to an empty queue shows",
     {{0, "B", false}},
     {{1.0, "B"}, {3.0, ""}},
     {}},
    {"a tutorial toast shown at once stays 4 s and slides for 0.6 s",
     {{0, "T", true, true}},
     {{3.0, "T"}, {4.5, "T"}, {4.7, ""}},
     {}},
    {"a tutorial toast behind another gets the normal times",
     {{0, "A"}, {1, "T", true, true}},
     {{2.8, "A"}, {3.0, "T"}, {5.7, "T"}, {5.9, ""}},
     {}},
    {"an important toast offered during a slide-down waits for it",
     {{0, "A"}, {2.6, "B"}},
     {{2.8, "A"}, {3.0, "B"}, {5.7, "B"}, {5.9, ""}},
     {}},
    {"a toast offered after the queue emptied shows at once",
     {{0, "A"}, {4, "B", false}},
     {{3.5, ""}, {4.2, "B"}, {6.8, "B"}, {7.0, ""}},
     {}},
};

// Plays one row of the table. With three important toasts at 0 s, A starts down at 2.5 and is gone
// at 2.9, B runs from 2.9 to 5.8 and C from 5.8 to 8.7, which is why the probes sit at 2.8 and
// 3.0, 5.7 and 5.9, 8.6 and 8.8.
TEST_P(DlgPopupBottomTiming, ArrivalTimesDecideWhatShowsAndWhatIsDropped) {
    const TimingCase& c = GetParam();
    DlgPopupBottom::setParent(bar);
    std::set<std::string> everShown;
    std::size_t iOffer = 0, iProbe = 0;
    for (double t = 0; iProbe < c.probes.size(); t += kFrame) {
        // Offers go in before the probes of the same frame, and both before the engine steps. The
        // 1e-9 absorbs the rounding that builds up from adding 1/60 again and again.
        while (iOffer < c.offers.size() && c.offers[iOffer].t <= t + 1e-9) {
            const BottomOffer& o = c.offers[iOffer++];
            DlgPopupBottom::show(std::make_shared<DlgLabel>(o.name), o.fImportant, o.fTutorial);
        }
        while (iProbe < c.probes.size() && c.probes[iProbe].t <= t + 1e-9) {
            EXPECT_EQ(shown(), c.probes[iProbe].shown) << "at " << c.probes[iProbe].t << " s";
            ++iProbe;
        }
        // Sampled on every frame, so a toast that appears only between two probes still counts as
        // shown.
        if (!shown().empty()) everShown.insert(shown());
        hud.world.engine->step(kFrame);
    }
    // Checks both directions: a toast listed as dropped must never have appeared, and one not
    // listed must have appeared at some time.
    for (const BottomOffer& o : c.offers)
        EXPECT_EQ(everShown.count(o.name) == 0, c.dropped.count(o.name) == 1) << o.name;
}

INSTANTIATE_TEST_SUITE_P(Toasts, DlgPopupBottomTiming, ::testing::ValuesIn(kTimingCases));

TEST_F(DlgPopupBottomTest, AToastRisesBehindTheBarByAShareOfItsHeightAndLetsTapsThrough) {
    DlgPopupBottom::setParent(bar);
    // Stands in for the bar's own picture, so there is something for the toast to be placed behind
    // at index 0.
    bar->addChild(std::make_shared<plat::Sprite>());
    auto dlg = std::make_shared<DlgLabel>("Out of required Resources!  Harvest more!");
    DlgPopupBottom::show(dlg);
    ASSERT_EQ(dlg->parent(), bar.get());
    EXPECT_EQ(bar->getChildIndex(dlg.get()), 0) << "behind the bar's own picture";
    EXPECT_FALSE(dlg->touchable());
    ASSERT_GT(dlg->height(), 0);
    // One second falls after the 0.4 s rise and before the descent at 2.5 s, so the toast is at
    // rest. A toast 115 high would rest at y = -50.
    hud.world.advance(1.0);
    EXPECT_NEAR(dlg->y(), -dlg->height() / 2.3, 1e-6);
}

TEST_F(DlgPopupBottomTest, ToastsNobodyNeedsAreDropped) {
    struct Workplace : Workable {
        Workplace() : Workable(nullptr) {}
    } onShow, elsewhere;
    DlgPopupBottom::setParent(bar);
    // The current workable is matched by address: a toast about this object is dropped, one about
    // the other is shown.
    SpriteUI::workableCurrent = &onShow;
    DlgPopupBottom::show(std::make_shared<DlgLabel>("finished here"), true, false, &onShow);
    EXPECT_TRUE(DlgPopupBottom::rgdlg().empty()) << "about the job on screen";
    DlgPopupBottom::show(std::make_shared<DlgLabel>("finished there"), true, false, &elsewhere);
    EXPECT_EQ(shown(), "finished there");
    // Clears the toast still on show and the container with it, which is why setParent() is called
    // again below.
    DlgPopupBottom::resetForTests();
    // The pointer refers to a local of this test and must not outlive it.
    SpriteUI::workableCurrent = nullptr;

    DlgPopupBottom::setParent(bar);
    Tutorial::fEnabled = true;
    DlgPopupBottom::show(std::make_shared<DlgLabel>("important"), true, false);
    EXPECT_TRUE(DlgPopupBottom::rgdlg().empty()) << "the tutorial lets only its own toasts through";
    DlgPopupBottom::show(std::make_shared<DlgLabel>("step"), true, true);
    EXPECT_EQ(shown(), "step");
}

TEST_F(DlgPopupBottomTest, WithoutAContainerToastsAreDroppedAndTheQueueStaysEmpty) {
    DlgPopupBottom::show(std::make_shared<DlgLabel>("A"));
    DlgPopupBottom::show(std::make_shared<DlgLabel>("B"));
    EXPECT_TRUE(DlgPopupBottom::rgdlg().empty());
    DlgPopupBottom::setParent(bar);
    // C appears at once, which it couldn't if A and B had been kept waiting in front of it.
    DlgPopupBottom::show(std::make_shared<DlgLabel>("C"));
    EXPECT_EQ(shown(), "C");
}

TEST_F(DlgPopupBottomTest, AGoToastDuringAnEventShowsItsMessageWithoutTheButton) {
    DlgPopupBottom::setParent(bar);
    Kspecialevent::eligible = &Kspecialevent::Bake;
    DlgPopupBottom::show(std::make_shared<DlgGo>("Level 5!", [] {}));
    EXPECT_EQ(shown(), "Level 5!");
    ASSERT_EQ(DlgPopupBottom::rgdlg().size(), 1u);
    // The queue holds a different toast from the one passed in: the message is carried over, but
    // the object is no longer a DlgGo.
    EXPECT_EQ(dynamic_cast<DlgGo*>(DlgPopupBottom::rgdlg()[0].get()), nullptr);
}

TEST_F(DlgPopupBottomTest, TheTutorialsFarewellIsOfferedOnceHoweverOftenTheContainerChanges) {
    // Counted relative to the start, so listeners registered by others don't matter.
    const std::size_t cBefore = Tutorial::cListenerAlmostDone();
    for (int i = 0; i < 3; ++i) DlgPopupBottom::setParent(bar);
    EXPECT_EQ(Tutorial::cListenerAlmostDone(), cBefore + 1);
    Tutorial::reportAlmostDone();
    // Nothing yet at 2.9 s, the farewell by 3.4 s, and an empty bar again at 6.4 s. A second
    // farewell queued behind the first would still be up at that last moment.
    hud.world.advance(2.9);
    EXPECT_EQ(shown(), "");
    hud.world.advance(0.5);
    EXPECT_EQ(shown(), "Keep Mining until it's Completed!");
    hud.world.advance(3.0);
    EXPECT_EQ(shown(), "") << "one farewell, not one per container change";
}

TEST_F(DlgPopupBottomTest, TheTutorialSlotReplacesItsToast) {
    auto first = std::make_shared<DlgLabel>("first");
    DlgPopupTutorial::show(first);
    // Showing without a container attaches nothing, so the same toast can be shown again once one
    // is set.
    EXPECT_EQ(first->parent(), nullptr) << "no container yet";
    DlgPopupTutorial::setParent(bar);
    DlgPopupTutorial::show(first);
    hud.world.advance(1.0);
    EXPECT_NEAR(first->y(), -first->height() / 2.3, 1e-6);
    auto second = std::make_shared<DlgLabel>("second");
    DlgPopupTutorial::show(second);
    // Part-way through the change both toasts are on the bar, the new one at the lower child index
    // and so behind the old.
    hud.world.advance(0.2);
    EXPECT_EQ(shown(), "secondfirst") << "the first slides away as the second slides up";
    hud.world.advance(0.3);
    EXPECT_EQ(shown(), "second");
    // Far beyond any time in the timed queue, so the slot is shown to have no timeout of its own.
    hud.world.advance(10);
    EXPECT_EQ(shown(), "second") << "stays until replaced";
    EXPECT_EQ(DlgPopupTutorial::dlgCurrent(), second);
}

}  // namespace
