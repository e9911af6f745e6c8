// The road from a picture's path to its texture: a file on the device, one downloaded first, one
// that cannot be had, requests that meet on one download, and a store that goes while it waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "AssetTestEnv.h"
#include "assets/AssetBlockFamily.h"
#include "assets/AssetStore.h"
#include "assets/PictureLoader.h"
#include "assets/S3Download.h"
#include "platform/display/Texture.h"

namespace assettest {
namespace {

const std::string kKeep0 = "assets2/building/keep/0.png";

class PictureRoad : public Device {
protected:
    // Fetches a path and runs frames until it has arrived or failed.
    PictureLoader::Arrival fetch(const std::string& relative) {
        std::optional<PictureLoader::Arrival> result;
        PictureLoader::fetch(relative, [&](const PictureLoader::Arrival& arrival) { result = arrival; });
        EXPECT_TRUE(runUntil([&] { return result.has_value(); })) << relative;
        return result.value_or(PictureLoader::Arrival{});
    }
    // Loads one picture into the store and runs frames until the store has it.
    void load(AssetStore& store, const std::string& relative, const std::string& name) {
        bool fLoaded = false;
        PictureLoader::load(store, {{relative, name}}, [&] { fLoaded = true; });
        EXPECT_TRUE(runUntil([&] { return fLoaded; })) << relative;
    }
};

TEST_F(PictureRoad, APictureOnTheDeviceIsHandedOverAtOnceWithoutADownload) {
    startServer();
    install(kKeep0);
    bool fArrived = false;
    PictureLoader::fetch(kKeep0, [&](const PictureLoader::Arrival& arrival) {
        fArrived = true;
        EXPECT_EQ(arrival.file, downloads() / kKeep0);
        EXPECT_EQ(arrival.error, "");
    });
    EXPECT_TRUE(fArrived) << "within the call";

    AssetStore store;
    load(store, kKeep0, "keep");
    ASSERT_TRUE(store.getTexture("keep"));
    EXPECT_EQ(store.getTexture("keep")->width(), 300);
    EXPECT_EQ(cdnRequests(), 0);
}

TEST_F(PictureRoad, AMissingPictureIsDownloadedThenLoaded) {
    startServer();
    serve(kKeep0);
    AssetStore store;
    load(store, kKeep0, "keep");
    ASSERT_TRUE(store.getTexture("keep"));
    EXPECT_EQ(store.getTexture("keep")->width(), 300);
    EXPECT_TRUE(fs::exists(downloads() / kKeep0));
    EXPECT_EQ(cdnRequests(), 1);
}

// The download goes by the picture's own path, whatever the folders above the device's files
// are called.
TEST_F(PictureRoad, ADataFolderNamedLikeAnAssetFolderStillGetsItsDownload) {
    startServer();
    serve(kKeep0);
    TempDir home;
    FileH::setDataDir(home.path() / "assets4");
    AssetStore store;
    load(store, kKeep0, "keep");
    EXPECT_TRUE(fs::exists(home.path() / "assets4/downloads" / kKeep0));
    ASSERT_TRUE(store.getTexture("keep"));
    EXPECT_EQ(store.getTexture("keep")->width(), 300);
}

TEST_F(PictureRoad, APictureThatCannotBeHadSaysWhyAndBringsNoFile) {
    startServer();
    const struct {
        const char* relative;
        const char* error;
        int cRequests;
    } cases[] = {
        {"assets2/building/keep/1.png",
         "The picture assets2/building/keep/1.png is not on the device and could not be downloaded.", 1},
        {"assets2/../../outside.png", "The picture path \"assets2/../../outside.png\" leads out of the game's folders.", 0},
        // What the build ships is never downloaded: a download would land where nobody reads.
        {"xml/ui/missing.xml", "The picture xml/ui/missing.xml is not on the device and could not be downloaded.", 0},
    };
    for (const auto& c : cases) {
        const int cBefore = cdnRequests();
        const PictureLoader::Arrival arrival = fetch(c.relative);
        EXPECT_FALSE(arrival) << c.relative;
        EXPECT_FALSE(arrival.file.has_value()) << c.relative;
        EXPECT_EQ(arrival.error, c.error);
        EXPECT_EQ(cdnRequests() - cBefore, c.cRequests) << c.relative;
    }
}

TEST_F(PictureRoad, APictureThatCannotBeHadTakesTheStandInNotAPicture) {
    startServer();
    AssetStore store;
    load(store, "assets2/building/keep/1.png", "keep");
    const auto texture = store.getTexture("keep");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 12);
    EXPECT_EQ(texture->height(), 12);
    EXPECT_FALSE(fs::exists(downloads() / "assets2/building/keep/1.png"));
}

TEST_F(PictureRoad, RequestsForAPictureOnItsWayWaitForTheSameDownload) {
    startServer();
    serve(kKeep0);
    std::vector<PictureLoader::Arrival> arrivals;
    for (int i = 0; i < 2; ++i) {
        PictureLoader::fetch(kKeep0, [&](const PictureLoader::Arrival& arrival) { arrivals.push_back(arrival); });
    }
    AssetStore first, second;
    int cLoaded = 0;
    PictureLoader::load(first, {{kKeep0, "keep"}}, [&] { ++cLoaded; });
    PictureLoader::load(second, {{kKeep0, "keep"}}, [&] { ++cLoaded; });
    EXPECT_TRUE(arrivals.empty()) << "the picture is still on its way";
    ASSERT_TRUE(runUntil([&] { return arrivals.size() == 2 && cLoaded == 2; }));
    for (const auto& arrival : arrivals) EXPECT_EQ(arrival.file, downloads() / kKeep0);
    ASSERT_TRUE(first.getTexture("keep") && second.getTexture("keep"));
    EXPECT_EQ(first.getTexture("keep")->width(), 300);
    EXPECT_EQ(second.getTexture("keep")->width(), 300);
    EXPECT_EQ(cdnRequests(), 1);
}

TEST_F(PictureRoad, AStoreThatGoesWhileItsPictureDownloadsIsLeftAlone) {
    startServer();
    serve(kKeep0);
    bool fLoaded = false;
    auto store = std::make_unique<AssetStore>();
    PictureLoader::load(*store, {{kKeep0, "keep"}}, [&] { fLoaded = true; });
    store.reset();
    ASSERT_TRUE(runUntil([] { return plat::HttpClient::openRequestCount() == 0; }));
    runFor(0.1);
    EXPECT_FALSE(fLoaded);
}

// The special buildings' sets arrive as a group when the Magic Guild first starts; a picture of
// them that a scene asks for meanwhile waits for the group's download of it.
TEST_F(PictureRoad, AGroupDownloadAndARequestOfTheSamePictureShareOneDownload) {
    startServer();
    struct OnlyOwnSets {
        std::vector<AssetBlock*> setAside = AssetBlock::setAsideForTests({});
        ~OnlyOwnSets() { AssetBlock::bringBackForTests(setAside); }
    } onlyOwn;
    AssetBlockKeep keep;
    keep.fSpecial = true;
    writeFile(app() / "xml/building/keep/0.xml", "<data/>");
    const std::vector<std::string> group{kKeep0, "assets4/building/keep/0.png", "assets8/building/keep/0.png"};
    for (const std::string& picture : group) serve(picture);

    AssetStore store;
    bool fLoaded = false;
    PictureLoader::load(store, {{kKeep0, "keep"}}, [&] { fLoaded = true; });
    S3Download::downloadSpecialBuildings();
    ASSERT_TRUE(runUntil([&] {
        return fLoaded && std::all_of(group.begin(), group.end(), [&](const std::string& p) { return fs::exists(downloads() / p); });
    }));
    ASSERT_TRUE(store.getTexture("keep"));
    EXPECT_EQ(store.getTexture("keep")->width(), 300);
    EXPECT_EQ(cdnRequests(), 3) << "each picture of the group once";
}

}  // namespace
}  // namespace assettest
