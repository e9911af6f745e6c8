/*
 * Tests the harvest panel against the shared Lumber and Wool resources: Lumber has a supply cap
 * and a bar, Wool a pool that refills. A test changes the resource and reads the panel's labels
 * straight afterwards, since the panel follows the resource's events while it is on the stage. The
 * title and value wait for an icon, which arrives at once unless a test sets holdIcons. Because
 * the resources are shared by the whole run, amounts, caps and refill rates that a test relies on
 * are set or put back around it.
 */
#include "view/jobinfo/SpriteJobInfoHarvest.h"

#include "platform/display/LayoutCheck.h"
#include "platform/display/Stage.h"
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "view/WidgetWorld.h"
#include "support/ShippedLanguage.h"
#include "data/KresourceConfined.h"
#include "data/KresourceSupply.h"
#include "helpers/Tutorial.h"
#include "platform/display/LayoutCheck.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "view/SpriteFillbar.h"

namespace {

class SpriteJobInfoHarvestTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_EQ(language.load(), "");
        lumber().setValue(0);
        // A pool of 1,000 that refills 2 a second, full.
        wool().setValueCanHarvestTotal(1000);
        wool().setValueCanHarvest(1000);
        // Kept so that TearDown can give the shared resource its own rate back.
        dRegenBefore = wool().dRegen();
        wool().setRegen(2);
    }
    void TearDown() override {
        // The panel goes first, so it no longer listens when the rate is restored. A test may also
        // have released it already, hence the check.
        if (panel) panel->removeFromParent(true);
        wool().setRegen(dRegenBefore);
        WidgetTest::TearDown();
    }
    static KresourceSupply& lumber() { return KresourceSupply::Lumber; }
    static KresourceConfined& wool() { return KresourceConfined::Wool; }
    // Shown on the HUD's stage, as the screen manager shows it.
    SpriteJobInfoHarvest& show(Kresource& kresource) {
        // This replaces the pointer only; a panel that is still on the stage stays there, so a
        // test takes the old one off before it shows another.
        panel = SpriteJobInfoHarvest::create(hud.context, kresource, 900);
        stage().addChild(panel);
        return *panel;
    }

    std::shared_ptr<SpriteJobInfoHarvest> panel;
    double dRegenBefore = 0;
    ShippedLanguage language;
};

// A derived panel that adds a row of its own from data it is given.
class PanelWithExtra : public SpriteJobInfoHarvest {
public:
    PanelWithExtra(std::shared_ptr<ScreenContext> context, Kresource& kresource, double dyBottom, std::string stExtra)
        : SpriteJobInfoHarvest(std::move(context), kresource, dyBottom), _stExtra(std::move(stExtra)) {}
    std::string stSeen;
    bool fRowsBuilt = false;

protected:
    // Must run after construction is complete: called from the base constructor, it would not
    // reach this override, and _stExtra would not be filled yet.
    void buildExtra() override {
        stSeen = _stExtra + " " + _kresource.getName();
        // True only if the supply label and bar already exist, which proves that the extra rows
        // come last.
        fRowsBuilt = labelSupply() && barSupply();
    }

private:
    std::string _stExtra;
};

// One amount of Lumber with what the panel must show for it. An empty value means the resource's
// own formatted text is expected, and capAdded is a raise made while the panel is up.
struct SupplyCase {
    const char* name;
    double amount;
    double capAdded;
    const char* value;
    double barCurrent;
};
std::ostream& operator<<(std::ostream& os, const SupplyCase& c) { return os << c.name; }

}  // namespace

