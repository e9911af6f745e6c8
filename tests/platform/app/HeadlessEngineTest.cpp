/*
 * Exercises the display engine from outside: small trees are put on the stage, the engine is
 * driven by render, step, tap, runFrame or raw SDL events, and the result is read from pixels,
 * positions, logged events, draw counts or tree dumps. Pixels show the last render, so a tree has
 * to be rendered before it is probed. Headless engines move in time only as far as step() tells
 * them, which makes animation results exact. Posted work goes through the one MainThreadQueue of
 * the process, not through an engine, so a task waits there until some engine runs a frame.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/Engine.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Inspection.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureSource.h"
#include "platform/display/Texture.h"
#include "platform/input/KeyInfo.h"
#include "support/TempDir.h"

namespace {

using plat::Engine;
using plat::EngineOptions;

// The size is in device pixels. A test sets the logical size separately with setStageSize, and the
// ratio of the two gives the drawing scale.
std::unique_ptr<Engine> headless(int w, int h) {
    auto engine = Engine::create(EngineOptions{.mode = EngineOptions::Mode::Headless, .pixelWidth = w, .pixelHeight = h});
    if (!engine) ADD_FAILURE() << engine.error();
    return std::move(*engine);
}

// Drops the alpha byte, so that a pixel read back can be compared with the 0xRRGGBB colours the
// tree was given.
std::uint32_t rgb(std::uint32_t argb) { return argb & 0xFFFFFF; }

// Within a few steps per channel: the software renderer's blending rounds.
bool near(std::uint32_t actual, std::uint32_t expected, int slack = 3) {
    // Blue, green and red are compared apart, so that a step in one channel cannot carry into the
    // next. With the usual slack of 3, 0x40 accepts 0x3D to 0x43.
    for (int shift : {0, 8, 16}) {
        int a = static_cast<int>((actual >> shift) & 0xFF), e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > slack) return false;
    }
    return true;
}

TEST(HeadlessEngine, DrawsKnownColoursWithRotationAlphaAndTheStageScale) {
    auto engine = headless(200, 400);  // a portrait device
    auto& stage = engine->stage();
    stage.setStageSize(100, 200);        // the game's logical size: drawn at twice the size
    stage.setColor(0x000080);

    auto red = std::make_shared<plat::Quad>(50, 50, 0xFF0000);
    stage.addChild(red);
    auto group = std::make_shared<plat::Sprite>();
    group->setPosition(75, 25);
    // Turned by 45 degrees, the 20 x 20 square has its corners straight right, left, above and
    // below, 10 x 1.414 = 14.1 units from the centre.
    group->setRotation(std::numbers::pi / 4);
    auto green = std::make_shared<plat::Quad>(20, 20, 0x00FF00);
    // Puts the quad's centre on the group's origin, so the group's rotation turns it in place
    // instead of swinging it around a corner.
    green->setPivot(10, 10);
    group->addChild(green);
    stage.addChild(group);
    // Over the stage colour 0x000080 a quarter of white gives 0.25 x 255 = 64 (0x40) in red and
    // green, and 0.75 x 128 + 64 = 160 (0xA0) in blue: the 0x4040A0 probed below.
    auto half = std::make_shared<plat::Sprite>();
    half->setAlpha(0.5);
    auto white = std::make_shared<plat::Quad>(40, 40, 0xFFFFFF);
    white->setAlpha(0.5);  // alpha multiplies down the tree: 0.25 in the end
    white->setPosition(0, 100);
    half->addChild(white);
    stage.addChild(half);
    auto mirrored = std::make_shared<plat::Quad>(20, 20, 0xFFFF00);  // drawn as triangles, not blitted
    mirrored->setPosition(100, 150);
    // Flips the quad about its own left edge, so it covers units 80 to 100 across and 150 to 170
    // down: pixels 160 to 200 and 300 to 340. The probes at x 155 and y 345 lie just outside.
    mirrored->setScaleX(-1);
    stage.addChild(mirrored);

    engine->render();
    // Probes are in pixels, twice the stage units. The one 19 pixels right of and above the green
    // centre is 9.5 units off each way: inside an unturned square, which reaches 10, but outside
    // the turned one, where the two offsets together may reach only 14.1.
    struct Probe {
        int x, y;
        std::uint32_t expected;
        const char* what;
    } probes[] = {
        {20, 20, 0xFF0000, "red quad"},
        {150, 50, 0x00FF00, "centre of the turned green quad"},
        // 12 units right of the centre: inside the turned square (reaches 14.1), outside an unturned one.
        {150 + 24, 50, 0x00FF00, "corner of the turned green quad"},
        {150 + 19, 50 - 19, 0x000080, "where an unturned quad's corner would be"},
        {40, 240, 0x4040A0, "white at a quarter over the stage colour"},
        {190, 390, 0x000080, "stage colour"},
        {170, 320, 0xFFFF00, "mirrored quad left of its origin"},
        {162, 338, 0xFFFF00, "mirrored quad's far corner"},
        {170, 345, 0x000080, "below the mirrored quad"},
        {155, 320, 0x000080, "beyond the mirrored quad's far edge"},
    };
    for (const auto& p : probes)
        EXPECT_TRUE(near(rgb(engine->pixelAt(p.x, p.y)), p.expected))
            << p.what << ": got " << std::hex << rgb(engine->pixelAt(p.x, p.y));
}

TEST(HeadlessEngine, LetterboxesAStageOfAnotherShapeAndTintsImages) {
    auto engine = headless(300, 300);
    // The smaller ratio decides the scale: 300 / 100 = 3 across, 300 / 200 = 1.5 down, so 1.5 is
    // used and the whole stage stays in view.
    engine->stage().setStageSize(100, 200);  // drawn 150 x 300, centred: bars of 75 pixels
    engine->stage().setColor(0xFFFFFF);
    auto source = plat::TextureSource::blank(4, 4);
    SDL_FillRect(source->surface(), nullptr, 0xFFFFFFFF);
    auto image = std::make_shared<plat::Image>(plat::Texture::fromSource(source, 0.1));  // 40 x 40 units
    // The tint multiplies the texture's colours, so white pixels come out as the tint itself.
    image->setColor(0x00FF00);
    engine->stage().addChild(image);
    engine->render();
    EXPECT_TRUE(near(rgb(engine->pixelAt(10, 150)), 0x000000)) << "left bar";
    EXPECT_TRUE(near(rgb(engine->pixelAt(80, 10)), 0x00FF00)) << "tinted image";
    EXPECT_TRUE(near(rgb(engine->pixelAt(200, 200)), 0xFFFFFF)) << "stage";
    // Pixel 75 is where the left bar ends, so it maps to stage x 0; 300 pixels down divided by 1.5
    // is the stage's lower edge, 200.
    EXPECT_NEAR(engine->pixelsToStage({75, 0}).x, 0, 1e-9);
    EXPECT_NEAR(engine->pixelsToStage({225, 300}).y, 200, 1e-9);
}

TEST(HeadlessEngine, ScreenshotIsAReadablePngAndBadPathsFailCleanly) {
    auto engine = headless(64, 128);
    engine->stage().setColor(0xFF8000);
    const testsupport::TempDir dir;
    const std::filesystem::path& folder = dir.path();
    auto path = (folder / "shot.png").string();
    auto written = engine->screenshot(path);
    ASSERT_TRUE(written) << written.error();
    // Loaded with SDL_image and not through the engine, so the file is judged as any other reader
    // would see it.
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 64);
    EXPECT_EQ(back->h, 128);
    // The loaded picture may have another pixel layout. Converted to ARGB8888, its first four
    // bytes copy into one integer laid out as rgb() expects.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_ARGB8888, 0);
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, argb->pixels, 4);
    EXPECT_TRUE(near(rgb(pixel), 0xFF8000));
    SDL_FreeSurface(argb);
    SDL_FreeSurface(back);
    // A missing folder is reported as a failure and is not created on the way.
    EXPECT_FALSE(engine->screenshot((folder / "no-such-folder" / "shot.png").string()));
    EXPECT_FALSE(std::filesystem::exists(folder / "no-such-folder"));
}

TEST(HeadlessEngine, StepsAdvanceTimeExactlyAndStoppingFreezesTheLoop) {
    auto engine = headless(100, 100);
    auto quad = std::make_shared<plat::Quad>(1, 1);
    engine->stage().addChild(quad);
    // The tween runs evenly: 100 units in one second, so each quarter of a second moves the quad
    // by 25.
    engine->juggler().tween(quad, 1.0, {{plat::TweenProperty::X, 100}});
    int posted = 0;
    plat::MainThreadQueue::instance().post([&] { ++posted; });
    engine->step(0.25);
    EXPECT_DOUBLE_EQ(quad->x(), 25);
    EXPECT_EQ(posted, 1);  // the frame ran the posted work
    engine->stop();
    engine->step(10);  // time passes while stopped: nothing moves, and it is not replayed later
    EXPECT_DOUBLE_EQ(quad->x(), 25);
    engine->start();
    engine->step(0.25);
    EXPECT_DOUBLE_EQ(quad->x(), 50);
    // The clock counts the stopped stretch too, 0.25 + 10 + 0.25, while the animation advanced by
    // only 0.5 in all.
    EXPECT_DOUBLE_EQ(engine->clock().now(), 10.5);
}

// Each place where work begins hands an escaping error to the handler, and the work after it still
// runs: the other posted tasks, the other animations, the next frames and taps.
TEST(HeadlessEngine, AnErrorEscapingATapAFrameOrAPostedTaskGoesToTheHandler) {
    auto engine = headless(100, 100);
    auto quad = std::make_shared<plat::Quad>(100, 100);
    engine->stage().addChild(quad);
    std::vector<std::string> errors;
    engine->setErrorHandler([&](const std::string& what) { errors.push_back(what); });
    int cTouch = 0;
    quad->addEventListener(plat::events::kTouch, [&](plat::Event&) {
        ++cTouch;
        throw std::runtime_error("tap");
    });
    engine->tap({50, 50});
    EXPECT_GT(cTouch, 0);
    int cPosted = 0;
    plat::MainThreadQueue::instance().post([] { throw std::runtime_error("posted"); });
    plat::MainThreadQueue::instance().post([&] { ++cPosted; });
    // Falls due within the first step, and was added before the tween below, so an error that
    // broke off the juggler's round would leave the tween behind and its quad short of 50.
    engine->juggler().delayCall(0.1, [] { throw std::runtime_error("delayed"); });
    auto moved = std::make_shared<plat::Quad>(1, 1);
    engine->stage().addChild(moved);
    engine->juggler().tween(moved, 1.0, {{plat::TweenProperty::X, 100}});
    engine->step(0.25);
    engine->step(0.25);
    EXPECT_EQ(cPosted, 1) << "the next task still ran";
    EXPECT_DOUBLE_EQ(moved->x(), 50) << "the juggler goes on after the error";
    // A tap sends two touches, a press and a lift, and each one throws. The delayed call is
    // reported before the posted task although it was queued later, because a step advances the
    // juggler before it runs the posted work.
    EXPECT_EQ(errors, (std::vector<std::string>{"tap", "tap", "delayed", "posted"})) << "the press and the lift";

    // An empty function takes the handler away again, and the listener's error then reaches
    // whoever called tap.
    engine->setErrorHandler({});
    EXPECT_THROW(engine->tap({50, 50}), std::runtime_error) << "without a handler errors propagate";
}

TEST(HeadlessEngine, SdlInputBecomesTouchesKeysAndLifecycleEvents) {
    auto engine = headless(200, 200);
    engine->stage().setStageSize(100, 100);  // two pixels per unit
    auto button = plat::Button::fromQuad(20, 20, 0xFF0000);
    button->setPosition(40, 40);
    engine->stage().addChild(button);
    std::vector<std::string> log;
    auto record = [&](const char* type) {
        // The pointer type is copied because record's parameter is gone by the time an event
        // arrives; the log is shared by reference and outlives the listeners' use.
        engine->stage().addEventListener(type, [&log, type](plat::Event& e) {
            std::string entry = type;
            // dataAs gives null when the event carries something else, so an entry grows only by
            // the payload it really has.
            if (auto* key = e.dataAs<plat::KeyInfo>()) entry += key->key == SDLK_ESCAPE ? ":escape" : ":key";
            if (auto* text = e.dataAs<std::string>()) entry += ":" + *text;
            if (auto* size = e.dataAs<plat::ResizeInfo>())
                entry += ":" + std::to_string(size->pixelWidth) + "x" + std::to_string(size->pixelHeight);
            log.push_back(entry);
        });
    };
    // All are heard on the stage, so the button's triggered event has to bubble up to it.
    for (const char* type : {plat::events::kTriggered, plat::events::kKeyDown, plat::events::kTextInput,
                             plat::events::kActivate, plat::events::kDeactivate, plat::events::kResize,
                             plat::events::kQuit})
        record(type);

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;  // stage (50, 50): on the button
    e.button.y = 100;
    engine->handleEvent(e);
    // Position and button are still those of the press; a press and a lift on the same button make
    // one trigger.
    e.type = SDL_MOUSEBUTTONUP;
    engine->handleEvent(e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = SDL_TOUCH_MOUSEID;  // SDL's mouse copy of a finger: ignored
    engine->handleEvent(e);
    // SDL_Event is a union, so the event is cleared between kinds; otherwise leftover mouse fields
    // would be read as finger, key or window data.
    e = SDL_Event{};
    e.type = SDL_FINGERDOWN;
    // Finger positions are fractions of the window: 0.25 x 200 pixels is 50, at two pixels per
    // unit 25.
    e.tfinger.x = 0.25f;  // stage (25, 25): not the button
    e.tfinger.y = 0.25f;
    engine->handleEvent(e);
    e.type = SDL_FINGERUP;
    engine->handleEvent(e);
    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    engine->handleEvent(e);
    e = SDL_Event{};
    e.type = SDL_TEXTINPUT;
    // One character but two bytes in UTF-8, and the log must show it whole.
    std::strcpy(e.text.text, "é");
    engine->handleEvent(e);
    e = SDL_Event{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    engine->handleEvent(e);
    engine->handleEvent(e);  // a second minimise changes nothing
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    engine->handleEvent(e);
    // The event's own size fields are zero here, so the 200x200 in the log is the size the engine
    // itself reports.
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    engine->handleEvent(e);
    e = SDL_Event{};
    e.type = SDL_QUIT;
    engine->handleEvent(e);

    EXPECT_EQ(log, (std::vector<std::string>{"triggered", "keyDown:escape", "textInput:é", "deactivate", "activate",
                                             "resize:200x200", "quit"}));
    EXPECT_TRUE(engine->quitRequested());
    // A quit is only noted for the host to act on; the engine still answers taps after it.
    engine->tap({50, 50});
    EXPECT_EQ(log.back(), "triggered");
}

TEST(HeadlessEngine, TextIsDrawnInItsColourInsideItsBounds) {
    auto engine = headless(200, 100);
    engine->stage().setColor(0xFFFFFF);
    auto label = std::make_shared<plat::TextField>(engine->fonts(), 200, 100, "MMMM",
                                                   plat::TextFormat{.size = 40, .color = 0xFF0000});
    engine->stage().addChild(label);
    engine->render();
    plat::Rect block = label->textBounds();
    int inked = 0, strays = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            std::uint32_t c = rgb(engine->pixelAt(x, y));
            bool ink = near(c, 0xFF0000, 8);
            // Half a pixel is added to test the pixel's centre, not its corner. No stage size is
            // set, so pixels and units are taken as equal.
            bool inside = block.contains({x + 0.5, y + 0.5});
            if (ink && inside) ++inked;
            // Ink is matched loosely because the edges of letters blend, but outside the bounds
            // any departure from pure white counts as a stray.
            if (c != 0xFFFFFF && !inside) ++strays;
        }
    EXPECT_GT(inked, 200);
    EXPECT_EQ(strays, 0);
    // A colour change retints the cached text; a text change lays it out again.
    label->setColor(0x0000FF);
    // One letter in place of four needs about a quarter of the width, so bounds still at half or
    // more would mean the old layout was kept.
    label->setText("M");
    engine->render();
    EXPECT_LT(label->textBounds().width, block.width / 2);
}

TEST(WindowedEngine, OpensAndRunsAFrameOnTheDummyVideoDriver) {
    auto engine = Engine::create(EngineOptions{.mode = EngineOptions::Mode::Windowed, .title = "test",
                                               .pixelWidth = 120, .pixelHeight = 200, .vsync = false});
    ASSERT_TRUE(engine) << engine.error();
    (*engine)->stage().setColor(0x00FF00);
    EXPECT_TRUE((*engine)->runFrame());
    EXPECT_EQ((*engine)->pixelWidth(), 120);
    // A windowed engine offers no virtual clock, so code that steps time by hand has to check for
    // null.
    EXPECT_EQ((*engine)->virtualClock(), nullptr);
}

// Work for after a frame runs once the frame is drawn, after the frame's posted work; what it adds
// waits for the frame after. Headless, it runs at the end of the step.
TEST(WindowedEngine, WorkAfterAFrameRunsOnceTheFrameIsDrawn) {
    auto created = Engine::create(EngineOptions{.mode = EngineOptions::Mode::Windowed, .title = "test",
                                                .pixelWidth = 120, .pixelHeight = 200, .vsync = false});
    ASSERT_TRUE(created) << created.error();
    Engine& engine = **created;
    engine.stage().addChild(std::make_shared<plat::Quad>(50, 50, 0xFF0000));
    std::vector<std::string> order;
    // Starts at -1 to tell a callback that did not run from a frame that drew nothing, which would
    // be 0.
    int drawCallsSeen = -1;
    plat::MainThreadQueue::instance().post([&] { order.push_back("posted"); });
    engine.afterNextFrame([&] {
        order.push_back("after");
        drawCallsSeen = engine.lastDrawCalls();
        // Added while the after-frame work is being run. It must wait for the next frame, or work
        // that adds itself again would never let the frame finish.
        engine.afterNextFrame([&] { order.push_back("next"); });
    });
    engine.runFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"posted", "after"}));
    EXPECT_GT(drawCallsSeen, 0) << "the frame was drawn first";
    engine.runFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"posted", "after", "next"}));

    auto still = headless(100, 100);
    int cRun = 0;
    still->afterNextFrame([&] { ++cRun; });
    still->step(0.25);
    still->step(0.25);
    // Two steps but one run: the work is forgotten once it is done.
    EXPECT_EQ(cRun, 1);
}

// Sets environment variables for one scope and puts back what was there.
class ScopedEnvironment {
public:
    // A null value removes the variable for the scope. The old value is copied before anything is
    // changed, because the text getenv points to may not survive the setenv.
    ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (auto [name, value] : values) {
            const char* old = std::getenv(name);
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            if (value)
                ::setenv(name, value, 1);
            else
                ::unsetenv(name);
        }
    }
    // Puts the values back in the order they were saved, so each name should be listed once: given
    // twice, it would end on the first value set here and not on the original.
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    // An empty optional means the variable was not set at all, which is kept apart from one set to
    // empty text.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// With no display SDL falls back to a driver that draws nowhere: a window there is refused with
// the display named, rather than a game running unseen.
TEST(WindowedEngine, RefusesAWindowNoOneCanSeeAndNamesTheMissingDisplay) {
    struct Case {
        // Value of DISPLAY for the case; null leaves it unset.
        const char* display;
        // Words the error must contain, telling an unset display from one that does not answer.
        const char* mentions;
    } cases[] = {
        {nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {":97", "cannot reach DISPLAY=:97"},
    };
    for (const auto& c : cases) {
        // SDL_VIDEODRIVER is removed as well, since a driver named there would take the choice
        // away from SDL. The environment is declared before the engine, so it is put back only
        // after the engine is gone.
        ScopedEnvironment environment{{"SDL_VIDEODRIVER", nullptr}, {"DISPLAY", c.display}, {"WAYLAND_DISPLAY", nullptr}};
        auto engine = Engine::create(EngineOptions{.mode = EngineOptions::Mode::Windowed, .pixelWidth = 120,
                                                   .pixelHeight = 200, .vsync = false});
        if (engine) {
            const std::string driver = SDL_GetCurrentVideoDriver();
            // Another driver means SDL did find a display, and there is nothing to refuse. The
            // skip leaves the whole test, not just this case.
            if (driver != "offscreen" && driver != "dummy") GTEST_SKIP() << "this machine has a display: " << driver;
            FAIL() << "opened a window no one can see, on SDL's " << driver << " driver";
        }
        EXPECT_NE(engine.error().find("no display"), std::string::npos) << engine.error();
        EXPECT_NE(engine.error().find(c.mentions), std::string::npos) << engine.error();
    }
}

TEST(HeadlessEngine, FillsTheBackgroundOpaqueAndExactEveryFrame) {
    auto engine = headless(300, 300);
    engine->stage().setStageSize(100, 200);  // drawn 150 x 300, centred: bars of 75 pixels
    engine->stage().setColor(0x336699);
    // Half white over 0x336699 is the mean of each channel with 0xFF: 0x33 gives 0x99, 0x66 gives
    // 0xB2, 0x99 gives 0xCC.
    auto veil = std::make_shared<plat::Quad>(100, 100, 0xFFFFFF);
    veil->setAlpha(0.5);
    veil->setPosition(0, 100);
    engine->stage().addChild(veil);
    // The second frame shows whether the background is filled anew: if it were not, the veil would
    // blend over its own earlier result and come out lighter.
    for (int frame = 0; frame < 2; ++frame) {
        engine->render();
        // Compared exactly and with alpha, as the background is filled and not blended.
        EXPECT_EQ(engine->pixelAt(150, 50), 0xFF336699u) << "stage, frame " << frame;
        EXPECT_EQ(engine->pixelAt(10, 150), 0xFF000000u) << "bar, frame " << frame;
        EXPECT_TRUE(near(rgb(engine->pixelAt(150, 250)), 0x99B2CC)) << "what is drawn on it still blends, frame " << frame;
    }
}

// A picture that covers the stage solid hides what lies under it, so none of that is drawn; one
// that may let anything show through (see-through, turned, short of an edge) does not.
TEST(HeadlessEngine, DrawsNothingUnderAnOpaquePictureThatCoversTheStage) {
    auto solidPicture = [](double width, double height) {
        // One texture pixel is one unit here, as the scale is 1.0, and every pixel has full alpha;
        // a picture with gaps could not be relied on to hide anything.
        auto source = plat::TextureSource::blank(static_cast<int>(width), static_cast<int>(height));
        SDL_FillRect(source->surface(), nullptr, 0xFF2040A0);
        return std::make_shared<plat::Image>(plat::Texture::fromSource(source, 1.0));
    };
    struct Case {
        const char* name;
        // Applied to a 100 x 100 picture at the origin of a stage of the same size.
        std::function<void(plat::Image&)> place;
        bool fHides;
    };
    // Scaled by 1.5 and moved by -10, the larger picture spans -10 to 140 and still covers 0 to
    // 100. Moving it by 1 bares the strip from 0 to 1, and turning it by 0.01 radians shifts its
    // far corner by about 100 x 0.01 = 1 unit, so both must let the red quad be drawn.
    const Case cases[] = {
        {"edge to edge", [](plat::Image&) {}, true},
        {"larger than the stage", [](plat::Image& i) { i.setScale(1.5); i.setPosition(-10, -10); }, true},
        {"see-through", [](plat::Image& i) { i.setAlpha(0.9); }, false},
        {"short of the right edge", [](plat::Image& i) { i.setX(1); }, false},
        {"turned", [](plat::Image& i) { i.setRotation(0.01); }, false},
    };
    for (const Case& c : cases) {
        auto engine = headless(100, 100);
        engine->stage().setStageSize(100, 100);
        auto under = std::make_shared<plat::Quad>(100, 100, 0xFF0000);
        engine->stage().addChild(under);
        auto picture = solidPicture(100, 100);
        c.place(*picture);
        engine->stage().addChild(picture);
        auto over = std::make_shared<plat::Quad>(10, 10, 0x00FF00);
        engine->stage().addChild(over);
        engine->render();
        // The picture and the green quad make two calls and the red quad underneath the third;
        // filling the stage colour is not counted.
        EXPECT_EQ(engine->lastDrawCalls(), c.fHides ? 2 : 3) << c.name;
        EXPECT_TRUE(near(rgb(engine->pixelAt(5, 5)), 0x00FF00)) << c.name << ": what is over it is drawn";
        if (c.fHides) EXPECT_EQ(rgb(engine->pixelAt(50, 50)), 0x2040A0u) << c.name;
    }
    // Letterboxed, the bars are still cleared though the stage itself is covered.
    auto engine = headless(300, 300);
    engine->stage().setStageSize(100, 200);
    engine->stage().addChild(solidPicture(100, 200));
    engine->render();
    EXPECT_EQ(engine->pixelAt(10, 150), 0xFF000000u) << "bar";
    EXPECT_EQ(rgb(engine->pixelAt(150, 150)), 0x2040A0u) << "stage";
    // Only the picture counts: clearing the bars adds no draw call.
    EXPECT_EQ(engine->lastDrawCalls(), 1);
}

TEST(Inspection, DumpsTreesAndFindsTheTopmostTouchableText) {
    auto engine = headless(200, 200);
    auto& stage = engine->stage();
    auto panel = std::make_shared<plat::Sprite>();
    panel->setName("panel");
    auto label = std::make_shared<plat::TextField>(engine->fonts(), 100, 20, "Gold: 10");
    // Still seen, so it is listed among the visible texts, but the search for something to touch
    // must pass it over.
    label->setTouchable(false);
    panel->addChild(label);
    auto lower = plat::Button::fromQuad(60, 20, 0x00FF00);
    lower->setCaption(engine->fonts(), "Collect all", plat::TextFormat{});
    lower->setPosition(0, 50);
    panel->addChild(lower);
    auto upper = plat::Button::fromQuad(60, 20, 0x0000FF);
    upper->setCaption(engine->fonts(), "Collect", plat::TextFormat{});
    upper->setPosition(100, 50);
    upper->setName("collect");
    panel->addChild(upper);
    auto hidden = std::make_shared<plat::TextField>(engine->fonts(), 100, 20, "Secret");
    hidden->setVisible(false);
    panel->addChild(hidden);
    stage.addChild(panel);

    auto texts = plat::inspect::visibleTexts(stage);
    std::vector<std::string> order;
    for (const auto& t : texts) order.push_back(t.text);
    // Topmost first, the reverse of the order in which the children were added, with the hidden
    // text left out.
    EXPECT_EQ(order, (std::vector<std::string>{"Collect", "Collect all", "Gold: 10"}));
    EXPECT_DOUBLE_EQ(texts[0].bounds.x, 100);
    EXPECT_DOUBLE_EQ(texts[0].bounds.y, 50);

    // Both captions contain the word, and the button on top is chosen. Once that one is not
    // touchable, the search goes on to the one below instead of giving up.
    EXPECT_EQ(plat::inspect::findTouchableWithText(stage, "Collect"), upper);
    upper->setTouchable(false);
    EXPECT_EQ(plat::inspect::findTouchableWithText(stage, "Collect"), lower);
    EXPECT_EQ(plat::inspect::findTouchableWithText(stage, "Gold"), nullptr);  // seen but not touchable
    EXPECT_EQ(plat::inspect::findTouchableWithText(stage, "Secret"), nullptr);

    std::string dump = plat::inspect::describe(*panel);
    EXPECT_NE(dump.find("Sprite \"panel\" visible"), std::string::npos) << dump;
    // The leading spaces are the indent of a child under the panel, and the bounds read x, y,
    // width, height.
    EXPECT_NE(dump.find("  Button \"collect\" visible bounds=(100, 50, 60, 20) text=\"Collect\""), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("TextField hidden"), std::string::npos) << dump;
    auto json = nlohmann::json::parse(plat::inspect::describeJson(*panel));
    EXPECT_EQ(json["name"], "panel");
    // The dump keeps the hidden child that visibleTexts leaves out. Children stand in the order
    // they were added, so index 2 is the upper button.
    EXPECT_EQ(json["children"].size(), 4u);
    EXPECT_EQ(json["children"][2]["text"], "Collect");
    EXPECT_EQ(json["children"][2]["bounds"][0], 100.0);
}

TEST(Inspection, TheJsonTreeCarriesAnyTextAndFractionalBoundsWhole) {
    auto engine = headless(200, 200);
    auto panel = std::make_shared<plat::Sprite>();
    panel->setName("say \"hi\"\\");
    // Holds what JSON must escape (line break, tab, quotes, a bare control character) beside
    // letters beyond ASCII. Left unescaped, the control characters would make the parse below
    // throw.
    const std::string awkward = "Line one\nTab\there, \"quoted\", caf\u00e9 \u2605\x01";
    auto label = std::make_shared<plat::TextField>(engine->fonts(), 100, 20, awkward);
    // Both numbers have exact binary forms, so a difference after the round trip would come from
    // how they were written, not from rounding.
    label->setPosition(12.375, -0.5);
    panel->addChild(label);
    engine->stage().addChild(panel);

    const auto json = nlohmann::json::parse(plat::inspect::describeJson(*panel));
    EXPECT_EQ(json["name"], "say \"hi\"\\");
    EXPECT_EQ(json["text"], "");
    ASSERT_EQ(json["children"].size(), 1u);
    const auto& shown = json["children"][0];
    EXPECT_EQ(shown["type"], "TextField");
    EXPECT_EQ(shown["text"], awkward);
    EXPECT_EQ(shown["visible"], true);
    EXPECT_EQ(shown["touchable"], true);
    EXPECT_DOUBLE_EQ(shown["bounds"][0].get<double>(), 12.375);
    EXPECT_DOUBLE_EQ(shown["bounds"][1].get<double>(), -0.5);
    // The parser takes 100 for an integer and 100.0 for a float, so a whole width must be written
    // with its fraction to keep one type for all bounds.
    EXPECT_TRUE(shown["bounds"][2].is_number_float());
    EXPECT_TRUE(shown["children"].empty());
}

}  // namespace
