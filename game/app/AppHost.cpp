#include "app/AppHost.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstring>
#include <filesystem>

#include "app/AppConfig.h"
#include "app/FileDownload.h"
#include "app/DialogNotices.h"
#include "app/FileH.h"
#include "app/Game.h"
#include "app/MainUITester.h"
#include "app/NativeAppStartup.h"
#include "app/Startup.h"
#include "app/StartupLinks.h"
#include "data/Kgame.h"
#include "special/Kspecialevent.h"
#include "helpers/App42H.h"
#include "helpers/FloxH.h"
#include "helpers/CouponH.h"
#include "helpers/AutoClicker.h"
#include "helpers/DebugMode.h"
#include "data/CheevoMan.h"
#include "helpers/Dispatcher.h"
#include "helpers/ErrorEdge.h"
#include "helpers/PlatHelper.h"
#include "data/Kfont.h"
#include "helpers/Rndm.h"
#include "assets/Ksound.h"
#include "assets/S3Helper.h"
#include "helpers/SaveHelper.h"
#include "helpers/VersionH.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/RandomSource.h"
#include "platform/dialogs/NativeDialogs.h"
#include "platform/dialogs/StageDialogPresenter.h"
#include "platform/input/KeyInfo.h"
#include "platform/input/Touch.h"
#include "platform/net/HttpClient.h"
#include "view/backscreen/SpriteBackground.h"
#include "view/dlgNative/DlgNative.h"
#include "view/dlgNative/DlgNativeOkay.h"

namespace {

// The platform's two sources and the game's shared stream, which the scenes reseed from RandomSource.
void seedDraws(std::uint64_t seed) {
    plat::RandomSource::seed(seed);
    plat::CosmeticRandom::seed(seed);
    Rndm::shared().setSeed(static_cast<double>(static_cast<std::uint32_t>(seed)));
}

bool parseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto number = [](const char* begin, const char* end, int& out) {
        auto [ptr, ec] = std::from_chars(begin, end, out);
        return ec == std::errc() && ptr == end && out > 0 && out <= 16384;
    };
    const char* begin = text.data();
    return number(begin, begin + x, width) && number(begin + x + 1, begin + text.size(), height);
}

// Every service that talks to a server gets the host's client; nullptr takes it back.
void handHttp(plat::HttpClient* client) {
    Startup::setHttp(client);
    FloxH::setHttp(client);
    App42H::setHttp(client);
    VersionH::setHttp(client);
    FileDownload::setHttp(client);
    CouponH::setHttp(client);
}

}  // namespace

HostOptions::Parsed HostOptions::parse(int argc, char** argv, const std::string& about, std::string& message) {
    CLI::App app(about, argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "game");
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    std::string size;
    app.add_option("--settings", settingsFile, "Settings file: server addresses and the shared secret")->type_name("FILE");
    app.add_option("--data", dataDir, "The player's data folder (default: the per-user folder)")->type_name("DIR");
    app.add_option("--size", size,
                   "The device's view in pixels (default: " + std::to_string(viewWidth) + "x" + std::to_string(viewHeight) + ")")
        ->type_name("WxH");
    app.add_option("--platform", platform, "Whose rules to play by, over the settings: desktop, mobile or web")
        ->check(CLI::IsMember({"desktop", "mobile", "web"}))
        ->type_name("desktop|mobile|web");
    std::uint64_t seedGiven = 0;
    app.add_option("--seed", seedGiven, "Seeds every random draw of the game, so that a run can be played again alike")
        ->type_name("N");
    app.add_option("--edition", edition,
                   "The edition to play, over the settings: Vornhall (base, the default), Gravenwick (halloween), "
                   "Tinselby (christmas) or Budlark (easter)")
        ->type_name("NAME");
    app.add_flag("--cheat", fCheat, "Debug mode, with a Cheat button under the home button that opens the debug panel");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        message = app.help();
        return Parsed::Help;
    } catch (const CLI::ParseError& e) {
        message = std::string(e.what()) + "\nRun with --help for the options.";
        return Parsed::Refused;
    }
    if (app.count("--seed")) seed = seedGiven;
    if (!edition.empty() && !Kgame::fromName(edition)) {
        message = Kgame::unknownNameMessage(edition);
        return Parsed::Refused;
    }
    if (app.count("--size") && !parseSize(size, viewWidth, viewHeight)) {
        message = "--size takes WIDTHxHEIGHT in pixels, such as 540x960, not " + size;
        return Parsed::Refused;
    }
    return Parsed::Run;
}

