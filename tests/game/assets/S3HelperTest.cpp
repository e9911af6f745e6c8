// The staged download: its progress over a pass of several sets, the free-space check, the end
// of each stage, and a pass that gives up after a failed download.
#include <gtest/gtest.h>

#include "AssetTestEnv.h"
#include "app/NativeAppStartup.h"
#include "assets/AssetBlock.h"
#include "assets/KlabelTabbar.h"
#include "assets/Kloadtype.h"
#include "helpers/Dispatcher.h"
#include "assets/S3Helper.h"
#include "platform/display/Sprite.h"
#include "view/support/ScriptedDialogs.h"

namespace assettest {
namespace {

// Downloads are checked for what their names claim, so served files open as their kind does.
const std::string kPng("\x89PNG\r\n\x1a\n", 8);
const std::string kWav("RIFF\0\0\0\0WAVE", 12);

TEST(S3HelperProgress, PercentAddsTheBlocksShareToTheFinishedBlocksEachCutOnItsOwn) {
    struct Case {
        int cDone, cFiles, iBlock, cBlocks, percent;
    };
    for (const Case c : {Case{5, 10, 1, 4, 37}, Case{1, 1, 2, 3, 99}, Case{1, 3, 0, 1, 33}, Case{4, 5, 1, 3, 59},
                         Case{10, 10, 3, 4, 100}}) {
        EXPECT_EQ(S3Helper::percentAfter(c.cDone, c.cFiles, c.iBlock, c.cBlocks), c.percent)
            << c.cDone << "/" << c.cFiles << " of block " << c.iBlock << " of " << c.cBlocks;
    }
    EXPECT_EQ(S3Helper::bytesNeeded(1), 100'000'000u);
    EXPECT_EQ(S3Helper::bytesNeeded(2), 35'000'000u);
    EXPECT_EQ(S3Helper::bytesNeeded(4), 10'000'000u);
}

class Pass : public Device {
protected:
    void SetUp() override {
        Device::SetUp();
        // Sets that earlier tests of this run made for good would join every pass, and what the
        // menus of earlier tests made the label table's set read would be fetched with it.
        _setAside = AssetBlock::setAsideForTests({&KlabelTabbar::assetblock()});
        forgetLabelPictures();
        S3Helper::resetForTests();
        S3HelperHooks device;
        device.readSavedStage = [this] { return _stage; };
        device.writeSavedStage = [this](const std::string& stage) { _stage = stage; };
        device.bytesFree = [this] { return _free; };
        S3Helper::setHooks(std::move(device));
        _assetUiBefore = std::exchange(Kloadtype::rgstAssetUi, {"Dialog"});
        NativeAppStartup::setExitHandler([this] { ++_cExit; });
        _dialogs = ScriptedDialogs::install();
        _completed = Dispatcher::listen(hub::downloadComplete, [this] { ++_cCompleted; });
        startServer();
    }
    void TearDown() override {
        S3Helper::setHooks({});
        Kloadtype::rgstAssetUi = _assetUiBefore;
        S3Helper::resetForTests();
        NativeAppStartup::setExitHandler(nullptr);
        ScriptedDialogs::uninstall();
        forgetLabelPictures();
        AssetBlock::bringBackForTests(_setAside);
        Device::TearDown();
    }

    // The label table's set lives for the whole program; what a test made it read goes.
    static void forgetLabelPictures() {
        KlabelTabbar::assetblock().removeAll();
        KlabelTabbar::assetblock().mplevel_assetxml.clear();
    }

    // A set whose numbered pictures exist only at the device's scale.
    std::unique_ptr<AssetBlock> block(const std::string& folder, int cLevel, bool fServed) {
        auto made = std::make_unique<AssetBlock>(folder, cLevel);
        made->fDownloadLowerScales = false;
        for (int level = 0; level < cLevel; ++level) {
            writeFile(app() / "xml" / folder / (std::to_string(level) + ".xml"), "<data/>");
            if (fServed) serveBytes("assets2/" + folder + "/" + std::to_string(level) + ".png", kPng + "picture");
        }
        return made;
    }

    void start(bool fLoadAll) {
        S3Helper([this] { ++_cContinued; }, _container, fLoadAll);
    }

