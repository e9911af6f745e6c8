#pragma once
#include <chrono>
#include <cstddef>
#include <list>
#include <map>
#include <mutex>
#include <string>

#include <httplib.h>

namespace gameserver {

struct ConnectionLimits {
    // Connections one address may have sending their request at once: well below the workers, so
    // one peer never takes them all. Idle kept-alive connections do not count: many players may
    // share one address.
    std::size_t perPeer = 16;
    // From a request's first byte to the end of its headers, and from there to the end of its body.
    std::chrono::milliseconds headerTime{10000};
    std::chrono::milliseconds bodyTime{30000};
    // Connections of all addresses sending their request at once: below the workers, so slow
    // peers from many addresses still leave workers for everyone else.
    std::size_t sending = 48;
    // A request's header lines and the bytes of its request line and headers together; real
    // clients send a dozen lines and a few KiB.
    std::size_t headers = 100;
    std::size_t headerBytes = 64 * 1024;
};

// The library's server with every connection kept on a budget: a request that trickles in is cut
// off when its time is up, and a peer at its limit loses its oldest connection still waiting for
// or sending headers to the one that starts a request, so a peer that sends slowly only ever
// shuts itself out. When all peers together hold their limit, the peer sending the most loses one.
// A request with too many or too large headers is answered 431 and its connection closed.
class GuardedHttpServer : public httplib::Server {
public:
    explicit GuardedHttpServer(ConnectionLimits limits = {});

    struct Connection;

private:
    bool process_and_close_socket(socket_t sock) override;
    // Registers a new connection; false when its peer holds its limit and none can be let go.
    bool admit(Connection& connection);
    // A kept-alive connection begins its next request; false when it was let go or no room is left.
    bool startRequest(Connection& connection);
    void release(Connection& connection);
    // Under the mutex: keeps the connection's peer within its limit, letting an older one go.
    bool makeRoom(Connection& connection);
    // Lets the oldest waiting connection of the peer with the most requests on the way go.
    bool evictFromBusiest(const Connection& keep);
    static std::size_t cSending(const std::list<Connection*>& held);
    // Lets the oldest connection still owing its headers go, other than `keep`.
    static bool evictOldest(std::list<Connection*>& held, const Connection& keep);

    ConnectionLimits _limits;
    std::mutex _mutex;
    std::map<std::string, std::list<Connection*>> _byPeer;  // oldest first
};

}  // namespace gameserver
