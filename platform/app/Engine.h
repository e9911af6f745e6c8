#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Viewport.h"
#include "platform/core/Clock.h"
#include "platform/core/Result.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/input/TouchProcessor.h"

namespace plat {

struct EngineOptions {
    enum class Mode {
        Windowed,  // SDL window, accelerated renderer (software when none), vsync, real clock
        Headless,  // no window: software renderer into a picture in memory, virtual clock
    };
    Mode mode = Mode::Windowed;
    std::string title = "Game";
    // Window size, or the device's screen in pixels when headless (portrait: width < height).
    int pixelWidth = 540;
    int pixelHeight = 960;
    bool vsync = true;
};

// The host of the display tree: owns the stage, the juggler, the clock, the fonts, the touch
// processor and the renderer, and runs frames.
//
// One frame: read SDL events (quit, resize, minimise and restore, mouse, wheel and fingers, keys, text),
// advance the juggler by the clock's elapsed time, run the work posted to MainThreadQueue, draw.
// Application events arrive on the stage: events::kResize, kActivate, kDeactivate, kKeyDown,
// kKeyUp, kTextInput, kQuit.
//
// Stopping the frame loop (the game does so when sent to the background) freezes the juggler and
// drawing; time that passes while stopped is not replayed on start. Events and posted work still run,
// so the activation that restarts the loop can arrive.
class Engine {
public:
    static Result<std::unique_ptr<Engine>> create(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& sharedStage() const { return stage_; }
    Juggler& juggler() { return juggler_; }
    Clock& clock() { return *clock_; }
    // The clock of a headless engine; nullptr when windowed.
    VirtualClock* virtualClock() { return virtualClock_; }
    const std::shared_ptr<FontRegistry>& fonts() const { return fonts_; }
    TouchProcessor& touches() { return touches_; }
    bool isHeadless() const { return options_.mode == EngineOptions::Mode::Headless; }

    // Runs frames until quit (windowed); returns at once when headless.
    void run();
    // One whole frame, drawn when windowed; false once quit was asked for.
    bool runFrame();
    // Headless: moves the clock exactly `seconds` and runs one frame without drawing.
    void step(double seconds);
    // Runs the task once the next frame has been drawn (headless: at the end of the next step),
    // for work that nothing on that frame shows.
    void afterNextFrame(std::function<void()> task) { afterFrame_.push_back(std::move(task)); }
    // Draws the stage now (headless: into the picture in memory).
    void render();
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void start();
    void stop();
    bool isRunning() const { return running_; }
    // The screen stays on while the application runs.
    void keepAwake();
    // Hands the address to the system's browser.
    static void openUrl(const std::string& url);

    // Raise events::kActivate / kDeactivate once per change; also called for SDL's window events.
    void activate();
    void deactivate();
    bool isActive() const { return active_; }

    // Where the application's work begins (each input or window event, each frame's animations and
    // frame listeners, each posted task, a driver's tap) an error that escapes goes here instead of
    // ending the process. Without a handler errors propagate.
    using ErrorHandler = std::function<void(const std::string& what)>;
    void setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }

    // Feeds one SDL event as if it had been read from the queue (tests inject input this way).
    void handleEvent(const SDL_Event& event);
    // A tap at a point of the logical stage, as the test driver does.
    void tap(Point stagePosition);

    // Size of the drawable area in pixels.
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    Viewport viewport() const;
    // From now on the logical stage is stretched per direction onto a view of this shape, fitted
    // into the pixels (Viewport::fitStretched); until then it is fitted uniformly.
    void setStretchedView(double viewWidth, double viewHeight);
    Point pixelsToStage(Point pixel) const { return viewport().pixelsToStage(pixel); }

    // Draws the stage and writes it as PNG, through a temporary file so a failure leaves no partial
    // picture behind.
    Result<void> screenshot(const std::string& path);
    // Headless: the last drawn picture's pixel as 0xAARRGGBB (0 outside it).
    std::uint32_t pixelAt(int x, int y) const;
    int lastDrawCalls() const { return lastDrawCalls_; }

private:
    explicit Engine(const EngineOptions& options);
    Result<void> open();
    // Refuses a window that no one would see.
    Result<void> checkDisplay() const;
    void pollEvents();
    void dispatchSdlEvent(const SDL_Event& event);
    void advance(double seconds);
    void drainPosted();
    void runAfterFrame();
    template <class F>
    void guarded(F&& work);
    void updatePixelSize();
    Point windowToPixels(double x, double y) const;
    SDL_Surface* readPixels();

    EngineOptions options_;
    bool sdlVideo_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;
    std::shared_ptr<int> rendererAlive_;
    std::unique_ptr<Clock> clock_;
    VirtualClock* virtualClock_ = nullptr;
    std::shared_ptr<FontRegistry> fonts_;
    std::shared_ptr<Stage> stage_;
    Juggler juggler_;
    TouchProcessor touches_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    double viewWidth_ = 0;
    double viewHeight_ = 0;
    double lastTime_ = 0;
    bool running_ = true;
    bool active_ = true;
    bool quitRequested_ = false;
    int lastDrawCalls_ = 0;
    ErrorHandler errorHandler_;
    std::vector<std::function<void()>> afterFrame_;
};

}  // namespace plat
