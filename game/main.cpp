#include <cstdio>

#include "app/AppHost.h"

int main(int argc, char** argv) {
    HostOptions options;
    std::string message;
    switch (options.parse(argc, argv, "Vornhall in a window standing in for the device's screen.", message)) {
        case HostOptions::Parsed::Help: std::printf("%s", message.c_str()); return 0;
        case HostOptions::Parsed::Refused: std::fprintf(stderr, "%s\n", message.c_str()); return 2;
        case HostOptions::Parsed::Run: break;
    }
    auto host = AppHost::create(options);
    if (!host) {
        std::fprintf(stderr, "%s\n", host.error().c_str());
        return 1;
    }
    (*host)->run();
    return 0;
}
