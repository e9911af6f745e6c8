/*
 * Opens the collect dialog with different benefits and follows it from showing to the callback on
 * OK. The open() helper counts the callbacks in cCalled, and the tests move the world's clock by
 * hand to see when the button wakes and when the amounts have been counted. Showing the dialog may
 * bring up a question about workers first, in which case the dialog itself waits for the answer.
 * The language table, the picture source and the workers on jobs are shared state that TearDown
 * puts back.
 */
#include "view/dialog/DlgAttrBCollect.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../OpenDialogs.h"
#include "../WidgetWorld.h"
#include "app/LangH.h"
#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "data/KgenStat.h"
#include "data/Kresource.h"
#include "data/KresourceSupply.h"
#include "data/building/AttrBDaily.h"
#include "data/building/AttrBGenStat.h"
#include "data/building/AttrBLevelUp.h"
#include "data/building/AttrBLevelupWorker.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrBRandom.h"
#include "data/building/AttrBRes.h"
#include "data/building/AttrBStone.h"
#include "data/stones/Kstone.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"
#include "view/helpers/PopupManMine.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "view/SpriteSelectorWork.h"
#include "view/dialog/DlgYesNo.h"
#include "view/dialog/PowerStoneHold.h"
#include "view/effects/LootFloat.h"
#include "view/effects/SpriteResvalToCurrent.h"
#include "view/effects/SpriteValueChange.h"

namespace {

class DlgAttrBCollectTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The whole table is copied, since the tests overwrite entries in it and add others;
        // TearDown puts the copy back.
        saved = LangH::mpkey_st;
        // Fixed wording, so the question can be compared word for word; {0} takes the names of the
        // workers.
        LangH::mpkey_st["collect.worker_question"] =
            "You are about to Level Up your {0}.  They will be stronger, but they will be removed from their current "
            "Jobs, so you will have to add them back.  Are you sure you want to do this now?";
        LangH::mpkey_st["kworker.miner"] = "Miner";
        LangH::mpkey_st["kworker.sailor"] = "Sailor";
    }
    void TearDown() override {
        LangH::mpkey_st = saved;
        LootFloat::pictureSource = {};
        // A test may have put workers on a job, and the resources are static, so each resource is
        // cleared for the next test.
        for (Kresource* kresource : Kresource::rg()) kresource->removeWorkers(true);
        closeOpenDialogs();
        WidgetTest::TearDown();
    }
    // Sends the button's event directly, so no touch position is needed and it also works on a
    // dialog that has been closed.
    static void press(plat::Button& button) { button.dispatchEventWith(plat::events::kTriggered, true); }
    // The question on top, if one is shown.
    static std::shared_ptr<DlgYesNo> question() {
        // Searches from the last child, which is drawn on top, down to the first, and gives null
        // when no question is open.
        auto& root = PopupManMine::inst()->root();
        for (int i = root.numChildren() - 1; i >= 0; --i)
            if (auto dlg = std::dynamic_pointer_cast<DlgYesNo>(root.getChildAt(i))) return dlg;
        return nullptr;
    }
    std::shared_ptr<DlgAttrBCollect> open(DlgAttrBCollect::RgAttrB rgattrb) {
        // The callback captures the fixture and only counts, so a test can tell a missing call
        // from a repeated one.
        auto dlg = std::make_shared<DlgAttrBCollect>(std::move(rgattrb), [this] { ++cCalled; });
        dlg->showModal();
        return dlg;
    }
    int cCalled = 0;
    std::map<std::string, std::string, std::less<>> saved;
};

std::shared_ptr<AttrB> amount(Kresource& kresource, double value) { return std::make_shared<AttrBRes>(&kresource, value); }

}  // namespace

