/*
 * Walks the picture sets of the game, or of one event, stage by stage and downloads their files
 * one at a time. A Pass starts from the saved stage, asks each block for its list and moves
 * through onList, downloadNext, onFileEnd, nextBlock and endStage until the stage is Complete or a
 * failed download stops it. The caller's continuation runs at most once: right away when the files
 * can come in behind the game, later when the player has to wait for them. Passes share the
 * progress values and the hook table. A walking pass owns itself, so the S3Helper object may go at
 * once.
 */
#include "assets/S3Helper.h"

#include <algorithm>
#include <cmath>

#include "app/CoreMobileH.h"
#include "app/FileDownload.h"
#include "app/NativeAppStartup.h"
#include "assets/AssetBlock.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "assets/Kloadtype.h"
#include "assets/Ksound.h"
#include "assets/PictureLoader.h"
#include "data/Kgame.h"
#include "helpers/Dispatcher.h"
#include "helpers/MathH.h"
#include "helpers/PlatHelper.h"
#include "helpers/SaveHelper.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "helpers/SheepPen.h"
#include "platform/display/Juggler.h"
#include "special/Kspecialevent.h"
#include "view/SheepGame.h"

namespace {

constexpr plat::Color kFillGrey = 0xCCCCCC;

}  // namespace

// The walk itself; it keeps itself alive until its last stage ends.
class S3Helper::Pass : public std::enable_shared_from_this<S3Helper::Pass> {
public:
    Pass(Callback continuation, std::shared_ptr<plat::DisplayObjectContainer> container, bool fLoadAll,
         const Kspecialevent* event)
        : _continuation(std::move(continuation)), _container(std::move(container)), _fLoadAll(fLoadAll), _event(event) {}

    // Separate from the constructor because shared_from_this works only once a shared_ptr owns the
    // object.
    void start();
    bool fShowing() const { return _fShowing; }
    // Lets go of a pass the application leaves before it ends: no continuation, no saved stage.
    void abandon();

private:
    void walkBlock();
    void onList(std::vector<std::string> list);
    void downloadNext();
    void onFileEnd();
    void nextBlock();
    void endStage();
    void stop();
    void finish();
    void callContinuation();
    void showScreen();
    void closeScreen();
    void setBar(int percent);
    void startSheepGame();
    // Turns a length given for scale 1 into one for the current scale: unit(240) is 120 at scale
    // 2.
    double unit(double scale1) const { return scale1 / AssetScale::scale(); }

    Callback _continuation;
    std::shared_ptr<plat::DisplayObjectContainer> _container;
    bool _fLoadAll;
    const Kspecialevent* _event;
    const Kloadtype* _stage = nullptr;
    std::vector<AssetBlock*> _rgblock;
    std::size_t _iblock = 0;
    std::vector<std::string> _files;
    std::size_t _ifile = 0;
    // Made for the pass's first file and given every later one.
    std::unique_ptr<FileDownload> _downloader;
    plat::ScopedListener _showDownload;
    // The pass's hold on itself, set in start() and given up in finish() or abandon(). Without it
    // the pass could be destroyed when the S3Helper constructor returns, with a download still
    // under way.
    std::shared_ptr<Pass> _self;

    bool _fShowing = false;
    std::shared_ptr<plat::Sprite> _screen;
    std::shared_ptr<plat::Quad> _fill;
    std::shared_ptr<plat::TextField> _fillLabel;
    std::shared_ptr<plat::TextField> _fileLabel;
    double _barWidth = 0;
    double _barBottom = 0;
    std::shared_ptr<SheepGame> _sheepGame;
};

namespace {

// Not owning. A pass clears this only while it still names that pass, so closing an older screen
// leaves the entry of a newer one alone.
S3Helper::Pass* showingPass = nullptr;
// The passes that keep themselves alive until their last stage ends.
std::vector<S3Helper::Pass*> walkingPasses;

}  // namespace

S3Helper::S3Helper(Callback continuation, std::shared_ptr<plat::DisplayObjectContainer> container, bool fLoadAll,
                   const Kspecialevent* event, bool fSkipInStandalone) {
    // Here no pass is made and the continuation runs before the constructor returns, so it must
    // not rely on a finished S3Helper object.
    if (PlatHelper::fSteam || PlatHelper::fMS || PlatHelper::fIOS || (Kgame::fStandalone() && fSkipInStandalone)) {
        if (continuation) continuation();
        return;
    }
    std::make_shared<Pass>(std::move(continuation), std::move(container), fLoadAll, event)->start();
}

bool S3Helper::fScreenShowing() { return showingPass != nullptr && showingPass->fShowing(); }

