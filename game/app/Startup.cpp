/*
 * Runs the game's start-up as a chain of asynchronous steps, each started from the previous one's
 * callback: stop file, static tables, services, downloads, server time, version and save, then the
 * work that needs the loaded save. A shared Chain carries the caller's callback, container and
 * context through them. The stop file can be requested before the chain starts; stopFileAhead then
 * joins reply and chain, whichever comes first.
 */
#include "app/Startup.h"

#include "app/Ktimespecial.h"

#include <memory>
#include <optional>
#include <utility>

#include "app/AppConfig.h"
#include "app/CoreMobileH.h"
#include "app/FacebookH.h"
#include "app/Ktimespecial.h"
#include "app/FirebaseH.h"
#include "app/NativeAppStartup.h"
#include "app/NotifyH.h"
#include "app/PayHelper.h"
#include "app/ReviewH.h"
#include "app/SteamH.h"
#include "assets/AssetBlockStones.h"
#include "assets/AssetScale.h"
#include "assets/KgamePictures.h"
#include "assets/KlabelTabbar.h"
#include "assets/Kloadtype.h"
#include "data/Kgame.h"
#include "data/Kbuybag.h"
#include "data/KbuybagItem.h"
#include "data/KbuybagStarterPack.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/artifacts/KartifactClick.h"
#include "data/artifacts/KartifactLevel.h"
#include "data/artifacts/KartifactNewGame.h"
#include "data/artifacts/KartifactTime.h"
#include "data/artifacts/KartifactLevel.h"
#include "data/artifacts/KartifactNewGame.h"
#include "data/avatar/Kavatar.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "data/ship/BuildPhaseShip.h"
#include "data/ship/Kship.h"
#include "data/stones/FunctionCollect.h"
#include "data/stones/KstoneStamina.h"
#include "data/worker/Kworker.h"
#include "helpers/ClickHelper.h"
#include "helpers/ArmorH.h"
#include "helpers/Dispatcher.h"
#include "helpers/FlashSaleH.h"
#include "helpers/FloxH.h"
#include "helpers/JsH.h"
#include "helpers/PlatHelper.h"
#include "view/helpers/PopupH.h"
#include "assets/S3Download.h"
#include "assets/S3Helper.h"
#include "helpers/SaveHelper.h"
#include "helpers/SheepPen.h"
#include "helpers/TimeHelper.h"
#include "helpers/VersionH.h"
#include "helpers/ads/AdMan.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/particles/ParticlePool.h"
#include "platform/storage/KeyValueStore.h"
#include "special/Kspecialevent.h"
#include "view/ScreenMan.h"
#include "view/dialog/Dlg.h"

