// The Ghost's trap: the time until the ghost is back, the trap snapping shut with "!" and its
// sound when the ghost comes, and opening again, without the badge, when the ghost is caught.
#include "HalloweenHudWorld.h"

#include <memory>
#include <string>
#include <vector>

#include "helpers/Dispatcher.h"
#include "helpers/TimeHelper.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "view/special/halloween/SpriteButtonGhost.h"

namespace {

// The fixture builds a trap over blank textures and drives it through the player's ghost state:
// the tests set the collection time or raise ghost events, let the animation run out, then read
// the frame, badge, label and recorded sounds. The player and the dispatcher hooks outlive a
// single trap, so each trap has to be taken off the stage and the hooks put back before the next
// test.
class SpriteButtonGhostTest : public HalloweenHudTest {
protected:
    static constexpr int cFrame = 24;

    void SetUp() override {
        HalloweenHudTest::SetUp();
        hooksBefore = Dispatcher::hooks();
        // A copy of the current hooks with just the sound replaced, so the dispatcher's other
        // hooks keep working. The new hook captures this fixture, which is why TearDown must
        // restore the old set.
        DispatcherHooks hooks = hooksBefore;
        hooks.playSound = [this](const std::string& name) { played.push_back(name); };
        Dispatcher::setHooks(hooks);
        for (int i = 0; i < cFrame; ++i) frames.push_back(plat::Texture::fromSource(plat::TextureSource::blank(100, 120)));
    }
    void TearDown() override {
        if (trap) trap->removeFromParent(true);
        Dispatcher::setHooks(hooksBefore);
        HalloweenHudTest::TearDown();
    }
    static double now() { return TimeHelper::getDateNow().value_or(0); }
    // The ghost back since a second, or due in the seconds given.
    static void ghostIn(double seconds) {
        // Solves last collection + return time = now + seconds, in milliseconds: ghostIn(2) puts
        // the return 2000 ms ahead, ghostIn(-1) puts it 1000 ms in the past.
        hplayer().dtickGhostLastCollect = now() - hplayer().dtickGhostReturn() + seconds * 1000;
    }
    void makeTrap() {
        // The trap takes the frames as they are at this moment, so a test that wants fewer must
        // shrink the list first. Its animation runs on the engine's juggler.
        trap = std::make_shared<SpriteButtonGhost>(hplayer(), frames, &hud.world.engine->juggler());
        hud.world.stage().addChild(trap);
    }
    bool settled() {
        return until([&] { return !trap->fPlaying(); });
    }

    DispatcherHooks hooksBefore;
    std::vector<std::string> played;
    std::vector<std::shared_ptr<plat::Texture>> frames;
    std::shared_ptr<SpriteButtonGhost> trap;
};

TEST_F(SpriteButtonGhostTest, AtStartTheTrapShowsTheTimeOrStandsShutWithItsBadgeWhenTheGhostIsBack) {
    const struct Case {
        const char* what;
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds, hence the label 01:02:05 below.
        double secondsUntil;
        int iFrame;
        bool fBadge;
        bool fTime;
        std::size_t cSound;
    } cases[] = {
        {"due later", 3'725, 0, false, true, 0},
        {"back already", -1, SpriteButtonGhost::iFrameShut, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        played.clear();
        ghostIn(c.secondsUntil);
        makeTrap();
        ASSERT_TRUE(settled());
        EXPECT_EQ(trap->iFrame(), c.iFrame);
        // A badge counts as shown only while it is a child of the trap, since the sprite may still
        // exist after it has been detached.
        EXPECT_EQ(trap->spriteNotify() && trap->spriteNotify()->parent() == trap.get(), c.fBadge);
        EXPECT_EQ(trap->labelTime()->visible(), c.fTime);
        EXPECT_EQ(played.size(), c.cSound) << "the trap's sound plays once";
        if (c.fTime) {
            EXPECT_EQ(trap->labelTime()->text(), "01:02:05");
        }
        // The stage also holds the trap, so resetting the pointer alone would leave it there, next
        // to the following case's trap.
        trap->removeFromParent(true);
        trap.reset();
    }
}

TEST_F(SpriteButtonGhostTest, TheGhostComingShutsTheTrapAndCatchingItOpensItAgainWithTheTimeRunning) {
    ghostIn(2);
    makeTrap();
    EXPECT_EQ(trap->labelTime()->text(), "00:02");
    // The player's own watch tells the ghost is back, on its next second.
    ghostIn(-1);
    hplayer().triggerFirstTime();
    seconds(1);
    EXPECT_TRUE(trap->fPlaying());
    ASSERT_TRUE(settled());
    EXPECT_EQ(trap->iFrame(), SpriteButtonGhost::iFrameShut);
    ASSERT_TRUE(trap->spriteNotify());
    EXPECT_EQ(trap->spriteNotify()->parent(), trap.get());
    // Comparing the whole list checks the sound's name and that it played just once.
    EXPECT_EQ(played, std::vector<std::string>{"Trap"});
    seconds(1);
    EXPECT_FALSE(trap->labelTime()->visible()) << "no time while the ghost waits";

    hplayer().resetGhost();
    EXPECT_TRUE(trap->labelTime()->visible()) << "the time shows at once";
    EXPECT_EQ(trap->labelTime()->text(), "08:00:00");
    // The label is checked before this wait because it must return while the trap is still
    // opening.
    ASSERT_TRUE(settled());
    EXPECT_EQ(trap->iFrame(), cFrame - 1) << "open again on the last frame";
    EXPECT_EQ(trap->spriteNotify()->parent(), nullptr);
    seconds(1);
    EXPECT_TRUE(trap->labelTime()->visible());
    const std::string shown = trap->labelTime()->text();
    // Both forms pass, so the check does not depend on whether the date clock has moved on during
    // that second.
    EXPECT_TRUE(shown == "08:00:00" || shown.rfind("07:59:", 0) == 0) << shown << ": the ghost's return time";
    // Opening is silent: the count still stands at the one sound from the shutting.
    EXPECT_EQ(played.size(), 1u);

    // Coming again, the trap runs on through its first frame to the shut one.
    ghostIn(-1);
    hplayer().events().dispatchEventWith("ghost_triggered");
    ASSERT_TRUE(settled());
    EXPECT_EQ(trap->iFrame(), SpriteButtonGhost::iFrameShut);
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(SpriteButtonGhostTest, ATrapOfTooFewFramesStandsAndAGoneTrapHearsNothing) {
    frames.resize(3);
    ghostIn(-1);
    makeTrap();
    EXPECT_FALSE(trap->fPlaying());
    EXPECT_EQ(trap->iFrame(), 0);
    // The fixture's pointer keeps the trap object alive after its removal, so the silence below
    // comes from the trap no longer reacting and not from its destruction.
    trap->removeFromParent(true);
    played.clear();
    hplayer().events().dispatchEventWith("ghost_triggered");
    hplayer().events().dispatchEventWith("ghost_clicked");
    seconds(1);
    EXPECT_TRUE(played.empty());
}

}  // namespace
