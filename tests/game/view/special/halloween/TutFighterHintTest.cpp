// The first run's word about fighters on a Skeleton's panel: when it is due, what it says past
// 50 Bones, where the tutorial's arrow then points, and a fighter's box taking that arrow away.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MonsterViewWorld.h"
#include "platform/display/Image.h"
#include "platform/ui/CheckBox.h"
#include "special/TutSpecial.h"
#include "view/TutSpecialArrow.h"
#include "view/special/halloween/TutFighterHint.h"

namespace {

// Each test opens a fight panel, raises the monster's resource past the limit and looks for the
// hint among the open dialogs. The tutorial flag, the arrow and the player's game counters are
// shared beyond the panel, so TearDown clears them before the base fixture goes down.
class TutFighterHintTest : public MonsterViewTest {
protected:
    void TearDown() override {
        TutSpecial::fTutorialRunning = false;
        TutSpecialArrow::setImageArrow(nullptr);
        hplayer().iNewGame = 0;
        hplayer().iNewWorld = 0;
        MonsterViewTest::TearDown();
    }

    // Recognises the hint by its first line among the open dialogs, so it stays true until they
    // are closed. A test must close them before it can tell whether the hint came a second time.
    bool fSpoken() { return fOpenDialogSays(TutFighterHint::lines().front()); }
};

TEST_F(TutFighterHintTest, OnlyASkeletonsPanelInTheFirstRunsTutorialOfTheFirstGameSpeaksPast50Bones) {
    const struct Case {
        const char* name;
        bool fTutorial;
        Kmonster& kmonster;
        int iNewGame, iNewWorld;
        bool fSpeaks;
    } cases[] = {
        {"the first run's Skeleton", true, Kmonster::Skeleton(), 0, 0, true},
        {"after the tutorial", false, Kmonster::Skeleton(), 0, 0, false},
        {"a Zombie", true, Kmonster::Zombie(), 0, 0, false},
        {"a new game", true, Kmonster::Skeleton(), 1, 0, false},
        {"a new world", true, Kmonster::Skeleton(), 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutSpecial::fTutorialRunning = c.fTutorial;
        hplayer().iNewGame = c.iNewGame;
        hplayer().iNewWorld = c.iNewWorld;
        Kresource& resource = *c.kmonster.kresource();
        // Several cases share the Skeleton's resource, which the previous case left at 51. It has
        // to be back under the limit before the panel exists, or the hint could be due from the
        // start.
        resource.setValue(0);
        auto panel = showPanel(c.kmonster);
        // The limit itself must not trigger the hint: 50 stays silent in every case, and 51 speaks
        // only in the first.
        resource.setValue(TutFighterHint::bonesHint);
        hud.world.advance(0.1);
        EXPECT_FALSE(fSpoken()) << "not at 50";
        resource.setValue(TutFighterHint::bonesHint + 1);
        hud.world.advance(2);
        EXPECT_EQ(fSpoken(), c.fSpeaks);
        closeOpenDialogs();
        hud.world.advance(1);
        panel->removeFromParent(true);
        // The arrow is held statically and would otherwise carry over into the next case.
        TutSpecialArrow::setImageArrow(nullptr);
    }
}

TEST_F(TutFighterHintTest, TheWordComesOnceAndTheArrowPointsAtTheTopFightersBoxUntilABoxChanges) {
    TutSpecial::fTutorialRunning = true;
    Kresource& bones = *Kmonster::Skeleton().kresource();
    bones.setValue(0);
    auto panel = showPanel(Kmonster::Skeleton());
    ASSERT_FALSE(panel->rgcheckbox().empty());
    bones.setValue(60);
    hud.world.advance(2);
    ASSERT_TRUE(fSpoken());
    // Kept in a local so its parent can still be checked once the static arrow has been cleared.
    const auto arrow = TutSpecialArrow::imageArrow();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->parent(), panel->columnFighters().get());

    // The arrow points left, its tip on the top row's middle line just right of that row's box.
    const plat::CheckBox& box = *panel->rgcheckbox().back();
    // Box and arrow are both measured in the panel's coordinates, which makes their numbers
    // comparable whatever their own parents are.
    const plat::Rect boxBounds = box.getBounds(panel.get());
    const plat::Rect arrowBounds = arrow->getBounds(panel.get());
    EXPECT_NEAR(arrowBounds.y + arrowBounds.height / 2, boxBounds.y + boxBounds.height / 2, 1);
    EXPECT_GE(arrowBounds.x, boxBounds.x + boxBounds.width);
    // Together with the check above, this puts the arrow's left edge less than one arrow width
    // from the box. With a box from 10 to 40 and an arrow 20 wide, 40 up to just under 60 passes.
    EXPECT_LT(arrowBounds.x, boxBounds.x + boxBounds.width + arrowBounds.width);

    closeOpenDialogs();
    hud.world.advance(1);
    // Still past the limit, with the first dialog closed, so a hint found now would be a new one.
    bones.setValue(200);
    hud.world.advance(2);
    EXPECT_FALSE(fSpoken()) << "once a panel";

    // Changing the selection from code is enough to take the arrow away, both from the static
    // holder and from its parent; no touch is simulated.
    panel->rgcheckbox().back()->setSelected(true);
    EXPECT_FALSE(TutSpecialArrow::imageArrow()) << "the box took the arrow away";
    EXPECT_FALSE(arrow->parent());
    panel->rgcheckbox().back()->setSelected(false);
}

}  // namespace
