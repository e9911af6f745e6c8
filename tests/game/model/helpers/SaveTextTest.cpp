/*
 * These tests pin the exact text of a save, byte for byte. The first one saves once to get a full
 * tree, overwrites chosen keys with awkward values, loads that tree, saves again and compares the
 * text on disk, the object handed to the setSave hook and the tree in memory with one literal. The
 * second makes one section impossible to encode and checks that the last good save survives and
 * one notice opens. SaveHelper and Kartifact keep static state, so what a test depends on has to
 * be reset or loaded before the save it checks.
 */
#include "support/SaveWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/artifacts/Kartifact.h"

namespace {

// What encoding the whole tree of the save below gave, one top-level key a line.
const char* const kExpected =
    R"({"id":1428032872,)"
    R"("email":"pläyer\"@example.com",)"
    R"("Account":{"v":1},)"
    R"("Experience":{"v":1,"value":0.0,"valueTotalHarvested":0.0,"valueTotalUsed":0.0,"fMystery":true},)"
    R"("ExperienceWork":{"v":1,"value":0.0,"valueTotalHarvested":0.0,"valueTotalUsed":0.0,"fMystery":true},)"
    R"("Stone":{"v":1,"value":0.30000000000000004,"valueTotalHarvested":9.007199254740992e+15,"valueTotalUsed":0.0,"fMystery":true},)"
    R"("Clay":{"v":1,"value":0.0,"valueTotalHarvested":0.0,"valueTotalUsed":0.0,"fMystery":true},)"
    R"("Iron":{"v":1,"value":0.0,"valueTotalHarvested":0.0,"valueTotalUsed":0.0,"fMystery":true},)"
    R"("Marble":{"v":1,"value":0.0,"valueTotalHarvested":0.0,"valueTotalUsed":0.0,"fMystery":true},)"
    R"("Coal":{"v":1,"value":0.0,"valueTotalHarvested":0.0,"valueTotalUsed":0.0,"fMystery":true},)"
    R"("Gold":{"v":1,"value":1e+300,"valueTotalHarvested":0.0,"valueTotalUsed":0.0,"fMystery":true},)"
    R"("Wool":{"v":1,"value":0.0,"valueTotalHarvested":0.0,"valueTotalUsed":0.0,"fMystery":true,"valueCanHarvest":0.0,"valueCanHarvestTotal":0.0,"dRegen":0.0},)"
    R"("Stamina":{"v":1,"value":0.0,"valueTotalHarvested":0.0,"valueTotalUsed":0.0,"fMystery":true,"valueCanHarvest":0.0,"valueCanHarvestTotal":0.0,"dRegen":0.22},)"
    R"("Casino_Stamina":{"v":1,"value":0.0,"valueTotalHarvested":0.0,"valueTotalUsed":0.0,"fMystery":true,"valueCanHarvest":0.0,"valueCanHarvestTotal":300.0,"dRegen":0.22},)"
    R"("Ship_Stamina":{"v":1,"value":0.0,"valueTotalHarvested":0.0,"valueTotalUsed":0.0,"fMystery":true,"valueCanHarvest":0.0,"valueCanHarvestTotal":0.0,"dRegen":0.22},)"
    R"("Inn_Coins":{"v":1,"value":0.0,"valueTotalHarvested":0.0,"valueTotalUsed":0.0,"fMystery":true,"valueCanHarvest":0.0,"valueCanHarvestTotal":0.0,"dRegen":0.0},)"
    R"("Lumber":{"v":1,"value":0.0,"valueTotalHarvested":0.0,"valueTotalUsed":0.0,"fMystery":false,"valueMaxSupply":300.0},)"
    R"("Cloth":{"v":1,"value":0.0,"valueTotalHarvested":0.0,"valueTotalUsed":0.0,"fMystery":true},)"
    R"("Coin":{"v":1,"value":1e-300,"valueTotalHarvested":0.0,"valueTotalUsed":0.0,"fMystery":true},)"
    R"("Oil":{"v":1,"value":0.0,"valueTotalHarvested":0.0,"valueTotalUsed":0.0,"fMystery":true},)"
    R"("Paper":{"v":1,"value":0.0,"valueTotalHarvested":0.0,"valueTotalUsed":0.0,"fMystery":true,"fHidden":true},)"
    R"("General":{"v":1,"Population":{"valueTotal":0.0},"Coin":{"valueTotal":0.0,"valueUsed":0.0}},)"
    R"("Artifacts":{"odd":{"negativeZero":-0.0,"huge":1e+300,"largest":1.7976931348623157e+308,"tiny":1e-300,"denormal":5e-324,"fraction":0.30000000000000004,"third":0.3333333333333333,"wholeDouble":5.0,"bigWholeDouble":9.007199254740992e+15,"negative":-1234.5678,"integer":-42,"unsigned":18446744073709551615,"escapes":"q\"\\/\b\f\n\r\t\u0001\u001f","utf8":"é€😀","none":null,"flag":false,"list":[1.5,-0.0,"x",null,{},[]]},"rg":[{"negativeZero":-0.0,"huge":1e+300,"largest":1.7976931348623157e+308,"tiny":1e-300,"denormal":5e-324,"fraction":0.30000000000000004,"third":0.3333333333333333,"wholeDouble":5.0,"bigWholeDouble":9.007199254740992e+15,"negative":-1234.5678,"integer":-42,"unsigned":18446744073709551615,"escapes":"q\"\\/\b\f\n\r\t\u0001\u001f","utf8":"é€😀","none":null,"flag":false,"list":[1.5,-0.0,"x",null,{},[]]},{"kind":"Artifacts"}]},)"
    R"("Special":{"v":1},)"
    R"("Workers":{"v":1,"Sailor ":{"level":1.0,"dpop":1.0,"dcoinPerSecond":1.0,"dworkSec":2.0},"Miner ":{"level":1.0,"dpop":1.0,"dcoinPerSecond":1.0,"dworkSec":2.0},"Builder ":{"level":1.0,"dpop":1.0,"dcoinPerSecond":1.0,"dworkSec":2.0},"Refiner ":{"level":1.0,"dpop":1.0,"dcoinPerSecond":1.0,"dworkSec":2.0}},)"
    R"("Leaderboard":{"v":1},)"
    R"("Review":{"v":1},)"
    R"("Cheevo":{"odd":{"negativeZero":-0.0,"huge":1e+300,"largest":1.7976931348623157e+308,"tiny":1e-300,"denormal":5e-324,"fraction":0.30000000000000004,"third":0.3333333333333333,"wholeDouble":5.0,"bigWholeDouble":9.007199254740992e+15,"negative":-1234.5678,"integer":-42,"unsigned":18446744073709551615,"escapes":"q\"\\/\b\f\n\r\t\u0001\u001f","utf8":"é€😀","none":null,"flag":false,"list":[1.5,-0.0,"x",null,{},[]]},"rg":[{"negativeZero":-0.0,"huge":1e+300,"largest":1.7976931348623157e+308,"tiny":1e-300,"denormal":5e-324,"fraction":0.30000000000000004,"third":0.3333333333333333,"wholeDouble":5.0,"bigWholeDouble":9.007199254740992e+15,"negative":-1234.5678,"integer":-42,"unsigned":18446744073709551615,"escapes":"q\"\\/\b\f\n\r\t\u0001\u001f","utf8":"é€😀","none":null,"flag":false,"list":[1.5,-0.0,"x",null,{},[]]},{"kind":"Cheevo"}]},)"
    R"("CheevoDaily":{"v":1,"seed":522024.0,"date":1709634030000.0,"valueProgress":2.0},)"
        R"("versionAchieve":"1.4.2",)"
    R"("Player":{"v":1,"dtickPlayed":123456.789,"gold":1e+300,"fClearSteamXmas":true,"fForceServerLoad":false},)"
    R"("BuildPhase":{"v":1,"Altar0":{"i":{"kresource":"Stone","value":140.0}},"Altar1":{"i":{"type":"build","percent":1.1}},)"
    R"("Scratch0":{"seed":11.5,"fFreeUsed":false},"Scratch1":{"seed":22.0,"fFreeUsed":false},)"
    R"("Scratch2":{"seed":1234567.125,"fFreeUsed":false},"Research 0":{"seed":0.0}},)"
    R"("versionCurrent":"2.0.9",)"
    R"("Settings":{"v":1,"fNotifyCoin":true,"fNotifyStamina":true,"fNotifyShips":true,"fNotifyGift":true,"fMuteMusic":false,"fMuteSound":false,"fAutoClicker":false,"fSubscribeEmail":true,"fNotifyFlash":true,"fOldNumbers":false,"stMusic":""},)"
    R"("Avatar":{"v":1,"Zoruzo Devuziz":{"id":"aa","fCollected":false,"iStepCurrent":0,"fBought":false}},)"
    R"("Special_Event":{"odd":{"negativeZero":-0.0,"huge":1e+300,"largest":1.7976931348623157e+308,"tiny":1e-300,"denormal":5e-324,"fraction":0.30000000000000004,"third":0.3333333333333333,"wholeDouble":5.0,"bigWholeDouble":9.007199254740992e+15,"negative":-1234.5678,"integer":-42,"unsigned":18446744073709551615,"escapes":"q\"\\/\b\f\n\r\t\u0001\u001f","utf8":"é€😀","none":null,"flag":false,"list":[1.5,-0.0,"x",null,{},[]]},"rg":[{"negativeZero":-0.0,"huge":1e+300,"largest":1.7976931348623157e+308,"tiny":1e-300,"denormal":5e-324,"fraction":0.30000000000000004,"third":0.3333333333333333,"wholeDouble":5.0,"bigWholeDouble":9.007199254740992e+15,"negative":-1234.5678,"integer":-42,"unsigned":18446744073709551615,"escapes":"q\"\\/\b\f\n\r\t\u0001\u001f","utf8":"é€😀","none":null,"flag":false,"list":[1.5,-0.0,"x",null,{},[]]},{"kind":"Special_Event"}]},)"
    R"("date":"2024-03-05T10:20:30.000Z",)"
    R"("dtickSaveServer":1709634030000.0})";

