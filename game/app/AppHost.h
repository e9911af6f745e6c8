#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/Engine.h"
#include "platform/core/Result.h"
#include "platform/core/EventDispatcher.h"
#include "platform/files/Files.h"

class MainUITester;
namespace plat {
class HttpClient;
class StageDialogPresenter;
}

// What the game is started with: from the command line of the game and of the driver.
struct HostOptions {
    plat::EngineOptions::Mode mode = plat::EngineOptions::Mode::Windowed;
    // The device's view in pixels; a 5 : 8 portrait window unless given.
    int viewWidth = 500;
    int viewHeight = 800;
    std::string settingsFile;  // empty: the built-in settings
    std::string dataDir;       // empty: SDL's per-user folder
    std::string appDir;        // empty: <executable dir>/../app
    // --cheat: debug mode with the HUD's Cheat button and the Updates menu's Achievements tab, for
    // developers; never on by default.
    bool fCheat = false;
    // --platform desktop|mobile|web: whose rules the game plays by, over the settings' "platform".
    std::string platform;
    // --seed N: every draw of the game follows from N, so two runs played alike find alike.
    std::optional<std::uint64_t> seed;
    // --edition NAME: the edition played, over the settings' "edition"; empty: the settings'.
    std::string edition;

    enum class Parsed {
        Run,      // the options are set
        Help,     // --help: `message` holds the usage; the program ends successfully
        Refused,  // `message` names the unknown option, the missing value or the bad size
    };
    // Reads --settings FILE, --data DIR, --size WxH (two positive whole numbers), --platform,
    // --edition NAME (an edition's title or kind), --seed N and --cheat; `about` heads the usage.
    // The last of a repeated option counts.
    Parsed parse(int argc, char** argv, const std::string& about, std::string& message);
};

// Which edition a run plays: the command line's, else the settings', else Vornhall.
struct EditionChoice {
    enum class Outcome {
        Chosen,        // the edition is chosen and can be played
        NotAvailable,  // its event is not built yet: `message` says so, and the program ends successfully
        Refused,       // the settings cannot be read or name no edition: `message` says why
    };
    Outcome outcome;
    std::string message;
};

// Runs the game on a display engine: the engine, the native dialogs drawn on its stage, the
// entry object, the one-second timer fed from the frame loop, and the one network client that
// every service of the game is handed. The windowed game and the headless driver are both this
// host.
class AppHost {
public:
    // Reads the settings file and chooses the edition, before anything is made.
    static EditionChoice chooseEdition(const HostOptions& options);
    // Refuses an edition chooseEdition would not play.
    static plat::Result<std::unique_ptr<AppHost>> create(const HostOptions& options);
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    plat::Engine& engine() { return *_engine; }
    MainUITester& entry() { return *_entry; }
    const plat::Files& files() const { return _files; }
    // The game ended itself (NativeAppStartup::exit).
    bool fExited() const { return _fExited; }

    // Windowed: runs frames until the window closes or the game ends itself.
    void run();
    // Saves what was played since the last autosave and writes it to disk, as leaving the game must.
    void saveBeforeExit();
    // The Escape key: closes the top dialog, the device's first.
    void escape();
    // Headless: one frame of `seconds` on the virtual clock.
    void step(double seconds);

private:
    AppHost();

    plat::Files _files;
    std::unique_ptr<plat::HttpClient> _http;
    std::unique_ptr<plat::Engine> _engine;
    std::shared_ptr<plat::StageDialogPresenter> _dialogs;
    plat::ScopedListener _listenFrame;
    plat::ScopedListener _listenTouch;
    plat::ScopedListener _listenKey;
    std::unique_ptr<MainUITester> _entry;
    bool _fExited = false;
};
