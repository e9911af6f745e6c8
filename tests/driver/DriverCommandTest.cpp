/*
 * Feeds single command lines to parseCommand and checks the result, whose `command` is set when
 * the line parsed and whose `error` says why when it did not. Accepted lines are read back with
 * std::get, which throws on another alternative, so such a check also proves which command type
 * the verb made. Refused lines must leave `command` empty and give an error text, while blank
 * lines and comments leave both empty. The last test walks the verb table and ties its names and
 * usage texts to the parser. The tests share no state, so their order does not matter.
 */
#include "driver/DriverCommand.h"

#include <set>
#include <string>

#include "driver/DriverVerbs.h"

#include <gtest/gtest.h>

using namespace driver;

TEST(DriverCommand, ParsesEachVerb) {
    EXPECT_EQ(std::get<Wait>(*parseCommand("wait 2.5").command).seconds, 2.5);
    // The text needs no quotes: a number at the end is taken off as the seconds and the words
    // before it stay together, so this line splits into `Getting Time` and 12.
    auto until = std::get<Until>(*parseCommand("until Getting Time 12").command);
    EXPECT_EQ(until.text, "Getting Time");
    EXPECT_EQ(until.seconds, 12);
    // With no number at the end the whole rest is the text and the seconds fall back to 30.
    EXPECT_EQ(std::get<Until>(*parseCommand("until Loading").command).seconds, 30);
    EXPECT_EQ(std::get<Until>(*parseCommand("until \"Level 2\"").command).text, "Level 2")
        << "quotes keep a trailing number part of the text";
    // Blanks before the verb and after the last argument are dropped, and a coordinate may have a
    // fraction.
    auto tap = std::get<Tap>(*parseCommand("  tap 10 20.5 ").command);
    EXPECT_EQ(tap.x, 10);
    EXPECT_EQ(tap.y, 20.5);
    // The quotes only mark where the text begins and ends; they are not part of the text that
    // comes back.
    EXPECT_EQ(std::get<TapText>(*parseCommand("tap-text \"OK\"").command).text, "OK");
    EXPECT_EQ(std::get<TapChoice>(*parseCommand("tap-choice \"RARE POWER\"").command).text, "RARE POWER");
    EXPECT_EQ(std::get<Shot>(*parseCommand("shot /tmp/a.png").command).file, "/tmp/a.png");
    EXPECT_EQ(std::get<Job>(*parseCommand("job Lumber").command).resource, "Lumber");
    EXPECT_EQ(std::get<Amount>(*parseCommand("amount Wool").command).resource, "Wool");
    EXPECT_EQ(std::get<Build>(*parseCommand("build Lumber Yard").command).kind, "Lumber Yard");
    // `build` and `place` make the same command type and differ only in fPastRules, so code that
    // handles Build must look at the flag.
    EXPECT_FALSE(std::get<Build>(*parseCommand("build Farm").command).fPastRules);
    EXPECT_TRUE(std::get<Build>(*parseCommand("place Casino").command).fPastRules) << "a test's placing skips the rules";
    EXPECT_EQ(std::get<UseStone>(*parseCommand("use-stone Common Power").command).kind, "Common Power");
    auto drag = std::get<Drag>(*parseCommand("drag 1 2 30.5 40").command);
    EXPECT_EQ(drag.x1, 1);
    EXPECT_EQ(drag.y1, 2);
    EXPECT_EQ(drag.x2, 30.5);
    EXPECT_EQ(drag.y2, 40);
    EXPECT_EQ(std::get<MineOpen>(*parseCommand("mine 2").command).n, 2);
    auto reward = std::get<MineReward>(*parseCommand("reward-mine Stone 120").command);
    EXPECT_EQ(reward.resource, "Stone");
    EXPECT_EQ(reward.value, 120);
    // The count stands first, so everything after it can be the kind.
    auto stone = std::get<Stone>(*parseCommand("stone 2 Super Mine").command);
    EXPECT_EQ(stone.count, 2);
    EXPECT_EQ(stone.kind, "Super Mine") << "a kind's name may hold blanks";
    // Zero is a valid count for this verb, unlike `hire Lumber 0` or `reset-bonus 0`, which are
    // refused below; only a negative count fails.
    EXPECT_EQ(std::get<Stone>(*parseCommand("stone 0 Gem").command).count, 0) << "only tells the count";
    EXPECT_EQ(std::get<ArtifactGrant>(*parseCommand("artifact crystal_ball").command).id, "crystal_ball");
    EXPECT_EQ(std::get<ResetBonus>(*parseCommand("reset-bonus 2").command).count, 2);
    // The number stands last here and the words before it form the resource. A negative value is
    // accepted, while `reward-mine Stone -4` is refused.
    auto give = std::get<Give>(*parseCommand("give Click Experience -12.5").command);
    EXPECT_EQ(give.resource, "Click Experience");
    EXPECT_EQ(give.value, -12.5);
    auto ship = std::get<ShipPlace>(*parseCommand("ship Knarr").command);
    EXPECT_EQ(ship.kind, "Knarr");
    // Without a distance `meters` tests false. `ship Knarr 0` is refused below, so a typed zero
    // cannot be mistaken for a ship at home.
    EXPECT_FALSE(ship.meters) << "at rest at home";
    EXPECT_EQ(std::get<ShipPlace>(*parseCommand("ship Clipper 600").command).meters, 600);
    EXPECT_EQ(std::get<MenuOpen>(*parseCommand("menu stones").command).menu, "stones");
    EXPECT_EQ(std::get<MenuOpen>(*parseCommand("menu build").command).menu, "build");
    EXPECT_EQ(std::get<OfferOpen>(*parseCommand("offer flash-sale").command).name, "flash-sale");
    EXPECT_EQ(std::get<Layout>(*parseCommand("layout \"menu-build 400x640\"").command).screen, "menu-build 400x640");
    // The screen is optional: the bare verb parses and leaves the name empty, so an empty name
    // means that none was given.
    EXPECT_EQ(std::get<Layout>(*parseCommand("layout").command).screen, "");
    // The first word is the type and the next the name. The name may be left out and is then
    // empty, as the `ItemRendererListTreasure` line shows.
    auto node = std::get<TapNode>(*parseCommand("tap-node ButtonBottom Ships").command);
    EXPECT_EQ(node.type, "ButtonBottom");
    EXPECT_EQ(node.name, "Ships");
    EXPECT_EQ(std::get<TapNode>(*parseCommand("tap-node ItemRendererListTreasure").command).name, "");
    auto hire = std::get<Hire>(*parseCommand("hire Lumber 3").command);
    EXPECT_EQ(hire.resource, "Lumber");
    EXPECT_EQ(hire.count, 3);
    EXPECT_EQ(std::get<ShipOpen>(*parseCommand("ship-scene 2").command).n, 2);
    // `last` is stored as 0. That value is free to carry this meaning because a typed `ship-scene
    // 0` is refused and real numbers start at 1.
    EXPECT_EQ(std::get<ShipOpen>(*parseCommand("ship-scene last").command).n, 0);
    EXPECT_EQ(std::get<Describe>(*parseCommand("describe Paper Mill 2").command).kind, "Paper Mill");
    EXPECT_EQ(std::get<Describe>(*parseCommand("describe Paper Mill 2").command).level, 2);
    // A level left out reads as 0, so code that takes a Describe cannot tell `describe Farm` from
    // a level of 0 by this field.
    EXPECT_EQ(std::get<Describe>(*parseCommand("describe Farm").command).level, 0);
    // The order is number, target, seconds. The target must be one the parser knows, as `explore 1
    // Gold` is refused, and the seconds may be left out.
    const Explore explore = std::get<Explore>(*parseCommand("explore 2 Mine 600").command);
    EXPECT_EQ(explore.n, 2);
    EXPECT_EQ(explore.target, "Mine");
    EXPECT_EQ(explore.seconds, 600);
    EXPECT_FALSE(std::get<Explore>(*parseCommand("explore 1 City").command).seconds) << "as long as the trip takes";
    EXPECT_EQ(std::get<TripEnd>(*parseCommand("arrive 3").command).n, 3);
    EXPECT_EQ(std::get<CityDealGive>(*parseCommand("city-deal 2 gems").command).kind, "gems");
    EXPECT_EQ(std::get<AbilityUnlock>(*parseCommand("ability cityexplore").command).key, "cityexplore");
    EXPECT_EQ(std::get<NgpState>(*parseCommand("ngp-state 6").command).level, 6);
    EXPECT_FALSE(std::get<NgpState>(*parseCommand("ngp-state").command).level) << "only reports";
    // `worker-levels 0` is refused, so a cGrant that tests false means that no number was given.
    EXPECT_EQ(std::get<WorkerLevels>(*parseCommand("worker-levels 5").command).cGrant, 5);
    EXPECT_FALSE(std::get<WorkerLevels>(*parseCommand("worker-levels").command).cGrant) << "only reports";
    // Collecting is the default and the word `uncollected` turns it off. Another word, as in
    // `finish now`, is an error and does not fall back to the default.
    EXPECT_TRUE(std::get<Finish>(*parseCommand("finish").command).fCollected);
    EXPECT_FALSE(std::get<Finish>(*parseCommand("finish uncollected").command).fCollected) << "left for the player";
    // These verbs are complete without an argument. Only that they parse is checked here, not
    // which type they make; the streamed name tells which one failed.
    for (const char* bare : {"texts", "tree", "shown-classes", "save", "flush", "finish", "notices", "levelup", "mines", "deactivate", "activate", "quit",
                             "ships", "cities", "reset-chooser", "achievements"})
        EXPECT_TRUE(parseCommand(bare).command) << bare;
    EXPECT_EQ(std::get<CollectAchievement>(*parseCommand("collect-achievement 2").command).n, 2);
    // Zero is accepted here, where most numbered verbs start at 1, and `collect-achievement 4` is
    // refused below as out of range.
    EXPECT_EQ(std::get<CollectAchievement>(*parseCommand("collect-achievement 0").command).n, 0) << "the daily quest";
}

