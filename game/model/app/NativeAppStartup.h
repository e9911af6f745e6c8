#pragma once
#include <functional>
#include <memory>
#include <string_view>

namespace pugi {
class xml_document;
}

// The native application's few services: ending the application and its descriptor. Keeping
// the screen on needs the display, so the engine does that (Engine::keepAwake).
class NativeAppStartup {
public:
    // Ends the application at once; saves nothing. The host decides what ending means (the window
    // closes, the driver reports it); until a host sets it, the process exits.
    static void exit();
    static void setExitHandler(std::function<void()> handler);
    static bool fExitRequested();

    // The application descriptor "application.xml" that ships in the application folder of
    // FileH, the one the host was given; its elements live in kDescriptorNamespace. None when the
    // file is missing or not XML.
    static constexpr std::string_view kDescriptorNamespace = "urn:vornhall:application:1";
    static std::shared_ptr<const pugi::xml_document> getApplicationDescriptor();
};