AppHost::AppHost() : _files("Vornhall", Kgame::kgameBuild().name()) {}

EditionChoice AppHost::chooseEdition(const HostOptions& options) {
    if (!options.settingsFile.empty()) {
        std::string error;
        auto config = AppConfig::fromFile(options.settingsFile, error);
        if (!config) return {EditionChoice::Outcome::Refused, error};
        AppConfig::setCurrent(*config);
    }
    const std::string& name = options.edition.empty() ? AppConfig::current().edition : options.edition;
    Kgame* kgame = name.empty() ? &Kgame::Vornhall : Kgame::fromName(name);
    if (!kgame) return {EditionChoice::Outcome::Refused, Kgame::unknownNameMessage(name)};
    // The linked events register first: an event edition is available once its event is.
    Kspecialevent::initStatic();
    if (!kgame->fAvailable()) return {EditionChoice::Outcome::NotAvailable, kgame->notAvailableMessage()};
    Kgame::chooseEdition(*kgame);
    return {EditionChoice::Outcome::Chosen, {}};
}

plat::Result<std::unique_ptr<AppHost>> AppHost::create(const HostOptions& options) {
    if (EditionChoice choice = chooseEdition(options); choice.outcome != EditionChoice::Outcome::Chosen)
        return plat::Error{choice.message};
    PlatHelper::setMobile(options.platform.empty() ? AppConfig::current().fMobile : options.platform == "mobile");
    PlatHelper::setWeb(options.platform.empty() ? AppConfig::current().fWeb : options.platform == "web");
    SpriteBackground::fHoldRepeats = SpriteBackground::fHoldRepeatsOnPlatform();
    if (options.fCheat) {
        DebugMode::fEnabled = true;
        DebugMode::Set::fShowCheat = true;
        // The Updates menu's list of every achievement, which only developers see.
        DebugMode::Set::fShowAchievementInBottom = true;
    }
    if (options.seed) seedDraws(*options.seed);
    std::unique_ptr<AppHost> host(new AppHost());
    if (!options.appDir.empty()) host->_files.setAppDir(options.appDir);
    if (!options.dataDir.empty()) host->_files.setDataDir(options.dataDir);
    // The file layer (downloads, data files, the string table) works in the host's folders.
    FileH::setAppDir(host->_files.appDir());
    FileH::setDataDir(host->_files.dataDir());
    SaveHelper::setStoreFile(host->_files.dataDir() / "store.sqlite");
    VersionH::setDownloadDir(host->_files.downloadDir());
    // The queue that carries the replies is made first, so it outlives the client, which answers
    // the requests still on their way when it goes.
    plat::MainThreadQueue::instance();
    host->_http = std::make_unique<plat::HttpClient>();
    handHttp(host->_http.get());
    VersionH::setUrlOpener(plat::Engine::openUrl);

    // Opening the window takes the longest of the start: meanwhile the fonts are read and the stop
    // file and the server's time are asked for.
    Game::prefetchFonts();
    Startup::askStopFileAhead();
    FloxH::askDateAhead();
    auto [width, height] = MainUITester::viewSize(options.viewWidth, options.viewHeight);
    plat::EngineOptions engineOptions;
    engineOptions.mode = options.mode;
    engineOptions.title = Kgame::kgameBuild().name();
    engineOptions.pixelWidth = width;
    engineOptions.pixelHeight = height;
    auto engine = plat::Engine::create(engineOptions);
    if (!engine) return plat::Error{engine.error()};
    host->_engine = std::move(*engine);

    // The native boxes are drawn in window pixels, most of the window's width.
    DlgNative::setupAttributes(Kfont::Myriad, 800,
                               0.9 * host->_engine->stage().stageWidth() * host->_engine->viewport().scaleX);
    // No tap, timer, reply or key ends the game: what escapes is told in the game's message dialog,
    // or, in a developer's game that catches errors, in a native box over a game that saves no more.
    host->_engine->setErrorHandler([](const std::string& what) {
        if (!DebugMode::fCatchUncaught()) return ErrorEdge::report(what);
        SaveHelper::addSaveLock("testerror");
        DlgNativeOkay::show("Error\n" + what);
    });
    connectStartupLinks(host->_engine->juggler());
    host->_dialogs = std::make_shared<plat::StageDialogPresenter>(*host->_engine);
    plat::NativeDialogs::setPresenter(host->_dialogs);
    PlayerNotices::install(std::make_shared<DialogNotices>());
    AppHost* raw = host.get();
    NativeAppStartup::setExitHandler([raw] {
        raw->_fExited = true;
        raw->_engine->quit();
    });
    host->_listenFrame = plat::ScopedListener(host->_engine->stage(), plat::events::kEnterFrame, [](plat::Event& event) {
        if (const double* seconds = event.dataAs<double>()) {
            TimerGlobalSeconds::advanceTime(*seconds);
            AutoClicker::advanceTime(*seconds);
        }
    });
    // Any finished touch of the player's own keeps the auto clicker from stopping as idle. In a
    // browser the first touch or key also lets sound play: the music and the scene's loops asked
    // for before it start then.
    host->_listenTouch = plat::ScopedListener(host->_engine->stage(), plat::events::kTouch, [](plat::Event& event) {
        auto* touch = dynamic_cast<plat::TouchEvent*>(&event);
        if (touch && touch->phase() == plat::TouchPhase::Ended) AutoClicker::onTouchEnded();
        if (touch) Ksound::playHeldBack();
    });

    host->_listenKey = plat::ScopedListener(host->_engine->stage(), plat::events::kKeyDown, [raw](plat::Event& event) {
        Ksound::playHeldBack();
        if (const auto* key = event.dataAs<plat::KeyInfo>(); key && key->key == SDLK_ESCAPE) raw->escape();
    });

    host->_entry = std::make_unique<MainUITester>(*host->_engine);
    std::string error;
    try {
        error = host->_entry->init();
    } catch (const std::exception& e) {
        // Nothing is on the screen yet to tell it in; the caller says it and ends.
        error = std::string("the game could not start: ") + e.what();
    }
    if (!error.empty()) return plat::Error{error};
    return host;
}

