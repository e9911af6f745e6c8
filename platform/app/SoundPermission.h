#pragma once

namespace plat {

// Whether the device lets the game play sound now. Browsers allow none before the player's first
// tap or key on the page; everywhere else sound may play from the start.
bool fSoundAllowed();

}  // namespace plat
