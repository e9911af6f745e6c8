#include "app/MainUITester.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/AppConfig.h"
#include "app/FlurryH.h"
#include "app/Game.h"
#include "app/Ktimespecial.h"
#include "app/LangH.h"
#include "app/NotifyH.h"
#include "app/NativeAppStartup.h"
#include "app/PictureSets.h"
#include "app/Startup.h"
#include "assets/AssetBlock.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "assets/AudioMixer.h"
#include "assets/Ksound.h"
#include "data/Account.h"
#include "data/leaderboard/Kleaderboard.h"
#include "data/stones/KstoneStamina.h"
#include "helpers/AutoClicker.h"
#include "helpers/DebugMode.h"
#include "helpers/FloxH.h"
#include "helpers/PlatHelper.h"
#include "helpers/PlayerNotices.h"
#include "assets/S3Helper.h"
#include "helpers/SaveHelper.h"
#include "view/helpers/StageHelper.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/app/Engine.h"
#include "special/Kspecialevent.h"
#include "view/helpers/PopupManMine.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/SpriteUI.h"
#include "view/dialog/Dlg.h"
#include "view/dialog/DlgYesNo.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "view/dialog/DlgOkay.h"

MainUITester::Factors MainUITester::computeFactors(int scaleLarge, double viewWidth, double viewHeight) {
    Factors factors;
    switch (scaleLarge) {
        case 1:
            factors.stageWidth = 1536;
            factors.stageHeight = 2457.6;
            break;
        case 4:
            factors.stageWidth = 400;
            factors.stageHeight = 640;
            break;
        default:
            factors.stageWidth = 800;
            factors.stageHeight = 1280;
            break;
    }
    // Each raw factor is measured against the other direction's logical size; the larger of the
    // two becomes 1, so the stage grows in the view's longer direction.
    const double rX = viewHeight / factors.stageHeight;
    const double rY = viewWidth / factors.stageWidth;
    if (rY >= rX) {
        factors.scaleX = rX / rY;
        factors.scaleY = 1;
    } else {
        factors.scaleY = rY / rX;
        factors.scaleX = 1;
    }
    return factors;
}

std::pair<int, int> MainUITester::viewSize(int width, int height) {
    if (PlatHelper::fMobile() && width > height) return {height, width};
    return {width, height};
}

ContextH::Profile MainUITester::profileFor(int fullScreenWidth) {
    return fullScreenWidth > 1080 ? ContextH::Profile::Extended : ContextH::Profile::Baseline;
}

MainUITester::MainUITester(plat::Engine& engineIn) : _engine(engineIn) {}

MainUITester::~MainUITester() {
    if (_game) _game->removeFromParent(true);
    // The HUD and the scene layer hang on the root; the next entry object starts them afresh.
    // Done here, not by the root, which a download pass may keep until the program ends.
    ScreenMan::closeMenus();
    if (_game) _game->context()->hud.reset();
    SpriteUI::resetStatics();
    PopupManMine::uninstall();
    SpriteScreenBack::inst()->reset();
    // Retries and fades scheduled later must not reach a juggler that is gone.
    AssetHost::setJuggler(nullptr);
    AssetHost::setFonts(nullptr);
    if (engine == &_engine) engine = nullptr;
}

std::string MainUITester::init() {
    // The model tells the player everything through these; a start without them would lose
    // every message.
    if (!PlayerNotices::fInstalled()) return "the game's notices were not handed in before the start";
    PlatHelper::fWidescreen = _engine.stage().stageWidth() > _engine.stage().stageHeight();
    std::string error;
    bool fLoaded = LangH::init(
        [this] {
            KstoneStamina::init();
            _engine.keepAwake();
            plat::Stage& stage = _engine.stage();
            // The game draws on white; its own screens cover it once they exist.
            stage.setColor(0xFFFFFF);
            _listenDeactivate = plat::ScopedListener(stage, plat::events::kDeactivate, [this](plat::Event&) { deactivate(); });
            _listenActivate = plat::ScopedListener(stage, plat::events::kActivate, [this](plat::Event&) { activate(); });
            auto [width, height] = viewSize(_engine.pixelWidth(), _engine.pixelHeight());
            _profile = profileFor(width);
            startEngine();
        },
        error);
    if (!fLoaded) return error;
    return {};
}

void MainUITester::startEngine() {
    auto [width, height] = viewSize(_engine.pixelWidth(), _engine.pixelHeight());
    engine = &_engine;
    AssetScale::init(_profile == ContextH::Profile::Extended, width, height);
    Factors factors = computeFactors(AssetScale::scale(), width, height);
    _engine.stage().setStageSize(factors.stageWidth, factors.stageHeight);
    _engine.setStretchedView(width, height);
    _listenResize = plat::ScopedListener(_engine.stage(), plat::events::kResize, [this](plat::Event&) { onResize(); });
    scaleX = factors.scaleX;
    scaleY = factors.scaleY;
    connectAssets();
    activate();
    _game = Game::create(_engine);
}

