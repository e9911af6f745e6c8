#pragma once
#include <cstddef>

namespace plat {

// The listeners of every event dispatcher that are registered and not yet removed: a count that
// grows with each view that forgets to stop listening.
std::size_t cListenerLive();

}  // namespace plat