namespace {

// The chain's two arguments, carried from step to step.
struct Chain {
    std::function<void()> callback;
    // Not owned: the container has to stay alive until stepDownload takes a shared reference to
    // it.
    plat::DisplayObjectContainer* container = nullptr;
    std::shared_ptr<ScreenContext> context;
};
using ChainPtr = std::shared_ptr<Chain>;

// Borrowed from the caller of setHttp; null until one is handed in.
plat::HttpClient* g_http = nullptr;

plat::HttpRequest& requestStop() {
    // Allocated once and never deleted, so no destructor touches the request while the program
    // ends.
    static auto* request = new plat::HttpRequest;
    return *request;
}

// The stop file's reply when it was asked for ahead of the chain: kept until the chain reaches
// it, or handed to the chain as it comes when the chain is already waiting.
struct StopFileAhead {
    bool fAsked = false;
    std::optional<plat::HttpReply> reply;
    std::function<void(const plat::HttpReply&)> waiting;
};

StopFileAhead& stopFileAhead() {
    static auto* ahead = new StopFileAhead;
    return *ahead;
}

void stepTables(const ChainPtr& chain);
void stepServices(const ChainPtr& chain);
void stepDownload(const ChainPtr& chain);
void stepServerTime(const ChainPtr& chain);
void stepVersionAndSave(const ChainPtr& chain);
void stepPostLoad(const ChainPtr& chain);

// Gate of the whole start: the tables are built only after the reply passes the test. Otherwise
// the chain ends at a popup whose callback exits, and the caller's callback never runs.
void stepStopFile(const ChainPtr& chain) {
    auto onReply = [chain](const plat::HttpReply& reply) {
        // A failed transfer has an empty body and fails the same test.
        if (Startup::fStopFileAllowsRun(reply.body)) {
            stepTables(chain);
            return;
        }
        CoreMobileH::showPopup(Startup::stTitleStop, Startup::stMessageStop, [] { NativeAppStartup::exit(); });
    };
    StopFileAhead& ahead = stopFileAhead();
    if (ahead.fAsked) {
        if (!ahead.reply) {
            // The early request is still under way; its reply handler will find this function and
            // call it.
            ahead.waiting = std::move(onReply);
            return;
        }
        // The state is reset before the reply is used, so a later start does not meet a stale
        // answer and asks again.
        const plat::HttpReply reply = *std::exchange(ahead, {}).reply;
        onReply(reply);
        return;
    }
    if (g_http == nullptr) {
        plat::log("start-up: no network client was handed in, the stop file cannot be read");
        // An empty reply takes the same path as a failed transfer, so a missing client stops the
        // start instead of skipping the check.
        onReply({});
        return;
    }
    // The handle is kept so that setHttp can cancel the request.
    requestStop() = g_http->get(AppConfig::current().stS3Url + Startup::stStopFile, {}, std::move(onReply));
}

void stepTables(const ChainPtr& chain) {
    // The run is allowed: the configuration is fetched while the next steps wait on other requests.
    VersionH::startDownload();
    (void)KgamePictures::assetblock();
    FlashSaleH::init();
    Kspecialevent::initStatic();
    Kgame::initStatic();
    AdMan::init();
    // Tables of static rows (Kartifact, KartifactTime, the stone kinds, PlatHelper) exist before main;
    // the others are built here, in this order, so that every table exists before the first
    // download pass lists their pictures.
    (void)KartifactLevel::rg();
    (void)Kworker::rg();
    (void)KartifactClick::rg();
    (void)KartifactNewGame::rg();
    (void)Kbuybag::rg();
    (void)KbuybagItem::rg();
    (void)KbuybagStarterPack::rg();
    (void)KstoneStamina::rg();
    (void)FunctionCollect::rg();
    ScreenMan::current = std::make_unique<ScreenMan>(chain->context);

    // Nested because each service reports completion by callback; stepServices waits for both.
    FacebookH::init([chain] { JsH::init([chain] { stepServices(chain); }); });
}

void stepServices(const ChainPtr& chain) {
    ClickHelper::init();
    plat::ParticlePool::prepareShared();
    BuildPhaseShip::init();
    if (PlatHelper::fMobile()) FirebaseH::init();
    Kbuilding::init();
    Kship::init();
    // The pointer is copied, so this comes after Kbuilding::init and would not follow a later
    // change of MageSchool.
    S3Download::kbuildableMageSchool = Kbuilding::MageSchool;
    S3Download::kavatarAdvisor = &Kavatar::A;
    KresourceConfined::init();
    KresourceSupply::init();
    KresourceRefined::init();
    Kartifact::init();
    PopupH::init();
    BuildPhaseResearch::initRgAttrBResearch();
    S3Download::addListenerSpecialBuildings();

    stepDownload(chain);
}

void stepDownload(const ChainPtr& chain) {
    // The answer is used twice: it marks the stored save with the load type All, and it tells
    // S3Helper to load everything in this pass.
    const bool fLoadAll = Startup::fAssetScaleChanged();
    if (fLoadAll) {
        if (plat::KeyValueStore* store = SaveHelper::getLocalSave())
            store->set(SaveHelper::objectName("save"), "kloadtype", Kloadtype::All.stdesc());
    }
    std::shared_ptr<plat::DisplayObjectContainer> container;
    // shared_from_this needs a container already owned by a shared_ptr; a null container is passed
    // on as null.
    if (chain->container != nullptr)
        container = std::static_pointer_cast<plat::DisplayObjectContainer>(chain->container->shared_from_this());
    // The first argument continues the chain after the downloads: FloxH, then Dlg, then the server
    // time. FloxH's result is ignored, so a failure reported there does not stop the start.
    S3Helper(
        [chain] { FloxH::init([chain](bool) { Dlg::init([chain] { stepServerTime(chain); }); }); },
        std::move(container), fLoadAll, nullptr, true);
}

void stepServerTime(const ChainPtr& chain) {
    // The date itself is ignored here; what counts is that it has been settled before the save is
    // loaded.
    TimeHelper::ensureDateServer([chain](double) { stepVersionAndSave(chain); });
}

void stepVersionAndSave(const ChainPtr& chain) {
    KlabelTabbar::Achievements.loadTexture([chain](const std::shared_ptr<plat::Texture>&) {
        // Set before the save is loaded, so fInit alone does not mean a game is in play.
        // MainUITester::activate therefore also asks SaveHelper::fGameInPlay() before it catches
        // up.
        Startup::fInit = true;
        VersionH::init([chain] { SaveHelper::initNormal(false, [chain] { stepPostLoad(chain); }); });
    });
}

// Runs once the save has been loaded, so unlocks, waiting payments and achievement checks work on
// the player's own state and not on defaults.
void stepPostLoad(const ChainPtr& chain) {
    Kspecialevent::init();
    Kavatar::init();
    KartifactTime::checkUnlock();
    Ktimespecial::checkAdded();
    // Level checks held back under the name "startup" are released here, after the special events,
    // avatars and artifact unlocks.
    ClickHelper::removeLevelCheckLock("startup");
    SheepHerding::payWaiting();
    (void)PayHelper::inst();
    Dispatcher::addGlobalListeners();
    Kbuildable::initLibraryData();
    SteamH::inst().checkAchievementsPostSave();
    AdMan::checkCache();
    // Called last, so the caller finds the listeners and library data in place; an empty callback
    // is allowed.
    if (chain->callback) chain->callback();
}

}  // namespace

