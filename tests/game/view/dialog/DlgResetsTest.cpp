/*
 * Walks through the reset dialogs, from the chooser over summary or question to the finished
 * reset, and checks levels and stones at each stage. The progress and full resets run on the frame
 * clock some time after the confirming tap, so these tests must advance frames before the result
 * can be seen, while the new-new-game dialog acts within the tap itself. A guest save in a
 * temporary folder backs them. Resets change much static state, and TearDown undoes it step by
 * step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "data/ResetStones.h"
#include "support/ShippedLanguage.h"
#include "view/OpenDialogs.h"
#include "view/WidgetWorld.h"
#include "app/LangH.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "data/ship/Kship.h"
#include "data/stones/Kstone.h"
#include "view/helpers/PopupManMine.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "support/GuestSaveStore.h"
#include "support/TempDir.h"
#include "view/dialog/DlgDob.h"
#include "view/dialog/DlgNewNewGame.h"
#include "view/dialog/DlgPrePreReset.h"
#include "view/dialog/DlgPreReset.h"
#include "view/dialog/DlgYesNo.h"

namespace {

using resetstones::reach;
using resetstones::setStones;
using resetstones::stones;

// The reset dialogs over a guest's saved game, on the frame clock.
class DlgResetsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_EQ(language.load(), "");
        Kbuilding::init();
        // Saves are dated by the game time.
        TimeHelper::setDateServer(1'709'640'000'000.0);
        connectGuestSaves(folder.path() / "store.sqlite");
        // Stops here if the store gave no save, since the tests are meant to run over an existing
        // one.
        ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
    }
    void TearDown() override {
        closeOpenDialogs();
        SaveHelper::clearForTests();
        NewGamePlus::iNewNewGamePlus = 0;
        Player& player = Player::inst();
        // The flag is on while getDivisorNGP() and multiplyOnLoad() run and goes off again
        // afterwards; only then is the level set back to 0. Keep this order when adding clean-up.
        player.setFDivideNGP(true);
        NewGamePlus::multiplyOnLoad(player.getDivisorNGP(), true);
        player.setFDivideNGP(false);
        NewGamePlus::initNewGamePlus(0);
        // Build phase, artifact and ship limits belong to static objects that outlive the player's
        // reset, so each is restored by itself.
        Kbuildable::resetBuildPhase(true);
        KartifactPower::ShipBottle.reset();
        for (Kship* kship : Kship::rg()) kship->resetMaxCanBuild();
        WidgetTest::TearDown();
    }

    static void tap(const std::shared_ptr<plat::Button>& button) {
        // A fatal assertion in a helper leaves only the helper: with a null button the test is
        // marked failed but its next lines still run.
        ASSERT_TRUE(button);
        button->dispatchEventWith(plat::events::kTriggered, true);
    }
    // Null when nothing is open or when the front dialog is of another type, so it serves to check
    // both presence and absence.
    template <class T>
    static std::shared_ptr<T> top() {
        auto& root = PopupManMine::inst()->root();
        return root.numChildren() ? std::dynamic_pointer_cast<T>(root.getChildAt(root.numChildren() - 1)) : nullptr;
    }
    // Goes depth first and adds an object's own text before those of its children, so nested
    // panels are covered too.
    static std::vector<std::string> textsOf(const plat::DisplayObject& dob) {
        std::vector<std::string> texts;
        if (auto* text = dynamic_cast<const plat::TextField*>(&dob)) texts.push_back(text->text());
        if (auto* container = dynamic_cast<const plat::DisplayObjectContainer*>(&dob))
            for (int i = 0; i < container->numChildren(); ++i)
                for (std::string& st : textsOf(*container->getChildAt(i))) texts.push_back(std::move(st));
        return texts;
    }
    // Matches the complete text of one field; a text that is only part of a field doesn't count.
    static bool fSays(const plat::DisplayObject& dob, const std::string& text) {
        const auto texts = textsOf(dob);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    void frames(double seconds) { hud.world.advance(seconds); }

    ShippedLanguage language;
    testsupport::TempDir folder;
};

// keyWording is a language key whose text is filled with the price, so a case fixes both the
// sentence and the number shown.
struct ChooserCase {
    const char* name;
    int level, cResetStone, price;
    const char* keyWording;
    bool fEnabled;
    friend void PrintTo(const ChooserCase& c, std::ostream* os) { *os << c.name; }
};

TEST_F(DlgResetsTest, TheChooserSaysWhatTheProgressResetCostsAndOffersItOnlyWhenItCanRun) {
    // The button needs a level above 0 and stones up to the price: five stones don't help in the
    // first game, 1 of 2 is too few, and 2 of 2 is enough. The "need" wording appears for a player
    // with no stone at all.
    for (const ChooserCase& c : {ChooserCase{"first game", 0, 5, 1, "reset.chooser.requires", false},
                                 ChooserCase{"no stone", 1, 0, 1, "reset.chooser.need", false},
                                 ChooserCase{"fewer than the price", 1, 1, 2, "reset.chooser.requires", false},
                                 ChooserCase{"the price held", 1, 2, 2, "reset.chooser.requires", true}}) {
        SCOPED_TRACE(c.name);
        reach(c.level, c.cResetStone);
        Player::inst().cResetStoneNeeded = c.price;
        auto dlg = DlgPrePreReset::open();
        EXPECT_TRUE(fSays(*dlg, LS(c.keyWording, c.price)));
        EXPECT_EQ(dlg->buttonProgress()->enabled(), c.fEnabled);
        EXPECT_TRUE(dlg->buttonClose());
        dlg->close();
    }
    // Both sides of the comparison in the loop come from LS(), so these lines pin how the texts
    // themselves begin. rfind with position 0 matches only at the very start.
    EXPECT_EQ(LS("reset.chooser.need", 1).rfind("You need ", 0), 0u);
    EXPECT_EQ(LS("reset.chooser.requires", 1).rfind("Requires ", 0), 0u);
    EXPECT_FALSE(DlgPrePreReset::open(false)->buttonClose()) << "the old-level notice leaves no way out";
}

TEST_F(DlgResetsTest, AProgressResetRunsBehindTheWaitDialogAfterTheSummary) {
    reach(6, 1);
    auto chooser = DlgPrePreReset::open();
    tap(chooser->buttonProgress());
    EXPECT_FALSE(chooser->fShowingModal());
    auto summary = top<DlgPreReset>();
    ASSERT_TRUE(summary);
    // From level 6 the summary promises a start at level 2, which is the level checked once the
    // reset has run.
    EXPECT_TRUE(fSays(*summary, LS("reset.summary.highest", "6")));
    EXPECT_TRUE(fSays(*summary, LS("reset.summary.starting", "2")));

    tap(summary->buttonReset());
    EXPECT_FALSE(summary->fShowingModal());
    EXPECT_EQ(stones(KstoneOther::Reset), 1) << "nothing runs before the delay";
    // A single frame brings up the wait dialog while the level is still 6; the work follows within
    // the next 0.1 s. Done in the same frame, the work could hold up the display before the wait
    // dialog was ever drawn.
    frames(1.0 / 60);
    auto wait = top<DlgDob>();
    ASSERT_TRUE(wait);
    EXPECT_TRUE(fSays(*wait, LS("reset.waiting")));
    EXPECT_EQ(NewGamePlus::iNewGamePlus, 6) << "the wait shows before the work";

    frames(0.1);
    EXPECT_EQ(NewGamePlus::iNewGamePlus, 2);
    EXPECT_EQ(stones(KstoneOther::Reset), 0);
    // The stone held was the price of this reset, and the next one costs two.
    EXPECT_EQ(Player::inst().cResetStoneNeeded, 2);
    EXPECT_FALSE(wait->fShowingModal());
}

TEST_F(DlgResetsTest, StonesSpentWhileTheSummaryWasOpenCancelTheReset) {
    reach(6, 1);
    tap(DlgPrePreReset::open()->buttonProgress());
    auto summary = top<DlgPreReset>();
    ASSERT_TRUE(summary);
    // Taken away after the summary opened, so the stones have to be checked again when the reset
    // is confirmed or run.
    setStones(KstoneOther::Reset, 0);
    tap(summary->buttonReset());
    // Longer than the frame and the 0.1 s that a permitted reset needs, so a reset still pending
    // would have run by now.
    frames(0.2);
    EXPECT_FALSE(top<DlgDob>());
    EXPECT_EQ(NewGamePlus::iNewGamePlus, 6);
    EXPECT_EQ(Player::inst().cResetTimes(), 0);
}

TEST_F(DlgResetsTest, AFullResetAsksFirstThenErasesAndAddsTheLevelsLeftAsGems) {
    reach(12, 0);
    setStones(KstoneOther::Gem, 3100);
    setStones(KstoneOther::Mine, 50);
    auto chooser = DlgPrePreReset::open();

    // Full reset is asked twice: No must leave the chooser usable for the second try, Yes closes
    // it too.
    tap(chooser->buttonFull());
    auto question = top<DlgYesNo>();
    ASSERT_TRUE(question);
    EXPECT_TRUE(fSays(*question, LS("reset.full.confirm")));
    tap(question->buttonNo());
    EXPECT_TRUE(chooser->fShowingModal()) << "No closes only the question";

    tap(chooser->buttonFull());
    tap(top<DlgYesNo>()->buttonYes());
    EXPECT_FALSE(chooser->fShowingModal());
    // The Yes tap alone changes nothing; the reset waits for the frames below.
    EXPECT_EQ(NewGamePlus::iNewGamePlus, 12);
    frames(0.2);
    EXPECT_EQ(NewGamePlus::iNewGamePlus, 0);
    // Gems go from 3100 to 3012, so they are neither wiped like the mine stones nor simply kept.
    EXPECT_EQ(stones(KstoneOther::Gem), 3012);
    EXPECT_EQ(stones(KstoneOther::Mine), 0);
    EXPECT_EQ(PopupManMine::inst()->popUpCount(), 0) << "the wait dialog closed";
}

TEST_F(DlgResetsTest, DoItRunsTheNewNewGamePlusAndTakesTheHomeButtonAway) {
    reach(3, 2);
    auto panel = std::make_shared<plat::Sprite>();
    // The test keeps its own reference, so the button still exists and can be asked for its parent
    // after it leaves the panel.
    auto button = std::make_shared<plat::Quad>(10, 10);
    panel->addChild(button);
    auto dlg = DlgNewNewGame::show(button);
    EXPECT_TRUE(dlg->buttonClose());
    EXPECT_TRUE(fSays(*dlg, LS("new_new_game.warning")));

    tap(dlg->buttonDoIt());

    EXPECT_FALSE(dlg->fShowingModal());
    EXPECT_EQ(button->parent(), nullptr);
    // No frames are advanced after the tap, so level, stones and artifact must all have changed
    // before it returned. Both stones held are gone.
    EXPECT_EQ(NewGamePlus::iNewNewGamePlus, 3);
    EXPECT_EQ(stones(KstoneOther::Reset), 0);
    EXPECT_TRUE(KartifactPower::Ruby.fCollected());
}

}  // namespace
