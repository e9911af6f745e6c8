/*
 * Beats a Cthulhu and checks what the Halloween event keeps, erases or scales at a new game, a new
 * world, a full reset and a load without a record. The fixture's hooks write home, story and
 * mascot calls into plain members, so a test can read afterwards what the event asked the screen
 * to do. Tests first give the event something to lose through playSome, then trigger the change
 * through beatCthulhu, a reset or a load. Monsters and hooks are reached through static calls, so
 * TearDown empties the hooks that point back into the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HalloweenWorld.h"
#include "helpers/SaveHelper.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterCommands.h"
#include "special/halloween/WorkerTypeHalloween.h"

namespace {

class HalloweenNewGameTest : public HalloweenWorld {
protected:
    void SetUp() override {
        HalloweenWorld::SetUp();
        MonsterHooks hooks;
        hooks.goHome = [this] { ++cHome; };
        // The text is built at the moment of the call, so it freezes the game number the story
        // saw. A story told after the step to the next game would carry the higher number.
        hooks.showStory = [this](const Kmonster& kmonster) { stories.push_back(kmonster.id() + " in game " + std::to_string(hplayer().iNewGame)); };
        hooks.showMascot = [this](const std::vector<std::string>& lines) { mascotLines.push_back(lines); };
        Kmonster::setHooks(std::move(hooks));
    }
    void TearDown() override {
        Kmonster::setHooks({});
        HalloweenWorld::TearDown();
    }

    // A game under way: some of every resource, candy factors on the Skeleton, two fighters on it.
    void playSome() {
        startFreshEvent();
        // Harvesting raises both the amount and the total harvested, which lets a test tell a
        // spent resource from an erased one.
        for (Kresource* kresource : data().rgkresource) kresource->harvestValue(10);
        Kmonster& skeleton = Kmonster::Skeleton();
        skeleton.setOneinRareRes(1'000);
        skeleton.multiplyClick(2);
        skeleton.multiplyWork(3);
        skeleton.fSeen = true;
        Kmonster::Mummy().setLocked(false);
        hplayer().addPermanentWorker();
        hplayer().upgradeHunters(1.6);
        // The event starts with one fighter and playSome adds one, so two are assigned here.
        for (const auto& fighter : hplayer().getRgWorkertype())
            ASSERT_TRUE(MonsterCommands::setFighter(*fighter, skeleton, true).fDone);
        hplayer().percentClickBoostPermanent = 4;
        hplayer().addStone(data().kstoneClick, 2);
        // The third argument marks the candies as bought. These five survive a full reset, while
        // the two click candies above do not.
        hplayer().addStone(data().kstoneFighter, 5, true);
    }

    // The first Cthulhu of the game beaten and collected.
    void beatCthulhu(Kmonster& cthulhu) {
        cthulhu.setLocked(false);
        // Taking off exactly the current hit points leaves none, and the collection that follows
        // must succeed. A failed ASSERT here ends the helper, not the test that called it.
        cthulhu.removeHp(cthulhu.getHpCurrent());
        ASSERT_TRUE(cthulhu.collectCthulhu().fDone);
    }

    // GoogleTest builds a new fixture for each test, so the records below start empty.
    int cHome = 0;
    std::vector<std::string> stories;
    std::vector<std::vector<std::string>> mascotLines;
};

// The resource is looked up by its display name, and the flag chooses between the 10 harvested in
// playSome and 0.
struct KeptCase {
    const char* resource;
    bool fKeptByNewGame;
};

TEST_F(HalloweenNewGameTest, ANewGameErasesTheFightAndKeepsWhatOutlivesIt) {
    playSome();
    beatCthulhu(Kmonster::Cthulhu());
    const SpecialPlayerHalloween& p = hplayer();
    // The story still reads game 0 although iNewGame is 1 by now, which proves the order of the
    // two steps.
    EXPECT_EQ(stories, std::vector<std::string>{"cthul in game 0"}) << "the story comes before the next game";
    EXPECT_EQ(p.iNewGame, 1);
    EXPECT_EQ(cHome, 1);
    const HalloweenResources& r = data().resources;
    const std::vector<KeptCase> cases = {
        {"Bones", false}, {"Gauze", false},     {"Hands", false},        {"Blood", false},  {"Claws", false},
        {"Rayguns", false}, {"Clicks", false},  {"Tentacles", false},    {"Ectoplasm", false}, {"Jawbone", false},
        {"Skulls", true}, {"Ankhs", true},      {"Brains", true},        {"Bat Wings", true}, {"Silver", true},
        {"UFOs", true},   {"Games", true},      {"Experience", true},    {"Souls", true},   {"Coal", true},
    };
    for (const KeptCase& c : cases) {
        SCOPED_TRACE(c.resource);
        const Kresource* kresource = Kresource::fromName(c.resource);
        ASSERT_NE(kresource, nullptr);
        EXPECT_EQ(kresource->getValue(), c.fKeptByNewGame ? 10 : 0);
        if (!c.fKeptByNewGame) {
            EXPECT_EQ(kresource->getValueTotalHarvested(), 0) << "erased completely";
        }
    }
    // The head for this kill is wiped together with the 10 from playSome. A repeat kill, which
    // starts no new game, leaves 11.
    EXPECT_EQ(r.kresourceCthulhuHead.getValue(), 0);
    EXPECT_FALSE(data().kstoneSurpriseEgg.fHidden());
    // Mummy and Cthulhu were unlocked earlier in this test, so they show a real relock. The
    // Skeleton must stay open, or the next game would have no first monster.
    for (Kmonster* locked : {&Kmonster::Mummy(), &Kmonster::Zombie(), &Kmonster::Cthulhu()}) EXPECT_TRUE(locked->fLocked());
    const Kmonster& skeleton = Kmonster::Skeleton();
    EXPECT_FALSE(skeleton.fLocked());
    EXPECT_EQ(skeleton.oneinRareRes(), 1'000);
    EXPECT_EQ(skeleton.multiplierClickTrue(), 2);
    EXPECT_EQ(skeleton.multiplierWorker(), 3);
    EXPECT_TRUE(skeleton.fSeen);
    // The beaten boss has to be uncollected and at full hit points again to be fought in the next
    // game.
    EXPECT_FALSE(Kmonster::Cthulhu().fCollected());
    EXPECT_EQ(Kmonster::Cthulhu().getHpCurrent(), Kmonster::Cthulhu().getHpTotal());
    ASSERT_EQ(p.getRgWorkertype().size(), 2u) << "the fighters stay";
    for (const auto& fighter : p.getRgWorkertype()) {
        EXPECT_EQ(fighter->kmonsterAssigned(), nullptr);
        // The upgrade from playSome is gone from the fighters themselves as well as from the
        // player's cHunterDamage, checked further down.
        EXPECT_EQ(fighter->dworkSecRaw(), SpecialPlayerHalloween::DAMAGE_BASE);
    }
    EXPECT_TRUE(std::none_of(notices->bottoms.begin(), notices->bottoms.end(),
                             [](const auto& bottom) { return bottom.text.find("Hunter removed") != std::string::npos; }))
        << "taken off without a message";
    EXPECT_EQ(p.cHunterDamage, 2);
    EXPECT_EQ(p.multiplierBuildingTrue(), 2);
    EXPECT_EQ(p.percentClickBoostPermanent, 4);
    EXPECT_EQ(p.rglevelbonusSpecial.size(), 3u);
    EXPECT_EQ(p.getStoneValue(data().kstoneClick), 2) << "candies carry over";
}

TEST_F(HalloweenNewGameTest, AFullResetErasesEverythingButBoughtCandies) {
    playSome();
    beatCthulhu(Kmonster::Cthulhu());
    // World 1 is put on by hand so that the reset has names, colours and upgrades of a world to
    // undo. Setting the number alone would leave the monsters as they were.
    hplayer().iNewWorld = 1;
    hplayer().initValuesWorld();
    data().resetProgress();
    const SpecialPlayerHalloween& p = hplayer();
    for (const Kresource* kresource : data().rgkresource) {
        SCOPED_TRACE(kresource->getName());
        EXPECT_EQ(kresource->getValue(), 0);
        EXPECT_EQ(kresource->getValueTotalHarvested(), 0);
    }
    const Kmonster& skeleton = Kmonster::Skeleton();
    EXPECT_EQ(skeleton.oneinRareRes(), Kmonster::BASE_RARE_RES);
    EXPECT_EQ(skeleton.multiplierClickTrue(), 1);
    EXPECT_EQ(skeleton.multiplierWorker(), 1);
    EXPECT_FALSE(skeleton.fSeen);
    EXPECT_EQ(skeleton.name(), "Skeletons");
    EXPECT_EQ(skeleton.color(), "#FFFFFF");
    // The monster's own list must be as long as that of its first click mod, so an upgrade added
    // for a world would show as an extra item.
    EXPECT_EQ(skeleton.rgupgradeitem().size(), skeleton.getRgClickMod()[0]->getRgUpgradeItem().size())
        << "no world's Shield Break in world 0";
    EXPECT_EQ(p.iNewGame, 0);
    EXPECT_EQ(p.iNewWorld, 0);
    EXPECT_EQ(p.getRgWorkertype().size(), 1u);
    EXPECT_EQ(p.percentClickBoostPermanent, 1);
    EXPECT_TRUE(p.rglevelbonusSpecial.empty());
    EXPECT_EQ(p.getStoneValue(data().kstoneClick), 0);
    EXPECT_EQ(p.getStoneValue(data().kstoneFighter), 5) << "bought candies stay";
}

TEST_F(HalloweenNewGameTest, TheLastCthulhuOpensTheNextWorldAndTheSaveHoldsItWithItsSpoils) {
    playSome();
    // Game 4 is the one in which beating CthulhuForever leads to a new world; the game count then
    // returns to 0.
    hplayer().iNewGame = 4;
    beatCthulhu(Kmonster::CthulhuForever());
    const SpecialPlayerHalloween& p = hplayer();
    EXPECT_EQ(p.iNewWorld, 1);
    EXPECT_EQ(p.iNewGame, 0);
    EXPECT_EQ(stories, std::vector<std::string>{"cthul5 in game 4"});
    for (const Kmonster* kmonster : Kmonster::rg()) {
        SCOPED_TRACE(kmonster->id());
        // rfind with start 0 can match at the front alone, so it gives 0 for a name that begins
        // with the prefix and npos otherwise.
        if (kmonster->fSolo()) EXPECT_EQ(kmonster->name().rfind("Red ", 0), std::string::npos) << "a boss takes no world steps";
        else EXPECT_EQ(kmonster->name().rfind("Red ", 0), 0u) << kmonster->name();
    }
    EXPECT_EQ(Kmonster::Mummy().valueArmorTrue(), 100 * Kmonster::MULTIPLY_WORLD_ARMOR);
    EXPECT_EQ(mascotLines, (std::vector<std::vector<std::string>>{{"We've wrecked this group of Monsters, but there appears to be more....",
                                                                  "Some wrecked building has appeared in the center of town?!",
                                                                  "Perhaps if we repair it, we can find the source of these monstrosities..."}}))
        << "the mascot tells of the new world";
    ASSERT_TRUE(SaveHelper::flush());
    const SaveObject stored = storedSave().at("Special_Event").at(row().stidSave());
    EXPECT_EQ(stored.at("iNewWorld"), 1);
    EXPECT_EQ(stored.at("iNewGame"), 0);
    EXPECT_EQ(stored.at("levelbonusSpecial").size(), 3u) << "the spoils are saved with the world they start";

    // Loading the record builds the world's values again. If the armor were scaled on top of
    // scaled armor, the multiplier would count twice.
    storeRecord(stored);
    startEvent();
    EXPECT_EQ(Kmonster::Skeleton().name(), "Red Skeletons");
    EXPECT_EQ(Kmonster::Mummy().valueArmorTrue(), 100 * Kmonster::MULTIPLY_WORLD_ARMOR) << "scaled once, not twice";
}

TEST_F(HalloweenNewGameTest, ARepeatKillPaysAHeadAndStartsNothing) {
    playSome();
    // With game 2 under way, the first game's Cthulhu counts as beaten before, so the kill pays
    // one head and one level bonus instead of the three that come with a new game or world.
    hplayer().iNewGame = 2;
    beatCthulhu(Kmonster::Cthulhu());
    EXPECT_EQ(hplayer().iNewGame, 2);
    EXPECT_TRUE(stories.empty());
    EXPECT_EQ(data().resources.kresourceCthulhuHead.getValue(), 10 + 1);
    EXPECT_TRUE(Kmonster::Cthulhu().fCollected());
    EXPECT_EQ(hplayer().rglevelbonusSpecial.size(), 1u);
    ASSERT_TRUE(SaveHelper::flush());
    EXPECT_EQ(storedSave().at("Special_Event").at(row().stidSave()).at("levelbonusSpecial").size(), 1u);
}

TEST_F(HalloweenNewGameTest, AGameLoadedWithoutTheEventsRecordErasesTheRunningEventWhole) {
    playSome();
    hplayer().iNewWorld = 1;
    hplayer().initValuesWorld();
    SaveHelper::load(gameWith(SaveObject::object()), false);
    // The event object outlives the load and is erased in place, so leftovers of world 1 would
    // show in the checks below.
    ASSERT_TRUE(row().fMade());
    EXPECT_EQ(hplayer().iNewWorld, 0);
    EXPECT_TRUE(Kmonster::Mummy().fLocked());
    EXPECT_FALSE(Kmonster::Skeleton().fSeen);
    EXPECT_EQ(Kmonster::Skeleton().name(), "Skeletons");
    EXPECT_EQ(Kmonster::Mummy().valueArmorTrue(), 100) << "no world's scaling left over";
    EXPECT_EQ(data().resources.kresourceSkull.getValue(), 0);
}

}  // namespace
