/*
 * Drives the HTTP client against a real loopback server and checks what reaches the callback, the
 * disk and the count of open requests. Replies come through the MainThreadQueue, so a callback
 * runs when a test drains that queue; pumpUntil drains it while waiting for a condition. replyOf
 * builds on that to take one request to its reply and to catch a second one. Tests of cancelling
 * and shutting down park a request at /hang and watch hungRequests to know that it has reached the
 * server.
 */
#include "platform/net/HttpClient.h"

#include "platform/core/MainThreadQueue.h"
#include "platform/files/Files.h"
#include "support/ClosedAddress.h"
#include "support/TempDir.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <optional>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using plat::HttpClient;
using plat::HttpReply;

namespace {

// A real HTTP server on loopback, answering on an ephemeral port from its own thread.
class LoopbackServer {
public:
    // The handlers are registered before the listening thread starts, so that thread never sees a
    // half-filled table. The constructor returns only once the server runs, which lets a test send
    // its first request at once.
    LoopbackServer() {
        server_.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(describe(req), "text/plain");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(describe(req) + "content-type=" + req.get_header_value("Content-Type"), "text/plain");
        });
        server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("status body", "text/plain");
        });
        server_.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Counted before the wait, so a count of 1 means that a request is being held. The
            // wait gives up the mutex, so further requests can hang as well and hungRequests() can
            // read the count meanwhile.
            ++hung_;
            released_.wait(lock, [this] { return fRelease_; });
            res.set_content("late", "text/plain");
        });
        server_.Get("/file", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(100000, 'n'), "application/octet-stream");
        });
        server_.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // Promises 100000 bytes, sends half of them and drops the connection.
            res.set_content_provider(100000, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         // The first call comes at offset 0 and sends 50000 bytes;
                                         // the next comes at 50000, and returning false there ends
                                         // the response short of its promised length.
                                         if (offset >= 50000) return false;
                                         const std::string chunk(50000, 'c');
                                         sink.write(chunk.data(), chunk.size());
                                         return true;
                                     });
        });
        // Binding happens on the constructing thread, so port_ is set before another thread exists
        // and url() can read it without a lock.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }

    // Held handlers must be released before the join: the listening thread finishes only after the
    // server's workers do, and a worker still waiting in /hang would block it for good.
    ~LoopbackServer() {
        {
            // Setting the flag under the mutex closes the gap between a handler's check of
            // fRelease_ and its sleep, where the notification would otherwise be lost.
            std::lock_guard lock(mutex_);
            fRelease_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    int hungRequests() {
        std::lock_guard lock(mutex_);
        return hung_;
    }

private:
    // httplib keeps the parameters in a multimap, so the lines come out sorted by name, whatever
    // order the client sent them in.
    static std::string describe(const httplib::Request& req) {
        std::string text;
        for (const auto& [name, value] : req.params) text += name + "=" + value + "\n";
        return text;
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool fRelease_ = false;
    int hung_ = 0;
};

class HttpClientTest : public ::testing::Test {
protected:
    // The queue is shared by the whole process. Work left over from an earlier test would run in
    // this one, or make pending() positive before this test's own reply has arrived.
    void SetUp() override { plat::MainThreadQueue::instance().drain(); }

    // Drives the main-thread queue as the frame loop would, until done() or the deadline.
    template <class Done>
    bool pumpUntil(Done done, std::chrono::milliseconds limit = testsupport::kPatience) {
        return testsupport::waitUntil(done, [] { plat::MainThreadQueue::instance().drain(); }, limit);
    }

    // Runs one request to its single reply and checks that no second reply follows.
    template <class Start>
    HttpReply replyOf(Start start) {
        int calls = 0;
        HttpReply reply;
        // The handle has to stay in a local until the reply is in, because dropping it withdraws
        // the request and the callback would never run.
        auto request = start([&](const HttpReply& r) {
            ++calls;
            reply = r;
        });
        EXPECT_TRUE(pumpUntil([&] { return calls > 0; }));
        EXPECT_FALSE(request.pending());
        // The condition is never true, so this drains the queue for the full 50 ms and gives a
        // duplicate reply time to show up in calls.
        pumpUntil([] { return false; }, 50ms);
        EXPECT_EQ(calls, 1);
        return reply;
    }

    // Sorted because directory iteration has no fixed order. The download tests compare the whole
    // listing, so a temporary file left beside the target shows up too.
    std::vector<std::string> namesIn(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Members are destroyed in reverse order, so the client goes first, while the server can still
    // hold or answer what is open.
    LoopbackServer server;
    HttpClient client;
    testsupport::TempDir tempDir;
    // Initialised from tempDir, so it must stay declared after it.
    const fs::path dir = tempDir.path();
    // Generous for a loaded machine; the tests that need a time-out give their own.
    const plat::HttpTimeouts patient{testsupport::kPatience, testsupport::kPatience};
};

// Each value breaks if a step of the encoding is skipped: a bare & would split the save field in
// two, a bare + would arrive as a space, an unescaped %20 would be decoded, and # would cut off
// the rest of the URL.
const plat::FormFields kAwkwardFields = {
    {"kgame", "1"}, {"save", R"({"a": "b&c=d", "e": [1, 2]})"}, {"email", "ann+bob@example.com"},
    {"text", "space ü ✓ %20 ?#"}, {"empty", ""}};

// In name order, as describe() writes it, not in the order of kAwkwardFields.
const std::string kAwkwardEcho =
    "email=ann+bob@example.com\nempty=\nkgame=1\nsave={\"a\": \"b&c=d\", \"e\": [1, 2]}\ntext=space ü ✓ %20 ?#\n";

TEST_F(HttpClientTest, GetSendsFieldsAsQueryString) {
    const auto reply = replyOf([&](auto cb) { return client.get(server.url("/echo"), kAwkwardFields, cb, patient); });
    EXPECT_TRUE(reply.success()) << reply.error;
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, kAwkwardEcho);

    // The URL already has a query, so the field must be joined with &. A second question mark
    // would arrive as part of the value of x.
    const auto joined = replyOf([&](auto cb) { return client.get(server.url("/echo?x=1"), {{"y", "2"}}, cb, patient); });
    EXPECT_EQ(joined.body, "x=1\ny=2\n");
}

TEST_F(HttpClientTest, PostSendsFieldsAsFormBody) {
    const auto reply = replyOf([&](auto cb) { return client.post(server.url("/echo"), kAwkwardFields, cb, patient); });
    EXPECT_TRUE(reply.success()) << reply.error;
    EXPECT_EQ(reply.body, kAwkwardEcho + "content-type=application/x-www-form-urlencoded");
}

// Any status from the server counts as an answer: even 500 leaves error empty, though success() is
// false. Without an answer the status is 0 and error holds the reason.
TEST_F(HttpClientTest, ErrorStatusesAndTransportFailuresAreReported) {
    struct Case {
        std::string url;
        long status;
        bool fTransportError;
    };
    const Case cases[] = {
        {server.url("/status/404"), 404, false},
        {server.url("/status/500"), 500, false},
        {server.url("/status/204"), 204, false},
        {testsupport::closedAddress() + "refused", 0, true},
        {"ftp://127.0.0.1/not-http", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto reply = replyOf([&](auto cb) { return client.get(c.url, {}, cb, patient); });
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.error.empty(), !c.fTransportError) << reply.error;
        EXPECT_EQ(reply.success(), c.status == 204);
        EXPECT_FALSE(reply.fTimedOut);
    }
}

// The server holds the request until the test ends, so only the client's time-out can end it.
TEST_F(HttpClientTest, HungServerIsGivenUpAfterTheTimeOut) {
    // The second limit, 300 ms, is the one that strikes; the first is longer.
    const auto reply =
        replyOf([&](auto cb) { return client.get(server.url("/hang"), {}, cb, plat::HttpTimeouts{1000ms, 300ms}); });
    EXPECT_TRUE(reply.fTimedOut);
    EXPECT_FALSE(reply.error.empty());
    EXPECT_FALSE(reply.success());
}

TEST_F(HttpClientTest, CancelledOrDroppedRequestsNeverCallBack) {
    int calls = 0;
    auto cancelled = client.get(server.url("/hang"), {}, [&](const HttpReply&) { ++calls; }, patient);
    std::optional<plat::HttpRequest> owned = client.get(server.url("/echo"), {}, [&](const HttpReply&) { ++calls; }, patient);
    owned.reset();  // its owner went away
    // The dropped request went to /echo, so the one held request is the cancelled one, now known
    // to be in flight.
    ASSERT_TRUE(pumpUntil([&] { return server.hungRequests() == 1; }));
    EXPECT_TRUE(cancelled.pending());
    cancelled.cancel();
    EXPECT_FALSE(cancelled.pending());

    // A reply that already waits in the queue is not delivered either.
    int late = 0;
    auto queued = client.get(server.url("/echo"), {}, [&](const HttpReply&) { ++late; }, patient);
    // Waits without draining, unlike pumpUntil, so the finished reply stays in the queue and
    // cancel() has to stop it there.
    ASSERT_TRUE(testsupport::waitUntil([] { return plat::MainThreadQueue::instance().pending() > 0; }));
    queued.cancel();
    pumpUntil([] { return false; }, 300ms);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(late, 0);
}

TEST_F(HttpClientTest, OpenRequestsCountUntilAnsweredOrCancelled) {
    // The count is static and covers all clients, so the test compares with its starting value.
    const std::size_t before = HttpClient::openRequestCount();
    int calls = 0;
    auto answered = client.get(server.url("/echo"), {}, [&](const HttpReply&) { ++calls; }, patient);
    auto hung = client.get(server.url("/hang"), {}, [&](const HttpReply&) { ++calls; }, patient);
    // Both count from the moment they are asked for, before the queue has been drained once.
    EXPECT_EQ(HttpClient::openRequestCount(), before + 2);
    ASSERT_TRUE(pumpUntil([&] { return calls == 1; }));
    EXPECT_EQ(HttpClient::openRequestCount(), before + 1);
    hung.cancel();
    EXPECT_EQ(HttpClient::openRequestCount(), before);
    pumpUntil([] { return false; }, 100ms);
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, ClientShutDownAnswersRequestsInFlightOnce) {
    int calls = 0;
    HttpReply reply;
    // Declared outside the block so that the handle outlives the client. Destroyed with it, the
    // handle would withdraw the request and no answer would be due.
    plat::HttpRequest request;
    {
        HttpClient local;
        request = local.get(server.url("/hang"), {}, [&](const HttpReply& r) {
            ++calls;
            reply = r;
        }, patient);
        ASSERT_TRUE(pumpUntil([&] { return server.hungRequests() == 1; }));
    }
    ASSERT_TRUE(pumpUntil([&] { return calls > 0; }));
    pumpUntil([] { return false; }, 50ms);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(reply.error.empty());
}

// Requests asked for just before the client goes have not reached the network yet: they are
// answered as well, and none stays counted as open.
TEST_F(HttpClientTest, ClientShutDownAnswersRequestsNotStartedYet) {
    const std::size_t before = HttpClient::openRequestCount();
    constexpr int kRounds = 20, kRequests = 8;
    int calls = 0;
    // Keeps the handles of all 160 requests alive past their clients, since a dropped handle
    // silences its callback. They ask for /hang, so the server cannot be the one that answers.
    std::vector<plat::HttpRequest> requests;
    for (int round = 0; round < kRounds; ++round) {
        HttpClient local;
        for (int i = 0; i < kRequests; ++i)
            requests.push_back(local.get(server.url("/hang"), {}, [&](const HttpReply&) { ++calls; }, patient));
    }
    EXPECT_TRUE(pumpUntil([&] { return calls == kRounds * kRequests; })) << calls << " answered";
    EXPECT_EQ(HttpClient::openRequestCount(), before);
}

TEST_F(HttpClientTest, DownloadReplacesTheFileOnlyAfterACompleteGoodReply) {
    const fs::path target = dir / "assets2" / "block" / "0.png";
    struct Case {
        std::string path;
        bool fReplaced;
        std::chrono::milliseconds total;  // short only where the server hangs: a loaded machine is slow
    };
    const Case cases[] = {{"/status/404", false, testsupport::kPatience},
                          {"/cut", false, testsupport::kPatience},
                          {"/hang", false, 500ms},
                          {"/file", true, testsupport::kPatience}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Restores the old copy for each case, so one case cannot pass on what another left
        // behind.
        ASSERT_TRUE(plat::Files::writeAtomic(target, std::string_view("old copy")));
        const auto reply = replyOf([&](auto cb) {
            return client.download(server.url(c.path), target, cb, plat::HttpTimeouts{testsupport::kPatience, c.total});
        });
        EXPECT_EQ(reply.success(), c.fReplaced) << reply.error;
        // The bytes of a download go to the file, so the body stays empty even on success.
        EXPECT_TRUE(reply.body.empty());
        const auto content = plat::Files::readText(target);
        ASSERT_TRUE(content);
        EXPECT_EQ(*content, c.fReplaced ? std::string(100000, 'n') : "old copy");
        EXPECT_EQ(namesIn(target.parent_path()), std::vector<std::string>{"0.png"});
    }
}

TEST_F(HttpClientTest, FailedFirstDownloadWritesNothingAndCreatesFolders) {
    const fs::path target = dir / "new" / "deep" / "file.xml";
    const auto missing = replyOf([&](auto cb) { return client.download(server.url("/status/404"), target, cb, patient); });
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(fs::exists(target));
    // The listing throws for a folder that does not exist, so this also proves that the folders
    // were made although the download failed.
    EXPECT_TRUE(namesIn(target.parent_path()).empty());

    std::uint64_t lastReceived = 0;
    int reports = 0;
    int calls = 0;
    auto request = client.download(server.url("/file"), target, [&](const HttpReply&) { ++calls; }, patient,
                                   [&](std::uint64_t received, std::uint64_t total) {
                                       ++reports;
                                       EXPECT_GE(received, lastReceived);
                                       // A total of 0 sets no bound; any other total must cover
                                       // what has been received.
                                       EXPECT_TRUE(total == 0 || received <= total);
                                       lastReceived = received;
                                   });
    ASSERT_TRUE(pumpUntil([&] { return calls == 1; }));
    EXPECT_GT(reports, 0);
    EXPECT_EQ(fs::file_size(target), 100000u);
}

TEST_F(HttpClientTest, CancelledDownloadKeepsTheOldFile) {
    const fs::path target = dir / "keep.bin";
    ASSERT_TRUE(plat::Files::writeAtomic(target, std::string_view("old copy")));
    int calls = 0;
    auto request = client.download(server.url("/hang"), target, [&](const HttpReply&) { ++calls; }, patient);
    ASSERT_TRUE(pumpUntil([&] { return server.hungRequests() == 1; }));
    request.cancel();
    // Leaves time for a late callback or a late write to the target before both are ruled out.
    pumpUntil([] { return false; }, 200ms);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(*plat::Files::readText(target), "old copy");
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"keep.bin"});
}

TEST(HttpClientForm, EncodesEveryReservedByte) {
    // A space becomes %20, not +, and ü becomes its two UTF-8 bytes, C3 BC. The marks ~._- need no
    // escape and stay as they are.
    EXPECT_EQ(HttpClient::encodeForm({{"a b", "x&y=z"}, {"k", "ü~._-"}}), "a%20b=x%26y%3Dz&k=%C3%BC~._-");
    EXPECT_EQ(HttpClient::encodeForm({}), "");
}

}  // namespace
