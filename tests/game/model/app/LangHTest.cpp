#include "app/LangH.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "data/building/BuildPhase.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuildcat.h"
#include "data/building/Kbuilding.h"
#include "data/Kability.h"
#include "data/artifacts/KartifactClick.h"
#include "data/KgenStat.h"
#include "data/Kmultipliercat.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/mine/Kmine.h"
#include "data/treasure/Ktreasure.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"

#include "support/TempDir.h"

namespace {

// Each test starts from an empty lenient table and leaves the shared statics as it found them.
class LangHTest : public testing::Test {
protected:
    void SetUp() override {
        _saved = LangH::mpkey_st;
        LangH::mpkey_st.clear();
    }
    void TearDown() override {
        LangH::mpkey_st = _saved;
        // The two modes are not saved like the table and the folder; they go back to off, the
        // state the tests count on at their start.
        LangH::fStrict = false;
        LangH::fTestLanguage = false;
        LangH::stFolderApp = _folderSaved;
    }

    // An application folder holding only a language file with the given contents.
    std::string makeAppFolder(const std::string& name, const std::string& xml) {
        std::filesystem::path folder = dir.path() / name;
        std::filesystem::create_directories(folder / "xml/lang/en");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its folder is handed to init.
        std::ofstream(folder / "xml/lang/en/en.xml") << xml;
        return folder.string();
    }

    testsupport::TempDir dir;

private:
    // The type must match mpkey_st, comparator included, for the assignments in both directions.
    std::map<std::string, std::string, std::less<>> _saved;
    // Taken while the fixture is constructed, before a test body can point the folder elsewhere.
    std::string _folderSaved = LangH::stFolderApp;
};

}  // namespace

TEST_F(LangHTest, ReadsEntriesTrimmedWithCommentsAheadOfTheDeclaration) {
    // In a raw string \n stays a backslash and an n, as in a language file. XML wants its
    // declaration first, yet a comment ahead of it must be accepted here.
    LangH::stFolderApp = makeAppFolder("lang_ok", R"(<!-- notes for translators -->
<?xml version="1.0" encoding="UTF-8"?>
<data>
  <st key="a.one">
    <val>
      Max Supply:\n    {0}
    </val>
  </st>
  <st key="a.twice"><val>first</val></st>
  <!-- a comment between entries -->
  <st key="a.twice"><val>second</val></st>
  <st key="a.noval"/>
  <st><val>keyless</val></st>
  <st key="a.amp"><val>Salt &amp; Pepper</val></st>
</data>)");
    bool fCalled = false;
    std::string error;
    ASSERT_TRUE(LangH::init([&] { fCalled = true; }, error)) << error;
    EXPECT_TRUE(fCalled);
    // The white space around the text is gone, the four spaces inside it remain, and the escape is
    // still two characters. LS turns it into a line break at lookup.
    EXPECT_EQ(LangH::mpkey_st.at("a.one"), "Max Supply:\\n    {0}");
    EXPECT_EQ(LS("a.one", "1,500"), "Max Supply:\n    1,500");
    // With a key given twice, the later entry wins.
    EXPECT_EQ(LS("a.twice"), "second");
    // An entry without a val is kept with an empty text, and one without a key is filed under the
    // empty key.
    EXPECT_EQ(LangH::mpkey_st.at("a.noval"), "");
    EXPECT_EQ(LangH::mpkey_st.at(""), "keyless");
    EXPECT_EQ(LS("a.amp"), "Salt & Pepper");
}

