#include "app/Game.h"

#include <string>
#include <vector>

#include "app/ApplicationH.h"
#include "app/FlurryH.h"
#include "app/LangH.h"
#include "app/MainUITester.h"
#include "app/Startup.h"
#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "data/Player.h"
#include "assets/Kloadtype.h"
#include "assets/Ksound.h"
#include "assets/PictureLoader.h"
#include "data/Gconst.h"
#include "data/Kfont.h"
#include "data/Kgame.h"
#include "data/CheevoMan.h"
#include "data/achievements/Cheevo.h"
#include "helpers/Dispatcher.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/PopupManMine.h"
#include "assets/S3Helper.h"
#include "helpers/SaveHelper.h"
#include "view/helpers/StageHelper.h"
#include "helpers/Tutorial.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/display/Quad.h"
#include "platform/display/TextureSource.h"
#include "platform/input/Touch.h"
#include "special/Kspecialevent.h"
#include "view/special/SpecialEventEntry.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "app/PayHelper.h"
#include "view/SpriteUI.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "view/dialog/DlgLabel.h"
#include "view/dialog/DlgPopupBottom.h"

namespace {

std::string bitmapFontPath(const Kfont& font) { return LangH::stFolderApp + "/" + font.file; }

// Registers every font with the display engine's fonts under its name, the bitmap fonts from
// the application folder. A font that cannot be read is left out (labels naming it fall back to
// the default font); the returned texts say which and why.
std::vector<std::string> registerFonts(plat::FontRegistry& fonts) {
    std::vector<std::string> rgstError;
    for (const Kfont* font : Kfont::rg()) {
        auto registered = font->kind == Kfont::Kind::Outline
                              ? fonts.registerTtf(font->name, font->file)
                              : fonts.registerBitmapFont(font->name, bitmapFontPath(*font));
        if (!registered) rgstError.push_back("font " + font->name + ": " + registered.error());
    }
    return rgstError;
}

// The start's largest pictures, from the download screen's dialog to the home scene behind the
// HUD: decoded on a thread of their own while the first frame draws and the start-up chain waits
// on the server, instead of one after another once the chain has ended.
void prefetchFirstScreenPictures() {
    std::vector<std::string> paths;
    const auto add = [&paths](const std::string& folder, std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (auto path = PictureLoader::localFile(AssetBlock::getFolder(folder, AssetScale::Large) + name + ".png"))
                paths.push_back(path->string());
    };
    add("ui", {"Dialog", "menu", "Bg_Menu", "top_ui", "Bg_Building", "logo", "home", "Button_Cart"});
    add("backgrounds", {"0", "clouds"});
    plat::TextureSource::prefetchPngFiles(std::move(paths));
}

void centre(plat::DisplayObject& dob) {
    dob.setPosition((StageHelper::stageWidth() - dob.width()) / 2, (StageHelper::stageHeight() - dob.height()) / 2);
}

}  // namespace

std::shared_ptr<Game> Game::create(plat::Engine& engine) {
    auto game = std::make_shared<Game>(engine);
    engine.stage().addChild(game);
    game->setup();
    return game;
}

void Game::prefetchFonts() {
    std::vector<std::string> paths;
    for (const Kfont* font : Kfont::rg())
        if (font->kind == Kfont::Kind::Bitmap) paths.push_back(bitmapFontPath(*font));
    plat::FontRegistry::prefetchBitmapFonts(std::move(paths));
}

Game::Game(plat::Engine& engine) : _engine(engine), _context(std::make_shared<ScreenContext>()) {
    _context->engine = &engine;
}

Game::~Game() {
    if (inst == this) {
        inst = nullptr;
        PopupManMine::uninstall();
        SpecialEventEntry::uninstall();
        // The events' data hold kinds that stand in the game's static lists: they go while those
        // lists still stand, not among the statics at exit.
        for (Kspecialevent* row : Kspecialevent::rg()) row->discard();
    }
}

