/*
 * Checks the reader that turns an XML achievement list into achievements, with the shipped list,
 * small hand-written documents and randomly damaged copies. A document goes from text through
 * parse to CheevoReader::read, which returns the achievements or throws CheevoListError for the
 * document as a whole. Two tests follow that refusal further: the manager's loadList has to move
 * on to its next candidate, and damaged text has to end either in a refusal or in rewards within
 * fixed bounds.
 */
#include <cmath>
#include <sstream>
#include <random>
#include <set>

#include "CheevoFixture.h"
#include "data/achievements/CheevoReader.h"
#include "data/achievements/ConditionKinds.h"
#include "data/building/AttrBGenStat.h"
#include "data/building/AttrBMine.h"
#include "data/building/AttrBRes.h"
#include "data/building/AttrBStone.h"

namespace {

using CheevoReaderTest = CheevoTest;

// The condition text goes in unescaped, so a case can pass no condition, two of them, or another
// element beside one. The default reward keeps a case about conditions from turning on a missing
// reward: row("") gives a cheevo holding nothing but its LevelBonus.
std::string row(const std::string& condition, const std::string& reward = R"(<reward type="LevelBonus"/>)") {
    return R"(<data><cheevo name="A">)" + condition + reward + "</cheevo></data>";
}

TEST_F(CheevoReaderTest, TheShippedListReadsWithARowOfEveryConditionAndRewardType) {
    const auto doc = shipped();
    const auto rg = CheevoReader::read(*doc);
    std::set<std::string> conditions, rewards;
    for (const auto& node : doc->document_element().children("cheevo")) {
        // The type names come from the XML and not from the achievements read, so the sets show
        // what the list covers, while the successful read shows that the reader knows those types.
        // A row has one condition but may have several rewards, hence the inner loop.
        conditions.insert(node.child("condition").attribute("type").value());
        for (const auto& reward : node.children("reward")) rewards.insert(reward.attribute("type").value());
    }
    // The reader drops a row without rewards silently, so a shipped row that lost its rewards
    // would show up here as a smaller count.
    EXPECT_EQ(rg.size(), static_cast<std::size_t>(std::distance(doc->document_element().children("cheevo").begin(),
                                                                doc->document_element().children("cheevo").end())));
    // The check runs one way: a type missing from the list fails, while an additional type in the
    // list passes.
    for (const char* type : {"Resource", "ResourceUse", "GenStat", "Multiplier", "Levelup", "Stone", "TreasureOpen",
                             "ShipClick", "MineDeplete", "Blueprint", "CityFind", "GemTrade", "SellGoods", "Building",
                             "BuildCat", "Time", "Tutorial", "ExploreDist", "SellValue", "Bank", "AltarResource",
                             "AltarStone", "AltarMultiplier", "Casino", "MineFind", "WorkerManage",
                             "TreasureInTreasure", "Music", "ClickGems", "StartShip", "OtherGame", "Confined", "Supply",
                             "Worker", "BuildLevel", "ShipSail"})
        EXPECT_TRUE(conditions.count(type)) << type;
    // Rewards need their own set because Resource, Blueprint, GenStat and Stone are names of
    // condition types too; a shared set would let one role hide a gap in the other.
    for (const char* type : {"Resource", "Blueprint", "GenStat", "Map", "Mine", "Stone", "LevelBonus", "Treasure",
                             "MaxExplore", "MultiplierRefine", "MultiplierMine", "MultiplierBuild", "MultiplierXP",
                             "DailyReward", "Artifact"})
        EXPECT_TRUE(rewards.count(type)) << type;
    // The rows other parts of the game name.
    for (const char* name : {"Lumberjack", "A New Beginning", "Sealegs", "VH Certificate", "Master Forger", "Timeline"})
        EXPECT_TRUE(std::any_of(rg.begin(), rg.end(), [&](const auto& cheevo) { return cheevo->name() == name; })) << name;
}

TEST_F(CheevoReaderTest, ACopyWithAnyFaultIsRefusedWhole) {
    // A valid resource for the number cases, so that they fail on the value or the extra field. In
    // the Confined case it is the fault itself: Lumber is a known resource but not a pool, just as
    // Wool is refused as a supply cap.
    const std::string lumber = R"(<kresource>Lumber</kresource>)";
    // Each label goes with a whole document. The number cases cover what a plain text-to-double
    // conversion lets through: "5x" yields 5 with a rest, "nan" and "inf" convert without error,
    // and 1e300 is finite and so passes a mere finiteness test. Cases about the root, the element
    // names or the achievement's name are written out in full because row fixes those parts.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"unknown condition type", row(R"(<condition type="Fly"/>)")},
        {"unknown reward type", row(R"(<condition type="Music"/>)", R"(<reward type="Gold"/>)")},
        {"unknown field", row(R"(<condition type="Resource">)" + lumber + R"(<value>5</value><bonus>1</bonus></condition>)")},
        {"unknown resource", row(R"(<condition type="Resource"><kresource>Mud</kresource><value>5</value></condition>)")},
        {"not a number", row(R"(<condition type="Resource">)" + lumber + R"(<value>5x</value></condition>)")},
        {"NaN", row(R"(<condition type="Resource">)" + lumber + R"(<value>nan</value></condition>)")},
        {"infinity", row(R"(<condition type="Resource">)" + lumber + R"(<value>inf</value></condition>)")},
        {"unbounded reward", row(R"(<condition type="Music"/>)",
                                 R"(<reward type="Resource"><kresource>Coin</kresource><value>1e300</value></reward>)")},
        {"negative reward", row(R"(<condition type="Music"/>)",
                                R"(<reward type="Resource"><kresource>Coin</kresource><value>-5</value></reward>)")},
        {"too many stones", row(R"(<condition type="Music"/>)",
                                R"(<reward type="Stone"><kstone>Gem</kstone><value>100000</value></reward>)")},
        {"unknown stone", row(R"(<condition type="Stone"><kstone>Pebble</kstone><count>2</count></condition>)")},
        {"stone count of 0", row(R"(<condition type="Stone"><kstone>Gem</kstone><count>0</count></condition>)")},
        {"unknown artifact", row(R"(<condition type="Music"/>)", R"(<reward type="Artifact"><kartifact>ufo</kartifact></reward>)")},
        {"second condition", row(R"(<condition type="Music"/><condition type="Casino"/>)")},
        {"no condition", row("")},
        {"other root", R"(<list><cheevo name="A"><condition type="Music"/><reward type="LevelBonus"/></cheevo></list>)"},
        {"unknown element", R"(<data><prize/></data>)"},
        {"no achievements", R"(<data/>)"},
        {"plus in a name", R"(<data><cheevo name="A+"><condition type="Music"/><reward type="LevelBonus"/></cheevo></data>)"},
        {"iNGP out of bounds", row(R"(<condition type="Music"/><iNGP>5000</iNGP>)")},
        {"a pool that is no pool", row(R"(<condition type="Confined">)" + lumber + R"(<value>5</value></condition>)")},
        {"a cap that is no cap",
         row(R"(<condition type="Supply"><kresource>Wool</kresource><value>5</value></condition>)")},
        {"no ships", row(R"(<condition type="ShipSail"><value>0</value></condition>)")},
    };
    // Another exception type fails the case as well, since callers catch CheevoListError by name.
    // The expectation does not stop the loop, so one run reports every document wrongly accepted.
    for (const auto& [what, text] : cases) EXPECT_THROW(CheevoReader::read(*parse(text)), CheevoListError) << what;
}

