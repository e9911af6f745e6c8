#include <cstdio>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/AppHost.h"
#include "driver/DriverSession.h"

// The real game, headless on a virtual clock, played by the commands on standard input.
// Options: --settings FILE, --data DIR, --size WxH (the device's view in pixels).
int main(int argc, char** argv) {
    HostOptions options;
    options.mode = plat::EngineOptions::Mode::Headless;
    std::string error;
    if (!options.parse(argc, argv, error)) {
        std::cout << nlohmann::json{{"error", error}}.dump() << std::endl;
        return 2;
    }
    auto host = AppHost::create(options);
    if (!host) {
        std::cout << nlohmann::json{{"error", host.error()}}.dump() << std::endl;
        return 1;
    }
    driver::DriverSession session(**host, std::cout);
    session.run(std::cin);
    return 0;
}
