#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <stdexcept>
#include <string>

namespace testsupport {

// "http://127.0.0.1:PORT/" where nothing listens, for tests that must reach no server: the port
// is held bound and never listened on for the life of the process, so connecting is refused at
// once and no server started meanwhile (the local one of scripts/run.sh, another test's) can take it.
inline const std::string& closedAddress() {
    static const std::string address = [] {
        const int held = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        ::inet_pton(AF_INET, "127.0.0.1", &at.sin_addr);
        socklen_t size = sizeof at;
        if (held < 0 || ::bind(held, reinterpret_cast<sockaddr*>(&at), size) != 0 ||
            ::getsockname(held, reinterpret_cast<sockaddr*>(&at), &size) != 0) {
            throw std::runtime_error("cannot hold a closed loopback port");
        }
        return "http://127.0.0.1:" + std::to_string(ntohs(at.sin_port)) + "/";
    }();
    return address;
}

}  // namespace testsupport
