/*
 * Checks the box that counts down a job's remaining time: its text, its fading, its hiding and the
 * shrinking of wide labels. A stub job holds the time and the show flag, and announce() sets both
 * before sending the update event that a box on the stage listens to. Fades run on the simulated
 * clock, so they move only when a test advances the world.
 */
#include "view/SpriteTimeLeft.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "WidgetWorld.h"
#include "support/ShippedLanguage.h"
#include "assets/AssetScale.h"
#include "data/Workable.h"
#include "helpers/EventStrings.h"
#include "platform/display/TextField.h"

namespace {

// A job whose time left and whether it shows one the test sets, announcing like a workable does.
class Job : public Workable {
public:
    Job() : Workable(nullptr) {}
    // A negative time stands for a job without a known end: the caller gets its own maximum back,
    // as it would from a job that outlasts it.
    double getSecondsJobLasts(double secondsMax, bool, bool fIgnoreResources) const override {
        fIgnoreAsked = fIgnoreResources;
        return seconds < 0 ? secondsMax : seconds;
    }
    bool fShowTimeLeft() const override { return fShow; }
    // Both values are stored before the event goes out, because listeners ask the job for them
    // while it is being dispatched.
    void announce(double secondsNew, bool fShowNew) {
        seconds = secondsNew;
        fShow = fShowNew;
        events().dispatchEventWith(std::string(EventStrings::UPDATE_TIME_LEFT));
    }

    double seconds = 60;
    bool fShow = true;
    mutable bool fIgnoreAsked = false;
};

class SpriteTimeLeftTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_EQ(_language.load(), "");
    }
    std::shared_ptr<SpriteTimeLeft> make(const std::string& stTitle = "Time Left:", double width = -1) {
        // The box works from a pointer to the fixture's job, so a test steers it by changing that
        // job and announcing.
        auto box = std::make_shared<SpriteTimeLeft>(hud.context, &job, stTitle, width);
        stage().addChild(box);
        return box;
    }
    Job job;

private:
    ShippedLanguage _language;
};

struct TimeCase {
    const char* name;
    double seconds;
    const char* stExpected;
};
std::ostream& operator<<(std::ostream& os, const TimeCase& c) { return os << c.name; }

}  // namespace

TEST_F(SpriteTimeLeftTest, WritesTheJobsTimeShortOrAsALongTime) {
    // Units that are not needed are left out: 3900 seconds are 1 hour and 5 minutes, hence three
    // groups, while 2 days and 3 hours need four. Past 300 days a phrase replaces the figures.
    const TimeCase cases[] = {
        {"under a minute", 59, "00:59"},
        {"over an hour", 3900, "01:05:00"},
        {"over a day", 2 * 86400 + 3 * 3600, "02:03:00:00"},
        {"beyond 300 days", 301.0 * 86400, "A long time..."},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c);
        // Set directly, without an event, so the first check covers the text a new box writes by
        // itself.
        job.seconds = c.seconds;
        auto box = make();
        EXPECT_EQ(box->labelTime()->text(), c.stExpected);
        // The same text again after an announcement.
        job.announce(c.seconds, true);
        EXPECT_EQ(box->labelTime()->text(), c.stExpected);
        // Removed before the next pass, so that one box at a time follows the shared job.
        box->removeFromParent(true);
    }
}

TEST_F(SpriteTimeLeftTest, FadesInWhenWorkersComeAndOutWhenTheyGo) {
    // Must be false before the box is made, so that it starts at alpha 0 and the fade-in can be
    // watched from its beginning.
    job.fShow = false;
    auto box = make();
    EXPECT_EQ(box->alpha(), 0);

    job.announce(125, true);
    EXPECT_EQ(box->labelTime()->text(), "02:05");
    // Half a second gives about half the alpha, so the fade lasts about one second; the tolerance
    // leaves room for frame steps. The next 0.6 seconds carry it past the end.
    hud.world.advance(0.5);
    EXPECT_NEAR(box->alpha(), 0.5, 0.05);
    hud.world.advance(0.6);
    EXPECT_NEAR(box->alpha(), 1, 1e-9);

    // The last worker leaves: the text stays as it was while the box fades out.
    job.announce(-1, false);
    // An endless time hides the box at once, while alpha still needs the following 1.1 seconds to
    // reach 0.
    EXPECT_FALSE(box->visible());
    EXPECT_EQ(box->labelTime()->text(), "02:05");
    hud.world.advance(1.1);
    EXPECT_NEAR(box->alpha(), 0, 1e-9);
}

// A job whose end is unknown hides the box; a known time shows it again.
TEST_F(SpriteTimeLeftTest, AHiddenBoxShowsAgainWhenAFiniteTimeArrives) {
    auto box = make();
    // Two times that cannot be counted down: -1 makes the job return the caller's maximum, and 0
    // leaves nothing to count.
    for (double seconds : {-1.0, 0.0}) {
        SCOPED_TRACE(seconds);
        // Read anew on each pass, since the 30 seconds announced at the end of the first pass
        // change the countdown.
        const double dtickBefore = box->timeleft().dtick();
        job.announce(seconds, true);
        EXPECT_FALSE(box->visible());
        EXPECT_EQ(box->timeleft().dtick(), dtickBefore) << "the countdown keeps its value";
        job.announce(30, true);
        EXPECT_TRUE(box->visible());
        EXPECT_EQ(box->labelTime()->text(), "00:30");
    }
}

TEST_F(SpriteTimeLeftTest, TextsWiderThanTheBoxShrinkToNinetyFivePercent) {
    const double width = 100 / AssetScale::scale();
    // Three days need four groups of digits, which makes the time label too wide for the box as
    // well as the title.
    job.seconds = 3 * 86400;
    auto box = make("A title far wider than the box it heads", width);
    EXPECT_NEAR(box->labelTitle()->width(), 0.95 * width, 1e-6);
    EXPECT_NEAR(box->labelTime()->width(), 0.95 * width, 1e-6);
    // A shorter time that fits keeps the scale it has.
    const double scale = box->labelTime()->scaleX();
    job.announce(5, true);
    EXPECT_NEAR(box->labelTime()->scaleX(), scale, 1e-12);
}

TEST_F(SpriteTimeLeftTest, OffTheStageItFollowsTheJobNoMore) {
    auto box = make();
    // Passing false takes the box off the stage without disposing of it, so its label can still be
    // read. It keeps 01:00, from the job's initial 60 seconds.
    box->removeFromParent(false);
    job.announce(5, true);
    EXPECT_EQ(box->labelTime()->text(), "01:00");
}