void Startup::loadMenuPicturesInBackground() {
    KlabelTabbar::loadAll();
    AssetBlockStones::loadTextureLarge();
}

// Compares the asset scale stored with the save to the current one: a stored 2 against a current 1
// gives true. Without a local store, an existing save or a numeric stored scale there is nothing
// to compare, and the answer is false.
bool Startup::fAssetScaleChanged() {
    plat::KeyValueStore* store = SaveHelper::getLocalSave();
    if (store == nullptr) return false;
    const std::string name = SaveHelper::objectName("save");
    const nlohmann::json exists = store->get(name, "exists");
    // The type is tested first because get<bool>() throws on a JSON value of another type, such as
    // null for an absent key.
    if (!exists.is_boolean() || !exists.get<bool>()) return false;
    const nlohmann::json ascale = store->get(name, "ascale");
    return ascale.is_number() && ascale.get<double>() != AssetScale::scale();
}

void Startup::setHttp(plat::HttpClient* client) {
    // The old request is cancelled before the client changes, and its remembered state goes with
    // it. An early request therefore has to be made after this call, or it is lost.
    requestStop().cancel();
    stopFileAhead() = {};
    g_http = client;
}

void Startup::askStopFileAhead() {
    // fAsked stays as it was, so without an earlier request the chain handles the missing client
    // itself.
    if (g_http == nullptr) return;
    stopFileAhead() = {};
    // Marked before the request goes out, so a chain that gets there first waits instead of asking
    // a second time.
    stopFileAhead().fAsked = true;
    requestStop() = g_http->get(AppConfig::current().stS3Url + stStopFile, {}, [](const plat::HttpReply& reply) {
        StopFileAhead& ahead = stopFileAhead();
        // If the chain is already waiting, its function is taken out and the state cleared before
        // it runs; otherwise the reply is stored until the chain arrives.
        if (auto waiting = std::exchange(ahead.waiting, {})) {
            ahead = {};
            waiting(reply);
            return;
        }
        ahead.reply = reply;
    });
}

void Startup::init(std::function<void()> callback, plat::DisplayObjectContainer* container,
                   std::shared_ptr<ScreenContext> context) {
    // Each step's lambda holds a share of the chain, which keeps it alive across the asynchronous
    // waits and frees it when the last one is dropped.
    auto chain = std::make_shared<Chain>(Chain{std::move(callback), container, std::move(context)});
    ArmorH::init([chain] {
        if (PlatHelper::fMobile()) NotifyH::init();
        CoreMobileH::init();
        if (PlatHelper::fMobile()) ReviewH::init();
        stepStopFile(chain);
    });
}
