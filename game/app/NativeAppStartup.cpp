#include "app/NativeAppStartup.h"

#include <SDL.h>

#include <cstdlib>

namespace {

std::function<void()>& exitHandler() {
    static std::function<void()> handler;
    return handler;
}

bool g_fExitRequested = false;

}  // namespace

void NativeAppStartup::init() { SDL_DisableScreenSaver(); }

void NativeAppStartup::exit() {
    g_fExitRequested = true;
    if (exitHandler()) exitHandler()();
    else std::exit(0);
}

void NativeAppStartup::setExitHandler(std::function<void()> handler) {
    exitHandler() = std::move(handler);
    g_fExitRequested = false;
}

bool NativeAppStartup::fExitRequested() { return g_fExitRequested; }
