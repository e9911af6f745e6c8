/*
 * Builds one table of callbacks for each lower service, fills its slots with small lambdas over
 * the game's statics and dialogs, and moves the finished table into that service. The lambdas look
 * values up when they are called, so a slot may name something that is settled only after
 * connecting. connectStartupLinks runs the connect functions in turn, disconnectStartupLinks puts
 * default-made tables in their place, and unsetStartupLinks gathers the names of empty slots. Two
 * things are kept here between calls: the mute state an erase remembers and the level-up listener.
 */
#include "app/StartupLinks.h"

#include <memory>
#include <utility>

#include "app/CatchUpOwners.h"
#include "app/FileH.h"
#include "app/HubHooks.h"
#include "app/SaveOwners.h"
#include "app/Startup.h"
#include "assets/AssetScale.h"
#include "assets/EventSounds.h"
#include "assets/Ksound.h"
#include "data/avatar/Kavatar.h"
#include "data/CheevoMan.h"
#include "data/artifacts/ArtifactAutoClicker.h"
#include "data/Player.h"
#include "data/Settings.h"
#include "data/daily/LevelBonusPool.h"
#include "data/achievements/Cheevo.h"
#include "data/building/Building.h"
#include "data/building/KfunctionClickAction.h"
#include "data/building/Kbuilding.h"
#include "data/daily/LevelBonusOffers.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstoneTime.h"
#include "helpers/ClickHelper.h"
#include "helpers/Dispatcher.h"
#include "helpers/DispatcherHooks.h"
#include "view/helpers/DisplayH.h"
#include "view/TutorialArrow.h"
#include "helpers/Tutorial.h"
#include "helpers/ads/AdMan.h"
#include "helpers/FlashSaleH.h"
#include "helpers/FloxH.h"
#include "helpers/FloxLinks.h"
#include "helpers/PlatHelper.h"
#include "assets/S3Download.h"
#include "assets/S3Helper.h"
#include "helpers/SaveHelper.h"
#include "helpers/SaveHooks.h"
#include "helpers/TimeHelper.h"
#include "special/Kspecialevent.h"
#include "platform/display/Juggler.h"
#include "view/ScreenMan.h"
#include "view/SpriteUI.h"
#include "view/dialog/DlgBattleshipUpsell.h"
#include "view/dialog/DlgFlashSale.h"
#include "view/dialog/DlgLabel.h"
#include "view/dialog/DlgLevelBonus.h"
#include "view/dialog/DlgNoAdsUpsell.h"
#include "view/dialog/DlgPopupBottom.h"
#include "view/dialog/DlgReturnUpdates.h"
#include "view/dialog/DlgStoneTimeUse.h"
#include "view/dialog/Offers.h"

