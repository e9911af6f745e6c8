/*
 * Hosts the stage on SDL: create builds the engine and open makes its renderer, after which each
 * frame takes input, advances time, runs posted work and, in a window, draws. A headless engine
 * takes its time from a virtual clock moved by step, and draws into a surface in memory when
 * asked. Pointer positions are turned into stage coordinates before they reach the touch
 * processor, while keys, text and application events are dispatched on the stage. lastTime_ links
 * the frames, since each one's elapsed time is measured from it.
 */
#include "platform/app/Engine.h"

#include <SDL_image.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/core/MainThreadQueue.h"
#include "platform/display/Painter.h"
#include "platform/input/KeyInfo.h"

namespace plat {

namespace {
constexpr int kMouseTouchId = 0;

// Which display the session should have had, for the message when there is none.
std::string missingDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // An empty variable counts as unset. With DISPLAY=:0 and WAYLAND_DISPLAY=wayland-0 both set,
    // the result is "cannot reach DISPLAY=:0 nor WAYLAND_DISPLAY=wayland-0".
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    std::string named;
    if (x11 && *x11) named = std::string("DISPLAY=") + x11;
    if (wayland && *wayland) named += (named.empty() ? "" : " nor ") + std::string("WAYLAND_DISPLAY=") + wayland;
    return "cannot reach " + named;
}

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

Result<std::unique_ptr<Engine>> Engine::create(const EngineOptions& options) {
    if (options.pixelWidth <= 0 || options.pixelHeight <= 0) return Error{"engine needs a positive pixel size"};
    // Owned from here on, so when open fails halfway the destructor releases what it had already
    // made.
    std::unique_ptr<Engine> engine(new Engine(options));
    if (auto opened = engine->open(); !opened) return Error{opened.error()};
    return engine;
}

Engine::Engine(const EngineOptions& options)
    : options_(options),
      fonts_(std::make_shared<FontRegistry>()),
      stage_(std::make_shared<Stage>(options.pixelWidth, options.pixelHeight)),
      touches_(*stage_) {
    if (isHeadless()) {
        auto clock = std::make_unique<VirtualClock>();
        virtualClock_ = clock.get();
        clock_ = std::move(clock);
    } else {
        clock_ = std::make_unique<RealClock>();
    }
}

Result<void> Engine::open() {
    if (isHeadless()) {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, options_.pixelWidth, options_.pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!target_) return Error{std::string("cannot make the headless picture: ") + SDL_GetError()};
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        if (!renderer_) return Error{std::string("cannot make the software renderer: ") + SDL_GetError()};
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
            return Error{std::string("cannot start SDL video: ") + SDL_GetError()};
        // Set as soon as SDL has started, so that the destructor shuts it down even if a later
        // step fails.
        sdlVideo_ = true;
        if (auto shown = checkDisplay(); !shown) return shown;
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.pixelWidth, options_.pixelHeight,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return Error{std::string("cannot open the window: ") + SDL_GetError()};
        Uint32 flags = SDL_RENDERER_ACCELERATED | (options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        renderer_ = SDL_CreateRenderer(window_, -1, flags);
        // Machines without a usable GPU still run the game, drawn in software.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) return Error{std::string("cannot make a renderer: ") + SDL_GetError()};
    }
    rendererAlive_ = std::make_shared<int>(0);
    updatePixelSize();
    // Read last, so the time spent opening the window is not charged to the first frame.
    lastTime_ = clock_->now();
    return {};
}

Result<void> Engine::checkDisplay() const {
    // With no display SDL falls back to drivers that draw nowhere, and the game would run unseen.
    // Those stay allowed when asked for by name (SDL_VIDEODRIVER=dummy), as tests and servers do.
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = lowered(current ? current : "");
    if (driver != "offscreen" && driver != "dummy") return {};
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // A substring search, because the hint may list several drivers: "x11,dummy" lets dummy
    // through.
    if (asked && lowered(asked).find(driver) != std::string::npos) return {};
    return Error{"cannot open the window: no display (" + missingDisplay() + ")"};
}

Engine::~Engine() {
    // Pictures the game still holds outlive the renderer; their uploads die with it, which this
    // token tells them.
    rendererAlive_.reset();
    // The renderer goes first, since it still refers to the surface or window it draws on.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

void Engine::updatePixelSize() {
    int w = options_.pixelWidth, h = options_.pixelHeight;
    // On a high-DPI display the output can have more pixels than the window's nominal size. If SDL
    // can't tell, the requested size stands in.
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        w = options_.pixelWidth;
        h = options_.pixelHeight;
    }
    pixelWidth_ = w;
    pixelHeight_ = h;
}

Viewport Engine::viewport() const {
    if (viewWidth_ > 0 && viewHeight_ > 0)
        return Viewport::fitStretched(stage_->stageWidth(), stage_->stageHeight(), viewWidth_, viewHeight_,
                                      pixelWidth_, pixelHeight_);
    return Viewport::fit(stage_->stageWidth(), stage_->stageHeight(), pixelWidth_, pixelHeight_);
}

void Engine::setStretchedView(double viewWidth, double viewHeight) {
    viewWidth_ = viewWidth;
    viewHeight_ = viewHeight;
}

Point Engine::windowToPixels(double x, double y) const {
    // Mouse events count in window units: in a window 540 wide with 1080 pixels across, x 100
    // becomes 200. With no window, or one of zero size, the position passes through and nothing is
    // divided by zero.
    if (!window_) return {x, y};
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww <= 0 || wh <= 0) return {x, y};
    return {x * pixelWidth_ / ww, y * pixelHeight_ / wh};
}

