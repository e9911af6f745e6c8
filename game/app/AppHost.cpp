#include "app/AppHost.h"

#include <charconv>
#include <cstring>

#include "app/AppConfig.h"
#include "app/FileH.h"
#include "app/MainUITester.h"
#include "app/NativeAppStartup.h"
#include "app/Startup.h"
#include "app/StartupLinks.h"
#include "data/Kgame.h"
#include "helpers/AutoClicker.h"
#include "helpers/Dispatcher.h"
#include "helpers/SaveHelper.h"
#include "helpers/VersionH.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/dialogs/NativeDialogs.h"
#include "platform/input/Touch.h"
#include "platform/dialogs/StageDialogPresenter.h"

namespace {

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

}  // namespace

bool HostOptions::parse(int argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option != "--settings" && option != "--data" && option != "--size") {
            error = "unknown option " + option + " (use --settings FILE, --data DIR, --size WxH)";
            return false;
        }
        if (i + 1 >= argc) {
            error = option + " needs a value";
            return false;
        }
        const std::string value = argv[++i];
        if (option == "--settings") {
            settingsFile = value;
        } else if (option == "--data") {
            dataDir = value;
        } else if (!parseSize(value, viewWidth, viewHeight)) {
            error = "--size takes WIDTHxHEIGHT in pixels, such as 540x960, not " + value;
            return false;
        }
    }
    return true;
}

AppHost::AppHost() : _files("Vornhall", Kgame::kgameBuild().name()) {}

plat::Result<std::unique_ptr<AppHost>> AppHost::create(const HostOptions& options) {
    if (!options.settingsFile.empty()) {
        std::string error;
        auto config = AppConfig::fromFile(options.settingsFile, error);
        if (!config) return plat::Error{error};
        AppConfig::setCurrent(*config);
    }
    std::unique_ptr<AppHost> host(new AppHost());
    if (!options.appDir.empty()) host->_files.setAppDir(options.appDir);
    if (!options.dataDir.empty()) host->_files.setDataDir(options.dataDir);
    // The file layer (downloads, data files, the string table) works in the host's folders.
    FileH::setAppDir(host->_files.appDir());
    FileH::setDataDir(host->_files.dataDir());
    SaveHelper::setStoreFile(host->_files.dataDir() / "store.sqlite");
    VersionH::setDownloadDir(host->_files.downloadDir());

    auto [width, height] = MainUITester::viewSize(options.viewWidth, options.viewHeight);
    plat::EngineOptions engineOptions;
    engineOptions.mode = options.mode;
    engineOptions.title = Kgame::kgameBuild().name();
    engineOptions.pixelWidth = width;
    engineOptions.pixelHeight = height;
    auto engine = plat::Engine::create(engineOptions);
    if (!engine) return plat::Error{engine.error()};
    host->_engine = std::move(*engine);

    connectStartupLinks(host->_engine->juggler());
    host->_dialogs = std::make_shared<plat::StageDialogPresenter>(*host->_engine);
    plat::NativeDialogs::setPresenter(host->_dialogs);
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
    // Any finished touch of the player's own keeps the auto clicker from stopping as idle.
    host->_listenTouch = plat::ScopedListener(host->_engine->stage(), plat::events::kTouch, [](plat::Event& event) {
        if (auto* touch = dynamic_cast<plat::TouchEvent*>(&event); touch && touch->phase() == plat::TouchPhase::Ended)
            AutoClicker::onTouchEnded();
    });

    host->_entry = std::make_unique<MainUITester>(*host->_engine);
    if (std::string error = host->_entry->init(); !error.empty()) return plat::Error{error};
    return host;
}

AppHost::~AppHost() {
    // The game's objects go before the engine that draws them.
    _entry.reset();
    NativeAppStartup::setExitHandler({});
    plat::NativeDialogs::setPresenter(nullptr);
    _dialogs.reset();
    _listenFrame.reset();
    _listenTouch.reset();
    // The hub's delayed calls ran on this engine's juggler.
    Dispatcher::setHooks({});
}

void AppHost::run() {
    if (_engine) _engine->run();
}

void AppHost::step(double seconds) {
    if (_engine) _engine->step(seconds);
}