TEST_F(DlgAttrBCollectTest, OkCountsTheAmountsInAndCallsBackOnceAfterwards) {
    // A known value, so that an amount of 50 granted by the dialog itself would show as 150 at the
    // end.
    Kresource::Stone.setValue(100);
    auto dlg = open({amount(Kresource::Stone, 50)});
    ASSERT_TRUE(dlg->spriteResval());
    EXPECT_GT(PowerStoneHold::cHeld(), 0) << "the power stone waits while the screen is open";

    press(*dlg->buttonOk());
    hud.world.advance(0.1);
    EXPECT_FALSE(dlg->buttonOk()->enabled()) << "a tap in the first 0.3 s is not taken";
    hud.world.advance(0.3);
    ASSERT_TRUE(dlg->buttonOk()->enabled());

    // Pressed twice in a row: the second press must neither restart the counting nor lead to a
    // second call.
    press(*dlg->buttonOk());
    press(*dlg->buttonOk());
    // Half a second after the press the callback must still be waiting, and 3 seconds later it
    // must have come.
    hud.world.advance(0.5);
    EXPECT_EQ(cCalled, 0) << "the amounts are still counting";
    hud.world.advance(3);
    EXPECT_EQ(cCalled, 1);
    EXPECT_DOUBLE_EQ(Kresource::Stone.getValue(), 100) << "the screen grants nothing itself";

    dlg->close();
    EXPECT_EQ(PowerStoneHold::cHeld(), 0);
    // The test's pointer keeps the closed dialog alive, so a late press can be sent to it; it must
    // not call back again.
    press(*dlg->buttonOk());
    hud.world.advance(3);
    EXPECT_EQ(cCalled, 1);
}

TEST_F(DlgAttrBCollectTest, WithoutAmountsOkCallsBackAtOnce) {
    auto dlg = open({std::make_shared<AttrBMultiplierBuild>(1.2), std::make_shared<AttrBLevelupWorker>(1)});
    EXPECT_FALSE(dlg->spriteResval());
    // Waits past the first 0.3 s, in which OK takes no tap.
    hud.world.advance(0.4);
    press(*dlg->buttonOk());
    // The clock is not moved between the press and this check, so the call has to come from the
    // press itself.
    EXPECT_EQ(cCalled, 1);
    press(*dlg->buttonOk());
    EXPECT_EQ(cCalled, 1);
}

TEST_F(DlgAttrBCollectTest, AWrappedBenefitShowsTheRowOfTheBenefitItHolds) {
    auto random = std::make_shared<AttrBRandom>();
    // The held benefit is set by hand, so the test does not depend on what would be drawn.
    random->attrB = amount(Kresource::Iron, 30);
    auto gift = std::make_shared<AttrBDailyRandomHarvest>();
    gift->init();
    struct Case {
        const char* what;
        std::shared_ptr<AttrB> wrapped;
    };
    const Case cases[] = {{"a random benefit", random}, {"an altar's gift", gift}};
    for (const auto& c : cases) {
        auto dlg = open({c.wrapped});
        ASSERT_TRUE(dlg->spriteResval()) << c.what;
        ASSERT_EQ(dlg->spriteResval()->rows().size(), 1u) << c.what;
        // The number of rows alone would not be enough, since the list can have an entry that
        // holds no row.
        EXPECT_TRUE(dlg->spriteResval()->rows().front()) << c.what << ": the amount's row is built";
        // Closed before the next case opens its own dialog, so the two do not overlap.
        dlg->close();
    }
}

TEST_F(DlgAttrBCollectTest, APopulationRowShowsThePopulationsPictureTheAmountAndTheTotal) {
    KgenStat::Population.addValueTotal(12);
    auto dlg = open({std::make_shared<AttrBGenStat>(KgenStat::Population, 3)});
    ASSERT_TRUE(dlg->spriteResval());
    ASSERT_EQ(dlg->spriteResval()->rows().size(), 1u);
    const auto& row = dlg->spriteResval()->rows().front();
    ASSERT_TRUE(row);
    const auto icon = row->getChildByName("iconPopulation");
    ASSERT_TRUE(icon) << "the row shows the population's picture, not an empty room";
    // The picture is 128 pixels high in the assets; dividing by the asset scale gives its height
    // in stage units.
    EXPECT_NEAR(icon->height(), 128 / AssetScale::scale(), 1e-6);
    EXPECT_EQ(row->textfieldLeft()->text(), "3");
    // The total is read from the statistic here, not assumed to be 12, so a population present
    // before the test does no harm.
    EXPECT_EQ(row->textfieldRight()->text(), std::to_string(static_cast<int>(KgenStat::Population.getValue())))
        << "the total is the population's now";
    // Measured in the row's own coordinates, the same ones the text field's x is given in.
    const plat::Rect boundsIcon = icon->getBounds(row.get());
    EXPECT_LE(boundsIcon.x + boundsIcon.width, row->textfieldLeft()->x() + 1e-6) << "the amount stands right of the picture";
}