bool Engine::runFrame() {
    if (!isHeadless()) pollEvents();
    double now = clock_->now();
    double elapsed = now - lastTime_;
    // Moved on even while stopped, so that span is dropped instead of reaching advance as one
    // jump.
    lastTime_ = now;
    if (running_) advance(elapsed);
    drainPosted();
    if (running_ && !isHeadless()) render();
    runAfterFrame();
    return !quitRequested_;
}

void Engine::step(double seconds) {
    // The clock moves before it is read, so the elapsed time below includes this step. In a
    // windowed engine there is no virtual clock, the argument has no effect and real time is used.
    if (virtualClock_) virtualClock_->advance(seconds);
    double now = clock_->now();
    double elapsed = now - lastTime_;
    lastTime_ = now;
    if (running_) advance(elapsed);
    drainPosted();
    runAfterFrame();
}

template <class F>
void Engine::guarded(F&& work) {
    if (!errorHandler_) {
        work();
        return;
    }
    try {
        work();
    } catch (const std::exception& e) {
        errorHandler_(e.what());
    } catch (...) {
        errorHandler_("unknown error");
    }
}

void Engine::advance(double seconds) {
    // Guarded apart, so with a handler set a failing animation does not cost the listeners their
    // frame event. They run second and see the animated values.
    guarded([&] { juggler_.advanceTime(seconds); });
    guarded([&] { stage_->dispatchEventWith(events::kEnterFrame, false, seconds); });
}

void Engine::drainPosted() {
    if (!errorHandler_) {
        MainThreadQueue::instance().drain();
        return;
    }
    MainThreadQueue::instance().drain([this](const std::exception& e) { errorHandler_(e.what()); });
}

// The list is swapped out before the loop, because a task that calls afterNextFrame would
// otherwise grow the vector being walked and could invalidate the iteration.
void Engine::runAfterFrame() {
    // Tasks added while these run wait for the frame after.
    for (auto& task : std::exchange(afterFrame_, {})) guarded(task);
}

void Engine::keepAwake() { SDL_DisableScreenSaver(); }

void Engine::openUrl(const std::string& url) { SDL_OpenURL(url.c_str()); }

void Engine::start() {
    // Starting an engine that already runs must not reset lastTime_, or the time since the last
    // frame would be lost.
    if (running_) return;
    running_ = true;
    lastTime_ = clock_->now();
}

void Engine::stop() { running_ = false; }

