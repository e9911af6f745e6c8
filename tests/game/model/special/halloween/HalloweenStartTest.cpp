/*
 * Starts the Halloween event headless and checks what the start puts in place: resources, candies,
 * monster bindings, backgrounds, the portal, the sounds asked for and the interface pictures. A
 * test calls startEvent() before it uses data() or hplayer(), because both throw while the event
 * is not made. Two tests also discard the event, to see that the stone family and the monster
 * table, which outlive it, keep nothing of it. The expected values are written out as literals, so
 * a change to the event's data must be repeated here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HalloweenWorld.h"
#include "data/Kgame.h"
#include "data/building/AttrBAbilityUnlock.h"
#include "data/building/AttrCStones.h"
#include "data/building/Building.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/KsoundHalloween.h"

namespace {

using Names = std::vector<std::string>;

class HalloweenStartTest : public HalloweenWorld {};

TEST_F(HalloweenStartTest, AFreshEventStartsHeadlessWithItsResourcesCandiesAndPlayer) {
    ASSERT_TRUE(row().fAvailable()) << "linking the event's library makes it available";
    startEvent();
    EXPECT_EQ(Kspecialevent::current, &row());
    // The addUI hook of HalloweenWorld counts its calls, so 1 means that the start asked for the
    // HUD exactly once.
    EXPECT_EQ(cAddUI, 1);
    EXPECT_FALSE(Kspecialevent::fOverrideInit) << "the redirect ends with the start";

    Names resources;
    for (const Kresource* kresource : data().rgkresource) resources.push_back(kresource->getName());
    EXPECT_EQ(resources, (Names{"Bones", "Skulls", "Gauze", "Ankhs", "Hands", "Brains", "Blood", "Bat Wings", "Claws",
                                "Silver", "Clicks", "Games", "Rayguns", "UFOs", "Coal", "Tentacles", "Experience",
                                "Cthulhu Head", "Souls", "Jawbone", "Ectoplasm"}));
    for (const Kresource* kresource : data().rgkresource) {
        EXPECT_EQ(Kresource::fromName(kresource->getName()), kresource) << "the event's own comes first while it runs";
        EXPECT_LT(kresource->iassetIcon(), SpecialDataHalloween::cIcon) << kresource->getName() << "'s icon is in the set";
    }
    Names candies;
    for (const Kstone* kstone : data().rgkstone) candies.push_back(kstone->name());
    EXPECT_EQ(candies, (Names{"Pixie Sticks", "Candy Corn", "Free Cupcake", "Power Apple", "Jawbreaker", "Surprise Egg",
                              "Moon Cookie"}));
    EXPECT_TRUE(data().kstoneSurpriseEgg.fHidden());
    EXPECT_TRUE(data().kstoneFullMoon.fHidden());
    EXPECT_FALSE(data().kstoneClick.fHidden());
    EXPECT_EQ(data().nameTextureWorker, "hunter");
    EXPECT_EQ(data().stCodeTitle, "Candy");
    EXPECT_TRUE(data().currencyMain == nullptr) << "candies take the currency's place";
    EXPECT_EQ(&data().getClickHelper(), data().clickhelper());
    ASSERT_FALSE(Kmonster::rg().empty());
    for (const Kmonster* kmonster : Kmonster::rg()) {
        SCOPED_TRACE(kmonster->id());
        // The lookup goes by id. The assertion after it ends the test before a null binding could
        // be dereferenced further down.
        const MonsterBinding* binding = data().bindingOf(kmonster->id());
        ASSERT_NE(binding, nullptr) << "every monster of the table has its binding";
        EXPECT_TRUE(kmonster->fBound());
        EXPECT_EQ(kmonster->kresource(), binding->kresource);
        EXPECT_EQ(kmonster->kresourceSpecial(), binding->kresourceSpecial);
        EXPECT_EQ(kmonster->getClickHelper(), data().clickhelper());
    }

    const SpecialPlayerHalloween& fresh = hplayer();
    // An assertion, because the next lines index the roster at 0 and must not do so when it is
    // empty.
    ASSERT_EQ(fresh.getRgWorkertype().size(), 1u);
    EXPECT_EQ(fresh.getRgWorkertype()[0]->name(), "fighter0");
    EXPECT_EQ(fresh.getRgWorkertype()[0]->dworkSecRaw(), SpecialPlayerHalloween::DAMAGE_BASE);
    EXPECT_EQ(fresh.multiplierBuildingTrue(), 2);
    EXPECT_EQ(fresh.cAdsCanWatch, 1);
    EXPECT_NEAR(fresh.getSecondsUntilGhost(), 240, 1e-6);
    EXPECT_FALSE(fresh.fShowGhost());
    EXPECT_FALSE(fresh.fAchievementsLocked || fresh.fSpecialMonLocked || fresh.fGhostLocked)
        << "a fresh game never has the features locked";
}

TEST_F(HalloweenStartTest, TheCandiesLeaveTheStoneFamilyWithTheEvent) {
    // Counted before the start because the family may already hold other stones. The test looks at
    // the growth by the seven candies and the return to this number, not at an absolute size.
    const std::size_t cOtherStones = KstoneOther::rg().size();
    startEvent();
    EXPECT_EQ(KstoneOther::rg().size(), cOtherStones + 7) << "the family list takes an event's own kinds";
    row().discard();
    EXPECT_EQ(KstoneOther::rg().size(), cOtherStones) << "and holds none of them once they are gone";
}

TEST_F(HalloweenStartTest, TheMonstersLetGoOfTheEventWithItAndAStartAgainBindsThemAnew) {
    startEvent();
    ASSERT_TRUE(Kmonster::Skeleton().fBound());
    // Putting a fighter on the Skeleton makes it listen to the timer. Without this step the check
    // after discard() could pass on a monster that had never listened.
    ASSERT_TRUE(hplayer().getRgWorkertype().front()->assignToMonster(Kmonster::Skeleton()).fDone);
    ASSERT_TRUE(Kmonster::Skeleton().fListensToTimer());
    // The event's data and player go here while the monster table lives on, so a resource or click
    // helper still held by a monster would point at something that is gone. That is why the loop
    // looks for null in every monster.
    row().discard();
    EXPECT_FALSE(Kmonster::Skeleton().fListensToTimer()) << "it works no more without the event";
    for (const Kmonster* kmonster : Kmonster::rg()) {
        SCOPED_TRACE(kmonster->id());
        EXPECT_FALSE(kmonster->fBound()) << "nothing of the event it had is left in it";
        EXPECT_EQ(kmonster->kresource(), nullptr);
        EXPECT_EQ(kmonster->getClickHelper(), nullptr);
    }
    startEvent();
    EXPECT_TRUE(Kmonster::Skeleton().fBound());
    // Compared by address with the resource of the second start. By name alone, a pointer left
    // over from the first start could not be told from the new one.
    EXPECT_EQ(Kmonster::Skeleton().kresource(), &data().resources.kresourceBones);
}

TEST_F(HalloweenStartTest, TheDownloadPassFetchesThePreloadSoundsInOrder) {
    startEvent();
    // The downloadPass hook fills rgurlSound from getAllUrlsSound() and calls done() at once, so
    // the start is complete when the list is read. Comparing whole vectors makes a moved sound
    // fail as much as an added or dropped one.
    EXPECT_EQ(rgurlSound,
              (Names{"sound/halloween/alien.mp3", "music/music.mp3", "music/musicEpic.mp3", "sound/halloween/boneBreak.mp3",
                     "sound/halloween/cthulhu.mp3", "sound/halloween/cthulhulong.mp3", "sound/halloween/mummy.mp3",
                     "sound/halloween/skeletonLong.mp3", "sound/halloween/swoosh.mp3", "sound/halloween/swordHit.mp3",
                     "sound/halloween/vampire1.mp3", "sound/halloween/vampire2.mp3",
                     "sound/halloween/werewolfGrowl.mp3", "sound/halloween/werewolfShort.mp3",
                     "sound/halloween/zombie1.mp3", "sound/halloween/zombie2.mp3",
                     "sound/christmas/candycrunch.mp3"}));
}

// One expected entry of rgbindingMonster. The values 0 to 2 of ibackground are positions in
// rgkbackground: kramp has 1, the winter picture, and demon has 2, the second night picture.
// cTutorial is the number of tutorial texts stored under the monster's id.
struct BindingCase {
    const char* idMonster;
    const char* resource;
    const char* rare;  // "" for none
    const char* start;
    std::vector<std::string_view> hits;
    int ibackground;
    int cTutorial;
};

TEST_F(HalloweenStartTest, EveryMonsterIsBoundToItsResourcesSoundsBackgroundAndTutorial) {
    // The rows must stand in the order of the monster table, because the loop pairs them with the
    // bindings by index and not by id.
    const std::vector<BindingCase> cases = {
        {"skel", "Bones", "Skulls", "SkeletonLong", {"BoneBreak"}, 0, 3},
        {"mumm", "Gauze", "Ankhs", "Mummy", {"Mummy"}, 0, 4},
        {"zomb", "Hands", "Brains", "Zombie1", {"Zombie1", "Zombie2"}, 0, 2},
        {"cthul", "Tentacles", "", "CthulhuLong", {"Cthulhu"}, 0, 5},
        {"were", "Claws", "Silver", "WerewolfGrowl", {"WerewolfShort"}, 0, 3},
        {"cthul2", "Tentacles", "", "CthulhuLong", {"Cthulhu"}, 0, 2},
        {"vamp", "Blood", "Bat Wings", "Vampire1", {"Vampire1", "Vampire2"}, 0, 2},
        {"cthul3", "Tentacles", "", "CthulhuLong", {"Cthulhu"}, 0, 2},
        {"alien", "Rayguns", "UFOs", "Alien", {"Alien"}, 0, 3},
        {"cthul4", "Tentacles", "", "CthulhuLong", {"Cthulhu"}, 0, 3},
        {"orvd", "Clicks", "Games", "Laugh", {"Ouch1", "Ouch2"}, 0, 2},
        {"cthul5", "Tentacles", "", "CthulhuLong", {"Cthulhu"}, 0, 3},
        {"gost", "Ectoplasm", "", "Wraith1", {"Wraith2"}, 0, 3},
        {"demon", "Souls", "", "DemonMain", {"DemonHurt", "DemonHurt2"}, 2, 4},
        {"kramp", "Coal", "", "KrampHiss", {"KrampGrowl", "KrampGrowl2"}, 1, 4},
        {"trex", "Jawbone", "", "RexGrowl", {"RexGrowl2", "RexGrowl3"}, SpecialDataHalloween::ibackgroundMine, 4},
    };
    startEvent();
    // The sizes have to agree before the loop, which indexes rgbindingMonster with positions taken
    // from cases.
    ASSERT_EQ(data().rgbindingMonster.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const BindingCase& expected = cases[i];
        SCOPED_TRACE(expected.idMonster);
        const MonsterBinding& binding = data().rgbindingMonster[i];
        EXPECT_EQ(binding.idMonster, expected.idMonster) << "in the monster table's order";
        // Compared by address, so a lookup that returned a copy, or another entry with the same
        // id, would fail.
        EXPECT_EQ(data().bindingOf(expected.idMonster), &binding);
        EXPECT_EQ(binding.kresource->getName(), expected.resource);
        // kresourceSpecial is null for a monster without a rare resource, so it is tested before
        // getName() is called on it.
        EXPECT_EQ(binding.kresourceSpecial ? binding.kresourceSpecial->getName() : "", expected.rare);
        EXPECT_EQ(binding.ksoundStart, expected.start);
        EXPECT_EQ(binding.rgksoundHit, expected.hits);
        // Bindings hold sounds as names. Resolving each one catches a misspelling that stands both
        // in the binding and in the expected row, which the comparison above would let through.
        for (std::string_view sound : binding.rgksoundHit) EXPECT_NE(KsoundHalloween::fromName(sound), nullptr) << sound;
        EXPECT_NE(KsoundHalloween::fromName(binding.ksoundStart), nullptr);
        EXPECT_EQ(binding.ibackground, expected.ibackground);
        const auto tutorial = data().mpkmonster_rgstTutorial.find(expected.idMonster);
        ASSERT_NE(tutorial, data().mpkmonster_rgstTutorial.end());
        EXPECT_EQ(static_cast<int>(tutorial->second.size()), expected.cTutorial);
    }
    EXPECT_EQ(data().bindingOf("nobody"), nullptr);
}

TEST_F(HalloweenStartTest, KrampusFightsOnTheWinterBackgroundAndTheDemonOnTheSecondNightPicture) {
    startEvent();
    // Bindings refer to backgrounds by position, so the order of this list is part of the data:
    // swapping two entries would put monsters in front of the wrong picture.
    ASSERT_EQ(data().rgkbackground.size(), 3u);
    const HalloweenBackground& night = data().rgkbackground[0];
    const HalloweenBackground& winter = data().rgkbackground[1];
    const HalloweenBackground& hell = data().rgkbackground[2];
    EXPECT_EQ(night.stAssetBlock, SpecialDataHalloween::stAssetBlockBackgrounds);
    EXPECT_EQ(night.iPicture, 0);
    EXPECT_EQ(night.dyOffset, -210);
    EXPECT_EQ(winter.stAssetBlock, "special_event/christmas/backgrounds");
    EXPECT_TRUE(winter.fOn);
    EXPECT_EQ(winter.ksoundAmbient, "christmas/winterambient.mp3");
    EXPECT_EQ(winter.dyOffset, 0);
    // The first and third backgrounds share one asset block and differ by iPicture, 0 against 1.
    EXPECT_EQ(hell.stAssetBlock, SpecialDataHalloween::stAssetBlockBackgrounds);
    EXPECT_EQ(hell.iPicture, 1);
}

TEST_F(HalloweenStartTest, TwentyCandiesOfAnyKindBuildThePortalToHell) {
    startEvent();
    const Kbuilding& portal = *data().kbuildingPortal;
    EXPECT_EQ(portal.getName(), "portal");
    EXPECT_EQ(portal.stfolder(), SpecialDataHalloween::stAssetBlockPortal);
    ASSERT_EQ(portal.getRgbuildPhase().size(), 1u) << "one level";
    const BuildPhase& level = *portal.getRgbuildPhase()[0];
    const std::vector<AttrCStones*> costs = level.getRgAttrCStones();
    // There is one cost that accepts seven kinds, not seven costs, so the twenty candies can be
    // any mix.
    ASSERT_EQ(costs.size(), 1u);
    EXPECT_EQ(costs[0]->cStone(), 20);
    EXPECT_EQ(costs[0]->rgkstoneAllow(), data().rgkstone) << "any of the seven candies";
    ASSERT_EQ(level.rgattrB.size(), 1u);
    // The level keeps its effects as AttrB pointers. The cast gives null for any other kind of
    // effect, and the assertion below stops the test before unlock is used.
    const auto* unlock = dynamic_cast<const AttrBAbilityUnlock*>(level.rgattrB[0].get());
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(&unlock->kability, &data().kabilityHell);
    EXPECT_EQ(Kbuilding::fromNameBuilding("portal"), nullptr) << "the event's own, in no building list";
    const auto& abilities = Kability::rg();
    EXPECT_EQ(std::count(abilities.begin(), abilities.end(), &data().kabilityHell), 0) << "nor among the city's abilities";
}

TEST_F(HalloweenStartTest, ThePortalIsPaidFromTheEventsCandiesAndFinishesAtTheTwentieth) {
    startEvent();
    Building portal(*data().kbuildingPortal, 0, false);
    // Twelve payments use up the first candy, and a thirteenth leaves the progress at 12. Seven of
    // the second candy bring it to 12 + 7 = 19, still unfinished; the eighth makes 20 and leaves
    // 10 - 8 = 2 in hand.
    hplayer().addStone(data().kstoneClick, 12);
    hplayer().addStone(data().kstoneArmorBreak, 10, true);
    for (int i = 0; i < 12; ++i) portal.addBuildStoneProgress(data().kstoneClick);
    portal.addBuildStoneProgress(data().kstoneClick);
    EXPECT_EQ(portal.getValueBuiltForAttrCStone(*portal.getAttrCStone()), 12) << "a candy not held pays nothing";
    EXPECT_EQ(hplayer().getStoneValue(data().kstoneClick), 0);
    for (int i = 0; i < 7; ++i) portal.addBuildStoneProgress(data().kstoneArmorBreak);
    EXPECT_FALSE(portal.fPhaseFinished());
    portal.addBuildStoneProgress(data().kstoneArmorBreak);
    EXPECT_TRUE(portal.fPhaseFinished()) << "any mix of candies, twenty of them";
    EXPECT_EQ(hplayer().getStoneValue(data().kstoneArmorBreak), 2);
}

TEST_F(HalloweenStartTest, TheInterfacePicturesNameTheLogoOfTheEdition) {
    const Names before = {"armor", "circle", "gun", "fight", "moon", "target", "hunter", "mascot", "mascot2", "angel",
                          "egg", "star", "parchment", "stake"};
    const Names after = {"meter", "arrowH", "ufoBig", "hook", "cthulhuhead", "gargoyle", "evileye", "buttonCandy",
                         "pie1", "pie2", "pie3", "pie4", "cavemansmall", "caveman"};
    // The chosen edition is shared by the whole program. It is remembered here and put back after
    // the loop, so that later tests do not run in the last edition tried.
    Kgame& chosen = Kgame::kgameBuild();
    for (Kgame* edition : {&Kgame::Monster, &Kgame::Vornhall}) {
        SCOPED_TRACE(edition == &Kgame::Monster ? "stand-alone" : "base edition");
        // The start comes after the choice of edition because the picture list differs by edition.
        // The discard() that closes each pass lets the next start make its data anew.
        Kgame::chooseEdition(*edition);
        Kgame::initStatic();
        startEvent();
        Names expected = before;
        // The logo has a fixed place between the two lists: 14 pictures, the logo, then 14 more,
        // 29 in all. A logo at the end would fail the comparison.
        expected.push_back(edition == &Kgame::Monster ? "logoStandalone" : "logo");
        expected.insert(expected.end(), after.begin(), after.end());
        EXPECT_EQ(data().rgsttextureUI, expected) << "and no shared pictures of the base";
        row().discard();
    }
    Kgame::chooseEdition(chosen);
    Kgame::initStatic();
}

}  // namespace
