// The listener: a port shared with no other server, clients that trickle, stall or stop reading,
// and replies that leave at once.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ServerHarness.h"
#include "server/GuardedHttpServer.h"

namespace servertest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A plain TCP client on loopback, for what curl will not do: send half a request, or never read.
class RawConnection {
public:
    // `from` picks the client's loopback address (127.0.0.1 + from), as if it came from another peer.
    explicit RawConnection(int port, int receiveBuffer = 0, std::uint32_t from = 0)
        : _fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (_fd < 0) return;
        if (receiveBuffer > 0) ::setsockopt(_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in source{};
        source.sin_family = AF_INET;
        source.sin_addr.s_addr = htonl(INADDR_LOOPBACK + from);
        if (from > 0 && ::bind(_fd, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0) {
            ::close(_fd);
            _fd = -1;
            return;
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        if (::connect(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(_fd);
            _fd = -1;
        }
    }
    ~RawConnection() {
        if (_fd >= 0) ::close(_fd);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool fConnected() const { return _fd >= 0; }

    // False once the server has closed its end; never raises SIGPIPE.
    bool send(std::string_view bytes) {
        return _fd >= 0 && ::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    // True once the server has closed its end within `limit`; whatever it sent first is dropped.
    bool waitClosed(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        char chunk[4096];
        while (_fd >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd ready{_fd, POLLIN, 0};
            if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
            if (::recv(_fd, chunk, sizeof chunk, 0) <= 0) return true;
        }
        return false;
    }

    // What the server sends until `end` has come, the server closes or `limit` has passed.
    std::string receiveUntil(std::string_view end, std::chrono::milliseconds limit = 60s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        std::string received;
        char chunk[4096];
        while (_fd >= 0 && received.find(end) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd ready{_fd, POLLIN, 0};
            if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
            const ssize_t n = ::recv(_fd, chunk, sizeof chunk, 0);
            if (n <= 0) break;
            received.append(chunk, static_cast<std::size_t>(n));
        }
        return received;
    }

    // The socket of this process whose peer is this client: the server's end of the connection.
    std::optional<int> serverEnd() const {
        sockaddr_in mine{};
        socklen_t length = sizeof mine;
        if (_fd < 0 || ::getsockname(_fd, reinterpret_cast<sockaddr*>(&mine), &length) != 0) return std::nullopt;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator("/proc/self/fd", ec)) {
            const int fd = std::atoi(entry.path().filename().c_str());
            sockaddr_in peer{};
            socklen_t peerLength = sizeof peer;
            if (fd == _fd || ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) continue;
            if (peer.sin_family == AF_INET && peer.sin_port == mine.sin_port && peer.sin_addr.s_addr == mine.sin_addr.s_addr)
                return fd;
        }
        return std::nullopt;
    }

private:
    int _fd = -1;
};

// Polls `condition` until it holds or `limit` has passed.
template <class Condition>
bool eventually(Condition condition, std::chrono::seconds limit = 60s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

class Connections : public ServerTest {};

TEST_F(Connections, TricklingClientsDoNotShutOthersOut) {
    struct Case {
        std::uint32_t addresses;
        int perAddress;
    };
    // More than the server has workers: from one address, and from many at each one's limit.
    const std::vector<Case> cases{{1, 70}, {5, 16}, {13, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.addresses) + " addresses");
        std::vector<std::unique_ptr<RawConnection>> slow;
        for (std::uint32_t address = 1; address <= c.addresses; ++address) {
            for (int i = 0; i < c.perAddress; ++i) {
                slow.push_back(std::make_unique<RawConnection>(server->port(), 0, address));
                ASSERT_TRUE(slow.back()->send("GET /get_time.php HTTP/1.1\r\nHost: slow\r\nX-Slow: "));
            }
        }
        // Each keeps its request open with a byte of a header now and then, well inside any read time-out.
        std::atomic<bool> fAnswered = false;
        std::thread trickle([&] {
            for (int round = 0; round < 240 && !fAnswered; ++round) {
                for (const auto& connection : slow) connection->send("a");
                std::this_thread::sleep_for(250ms);
            }
        });
        const auto reply = get("get_time.php", 40000);
        fAnswered = true;
        trickle.join();
        EXPECT_EQ(reply.status, 200);
    }
}

// A bare guarded server with small limits, answering GET /ping and echoing POST /echo.
class GuardedServer : public ::testing::Test {
protected:
    static constexpr std::size_t kPerPeer = 4;
    static constexpr std::size_t kWorkers = 16;
    std::unique_ptr<gameserver::GuardedHttpServer> http;
    std::thread listener;
    int port = 0;

    void start(gameserver::ConnectionLimits limits) {
        http = std::make_unique<gameserver::GuardedHttpServer>(limits);
        http->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        // Only the limits under test end a connection.
        http->set_read_timeout(600s);
        http->set_keep_alive_timeout(600);
        http->Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("pong", "text/plain"); });
        http->Post("/echo", [](const httplib::Request& req, httplib::Response& res) { res.set_content(req.body, "text/plain"); });
        port = http->bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        listener = std::thread([this] { http->listen_after_bind(); });
        ASSERT_TRUE(eventually([&] { return http->is_running(); }));
    }
    void TearDown() override {
        if (http) http->stop();
        if (listener.joinable()) listener.join();
    }
    std::string url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
};

TEST_F(GuardedServer, APeerAtItsLimitLosesItsOldestWaitingConnection) {
    // Time enough that no request is cut off for being slow while the test looks.
    ASSERT_NO_FATAL_FAILURE(start({kPerPeer, 600s, 600s}));
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (std::size_t i = 0; i < kPerPeer; ++i) {
        slow.push_back(std::make_unique<RawConnection>(port));
        ASSERT_TRUE(slow.back()->send("GET /ping HTTP/1.1\r\nHost: slow\r\n"));
    }
    // All of them are taken in before the honest request comes.
    ASSERT_TRUE(eventually([&] {
        for (const auto& c : slow)
            if (!c->serverEnd()) return false;
        return true;
    }));
    const auto reply = httpGet(url("/ping"));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "pong");
    // Which of them counts as the oldest depends on which worker took it in first.
    int cClosed = 0;
    EXPECT_TRUE(eventually([&] {
        for (const auto& c : slow) cClosed += c->waitClosed(10ms);
        return cClosed > 0;
    }));
    EXPECT_EQ(cClosed, 1) << "only one had to go";
}

TEST_F(GuardedServer, PlayersSharingAnAddressKeepTheirKeptAliveConnections) {
    ASSERT_NO_FATAL_FAILURE(start({kPerPeer, 600s, 600s}));
    // Several times the limit of one address, each player on its own kept-alive connection.
    constexpr std::size_t kPlayers = 3 * kPerPeer;
    static_assert(kPlayers < kWorkers);
    const std::string request = "GET /ping HTTP/1.1\r\nHost: t\r\n\r\n";
    std::vector<std::unique_ptr<RawConnection>> players;
    for (std::size_t i = 0; i < kPlayers; ++i) {
        players.push_back(std::make_unique<RawConnection>(port));
        ASSERT_TRUE(players.back()->send(request));
        ASSERT_NE(players.back()->receiveUntil("pong").find("pong"), std::string::npos) << "player " << i;
    }
    for (std::size_t i = 0; i < kPlayers; ++i) {
        EXPECT_TRUE(players[i]->send(request)) << "player " << i;
        EXPECT_NE(players[i]->receiveUntil("pong").find("pong"), std::string::npos) << "player " << i;
    }
}

TEST_F(GuardedServer, SlowPeersFromManyAddressesLeaveWorkersForOthers) {
    constexpr std::size_t kSending = kWorkers / 2;
    ASSERT_NO_FATAL_FAILURE(start({kPerPeer, 600s, 600s, kSending}));
    // Each address within its own limit, together more than all the workers.
    constexpr std::uint32_t kAddresses = 5;
    static_assert(kAddresses * kPerPeer > kWorkers);
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (std::uint32_t address = 1; address <= kAddresses; ++address) {
        for (std::size_t i = 0; i < kPerPeer; ++i) {
            slow.push_back(std::make_unique<RawConnection>(port, 0, address));
            ASSERT_TRUE(slow.back()->send("GET /ping HTTP/1.1\r\nHost: slow\r\n"));
        }
    }
    const auto reply = httpGet(url("/ping"));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "pong");
}