void Engine::activate() {
    if (active_) return;
    active_ = true;
    guarded([&] { stage_->dispatchEventWith(events::kActivate); });
}

void Engine::deactivate() {
    if (!active_) return;
    active_ = false;
    guarded([&] {
        // Held touches are ended first, since their release may never arrive once the application
        // is in the background.
        touches_.cancelAll(clock_->now());
        stage_->dispatchEventWith(events::kDeactivate);
    });
}

void Engine::tap(Point stagePosition) {
    // Apart, so the finger is lifted even when the press fails.
    const double now = clock_->now();
    // Uses the mouse's id with one timestamp for both halves, so the press lasts zero seconds. The
    // position is already in stage coordinates and needs no conversion.
    guarded([&] { touches_.began(0, stagePosition, now); });
    guarded([&] { touches_.ended(0, stagePosition, now); });
}

void Engine::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
}

void Engine::handleEvent(const SDL_Event& event) {
    // Each event has its own guard, so with a handler set one that fails does not keep the rest of
    // the queue from being handled.
    guarded([&] { dispatchSdlEvent(event); });
}

void Engine::dispatchSdlEvent(const SDL_Event& event) {
    double now = clock_->now();
    switch (event.type) {
        case SDL_QUIT:
            stage_->dispatchEventWith(events::kQuit);
            quitRequested_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND: deactivate(); break;
        case SDL_APP_DIDENTERFOREGROUND: activate(); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Comes before the event, so a listener that asks for viewport() gets the new
                    // size.
                    updatePixelSize();
                    stage_->dispatchEventWith(events::kResize, false, ResizeInfo{pixelWidth_, pixelHeight_});
                    break;
                case SDL_WINDOWEVENT_MINIMIZED: deactivate(); break;
                case SDL_WINDOWEVENT_RESTORED: activate(); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: touches_.cancelAll(now); break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Fingers arrive as finger events; SDL's mouse copies of them would count every tap twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            {
                Point at = pixelsToStage(windowToPixels(event.button.x, event.button.y));
                if (event.type == SDL_MOUSEBUTTONDOWN)
                    touches_.began(kMouseTouchId, at, now);
                else
                    touches_.ended(kMouseTouchId, at, now);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            {
                const Point at = pixelsToStage(windowToPixels(event.motion.x, event.motion.y));
                if (touches_.isDown(kMouseTouchId)) touches_.moved(kMouseTouchId, at, now);
                else touches_.hovered(at);
            }
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // SDL counts turns away from the user as positive, unless the system flips them.
            double notches = -static_cast<double>(event.wheel.preciseY);
            // A turn away from the user reports preciseY 1 and gives -1 notches. On a flipped
            // system the same turn reports -1, which gives 1 above and is negated back to -1.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            touches_.wheel(pixelsToStage(windowToPixels(event.wheel.mouseX, event.wheel.mouseY)), notches);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Masking leaves 30 bits and adding 1 keeps 0 for the mouse, so ids run from 1 to
            // 0x40000000 and fit an int.
            int id = 1 + static_cast<int>(event.tfinger.fingerId & 0x3FFFFFFF);
            // SDL gives finger positions as fractions of the window, so 0.5 across 1080 pixels is
            // 540 and windowToPixels is not needed.
            Point at = pixelsToStage({event.tfinger.x * pixelWidth_, event.tfinger.y * pixelHeight_});
            if (event.type == SDL_FINGERDOWN)
                touches_.began(id, at, now);
            else if (event.type == SDL_FINGERMOTION)
                touches_.moved(id, at, now);
            else
                touches_.ended(id, at, now);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyInfo key{event.key.keysym.sym, event.key.keysym.mod, event.key.repeat != 0};
            stage_->dispatchEventWith(event.type == SDL_KEYDOWN ? events::kKeyDown : events::kKeyUp, false, key);
            break;
        }
        case SDL_TEXTINPUT: stage_->dispatchEventWith(events::kTextInput, false, std::string(event.text.text)); break;
        default: break;
    }
}