// The space asked for falls as the scale number rises. These are fixed allowances, not the summed
// sizes of the listed files.
std::uint64_t S3Helper::bytesNeeded(int scale) {
    if (scale <= 1) return 100'000'000;
    if (scale == 2) return 35'000'000;
    return 10'000'000;
}

// Adds the share of the current block to that of the blocks before it, each turned into an integer
// on its own. With 1 of 2 files done in the second of 2 blocks (iBlock 1), 25 + 50 gives 75.
// cFiles and cBlocks must not be 0; onFileEnd calls this only for a list that has files.
int S3Helper::percentAfter(int cDone, int cFiles, int iBlock, int cBlocks) {
    const double ofBlock = static_cast<double>(cDone) / cFiles * (1.0 / cBlocks) * 100;
    const double before = static_cast<double>(iBlock) / cBlocks * 100;
    return MathH::toInteger<int>(ofBlock) + MathH::toInteger<int>(before);
}

S3HelperHooks::S3HelperHooks()
    : readSavedStage([] { return SaveHelper::getkloadtype(); }),
      writeSavedStage([](const std::string& stage) {
          if (plat::KeyValueStore* store = SaveHelper::getLocalSave())
              store->set(SaveHelper::objectName("save"), "kloadtype", stage);
      }),
      bytesFree([] { return PictureLoader::bytesFree(); }) {}

namespace {

S3HelperHooks& hookTable() {
    static S3HelperHooks table;
    return table;
}

}  // namespace

void S3Helper::setHooks(S3HelperHooks hooks) { hookTable() = std::move(hooks); }

const S3HelperHooks& S3Helper::hooks() { return hookTable(); }

void S3Helper::abandonPasses() {
    // Walks a copy, since abandon() erases the pass from walkingPasses and would upset a loop over
    // it.
    for (Pass* pass : std::vector<Pass*>(walkingPasses)) pass->abandon();
}

void S3Helper::resetForTests() {
    _fDownloading = false;
    _percent = -1;
    showingPass = nullptr;
}

void S3Helper::Pass::start() {
    _stage = &Kloadtype::fromName(hooks().readSavedStage());
    // In the browser the saved stage is passed over, so a saved Complete does not end the start
    // before the kind tables are made.
    if (PlatHelper::fWeb()) _stage = &Kloadtype::Tutorial;
    // An event's pass goes on even when the saved stage is Complete, except in a stand-alone
    // edition, because that stage is the base game's and tells nothing of the event's files.
    if (_stage == &Kloadtype::Complete && (_event == nullptr || Kgame::fStandalone())) {
        callContinuation();
        return;
    }
    if (hooks().ensureKindTables) hooks().ensureKindTables();
    for (AssetBlock* block : AssetBlock::rgassetblock()) {
        if (block->fSpecial || block->fAvatar) continue;
        if (_event != nullptr && block->kspecialevent != _event) continue;
        _rgblock.push_back(block);
    }
    // The browser walks no blocks: the continuation runs and the pass goes away, as _self has not
    // been set.
    if (PlatHelper::fWeb()) {
        _stage = &Kloadtype::Complete;
        callContinuation();
        return;
    }
    _self = shared_from_this();
    walkingPasses.push_back(this);
    _fDownloading = true;
    // The tutorial stage and a full load hold the continuation back until a stage ends; otherwise
    // the game goes on now while the files come in.
    if (_stage == &Kloadtype::Tutorial || _fLoadAll) {
        showScreen();
    } else {
        callContinuation();
    }
    _showDownload = Dispatcher::listen(hub::showDownload, [this] {
        if (!_fShowing) showScreen();
        _fLoadAll = true;
    });
    if (_rgblock.empty()) {
        endStage();
    } else {
        walkBlock();
    }
}

void S3Helper::Pass::walkBlock() {
    // An event without picture sets of its own walks its stages with nothing to fetch.
    if (_iblock >= _rgblock.size()) {
        endStage();
        return;
    }
    auto self = shared_from_this();
    _rgblock[_iblock]->getAllFileUrlsInternal(
        AssetScale::scale(), [self](std::vector<std::string> list) { self->onList(std::move(list)); }, *_stage);
}