TEST_F(SpriteJobInfoHarvestTest, LumberShowsItsAmountOnABarOfItsCapAndFollowsBoth) {
    // Read before any case raises it, so the expected numbers all start from the same cap.
    const double cap = lumber().valueMaxSupply();
    const SupplyCase cases[] = {
        {"under the cap", 120, 0, "120", 120},
        {"past the cap the bar is full and the value whole", cap + 5000, 0, "", cap},
        {"a raised cap rescales the bar", cap + 5000, 10000, "", cap + 5000},
    };
    for (const SupplyCase& c : cases) {
        SCOPED_TRACE(c);
        lumber().setValue(c.amount);
        SpriteJobInfoHarvest& shown = show(lumber());
        ASSERT_TRUE(shown.labelValue()) << "the icon came at once";
        // Raised only after the panel is shown, so the bar must follow. In the third case it goes
        // from full at the cap to cap + 5000 out of cap + 10000.
        if (c.capAdded > 0) lumber().addValueSupply(c.capAdded);
        EXPECT_EQ(shown.labelValue()->text(), *c.value ? c.value : lumber().getValueString());
        EXPECT_DOUBLE_EQ(shown.barSupply()->valueMax(), lumber().valueMaxSupply());
        EXPECT_DOUBLE_EQ(shown.barSupply()->valueCurrent(), c.barCurrent);
        const auto& bar = shown.barSupply();
        EXPECT_NEAR(shown.labelValue()->y() + shown.labelValue()->height() / 2, bar->y() + bar->getHeight() / 2, 1e-6)
            << "centred on the supply bar";
        EXPECT_GT(shown.getChildIndex(shown.labelValue().get()), shown.getChildIndex(bar.get())) << "drawn over the bar";
        plat::layout::Options options;
        options.stage = {0, 0, stage().stageWidth(), stage().stageHeight()};
        // Each finding of the layout check becomes a failure of its own, with its details as JSON.
        for (const auto& finding : plat::layout::check(*shown.labelValue(), options))
            ADD_FAILURE() << "the amount reads on the bar: " << plat::layout::toJson(finding).dump();
        EXPECT_EQ(shown.labelSupply()->text(), "Max Supply: " + lumber().getStringSupply());
        EXPECT_EQ(shown.labelLeft(), nullptr) << "no pool";
        // The cap belongs to the shared resource, so the raise is taken back before the next case.
        if (c.capAdded > 0) lumber().addValueSupply(-c.capAdded);
        panel->removeFromParent(true);
        panel.reset();
    }
    lumber().setValue(0);
    show(lumber());
    lumber().harvestValue(7);
    EXPECT_EQ(panel->labelValue()->text(), "7") << "a tap's gain";
    EXPECT_DOUBLE_EQ(panel->barSupply()->valueCurrent(), 7);
}

TEST_F(SpriteJobInfoHarvestTest, WoolShowsItsPoolAndHowLongItTakesToRegrowWhatWasTaken) {
    SpriteJobInfoHarvest& shown = show(wool());
    EXPECT_EQ(shown.barSupply(), nullptr) << "no supply cap";
    EXPECT_EQ(shown.labelSupply(), nullptr);
    EXPECT_EQ(shown.labelLeft()->text(), "1,000");
    EXPECT_EQ(shown.labelTotal()->text(), "1,000");
    EXPECT_EQ(shown.labelRefill()->text(), "Sheep are Fully Grown!");
    // What is left ends left of the centre, the total starts right of it.
    const double xCentre = stage().stageWidth() / 2;
    EXPECT_LE(shown.labelLeft()->x() + shown.labelLeft()->width(), xCentre + 1e-9);
    EXPECT_GE(shown.labelTotal()->x(), xCentre - 1e-9);
    EXPECT_LT(shown.labelRefill()->y(), shown.labelLeft()->y()) << "the refill line stands above the pool line";

    // Takes the pool from 1,000 to 900; the 100 missing at 2 a second make 50 seconds.
    wool().harvestValue(100);
    EXPECT_EQ(shown.labelValue()->text(), wool().getValueString());
    EXPECT_EQ(shown.labelLeft()->text(), "900");
    EXPECT_EQ(shown.labelRefill()->text(), "Full In: 00:50") << "100 taken at 2 a second";
    // One second returns 2, so 98 are missing and 49 seconds remain.
    wool().regenerateResourceSeconds(1);
    EXPECT_EQ(shown.labelLeft()->text(), "902");
    EXPECT_EQ(shown.labelRefill()->text(), "Full In: 00:49") << "the countdown follows the refill";
    wool().setValueCanHarvest(0);
    wool().setRegen(0.1);
    // The second returns 0.1, so 999.9 are missing. At 0.1 a second that is 9,999 seconds, or 2
    // hours, 46 minutes and 39 seconds.
    wool().regenerateResourceSeconds(1);
    EXPECT_EQ(shown.labelRefill()->text(), "Full In: 02:46:39") << "hours once there are any";
}