// No command and no error together mean a line to skip. A caller can thus pass over blank lines
// and `#` lines of a script without reporting them.
TEST(DriverCommand, BlankLinesAndCommentsAreNotCommands) {
    for (const char* line : {"", "   ", "# a comment"}) {
        auto result = parseCommand(line);
        EXPECT_FALSE(result.command);
        EXPECT_TRUE(result.error.empty()) << line;
    }
}

// The lines cover the ways a command can be wrong: an argument missing or left over, a zero,
// negative or broken number where the verb does not take one, a word where a number belongs, a
// word outside the known choices, and a verb that does not exist (`dance`). A new verb with
// arguments should get its refused forms here or in a test of its own.
TEST(DriverCommand, MalformedLinesSayWhy) {
    for (const char* line : {"wait", "wait -1", "wait soon", "tap 1", "tap 1 2 3", "tap-text", "tap-choice", "until", "shot",
                             "texts now", "finish now", "job", "build", "amount", "give", "give Coin", "give 5", "notices all", "levelup 2", "mines 1", "dance", "use-stone",
                             "drag 1 2 3", "mine", "mine 0", "mine 1.5", "reward-mine Stone",
                             "reward-mine Stone -4", "stone", "stone 2", "stone Mine", "stone -1 Gem", "artifact", "ship", "ship Knarr far",
                             "ship Knarr 0", "ship Knarr 5 6",
                             "menu", "menu shop", "offer", "offer gems", "tap-node", "hire Lumber", "hire Lumber 0", "hire Lumber 1.5", "ship-scene", "ship-scene 0", "describe", "describe Farm -1", "describe Farm 1.5",
                             "ship-scene 1.5", "explore", "explore 1", "explore 0 Mine", "explore 1 Gold",
                             "explore 1 Mine -5", "explore 1 Mine 5 6", "arrive", "arrive 0", "arrive 1.5", "arrive one", "city-deal", "city-deal 1", "city-deal 1 gold", "city-deal 0 gems", "ability", "ability city explore", "ships 1", "cities all", "ngp-state -1", "ngp-state 1.5", "ngp-state high",
                             "worker-levels 0", "worker-levels 2.5", "worker-levels many",
                             "reset-chooser now", "achievements all", "collect-achievement", "collect-achievement 4",
                             "collect-achievement 1.5", "collect-achievement first", "reset-bonus", "reset-bonus 0", "reset-bonus 1.5",
                             "dismiss", "levelup-workers Miner", "levelup-workers Miner 0", "levelup-workers 5", "buy-back-levels 15",
                             "cancel-voyage", "cancel-voyage 0", "plunder", "plunder 0", "plunder 1.5", "open-chest",
                             "open-chest 0", "open-chest 1 gems", "take-deal", "take-deal 0", "take-deal 1 gems", "open-chest 1 stone 2", "free-gem now", "new-game-round 2",
                             "dismiss-all now", "sailing-stone", "sailing-stone 0", "upgrade-ship 1.5", "cancel-upgrade first",
                             "collect-daily", "collect-daily 0", "power-up-daily 1.5", "use-blueprint", "use-blueprint Farm",
                             "use-blueprint Farm -1", "use-blueprint 2", "mine-stone", "mine-stone 1", "mine-stone 0 Mine",
                             "mine-stone one Mine", "use-artifact", "recruit-advisor now"}) {
        auto result = parseCommand(line);
        EXPECT_FALSE(result.command) << line;
        // The error text must be there as well: with both fields empty a malformed line would look
        // like a blank one and be passed over in silence.
        EXPECT_FALSE(result.error.empty()) << line;
    }
}