AppHost::~AppHost() {
    // The game's objects go before the engine that draws them and the client they talk through.
    _entry.reset();
    S3Helper::abandonPasses();
    handHttp(nullptr);
    _http.reset();
    NativeAppStartup::setExitHandler({});
    PlayerNotices::install(nullptr);
    plat::NativeDialogs::setPresenter(nullptr);
    _dialogs.reset();
    _listenFrame.reset();
    _listenTouch.reset();
    _listenKey.reset();
    // The hub's delayed calls ran on this engine's juggler, and the achievement list was read
    // through its files.
    Dispatcher::setHooks({});
    CheevoMan::setHooks({});
    // The client's last replies and the passes that finished wait for a frame that never comes:
    // they run now, while what they hold can still go, not with the program's statics after it.
    auto& queue = plat::MainThreadQueue::instance();
    queue.drain([](const std::exception& e) { plat::log("left at shutdown: {}", e.what()); });
    queue.discard();
    disconnectStartupLinks();
}

void AppHost::escape() {
    // The device's dialogs lie above the game's.
    if (_dialogs && _dialogs->dismissTop()) return;
    if (_entry) _entry->escape();
}

void AppHost::run() {
    if (!_engine) return;
    _engine->run();
    saveBeforeExit();
}

// Refused while the game has not loaded yet or saving is locked, so it never writes over a
// stored save with a game that is not the player's.
void AppHost::saveBeforeExit() {
    SaveHelper::save();
    SaveHelper::flush();
}

void AppHost::step(double seconds) {
    if (_engine) _engine->step(seconds);
}
