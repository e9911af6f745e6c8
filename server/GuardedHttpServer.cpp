/*
 * Bounds the time a request may take to arrive and the number of connections sending one at once.
 * A worker runs `process_and_close_socket` for one socket: it registers the connection with
 * `admit`, waits for bytes, calls `startRequest`, lets the library read through a `BudgetStream`,
 * and ends with `release`. Workers share `_byPeer` under `_mutex`. One worker lets another's
 * connection go by shutting its socket down and leaves the cleanup to the victim's own worker.
 */
#include "server/GuardedHttpServer.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gameserver {
namespace {

using Clock = std::chrono::steady_clock;

// Fresh: taken in, no byte of its first request yet. Idle: kept alive between two requests.
enum class Phase { Fresh, Headers, Body, Idle };

// An idle connection has sent all it was asked for; the others still owe their request.
bool fSending(Phase phase) { return phase != Phase::Idle; }
// A connection with its body on the way has shown it is a real request; it is let finish.
bool fEvictable(Phase phase) { return phase == Phase::Fresh || phase == Phase::Headers; }

// Waits are cut into slices so a stopping server is noticed.
constexpr std::chrono::milliseconds kSlice{100};

// Whole milliseconds, the rest of the microseconds dropped: 5 s and 300900 us give 5300 ms.
std::chrono::milliseconds seconds(time_t sec, time_t usec) {
    return std::chrono::milliseconds(sec * 1000 + usec / 1000);
}

// True once `fd` is ready for `events` before `deadline`.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // A deadline already past gives false without polling, even when bytes are waiting.
        if (left.count() <= 0) return false;
        pollfd ready{fd, events, 0};
        const int n = ::poll(&ready, 1, static_cast<int>(std::min(left, kSlice).count()));
        // A hang-up or socket error also counts as ready; the recv or send that follows reports
        // it.
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
}

