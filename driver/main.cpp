#include <cstdio>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/AppHost.h"
#include "driver/DriverSession.h"

namespace {

constexpr const char* kAbout =
    "The real game, headless on a virtual clock, played by one command a line on standard input and\n"
    "answering each with one JSON line. Commands: wait S, until TEXT [S], tap X Y, tap-text TEXT,\n"
    "tap-choice TEXT, type TEXT, key NAME, open login|register|name|gem-code, texts, tree, shot FILE, save, flush, deactivate,\n"
    "activate, quit, job RESOURCE, build KIND, finish, amount RESOURCE, notices, drag X1 Y1 X2 Y2,\n"
    "levelup, use-stone KIND, reward-mine RESOURCE AMOUNT, mine N, mines, stone COUNT KIND,\n"
    "ship KIND [METERS], menu workers|stones, hire RESOURCE COUNT, ships, cities, ship-scene N, ngp-state [LEVEL], reset-chooser.";

}  // namespace

int main(int argc, char** argv) {
    HostOptions options;
    options.mode = plat::EngineOptions::Mode::Headless;
    std::string message;
    switch (options.parse(argc, argv, kAbout, message)) {
        case HostOptions::Parsed::Help: std::cout << message; return 0;
        // A script reading the answers sees the refusal as one, too.
        case HostOptions::Parsed::Refused: std::cout << nlohmann::json{{"error", message}}.dump() << std::endl; return 2;
        case HostOptions::Parsed::Run: break;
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
