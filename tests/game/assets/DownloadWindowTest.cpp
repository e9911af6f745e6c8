// Fetching a list a few files at a time: how many are in flight, files that end out of order or
// at once, and failed files, which end like the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "assets/DownloadWindow.h"

namespace {

// A downloader the test ends by hand, in any order.
struct FakeDownloads {
    struct Transfer {
        std::string path;
        std::function<void()> ended;
    };
    std::vector<Transfer> inFlight;
    std::vector<std::string> started;
    std::size_t cMostInFlight = 0;
    int cAllEnded = 0;

    void fetch(std::vector<std::string> files, std::size_t width) {
        DownloadWindow::fetch(
            std::move(files), width,
            [this](const std::string& path, std::function<void()> ended) {
                started.push_back(path);
                inFlight.push_back({path, std::move(ended)});
                cMostInFlight = std::max(cMostInFlight, inFlight.size());
            },
            [this] { ++cAllEnded; });
    }
    // Ends the transfer of path, as the network would, arrived or failed alike.
    void end(const std::string& path) {
        const auto it = std::find_if(inFlight.begin(), inFlight.end(), [&](const Transfer& t) { return t.path == path; });
        ASSERT_NE(it, inFlight.end()) << path << " is not in flight";
        auto ended = std::move(it->ended);
        inFlight.erase(it);
        ended();
    }
    std::vector<std::string> pathsInFlight() const {
        std::vector<std::string> paths;
        for (const Transfer& t : inFlight) paths.push_back(t.path);
        return paths;
    }
};

TEST(DownloadWindow, KeepsTheWidthInFlightStartsInListOrderAndEndsOnceAfterTheLastWhateverTheOrder) {
    FakeDownloads downloads;
    downloads.fetch({"a", "b", "c", "d", "e"}, 3);
    EXPECT_EQ(downloads.pathsInFlight(), (std::vector<std::string>{"a", "b", "c"}));
    downloads.end("b");
    EXPECT_EQ(downloads.pathsInFlight(), (std::vector<std::string>{"a", "c", "d"}));
    downloads.end("d");
    downloads.end("c");
    EXPECT_EQ(downloads.pathsInFlight(), (std::vector<std::string>{"a", "e"}));
    downloads.end("e");
    EXPECT_EQ(downloads.cAllEnded, 0) << "the first file is still on its way";
    downloads.end("a");
    EXPECT_EQ(downloads.cAllEnded, 1);
    EXPECT_EQ(downloads.started, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(downloads.cMostInFlight, 3u);
}

TEST(DownloadWindow, WidthsFromNoneToMoreThanTheFilesAndAnEmptyList) {
    struct Case {
        std::size_t cFiles, width, cMostInFlight;
    };
    for (const Case c : {Case{4, 1, 1}, Case{4, 0, 1}, Case{2, 6, 2}, Case{7, 6, 6}, Case{0, 6, 0}}) {
        FakeDownloads downloads;
        std::vector<std::string> files;
        for (std::size_t i = 0; i < c.cFiles; ++i) files.push_back("file" + std::to_string(i));
        downloads.fetch(files, c.width);
        // Newest first, the opposite of the order they were started in.
        while (!downloads.inFlight.empty()) downloads.end(downloads.inFlight.back().path);
        EXPECT_EQ(downloads.cAllEnded, 1) << c.cFiles << " files, width " << c.width;
        EXPECT_EQ(downloads.started, files) << c.cFiles << " files, width " << c.width;
        EXPECT_EQ(downloads.cMostInFlight, c.cMostInFlight) << c.cFiles << " files, width " << c.width;
    }
}

TEST(DownloadWindow, FilesThatEndAtOnceStillStartOneByOneAndEndTheListOnce) {
    std::vector<std::string> started;
    int cAllEnded = 0;
    DownloadWindow::fetch(
        {"a", "b", "c", "d"}, 3,
        [&](const std::string& path, std::function<void()> ended) {
            started.push_back(path);
            ended();  // refused at once, as a download that cannot start may be
        },
        [&] { ++cAllEnded; });
    EXPECT_EQ(started, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(cAllEnded, 1);
}

}  // namespace