TEST_F(CheevoReaderTest, FieldsReadAsTheListWritesThem) {
    // The count of 2.7 tells truncation from rounding, which would give 3. The building's level is
    // left out on purpose, and the second cheevo is sound apart from having no reward.
    const auto rg = CheevoReader::read(*parse(
        R"(<data><cheevo name="Two Farms"><condition type="Building"><kbuildable>Farm</kbuildable><count>2.7</count>)"
        R"(</condition><reward type="LevelBonus"/><iNGP>3</iNGP></cheevo>)"
        R"(<cheevo name="No Reward"><condition type="Music"/></cheevo></data>)"));
    ASSERT_EQ(rg.size(), 1u) << "a row without rewards makes no achievement";
    // The cast to a reference throws std::bad_cast if the reader made another kind of condition,
    // so the test fails there and does not read fields of the wrong type.
    const auto& building = dynamic_cast<const ConditionBuilding&>(*rg[0]->condition());
    EXPECT_EQ(building.target(), 2) << "an integer field drops its fraction";
    EXPECT_EQ(building.level, 0) << "an absent number reads as 0";
    EXPECT_TRUE(building.fWhilePlaying);
    EXPECT_EQ(rg[0]->iNewGamePlusMin(), 3);
}

TEST_F(CheevoReaderTest, AFailingCopyFallsBackOnTheShippedOne) {
    // The order of the list is the order of preference. The first copy would give a single
    // achievement named "A", so finding Lumberjack shows that the second was taken.
    EXPECT_TRUE(man().loadList({parse(row(R"(<condition type="Fly"/>)")), shipped()}));
    EXPECT_NE(man().getByName("Lumberjack"), nullptr);
    // Compared with a fresh read of the shipped list, so achievements left over from the refused
    // copy would show as a different count.
    EXPECT_EQ(man().lengthOriginal(), CheevoReader::read(*shipped()).size());
}

