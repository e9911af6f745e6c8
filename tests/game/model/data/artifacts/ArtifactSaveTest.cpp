// A found artifact is on disk before its grant returns, and the next start has it back.
#include "support/SaveWorld.h"

#include <gtest/gtest.h>

#include "data/artifacts/KartifactLevel.h"
#include "data/artifacts/KartifactPower.h"

namespace {

// Artifacts are global objects that outlive a test, so they are reset before and after each one.
// The section has to be registered before initNormal, which starts the save.
class ArtifactSaveTest : public SaveWorld {
protected:
    void SetUp() override {
        SaveWorld::SetUp();
        Kartifact::resetAll();
        SaveHelper::setSection("Artifacts", Kartifact::saveSection());
        SaveHelper::initNormal(false, {});
    }
    void TearDown() override {
        Kartifact::resetAll();
        SaveWorld::TearDown();
    }

    // The "Artifacts" section as a fresh start would read it from the file.
    SaveObject artifactsOnDisk() const {
        // The stored value is a string that itself holds JSON, hence the second parse. If nothing
        // was written, or the section is missing, the result is an empty object and the tests fail
        // on the absent record.
        const nlohmann::json text = storedOnDisk("objectSave");
        if (!text.is_string()) return SaveObject();
        return SaveObject::parse(text.get<std::string>()).value("Artifacts", SaveObject());
    }

    // Clears the artifacts in memory first, so whatever is owned afterwards must have come from
    // the file.
    void restartAndLoad() {
        Kartifact::resetAll();
        restart();
        SaveHelper::setSection("Artifacts", Kartifact::saveSection());
        SaveHelper::initNormal(false, {});
    }
};

}  // namespace

TEST_F(ArtifactSaveTest, AGrantIsWrittenOutWithItsSaveAndComesBackAtTheNextStart) {
    // No save is asked for between the grant and the reading of the file.
    KartifactPower::Ruby.setCollected(true);
    const SaveObject onDisk = artifactsOnDisk();
    ASSERT_TRUE(onDisk.contains("ruby")) << onDisk.dump();
    EXPECT_TRUE(onDisk.at("ruby").at("fCollected").get<bool>()) << "no autosave needed";
    EXPECT_EQ(onDisk.value("v", 0), 1) << "the section carries its version";

    restartAndLoad();
    EXPECT_TRUE(KartifactPower::Ruby.fCollected());
    EXPECT_EQ(&KartifactPower::fromNewNewGamePlus(), &KartifactPower::Emerald) << "the ladder goes on";
}

TEST_F(ArtifactSaveTest, ASpentUseAndALevelAreOnDiskAtOnce) {
    KartifactPower::Dragon.setCollected(true);
    // Spends the Dragon's single use, 1 to 0, while the second collection of the bells below
    // raises them from level 1 to 2.
    KartifactPower::Dragon.useItem();
    KartifactLevel::XmasBells.setCollected(true);
    KartifactLevel::XmasBells.setCollected(true);
    const SaveObject onDisk = artifactsOnDisk();
    EXPECT_EQ(onDisk.at("dragon").at("cUse"), 0);
    EXPECT_EQ(onDisk.at("xmas_bells").at("level"), 2);

    restartAndLoad();
    EXPECT_EQ(KartifactPower::Dragon.cUse(), 0) << "a spent use does not come back with a restart";
    EXPECT_EQ(KartifactLevel::XmasBells.level(), 2);
}
