// The game's services reach the network only through the client they were handed. Without one
// (before the host hands it in, after it took it back) each fails as it would offline and says
// why on the log; nothing reaches a server and nothing dereferences a client that is gone.
#include "ClientHarness.h"

#include "data/leaderboard/Kleaderboard.h"

namespace clienttest {
namespace {

TEST_F(ClientTest, WithoutAClientEveryServiceFailsAsOfflineUntilOneIsHandedIn) {
    RecordingServer recorder;
    pointAt(recorder.base());
    // A download is kept only when it is what its name says.
    recorder.reply("/cdn/assets2/farm/3.png", std::string("\x89PNG\r\n\x1a\n", 8));
    const Kleaderboard board("Gold", "Gold", 1000, {.fTotalScore = true});
    int cReplied = 0;
    int cFailed = 0;
    int cDownloaded = 0;
    int cScores = 0;
    auto sendAll = [&](std::unique_ptr<FileDownload>& downloader) {
        FloxH::sendRequest("get_time", {{"probe", "1"}}, [&](const std::string&) { ++cReplied; }, FloxH::Method::Get,
                           [&] { ++cFailed; });
        App42H::getTopScores([&](const nlohmann::json&) { ++cScores; }, board, 0, 10);
        downloader = std::make_unique<FileDownload>("assets2/farm/3.png", [&] { ++cDownloaded; });
    };

    handHttp(nullptr);
    testing::internal::CaptureStderr();
    std::unique_ptr<FileDownload> downloader;
    sendAll(downloader);
    EXPECT_TRUE(pumpUntil([&] { return cFailed == 1 && cDownloaded == 1; }));
    pumpFor(std::chrono::milliseconds(50));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(cReplied, 0);
    EXPECT_EQ(cScores, 0);
    EXPECT_TRUE(downloader->fFailed());
    EXPECT_FALSE(std::filesystem::exists(FileH::files().downloadDir() / "assets2/farm/3.png"));
    EXPECT_EQ(openTexts(), std::vector<std::string>{"Error Sending Request...no connection get_time"});
    EXPECT_TRUE(recorder.requests().empty());
    for (const char* who : {"game server:", "leaderboard:", "downloads:"}) {
        EXPECT_NE(log.find(std::string(who) + " no network client was handed in"), std::string::npos) << who << "\n" << log;
    }

    handHttp(&http);
    sendAll(downloader);
    EXPECT_TRUE(pumpUntil([&] { return cReplied == 1 && cDownloaded == 2 && recorder.requests().size() == 3; }));
    EXPECT_EQ(cFailed, 1);
    EXPECT_FALSE(downloader->fFailed());
}

}  // namespace
}  // namespace clienttest
