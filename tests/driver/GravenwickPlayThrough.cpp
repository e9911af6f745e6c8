/*
 * Plays the Gravenwick event chapter by chapter through a child game, reading its node tree and
 * save and answering with taps and waits. A chapter starts from a new game or from the stores,
 * clock and shown classes that an earlier chapter's fixture holds. In between, the helpers fight
 * monsters, buy upgrades, choose level rewards and set the fighter, working on the one running
 * game. The end of a chapter quits that game, boils its save down to a summary, and either writes
 * the fixture or compares the summary with it.
 */
#include "GravenwickPlayThrough.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "DriverPlay.h"
#include "DriverScreen.h"
#include "HalloweenPlay.h"
#include "PlayThroughFixture.h"
#include "ScreenClassTable.h"
#include "helpers/SaveHelper.h"

namespace drivertest::gravenwick {

namespace {

constexpr const char* kBook = playthrough::kGravenwickBook;
const char* const kCandies[] = {"Pixie Sticks", "Candy Corn", "Free Cupcake", "Power Apple", "Jawbreaker", "Moon Cookie", "Surprise Egg"};
const std::string kRegenerate = std::string(playthrough::kRegenerate) + " build gravenwick";

// The levels of a list's upgrades, as amounts named "owner name level", and the names of those
// held at a level above 0.
void addLevels(const nlohmann::json& upgrades, const std::string& owner, nlohmann::json& levels, nlohmann::json& held) {
    // An absent list arrives here as null and adds nothing, so callers can pass a default value
    // without testing it.
    if (!upgrades.is_array()) return;
    for (const auto& upgrade : upgrades) {
        const std::string name = owner + upgrade.value("name", "");
        // The owner carries its own trailing space: owner "m1 " and name "Shield Break" give the
        // key "m1 Shield Break level". Level 0 is kept as an amount too, though such an upgrade is
        // not listed as held.
        levels[name + " level"] = upgrade.value("level", 0);
        if (upgrade.value("level", 0) > 0) held.push_back(name);
    }
}

}  // namespace

// Gives null when the save has no event, so callers test is_object before they read from it.
nlohmann::json eventRecordIn(const nlohmann::json& save) {
    if (!save.is_object() || !save.contains("Special_Event")) return nullptr;
    return save.at("Special_Event").value("halloween_event", nlohmann::json());
}

// Tells -1, no such upgrade in the record, from 0, listed but not yet bought. buyAsMuchAs stops on
// the first and goes on to buy on the second. An empty owner means the general lists; otherwise it
// is the key of a monster.
int upgradeLevelIn(const nlohmann::json& record, const std::string& owner, const std::string& name) {
    const auto levelIn = [&name](const nlohmann::json& upgrades) {
        if (upgrades.is_array())
            for (const auto& upgrade : upgrades)
                if (upgrade.value("name", "") == name) return upgrade.value("level", 0);
        return -1;
    };
    if (!record.is_object()) return -1;
    // The list without the name answers -1 and loses to the other: levels -1 and 3 give 3.
    if (owner.empty()) return std::max(levelIn(record.value("rgupgradeitem", nlohmann::json())),
                                       levelIn(record.value("rgupgradeitemSpecial", nlohmann::json())));
    const nlohmann::json monster = record.value("kmonster", nlohmann::json::object()).value(owner, nlohmann::json::object());
    int level = levelIn(monster.value("rgupgrade", nlohmann::json()));
    // A monster's click modifiers have upgrade lists of their own, so a name may stand in one of
    // those instead of the monster's own list. The highest level found is the answer.
    for (const auto& modifier : monster.value("rgclickmod", nlohmann::json::array()))
        level = std::max(level, levelIn(modifier.value("rgupgradeitem", nlohmann::json())));
    return level;
}

nlohmann::json reachedBy(const nlohmann::json& save) {
    const nlohmann::json record = eventRecordIn(save);
    if (!record.is_object()) return {{"event", "none"}};
    const nlohmann::json none = nlohmann::json::object();
    // Each list bound to a name of its own: a range over a temporary's items would outlive it.
    const nlohmann::json monsterRecords = record.value("kmonster", none);
    const nlohmann::json fighterRecords = record.value("workers", none);
    // The general upgrades held are compared as they are, every level as an amount: the mini
    // games' draws, and so what a round of taps pays, change a little from run to run.
    nlohmann::json amounts = nlohmann::json::object();
    nlohmann::json upgrades = nlohmann::json::array();
    nlohmann::json monsterUpgrades = nlohmann::json::array();
    addLevels(record.value("rgupgradeitem", nlohmann::json()), "", amounts, upgrades);
    addLevels(record.value("rgupgradeitemSpecial", nlohmann::json()), "", amounts, upgrades);
    nlohmann::json monsters = nlohmann::json::object();
    for (const auto& [id, monster] : monsterRecords.items()) {
        // Beaten is tested before locked, so a collected monster counts as beaten whatever its
        // lock says. A record without either flag counts as locked.
        monsters[id] = monster.value("fCollected", false) ? "beaten" : monster.value("fLocked", true) ? "locked" : "open";
        // A locked monster appears by its state alone; its upgrades are left out of the amounts
        // and of the general list.
        if (monsters[id] == "locked") continue;
        addLevels(monster.value("rgupgrade", nlohmann::json()), id + " ", amounts, monsterUpgrades);
        for (const auto& modifier : monster.value("rgclickmod", nlohmann::json::array()))
            addLevels(modifier.value("rgupgradeitem", nlohmann::json()), id + " ", amounts, monsterUpgrades);
    }
    nlohmann::json fighters = nlohmann::json::array();
    for (const auto& [key, fighter] : fighterRecords.items())
        fighters.push_back(fighter.value("name", "") + " on " + fighter.value("kmonster", "nothing"));
    // Candies and experience follow the taps' draws and the seconds of play: amounts too.
    for (const char* candy : kCandies) amounts[candy] = 0.0;
    // Both stocks are added together: 3 of a candy in one and 2 in the other give 5. The zeros set
    // above keep the listed candies in the summary even when the save has none of them, so two
    // runs have the same names to compare.
    for (const char* stock : {"stone", "stoneBought"}) {
        const nlohmann::json candies = record.value(stock, none);
        for (const auto& [candy, count] : candies.items()) amounts[candy] = amounts.value(candy, 0.0) + count.get<double>();
    }
    // Experience grows as the taps' power does, many times over in a chapter: its doublings, near
    // the level it brings, tell how far the play has come.
    const double experience = record.value("resource", none).value("Experience", none).value("value", 0.0);
    // Experience of 0 gives 0, 200 gives log2(2) = 1, 600 gives 2 and 1400 gives 3. The max keeps
    // a negative value from taking the logarithm below 0 or out of its domain.
    amounts["Experience doublings"] = std::floor(std::log2(1 + std::max(0.0, experience) / 200));
    amounts["level rewards waiting"] = record.value("levelbonus", nlohmann::json::array()).size();
    amounts["Cthulhu rewards waiting"] = record.value("levelbonusSpecial", nlohmann::json::array()).size();
    return {{"world", record.value("iNewWorld", 0)}, {"new game", record.value("iNewGame", 0)}, {"monsters", monsters},
            {"upgrades", upgrades},          {"fighters", fighters},                          {"amounts", amounts}};
}

void GravenwickPlayThrough::SetUp() { ASSERT_EQ(setup.server.error(), ""); }

// The server's clock is set before the child starts, so the game begins at that time. An ASSERT in
// a method like this one ends that method and not its caller; a caller that must stop as well
// wraps the call in ASSERT_NO_FATAL_FAILURE, as resumeAfter does with startGravenwick.
void GravenwickPlayThrough::startANewGame() {
    ASSERT_TRUE(setup.server.setClock(quietNoon()));
    game = std::make_unique<ChildDriver>(halloween::gravenwickArgs(setup));
    ASSERT_TRUE(game->started());
    ASSERT_TRUE(waitForEventHome(*game)) << nlohmann::json(textsOf(*game)).dump();
    waitForDownloads(*game);
}

void GravenwickPlayThrough::resumeAfter(const std::string& chapter) {
    const auto end = playthrough::readChapterEnd(chapter, kBook);
    ASSERT_TRUE(end) << playthrough::fixtureFile(chapter, kBook) << " is missing or unreadable: run " << kRegenerate;
    // The stores go into the data folder and the clock is set before the child is made, because
    // the game is to start from them. Swapping these steps would start it on an empty folder or at
    // another time.
    ASSERT_EQ(playthrough::writeStores(setup.dir.path() / "data", end->stores), "");
    // The classes earlier chapters had on screen come back with the fixture, and endChapter hands
    // them to its check and adds to them.
    shownBefore = end->play.at("shownBefore").get<std::set<std::string>>();
    ASSERT_TRUE(setup.server.setClock(end->clock));
    game = std::make_unique<ChildDriver>(halloween::gravenwickArgs(setup));
    ASSERT_NO_FATAL_FAILURE(halloween::startGravenwick(*game, false));
    halloween::closeEventDialogs(*game);
}

// The class check comes first, while the screen is still as the chapter left it. The dialogs are
// closed after it, and then the game is made to quit so that its files can be read.
void GravenwickPlayThrough::endChapter(const std::string& chapter, const std::set<std::string>& steps) {
    expectClassesShownBy(*game, steps, shownBefore);
    halloween::closeEventDialogs(*game);
    halloween::closeUpgrades(*game);
    // Merged after the check above, so that this chapter is judged against what was shown before
    // it, and the next chapter gets the sum.
    for (const auto& name : shownClassesOf(*game)) shownBefore.insert(name);
    // The stores are read after the process has ended with 0; read earlier, they could be half
    // written or miss the last changes.
    ask(*game, "flush");
    ask(*game, "quit");
    ASSERT_EQ(game->waitExit(), 0);
    const auto stores = playthrough::readStores(setup.dir.path() / "data");
    ASSERT_TRUE(stores) << "the game's store files";
    const nlohmann::json save = playthrough::saveIn(*stores);
    ASSERT_TRUE(eventRecordIn(save).is_object()) << "the event's save the game wrote as it quit";
    const auto date = SaveHelper::dateFromText(save.at("date").get<std::string>());
    ASSERT_TRUE(date);
    // The save's own date, divided by 1000 and rounded, becomes the clock of the chapter's end:
    // 1500 becomes 2. resumeAfter sets the server to the clock it reads back, so play goes on from
    // the moment of the save rather than from the time of the test run.
    const playthrough::ChapterEnd reached{*stores, std::llround(*date / 1000), {{"shownBefore", shownBefore}}, reachedBy(save)};
    // When fixtures are being written, the new end replaces the old one and nothing is compared.
    if (playthrough::fWritingFixtures()) {
        ASSERT_EQ(playthrough::writeChapterEnd(chapter, reached, kBook), "");
        return;
    }
    const auto fixture = playthrough::readChapterEnd(chapter, kBook);
    ASSERT_TRUE(fixture) << playthrough::fixtureFile(chapter, kBook) << " is missing or unreadable: run " << kRegenerate;
    // The summaries are compared, not the raw stores, since the draws of a run make those differ.
    EXPECT_EQ(playthrough::differences(fixture->reached, reached.reached), "")
        << "this chapter no longer ends where " << playthrough::fixtureFile(chapter, kBook)
        << " says the next one starts: if the change of play is meant, run " << kRegenerate
        << " to play every chapter anew and write their files";
}

// Asks the running game for its save, and gives null when it does not answer with one.
nlohmann::json GravenwickPlayThrough::stored() {
    const auto answer = game->ask("save");
    return answer && answer->contains("save") ? answer->at("save") : nlohmann::json();
}

nlohmann::json GravenwickPlayThrough::storedEvent() { return eventRecordIn(stored()); }

// Open upgrades or dialogs are closed first so that the way to the monster is free, and dialogs
// once more after it, since opening a fight can bring up another.
void GravenwickPlayThrough::fightOn(const std::string& title) {
    halloween::closeUpgrades(*game);
    halloween::closeEventDialogs(*game);
    ASSERT_TRUE(halloween::openMonsterFight(*game, title)) << title << ": " << nlohmann::json(textsOf(*game)).dump();
    halloween::closeEventDialogs(*game);
}

namespace {

// The middle of a node's bounds, as the arguments of a tap.
std::string middleOf(const nlohmann::json& node) {
    // Bounds are x, y, width and height: [100, 40, 60, 20] gives the point 130, 50.
    const auto& b = node.at("bounds");
    return std::to_string(b[0].get<double>() + b[2].get<double>() / 2) + " " + std::to_string(b[1].get<double>() + b[3].get<double>() / 2);
}

// A falling piece is caught once it is below the HUD's buttons (home, fight), whose taps it would
// otherwise meet.
constexpr double kyBelowTheHud = 160;

double middleY(const nlohmann::json& node) { return node.at("bounds")[1].get<double>() + node.at("bounds")[3].get<double>() / 2; }

// Whether an arrow of the meter stands in its hot band, from 0.285 to 0.335 of the bar's height.
bool fArrowInTheHotBand(const nlohmann::json& meter) {
    const nlohmann::json* bar = findNode(meter, "Image", "bar");
    if (!bar || !meter.contains("children")) return false;
    const double top = bar->at("bounds")[1].get<double>(), height = bar->at("bounds")[3].get<double>();
    return std::any_of(meter.at("children").begin(), meter.at("children").end(), [&](const nlohmann::json& child) {
        if (child.value("name", "") != "arrow" || !child.value("bounds", nlohmann::json()).is_array()) return false;
        const double share = (middleY(child) - top) / height;
        // The limits lie 0.005 inside the band on both sides, as the arrow may move on between the
        // reading of the tree and the tap. With the bar's top at 100 and a height of 200, an arrow
        // centred at 162 has share 0.31 and counts; one at 170 has 0.35 and does not.
        return share > 0.29 && share < 0.33;
    });
}

}  // namespace

// Takes a new tree each round and does the first thing that fits: decline an offer, wait for the
// monster, hit a critical target, catch a piece, tap in the hot band, or else tap five times.
// cTaps is a lower bound, as the last round may run past it: 7 asked for, with plain taps alone,
// makes two rounds and 10 taps. Offers and pieces do not count towards it.
TapsMet GravenwickPlayThrough::tapTheMonster(int cTaps, const std::string& resource) {
    ChildDriver& g = *game;
    TapsMet met;
    for (int tapped = 0; tapped < cTaps;) {
        const nlohmann::json tree = treeOf(g);
        if (const auto* offer = shownOfType(tree, "DlgUpsellKbuybag")) {
            // Its close button comes a moment after the offer.
            if (const auto* close = shownOfType(*offer, "Button", "close"); close && close->value("touchable", true)) {
                ask(g, tapOn(*close));
                ++met.cOffersDeclined;
            }
            ask(g, "wait 1");
            continue;
        }
        const nlohmann::json* area = shownOfType(tree, "Sprite", "touchArea");
        if (!area || shownOfType(tree, "DlgSpecialEvent")) {
            // The mascot speaks, or the monster is not up yet.
            halloween::closeEventDialogs(g);
            ask(g, "wait 0.5");
            // Waiting is charged as five taps, so the loop ends even if the monster does not come
            // up: with 50 taps asked for, ten such rounds finish it.
            tapped += 5;
            continue;
        }
        // Once seen, the bonus stays noted for the whole call. The size test asks for something
        // ahead of the ending, so "3x!" counts and a bare "x!" does not.
        met.fGunBonus = met.fGunBonus || shownNode(tree, [](const nlohmann::json& node) {
            const std::string text = node.value("text", "");
            return node.value("type", "") == "TextField" && text.size() > 2 && text.ends_with("x!");
        });
        // Read before any tap of this round, since both the critical and the plain pay are worked
        // out as the gain over it.
        const double before = amountOf(g, resource);
        const auto* crit = shownNode(tree, [](const nlohmann::json& node) {
            return node.value("type", "") == "SpriteCrit" && node.value("touchable", true);
        });
        if (crit) {
            // The target's tap is the monster's tap, made critical; the target bursts.
            ask(g, "tap " + middleOf(*crit));
            met.paidCritical = std::max(met.paidCritical, amountOf(g, resource) - before);
            ++met.cCritical, ++tapped;
            ask(g, "wait 0.1");
            continue;
        }
        const auto* piece = shownNode(tree, [](const nlohmann::json& node) {
            return node.value("type", "") == "SpriteBurstPiece" && node.value("touchable", true);
        });
        const double areaTop = area->at("bounds")[1].get<double>();
        // The piece must also be above the lower edge of the touch area. With the area's top at
        // 200 and a height of 600, its middle has to lie between 160 and 800; a piece outside that
        // is left alone and the round goes on to the meter.
        if (piece && piece->value("bounds", nlohmann::json()).is_array() && middleY(*piece) > kyBelowTheHud &&
            middleY(*piece) < areaTop + area->at("bounds")[3].get<double>()) {
            ask(g, "tap " + middleOf(*piece));
            ++met.cPieces;
            ask(g, "wait 0.3");
            continue;
        }
        if (const auto* meter = shownOfType(tree, "SpriteMeter"); meter && fArrowInTheHotBand(*meter)) {
            ask(g, "tap " + middleOf(*area));
            ++met.cHotBand, ++tapped;
            ask(g, "wait 0.3");
            continue;
        }
        ask(g, "tap-repeat " + middleOf(*area) + " 5");
        // The mean of the latest plain round, so a gain of 50 over five taps is 10. paidCritical
        // differs in keeping the highest gain seen.
        met.paidPlain = (amountOf(g, resource) - before) / 5;
        tapped += 5;
    }
    return met;
}

// Counts the purchases that the save confirms. It stops at cMax, at an upgrade the record does not
// list, at a refused purchase, or when the level has not risen; from level 3 with means for two,
// it ends at 5 and returns 2.
int GravenwickPlayThrough::buyAsMuchAs(const std::string& tab, const std::string& owner, const std::string& name, int cMax) {
    int bought = 0;
    for (; bought < cMax; ++bought) {
        const int before = upgradeLevelIn(storedEvent(), owner, name);
        if (before < 0 || !halloween::buyUpgrade(*game, tab, name)) break;
        if (upgradeLevelIn(storedEvent(), owner, name) <= before) break;
    }
    return bought;
}

namespace {

// The order a player of this play takes a level's rewards in; what none of them fits, the first tile.
const char* const kRewardsPreferred[] = {"+10% Click Power", "+20% Fighter Power", "+20% XP"};

}  // namespace

// Works through the waiting rewards one row at a time, reopening the list when it is not on
// screen, until no row is left. The texts of the chosen tiles come back in the order they were
// taken. The limit of 100 rounds ends the loop if a row does not go away.
std::vector<std::string> GravenwickPlayThrough::chooseLevelRewards() {
    ChildDriver& g = *game;
    std::vector<std::string> chosen;
    halloween::closeUpgrades(g);
    halloween::closeEventDialogs(g);
    for (int i = 0; i < 100; ++i) {
        if (!shownOfType(treeOf(g), "SpriteMenuUpdatesHalloween")) {
            ask(g, "tap-node ButtonBottom Updates");
            ask(g, "wait 1");
        }
        // The row found below points into this tree, as the dialog and the tiles point into the
        // offer's, so both are held in named values until the last tap on them.
        const nlohmann::json inbox = treeOf(g);
        const auto* row = shownNode(inbox, [](const nlohmann::json& node) {
            return node.value("name", "").starts_with("levelbonus_") && shownOfType(node, "Button", "rowButton");
        });
        if (!row) break;
        ask(g, tapOn(*shownOfType(*row, "Button", "rowButton")));
        ask(g, "wait 1.5");
        const nlohmann::json offer = treeOf(g);
        const auto* dialog = shownOfType(offer, "DlgLevelBonusCandy");
        if (!dialog) {
            ADD_FAILURE() << "a level's row opens its reward chooser: " << nlohmann::json(textsOf(g)).dump();
            break;
        }
        std::vector<const nlohmann::json*> tiles;
        // The search is used as a visit: answering false to it keeps it going past a match, so the
        // shown tiles are gathered rather than just the first.
        shownNode(*dialog, [&tiles](const nlohmann::json& node) {
            if (node.value("type", "") == "SpriteSelector") tiles.push_back(&node);
            return false;
        });
        if (tiles.empty()) {
            ADD_FAILURE() << "the chooser offers nothing";
            break;
        }
        const auto textOf = [](const nlohmann::json& tile) {
            const auto* text = shownOfType(tile, "TextField");
            return text ? text->value("text", "") : std::string();
        };
        const nlohmann::json* pick = tiles.front();
        // Goes from the least preferred to the most, so the best match is written last and wins.
        // With "+20% XP" and "+10% Click Power" on offer, XP is picked first and Click Power then
        // replaces it.
        for (const char* preferred : std::views::reverse(kRewardsPreferred))
            for (const auto* tile : tiles)
                if (textOf(*tile) == preferred) pick = tile;
        chosen.push_back(textOf(*pick));
        ask(g, tapOn(*pick));
        ask(g, "wait 0.5");
        EXPECT_TRUE(tapTextIn(g, "DlgLevelBonusCandy", "CHOOSE"));
        ask(g, "until \"What you Got:\" 5");
        ask(g, "wait 1");
        ask(g, "tap-text OK");
        ask(g, "wait 1.5");
        halloween::closeEventDialogs(g);
    }
    if (shownOfType(treeOf(g), "SpriteMenuUpdatesHalloween")) {
        ask(g, "tap-node Button close");
        ask(g, "wait 1");
    }
    return chosen;
}

// Looks at the first fighter in the record. The answer is empty when there is no fighter or when
// that one is on no monster.
std::string GravenwickPlayThrough::fighterOn() {
    const nlohmann::json fighters = storedEvent().value("workers", nlohmann::json::object());
    return fighters.empty() ? std::string() : fighters.begin()->value("kmonster", "");
}

// Asks the save up to 20 times with a wait between, closing dialogs that come up meanwhile,
// because the flag may be set a little after the step that causes it.
bool GravenwickPlayThrough::fSeenSoon(const std::string& id) {
    for (int i = 0; i < 20; ++i) {
        halloween::closeEventDialogs(*game);
        if (storedEvent().value("kmonster", nlohmann::json::object()).value(id, nlohmann::json::object()).value("fSeen", false))
            return true;
        ask(*game, "wait 1");
    }
    return false;
}

// The save is asked before each tap, so the box is left alone once the fighter is on the monster.
// A missing panel or a box that takes no taps yet just costs one of the ten tries.
void GravenwickPlayThrough::putTheFighterOn(const std::string& id) {
    // The panel's boxes take taps once the monster's figure is in.
    for (int i = 0; i < 10 && fighterOn() != id; ++i) {
        halloween::closeEventDialogs(*game);
        const nlohmann::json tree = treeOf(*game);
        const auto* panel = shownOfType(tree, "SpriteJobInfoMonster");
        const auto* box = panel ? shownOfType(*panel, "CheckBox") : nullptr;
        if (box && box->value("touchable", true)) ask(*game, tapOn(*box));
        ask(*game, "wait 1");
    }
    ASSERT_EQ(fighterOn(), id) << "the fighter's box on the job panel puts the fighter on the monster";
}

// Returns what the absence earned: the fighter is put on the monster, the clock jumps ahead, the
// welcome back is collected, and the amount from before the jump is taken off.
double GravenwickPlayThrough::awayWithTheFighterOn(const std::string& title, const std::string& id, const std::string& resource,
                                                  double seconds) {
    ChildDriver& g = *game;
    fightOn(title);
    putTheFighterOn(id);
    halloween::closeUpgrades(g);
    // Read after the fight is open and the fighter is set, so nothing paid on the way there is
    // counted as earned while away.
    const double before = amountOf(g, resource);
    ask(g, "clock +" + std::to_string(std::llround(seconds)));
    EXPECT_TRUE(waitForNode(g, "DlgWorkerReturn")) << "the welcome back after " << seconds << " s away";
    // Its Collect takes taps once it has grown in.
    for (int i = 0; i < 10 && shownOfType(treeOf(g), "DlgWorkerReturn"); ++i) {
        tapTextIn(g, "DlgWorkerReturn", "Collect");
        ask(g, "wait 1");
    }
    EXPECT_FALSE(shownOfType(treeOf(g), "DlgWorkerReturn")) << "Collect closes the welcome back";
    halloween::closeEventDialogs(g);
    return amountOf(g, resource) - before;
}

// Wins by pieces and by critical targets hit while the arrow is hot, with no plain taps between.
// True means the closing dialog came; false means it did not follow the fight or the 20,000 rounds
// ran out.
bool GravenwickPlayThrough::tapACthulhuDown(const std::string& id) {
    ChildDriver& g = *game;
    for (int i = 0; i < 20'000; ++i) {
        nlohmann::json tree = treeOf(g);
        if (shownOfType(tree, "DlgCompleteGame")) return true;
        if (shownOfType(tree, "DlgSpecialEvent")) {
            halloween::closeEventDialogs(g);
            ask(g, "wait 0.5");
            continue;
        }
        // A beaten Cthulhu's mini games go as it fades away; its story follows, and nothing is
        // tapped meanwhile.
        if (!shownOfType(tree, "SpriteMeter")) return waitForNode(g, "DlgCompleteGame").has_value();
        // Shopping is tried in rounds 0, 200, 400 and so on, not in each one, as it opens menus
        // and asks for the save several times.
        if (i % 200 == 0) {
            buyAsMuchAs("tab_0", id, "Shield Break");
            halloween::closeUpgrades(g);
            // Buying changed the screen, so the tree is taken anew before pointers into it are
            // looked up.
            tree = treeOf(g);
        }
        const nlohmann::json* area = shownOfType(tree, "Sprite", "touchArea");
        const auto* piece = shownNode(tree, [](const nlohmann::json& node) {
            return node.value("type", "") == "SpriteBurstPiece" && node.value("touchable", true);
        });
        if (area && piece && piece->value("bounds", nlohmann::json()).is_array() && middleY(*piece) > kyBelowTheHud &&
            middleY(*piece) < area->at("bounds")[1].get<double>() + area->at("bounds")[3].get<double>()) {
            ask(g, "tap " + middleOf(*piece));
            ask(g, "wait 0.3");
            continue;
        }
        const auto* crit = shownNode(tree, [](const nlohmann::json& node) {
            return node.value("type", "") == "SpriteCrit" && node.value("touchable", true);
        });
        const auto* meter = shownOfType(tree, "SpriteMeter");
        // The target is held back until the arrow is in the band, so that one tap meets both.
        // Until then the short wait at the loop's end lets the arrow move on.
        if (area && crit && meter && fArrowInTheHotBand(*meter)) {
            ask(g, "tap " + middleOf(*crit));
            // The arrow rests half a second once it has scored.
            ask(g, "wait 0.6");
            continue;
        }
        ask(g, "wait 0.1");
    }
    return false;
}

}  // namespace drivertest::gravenwick
