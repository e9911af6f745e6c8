/*
 * Always asks for a new thread, never for deferred launching.
 */
#include "platform/core/Background.h"

namespace plat {

std::launch backgroundLaunch() { return std::launch::async; }

}  // namespace plat
