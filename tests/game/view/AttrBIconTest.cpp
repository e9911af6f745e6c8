/*
 * Checks which picture AttrBIcon::get hands back for a benefit, or that it hands back null, and
 * that it calls back exactly once. The fixture replaces the static picture sources of LootFloat
 * with ones that answer inside the call with a named placeholder, so a test can tell a picture by
 * its name. One parameterized body runs through a table of benefits. Two further tests cover a
 * picture that arrives late and a random benefit, whose icon follows the benefit it holds at that
 * moment.
 */
#include "view/AttrBIcon.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "WidgetWorld.h"
#include "assets/AssetBlock.h"
#include "assets/AssetBlockStones.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/building/AttrBLevelUp.h"
#include "data/building/AttrBLevelupWorker.h"
#include "data/building/AttrBMine.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrBRandom.h"
#include "data/building/AttrBRes.h"
#include "data/building/AttrBResConfine.h"
#include "data/building/AttrBSpecialClick.h"
#include "data/building/AttrBStone.h"
#include "data/building/AttrBTreasure.h"
#include "data/daily/AttrBDailyReward.h"
#include "data/mine/Kmine.h"
#include "data/stones/Kstone.h"
#include "data/treasure/Ktreasure.h"
#include "data/worker/Kworker.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/DobDailyStone.h"
#include "view/effects/LootFloat.h"

namespace {

// Every picture source answers at once with a picture named after what it shows.
class AttrBIconTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        LootFloat::pictureSource = [](AssetBlock& block, int index, LootFloat::DobCallback callback) {
            auto image = std::make_shared<plat::Image>(nullptr);
            // Stones are told by the address of their asset block, so their name is "stone" plus
            // the index whatever folder the block has. Other blocks use their folder name plus the
            // index.
            image->setName((&block == &AssetBlockStones::inst() ? "stone" : block.stfolder()) + std::to_string(index));
            callback(image);
        };
        LootFloat::chestSource = [](int index, int cLock, LootFloat::DobCallback callback) {
            auto sprite = std::make_shared<plat::Sprite>();
            // The lock count goes into the name too, so a case can check both arguments with one
            // comparison, as in "chest" + index + " locks3".
            sprite->setName("chest" + std::to_string(index) + " locks" + std::to_string(cLock));
            callback(sprite);
        };
        LootFloat::workerSource = [](const Kworker& kworker, LootFloat::DobCallback callback) {
            auto image = std::make_shared<plat::Image>(nullptr);
            image->setName("worker " + kworker.nameDisplay());
            callback(image);
        };
    }
    // The sources are static and would otherwise reach into later tests, so they are emptied
    // before the base fixture goes down.
    void TearDown() override {
        LootFloat::pictureSource = {};
        LootFloat::chestSource = {};
        LootFloat::workerSource = {};
        WidgetTest::TearDown();
    }
    // Every call the icon makes, in order.
    std::vector<std::shared_ptr<plat::DisplayObject>> icons(const AttrB& attrb) {
        // The list is returned as soon as get returns, and the callback refers to this local. The
        // helper therefore only suits pictures that arrive during the call; a held picture needs
        // its own list, as in the loading test below.
        std::vector<std::shared_ptr<plat::DisplayObject>> arrived;
        AttrBIcon::get(attrb, [&arrived](std::shared_ptr<plat::DisplayObject> dob) { arrived.push_back(std::move(dob)); });
        return arrived;
    }
};

// A benefit and what its icon shows; a null fShows stands for no icon.
struct IconCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ from case to case.
    const char* name;
    // A factory rather than a ready benefit: the benefit is built when the test runs, after SetUp,
    // and not while the case table is being filled.
    std::function<std::shared_ptr<AttrB>()> make;
    std::function<bool(const plat::DisplayObject&)> fShows;
};
// GoogleTest finds this by argument lookup and prints the case name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }

class AttrBIconKindsTest : public AttrBIconTest, public ::testing::WithParamInterface<IconCase> {};

// The name is copied into the predicate, which outlives the call that built it. The text is fixed
// when the table is filled, so a name that depends on the loaded language needs a lambda that
// reads it later.
std::function<bool(const plat::DisplayObject&)> named(std::string name) {
    return [name](const plat::DisplayObject& dob) { return dob.name() == name; };
}

}  // namespace

TEST_P(AttrBIconKindsTest, CallsBackOnceWithThePictureOrNull) {
    const auto benefit = GetParam().make();
    const auto arrived = icons(*benefit);
    // Fatal on purpose: front() on an empty list would be undefined, and a second call must fail
    // the case even if its picture is right.
    ASSERT_EQ(arrived.size(), 1u);
    // An empty predicate expects one call with null. That differs from no call at all, which the
    // size check above has already ruled out.
    if (!GetParam().fShows) {
        EXPECT_EQ(arrived.front(), nullptr);
        return;
    }
    ASSERT_NE(arrived.front(), nullptr);
    EXPECT_TRUE(GetParam().fShows(*arrived.front())) << arrived.front()->typeName() << " " << arrived.front()->name();
}

