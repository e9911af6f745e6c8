#include "view/ScreenContext.h"

#include "platform/app/Engine.h"
#include "view/SpriteUI.h"

plat::Juggler* ScreenContext::juggler() const { return engine ? &engine->juggler() : nullptr; }

double ScreenContext::dyBottomBar() const { return hud ? hud->dyBottomHeight() : 0; }
