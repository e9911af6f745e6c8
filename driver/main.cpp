#include <cstdio>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/AppHost.h"
#include "driver/DriverSession.h"

namespace {

constexpr const char* kAbout =
    "The real game, headless on a virtual clock, played by one command a line on standard input and\n"
    "answering each with one JSON line. Points are in stage units (the game's logical stage, not\n"
    "pixels). Commands:\n"
    "  wait S, until TEXT [S], tap X Y, tap-repeat X Y N, drag X1 Y1 X2 Y2, tap-text TEXT, tap-choice TEXT,\n"
    "  tap-node TYPE [NAME],\n"
    "  type TEXT, key Backspace|Delete|Tab|Return|Left|Right|Home|End|Escape,\n"
    "  open login|register|name|gem-code, texts, tree, shown-classes, shot FILE, notices, counts, frames N, save, flush, deactivate,\n"
    "  activate, quit,\n"
    "  job RESOURCE, build KIND, finish, amount RESOURCE, give RESOURCE AMOUNT, levelup, use-stone KIND,\n"
    "  stone COUNT KIND, reward-mine RESOURCE AMOUNT, mine N, mines, ship KIND [METERS], ships, cities,\n"
    "  ship-scene N, give-chest KIND, chests, menu build|ships|mines|treasure|cities|workers|updates|cart|stones,\n"
    "  hire RESOURCE|mine N COUNT, settings-dialog, ngp-state [LEVEL], reset-chooser, worker-levels [N],\n"
    "  offer starter-pack|flash-sale|support|auto-click|battleship-upsell|battleship|no-ads,\n"
    "  blueprints [N], artifacts, artifact ID, achievements, collect-achievement N, layout [SCREEN], tutorial,\n"
    "  store [confirm|cancel|fail], save-lock REASON, save-unlock REASON,\n"
    "  find stone COUNT KIND|chest KIND|resource RESOURCE AMOUNT|population COUNT|map METERS,\n"
    "  arrive N|last, calendar, event, advisor.";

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
    driver::DriverSession session(**host, std::cout);
    session.run(std::cin);
    return 0;
}
