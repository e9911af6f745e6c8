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
    // Connections one address may hold at once: well below the workers, so one peer never takes
    // them all.
    std::size_t perPeer = 16;
    // From a request's first byte to the end of its headers, and from there to the end of its body.
    std::chrono::milliseconds headerTime{10000};
    std::chrono::milliseconds bodyTime{30000};
};

// The library's server with every connection kept on a budget: a request that trickles in is cut
// off when its time is up, and a peer at its limit loses its oldest connection still waiting for
// or sending headers to the new one, so a peer that sends slowly only ever shuts itself out.
class GuardedHttpServer : public httplib::Server {
public:
    explicit GuardedHttpServer(ConnectionLimits limits = {});

    struct Connection;

private:
    bool process_and_close_socket(socket_t sock) override;
    // Registers a new connection; false when its peer holds its limit and none can be let go.
    bool admit(Connection& connection);
    void release(Connection& connection);

    ConnectionLimits _limits;
    std::mutex _mutex;
    std::map<std::string, std::list<Connection*>> _byPeer;  // oldest first
};

}  // namespace gameserver
