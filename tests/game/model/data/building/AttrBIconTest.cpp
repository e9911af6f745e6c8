/*
 * Checks which picture, if any, a benefit offers to stand beside its text. A table pairs one
 * factory for a benefit with another for the expected picture, and a single parameterised test
 * runs both and compares the results. Two separate tests cover what a table row cannot show well:
 * a resource kind made on the spot, and a random benefit whose held benefit changes between calls.
 * The expected pictures come from LootPicture's own builders, so the tests pin which builder is
 * chosen and with what arguments, not how a picture is put together inside.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "BenefitFixture.h"
#include "data/Kability.h"
#include "data/KgenStat.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceRegen.h"
#include "data/KresourceSupply.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/AttrBAbilityUnlock.h"
#include "data/building/AttrBArtifact.h"
#include "data/building/AttrBArtifactReset.h"
#include "data/building/AttrBBasic.h"
#include "data/building/AttrBBlueprint.h"
#include "data/building/AttrBBuildingUnhidden.h"
#include "data/building/AttrBDaily.h"
#include "data/building/AttrBEmpty.h"
#include "data/building/AttrBGenStat.h"
#include "data/building/AttrBKGenStatMultiply.h"
#include "data/building/AttrBLeaderBonus.h"
#include "data/building/AttrBLevelUp.h"
#include "data/building/AttrBLevelupWorker.h"
#include "data/building/AttrBMaps.h"
#include "data/building/AttrBMine.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrBMultiplierStatic.h"
#include "data/building/AttrBNewGamePlus.h"
#include "data/building/AttrBRandom.h"
#include "data/building/AttrBRefineUnlock.h"
#include "data/building/AttrBRes.h"
#include "data/building/AttrBResConfine.h"
#include "data/building/AttrBResConfineRegen.h"
#include "data/building/AttrBResRegen.h"
#include "data/building/AttrBResSupply.h"
#include "data/building/AttrBShipFaster.h"
#include "data/building/AttrBSpecialClick.h"
#include "data/building/AttrBStone.h"
#include "data/building/AttrBTreasure.h"
#include "data/building/AttrBWorkerUnlock.h"
#include "data/building/AttrbShipExploreMax.h"
#include "data/building/Kbuilding.h"
#include "data/daily/AttrBDailyReward.h"
#include "data/mine/Kmine.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstoneTime.h"
#include "data/treasure/Ktreasure.h"
#include "data/worker/Kworker.h"

// Failures name the picture's kind and main fields, not its bytes.
void PrintTo(const LootPicture& picture, std::ostream* os) {
    *os << "kind " << static_cast<int>(picture.kind) << " index " << picture.index << " texture \"" << picture.texture
        << "\" text \"" << picture.text << "\"";
    // A picture without a tint prints nothing here. std::hex stays in force on a stream, so
    // std::dec has to put it back; otherwise integers printed later to the same stream, such as
    // another picture's index, would come out in hexadecimal. A tint of 0x777777 prints as 777777,
    // because no base prefix is asked for.
    if (picture.tint) *os << " tint " << std::hex << *picture.tint << std::dec;
}

namespace {

using Picture = std::optional<LootPicture>;

// A benefit and the picture it should describe; none for one that shows its text alone.
struct IconCase {
    // Becomes the last part of the gtest name, so it must be unique in the table and hold nothing
    // but letters, digits or underscores.
    const char* name;
    // Called in the test body, after the fixture's SetUp, so no benefit is built while gtest is
    // still registering the cases. The lambdas return pointers to derived classes, which
    // std::function converts to the base pointer.
    std::function<std::shared_ptr<AttrB>()> make;
    // Delayed like make, because the expected pictures also read catalogue objects. A row for a
    // text-only benefit passes the function none here in place of a lambda.
    std::function<Picture()> expected;
};
// Makes gtest show a row by its name; without it the two std::function members would be dumped as
// raw bytes. It has to share the namespace of IconCase to be found by argument-dependent lookup.
void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }

// The parameter interface is mixed in separately because the catalogue fixture is already a gtest
// fixture; deriving from TestWithParam as well would bring in a second Test base.
class AttrBIconTest : public CatalogueTest, public ::testing::WithParamInterface<IconCase> {};

// A function rather than a constant, so that its name fits the expected slot of a row directly.
Picture none() { return std::nullopt; }

}  // namespace

// Runs once per row. The benefit is asked for its picture without ever being triggered, so a
// picture must be available before anything is granted.
TEST_P(AttrBIconTest, EachBenefitDescribesItsPictureOrNone) {
    const auto benefit = GetParam().make();
    // Both sides are optionals: two empty ones are equal, and an empty one never equals a filled
    // one. A text-only benefit that returned a default-made picture would therefore fail, just
    // like one with the wrong texture.
    EXPECT_EQ(benefit->getIcon(), GetParam().expected());
}

// Many rows guard a difference from their neighbour. Stone and the lumber supply are drawn with
// the background flag false, confined wool with true. A click factor of 1.5 is labelled 50%, as
// 1.5 less 1 is 0.5, while a whole 2 is labelled 2x; both rows supply a null event player, so the
// label must not need one. Build, mine, refine and ship multipliers borrow a button, whereas the
// XP and all-in-one multipliers have no picture. Worker levels have one when a kind is given and
// none without it. A new benefit class is covered once it gets a row.
INSTANTIATE_TEST_SUITE_P(
    Members, AttrBIconTest,
    ::testing::Values(
        IconCase{"ResourceIsItsIconWithoutBackground", [] { return std::make_shared<AttrBRes>(&Kresource::Stone, 50); },
                 [] { return Picture(LootPicture::resourceIcon(Kresource::Stone, false)); }},
        IconCase{"SupplyIsTheResourceIcon", [] { return std::make_shared<AttrBResSupply>(KresourceSupply::Lumber, 40); },
                 [] { return Picture(LootPicture::resourceIcon(KresourceSupply::Lumber, false)); }},
        IconCase{"PoolIsItsPictureOnTheBackground",
                 [] { return std::make_shared<AttrBResConfine>(KresourceConfined::Wool, 30000); },
                 [] { return Picture(LootPicture::resourceIcon(KresourceConfined::Wool, true)); }},
        IconCase{"PoolRegenerationIsThePoolsPicture",
                 [] { return std::make_shared<AttrBResConfineRegen>(KresourceConfined::Wool, 1.25); },
                 [] { return Picture(LootPicture::resourceIcon(KresourceConfined::Wool, true)); }},
        IconCase{"GeneralStatIsTheWorkersButton", [] { return std::make_shared<AttrBGenStat>(KgenStat::Population, 3); },
                 [] { return Picture(LootPicture::ofTexture("Button_Workers")); }},
        IconCase{"StatShareIsTheWorkersButton", [] { return std::make_shared<AttrBKGenStatMultiply>(KgenStat::Coin, 0.5); },
                 [] { return Picture(LootPicture::ofTexture("Button_Workers")); }},
        IconCase{"ShipSpeedInMetresHasNone", [] { return std::make_shared<AttrBShipFaster>(20); }, none},
        IconCase{"ExploringTimeHasNone", [] { return std::make_shared<AttrbShipExploreMax>(21600000); }, none},
        IconCase{"LeaderboardBonusHasNone", [] { return std::make_shared<AttrBLeaderBonus>(10000); }, none},
        IconCase{"BuildMultiplierIsTheBuildButton", [] { return std::make_shared<AttrBMultiplierBuild>(1.2); },
                 [] { return Picture(LootPicture::ofTexture("Button_Build")); }},
        IconCase{"MineMultiplierIsTheMinesButton", [] { return std::make_shared<AttrBMultiplierMine>(); },
                 [] { return Picture(LootPicture::ofTexture("Button_Mines")); }},
        IconCase{"RefineMultiplierIsTheSkillsButton", [] { return std::make_shared<AttrBMultiplierRefine>(3); },
                 [] { return Picture(LootPicture::ofTexture("Button_Skills")); }},
        IconCase{"ShipMultiplierIsTheShipsButton", [] { return std::make_shared<AttrBMultiplierShipSpeed>(1.05); },
                 [] { return Picture(LootPicture::ofTexture("Button_Ships")); }},
        IconCase{"XPMultiplierHasNone", [] { return std::make_shared<AttrBMultiplierXP>(1.1); }, none},
        IconCase{"AllMultipliersHaveNone", [] { return std::make_shared<AttrBMultiplierAll>(2); }, none},
        IconCase{"AddedBuildIsTheBuildButton", [] { return std::make_shared<AttrBMultiplierStaticBuild>(5); },
                 [] { return Picture(LootPicture::ofTexture("Button_Build")); }},
        IconCase{"AddedMineIsTheMinesButton", [] { return std::make_shared<AttrBMultiplierStaticMine>(5); },
                 [] { return Picture(LootPicture::ofTexture("Button_Mines")); }},
        IconCase{"AddedRefineIsTheSkillsButton", [] { return std::make_shared<AttrBMultiplierStaticRefine>(5); },
                 [] { return Picture(LootPicture::ofTexture("Button_Skills")); }},
        IconCase{"AddedToAllHasNone", [] { return std::make_shared<AttrBMultiplierStaticAll>(300); }, none},
        IconCase{"EventClickIsItsPercentAsALabel",
                 [] { return std::make_shared<AttrBSpecialClick>(1.5, [] { return nullptr; }); },
                 [] { return Picture(LootPicture::label("50%", 100)); }},
        IconCase{"WholeEventClickFactorReadsAsTimes",
                 [] { return std::make_shared<AttrBSpecialClick>(2, [] { return nullptr; }); },
                 [] { return Picture(LootPicture::label("2x", 100)); }},
        IconCase{"StoneIsItsKindsTintedPicture", [] { return std::make_shared<AttrBStone>(KstoneOther::Mine, 3); },
                 [] { return Picture(LootPicture::stone(0, 0x777777)); }},
        IconCase{"TimeStoneIsItsTurningPicture", [] { return std::make_shared<AttrBStone>(KstoneTime::Majestic); },
                 [] { return Picture(LootPicture::stoneAnimated(KstoneTime::Majestic.iasset())); }},
        IconCase{"ChestIsClosedWithAllItsLocks", [] { return std::make_shared<AttrBTreasure>(Ktreasure::Silver); },
                 [] { return Picture(LootPicture::chest(static_cast<int>(Ktreasure::Silver.iasset()), 3)); }},
        IconCase{"MapsAreThePlainGreyMap", [] { return std::make_shared<AttrBMaps>(2); },
                 [] { return Picture(LootPicture::map(0xCCCCCC)); }},
        IconCase{"MineIsItsKindsPicture", [] { return std::make_shared<AttrBMine>(Kresource::Coal, 200); },
                 [] { return Picture(LootPicture::mine(*Kmine::fromKresource(Kresource::Coal))); }},
        IconCase{"BlueprintIsTheMenuBlueprint", [] { return std::make_shared<AttrBBlueprint>(); },
                 [] { return Picture(LootPicture::ofTexture("blueprint")); }},
        IconCase{"ArtifactIsItsPicture", [] { return std::make_shared<AttrBArtifact>(KartifactPower::Sapphire); },
                 [] { return Picture(LootPicture::artifact(KartifactPower::Sapphire)); }},
        IconCase{"LevelBonusesHaveNone", [] { return std::make_shared<AttrBLevelUp>(2); }, none},
        IconCase{"WorkerLevelsOfAKindAreItsPicture",
                 [] { return std::make_shared<AttrBLevelupWorker>(2, &Kworker::Builder); },
                 [] { return Picture(LootPicture::worker(Kworker::Builder)); }},
        IconCase{"WorkerLevelsToAssignLaterHaveNone", [] { return std::make_shared<AttrBLevelupWorker>(3); }, none},
        IconCase{"UnhiddenBuildingIsItsFirstPicture",
                 [] { return std::make_shared<AttrBBuildingUnhidden>(*Kbuilding::University); },
                 [] { return Picture(LootPicture::buildable(*Kbuilding::University, 0)); }},
        IconCase{"DailyStoneIsItsLevelsStone", [] { return std::make_shared<AttrBDailyReward>(3); },
                 [] { return Picture(LootPicture::dailyReward(3)); }},
        IconCase{"RefineUnlockHasNone", [] { return std::make_shared<AttrBRefineUnlock>(KresourceRefined::Coin); }, none},
        IconCase{"AbilityUnlockHasNone", [] { return std::make_shared<AttrBAbilityUnlock>(Kability::CityExplore); }, none},
        IconCase{"AltarGiftHasNone", [] { return std::make_shared<AttrBDailyRandomStone>(); }, none},
        IconCase{"WorkerUnlockHasNone", [] { return std::make_shared<AttrBWorkerUnlock>(Kworker::Builder, 2); }, none},
        IconCase{"NewGamePlusHasNone", [] { return std::make_shared<AttrBNewGamePlus>(); }, none},
        IconCase{"ArtifactResetHasNone", [] { return std::make_shared<AttrBArtifactReset>(); }, none},
        IconCase{"TextHasNone", [] { return std::make_shared<AttrBEmpty>("School"); }, none},
        IconCase{"CallbackBenefitHasNone", [] { return std::make_shared<AttrBBasic>("gift", [] {}); }, none}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Stands apart from the table because it makes its own resource, which must live as long as the
// benefit and the comparison do.
TEST_F(BenefitTest, ARegenerationShowsItsResourcesIcon) {
    // Declared before the benefit, so it is destroyed after it and stays valid even if the benefit
    // keeps a reference to it.
    KresourceRegen snow("Snowfall", "resource.snowfall");
    auto regen = std::make_shared<AttrBResRegen>(snow, 3);
    // The optional is compared with a plain picture here, so an empty result fails as well as a
    // wrong one. The false flag puts a regeneration with the resources and not with the confined
    // pools, whose regeneration uses true.
    EXPECT_EQ(regen->getIcon(), LootPicture::resourceIcon(snow, false));
}

// The picture has to be worked out from attrB at the time of the call. One remembered from the
// first call would still show the stone after the swap and fail the second check.
TEST_F(BenefitTest, ARandomBenefitShowsThePictureOfTheBenefitItHoldsNow) {
    auto random = std::make_shared<AttrBRandom>();
    random->attrB = std::make_shared<AttrBStone>(KstoneOther::Mine, 5);
    EXPECT_EQ(random->getIcon(), LootPicture::stone(0, 0x777777));
    // This benefit has no picture of its own, so the random one must pass the empty result on
    // instead of falling back to a default.
    random->attrB = std::make_shared<AttrBLevelUp>(1);
    EXPECT_EQ(random->getIcon(), std::nullopt) << "the text-only benefit it holds now";
    // With no benefit held, getIcon has to check the pointer before following it and return an
    // empty optional.
    random->attrB = nullptr;
    EXPECT_EQ(random->getIcon(), std::nullopt) << "nothing drawn, nothing shown";
}
