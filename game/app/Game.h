#pragma once
#include <memory>

#include "platform/display/DelayedCall.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace plat {
class Engine;
class Quad;
}  // namespace plat
class SpriteUI;
struct ScreenContext;

// The root of the display tree. Shows the loading label while the start-up chain runs, then
// builds the HUD and opens the first screen. Scaled by the entry object's display factors, so its
// space is the logical stage of StageHelper.
class Game : public plat::Sprite {
public:
    // The root once it exists; none before the engine has started it.
    static inline Game* inst = nullptr;

    static std::shared_ptr<Game> create(plat::Engine& engine);
    // Starts reading the game's bitmap fonts on a thread of their own, before the window opens,
    // so the game finds them read when it registers them.
    static void prefetchFonts();
    explicit Game(plat::Engine& engine);
    ~Game() override;

    // The base game's screen context: this engine, the screen manager the start-up makes and the
    // HUD once built.
    const std::shared_ptr<ScreenContext>& context() const { return _context; }

    // The white "Getting Time..." cover while the server time is fetched again; each showing
    // builds a new one.
    void showGettingTime();
    void removeGettingTime();
    // Removes the cover now, or once the root exists.
    static void removeGettingTimeWhenRooted();

    // The loading label while start-up runs; none once the first screen is open.
    const std::shared_ptr<plat::TextField>& labelLoading() const { return _labelLoading; }

    std::string typeName() const override { return "Game"; }

private:
    void setup();
    void redrawLoading();
    void removeLoading();
    void onStartupDone();
    // Once, after the home screen's first frame: the second download pass, then the achievements.
    void startAfterHomeScreen();
    void startSecondDownload(const std::shared_ptr<SpriteUI>& hud);
    void startAchievements(const std::shared_ptr<SpriteUI>& hud);

    plat::Engine& _engine;
    std::shared_ptr<ScreenContext> _context;
    std::shared_ptr<plat::TextField> _labelLoading;
    std::shared_ptr<plat::DelayedCall> _timerDots;
    int _cdot = 0;
    std::shared_ptr<plat::Quad> _quadBlock;
    std::weak_ptr<SpriteUI> _hud;
    bool _afterHomeAsked = false;
    std::shared_ptr<plat::DelayedCall> _callAfterHomeFallback;
    static constexpr double secondsAfterHomeFallback = 3;
    std::shared_ptr<plat::DisplayObjectContainer> _spriteGettingTime;
    plat::ScopedListener _listenButton;
};