namespace {

// Ksound::fMute as it stood when an erase began, so eraseEnd puts back the player's choice and
// does not simply switch sound on: true before the erase is true again after it. There is one such
// value, so each eraseBegin needs its eraseEnd before the next begin, which would otherwise store
// the silence of the erase itself.
bool g_fMuteBeforeErase = false;
// A level reached in play opens its reward chooser.
plat::ScopedListener g_levelUps;

// Fills two tables side by side because FloxH::connectSaves works with both. Each is moved away
// only at the end, since a table that has been moved from can no longer be relied on to hold its
// slots.
void connectSaves() {
    SaveHooks hooks;
    FloxLinks links;
    // A function and not a copied bool: this runs before the start-up chain, so a value taken now
    // would stay at what it was before the chain ran.
    hooks.fInit = [] { return Startup::fInit; };
    hooks.assetScale = [] { return AssetScale::scale(); };
    hooks.addLevelCheckLock = [](const std::string& reason) { ClickHelper::addLevelCheckLock(reason); };
    hooks.removeLevelCheckLock = [](const std::string& reason) { ClickHelper::removeLevelCheckLock(reason); };
    hooks.fAtlasLoaded = [] { return DisplayH::fMenuLoaded(); };
    // An erase runs with level checks held and sound effects silenced, as a reload does.
    hooks.eraseBegin = [](bool) {
        // The reason is the lock's name: eraseEnd has to pass the same text for this lock to be
        // the one removed.
        ClickHelper::addLevelCheckLock("erase");
        g_fMuteBeforeErase = Ksound::fMute;
        Ksound::fMute = true;
    };
    hooks.eraseEnd = [](bool) {
        // Sound goes back before the level-check lock is lifted, the reverse of the order in
        // eraseBegin, so whatever runs once checks are allowed again finds the player's own
        // setting.
        Ksound::fMute = g_fMuteBeforeErase;
        ClickHelper::removeLevelCheckLock("erase");
    };
    hooks.muteAllSound = [](bool fMute) { Ksound::fMute = fMute; };
    // The place of these two calls matters. A slot assigned below them, such as
    // links.fDownloading, replaces what they may have put there, while one assigned above them is
    // already filled when they see the table.
    connectSaveOwners(hooks);
    FloxH::connectSaves(hooks, links);

    links.fDownloading = [] { return S3Helper::fDownloading(); };
    links.checkDownloadExtra = [] { S3Download::checkDownloadExtra(); };
    links.getMute = [] { return std::pair<bool, bool>{Ksound::fMute, Ksound::fMuteMusic()}; };
    links.setMute = [](bool fMute, bool fMuteMusic) {
        Ksound::fMute = fMute;
        Ksound::setFMuteMusic(fMuteMusic);
    };
    links.ensureCheevo = [](std::function<void()> loaded) { Cheevo::cheevomanDefault().ensure(std::move(loaded)); };
    links.dtickPlayed = [] { return Player::inst().dtickPlayed; };
    links.dtickTotal = [] { return Player::inst().dtickTotal(); };
    links.clearPlayedTimes = [] {
        Player::inst().dtickPlayed = 0;
        Player::inst().dtickWaited = 0;
    };
    // The gift for a server copy that could not be read.
    links.grantCorruptSaveApology = [] {
        Player::inst().addStone(KstoneOther::Gem, 200, false);
        ArtifactAutoClicker::AutoClick.setCollectedUpgraded(3);
    };
    // Both tables are handed over whole, so a new slot has to be assigned above these lines to
    // reach its service.
    SaveHelper::setHooks(std::move(hooks));
    FloxH::setLinks(std::move(links));
}

void connectCatchUp() {
    TimeHelperHooks hooks;
    connectCatchUpOwners(hooks);
    hooks.openReturnUpdates = [](double dtick) { DlgReturnUpdates::open(dtick); };
    hooks.showReturnUpdates = [] { DlgReturnUpdates::showInst(); };
    hooks.closeReturnUpdates = [] { DlgReturnUpdates::closeInst(); };
    hooks.initSpecialEvent = [] { Kspecialevent::init(); };
    hooks.fFlashSaleNew = [] { return FlashSaleH::fFlashSaleNew(); };
    hooks.fFlashSaleEnd = [] { return FlashSaleH::fFlashSaleEnd(); };
    hooks.openFlashSale = [] {
        // Two waits, one inside the other: the atlas first, then a free moment for an offer. The
        // dialog is shown only from the innermost callback, so it is never built before its
        // pictures have been asked for.
        SpriteUI::ensureAtlas([] { Offers::openWhenFree([] { DlgFlashSale::show(); }); });
    };
    TimeHelper::setHooks(std::move(hooks));
}

void connectSettingsSound() {
    SettingsSoundHooks hooks;
    // An event's tune is the event's: the player's music is the tune it took over from.
    hooks.filenameMusicPlaying = [] {
        // While an event's tune has taken over, this names the tune it replaced, so the event's
        // file is not reported as the player's music. With no event tune it names the current
        // music, or gives an empty string when there is none.
        if (const Ksound* replaced = EventSounds::tuneReplaced()) return replaced->url();
        return Ksound::getFilenameMusic().value_or("");
    };
    hooks.fMusicTrack = [](const std::string& filename) {
        // A file name the sound table does not know gives null and so counts as no music track. A
        // known sound effect is refused too, by fMusic.
        const Ksound* ksound = Ksound::fromFilename(filename);
        return ksound != nullptr && ksound->fMusic();
    };
    hooks.filenameMusicDefault = [] { return Ksound::MusicTrack1.url(); };
    hooks.playMusic = [](const std::string& filename) {
        // An unknown file name starts nothing and leaves the music that is playing alone.
        if (Ksound* track = Ksound::fromFilename(filename)) Ksound::playMusic(*track);
    };
    hooks.applyMute = [](bool fMuteMusic, bool fMuteSound) {
        Ksound::setFMuteMusic(fMuteMusic);
        Ksound::setFMuteSound(fMuteSound);
    };
    Settings::setSoundHooks(std::move(hooks));
}

// The music hall numbers the sound table's music tracks from 1, in the table's order.
void connectMusicHall() {
    KfunctionClickActionHooks hooks;
    hooks.switchMusic = [](const std::vector<int>& tracks) {
        const std::vector<Ksound*> table = {&Ksound::MusicTrack1, &Ksound::MusicTrack2, &Ksound::MusicTrack3,
                                            &Ksound::MusicTrack4};
        std::vector<Ksound*> list;
        // Track 1 is index 0 and track 4 is index 3. at() checks the range, so 0 or 5 throws
        // std::out_of_range before switchMusic is reached; a fifth track needs a row in the table
        // above. The list keeps the caller's order and repeats, and an empty one is passed on
        // empty.
        for (int track : tracks) list.push_back(table.at(static_cast<std::size_t>(track - 1)));
        Ksound::switchMusic(list);
    };
    KfunctionClickAction::setHooks(std::move(hooks));
}

void connectDownloads() {
    S3DownloadHooks hooks;
    hooks.fAdvisorBought = [] { return Kavatar::A.fBought(); };
    hooks.fOwnsMageSchool = [] {
        // Kinds are compared by address, so a building counts only when its original kind is the
        // very Kbuilding::MageSchool object. The player's list is read afresh at each question,
        // and an empty list answers false.
        for (const Building* building : Player::inst().rgbuilding)
            if (&building->getKbuildableOrig() == Kbuilding::MageSchool) return true;
        return false;
    };
    S3Download::setHooks(std::move(hooks));
}

// The hub's model answers, and what it asks of the display: sounds, the frame loop's delayed
// calls, the job the HUD shows and the tutorial's toasts.
void connectHub(plat::Juggler& juggler) {
    DispatcherHooks hooks;
    connectHubHooks(hooks);
    hooks.workableShown = []() -> const Workable* { return SpriteUI::workableCurrent; };
    hooks.playSound = [](const std::string& name) { EventSounds::play(name); };
    hooks.addTutorialStepComplete = [](const std::string& step, std::function<void()> callback) {
        // A step name that matches no tutorial step registers nothing, and its callback is dropped
        // without being called.
        if (auto tutstep = Tutorial::fromName(step)) Tutorial::addEventListenerStepComplete(*tutstep, std::move(callback));
    };
    TutorialArrow::connect();
    hooks.showTutorialToast = [](const std::string& text) {
        DlgPopupBottom::show(std::make_shared<DlgLabel>(text), true, true);
    };
    // The juggler is held by reference, not owned. It has to outlive this table, which means until
    // disconnectStartupLinks has emptied the Dispatcher's hooks.
    hooks.delayedCall = [&juggler](double seconds, std::function<void()> call) { juggler.delayCall(seconds, std::move(call)); };
    hooks.openBattleshipUpsell = [] {
        SpriteUI::ensureAtlas([] { Offers::openWhenFree([] { DlgBattleshipUpsell::show(); }); });
    };
    Dispatcher::setHooks(std::move(hooks));
}

void connectAds() {
    AdManHooks hooks;
    hooks.openNoAdsOffer = [] {
        SpriteUI::ensureAtlas([] { Offers::openWhenFree([] { DlgNoAdsUpsell::show(); }); });
    };
    AdMan::setHooks(std::move(hooks));
}

// A time stone charges up on screen before it moves time.
void connectTimeStones() {
    KstoneTimeHooks hooks;
    hooks.openCharging = [](const KstoneTime& kstone, std::function<void()> done) {
        DlgStoneTimeUse::show(kstone, std::move(done));
    };
    KstoneTime::setHooks(std::move(hooks));
}

// Works for each table type whose unset() gives a list of strings. Names are added at the end, so
// the result follows the order of the calls in unsetStartupLinks.
template <class Table>
void append(std::vector<std::string>& all, const Table& table) {
    for (std::string& slot : table.unset()) all.push_back(std::move(slot));
}

}  // namespace