TEST_F(LangHTest, BadLanguageFilesAreReportedAndStartUpDoesNotGoOn) {
    struct Case {
        const char* name;
        const char* xml;
    };
    // In turn: XML that breaks off, well-formed XML with a root other than data, and an empty
    // file. Each must fail with an error naming the file's path.
    for (const Case& c : {Case{"lang_broken", "<data><st key=\"x\"><val>open"},
                          Case{"lang_noroot", "<strings><st key=\"x\"><val>t</val></st></strings>"},
                          Case{"lang_empty", ""}}) {
        LangH::stFolderApp = makeAppFolder(c.name, c.xml);
        bool fCalled = false;
        std::string error;
        EXPECT_FALSE(LangH::init([&] { fCalled = true; }, error)) << c.name;
        EXPECT_FALSE(fCalled) << c.name;
        EXPECT_NE(error.find("xml/lang/en/en.xml"), std::string::npos) << error;
        // The entry under the wrong root must not have reached the table.
        EXPECT_TRUE(LangH::mpkey_st.empty()) << c.name;
    }
    LangH::stFolderApp = (dir.path() / "no_such_app_folder").string();
    std::string error;
    // FAIL returns from the function it stands in, which works here because the lambda returns
    // nothing.
    EXPECT_FALSE(LangH::init([] { FAIL() << "must not be called"; }, error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

TEST_F(LangHTest, PlaceholdersAndBraces) {
    struct Case {
        const char* text;
        std::string expected;
    };
    LangH::mpkey_st["k"] = "";
    // The results fit one rule: the text is cut at its braces, the braces vanish, and a piece of
    // exactly one digit becomes the argument of that number. So "{10}" gives "10", a bare "1"
    // gives the second argument, 3, and "{0}5" gives Wool followed by the absent argument 5.
    const Case cases[] = {
        {"to Total {0}", "to Total Wool"},
        {"{1} and {0} and {1}", "3 and Wool and 3"},
        {"{0} depleted for now!\\nWait to collect more!", "Wool depleted for now!\nWait to collect more!"},
        {"{10} and {ab} and { and }", "10 and ab and  and "},
        {"{0}5", "Woolundefined"},  // a lone digit beside a brace is a placeholder too
        {"1", "3"},
        {"plain text, 12 items", "plain text, 12 items"},
        {"{2}", "1.5"},
        {"{3}", "null"},
        {"{4}", "true"},
        {"{7}", "undefined"},
    };
    for (const Case& c : cases) {
        LangH::mpkey_st["k"] = c.text;
        EXPECT_EQ(LS("k", "Wool", 3, 1.5, nullptr, true), c.expected) << c.text;
    }
}

TEST_F(LangHTest, NumbersUseTheShortestRoundTripForm) {
    LangH::mpkey_st["n"] = "{0}";
    EXPECT_EQ(LS("n", 1.5), "1.5");
    EXPECT_EQ(LS("n", 3), "3");
    // In binary floating point 1.1 - 1 is not exactly 0.1. The shortest digits that read back as
    // the same double are these seventeen decimals.
    EXPECT_EQ(LS("n", 1.1 - 1), "0.10000000000000009");
}

TEST_F(LangHTest, MissingKeysAndNullKey) {
    // The literal nullptr and a null const char* have different types, so both ways of passing no
    // key are tried.
    EXPECT_EQ(LS(nullptr), "");
    EXPECT_EQ(LS(static_cast<const char*>(nullptr), 1), "");
    // The lenient mode returns a missing key itself as the text.
    EXPECT_EQ(LS("no.such.key"), "no.such.key");
    EXPECT_EQ(LS(std::string("resource.not_there")), "resource.not_there");
}

TEST_F(LangHTest, StrictLookupRaisesWithItsMessages) {
    LangH::fStrict = true;
    LangH::mpkey_st["s"] = "{0} and {1}";
    auto message = [](auto fn) {
        try {
            fn();
        } catch (const LangError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { LS("missing.key"); }), "No string for that key");
    EXPECT_EQ(message([] { LS("s", "a"); }), "Not enough parameters for this string");
    // A null argument raises here, where the lenient mode writes "null".
    EXPECT_EQ(message([] { LS("s", "a", nullptr); }), "undefine argument");
    EXPECT_EQ(LS("s", "a", "b"), "a and b");
    // Having no key is no error in the strict mode either.
    EXPECT_EQ(LS(nullptr), "");
}

TEST_F(LangHTest, TestLanguageDoublesLiteralPiecesAsAsterisks) {
    LangH::fTestLanguage = true;
    LangH::mpkey_st["t"] = "Hi you {0}!";
    // "Hi you " becomes "** *** " and is written twice, Bob is left as he is, and "!" becomes two
    // asterisks. Spaces stay spaces.
    EXPECT_EQ(LS("t", "Bob"), "** *** ** *** Bob**");
}

// The shipped language file must hold every key the code asks for, each with a usable text.
TEST_F(LangHTest, ShippedFileHoldsEveryKeyInUse) {
    LangH::stFolderApp = GAME_APP_DIR;
    std::string error;
    ASSERT_TRUE(LangH::init({}, error)) << error;

    std::ifstream keys(std::string(GAME_SOURCE_DIR) + "/tests/game/app/language_keys.txt");
    // Without this check an unopened list would give no lines and the loop would test nothing.
    ASSERT_TRUE(keys);
    std::size_t cchecked = 0;
    for (std::string stkey; std::getline(keys, stkey);) {
        if (stkey.empty() || stkey[0] == '#') continue;
        auto it = LangH::mpkey_st.find(stkey);
        ASSERT_NE(it, LangH::mpkey_st.end()) << "missing key " << stkey;
        EXPECT_FALSE(it->second.empty()) << stkey;
        // A brace followed by a space does not open a one-digit placeholder, so no text in use may
        // hold one.
        EXPECT_EQ(it->second.find("{ "), std::string::npos) << stkey;
        ++cchecked;
    }
    // Guards against a list cut short, which the loop alone would pass.
    EXPECT_GT(cchecked, 340u);
    EXPECT_EQ(LS("resource.to_total", "Wool"), "to Total Wool");
    EXPECT_EQ(LS("resource.confined.depleted", "Wool"), "Wool depleted for now!\nWait to collect more!");
    EXPECT_EQ(LS("resource.max_supply.title", "1,500"), "Max Supply:\n    1,500");
    EXPECT_EQ(LS("cheevo.daily_quest", "Monday"), "Monday Daily Quest:");
    EXPECT_EQ(LS("building.upgrade.cancel.confirm"),
              "This will Cancel the current Upgrade.  All resources will be refunded.  Are you sure?");
}

// Kinds carry the keys of their shown names, so no literal in the code names them: walk every
// table that builds a text from its kinds and ask each kind for it, strictly.
TEST_F(LangHTest, ShippedFileNamesEveryKindOfEveryTable) {
    LangH::stFolderApp = GAME_APP_DIR;
    std::string error;
    ASSERT_TRUE(LangH::init({}, error)) << error;
    // In the lenient mode a missing key comes back as its own name, which is not empty and would
    // pass the check below; the strict mode raises instead.
    LangH::fStrict = true;

    // The text is kept as a function and only asked for in the checking loop, so an error is
    // caught there and reported with its table and kind, and the walk goes on.
    struct KindText {
        std::string table;
        std::string kind;
        std::function<std::string()> text;
    };
    std::vector<KindText> rgtext;
    std::vector<Kresource*> resources = Kresource::rgTotal();
    resources.push_back(&Kresource::None);
    for (Kresource* k : resources) {
        rgtext.push_back({"resource", k->getName(), [k] { return k->getNameDisplay(); }});
        // A kind may have no such text; "none" then keeps the emptiness check from failing, while
        // a key missing from the file still raises.
        rgtext.push_back({"workers removed", k->getName(), [k] { return k->getStringAllWorkersRemoved().value_or("none"); }});
        if (auto* pool = dynamic_cast<KresourceConfined*>(k))
            rgtext.push_back({"pool harvest", k->getName(), [pool] { return pool->nameHarvest(); }});
    }
    for (WorkerType* w : WorkerType::rg()) rgtext.push_back({"worker type", w->stname(), [w] { return w->nameDisplay(); }});
    for (KgenStat* k : KgenStat::rg()) rgtext.push_back({"general stat", k->stname(), [k] { return k->nameDisplay(); }});
    for (std::size_t i = 0; i < Kmine::rg().size(); ++i) {
        const Kmine* k = Kmine::rg()[i];
        rgtext.push_back({"mine", "#" + std::to_string(i), [k] { return k->nameDisplay(); }});
    }
    for (std::size_t i = 0; i < Ktreasure::rg().size(); ++i) {
        const Ktreasure* k = Ktreasure::rg()[i];
        rgtext.push_back({"chest", "#" + std::to_string(i), [k] { return k->nameDisplay(); }});
    }
    for (const Kmultipliercat* k : Kmultipliercat::rg())
        rgtext.push_back({"multiplier category", k->name, [k] { return k->nameDisplay(); }});
    for (std::size_t i = 0; i < Kability::rg().size(); ++i) {
        const Kability* k = Kability::rg()[i];
        rgtext.push_back({"ability", "#" + std::to_string(i), [k] { return k->stname(); }});
    }
    for (const KartifactClick* k : KartifactClick::rg())
        rgtext.push_back({"click artifact", k->name(), [k] { return k->getName(); }});
    for (const Kbuildable* k : Kbuildable::rg()) {
        rgtext.push_back({"buildable kind", k->getName(), [k] { return k->getNameDisplay(); }});
        if (k->fBuildingKind() && k != Kbuilding::Mysterium)
            rgtext.push_back({"building description", k->getName(), [k] {
                // The Treasury's description is given an amount, since a strict lookup raises when
                // a placeholder lacks its argument.
                return k == Kbuilding::Treasury ? LS(k->key() + ".desc", "10") : LS(k->key() + ".desc");
            }});
        for (std::size_t i = 0; i < k->getRgbuildPhase().size(); ++i) {
            const BuildPhase* phase = k->getRgbuildPhase()[i].get();
            // Only a phase with a key of its own has a level name to look up; the full name below
            // is asked for at every level.
            if (phase->keyOverride())
                rgtext.push_back({"level name", k->getName() + " " + std::to_string(i), [phase] { return LS(*phase->keyOverride()); }});
            rgtext.push_back({"level prefix", k->getName() + " " + std::to_string(i), [k, i] {
                                  return k->getNameFull(static_cast<int>(i));
                              }});
        }
    }
    for (const Kbuildcat* k : Kbuildcat::rg()) rgtext.push_back({"building category", k->name, [k] { return k->nameDisplay(); }});

    // Counts the texts for each table, because a table that yielded no kinds would otherwise pass
    // unnoticed.
    std::map<std::string, int> mptable_c;
    for (const KindText& t : rgtext) {
        ++mptable_c[t.table];
        try {
            EXPECT_FALSE(t.text().empty()) << t.table << " " << t.kind;
        } catch (const LangError& e) {
            ADD_FAILURE() << t.table << " " << t.kind << ": " << e.what();
        }
    }
    for (const char* table : {"resource", "workers removed", "pool harvest", "worker type", "general stat",
                              "multiplier category", "ability", "click artifact", "buildable kind",
                              "building description", "level name", "level prefix", "building category"})
        EXPECT_GT(mptable_c[table], 0) << "no kinds walked in " << table;
    EXPECT_EQ(LS("mine.worker_remove.simple", 1, Kworker::Miner.nameDisplay()), "1 Miner removed");
    for (const char* table : {"mine", "chest"}) EXPECT_GT(mptable_c[table], 0) << "no kinds walked in " << table;
}
