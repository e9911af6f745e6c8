/*
 * Starts the game host without a window and feeds it a script from standard input. Options,
 * edition and host are settled in that order, and a stage that cannot go on prints its message and
 * ends the program. The exit status is 0 for help, an unavailable edition or a finished session, 2
 * for refused options or edition, and 1 when the host cannot be created.
 */
#include <cstdio>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/AppHost.h"
#include "driver/DriverSession.h"
#include "driver/DriverVerbs.h"

namespace {

std::string about() {
    using driver::VerbKind;
    // usages() ends each list bare, so the full stop and line break come from the literal after
    // it.
    return "The real game, headless on a virtual clock, played by one command a line on standard input and\n"
           "answering each with one JSON line. Points are in stage units (the game's logical stage, not\n"
           "pixels). See docs/driver.md.\n"
           "Player verbs, each one of the game's player commands under every rule a tap is under, answered\n"
           "{\"done\":true} or {\"done\":false,\"refused\":TEXT}:\n" +
           driver::usages(VerbKind::Player) +
           ".\nTest verbs, which grant or set what play has not given:\n" + driver::usages(VerbKind::Test) +
           ".\nPlay and look: taps, keys, time, what a button opens, and what is shown or held:\n" +
           driver::usages(VerbKind::Play) + ".";
}

}  // namespace

int main(int argc, char** argv) {
    HostOptions options;
    options.mode = plat::EngineOptions::Mode::Headless;
    std::string message;
    switch (options.parse(argc, argv, about(), message)) {
        case HostOptions::Parsed::Help: std::cout << message; return 0;
        // A script reading the answers sees the refusal as one, too.
        case HostOptions::Parsed::Refused: std::cout << nlohmann::json{{"error", message}}.dump() << std::endl; return 2;
        case HostOptions::Parsed::Run: break;
    }
    // AppHost::create chooses the edition again but turns both failures into a plain error; asking
    // first lets an unavailable edition end as a notice with status 0.
    switch (const EditionChoice choice = AppHost::chooseEdition(options); choice.outcome) {
        case EditionChoice::Outcome::NotAvailable: std::cout << nlohmann::json{{"notice", choice.message}}.dump() << std::endl; return 0;
        case EditionChoice::Outcome::Refused: std::cout << nlohmann::json{{"error", choice.message}}.dump() << std::endl; return 2;
        case EditionChoice::Outcome::Chosen: break;
    }
    auto host = AppHost::create(options);
    if (!host) {
        std::cout << nlohmann::json{{"error", host.error()}}.dump() << std::endl;
        return 1;
    }
    // The session refers to the host, so it is declared later and destroyed first.
    driver::DriverSession session(**host, std::cout);
    session.run(std::cin);
    return 0;
}
