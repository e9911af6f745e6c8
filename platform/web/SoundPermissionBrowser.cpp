// BrowserPage.js notes the player's first tap or key on the page.
#include "platform/app/SoundPermission.h"

#include <emscripten/emscripten.h>

namespace plat {

bool fSoundAllowed() { return EM_ASM_INT({ return Module.userGestured ? 1 : 0; }) != 0; }

}  // namespace plat
