/*
 * Grants sound unconditionally, so callers need not wait for a tap.
 */
#include "platform/app/SoundPermission.h"

namespace plat {

bool fSoundAllowed() { return true; }

}  // namespace plat