TEST_F(GuardedServer, RequestsThatTrickleInAreCutOffWhenTheirTimeIsUp) {
    ASSERT_NO_FATAL_FAILURE(start({kPerPeer, 1s, 1s}));
    struct Case {
        const char* name;
        std::string start;
        std::string piece;
    };
    const std::vector<Case> cases{
        {"headers", "GET /ping HTTP/1.1\r\nHost: t\r\n", "X-Slow: 1\r\n"},
        {"body", "POST /echo HTTP/1.1\r\nHost: t\r\nContent-Length: 100000\r\n\r\n", "a"},
    };
    for (const auto& c : cases) {
        RawConnection client(port);
        ASSERT_TRUE(client.send(c.start)) << c.name;
        // A piece now and then, well inside the read time-out, for far longer than the limit.
        bool fCut = false;
        for (int round = 0; round < 600 && !fCut; ++round)
            fCut = !client.send(c.piece) || client.waitClosed(100ms);
        EXPECT_TRUE(fCut) << c.name;
    }
    EXPECT_EQ(httpGet(url("/ping")).status, 200);
}

TEST_F(GuardedServer, AnHonestRequestIsAnswered) {
    ASSERT_NO_FATAL_FAILURE(start({kPerPeer, 1s, 1s}));
    const std::string body(1 << 20, 'x');
    const auto reply = httpPost(url("/echo"), body, kPatientMs, "text/plain");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, body);
}