namespace {

// The text field that shows exactly `st`, anywhere below `root`.
const plat::TextField* findText(const plat::DisplayObjectContainer& root, const std::string& st) {
    // Goes depth first and returns the first exact match, or null. The root itself is not
    // compared. The pointer owns nothing and is good only while the tree stands.
    for (int i = 0; i < root.numChildren(); ++i) {
        const auto child = root.getChildAt(i);
        if (const auto* text = dynamic_cast<const plat::TextField*>(child.get()); text && text->text() == st) return text;
        if (const auto* container = dynamic_cast<const plat::DisplayObjectContainer*>(child.get()))
            if (const auto* found = findText(*container, st)) return found;
    }
    return nullptr;
}

}  // namespace

TEST_F(DlgAttrBCollectTest, ABenefitWithAPictureShowsItBesideItsTextAndATextOnlyOneShowsItsTextAlone) {
    // Stone pictures of 100 x 80 units that arrive once the test lets them.
    std::vector<LootFloat::DobCallback> heldPictures;
    // Keeps the callbacks instead of answering them, so the test can look at the dialog both
    // before and after the picture arrives.
    LootFloat::pictureSource = [&heldPictures](AssetBlock&, int, LootFloat::DobCallback callback) {
        heldPictures.push_back(std::move(callback));
    };
    auto stones = std::make_shared<AttrBStone>(KstoneOther::Gem, 5);
    auto levelup = std::make_shared<AttrBLevelUp>(1);
    auto dlg = open({stones, levelup});

    const plat::TextField* textStones = findText(*dlg, stones->getStDescriptor());
    const plat::TextField* textLevelup = findText(*dlg, levelup->getStDescriptor());
    ASSERT_NE(textStones, nullptr);
    ASSERT_NE(textLevelup, nullptr);
    EXPECT_EQ(textLevelup->parent(), dlg.get()) << "a text-only benefit is a plain centred line";
    plat::DisplayObjectContainer* row = textStones->parent();
    ASSERT_NE(row, dlg.get()) << "the picture's benefit has a row of its own";
    EXPECT_EQ(row->getChildByName(DlgAttrBCollect::stNameIcon), nullptr) << "nothing shown before the picture loads";
    // Kept so the late picture can be shown to fit into room that was set aside for it from the
    // start.
    const double yOkBefore = dlg->buttonOk()->y();

    // There are two benefits but one request: the level-up has no picture and asks for none.
    ASSERT_EQ(heldPictures.size(), 1u) << "the picture is asked for once";
    heldPictures.front()(std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(100, 80))));
    const auto icon = row->getChildByName(DlgAttrBCollect::stNameIcon);
    ASSERT_NE(icon, nullptr);
    // Picture and text are both measured in the row's coordinates, so their edges can be compared
    // directly.
    const plat::Rect boundsIcon = icon->getBounds(row);
    const plat::Rect boundsText = textStones->getBounds(row);
    EXPECT_LE(boundsIcon.x + boundsIcon.width, boundsText.x + 1e-9) << "the picture stands left of the text";
    EXPECT_LE(boundsIcon.height, DlgAttrBCollect::dxIcon / AssetScale::scale() + 1e-9) << "fitted into its box";
    EXPECT_DOUBLE_EQ(dlg->buttonOk()->y(), yOkBefore) << "the late picture moves nothing below it";
}

namespace {

// A null worker in the list stands for a level-up that names no kind. The expected names are given
// in the plural and in the order of the benefits.
struct WorkerCase {
    const char* name;
    std::vector<Kworker*> rgkworkerLevelled;
    Kresource* kresourceAssigned;  // a job the Miners take, or none
    const char* stnamesAsked;      // null when no question comes
};
void PrintTo(const WorkerCase& c, std::ostream* os) { *os << c.name; }

class DlgAttrBCollectWorkerTest : public DlgAttrBCollectTest, public testing::WithParamInterface<WorkerCase> {};

}  // namespace

