#include "view/ScreenContext.h"

#include "platform/app/Engine.h"

plat::Juggler* ScreenContext::juggler() const { return engine ? &engine->juggler() : nullptr; }
