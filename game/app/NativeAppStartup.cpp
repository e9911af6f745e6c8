#include "app/NativeAppStartup.h"

#include <SDL.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>

#include "app/FileH.h"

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

std::shared_ptr<const pugi::xml_document> NativeAppStartup::getApplicationDescriptor() {
    auto document = std::make_shared<pugi::xml_document>();
    const std::filesystem::path file = FileH::folder(FileH::Folder::App) / "application.xml";
    if (!document->load_file(file.c_str())) return nullptr;
    return document;
}