void S3Helper::Pass::onList(std::vector<std::string> list) {
    const bool fTutorial = _stage == &Kloadtype::Tutorial;
    const bool fAll = _stage == &Kloadtype::All;
    // endStage() returns to block 0, so the space is checked once per stage, and not at all when
    // the first list is empty. Equal counts as too little: exactly 35,000,000 free bytes at scale
    // 2 bring up the popup, and no download starts.
    if (_iblock == 0 && !list.empty()) {
        const std::uint64_t needed = bytesNeeded(AssetScale::scale());
        const auto free = hooks().bytesFree();
        // An unknown amount of free space does not stop the download; a full disk fails the
        // files, which are fetched again when needed.
        if (free && needed >= *free) {
            CoreMobileH::showPopup("Error",
                                   "There are some files to download.  You need at least " +
                                       std::to_string(needed / 1'000'000) +
                                       "mb of space to download these files.  Please free up some space and try again.",
                                   [] { NativeAppStartup::exit(); });
            return;
        }
    }
    const std::size_t cBlock = _rgblock.size();
    // An event brings its own sounds (a stand-alone edition's is the one running); the base
    // game's are fetched when first played.
    if (cBlock >= 2 && _iblock == cBlock - 2 && (fTutorial || fAll || _event != nullptr)) {
        const Kspecialevent* event = _event != nullptr ? _event : Kspecialevent::current;
        if (event != nullptr && (Kgame::fStandalone() || (fTutorial && _event != nullptr))) {
            for (const std::string& path : event->getAllUrlsSound()) list.push_back(path);
        }
    }
    // These extras ride on blocks near the end: with 10 blocks the music goes with index 7, the
    // sounds and interface pictures with index 8. The size is tested first because the counts are
    // unsigned and 2 - 3 would wrap to a huge number.
    if (cBlock >= 3 && _iblock == cBlock - 3) {
        for (const Ksound* track : _stage->rgksoundMusic()) AssetBlock::addFileExternal("music/" + track->url(), list);
    }
    if (cBlock >= 2 && _iblock == cBlock - 2 && _stage->fAssetUi()) {
        for (const std::string& name : Kloadtype::rgstAssetUi) {
            AssetBlock::addFileExternal(AssetScale::Large.folder() + "/ui/" + name + ".png", list);
        }
    }
    if (list.empty()) {
        nextBlock();
        return;
    }
    _files = std::move(list);
    _ifile = 0;
    downloadNext();
}

void S3Helper::Pass::downloadNext() {
    const std::string& path = _files[_ifile];
    if (_fileLabel) _fileLabel->setText(path);
    if (_fShowing && !_sheepGame) startSheepGame();
    // Later files are mostly started from inside the downloader's own callback, where it cannot be
    // destroyed, so it is given the next path and not replaced.
    if (_downloader) {
        _downloader->init(path);
    } else {
        _downloader = std::make_unique<FileDownload>(path, [this] { onFileEnd(); });
    }
}

void S3Helper::Pass::onFileEnd() {
    // A file counts as done whether it arrived or not; failures show in FileDownload::fError,
    // which endStage() reads.
    ++_ifile;
    _percent = percentAfter(static_cast<int>(_ifile), static_cast<int>(_files.size()), static_cast<int>(_iblock),
                            static_cast<int>(_rgblock.size()));
    if (_fShowing) setBar(static_cast<int>(_percent));
    SheepHerding::setLevel(static_cast<int>(_percent) / 10);
    if (_ifile < _files.size()) {
        downloadNext();
        return;
    }
    _files.clear();
    nextBlock();
}

void S3Helper::Pass::nextBlock() {
    ++_iblock;
    if (_iblock < _rgblock.size()) {
        walkBlock();
        return;
    }
    endStage();
}

void S3Helper::Pass::endStage() {
    _iblock = 0;
    const bool fTutorial = _stage == &Kloadtype::Tutorial;
    // The screen closes before the continuation runs, so the game does not start beneath it. An
    // event's pass comes here at the end of each stage, with or without a screen.
    if (_event != nullptr || (_fShowing && (fTutorial || (_stage == &Kloadtype::All && _fLoadAll)))) closeScreen();
    if (fTutorial) callContinuation();
    _stage = &_stage->getNext();
    // The stage kept is the base game's; an event's pass leaves it as it was.
    if (_event == nullptr) hooks().writeSavedStage(_stage->stdesc());
    if (_stage == &Kloadtype::Complete && _fLoadAll) {
        // After an error a full load is set back to All only to reach stop() below; the stage is
        // not walked again.
        if (FileDownload::fError) _stage = &Kloadtype::All;
        callContinuation();
    }
    if (_stage != &Kloadtype::Complete) {
        if (_stage == &Kloadtype::All && FileDownload::fError) {
            stop();
            return;
        }
        walkBlock();
        return;
    }
    finish();
}

// A pass that gives up after a failed download still lets everything that waits for it go on;
// the files it did not get are fetched when they are needed.
void S3Helper::Pass::stop() {
    if (_fShowing) closeScreen();
    callContinuation();
    finish();
}

void S3Helper::Pass::finish() {
    _fDownloading = false;
    _showDownload.reset();
    std::erase(walkingPasses, this);
    // The pass usually ends inside its downloader's callback; it goes on the next frame.
    plat::MainThreadQueue::instance().post([self = std::move(_self)] {});
}