TEST(DriverCommand, ThePlayerVerbsOfJobsShipsCitiesAndChestsNameWhatTheyActOn) {
    // `dismiss` keeps the rest of the line whole, so the number stays in the resource: `mine 2`.
    // `levelup-workers` next to it takes its last number off as the count, giving `Miner` and 5.
    EXPECT_EQ(std::get<Dismiss>(*parseCommand("dismiss mine 2").command).resource, "mine 2");
    const WorkerLevelup levelup = std::get<WorkerLevelup>(*parseCommand("levelup-workers Miner 5").command);
    EXPECT_EQ(levelup.kind, "Miner");
    EXPECT_EQ(levelup.count, 5);
    // As with `ship-scene`, `last` becomes 0 and a typed `cancel-voyage 0` is refused.
    EXPECT_EQ(std::get<VoyageCancel>(*parseCommand("cancel-voyage last").command).n, 0);
    EXPECT_EQ(std::get<Plunder>(*parseCommand("plunder 3").command).n, 3);
    // The word `stone` after the number sets fStone. No other word may stand there (`open-chest 1
    // gems` fails), and nothing may follow it (`open-chest 1 stone 2` fails).
    const ChestOpen withStone = std::get<ChestOpen>(*parseCommand("open-chest 2 stone").command);
    EXPECT_EQ(withStone.n, 2);
    EXPECT_TRUE(withStone.fStone);
    EXPECT_FALSE(std::get<ChestOpen>(*parseCommand("open-chest 1").command).fStone);
    // These three verbs carry nothing to compare, so the check is on the type alone.
    EXPECT_TRUE(std::holds_alternative<NewGameRound>(*parseCommand("new-game-round").command));
    EXPECT_TRUE(std::holds_alternative<DismissAll>(*parseCommand("dismiss-all").command));
    EXPECT_TRUE(std::holds_alternative<AdvisorRecruit>(*parseCommand("recruit-advisor").command));
    EXPECT_EQ(std::get<SailingStone>(*parseCommand("sailing-stone last").command).n, 0);
    EXPECT_EQ(std::get<ShipUpgrade>(*parseCommand("upgrade-ship 2").command).n, 2);
    EXPECT_EQ(std::get<UpgradeCancel>(*parseCommand("cancel-upgrade 1").command).n, 1);
    // `power-up-daily` and `collect-daily` share the type DailyStone, and fPowerUp tells them
    // apart. The number counts from 1 for both.
    const DailyStone powerUp = std::get<DailyStone>(*parseCommand("power-up-daily 2").command);
    EXPECT_EQ(powerUp.n, 2);
    EXPECT_TRUE(powerUp.fPowerUp);
    EXPECT_FALSE(std::get<DailyStone>(*parseCommand("collect-daily 1").command).fPowerUp);
    // The level must be given: `use-blueprint Farm` is refused, where `describe Farm` reads as
    // level 0. A written 0 is a level of its own and passes.
    const BlueprintUse blueprint = std::get<BlueprintUse>(*parseCommand("use-blueprint Paper Mill 0").command);
    EXPECT_EQ(blueprint.kind, "Paper Mill") << "a kind's name may hold blanks";
    EXPECT_EQ(blueprint.level, 0);
    // The number stands before the kind, so the words after it can all belong to the name.
    // `mine-stone 1` without a kind is refused.
    const MineStone mineStone = std::get<MineStone>(*parseCommand("mine-stone 2 Super Mine").command);
    EXPECT_EQ(mineStone.n, 2);
    EXPECT_EQ(mineStone.kind, "Super Mine");
    EXPECT_EQ(std::get<ArtifactUse>(*parseCommand("use-artifact magic_mushroom").command).id, "magic_mushroom");
    // The quotes keep the blank inside the code, which comes back with its letters and blank as
    // typed.
    EXPECT_EQ(std::get<CodeRedeem>(*parseCommand("redeem-code \"AB 12\"").command).text, "AB 12");
}