TEST_P(DlgAttrBCollectWorkerTest, AskedOnlyWhenALevelledKindIsOnAJob) {
    const WorkerCase& c = GetParam();
    if (c.kresourceAssigned) {
        // Population is added first so that there is someone to assign; without a worker on the
        // job, the cases that expect a question would test nothing.
        KgenStat::Population.addValueTotal(10);
        ASSERT_TRUE(c.kresourceAssigned->addWorker(true));
    }
    DlgAttrBCollect::RgAttrB rgattrb;
    for (Kworker* kworker : c.rgkworkerLevelled) rgattrb.push_back(std::make_shared<AttrBLevelupWorker>(1, kworker));
    auto dlg = open(rgattrb);
    auto asked = question();
    // Without a question the dialog must be showing at once.
    if (!c.stnamesAsked) {
        EXPECT_FALSE(asked);
        EXPECT_TRUE(dlg->fShowingModal());
        return;
    }
    ASSERT_TRUE(asked);
    EXPECT_FALSE(dlg->fShowingModal());
    // The full stop right after the names matters: it makes the comparison fail if a further name
    // follows the expected ones.
    const std::string stquestion = "You are about to Level Up your " + std::string(c.stnamesAsked) + ".  They will";
    // The question's text is taken by its place among the children, so a new child put before it
    // would break this lookup.
    auto* text = dynamic_cast<plat::TextField*>(asked->getChildAt(1).get());
    ASSERT_TRUE(text);
    // rfind with position 0 looks only at the start of the text, so this checks a prefix and
    // leaves the rest of the wording open.
    EXPECT_EQ(text->text().rfind(stquestion, 0), 0u) << text->text();
    press(*asked->buttonYes());
    EXPECT_TRUE(dlg->fShowingModal());
}

// In the last case only the Miners are on a job, yet the question names the Sailors too: one busy
// kind is enough to ask, and then every levelled kind is listed.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DlgAttrBCollectWorkerTest,
    testing::Values(WorkerCase{"kind off every job", {&Kworker::Miner}, nullptr, nullptr},
                    WorkerCase{"no kind named", {nullptr}, &KresourceSupply::Lumber, nullptr},
                    WorkerCase{"kind on a job", {&Kworker::Miner}, &KresourceSupply::Lumber, "Miners"},
                    WorkerCase{"two kinds, one on a job", {&Kworker::Sailor, &Kworker::Miner}, &KresourceSupply::Lumber,
                               "Sailors, Miners"}),
    [](const testing::TestParamInfo<WorkerCase>& param) {
        // googletest allows only letters, digits and underscores in these names, so "kind on a
        // job" becomes "kind_on_a_job". Two names that differ only in punctuation would clash.
        std::string st = param.param.name;
        for (char& ch : st) {
            // The cast is needed because isalnum is undefined for negative char values.
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return st;
    });

TEST_F(DlgAttrBCollectTest, NoToTheWorkerQuestionLeavesTheRewardPendingAndTheStoneRunning) {
    KgenStat::Population.addValueTotal(10);
    ASSERT_TRUE(KresourceSupply::Lumber.addWorker(true));
    auto dlg = open({std::make_shared<AttrBLevelupWorker>(1, &Kworker::Miner)});
    auto asked = question();
    ASSERT_TRUE(asked);
    press(*asked->buttonNo());
    // After No the dialog stays hidden, holds no power stone back and makes no callback, so the
    // reward has not been collected.
    EXPECT_FALSE(dlg->fShowingModal());
    EXPECT_EQ(PowerStoneHold::cHeld(), 0);
    EXPECT_EQ(cCalled, 0);
}

TEST_F(DlgAttrBCollectTest, AWorkerLevelUpOfAKindShowsItsTileAtTheLevelItReaches) {
    LangH::mpkey_st["worker_tile.level"] = "Level {0}";
    WorkerType& miner = Kworker::Miner.workerType();
    auto dlg = open({std::make_shared<AttrBLevelupWorker>(1, &Kworker::Miner)});
    const auto& tile = dlg->spriteWorkerChange();
    ASSERT_TRUE(tile);
    // Compared by address: the tile must show the worker type itself, not an equal one.
    EXPECT_EQ(&tile->workertype, &miner);
    // The benefit raises the level by 1, so the tile must name the present level plus one. The
    // level is cut to a whole number for the text.
    EXPECT_EQ(tile->textfieldLevel()->text(), "Level " + std::to_string(static_cast<int>(miner.level) + 1));
    // The column of the level to come is fully opaque, and the column of the present level is
    // dimmed to half.
    EXPECT_DOUBLE_EQ(tile->columnNext()->alpha(), 1);
    EXPECT_DOUBLE_EQ(tile->columnCurrent()->alpha(), 0.5);

    // Five levels but no kind named, so there is no single worker whose tile could be shown.
    auto general = open({std::make_shared<AttrBLevelupWorker>(5)});
    EXPECT_FALSE(general->spriteWorkerChange()) << "a level-up naming no kind is a line of text";
}
