#pragma once
#include <cstddef>

// How many listen to the shared one-second timer now. Kept apart from TimerGlobalSeconds.h, which
// nearly every file includes, for the few that watch the count: a growing one is a leak.
std::size_t cSecondListener();
