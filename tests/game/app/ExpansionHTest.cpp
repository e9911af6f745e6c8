/*
 * Checks that relative names turn into full paths in the right folder, that the string table
 * follows the application folder, and that a FileData can be built with or without a texture name.
 */
#include "app/ExpansionH.h"

#include <gtest/gtest.h>

#include "app/FileData.h"
#include "app/FileH.h"
#include "app/LangH.h"
#include "platform/files/Files.h"

namespace {

class ExpansionHTest : public testing::Test {
protected:
    void SetUp() override {
        FileH::setAppDir("/shipped/app");
        FileH::setDataDir("/user/data");
    }
    void TearDown() override {
        FileH::setAppDir(_appWas);
        FileH::setDataDir(_dataWas);
        // Comes after setAppDir(), which also writes this folder and would overwrite a value
        // restored earlier.
        LangH::stFolderApp = _langWas;
    }

private:
    // These initialisers run at construction, before SetUp() changes the folders, so they hold the
    // earlier values.
    std::filesystem::path _appWas = FileH::files().appDir();
    std::filesystem::path _dataWas = FileH::files().dataDir();
    std::string _langWas = LangH::stFolderApp;
};

TEST_F(ExpansionHTest, DataFilesShipAndPicturesDownloadOnThisBuild) {
    // Names under xml resolve in the application folder, pictures and sounds in the downloads
    // folder of the user's data. Absolute names and those that climb out with .. give no file.
    const struct {
        const char* relative;
        std::optional<std::filesystem::path> file;
    } cases[] = {
        {"xml/ui/menu.xml", "/shipped/app/xml/ui/menu.xml"},
        {"assets2/farm/3.png", "/user/data/downloads/assets2/farm/3.png"},
        {"sound/click.ogg", "/user/data/downloads/sound/click.ogg"},
        {"xml/../../etc/passwd", std::nullopt},
        {"assets2/../../../x.png", std::nullopt},
        {"/etc/passwd", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ExpansionH::getFile(c.relative), c.file) << c.relative;
    EXPECT_EQ(ExpansionH::getFileUrl("assets4/farm/1.png"), "assets4/farm/1.png");
}

TEST_F(ExpansionHTest, StringTableReadsFromTheSameApplicationFolder) {
    FileH::setAppDir("/elsewhere/app");
    EXPECT_EQ(LangH::stFolderApp, "/elsewhere/app");
}

TEST(FileDataTest, TakesAnythingThatNamesAFile) {
    const FileData picture(std::string("/d/assets2/farm/3.png"), "farm_3");
    const FileData layout("/a/xml/farm/3.xml");
    EXPECT_EQ(picture.file, std::filesystem::path("/d/assets2/farm/3.png"));
    EXPECT_EQ(picture.sttexture, "farm_3");
    EXPECT_TRUE(layout.sttexture.empty());
}

}  // namespace
