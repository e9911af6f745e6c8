#pragma once
#include <functional>

// The native application's few services: keep-awake and ending the application.
class NativeAppStartup {
public:
    static void init();
    // Ends the application at once; saves nothing. The host decides what ending means (the window
    // closes, the driver reports it); until a host sets it, the process exits.
    static void exit();
    static void setExitHandler(std::function<void()> handler);
    static bool fExitRequested();
};