void S3Helper::Pass::abandon() {
    _fDownloading = false;
    _showDownload.reset();
    // This destroys the downloader at once, so abandon() must not be called from inside its
    // callback.
    _downloader.reset();
    std::erase(walkingPasses, this);
    if (showingPass == this) showingPass = nullptr;
    // Kept for last: the pass may be destroyed when this local goes out of scope, so no member may
    // be used after it.
    const auto self = std::move(_self);
}

void S3Helper::Pass::callContinuation() {
    if (!_continuation) return;
    // Moved out and cleared before the call, so a second call, even one from within the
    // continuation, does nothing.
    Callback continuation = std::move(_continuation);
    _continuation = nullptr;
    continuation();
}

void S3Helper::Pass::showScreen() {
    // Without a container the pass runs unseen. _fShowing stays false, which keeps onFileEnd()
    // from calling setBar() on parts that do not exist.
    if (!_container) return;
    const double width = AssetHost::stageWidth();
    const double height = AssetHost::stageHeight();
    const auto& fonts = AssetHost::fonts();
    _screen = std::make_shared<plat::Sprite>();
    _screen->addChild(std::make_shared<plat::Quad>(width, height, 0xFFFFFF));

    auto waiting = std::make_shared<plat::TextField>(
        fonts, width * 0.95, unit(240),
        "There are a few more files to download before starting the real game.\nPlease wait...",
        plat::TextFormat{.font = "KoriganBold", .size = unit(120), .color = 0x000000});
    waiting->setShrinkToFit(true);
    waiting->setPosition(unit(50), unit(40));
    _screen->addChild(waiting);

    auto progress = std::make_shared<plat::TextField>(
        fonts, width, unit(130), "Downloading...",
        plat::TextFormat{.font = "KoriganLightBitmap", .size = unit(120), .color = 0x000000});
    // Each row hangs from the one above. At scale 1 the text starts at 40 and is 240 high, so this
    // row lies at 300, the bar at 450 and its lower edge at 650.
    progress->setPosition(0, waiting->y() + unit(240) + unit(20));
    _screen->addChild(progress);

    _barWidth = width / 2;
    const double barY = progress->y() + unit(130) + unit(20);
    auto bar = std::make_shared<plat::Sprite>();
    bar->setPosition((width - _barWidth) / 2, barY);
    bar->addChild(std::make_shared<plat::Quad>(_barWidth, unit(200), 0xF0F0F0));
    _fill = std::make_shared<plat::Quad>(1, unit(200), kFillGrey);
    _fill->setVisible(false);
    bar->addChild(_fill);
    _fillLabel = std::make_shared<plat::TextField>(fonts, _barWidth, unit(200), "0%",
                                                   plat::TextFormat{.font = "KoriganBold", .size = unit(100), .color = 0x000000});
    bar->addChild(_fillLabel);
    _screen->addChild(bar);
    _barBottom = barY + unit(200);

    _fileLabel = std::make_shared<plat::TextField>(fonts, width - unit(100), unit(80), "No file",
                                                   plat::TextFormat{.font = "Myriad", .size = unit(74), .color = 0x000000});
    _fileLabel->setPosition(unit(50), height - unit(10) - unit(80));
    _fileLabel->setVisible(false);
    _screen->addChild(_fileLabel);

    _container->addChild(_screen);
    _fShowing = true;
    showingPass = this;
}

void S3Helper::Pass::setBar(int percent) {
    const double fraction = std::clamp(percent / 100.0, 0.0, 1.0);
    _fill->setVisible(fraction > 0);
    _fill->setWidth(std::max(1.0, _barWidth * fraction));
    _fillLabel->setText(std::to_string(percent) + "%");
}

// The herding game waits with the player, above the screen so that it can fade out after it.
void S3Helper::Pass::startSheepGame() {
    _sheepGame = std::make_shared<SheepGame>();
    _sheepGame->setPosition(AssetHost::stageWidth() / 2 - unit(600), _barBottom + unit(380));
    _container->addChild(_sheepGame);
    if (plat::Juggler* juggler = AssetHost::juggler()) juggler->add(_sheepGame);
}

// Sends downloadComplete even when no screen was open. _fShowing and showingPass are cleared
// first, so a listener that asks fScreenShowing() no longer finds this pass.
void S3Helper::Pass::closeScreen() {
    // The sheep game is a child of the container, not of the screen, so removing the screen would
    // leave it behind.
    if (_sheepGame) {
        _sheepGame->destroy();
        _sheepGame.reset();
    }
    if (_screen) {
        _screen->removeFromParent(true);
        _screen.reset();
        _fill.reset();
        _fillLabel.reset();
        _fileLabel.reset();
    }
    _fShowing = false;
    if (showingPass == this) showingPass = nullptr;
    Dispatcher::dispatch(hub::downloadComplete);
}