TEST(DriverCommand, TheChestVerbsTakeAKindOrATapCount) {
    EXPECT_EQ(std::get<GiveChest>(*parseCommand("give-chest Majestic").command).kind, "Majestic");
    EXPECT_TRUE(std::holds_alternative<Chests>(*parseCommand("chests").command));
    // A point and then a whole count from 1. Counts of 0 and 1.5 are refused, though the
    // coordinates may have a fraction, and so is a fourth number.
    auto taps = std::get<TapRepeat>(*parseCommand("tap-repeat 10 20.5 30").command);
    EXPECT_EQ(taps.x, 10);
    EXPECT_EQ(taps.y, 20.5);
    EXPECT_EQ(taps.count, 30);
    for (const char* line : {"give-chest", "chests all", "tap-repeat 1 2", "tap-repeat 1 2 0", "tap-repeat 1 2 1.5",
                             "tap-repeat 1 2 3 4"}) {
        auto result = parseCommand(line);
        EXPECT_FALSE(result.command) << line;
        EXPECT_FALSE(result.error.empty()) << line;
    }
}

TEST(DriverCommand, TheHoldVerbTakesAPointAndTheSecondsHeld) {
    auto hold = std::get<Hold>(*parseCommand("hold 10 20.5 1.5").command);
    EXPECT_EQ(hold.x, 10);
    EXPECT_EQ(hold.y, 20.5);
    EXPECT_EQ(hold.seconds, 1.5);
    // Zero seconds is allowed but -1 is not. There is an upper limit too, as 601 is refused below.
    EXPECT_EQ(std::get<Hold>(*parseCommand("hold 1 2 0").command).seconds, 0) << "a press let go at once";
    for (const char* line : {"hold", "hold 1 2", "hold 1 2 -1", "hold 1 2 601", "hold 1 2 soon", "hold 1 2 3 4"}) {
        auto result = parseCommand(line);
        EXPECT_FALSE(result.command) << line;
        EXPECT_FALSE(result.error.empty()) << line;
    }
}