void Engine::render() {
    Viewport view = viewport();
    // A 540 by 960 stage fitted uniformly into 1080 by 2160 pixels has scale 2 and offsetY 120, so
    // the clip is 1080 by 1920 at (0, 120), with a bar of 120 above and below.
    SDL_Rect clip{static_cast<int>(std::lround(view.offsetX)), static_cast<int>(std::lround(view.offsetY)),
                  static_cast<int>(std::lround(stage_->stageWidth() * view.scaleX)),
                  static_cast<int>(std::lround(stage_->stageHeight() * view.scaleY))};
    const Matrix toPixels = view.stageToPixels();
    // What an opaque picture covers from edge to edge (a scene's background) is never seen: neither
    // the stage's fill nor anything drawn before it is drawn.
    const DisplayObject* cover = stage_->opaqueCover(
        toPixels, 1.0, Rect{static_cast<double>(clip.x), static_cast<double>(clip.y), static_cast<double>(clip.w),
                            static_cast<double>(clip.h)});
    const bool fLetterboxed = clip.x > 0 || clip.y > 0 || clip.w < pixelWidth_ || clip.h < pixelHeight_;
    // The clear can be skipped only when a covering picture exists and there are no bars;
    // otherwise the bars would keep whatever the buffer held.
    if (!cover || fLetterboxed) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_RenderSetClipRect(renderer_, &clip);
    if (!cover) {
        Color background = stage_->color();
        SDL_SetRenderDrawColor(renderer_, redOf(background), greenOf(background), blueOf(background), 255);
        // The background is opaque, so blending it changes no pixel; the software renderer would still
        // blend every one of them. The painter sets blending back for what it draws.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &clip);
    }
    {
        Painter painter(renderer_, rendererAlive_);
        painter.skipUntil(cover);
        stage_->render(painter, toPixels, 1.0);
        // Batched drawing must reach SDL while the clip is still set, and before the calls are
        // counted.
        painter.flush();
        lastDrawCalls_ = painter.drawCalls();
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // A headless renderer has nothing to present; the flush carries out SDL's queued commands so
    // that target_ holds the finished picture.
    if (isHeadless())
        SDL_RenderFlush(renderer_);
    else
        SDL_RenderPresent(renderer_);
}

// The caller owns the surface and must free it. Null means failure, with the reason left in
// SDL_GetError.
SDL_Surface* Engine::readPixels() {
    if (isHeadless()) {
        render();
        return SDL_DuplicateSurface(target_);
    }
    // The back buffer is undefined after present: draw again and read before presenting.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth_, pixelHeight_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return nullptr;
    render();
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        SDL_FreeSurface(shot);
        return nullptr;
    }
    return shot;
}

Result<void> Engine::screenshot(const std::string& path) {
    SDL_Surface* shot = readPixels();
    if (!shot) return Error{std::string("cannot read the drawn picture: ") + SDL_GetError()};
    // Written beside the destination so that the rename stays within one file system and replaces
    // an older picture only once the new one is complete.
    std::string partial = path + ".partial";
    int failed = IMG_SavePNG(shot, partial.c_str());
    SDL_FreeSurface(shot);
    std::error_code ec;
    if (failed != 0) {
        std::filesystem::remove(partial, ec);
        return Error{"cannot write " + path + ": " + IMG_GetError()};
    }
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        std::filesystem::remove(partial, ec);
        return Error{"cannot write " + path + ": " + ec.message()};
    }
    return {};
}

std::uint32_t Engine::pixelAt(int x, int y) const {
    if (!target_ || x < 0 || y < 0 || x >= target_->w || y >= target_->h) return 0;
    // Rows are pitch bytes apart, which may exceed width times 4. With a pitch of 2160, x 2 and y
    // 3 give byte 3 * 2160 + 2 * 4 = 6488.
    const auto* row = static_cast<const std::uint8_t*>(target_->pixels) + static_cast<std::ptrdiff_t>(y) * target_->pitch;
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
    return pixel;
}

}  // namespace plat