// The stored save's text is read by older builds, the game server and the player's other
// devices, so it must stay exactly what encoding the whole save tree at once gave.
class SaveTextTest : public SaveWorld {
protected:
    // Every owner this game has, with the player section of the world's stand-in.
    void bootWithAllOwners() {
        // Owners are cleared first because SaveHelper is static. The two hooks below are assigned
        // after connectSaveOwners, which is handed the same extraHooks, so these values stand
        // whatever that call put there. All of it comes before boot.
        SaveHelper::clearForTests();
        connectSaveOwners(extraHooks);
        // The bytes c3 a4 are ä in UTF-8 and must come out raw, while the quote must come out as
        // \". The hex escape ends at the y only because y is no hex digit; a letter from a to f
        // there would be read as part of it.
        extraHooks.emailPlayer = [] { return std::optional<std::string>("pl\xc3\xa4yer\"@example.com"); };
        // The hook keeps a copy of the object and answers true inside the same call, so there is
        // no later reply for the test to wait for.
        extraHooks.setSave = [this](const SaveObject& object, std::function<void(bool)> callback) {
            sent.push_back(object);
            callback(true);
        };
        boot();
    }

    // Numbers and texts at the edges of what encoding them may get wrong.
    static SaveObject oddValues() {
        return {{"negativeZero", -0.0},
                {"huge", 1e300},
                {"largest", std::numeric_limits<double>::max()},
                {"tiny", 1e-300},
                {"denormal", 5e-324},
                {"fraction", 0.1 + 0.2},
                {"third", 1.0 / 3.0},
                {"wholeDouble", 5.0},
                {"bigWholeDouble", 9007199254740993.0},
                {"negative", -1234.5678},
                {"integer", -42},
                {"unsigned", std::numeric_limits<std::uint64_t>::max()},
                {"escapes", "q\"\\/\b\f\n\r\t\x01\x1f"},
                {"utf8", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"},
                {"none", nullptr},
                {"flag", false},
                {"list", {1.5, -0.0, "x", nullptr, SaveObject::object(), SaveObject::array()}}};
    }

    // Holds each object the setSave hook got, in order of arrival.
    std::vector<SaveObject> sent;
};

TEST_F(SaveTextTest, ASaveOfEveryOwnerAndStandInIsWrittenAsTheWholeTreeWasEncoded) {
    // The artifacts' records are static and go into the text, so what earlier tests left must be
    // dropped before the first save.
    Kartifact::resetAll();
    bootWithAllOwners();
    SaveHelper::initNormal(false, {});
    // The first two numbers reach the text as dtickPlayed and gold of the Player section, which no
    // edit below touches.
    player = {123'456.789, 1e300, 0};
    SaveHelper::save();
    // This is a copy, so the edits below change nothing in SaveHelper until load is called.
    // Starting from a real save means only the keys that matter need to be overwritten.
    SaveObject object = *SaveHelper::getObjectSave();
    // The achievements pass through as loaded while their list is not there; the daily quest's
    // owner reads its own record and writes it back.
    // The leaderboards' owner writes its own boards: here none has a score or an id.
    for (const char* key : {"Cheevo", "Special_Event", "Artifacts", "Leaderboard"})
        object[key] = {{"odd", oddValues()}, {"rg", {oddValues(), {{"kind", key}}}}};
    // Given as integers, seed and valueProgress come back as 522024.0 and 2.0, with a "v" added,
    // because the owner rebuilds the record. In a section that passes through, such as Cheevo, the
    // integer -42 stays -42.
    object["CheevoDaily"] = {{"seed", 522024}, {"date", kNow}, {"valueProgress", 2}};
    // A null section must not lock the save. Both are expected back as objects, Special as {"v":1}
    // and Avatar with a full record.
    object["Avatar"] = nullptr;
    object["Special"] = nullptr;
    object["versionAchieve"] = "1.4.2";
    object["id"] = 1'428'032'872;
    // These extremes go through the resources' own sections instead of passing through untouched.
    // For example 0.1 + 0.2 must still print as 0.30000000000000004 after being loaded and written
    // again.
    object["Gold"]["value"] = 1e300;
    object["Stone"]["value"] = 0.1 + 0.2;
    object["Stone"]["valueTotalHarvested"] = 9007199254740993.0;
    object["Coin"]["value"] = 1e-300;
    // The pools' sizes and rates are the kind tables' as earlier tests of the run left them.
    const SaveObject expected = SaveObject::parse(kExpected);
    for (const char* pool : {"Stamina", "Casino_Stamina", "Ship_Stamina"}) object[pool] = expected[pool];
    // The altars' gifts are drawn at random and each casino level draws its card's seed when it
    // is made, until a save names them.
    object["BuildPhase"] = expected["BuildPhase"];
    SaveHelper::load(object);
    // If the load was refused, the comparisons below would mean nothing, so the test stops here.
    // The streamed front() is evaluated only when the assertion fails, so an empty lock list is no
    // problem.
    ASSERT_FALSE(SaveHelper::fSaveLocked()) << SaveHelper::rgSaveLock().front();

    fGuest = false;
    SaveHelper::save(true);
    SaveHelper::flush();
    // The artifacts' section is owned: its version and every artifact's record come first, and
    // the records of ids this game does not know follow as they were read.
    std::string known = "\"Artifacts\":{\"v\":1,";
    // The id goes through dump to become a quoted and escaped JSON key. Each record ends in a
    // comma because "odd" always follows, so {"odd": turns into {"v":1, then the records, then
    // "odd":.
    for (const Kartifact* kartifact : Kartifact::rg())
        known += SaveObject(kartifact->id()).dump() + ":" + kartifact->getObjectSave().dump() + ",";
    std::string text = kExpected;
    // The search text includes the colon and brace, so it finds the section's key and not the
    // later value in {"kind":"Artifacts"}. If the key were missing, find would give npos and
    // replace would throw.
    text.replace(text.find("\"Artifacts\":{"), std::string("\"Artifacts\":{").size(), known);
    // The disk holds the save as a JSON string with the encoded tree inside it, so get undoes the
    // outer escaping and yields the inner text.
    const nlohmann::json stored = storedOnDisk("objectSave");
    ASSERT_TRUE(stored.is_string());
    // Text is compared, not parsed trees, because trees would count 0.0 and -0.0, or 5 and 5.0, as
    // equal.
    EXPECT_EQ(stored.get<std::string>(), text);
    // One object in the whole test: the setup save above must not have reached the hook as well.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].dump(), text) << "the server gets the same save";
    EXPECT_EQ(SaveHelper::getObjectSave()->dump(), text);
}

TEST_F(SaveTextTest, ASectionThatCannotBeEncodedKeepsTheStoredSaveAndTellsThePlayer) {
    std::string name = "ok";
    // The getter captures name by reference, so changing the variable changes what the next save
    // collects. It must therefore stay alive for as long as saves can call the getter.
    SaveHelper::setSection("Review", {[&name] { return std::optional<SaveObject>(SaveObject{{"name", name}}); }, {}});
    SaveHelper::initNormal(false, {});
    SaveHelper::save();
    SaveHelper::flush();
    // The good save gives the baseline. It has to be flushed before it is read, or there would be
    // nothing sure to compare with.
    const nlohmann::json before = storedOnDisk("objectSave");

    // The bytes ff and fe never occur in UTF-8. A SaveObject can still hold such a string, so the
    // failure comes only when the text is encoded.
    name = "\xff\xfe not UTF-8";
    SaveHelper::save();
    SaveHelper::flush();
    // One bad section holds back the whole save: no part of the new state replaces the stored
    // text.
    EXPECT_EQ(storedOnDisk("objectSave"), before);
    // Exactly one notice also shows that the good save opened none. The assertion guards the index
    // on the next line.
    ASSERT_EQ(notices->open.size(), 1u);
    EXPECT_EQ(notices->open[0].title, "Saving Error");
    // The tree in memory must also still be the last good one, so that it agrees with the disk and
    // can be encoded.
    EXPECT_EQ(SaveHelper::getObjectSave()->dump(), before.get<std::string>());
}

}  // namespace
