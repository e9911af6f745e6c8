#pragma once
#include <optional>
#include <memory>
#include <string>
#include <utility>

#include "view/helpers/ContextH.h"
#include "platform/core/EventDispatcher.h"

namespace plat {
class Engine;
}  // namespace plat
class Game;

// The entry object: sets up the stage, loads the string table, fixes the logical stage size from
// the asset scale and starts the display tree with `Game` as its root. It also answers the
// application going to the background and coming back.
class MainUITester {
public:
    // The display engine the game runs on; none before the engine starts.
    static inline plat::Engine* engine = nullptr;
    // The application counts as active: false from a deactivation until the next activation's
    // catch-up has finished.
    static inline bool fActivated = true;
    // Display factors: after start-up one of them is 1 and the other at most 1. Content scaled by
    // them has the same scale in both directions.
    static inline double scaleX = 1;
    static inline double scaleY = 1;

    // The logical stage and display factors of a view of w x h device pixels.
    struct Factors {
        double stageWidth = 0;
        double stageHeight = 0;
        double scaleX = 1;
        double scaleY = 1;
    };
    static Factors computeFactors(int scaleLarge, double viewWidth, double viewHeight);
    // A device view as the game takes it: mobile builds turn a landscape view to portrait.
    static std::pair<int, int> viewSize(int width, int height);
    // The mobile builds take the extended profile only on screens wider than 1080 pixels.
    static ContextH::Profile profileFor(int fullScreenWidth);

    explicit MainUITester(plat::Engine& engineIn);
    ~MainUITester();
    MainUITester(const MainUITester&) = delete;
    MainUITester& operator=(const MainUITester&) = delete;

    // The stage has arrived: everything up to the running start-up chain. Returns why the game
    // cannot start (no notices installed, the string table is unreadable), or "" once it has
    // started.
    std::string init();

    void activate();
    void deactivate();
    // Escape: the top dialog goes as its close button (or its only button) would take it; with
    // none open, a desktop game asks whether to quit.
    void escape();

    const std::shared_ptr<Game>& game() const { return _game; }

private:
    void startEngine();
    // What the picture sets, downloads and sounds take from the running engine.
    void connectAssets();
    void onResize();
    // The second half of an activation: new hour and day, then every catch-up since dateSave.
    void catchUpSince(std::optional<double> dateSave);

    plat::Engine& _engine;
    ContextH::Profile _profile = ContextH::Profile::Baseline;
    std::shared_ptr<Game> _game;
    plat::ScopedListener _listenActivate;
    plat::ScopedListener _listenDeactivate;
    plat::ScopedListener _listenResize;
    bool _fCatchUpRunning = false;
    // The mute switches as the player had them before the last deactivation muted both.
    bool _fMuteMusicBefore = false;
    bool _fMuteSoundBefore = false;
};