// Seeded damage to the shipped list: whatever survives reads or is refused, never crashes, and
// grants nothing without bounds.
TEST_F(CheevoReaderTest, AFuzzedListNeverCrashesNorGrantsAnUnboundedReward) {
    // Damaging the written text rather than the parsed tree lets an edit hit markup, names and
    // numbers alike.
    std::ostringstream written;
    shipped()->save(written);
    const std::string original = written.str();
    // A fixed seed makes a failing round repeatable. The draws use the raw generator with a
    // remainder because the standard fixes the output of mt19937 but not that of its
    // distributions, which may differ between libraries.
    std::mt19937 random(48);
    // Digits, signs, exponents, markup and the letters of "nan" and "inf": characters likely to
    // make a different number or a broken tag.
    const std::string alphabet = "0123456789.-+eE<>/\"= abcnifINF";
    int cRead = 0;
    for (int round = 0; round < 400; ++round) {
        std::string text = original;
        // One to four edits, few enough that some copies still read.
        const int cEdit = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < cEdit; ++i) {
            // Drawn from the current length, since earlier edits may have changed it; erase stops
            // at the end of the text by itself when fewer characters remain than it was asked to
            // remove.
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
                case 0: text[at] = alphabet[random() % alphabet.size()]; break;
                case 1: text.erase(at, 1 + random() % 3); break;
                default: text.insert(at, 1, alphabet[random() % alphabet.size()]);
            }
        }
        const auto doc = parse(text);
        std::vector<std::unique_ptr<Cheevo>> rg;
        try {
            // Only the reader's own refusal is caught below; any other exception escapes and fails
            // the test.
            rg = CheevoReader::read(*doc);
        } catch (const CheevoListError&) {
            continue;
        }
        ++cRead;
        for (const auto& cheevo : rg) {
            // A reward of another type makes these casts null and is passed over.
            for (const auto& attrb : cheevo->rgattrB()) {
                if (const auto* res = dynamic_cast<const AttrBRes*>(attrb.get())) {
                    EXPECT_TRUE(std::isfinite(res->value) && res->value >= 0 && res->value <= 1e15) << res->value;
                }
                if (const auto* stone = dynamic_cast<const AttrBStone*>(attrb.get())) {
                    // The range agrees with the refusal of 100000 stones in the fault table above.
                    EXPECT_GE(stone->c(), 1);
                    EXPECT_LE(stone->c(), 1000);
                }
                if (const auto* mine = dynamic_cast<const AttrBMine*>(attrb.get())) {
                    EXPECT_TRUE(std::isfinite(mine->value) && mine->value <= 1e15);
                }
            }
        }
    }
    // If all 400 copies were refused, the reward checks would not run once and the test would pass
    // without testing anything.
    EXPECT_GT(cRead, 0) << "some damage leaves a list that still reads";
}

}  // namespace
