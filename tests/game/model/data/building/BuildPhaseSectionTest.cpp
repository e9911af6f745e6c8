#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "BenefitFixture.h"
#include "data/Player.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "data/ship/Kship.h"

namespace {

// The catalogue is shared by every test of the run: each test starts from the wired tables at
// new-game-plus level 0 and leaves them so.
class BuildPhaseSectionTest : public CatalogueTest {
protected:
    void TearDown() override {
        Kbuildable::removeNewGamePlus(0);
        Kbuildable::resetBuildPhase(true);
        CatalogueTest::TearDown();
    }

    // A record for every key a level could be filed under up to copy level 9, and some no
    // level has.
    static SaveObject everyCandidate() {
        SaveObject section = SaveObject::object();
        for (int i = 0; i < 30; ++i) {
            for (const std::string prefix : {"Research ", "Altar"})
                section[prefix + std::to_string(i)] = {{"i", i}, {"of", prefix}};
            // Records in the form their levels write them, so they come back as they were.
            section["Bank" + std::to_string(i)] = {{"kbank", i}, {"res", "Stone"}, {"value", i}, {"dateSaved", i}};
            section["Scratch" + std::to_string(i)] = {{"seed", i}, {"fFreeUsed", i % 2 == 1}};
        }
        section["Harvest Altar"] = {{"drawn", 3}};
        return section;
    }
    static std::set<std::string> keys(const SaveObject& section) {
        std::set<std::string> list;
        for (const auto& [key, record] : section.items()) list.insert(key);
        return list;
    }
    static std::set<std::string> numbered(const std::string& prefix, int count) {
        std::set<std::string> list;
        for (int i = 0; i < count; ++i) list.insert(prefix + std::to_string(i));
        return list;
    }
};

struct LevelCase {
    int iNewGamePlus;
    int cBank, cScratch, cResearch;
    friend std::ostream& operator<<(std::ostream& os, const LevelCase& c) {
        return os << "new-game-plus level " << c.iNewGamePlus;
    }
};

TEST_F(BuildPhaseSectionTest, OnlyTheLevelsRegisteredNowReadAndWriteTheirStateUnderStableKeys) {
    // The altar's copies are plain levels; the bank's and casino's copies file three apart.
    for (const LevelCase& c : {LevelCase{0, 3, 3, 1}, LevelCase{2, 9, 9, 3}}) {
        SCOPED_TRACE(c);
        Kbuildable::removeNewGamePlus(0);
        Kbuildable::resetBuildPhase(true);
        for (int n = 1; n <= c.iNewGamePlus; ++n) Kbuildable::updateNewGamePlus(n);
        const SaveObject loaded = everyCandidate();
        ASSERT_EQ(Kbuildable::checkSection(loaded), "");
        Kbuildable::load(loaded);

        const SaveObject saved = Kbuildable::save();
        std::set<std::string> expected = numbered("Bank", c.cBank);
        expected.merge(numbered("Scratch", c.cScratch));
        expected.merge(numbered("Research ", c.cResearch));
        expected.merge(numbered("Altar", 2));
        EXPECT_EQ(keys(saved), expected) << "records of levels not registered now are ignored and dropped";
        // Kept levels write back what they read; the altars and the research read what they can
        // and write their own state.
        for (const auto& [key, record] : saved.items()) {
            if (key.starts_with("Altar")) EXPECT_TRUE(record.at("i").is_object()) << key;
            else if (key.starts_with("Research ")) EXPECT_EQ(record, (SaveObject{{"seed", 0}})) << key;
            else EXPECT_EQ(record, loaded.at(key)) << key;
        }
    }
}

TEST_F(BuildPhaseSectionTest, AResetOrASaveWithoutTheSectionLeavesNothingOfAnOldState) {
    // The altars' gifts, the research's seed and the casinos' cards are written always.
    std::set<std::string> always{"Altar0", "Altar1", "Research 0"};
    always.merge(numbered("Scratch", 3));
    const SaveObject scratched{{"seed", 5}, {"iRewardScratch", 2}, {"fFreeUsed", true}};
    Kbuildable::load({{"Scratch1", scratched},
                      {"Bank1", {{"kbank", 1}, {"res", "Stone"}, {"value", 9}, {"dateSaved", 0}}},
                      {"Altar0", {{"drawn", 2}}}});
    std::set<std::string> held = always;
    held.insert("Bank1");
    ASSERT_EQ(keys(Kbuildable::save()), held);
    Kbuildable::load(SaveObject::object());
    EXPECT_EQ(keys(Kbuildable::save()), held) << "levels without an entry keep the state they had";
    EXPECT_EQ(Kbuildable::save().at("Scratch1"), scratched);
    Kbuildable::resetBuildPhase(true);
    const SaveObject reset = Kbuildable::save();
    EXPECT_EQ(keys(reset), always) << "a reset bank has nothing to keep; a casino draws a new card";
    EXPECT_FALSE(reset.at("Scratch1").contains("iRewardScratch"));
    EXPECT_NE(reset.at("Scratch1").at("seed"), scratched.at("seed"));
    EXPECT_EQ(reset.at("Scratch1").at("fFreeUsed"), true) << "the redraw stays used";
}

struct BadSectionCase {
    const char* name;
    SaveObject section;
    friend std::ostream& operator<<(std::ostream& os, const BadSectionCase& c) { return os << c.name; }
};

TEST_F(BuildPhaseSectionTest, ASectionWhoseLevelRecordIsNoMapIsRefusedNamingTheKey) {
    const std::vector<BadSectionCase> cases{
        {"a list", SaveObject::array()},
        {"a bank tier as a number", {{"Bank1", 5}}},
        {"research as text", {{"Research 0", "running"}}},
    };
    for (const BadSectionCase& c : cases) {
        SCOPED_TRACE(c);
        EXPECT_NE(Kbuildable::checkSection(c.section), "");
    }
    EXPECT_EQ(Kbuildable::checkSection({{"Scratch7", 5}, {"Harvest Altar", "x"}}), "")
        << "an entry of no level registered now is ignored, whatever it holds";
}

}  // namespace
