#include "app/StartupLinks.h"

#include <memory>
#include <utility>

#include "app/CatchUpOwners.h"
#include "app/HubHooks.h"
#include "app/SaveOwners.h"
#include "app/Startup.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Player.h"
#include "data/Settings.h"
#include "data/achievements/Cheevo.h"
#include "data/building/BuildPhaseBank.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/building/Building.h"
#include "data/building/KfunctionClickAction.h"
#include "data/building/Kbuilding.h"
#include "data/daily/LevelBonusOffers.h"
#include "data/stones/Kstone.h"
#include "data/stones/KstoneTime.h"
#include "helpers/ClickHelper.h"
#include "helpers/Dispatcher.h"
#include "helpers/DispatcherHooks.h"
#include "helpers/DisplayH.h"
#include "helpers/FloxH.h"
#include "helpers/FloxLinks.h"
#include "helpers/S3Download.h"
#include "helpers/S3Helper.h"
#include "helpers/SaveHelper.h"
#include "helpers/SaveHooks.h"
#include "helpers/TimeHelper.h"
#include "view/building_ui/SpriteBankUI.h"
#include "view/building_ui/SpriteResearch.h"
#include "view/dialog/DlgLevelBonus.h"
#include "view/dialog/DlgReturnUpdates.h"

namespace {

bool g_fMuteBeforeErase = false;
// A level reached in play opens its reward chooser.
plat::ScopedListener g_levelUps;

void connectSaves() {
    SaveHooks hooks;
    FloxLinks links;
    hooks.fInit = [] { return Startup::fInit; };
    hooks.assetScale = [] { return AssetScale::scale(); };
    hooks.addLevelCheckLock = [](const std::string& reason) { ClickHelper::addLevelCheckLock(reason); };
    hooks.removeLevelCheckLock = [](const std::string& reason) { ClickHelper::removeLevelCheckLock(reason); };
    hooks.fAtlasLoaded = [] { return DisplayH::fMenuLoaded(); };
    // An erase runs with level checks held and sound effects silenced, as a reload does.
    hooks.eraseBegin = [](bool) {
        ClickHelper::addLevelCheckLock("erase");
        g_fMuteBeforeErase = Ksound::fMute;
        Ksound::fMute = true;
    };
    hooks.eraseEnd = [](bool) {
        Ksound::fMute = g_fMuteBeforeErase;
        ClickHelper::removeLevelCheckLock("erase");
    };
    hooks.muteAllSound = [](bool fMute) { Ksound::fMute = fMute; };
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
    // The gift for a server copy that could not be read; the auto-clicker artifact joins it
    // once artifacts can be collected.
    links.grantCorruptSaveApology = [] { Player::inst().addStone(KstoneOther::Gem, 200, false); };
    SaveHelper::setHooks(std::move(hooks));
    FloxH::setLinks(std::move(links));
}

void connectCatchUp() {
    TimeHelperHooks hooks;
    connectCatchUpOwners(hooks);
    hooks.openReturnUpdates = [](double dtick) { DlgReturnUpdates::open(dtick); };
    hooks.showReturnUpdates = [] { DlgReturnUpdates::showInst(); };
    hooks.closeReturnUpdates = [] { DlgReturnUpdates::closeInst(); };
    TimeHelper::setHooks(std::move(hooks));
}

void connectSettingsSound() {
    SettingsSoundHooks hooks;
    hooks.filenameMusicPlaying = [] { return Ksound::getFilenameMusic().value_or(""); };
    hooks.fMusicTrack = [](const std::string& filename) {
        const Ksound* ksound = Ksound::fromFilename(filename);
        return ksound != nullptr && ksound->fMusic();
    };
    hooks.filenameMusicDefault = [] { return Ksound::MusicTrack1.url(); };
    hooks.playMusic = [](const std::string& filename) {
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
        for (int track : tracks) list.push_back(table.at(static_cast<std::size_t>(track - 1)));
        Ksound::switchMusic(list);
    };
    KfunctionClickAction::setHooks(std::move(hooks));
}

void connectDownloads() {
    S3DownloadHooks hooks;
    hooks.fOwnsMageSchool = [] {
        for (const Building* building : Player::inst().rgbuilding)
            if (&building->getKbuildableOrig() == Kbuilding::MageSchool) return true;
        return false;
    };
    S3Download::setHooks(std::move(hooks));
}

// The panels the scene of a finished bank or Library shows.
void connectBuildingPanels() {
    BuildPhaseBank::functionPanel = [](BankData& bankdata) { return std::make_shared<SpriteBankUI>(bankdata); };
    BuildPhaseResearchHooks hooks;
    hooks.buildPanel = [](BuildPhaseResearch& level) { return std::make_shared<SpriteResearch>(level); };
    BuildPhaseResearch::setHooks(std::move(hooks));
}

template <class Table>
void append(std::vector<std::string>& all, const Table& table) {
    for (std::string& slot : table.unset()) all.push_back(std::move(slot));
}

}  // namespace

void connectStartupLinks(plat::Juggler& juggler) {
    connectSaves();
    connectCatchUp();
    connectSettingsSound();
    connectDownloads();
    connectMusicHall();
    connectBuildingPanels();
    connectHubHooks(juggler);
    LevelBonusOffers::installPool();
    g_levelUps = DlgLevelBonus::listenLevelUps();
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
    append(all, KfunctionClickAction::hooks());
    append(all, BuildPhaseResearch::hooks());
    return all;
}
