// The first chapters of a new Gravenwick game played by taps alone: the tutorial, the Skeleton
// and its critical hits, the trainings, the unlocks with the mini games met on the ladder, and
// Cthulhu's kill with the story of the game won. Each checks at its end that it reached what the
// next one starts from (tests/driver/fixtures/gravenwick/, written anew by
// scripts/playthrough-fixtures.sh gravenwick).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GravenwickPlayThrough.h"
#include "HalloweenPlay.h"
#include "HalloweenTutorialPlay.h"

namespace drivertest::gravenwick {

namespace {

// The mascot's first and last words of the tutorial.
constexpr const char* kWelcome = "Thank God you've arrived, our Town has been overrun with these damn Beasts.";
constexpr const char* kStoryFirst = "We did it! Cthulhu is beaten and this town is finally free!";
constexpr const char* kTutorialEnd = "That's all you need to know for now, I'm sure you can figure out the rest!";

// A training's value after its levels: 2 at first, then x 1.6 rounded up at each.
double trained(int levels) {
    double value = 2;
    for (int i = 0; i < levels; ++i) value = std::ceil(value * 1.6);
    return value;
}

// The first game's monsters but its Cthulhu, with their own upgrades and their mini games'.
struct MonsterUpgrades {
    const char* title;
    const char* id;
    const char* resource;
    std::vector<const char*> upgrades;
};
const MonsterUpgrades kFirstMonsters[] = {
    {"Zombies", "zomb", "Hands", {"Shield Break", "Brain Splatter", "Lengthen Scope", "Steady Aim"}},
    {"Mummies", "mumm", "Gauze", {"Shield Break", "Flame Potency", "Technician", "Scavenger", "Fuel Canister"}},
    {"Skeletons", "skel", "Bones", {"Hollow Point", "Dead Eye", "Steady Aim"}},
};

// The Bones paid so far.
double bonesSpentIn(const nlohmann::json& record) {
    return record.value("resource", nlohmann::json::object()).value("Bones", nlohmann::json::object()).value("valueTotalUsed", 0.0);
}

bool fHas(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

// The first screen to the tutorial's end, where its arrow points and the mascot speaks: the
// Skeleton fought, a fighter put on it, an upgrade bought, the first level's reward chosen and
// the Pixie Sticks it gives used.
TEST_F(GravenwickPlayThrough, Chapter1_TheTutorial) {
    ASSERT_NO_FATAL_FAILURE(startANewGame());
    const auto journey = halloween::tutorial::followTheEventArrow(*game, {});
    ASSERT_TRUE(journey.fEnded);
    EXPECT_TRUE(journey.rglines.contains(kWelcome));
    EXPECT_TRUE(journey.rglines.contains(kTutorialEnd));
    const nlohmann::json reached = reachedBy(stored());
    EXPECT_EQ(reached.at("fighters"), nlohmann::json::array({"fighter0 on skel"})) << "the fighter the tutorial put on";
    EXPECT_EQ(reached.at("amounts").value("skel Dead Eye level", 0), 1) << "the upgrade it bought";
    EXPECT_EQ(reached.at("amounts").value("Pixie Sticks", -1.0), 0) << "the first level's Pixie Sticks, used";
    EXPECT_EQ(reached.at("amounts").value("level rewards waiting", -1), 0) << "the first level's reward, chosen";
    endChapter("1-tutorial", {"Gravenwick tutorial", "Gravenwick levels"});
}

// The Skeleton fought by taps, its critical targets tapped as they show; the trainings and its
// own upgrades bought and the level rewards chosen between rounds, until the Bones pay for the
// "Cursed World", which opens the Mummies' fight.
TEST_F(GravenwickPlayThrough, Chapter2_TheSkeletonToTheMummies) {
    ASSERT_NO_FATAL_FAILURE(resumeAfter("1-tutorial"));
    ChildDriver& g = *game;
    ASSERT_NO_FATAL_FAILURE(fightOn("Skeletons"));
    TapsMet met;
    std::vector<std::string> rewards;
    for (int i = 0; i < 20 && amountOf(g, "Bones") < 70'000; ++i) {
        const TapsMet round = tapTheMonster(3000, "Bones");
        met.cCritical += round.cCritical;
        if (round.paidCritical > met.paidCritical) {
            met.paidCritical = round.paidCritical;
            met.paidPlain = round.paidPlain;
        }
        buyAsMuchAs("tab_1", "", "Self Training");
        buyAsMuchAs("tab_0", "skel", "Hollow Point");
        buyAsMuchAs("tab_0", "skel", "Dead Eye");
        buyAsMuchAs("tab_1", "", "Hunter Training");
        for (const auto& reward : chooseLevelRewards()) rewards.push_back(reward);
    }
    ASSERT_GE(amountOf(g, "Bones"), 70'000) << "the Bones for the Mummies";
    EXPECT_GT(met.cCritical, 0) << "critical targets showed and were tapped";
    EXPECT_GT(met.paidCritical, 5 * met.paidPlain) << "a critical tap pays many plain ones";
    EXPECT_TRUE(fHas(rewards, "+10% Click Power")) << nlohmann::json(rewards).dump();

    // The trainings' values are the player's: the click power's base and the fighter's damage.
    const nlohmann::json record = storedEvent();
    const int cSelf = upgradeLevelIn(record, "", "Self Training"), cHunter = upgradeLevelIn(record, "", "Hunter Training");
    EXPECT_GT(cSelf, 0);
    EXPECT_GT(cHunter, 0);
    EXPECT_DOUBLE_EQ(record.value("multiplierBuilding", 0.0), trained(cSelf));
    EXPECT_DOUBLE_EQ(record.value("cHunterDamage", 0.0), trained(cHunter));
    EXPECT_DOUBLE_EQ(record.at("workers").begin()->value("dworkSec", 0.0), trained(cHunter)) << "the fighter's damage";

    // The unlock opens the Mummies' fight, where the mascot speaks of its gun.
    const auto bonesSpent = [this] { return bonesSpentIn(storedEvent()); };
    const double bonesUsed = bonesSpent();
    ASSERT_EQ(buyAsMuchAs("tab_1", "", "Cursed World", 1), 1);
    EXPECT_DOUBLE_EQ(bonesSpent(), bonesUsed + 70'000) << "the unlock's price";
    ASSERT_TRUE(waitForText(g, "Mummies")) << "the unlock opens the Mummies' fight";
    EXPECT_TRUE(shownOfType(treeOf(g), "SpriteBackgroundMonster"));
    EXPECT_FALSE(storedEvent().at("kmonster").at("mumm").value("fLocked", true));
    EXPECT_TRUE(fSeenSoon("mumm")) << "the mascot's words on the Mummies were shown";
    endChapter("2-mummies", {});
}

// The Mummies fought by taps, the gun's falling pieces caught for its bonus; the Shield Break
// and the gun's upgrades bought with Gauze, the trainings with Bones and Gauze, until the Self
// Training's next level asks for Hands; then Bones and Gauze saved up by taps on both monsters
// for the "Zombie Outbreak", which opens the Zombies' fight.
TEST_F(GravenwickPlayThrough, Chapter3_TheMummiesGunToTheZombies) {
    ASSERT_NO_FATAL_FAILURE(resumeAfter("2-mummies"));
    ChildDriver& g = *game;
    constexpr double kOutbreak = 15'000'000;
    const auto fSaved = [&] { return amountOf(g, "Bones") >= kOutbreak && amountOf(g, "Gauze") >= kOutbreak; };
    TapsMet met;
    for (int i = 0; i < 40 && !fSaved(); ++i) {
        ASSERT_NO_FATAL_FAILURE(fightOn("Mummies"));
        const TapsMet round = tapTheMonster(3000, "Gauze");
        met.cPieces += round.cPieces;
        met.fGunBonus = met.fGunBonus || round.fGunBonus;
        if (upgradeLevelIn(storedEvent(), "", "Self Training") < 10) {
            for (const char* upgrade : {"Shield Break", "Flame Potency", "Technician", "Scavenger", "Fuel Canister"})
                buyAsMuchAs("tab_0", "mumm", upgrade);
            buyAsMuchAs("tab_1", "", "Self Training");
            buyAsMuchAs("tab_1", "", "Hunter Training");
        }
        ASSERT_NO_FATAL_FAILURE(fightOn("Skeletons"));
        tapTheMonster(3000, "Bones");
        chooseLevelRewards();
    }
    ASSERT_TRUE(fSaved()) << "the Bones and Gauze for the Zombies";
    EXPECT_GT(met.cPieces, 0) << "gun pieces fell and were caught";
    EXPECT_TRUE(met.fGunBonus) << "a gun made whole gave its bonus";
    const nlohmann::json record = storedEvent();
    EXPECT_GT(upgradeLevelIn(record, "mumm", "Shield Break"), 0);
    EXPECT_GT(upgradeLevelIn(record, "mumm", "Flame Potency"), 0);
    EXPECT_EQ(upgradeLevelIn(record, "", "Self Training"), 10) << "as far as Bones and Gauze take it";

    ASSERT_EQ(buyAsMuchAs("tab_1", "", "Zombie Outbreak", 1), 1);
    ASSERT_TRUE(waitForText(g, "Zombies")) << "the unlock opens the Zombies' fight";
    ASSERT_TRUE(waitForNode(g, "SpriteMeter")) << "with its meter";
    EXPECT_TRUE(fSeenSoon("zomb")) << "the mascot's words on the Zombies were shown";
    endChapter("3-zombies", {});
}

// The fighter, who ignores armor, put on the Zombies, the Mummies and the Skeletons in turn and
// left to work ten days away at a time; what it brought spent on each monster's upgrades and the
// trainings; the Zombies' Hands taken by taps timed to the meter's hot band, and "R'lyeh Awakens"
// bought. Cthulhu, whom no fighter fights, beaten by taps that meet a critical target and the
// meter's hot band at once (and the gun's bonus when it runs); then its story, the chooser of a
// Cthulhu reward, and the next game.
TEST_F(GravenwickPlayThrough, Chapter4_TheZombiesMeterToCthulhusKill) {
    ASSERT_NO_FATAL_FAILURE(resumeAfter("3-zombies"));
    ChildDriver& g = *game;
    const auto fSaved = [&] {
        return amountOf(g, "Bones") >= 150'000'000 && amountOf(g, "Gauze") >= 125'000'000 && amountOf(g, "Hands") >= 100'000'000;
    };
    // Ten days away at a time with the fighter on each monster, and what it brought spent.
    constexpr double kAway = 10 * 86'400;
    for (int cycle = 0; cycle < 6; ++cycle) {
        for (const auto& monster : kFirstMonsters) {
            const double gained = awayWithTheFighterOn(monster.title, monster.id, monster.resource, kAway);
            const nlohmann::json record = storedEvent();
            const double damage = record.value("cHunterDamage", 0.0) * record.value("percentWorkBoostPermanent", 0.0) *
                                  record.at("kmonster").at(monster.id).value("multiplierWorker", 0.0);
            EXPECT_NEAR(gained / damage, kAway, 30) << "the fighter's damage each second away, on the " << monster.title;
        }
        for (const auto& monster : kFirstMonsters) {
            ASSERT_NO_FATAL_FAILURE(fightOn(monster.title));
            for (const char* upgrade : monster.upgrades) buyAsMuchAs("tab_0", monster.id, upgrade);
            buyAsMuchAs("tab_1", "", "Self Training");
            buyAsMuchAs("tab_1", "", "Hunter Training");
        }
        chooseLevelRewards();
    }
    // The Zombies' Hands taken by taps in the meter's hot band.
    ASSERT_NO_FATAL_FAILURE(fightOn("Zombies"));
    const TapsMet met = tapTheMonster(1500, "Hands");
    ASSERT_TRUE(fSaved()) << "the Bones, Gauze and Hands for Cthulhu";
    EXPECT_GT(met.cHotBand, 0) << "taps met the meter's hot band";
    EXPECT_EQ(met.cOffersDeclined, 1) << "the Evil Eye Ward is offered once, near the source of Evil";
    EXPECT_TRUE(storedEvent().value("fUpsellWardSeen", false));
    ASSERT_EQ(buyAsMuchAs("tab_1", "", "R'lyeh Awakens", 1), 1);
    ASSERT_TRUE(waitForText(g, "Cthulhu")) << "the unlock opens Cthulhu's fight";
    EXPECT_TRUE(fSeenSoon("cthul"));
    ASSERT_TRUE(waitForNode(g, "SpriteMeter")) << "Cthulhu fights with the Skeleton's, Mummy's and Zombie's games";
    ASSERT_TRUE(tapACthulhuDown("cthul")) << "Cthulhu's story never came: " << nlohmann::json(textsOf(g)).dump();

    // The story of the game won: five lines, sent off by its close once they have had their time.
    ASSERT_TRUE(waitForText(g, kStoryFirst));
    ask(g, "wait 5");
    {
        const nlohmann::json tree = treeOf(g);
        const auto* close = shownOfType(*shownOfType(tree, "DlgCompleteGame"), "Button", "close");
        ASSERT_TRUE(close) << "the story's close";
        ask(g, tapOn(*close));
        ask(g, "wait 2");
    }
    EXPECT_FALSE(fShows(g, kStoryFirst)) << "its close sends the story off";
    halloween::closeEventDialogs(g);

    // A Cthulhu reward's row in the inbox opens its chooser of rare rewards; closed unchosen, the
    // reward waits on.
    ask(g, "tap-node ButtonBottom Updates");
    const auto token = waitForNode(g, "ItemRendererListUpdateH", "token");
    ASSERT_TRUE(token) << "the Cthulhu reward's row: " << nlohmann::json(textsOf(g)).dump();
    ask(g, *token);
    ASSERT_TRUE(waitForNode(g, "DlgLevelBonusCthulhu")) << nlohmann::json(textsOf(g)).dump();
    EXPECT_TRUE(waitForText(g, "You defeated Cthulhu! Choose one of these Rare Rewards!"));
    {
        const nlohmann::json tree = treeOf(g);
        const auto* close = shownOfType(*shownOfType(tree, "DlgLevelBonusCthulhu"), "Button", "close");
        ASSERT_TRUE(close) << "the chooser's close";
        ask(g, tapOn(*close));
        ask(g, "wait 1");
    }
    EXPECT_FALSE(shownOfType(treeOf(g), "DlgLevelBonusCthulhu")) << "its close sends the chooser off";

    // The next game: its monsters locked again but the Skeletons; the first kill's three Cthulhu
    // rewards wait in the inbox.
    const nlohmann::json reached = reachedBy(stored());
    EXPECT_EQ(reached.at("new game"), 1);
    EXPECT_EQ(reached.at("monsters").value("skel", ""), "open");
    for (const char* id : {"mumm", "zomb", "cthul"}) EXPECT_EQ(reached.at("monsters").value(id, ""), "locked") << id;
    EXPECT_EQ(reached.at("amounts").value("Cthulhu rewards waiting", 0), 3);
    endChapter("4-cthulhu", {"Gravenwick Cthulhu"});
}

}  // namespace drivertest::gravenwick
