#include <cstdio>

#include "app/AppHost.h"

// The windowed game: --settings FILE (server addresses), --data DIR (the player's data folder),
// --size WxH (the window, standing in for the device's screen).
int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!options.parse(argc, argv, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    auto host = AppHost::create(options);
    if (!host) {
        std::fprintf(stderr, "%s\n", host.error().c_str());
        return 1;
    }
    (*host)->run();
    return 0;
}
