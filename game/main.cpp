/*
 * Passes through a chain of gates: arguments are parsed, an edition is chosen, then a host is
 * created and run, and the first gate that does not pass ends the process with its message.
 */
#include <cstdio>

#include "app/AppHost.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
    HostOptions options;
    std::string message;
    switch (options.parse(argc, argv, "Vornhall, or one of its event editions, in a window standing in for the device's screen.", message)) {
        case HostOptions::Parsed::Help: std::printf("%s", message.c_str()); return 0;
        case HostOptions::Parsed::Refused: plat::log("{}", message); return 2;
        case HostOptions::Parsed::Run: break;
    }
    switch (const EditionChoice choice = AppHost::chooseEdition(options); choice.outcome) {
        // An edition that is not available exits with 0 like the help text, while refused input
        // gives 2 and a host that cannot be created gives 1.
        case EditionChoice::Outcome::NotAvailable: plat::log("{}", choice.message); return 0;
        case EditionChoice::Outcome::Refused: plat::log("{}", choice.message); return 2;
        case EditionChoice::Outcome::Chosen: break;
    }
    auto host = AppHost::create(options);
    if (!host) {
        plat::log("{}", host.error());
        return 1;
    }
    (*host)->run();
    return 0;
}
