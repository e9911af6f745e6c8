#pragma once
#include <future>

namespace plat {

// How work that merely runs ahead (reading files before they are asked for) is launched: on a
// thread of its own natively; in the browser, which gives the page one thread, when it is taken.
std::launch backgroundLaunch();

}  // namespace plat