void connectCheevos() {
    CheevoMan::Hooks hooks;
    // The copy in use (downloaded where the application folder has none, and always on the
    // desktop stores), then the shipped one for when that copy cannot be read.
    hooks.readList = [](std::function<void(std::vector<std::shared_ptr<const pugi::xml_document>>)> then) {
        // The second read starts inside the first one's callback, so then runs once both are done
        // and gets the documents in a fixed order: the copy in use, then the shipped one. The
        // first document is captured by its shared pointer, which keeps it alive while the second
        // is being read.
        FileH::getFileStorageXMLAppDirectory(
            "achievements.xml",
            [then = std::move(then)](const XmlFile& used) {
                FileH::getFileStorageXML(
                    "achievements.xml",
                    [then, used = used.doc](const XmlFile& shipped) { then({used, shipped.doc}); }, FileH::Folder::App);
            },
            PlatHelper::fSteam || PlatHelper::fMS);
    };
    hooks.playComplete = [] { Ksound::AchievementBig.play(); };
    hooks.redrawSideTab = [] { ScreenMan::resetCheevoSidetab(); };
    CheevoMan::setHooks(std::move(hooks));
}

// The juggler must stay alive until disconnectStartupLinks. Each table connected here needs its
// counterpart there, and its line in unsetStartupLinks if empty slots are to be noticed.
void connectStartupLinks(plat::Juggler& juggler) {
    connectSaves();
    connectCheevos();
    connectCatchUp();
    connectSettingsSound();
    connectDownloads();
    connectMusicHall();
    connectTimeStones();
    connectAds();
    connectHub(juggler);
    LevelBonusOffers::installPool();
    g_levelUps = DlgLevelBonus::listenLevelUps();
}

// The level-up listener goes first, then the tables. A default-made table has empty slots, so the
// lambdas, and with them the reference to the juggler, are let go.
void disconnectStartupLinks() {
    g_levelUps = {};
    LevelBonusPool::install({});
    Tutorial::setHooks({});
    Dispatcher::setHooks({});
    AdMan::setHooks({});
    KstoneTime::setHooks({});
    KfunctionClickAction::setHooks({});
    S3Download::setHooks({});
    Settings::setSoundHooks({});
    TimeHelper::setHooks({});
    CheevoMan::setHooks({});
    FloxH::setLinks({});
    SaveHelper::setHooks({});
}

std::vector<std::string> unsetStartupLinks() {
    std::vector<std::string> all;
    append(all, SaveHelper::hooks());
    append(all, FloxH::links());
    append(all, TimeHelper::hooks());
    append(all, Dispatcher::hooks());
    append(all, S3Download::hooks());
    append(all, S3Helper::hooks());
    append(all, Settings::soundHooks());
    append(all, KstoneTime::hooks());
    append(all, AdMan::hooks());
    append(all, KfunctionClickAction::hooks());
    append(all, Kspecialevent::hooks());
    return all;
}