// Each row pairs a factory with a check on the result. Where the placeholder has a telling name
// the name is compared, and elsewhere the type of the object is enough. The last rows pass nullptr
// as the check and so expect no icon.
INSTANTIATE_TEST_SUITE_P(
    Members, AttrBIconKindsTest,
    ::testing::Values(
        IconCase{"AResourceShowsItsIcon", [] { return std::make_shared<AttrBRes>(&Kresource::Iron, 30); }, named("Iron")},
        IconCase{"APoolShowsItsIcon", [] { return std::make_shared<AttrBResConfine>(KresourceConfined::Wool, 300); },
                 named(KresourceConfined::Wool.getName())},
        IconCase{"StonesShowTheirKindsPicture", [] { return std::make_shared<AttrBStone>(KstoneOther::Gem, 5); },
                 named("stone" + std::to_string(KstoneOther::Gem.iasset()))},
        IconCase{"AChestShowsItsThreeLocks", [] { return std::make_shared<AttrBTreasure>(Ktreasure::Silver); },
                 named("chest" + std::to_string(Ktreasure::Silver.iasset()) + " locks3")},
        IconCase{"AMineShowsItsKind", [] { return std::make_shared<AttrBMine>(Kresource::Coal, 200); },
                 [](const plat::DisplayObject& dob) {
                     // Only the index at the end is compared, so the case does not depend on the
                     // folder name the source puts in front of it.
                     return dob.name().ends_with(std::to_string(Kmine::CoalMine.valueAsset()));
                 }},
        IconCase{"WorkerLevelsShowTheWorker", [] { return std::make_shared<AttrBLevelupWorker>(2, &Kworker::Builder); },
                 // The name is read when the test runs: the language table may be loaded by then.
                 [](const plat::DisplayObject& dob) { return dob.name() == "worker " + Kworker::Builder.nameDisplay(); }},
        IconCase{"AMultiplierShowsItsButton", [] { return std::make_shared<AttrBMultiplierMine>(); },
                 [](const plat::DisplayObject& dob) { return dynamic_cast<const plat::Image*>(&dob) != nullptr; }},
        IconCase{"AnEventClickShowsItsPercent",
                 [] { return std::make_shared<AttrBSpecialClick>(1.5, [] { return nullptr; }); },
                 [](const plat::DisplayObject& dob) {
                     // The cast gives null for anything but a text field, so the check fails
                     // cleanly instead of reading a wrong object. A multiplier of 1.5 is shown as
                     // the gain over 1: 0.5, or "50%".
                     const auto* text = dynamic_cast<const plat::TextField*>(&dob);
                     return text && text->text() == "50%";
                 }},
        IconCase{"ADailyStoneShowsItsLevel", [] { return std::make_shared<AttrBDailyReward>(2); },
                 [](const plat::DisplayObject& dob) { return dynamic_cast<const DobDailyStone*>(&dob) != nullptr; }},
        IconCase{"LevelBonusesShowNone", [] { return std::make_shared<AttrBLevelUp>(1); }, nullptr},
        IconCase{"WorkerLevelsForLaterShowNone", [] { return std::make_shared<AttrBLevelupWorker>(1); }, nullptr},
        IconCase{"TheXPMultiplierShowsNone", [] { return std::make_shared<AttrBMultiplierXP>(1.1); }, nullptr}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(AttrBIconTest, APictureStillLoadingCallsBackOnceWhenItArrives) {
    // Resource icons do not come through the LootFloat sources replaced above but through the base
    // fixture, which now keeps the picture back until deliverIcon.
    holdIcons = true;
    AttrBRes benefit(&Kresource::Stone, 5);
    std::vector<std::shared_ptr<plat::DisplayObject>> arrived;
    AttrBIcon::get(benefit, [&arrived](std::shared_ptr<plat::DisplayObject> dob) { arrived.push_back(std::move(dob)); });
    EXPECT_TRUE(arrived.empty()) << "nothing before the picture has loaded";
    deliverIcon();
    ASSERT_EQ(arrived.size(), 1u);
    ASSERT_NE(arrived.front(), nullptr);
    EXPECT_EQ(arrived.front()->name(), "Stone");
}

TEST_F(AttrBIconTest, ARandomBenefitShowsTheIconOfWhatItHolds) {
    // The benefit held is set by hand, so the result does not depend on chance.
    auto random = std::make_shared<AttrBRandom>();
    random->attrB = std::make_shared<AttrBRes>(&Kresource::Clay, 8);
    auto arrived = icons(*random);
    ASSERT_EQ(arrived.size(), 1u);
    ASSERT_NE(arrived.front(), nullptr);
    EXPECT_EQ(arrived.front()->name(), "Clay");

    // The same random object now holds a benefit without an icon. The null must come through as
    // one call, which also shows that the first answer was not remembered.
    random->attrB = std::make_shared<AttrBLevelUp>(1);
    arrived = icons(*random);
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived.front(), nullptr);
}
