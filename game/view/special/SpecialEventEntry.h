#pragma once
#include <functional>
#include <memory>

#include "data/commands/CommandResult.h"
#include "data/commands/EventCommands.h"

class Kspecialevent;
class SpriteUISpecial;
struct ScreenContext;

namespace plat {
class DisplayObjectContainer;
}  // namespace plat

// What an event's view library brings when it registers: its HUD, made when the event starts
// with the base game's context (whose way back to the city its home button takes), and put on
// the stage in place of the city's HUD; and, when the event tells its end its own way, its end
// dialog, which calls home once it is closed (the framework's dialog when unset).
struct SpecialEventView {
    std::function<std::shared_ptr<SpriteUISpecial>(Kspecialevent& event, const std::shared_ptr<ScreenContext>& context)>
        makeHud;
    std::function<void(Kspecialevent& event, const EventCommands::Finish& finish, std::function<void()> home)>
        showFinish{};
};

// The base edition's door into the events: fills the framework's download and HUD hooks, enters
// an event in place of the city and comes back, and runs the finish of an event whose window is
// over, once. Installed by the host with the base game's context before the start-up chain.
class SpecialEventEntry {
public:
    static void install(std::shared_ptr<ScreenContext> context, std::shared_ptr<plat::DisplayObjectContainer> root);
    // Also drops an event's own screen manager, so the event's screens and HUD go while the
    // stage they were made on still stands.
    static void uninstall();

    static void setView(Kspecialevent& event, SpecialEventView view);
    // An event's view library links itself in as its model does: a static object of its own
    // hands its registration here, and every install runs it, so the event's view is set
    // wherever the library is linked. The list lives in a function, made at the first call.
    static bool linkView(void (*registration)());
    // The event has a view registered, so it can be shown.
    static bool fHasView(const Kspecialevent& event);

    // Enters the event (or the eligible one) through the enter command; a refusal is shown, as
    // the Go button's is, and answered. Calls back once the event's HUD stands.
    static CommandResult<> gotoEvent(Kspecialevent* event, std::function<void()> callback = {});
    // Back to the city's home screen, forced; refused when no event runs.
    static CommandResult<> goHomeFromEvent(std::function<void()> callback = {});
    // An event whose window is over and whose record is not finished is entered, finished and
    // its end dialog shown; closing the dialog goes home, where the reward artifact's dialog shows. Does nothing when none waits, nor in an
    // event's own edition.
    static void checkFinish();
};