void Game::setup() {
    inst = this;
    PopupManMine::install(_engine.stage());
    SpecialEventEntry::install(_context, std::static_pointer_cast<plat::DisplayObjectContainer>(shared_from_this()));
    if (MainUITester::scaleX < 1 || MainUITester::scaleY < 1) {
        setScaleX(MainUITester::scaleX < 1 ? MainUITester::scaleX : 1);
        setScaleY(MainUITester::scaleY < 1 ? MainUITester::scaleY : 1);
    }
    for (const std::string& error : registerFonts(*_engine.fonts()))
        plat::log("{}", error);
    // After the fonts, whose reader decodes pictures too.
    prefetchFirstScreenPictures();

    _labelLoading = DisplayH::makeTextFieldSmall(Gconst::stLoading, 120.0 / AssetScale::scale(), Kfont::KoriganBitmap);
    centre(*_labelLoading);
    addChild(_labelLoading);
    _timerDots = _engine.juggler().repeatCall(0.5, [this] { redrawLoading(); });
    _timerDots->setOwner(_labelLoading);

    Startup::init([this] { onStartupDone(); }, this, _context);
}

void Game::redrawLoading() {
    if (!_labelLoading) return;
    // Centred on the word alone, so the dots grow to its right instead of shifting it.
    _labelLoading->setText(Gconst::stLoading);
    _labelLoading->setX((StageHelper::stageWidth() - _labelLoading->width()) / 2);
    _labelLoading->setText(Gconst::stLoading + std::string(static_cast<std::size_t>(_cdot), '.'));
    _cdot = (_cdot + 1) % 4;
}

void Game::removeLoading() {
    if (_timerDots) _timerDots->cancel();
    _timerDots.reset();
    if (_labelLoading) _labelLoading->removeFromParent(true);
    _labelLoading.reset();
}

void Game::onStartupDone() {
    std::weak_ptr<Game> weakSelf = std::static_pointer_cast<Game>(shared_from_this());
    // The home screen opens once the bottom bar stands, so no panel shows without the bar's
    // buttons; it needs the HUD set, and a bar placed before create() returns waits until it is.
    struct Readiness {
        bool fHudSet = false;
        bool fReady = false;
    };
    auto readiness = std::make_shared<Readiness>();
    const auto onReady = [weakSelf] {
        auto self = weakSelf.lock();
        if (!self) return;
        if (!Kgame::fStandalone()) {
            std::weak_ptr<SpriteUI> weakHud = self->_context->hud;
            if (ScreenMan* screens = self->_context->screens)
                screens->gotoHomeScreen([weakSelf, weakHud] {
                    // Said for whoever measures the start; the launch benchmark waits for it.
                    plat::log("start-up: the home screen is up");
                    if (auto shown = weakSelf.lock()) shown->startAfterHomeScreen();
                    if (auto hudShown = weakHud.lock()) hudShown->enableTutorial();
                    Kspecialevent::initBegin();
                    // An event whose window closed while the game was away finishes now.
                    SpecialEventEntry::checkFinish();
                    Startup::loadMenuPicturesInBackground();
                    // What the store confirmed in an earlier run and the game did not grant.
                    PayHelper::inst().checkPending();
                });
        } else {
            ScreenMan::gotoEvent({}, Kgame::kgameCurrent()->kspecialevent());
            self->startAfterHomeScreen();
            Startup::loadMenuPicturesInBackground();
            PayHelper::inst().checkPending();
        }
        self->removeLoading();
    };
    auto hud = SpriteUI::create(_context, nullptr, [weakSelf, readiness, onReady] {
        if (auto self = weakSelf.lock()) self->addChildAt(SpriteScreenBack::inst(), 0);
        readiness->fReady = true;
        if (readiness->fHudSet) onReady();
    });
    addChild(hud);
    _context->hud = hud;
    hud->squeeze(ApplicationH::getPixelCutoutTop());
    _hud = hud;
    readiness->fHudSet = true;
    if (readiness->fReady) onReady();

    // Every button of the game clicks, wherever it sits in the tree.
    _listenButton = plat::ScopedListener(_engine.stage(), plat::events::kTriggered,
                                         [](plat::Event&) { Ksound::Button_Click.play(); });

    // Until the achievements start loading, a tap reaches nothing below.
    _quadBlock = std::make_shared<plat::Quad>(StageHelper::stageWidth(), StageHelper::stageHeight(), 0x000000);
    _quadBlock->setAlpha(0);
    _quadBlock->setName("blockStartup");
    _quadBlock->addEventListener(plat::events::kTouch, [](plat::Event& event) {
        if (static_cast<plat::TouchEvent&>(event).phase() == plat::TouchPhase::Ended)
            DlgPopupBottom::show(std::make_shared<DlgLabel>("Please wait one moment..."), false);
    });
    addChild(_quadBlock);

    FlurryH::init();
    Player::inst().resetAds();
    // Should the home screen never say it is up (one already on show, a scene still loading, a
    // bar that never stands), the rest of the start still comes.
    _afterHomeAsked = false;
    if (_callAfterHomeFallback) _callAfterHomeFallback->cancel();
    _callAfterHomeFallback = _engine.juggler().delayCall(secondsAfterHomeFallback, [weakSelf] {
        if (auto self = weakSelf.lock()) self->startAfterHomeScreen();
    });
}

