/*
 * Selects deferred launch: a task runs only when its result is awaited.
 */
#include "platform/core/Background.h"

namespace plat {

std::launch backgroundLaunch() { return std::launch::deferred; }

}  // namespace plat
