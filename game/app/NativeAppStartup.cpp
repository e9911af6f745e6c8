/*
 * Ends the application through a handler the host can replace, and reads the application
 * descriptor from a folder that can be set.
 */
#include "app/NativeAppStartup.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <optional>

#include "platform/files/Files.h"

namespace {

std::function<void()>& exitHandler() {
    static std::function<void()> handler;
    return handler;
}

bool g_fExitRequested = false;

std::optional<std::filesystem::path>& applicationDir() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}

std::filesystem::path defaultApplicationDir() {
    std::filesystem::path dir = plat::Files::defaultAppDir();
    // An empty default becomes the relative path "app", resolved against the working directory.
    return dir.empty() ? "app" : dir;
}

}  // namespace

void NativeAppStartup::exit() {
    // Set before the handler runs, so code called from it already sees the request.
    g_fExitRequested = true;
    // A handler may return, and then so does exit(); callers cannot count on the process ending
    // here.
    if (exitHandler()) exitHandler()();
    else std::exit(0);
}

void NativeAppStartup::setExitHandler(std::function<void()> handler) {
    exitHandler() = std::move(handler);
    g_fExitRequested = false;
}

bool NativeAppStartup::fExitRequested() { return g_fExitRequested; }

std::shared_ptr<const pugi::xml_document> NativeAppStartup::getApplicationDescriptor() {
    const auto dir = applicationDir() ? *applicationDir() : defaultApplicationDir();
    auto document = std::make_shared<pugi::xml_document>();
    // Null stands for a file that is absent or does not parse.
    if (!document->load_file((dir / "application.xml").c_str())) return nullptr;
    return document;
}

void NativeAppStartup::setApplicationDir(std::filesystem::path dir) { applicationDir() = std::move(dir); }
