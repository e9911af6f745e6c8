/*
 * Ends the application through one replaceable handler and reads its descriptor from the
 * application folder.
 */
#include "app/NativeAppStartup.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>

#include "app/LangH.h"

#include "platform/files/Files.h"

namespace {

std::function<void()>& exitHandler() {
    static std::function<void()> handler;
    return handler;
}

bool g_fExitRequested = false;

}  // namespace

void NativeAppStartup::exit() {
    // The flag goes up first, so a handler that asks fExitRequested() already sees the request.
    g_fExitRequested = true;
    if (exitHandler()) exitHandler()();
    else std::exit(0);
}

// A newly set handler starts without a pending request; an empty one brings back the process exit.
void NativeAppStartup::setExitHandler(std::function<void()> handler) {
    exitHandler() = std::move(handler);
    g_fExitRequested = false;
}

bool NativeAppStartup::fExitRequested() { return g_fExitRequested; }

std::shared_ptr<const pugi::xml_document> NativeAppStartup::getApplicationDescriptor() {
    auto document = std::make_shared<pugi::xml_document>();
    // The application folder the host was given, as the string table reads it.
    const std::filesystem::path file = std::filesystem::path(LangH::stFolderApp) / "application.xml";
    if (!document->load_file(file.c_str())) return nullptr;
    return document;
}