TEST_F(SpriteJobInfoHarvestTest, ThePanelFollowsItsResourceOnlyWhileItIsShown) {
    // Counted before the panel exists, so the comparison at the end ignores listeners that others
    // have on the resource.
    const std::size_t cChange = wool().events().listenerCount("change");
    const std::size_t cPool = wool().events().listenerCount(KresourceConfined::stEventHarvestChange);
    SpriteJobInfoHarvest& shown = show(wool());
    const std::string value = shown.labelValue()->text();
    // Taken off the stage but not disposed, so its labels can still be read while the resource
    // changes.
    panel->removeFromParent();
    wool().harvestValue(100);
    wool().regenerateResourceSeconds(1);
    EXPECT_EQ(shown.labelValue()->text(), value);
    EXPECT_EQ(shown.labelLeft()->text(), "1,000");
    EXPECT_EQ(shown.labelRefill()->text(), "Sheep are Fully Grown!");
    EXPECT_EQ(wool().events().listenerCount("change"), cChange) << "every listener of the panel is gone";
    EXPECT_EQ(wool().events().listenerCount(KresourceConfined::stEventHarvestChange), cPool);
}

TEST_F(SpriteJobInfoHarvestTest, TheTitleAndValueWaitForTheIconAndAPanelGoneMeanwhileTakesNone) {
    holdIcons = true;
    lumber().setValue(30);
    show(lumber());
    EXPECT_EQ(panel->labelValue(), nullptr);
    // The amount changes from 30 to 35 while the icon is still on its way, so a value remembered
    // from the panel's creation would show up as wrong.
    lumber().harvestValue(5);
    deliverIcon();
    ASSERT_TRUE(panel->labelValue());
    EXPECT_EQ(panel->labelValue()->text(), "35") << "the amount when the icon came";
    const auto bar = panel->barSupply();
    EXPECT_NEAR(panel->labelValue()->y() + panel->labelValue()->height() / 2, bar->y() + bar->getHeight() / 2, 1e-6)
        << "centred on the supply bar";

    panel->removeFromParent(true);
    panel = SpriteJobInfoHarvest::create(hud.context, lumber(), 900);
    std::weak_ptr<SpriteJobInfoHarvest> weak = panel;
    panel.reset();
    // The icon request is still open here, so this proves that it does not keep the panel alive.
    ASSERT_TRUE(weak.expired());
    deliverIcon();  // nothing to reach, nothing breaks
}

TEST_F(SpriteJobInfoHarvestTest, TheTutorialCountsLumberToFiftyAndThenLeavesForGood) {
    Tutorial::fEnabled = true;
    lumber().setValue(12);
    show(lumber());
    ASSERT_TRUE(panel->spriteCounter());
    EXPECT_EQ(panel->labelCounter()->text(), "12 / 50");
    // The amount becomes 49.5, which is cut to 49 and not rounded up to the goal.
    lumber().addValueDirect(37.5);
    EXPECT_EQ(panel->labelCounter()->text(), "49 / 50") << "a plain number, without separators or fractions";
    // Held on to because the panel drops its own pointer, and the test must still see that the
    // counter left its parent.
    const auto counter = panel->spriteCounter();
    // Brings the amount to exactly 50, which already counts as reached.
    lumber().addValueDirect(0.5);
    EXPECT_EQ(panel->spriteCounter(), nullptr);
    EXPECT_EQ(counter->parent(), nullptr);
    lumber().setValue(3);
    EXPECT_EQ(panel->spriteCounter(), nullptr) << "it never comes back on this panel";

    panel->removeFromParent(true);
    show(wool());
    EXPECT_EQ(panel->spriteCounter(), nullptr) << "only Lumber";
    panel->removeFromParent(true);
    // Cleared before the last panel is made, and this also leaves the flag off for the tests that
    // follow.
    Tutorial::fEnabled = false;
    show(lumber());
    EXPECT_EQ(panel->spriteCounter(), nullptr) << "only during the tutorial";
}

TEST_F(SpriteJobInfoHarvestTest, ADerivedPanelAddsItsRowsLastWithItsOwnDataInPlace) {
    // The argument after the bottom edge goes on to the derived constructor, and its text must be
    // in place by the time buildExtra runs.
    auto extra = SpriteJobInfoHarvest::create<PanelWithExtra>(hud.context, lumber(), 900, "trade");
    EXPECT_EQ(extra->stSeen, "trade Lumber");
    EXPECT_TRUE(extra->fRowsBuilt);
    // This panel was neither put on the stage nor stored in the fixture, so TearDown would not
    // reach it.
    extra->dispose();
}
