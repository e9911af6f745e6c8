#include "app/AppHost.h"
#include "platform/core/Log.h"

// The windowed game: --settings FILE (server addresses), --data DIR (the player's data folder),
// --size WxH (the window, standing in for the device's screen).
int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!options.parse(argc, argv, error)) {
        plat::log("{}", error);
        return 2;
    }
    auto host = AppHost::create(options);
    if (!host) {
        plat::log("{}", host.error());
        return 1;
    }
    (*host)->run();
    return 0;
}
