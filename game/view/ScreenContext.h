#pragma once
#include <functional>
#include <memory>

namespace plat {
class Engine;
class Juggler;
}  // namespace plat
class ScreenMan;
class SpriteUI;
class SpriteUISpecial;

// What a screen manager, its scenes, their panels and the HUD are made with, handed in by their
// maker instead of found through globals: the display engine (its stage and juggler), the screen
// manager that switches the scenes and the HUD laid over them. The base game makes one at start-up;
// an event's own screen manager and HUD are another context. A test builds one with what it has.
// Shared by everything made with it, so a delayed call that outlives its view still finds it.
struct ScreenContext {
    // None where a view is built without a display: its fades and delayed calls do not run.
    plat::Engine* engine = nullptr;
    // The screen manager made with this context; none before it is made and after it goes.
    ScreenMan* screens = nullptr;
    // None until the HUD is built.
    std::shared_ptr<SpriteUI> hud;
    // The running event's HUD, over the scenes of its screen manager; none outside events.
    std::shared_ptr<SpriteUISpecial> hudSpecial;
    // Back from the event to the city, for the event HUD's home button in the base edition; set
    // by what enters the event, and checked when the HUD is made.
    std::function<void()> goHomeFromEvent;

    // A context of the running game's engine alone, for a dialog not yet made with one.
    static std::shared_ptr<ScreenContext> ofRunningEngine();

    // The engine's juggler; none without an engine.
    plat::Juggler* juggler() const;
    // The HUD's bottom-bar height; 0 without a HUD.
    double dyBottomBar() const;
};