    std::vector<AssetBlock*> _setAside;
    std::string _stage;
    std::vector<std::string> _assetUiBefore;
    std::optional<std::uintmax_t> _free = 1'000'000'000;
    int _cExit = 0;
    int _cContinued = 0;
    int _cCompleted = 0;
    std::shared_ptr<ScriptedDialogs> _dialogs;
    std::shared_ptr<plat::Sprite> _container = std::make_shared<plat::Sprite>();
    plat::ScopedListener _completed;
};

TEST_F(Pass, TheBarFollowsEveryFinishedFileOverSeveralSets) {
    // The label table's set is registered first and has nothing to fetch here; the music goes
    // with the third-to-last set and the HUD's pictures with the second-to-last.
    ASSERT_EQ(AssetBlock::rgassetblock().size(), 1u);
    for (int track = 1; track <= 4; ++track) serveBytes("music/track_" + std::to_string(track) + ".mp3", kWav + "music");
    serveBytes("assets2/ui/Dialog.png", kPng + "dialog");
    auto first = block("setone", 4, true);
    auto second = block("settwo", 2, true);
    _stage = "All";
    start(true);
    EXPECT_TRUE(S3Helper::fDownloading());
    EXPECT_TRUE(S3Helper::fScreenShowing());
    std::vector<int> seen;
    ASSERT_TRUE(runUntil([&] {
        const int percent = static_cast<int>(S3Helper::getPercent());
        if (percent >= 0 && (seen.empty() || seen.back() != percent)) seen.push_back(percent);
        return !S3Helper::fDownloading();
    }));
    EXPECT_EQ(seen, (std::vector<int>{8, 16, 25, 33, 39, 46, 53, 59, 66, 82, 99}));
    EXPECT_EQ(_stage, "Complete");
    EXPECT_EQ(_cContinued, 1);
    EXPECT_EQ(_cCompleted, 1);
    EXPECT_FALSE(S3Helper::fScreenShowing());
    EXPECT_EQ(_container->numChildren(), 0);
    EXPECT_TRUE(fs::exists(downloads() / "music/track_4.mp3"));
    EXPECT_TRUE(fs::exists(downloads() / "assets2/settwo/1.png"));
}

TEST_F(Pass, NotEnoughFreeSpaceShowsThePopupAndItsOkEndsTheApplication) {
    for (const std::uintmax_t free : {30'000'000ull, 35'000'000ull}) {
        writeFile(app() / "xml/labels/0.xml", "<data/>");
        _free = free;
        _stage = "";
        start(false);
        ASSERT_TRUE(runUntil([&] { return !_dialogs->open.empty(); }));
        EXPECT_EQ(_dialogs->open.front().desc.title, "Error");
        EXPECT_EQ(_dialogs->open.front().desc.message,
                  "There are some files to download.  You need at least 35mb of space to download these files.  "
                  "Please free up some space and try again.");
        EXPECT_EQ(cdnRequests(), 0);
        _dialogs->answer(1);
        EXPECT_EQ(_cExit, 1);
        _cExit = 0;
        S3Helper::resetForTests();
    }
}

TEST_F(Pass, APassThatGivesUpAfterAFailedDownloadLetsWaitersGoOn) {
    auto missing = block("artifacts", 2, false);  // listed in the Priority stage, missing on the server
    _stage = "Priority";
    start(true);
    ASSERT_TRUE(runUntil([&] { return !S3Helper::fDownloading(); }));
    EXPECT_EQ(_cContinued, 1);
    EXPECT_EQ(_cCompleted, 1);
    EXPECT_FALSE(S3Helper::fScreenShowing());
    EXPECT_EQ(_stage, "All");
}

TEST_F(Pass, ACompleteDeviceGoesOnAtOnceAndALaterStageRunsBehindTheGame) {
    _stage = "Complete";
    start(false);
    EXPECT_EQ(_cContinued, 1);
    EXPECT_FALSE(S3Helper::fDownloading());

    auto later = block("laterset", 1, true);
    _stage = "Priority";
    start(false);
    EXPECT_EQ(_cContinued, 2);
    EXPECT_FALSE(S3Helper::fScreenShowing());
    EXPECT_TRUE(S3Helper::fDownloading());
    ASSERT_TRUE(runUntil([&] { return !S3Helper::fDownloading(); }));
    EXPECT_EQ(_stage, "Complete");
    EXPECT_EQ(_cContinued, 2);
}

}  // namespace
}  // namespace assettest