void MainUITester::connectAssets() {
    AssetHost::setJuggler(&_engine.juggler());
    AssetHost::setFonts(_engine.fonts());
    // The download screen is drawn in the root, whose space is the logical stage.
    AssetHost::setStageSize(StageHelper::stageWidth(), StageHelper::stageHeight());
    Ksound::connectParticles();
    S3HelperHooks downloads;
    downloads.ensureKindTables = makePictureSets;
    S3Helper::setHooks(std::move(downloads));
}

void MainUITester::onResize() {
    auto [width, height] = viewSize(_engine.pixelWidth(), _engine.pixelHeight());
    AssetScale::init(_profile == ContextH::Profile::Extended, width, height);
}

void MainUITester::deactivate() {
    if (!PlatHelper::fMobile() && !DebugMode::fDeactivateLogic()) {
        SaveHelper::save();
        SaveHelper::flush();
        return;
    }
    AutoClicker::deactivate();
    AudioMixer::stopAll();
    Ksound::pauseAll();
    NotifyH::createAllNotification();
    _fMuteMusicBefore = Ksound::fMuteMusic();
    _fMuteSoundBefore = Ksound::fMuteSound();
    Ksound::setFMuteMusic(true);
    Ksound::setFMuteSound(true);
    if (fActivated) {
        FlurryH::onDeactivate();
        Kleaderboard::updateScore();
        fActivated = false;
    }
    TimerGlobalSeconds::pause();
    _engine.stop();
    // The autosave keeps the stored object current; only writing it to disk is left.
    SaveHelper::flush();
}

void MainUITester::escape() {
    PopupManMine* popups = PopupManMine::inst();
    if (!popups || !Startup::fInit) return;
    bool fModalOpen = false;
    // From the top down, past the pop-ups that are no dialog to close (toasts): the first dialog
    // that Escape can close goes; a modal one that waits for a choice keeps it from going further.
    for (std::size_t i = popups->popUpCount(); i-- > 0;) {
        plat::DisplayObject* popUp = popups->popUpAt(i);
        auto* dlg = dynamic_cast<Dlg*>(popUp);
        if (dlg && dlg->dismiss()) return;
        if (popups->overlayOf(popUp)) {
            fModalOpen = true;
            break;
        }
    }
    // A menu goes as a dialog does, before any thought of quitting.
    if (fModalOpen || ScreenMan::closeMenuShown()) return;
    // A phone has no such question, and a page cannot quit.
    if (PlatHelper::fMobile() || PlatHelper::fWeb()) return;
    DlgYesNo::show("Are you sure you want to quit?", [] {
        SaveHelper::save(true);
        NativeAppStartup::exit();
    });
}

void MainUITester::activate() {
    if (!PlatHelper::fMobile() && !DebugMode::fDeactivateLogic()) return;
    Ksound::setFMuteMusic(_fMuteMusicBefore);
    Ksound::setFMuteSound(_fMuteSoundBefore);
    FlurryH::onActivate();
    _engine.start();
    Ksound::unpauseAll();
    NotifyH::cancelAll();
    TimerGlobalSeconds::start();
    // Before the save is loaded there is no game of the player's to catch up, and a catch-up of
    // the defaults would hold back the load's own.
    if (_fCatchUpRunning || !Startup::fInit || !SaveHelper::fGameInPlay()) return;
    _fCatchUpRunning = true;
    const std::optional<double> dateSave = SaveHelper::getDateSave();
    auto catchUp = [this, dateSave] {
        if (DebugMode::fSkipUpdateOnActivate()) {
            fActivated = true;
            _fCatchUpRunning = false;
            return;
        }
        FloxH::ensure([this, dateSave] {
            SaveHelper::addSaveLock("reload");
            if (_game && !PlatHelper::fWeb()) _game->showGettingTime();
            TimeHelper::reloadDate([this, dateSave](double) { catchUpSince(dateSave); });
        });
    };
    if (Account::fGuest()) {
        catchUp();
        return;
    }
    FloxH::refreshPlayer([catchUp](bool) {
        SaveHelper::checkReload();
        catchUp();
    });
}

void MainUITester::catchUpSince(std::optional<double> dateSave) {
    TimeHelper::onSeconds(
        [this] {
            SaveHelper::removeSaveLock("reload");
            Game::removeGettingTimeWhenRooted();
            try {
                for (Kspecialevent* kspecialevent : Kspecialevent::rg()) kspecialevent->updateGameOnActivate();
                TimeHelper::updateGameSinceLastTimeLoaded();
            } catch (const std::exception& e) {
                DlgOkay::show(std::string("Error updating game: ") + e.what() +
                              ". The game will close but should work fine when opened again. Contact " +
                              AppConfig::current().supportAddress + " so I can fix this.");
            }
            fActivated = true;
            _fCatchUpRunning = false;
        },
        dateSave);
}
