#pragma once

namespace plat {
class Juggler;
}

// Answers what the event hub asks of the game around it (editions, settings, amounts, sounds)
// and gives it the frame loop's delayed calls.
void connectHubHooks(plat::Juggler& juggler);
