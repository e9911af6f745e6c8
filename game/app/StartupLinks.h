#pragma once
#include <string>
#include <vector>

namespace plat {
class Juggler;
}

// Hands every lower layer the callbacks it reaches the game above it through: the save
// container, the server client, the catch-up and the event hub. Called once by the host before
// the start-up chain runs.
void connectStartupLinks(plat::Juggler& juggler);

// Takes every callback back when the host goes, so a later start in the same program (another
// host, a test) finds the tables as a fresh program does rather than reaching a game that is gone.
void disconnectStartupLinks();

// The callback slots still empty after connectStartupLinks, as "Table.slot".
std::vector<std::string> unsetStartupLinks();
