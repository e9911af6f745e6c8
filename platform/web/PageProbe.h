#pragma once

namespace plat {

class Engine;

// Lets the page's scripts read what the engine shows: Module._pageProbe() puts the display tree
// (as the test driver's `tree` gives it) with the drawable's size and the stage's place on it into
// Module.probeJson. The browser test reads texts and finds what to tap with it.
void exposeToPage(Engine& engine);

}  // namespace plat
