/*
 * Makes a context around the engine running now, and answers from its optional parts, with null or
 * 0 where one is not set.
 */
#include "view/ScreenContext.h"

#include "app/MainUITester.h"
#include "platform/app/Engine.h"
#include "view/SpriteUI.h"

std::shared_ptr<ScreenContext> ScreenContext::ofRunningEngine() {
    auto context = std::make_shared<ScreenContext>();
    context->engine = MainUITester::engine;
    return context;
}

plat::Juggler* ScreenContext::juggler() const { return engine ? &engine->juggler() : nullptr; }

double ScreenContext::dyBottomBar() const { return hud ? hud->dyBottomHeight() : 0; }
