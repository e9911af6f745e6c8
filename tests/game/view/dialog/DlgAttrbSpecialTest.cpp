// The research result's reveal of its reward: the reward's line and icon, a picture's black copy
// burning away before "Okay" takes taps, and other icons leaving "Okay" free at once.
#include "view/dialog/DlgAttrbSpecial.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "view/building_ui/BuildingPanelFixture.h"
#include "assets/AssetBlock.h"
#include "data/building/AttrB.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/building/ResearchQuote.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "view/effects/LootFloat.h"

namespace {

// The Library's research phase, the player's count of completed libraries and the static
// LootFloat::pictureSource outlive a test, so SetUp and TearDown put them back around the base
// fixture's own steps.
class DlgAttrbSpecialTest : public BuildingPanelTest {
protected:
    void SetUp() override {
        BuildingPanelTest::SetUp();
        BuildPhaseResearch::initRgAttrBResearch();
        library().reset();
        // Building pictures of 100 x 80 units, at once.
        LootFloat::pictureSource = [](AssetBlock&, int, LootFloat::DobCallback callback) {
            // The callback runs inside the request itself, so the icon is already there when
            // open() returns and the tests can look at it without stepping frames.
            callback(std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(100, 80))));
        };
    }
    void TearDown() override {
        // Must be cleared: the close button test installs a source that captures one of its locals
        // by reference, and that local is gone by now.
        LootFloat::pictureSource = {};
        Player::inst().iLibraryCompleted = 0;
        library().reset();
        library().setFResearchFinished(false);
        BuildingPanelTest::TearDown();
    }
    static BuildPhaseResearch& library() {
        // The reference cast throws std::bad_cast if the Library's first phase is no research, so
        // a changed building table stops the test at once.
        return dynamic_cast<BuildPhaseResearch&>(*Kbuildable::fromName("Library")->getBuildPhaseAt(0));
    }
    // The dialog for the ended research of that index, shown as the research panel shows it.
    std::shared_ptr<DlgAttrbSpecial> open(int index) {
        library().setBuilt(index);
        library().setFResearchFinished(true);
        // Read before the dialog exists, because by the time open() returns the reward has been
        // handed over and the quote may no longer describe it.
        stReward = library().researchQuote()->attrb->getStDescriptor();
        auto dlg = std::make_shared<DlgAttrbSpecial>(library());
        dlg->showModal();
        return dlg;
    }
    // Frames of 1/60 s until the condition holds, at most `limit` seconds.
    template <class Condition>
    bool advanceUntil(Condition condition, double limit = 60) {
        // The condition is tested before each step, so one that already holds costs no frame; the
        // default limit gives up after about 3600 steps.
        for (double t = 0; t < limit; t += 1.0 / 60) {
            if (condition()) return true;
            hud.world.engine->step(1.0 / 60);
        }
        return condition();
    }
    static bool fShows(const plat::DisplayObjectContainer& root, const std::string& st) {
        for (int i = 0; i < root.numChildren(); ++i) {
            // Looks at direct children and whole texts; a line nested deeper or joined with other
            // words is not found.
            const auto* text = dynamic_cast<const plat::TextField*>(root.getChildAt(i).get());
            if (text && text->text() == st) return true;
        }
        return false;
    }
    std::string stReward;
};

// A research result and how its icon is revealed.
struct RevealCase {
    const char* name;
    int index;
    bool fIcon;
    // Implies fIcon, since the burning branch of the test dereferences the icon.
    bool fBurns;
};
void PrintTo(const RevealCase& c, std::ostream* os) { *os << c.name; }

class DlgAttrbSpecialRevealTest : public DlgAttrbSpecialTest, public testing::WithParamInterface<RevealCase> {};

}  // namespace

TEST_P(DlgAttrbSpecialRevealTest, ShowsTheRewardsLineAndIconAndFreesOkayWhenTheRevealEnds) {
    const RevealCase& c = GetParam();
    auto dlg = open(c.index);
    ASSERT_TRUE(dlg->fHandedOver());
    EXPECT_TRUE(fShows(*dlg, stReward)) << "the reward's line, read before the grant";
    EXPECT_EQ(dlg->icon() != nullptr, c.fIcon);
    if (!c.fBurns) {
        EXPECT_TRUE(dlg->buttonOkay()->enabled()) << "nothing to burn: Okay takes taps at once";
        return;
    }
    // Counted while the black copy still lies on the picture; the later check for one child fewer
    // relies on it.
    const int cChildren = dlg->numChildren();
    EXPECT_FALSE(dlg->buttonOkay()->enabled()) << "Okay waits for the picture's reveal";
    // Stops at nine tenths of the wait, so the burn has not begun yet.
    hud.world.advance(DlgAttrbSpecial::secondsBeforeBurn * 0.9);
    EXPECT_FALSE(dlg->buttonOkay()->enabled());
    EXPECT_EQ(dlg->numChildren(), cChildren) << "the black copy still lies over the picture";
    EXPECT_TRUE(advanceUntil([&] { return dlg->buttonOkay()->enabled(); })) << "the burn ends and frees Okay";
    EXPECT_EQ(dlg->numChildren(), cChildren - 1) << "the black copy burnt away";
    EXPECT_NE(dlg->icon()->parent(), nullptr) << "the picture stays";
}

INSTANTIATE_TEST_SUITE_P(Rewards, DlgAttrbSpecialRevealTest,
                         testing::Values(RevealCase{"ABuildingPictureBurnsFree", 0, true, true},
                                         RevealCase{"AnArtifactPictureBurnsFree", 2, true, true},
                                         RevealCase{"LevelBonusesWithoutIconAreFreeAtOnce", 4, false, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(DlgAttrbSpecialTest, TheCloseButtonEndsItBeforeTheBurnAndTheLatePictureStaysAway) {
    LootFloat::DobCallback held;
    // Replaces the immediate source from SetUp and has to be in place before open(), which asks
    // for the picture. Keeping the callback lets the test decide when loading ends.
    LootFloat::pictureSource = [&held](AssetBlock&, int, LootFloat::DobCallback callback) { held = std::move(callback); };
    auto dlg = open(0);
    EXPECT_EQ(dlg->icon(), nullptr) << "still loading";
    ASSERT_NE(dlg->buttonClose(), nullptr) << "the way out while Okay waits";
    tap(*dlg->buttonClose());
    // Calling an empty std::function throws, so a dialog that did not ask for a picture ends the
    // test here.
    ASSERT_TRUE(held);
    held(std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(100, 80))));
    EXPECT_EQ(dlg->icon(), nullptr) << "a closed dialog takes no picture";
}