void Game::startAfterHomeScreen() {
    if (std::exchange(_afterHomeAsked, true)) return;
    if (_callAfterHomeFallback) _callAfterHomeFallback->cancel();
    _callAfterHomeFallback.reset();
    // Nothing of it shows on the home screen's first frame, which is drawn first.
    std::weak_ptr<Game> weakSelf = std::static_pointer_cast<Game>(shared_from_this());
    _engine.afterNextFrame([weakSelf] {
        auto self = weakSelf.lock();
        auto hud = self ? self->_hud.lock() : nullptr;
        if (self && hud) self->startSecondDownload(hud);
    });
}

void Game::startSecondDownload(const std::shared_ptr<SpriteUI>& hud) {
    // One pass walks at a time: a pass of the start-up chain that is still on its way to "All"
    // is asked to show its screen instead.
    if (S3Helper::fDownloading()) {
        if (SaveHelper::getkloadtype() == Kloadtype::All.stdesc()) Dispatcher::dispatch(hub::showDownload);
        startAchievements(hud);
        return;
    }
    std::weak_ptr<Game> weakSelf = std::static_pointer_cast<Game>(shared_from_this());
    std::weak_ptr<SpriteUI> weakHud = hud;
    S3Helper(
        [weakSelf, weakHud] {
            auto self = weakSelf.lock();
            auto hudShown = weakHud.lock();
            if (self && hudShown) self->startAchievements(hudShown);
        },
        std::static_pointer_cast<plat::DisplayObjectContainer>(shared_from_this()), true, nullptr, true);
}

void Game::startAchievements(const std::shared_ptr<SpriteUI>& hud) {
    std::weak_ptr<Game> weakSelf = std::static_pointer_cast<Game>(shared_from_this());
    std::weak_ptr<SpriteUI> weakHud = hud;
    Cheevo::cheevomanDefault().init([weakSelf, weakHud] {
        if (auto self = weakSelf.lock(); self && self->_quadBlock) {
            self->_quadBlock->removeFromParent(true);
            self->_quadBlock.reset();
        }
        if (auto hudLoaded = weakHud.lock()) hudLoaded->enableCheevo();
        if (Tutorial::fEnabled) {
            Cheevo::cheevomanDefault().setupCurrent();
            if (auto hudLoaded = weakHud.lock()) hudLoaded->resetCheevoSidetab();
        }
    });
}

void Game::showGettingTime() {
    if (!_spriteGettingTime) {
        _spriteGettingTime = std::make_shared<plat::Sprite>();
        _spriteGettingTime->addChild(
            std::make_shared<plat::Quad>(StageHelper::stageWidth(), StageHelper::stageHeight(), 0xFFFFFF));
        auto label = DisplayH::makeTextFieldSmall("Getting Time...", 100.0 / AssetScale::scale(), Kfont::KoriganBold);
        centre(*label);
        _spriteGettingTime->addChild(label);
    }
    addChild(_spriteGettingTime);
}

void Game::removeGettingTime() {
    if (_spriteGettingTime) _spriteGettingTime->removeFromParent(true);
    _spriteGettingTime.reset();
}

void Game::removeGettingTimeWhenRooted() {
    if (inst) {
        inst->removeGettingTime();
        return;
    }
    if (MainUITester::engine) MainUITester::engine->juggler().delayCall(0.1, [] { removeGettingTimeWhenRooted(); });
}