// Leaves `ip` and `port` untouched when a lookup fails, so peers without a readable address are
// all counted under the empty string. The numeric flags keep name lookups out of it.
void addressOf(int fd, bool fPeer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    if ((fPeer ? ::getpeername(fd, raw, &length) : ::getsockname(fd, raw, &length)) != 0) return;
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    if (::getnameinfo(raw, length, host, sizeof host, service, sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return;
    ip = host;
    port = std::atoi(service);
}

}  // namespace

// Lives on its worker's stack while `_byPeer` holds a plain pointer to it, so it must leave the
// list before the worker returns.
struct GuardedHttpServer::Connection {
    int fd;
    std::string peer;
    std::atomic<Phase> phase = Phase::Fresh;
    Clock::time_point deadline;  // of the phase, kept by the connection's own worker
    bool fEvicted = false;       // guarded by the server's mutex
};

namespace {

// The pre-routing handler gets only the request and response; it finds the connection through
// this, as it runs on the worker's own thread.
thread_local GuardedHttpServer::Connection* tCurrent = nullptr;

// The library's socket stream, with every read also bounded by the deadline of the request's phase.
// Also counts what a request's headers take, and refuses them itself when they are too many: the
// library has no limit on their number.
class BudgetStream : public httplib::Stream {
public:
    BudgetStream(GuardedHttpServer::Connection& connection, const ConnectionLimits& limits,
                 std::chrono::milliseconds readTimeout, std::chrono::milliseconds writeTimeout)
        : _c(connection), _limits(limits), _readTimeout(readTimeout), _writeTimeout(writeTimeout) {}

    // Bytes already taken from the socket are invisible to poll, so this has to be asked before
    // any wait.
    bool fBuffered() const { return _next < _end; }
    bool fRefused() const { return _fRefused; }

    // One stream serves all requests of a connection, so the counts start again with each request.
    void startHeaders() {
        _headerBytes = 0;
        _headerLines = 0;
    }

    bool is_readable() const override { return fBuffered() || waitFor(_c.fd, POLLIN, readDeadline()); }
    bool is_writable() const override { return waitFor(_c.fd, POLLOUT, Clock::now() + _writeTimeout); }

    ssize_t read(char* ptr, size_t size) override {
        if (!fBuffered()) {
            if (!waitFor(_c.fd, POLLIN, readDeadline())) return -1;
            const ssize_t n = ::recv(_c.fd, _buffer, sizeof _buffer, MSG_DONTWAIT);
            // Poll can report bytes that recv then doesn't find; that case waits again under the
            // phase's deadline. Zero, the end of the stream, goes to the caller as it is.
            if (n <= 0) return n < 0 && (errno == EAGAIN || errno == EINTR) ? read(ptr, size) : n;
            _next = 0;
            _end = static_cast<std::size_t>(n);
        }
        const std::size_t count = std::min(size, _end - _next);
        // Counts only what is handed out now, not all that was received, so body bytes sitting in
        // the buffer don't count until they are read, by which time the phase is Body.
        if (_c.phase == Phase::Headers && !fHeadersFit(_buffer + _next, count)) {
            refuseHeaders();
            return -1;
        }
        std::memcpy(ptr, _buffer + _next, count);
        _next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override {
        // The library's own reply to the failed read would follow the refusal.
        if (_fRefused) return static_cast<ssize_t>(size);
        // One deadline covers all the retries, so repeated EAGAIN can't stretch the wait.
        const auto deadline = Clock::now() + _writeTimeout;
        while (waitFor(_c.fd, POLLOUT, deadline)) {
            const ssize_t n = ::send(_c.fd, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n >= 0 || (errno != EAGAIN && errno != EINTR)) return n;
        }
        return -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(_c.fd, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(_c.fd, false, ip, port); }
    socket_t socket() const override { return _c.fd; }

private:
    bool fHeadersFit(const char* bytes, std::size_t count) {
        _headerBytes += count;
        // With a limit of 100 headers, 102 line ends pass: the request line, 100 headers and the
        // blank line. The 103rd is refused.
        _headerLines += static_cast<std::size_t>(std::count(bytes, bytes + count, '\n'));
        // The request line and the blank line end are no headers.
        return _headerBytes <= _limits.headerBytes && _headerLines <= _limits.headers + 2;
    }

    void refuseHeaders() {
        static constexpr std::string_view kReply =
            "HTTP/1.1 431 Request Header Fields Too Large\r\nConnection: close\r\n"
            "Content-Type: text/plain; charset=utf-8\r\nContent-Length: 5\r\n\r\nerror";
        write(kReply.data(), kReply.size());
        ::shutdown(_c.fd, SHUT_WR);
        // Set only after the reply is sent, because `write` drops everything once this is true.
        _fRefused = true;
    }

    // The phase deadline caps the read timeout. With a 5 s timeout, a client sending one byte
    // every 4 s passes each single wait but is still cut off when its 10 s for headers are over.
    Clock::time_point readDeadline() const { return std::min(Clock::now() + _readTimeout, _c.deadline); }

    GuardedHttpServer::Connection& _c;
    const ConnectionLimits& _limits;
    std::chrono::milliseconds _readTimeout;
    std::chrono::milliseconds _writeTimeout;
    char _buffer[4096];
    std::size_t _next = 0;
    std::size_t _end = 0;
    std::size_t _headerBytes = 0;
    std::size_t _headerLines = 0;
    bool _fRefused = false;
};

}  // namespace

GuardedHttpServer::GuardedHttpServer(ConnectionLimits limits) : _limits(limits) {
    // Called once the headers are in: the body gets its own time.
    set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        if (tCurrent) {
            tCurrent->deadline = Clock::now() + _limits.bodyTime;
            tCurrent->phase = Phase::Body;
        }
        return HandlerResponse::Unhandled;
    });
}

// Phases are atomic because workers change them to Body and Idle without the mutex.
std::size_t GuardedHttpServer::cSending(const std::list<Connection*>& held) {
    return static_cast<std::size_t>(
        std::count_if(held.begin(), held.end(), [](const Connection* c) { return fSending(c->phase); }));
}

// The list is in order of admission, so the first match is the oldest connection, not the oldest
// request. Erasing it here frees its place at once, before its worker has noticed.
bool GuardedHttpServer::evictOldest(std::list<Connection*>& held, const Connection& keep) {
    const auto victim = std::find_if(held.begin(), held.end(),
                                     [&](const Connection* c) { return c != &keep && fEvictable(c->phase); });
    if (victim == held.end()) return false;
    // Its worker sees the end of the stream at once and lets the socket go.
    ::shutdown((*victim)->fd, SHUT_RDWR);
    (*victim)->fEvicted = true;
    held.erase(victim);
    return true;
}

bool GuardedHttpServer::evictFromBusiest(const Connection& keep) {
    std::list<Connection*>* busiest = nullptr;
    std::size_t most = 0;
    for (auto& [peer, held] : _byPeer) {
        const bool fCanEvict = std::any_of(held.begin(), held.end(),
                                           [&](const Connection* c) { return c != &keep && fEvictable(c->phase); });
        const std::size_t count = cSending(held);
        // Peers with nothing to evict are passed over, even when they hold the most. On a tie the
        // first address in map order loses one.
        if (fCanEvict && count > most) {
            busiest = &held;
            most = count;
        }
    }
    return busiest && evictOldest(*busiest, keep);
}

// Expects the connection to be in the list and counted already, hence the comparisons with `>`: at
// a limit of 16 the 17th makes the count 17 and an older one must go. If all the others are in
// their body phase, the new one is refused.
bool GuardedHttpServer::makeRoom(Connection& connection) {
    auto& held = _byPeer[connection.peer];
    if (cSending(held) > _limits.perPeer && !evictOldest(held, connection)) return false;
    std::size_t total = 0;
    for (const auto& [peer, others] : _byPeer) total += cSending(others);
    return total <= _limits.sending || evictFromBusiest(connection);
}

bool GuardedHttpServer::admit(Connection& connection) {
    std::lock_guard lock(_mutex);
    _byPeer[connection.peer].push_back(&connection);
    if (makeRoom(connection)) return true;
    _byPeer[connection.peer].remove(&connection);
    return false;
}

bool GuardedHttpServer::startRequest(Connection& connection) {
    std::lock_guard lock(_mutex);
    // The connection may have been let go between its bytes arriving and the lock being taken.
    if (connection.fEvicted) return false;
    connection.deadline = Clock::now() + _limits.headerTime;
    // Must come before `makeRoom`, since an Idle connection isn't counted.
    connection.phase = Phase::Headers;
    return makeRoom(connection);
}

// An evicted connection is already off the list; the removal then does nothing, but an emptied
// entry is still erased.
void GuardedHttpServer::release(Connection& connection) {
    std::lock_guard lock(_mutex);
    const auto it = _byPeer.find(connection.peer);
    if (it == _byPeer.end()) return;
    it->second.remove(&connection);
    if (it->second.empty()) _byPeer.erase(it);
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
    // The deadline starts at the clock's epoch, long past, so stream reads fail until
    // `startRequest` sets it. The wait for the first byte therefore polls the socket directly.
    Connection connection{sock, {}, {Phase::Fresh}, {}};
    int port = 0;
    addressOf(sock, true, connection.peer, port);
    bool fServed = false;
    if (admit(connection)) {
        BudgetStream stream(connection, _limits, seconds(read_timeout_sec_, read_timeout_usec_),
                            seconds(write_timeout_sec_, write_timeout_usec_));
        tCurrent = &connection;
        const auto keepAlive = std::chrono::seconds(keep_alive_timeout_sec_);
        // The library sets `svr_sock_` to INVALID_SOCKET when it stops, which ends the loop here
        // and in the wait below.
        for (std::size_t left = keep_alive_max_count_; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
            const auto idleEnd = Clock::now() + keepAlive;
            // A client may send its next request along with the last one; those bytes are in the
            // buffer and poll wouldn't report them.
            bool fArrived = stream.fBuffered();
            while (!fArrived && svr_sock_ != INVALID_SOCKET && Clock::now() < idleEnd)
                fArrived = waitFor(sock, POLLIN, std::min(idleEnd, Clock::now() + kSlice));
            if (!fArrived) break;
            if (!startRequest(connection)) break;
            stream.startHeaders();
            bool fClosed = false;
            // On the last request allowed, the second argument tells the library to close the
            // connection after the reply.
            fServed = process_request(stream, left == 1, fClosed, nullptr);
            connection.phase = Phase::Idle;
            if (!fServed || fClosed || stream.fRefused()) break;
        }
        tCurrent = nullptr;
        // Must come before the close: the system may reuse the descriptor number at once, and an
        // eviction would then shut down a stranger's socket.
        release(connection);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return fServed;
}

}  // namespace gameserver