TEST(DriverCommand, TheHoverVerbTakesAPoint) {
    auto hover = std::get<Hover>(*parseCommand("hover 10 20.5").command);
    EXPECT_EQ(hover.x, 10);
    EXPECT_EQ(hover.y, 20.5);
    // Both coordinates must be there and be numbers, and nothing may follow them.
    for (const char* line : {"hover", "hover 1", "hover 1 up", "hover 1 2 3"}) {
        auto result = parseCommand(line);
        EXPECT_FALSE(result.command) << line;
        EXPECT_FALSE(result.error.empty()) << line;
    }
}

TEST(DriverCommand, TheFramesVerbTakesACountFromOne) {
    EXPECT_EQ(std::get<Frames>(*parseCommand("frames 20").command).count, 20);
    for (const char* line : {"frames", "frames 0", "frames 2.5", "frames many"}) {
        auto result = parseCommand(line);
        EXPECT_FALSE(result.command) << line;
        EXPECT_FALSE(result.error.empty()) << line;
    }
}

// The word after `find` decides which arguments may follow, so one table holds a form of each sort
// and the list after it the ways to break them.
TEST(DriverCommand, TheFindVerbNamesWhatIsFoundWithItsKindAndCount) {
    // The fields hold what the parsed Find must contain. An empty kind or a count of 0 stands for
    // an argument that the line does not give, as the count in `find chest Rare`.
    struct Case {
        const char* line;
        const char* what;
        const char* kind;
        double count;
    };
    const Case cases[] = {
        {"find stone 2 Common Power", "stone", "Common Power", 2},
        {"find chest Rare", "chest", "Rare", 0},
        {"find resource Coal 10", "resource", "Coal", 10},
        {"find population 5", "population", "", 5},
        {"find map 100", "map", "", 100},
        {"find daily-stone 3", "daily-stone", "", 3},
        {"find daily-stone 1 permanent", "daily-stone", "permanent", 1},
    };
    for (const Case& c : cases) {
        const auto parsed = parseCommand(c.line);
        // ASSERT ends the test here when the line was refused, because the next statement
        // dereferences the command.
        ASSERT_TRUE(parsed.command) << c.line << ": " << parsed.error;
        // The reference points into `parsed`, which lives to the end of this pass of the loop.
        const auto& find = std::get<Find>(*parsed.command);
        EXPECT_EQ(find.what, c.what) << c.line;
        EXPECT_EQ(find.kind, c.kind) << c.line;
        EXPECT_DOUBLE_EQ(find.count, c.count) << c.line;
    }
    // The same shape can be right for one word and wrong for another: `find resource Coal 10`
    // passes, while `find chest Rare 2` fails because a chest takes no count. For `daily-stone`, 0
    // and 8 both lie outside the range.
    for (const char* line : {"find", "find gold 3", "find stone 0 Sheep", "find stone 2", "find chest", "find chest Rare 2",
                             "find resource Coal", "find resource Coal -1", "find population", "find population 0",
                             "find map far", "find map 10 20", "find daily-stone 0", "find daily-stone 8",
                             "find daily-stone 2 forever"}) {
        auto result = parseCommand(line);
        EXPECT_FALSE(result.command) << line;
        EXPECT_FALSE(result.error.empty()) << line;
    }
}

