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

// The callback slots still empty after connectStartupLinks, as "Table.slot".
std::vector<std::string> unsetStartupLinks();