TEST_F(Connections, StalledRequestsAreClosed) {
    struct Case {
        const char* name;
        std::string request;
    };
    const std::vector<Case> cases{
        {"connects and sends nothing", ""},
        {"stops inside the headers", "GET /get_time.php HTTP/1.1\r\nHost: t\r\nX-Half"},
        {"stops inside the body",
         "POST /set_save4.php HTTP/1.1\r\nHost: t\r\nContent-Type: application/x-www-form-urlencoded\r\n"
         "Content-Length: 1000\r\n\r\nplayerid=a&save="},
    };
    std::vector<std::unique_ptr<RawConnection>> clients;
    for (const auto& c : cases) {
        clients.push_back(std::make_unique<RawConnection>(server->port()));
        if (!c.request.empty()) {
            EXPECT_TRUE(clients.back()->send(c.request)) << c.name;
        }
    }
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_TRUE(clients[i]->waitClosed(60s)) << cases[i].name;
    EXPECT_EQ(get("get_time.php").status, 200);
}

TEST_F(Connections, RequestsWithTooManyOrTooLargeHeadersAreRefused) {
    auto headers = [](int count, std::size_t valueBytes) {
        std::string lines;
        for (int i = 0; i < count; ++i) lines += "X-H" + std::to_string(i) + ": " + std::string(valueBytes, 'v') + "\r\n";
        return lines;
    };
    struct Case {
        const char* name;
        std::string headers;
        const char* status;
    };
    const std::vector<Case> cases{
        {"a hundred headers", headers(99, 8), "HTTP/1.1 200"},
        {"20,000 headers", headers(20000, 1), "HTTP/1.1 431"},
        {"a 200 KiB header block", headers(50, 4000), "HTTP/1.1 431"},
    };
    for (const auto& c : cases) {
        RawConnection client(server->port());
        // The server may stop reading once it has seen enough; the rest need not arrive.
        client.send("GET /get_time.php HTTP/1.1\r\nHost: t\r\n" + c.headers + "\r\n");
        const auto reply = client.receiveUntil("\r\n\r\n");
        EXPECT_EQ(reply.substr(0, 12), c.status) << c.name;
    }
    EXPECT_EQ(get("get_time.php").status, 200);
}

TEST_F(Connections, AClientThatStopsReadingIsLetGo) {
    // More than the buffers of both ends of the connection can take.
    {
        std::ofstream big(assets / "big.bin", std::ios::binary);
        const std::string block(1 << 20, 'b');
        for (int i = 0; i < 24; ++i) big << block;
    }
    RawConnection client(server->port(), 4096);
    ASSERT_TRUE(client.send("GET /bucket/big.bin HTTP/1.1\r\nHost: t\r\n\r\n"));
    // Until the write times out the server's end stays open, so it is surely seen first.
    ASSERT_TRUE(eventually([&] { return client.serverEnd().has_value(); })) << "never accepted";
    EXPECT_TRUE(eventually([&] { return !client.serverEnd().has_value(); })) << "still held";
}

TEST_F(Connections, AcceptedSocketsSendWithoutDelay) {
    // The hang keeps the server's end open while it is looked at.
    ASSERT_EQ(post("_test/fault", {{"script", "get_time"}, {"hang", "60"}}).status, 200);
    RawConnection client(server->port());
    ASSERT_TRUE(client.send("GET /get_time.php HTTP/1.1\r\nHost: t\r\n\r\n"));
    std::optional<int> serverEnd;
    ASSERT_TRUE(eventually([&] { return (serverEnd = client.serverEnd()).has_value(); }));
    int noDelay = 0;
    socklen_t length = sizeof noDelay;
    ASSERT_EQ(::getsockopt(*serverEnd, IPPROTO_TCP, TCP_NODELAY, &noDelay, &length), 0);
    EXPECT_NE(noDelay, 0);
}

bool fIpv6Loopback() {
    const int probe = ::socket(AF_INET6, SOCK_STREAM, 0);
    if (probe < 0) return false;
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_addr = in6addr_loopback;
    const bool fBound = ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    return fBound;
}

TEST(ServerStart, ASecondServerCannotListenWhereOneAlreadyDoes) {
    // Wildcard addresses are only bound here; nothing is sent to them.
    struct Case {
        const char* first;
        const char* second;
        bool fIpv6;
    };
    const std::vector<Case> cases{
        {"127.0.0.1", "127.0.0.1", false}, {"0.0.0.0", "127.0.0.1", false}, {"127.0.0.1", "0.0.0.0", false},
        {"::", "127.0.0.1", true},         {"::", "0.0.0.0", true},         {"0.0.0.0", "::", true},
        {"::1", "::1", true},
    };
    const bool fIpv6 = fIpv6Loopback();
    for (const auto& c : cases) {
        if (c.fIpv6 && !fIpv6) continue;
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        TempDir dir;
        gameserver::GameServerOptions options;
        options.assetsDir = dir.path();
        options.secret = kSecret;
        options.host = c.first;
        options.port = 0;
        options.dbFile = dir.path() / "first.db";
        gameserver::GameServer first(options);
        ASSERT_EQ(first.start(), "");
        options.host = c.second;
        options.port = first.port();
        options.dbFile = dir.path() / "second.db";
        gameserver::GameServer second(options);
        EXPECT_EQ(second.start(), "port " + std::to_string(first.port()) + " on " + c.second + " is already in use");
    }
}

}  // namespace
}  // namespace servertest