// Guards the table and the parser against drifting apart: a verb added to verbs() but not to
// parseCommand fails here by name.
TEST(DriverCommand, TheVerbTableNamesEachVerbOnceAndEveryVerbParses) {
    std::set<std::string> seen;
    for (const Verb& verb : verbs()) {
        // Adds the verb's name to each failure message from this pass of the loop.
        SCOPED_TRACE(std::string(verb.name));
        // insert() gives false in `second` when the name is already in the set, which is how a
        // repeated entry shows.
        EXPECT_TRUE(seen.insert(std::string(verb.name)).second) << "listed twice";
        EXPECT_TRUE(verb.usage.starts_with(verb.name)) << verb.usage;
        // Bare, a verb that needs arguments says so; only a verb the parser lacks is unknown.
        EXPECT_NE(parseCommand(std::string(verb.name)).error, "unknown command: " + std::string(verb.name));
    }
    for (const VerbKind kind : {VerbKind::Player, VerbKind::Test, VerbKind::Play}) EXPECT_FALSE(usages(kind).empty());
    EXPECT_NE(usages(VerbKind::Player).find("build KIND"), std::string::npos);
    // `place` makes the same Build as `build` but belongs to another kind, so the player's usage
    // text must not offer it.
    EXPECT_EQ(usages(VerbKind::Player).find("place KIND"), std::string::npos) << "a test verb is listed apart";
}
