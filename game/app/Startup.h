#pragma once
#include <functional>
#include <memory>
#include <string>

#include "helpers/StartupState.h"

namespace plat {
class DisplayObjectContainer;
class HttpClient;
}
struct ScreenContext;

// The start-up chain: from an empty display tree to a loaded save, one asynchronous step after
// another, each started by the previous one's completion.
class Startup : public StartupState {
public:
    static constexpr const char* stStopFile = "xml/stop.txt";
    static constexpr const char* stTitleStop = "Error";
    static constexpr const char* stMessageStop =
        "You are not connected to the internet, or there is an issue with the game.  Please try again later";

    // Runs the chain once. The container may show the first download pass's screen. callback
    // runs once at the end; never when a step ends the application or halts the chain.
    // The screen manager it makes is the context's.
    static void init(std::function<void()> callback, plat::DisplayObjectContainer* container,
                     std::shared_ptr<ScreenContext> context);
    // Every tab label (with its highlighted form) and every stone at the large scale, which the
    // menus show. Read once the home screen is up, so the player sees it without waiting for
    // them; a menu opened sooner fetches its own.
    static void loadMenuPicturesInBackground();
    // The client that fetches the stop file, handed in by the host, which takes it back (nullptr)
    // before it goes; a fetch still on its way is dropped then.
    static void setHttp(plat::HttpClient* client);
    // Sends the stop file's request now, for the next run of the chain, which then reads its reply
    // instead of asking: the host asks while the window opens.
    static void askStopFileAhead();

    // The stop file lets the game run only when it reads exactly "false": nothing before or
    // after it, not even a line end.
    static bool fStopFileAllowsRun(const std::string& body) { return body == "false"; }
    // The stored save was made at another asset scale (another screen), so every picture has to
    // be fetched again at this one.
    static bool fAssetScaleChanged();
};
