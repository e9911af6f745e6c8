/*
 * Registers with SaveHelper, section by section, the functions that write, read and check a part
 * of the save, and fills the hooks with what the save code calls on a new game, a load or an
 * erase. The lambdas forward to the owning classes. The erase is split over two hooks: eraseGame
 * puts the tables and owners back, and eraseEnd then gives what a kept level skip is owed. Both
 * rely on the player's values being read and changed in a fixed order.
 */
#include "app/SaveOwners.h"

#include <string>
#include <vector>

#include "app/AppConfig.h"
#include "app/Ktimespecial.h"
#include "app/ReviewH.h"
#include "data/Account.h"
#include "data/CheevoMan.h"
#include "data/Kgame.h"
#include "data/KgenStat.h"
#include "data/Kresource.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/PlayerSection.h"
#include "data/Settings.h"
#include "data/achievements/Cheevo.h"
#include "data/achievements/CheevoDaily.h"
#include "data/artifacts/Kartifact.h"
#include "data/avatar/Kavatar.h"
#include "data/building/Kbuildable.h"
#include "data/leaderboard/Kleaderboard.h"
#include "data/worker/Kworker.h"
#include "helpers/ClickHelper.h"
#include "helpers/DebugMode.h"
#include "helpers/SaveHelper.h"
#include "helpers/SaveHooks.h"
#include "helpers/Tutorial.h"
#include "special/SpecialEventSave.h"

SaveSection settingsSection() {
    // The three parts are the writer, the reader and the check, in that order; sections without a
    // check leave the third out.
    return {[] { return std::optional<SaveObject>(Settings::inst().getObjectSave()); },
            [](const SaveObject& section) { Settings::inst().loadFromObject(&section); }, &Settings::checkObject};
}

// Call it once for a hooks object and after its eraseEnd is set: the old eraseEnd is captured and
// wrapped here, so a second call would wrap the wrapper and give the reset bonus twice.
void connectSaveOwners(SaveHooks& hooks) {
    // Account takes what fits and keeps the rest, so its section is never refused.
    SaveHelper::setSection("Account", {[] { return std::optional<SaveObject>(Account::getObjectSave()); },
                                       [](const SaveObject& section) { Account::loadFromObject(section); }});
    SaveHelper::setSection("General", {[] { return std::optional<SaveObject>(KgenStat::getObjectSaveGeneral()); },
                                       [](const SaveObject& section) { KgenStat::loadGeneral(section); },
                                       &KgenStat::checkGeneral});
    SaveHelper::setSection("Workers", {[] { return std::optional<SaveObject>(Kworker::getObjectSave()); },
                                       [](const SaveObject& section) { Kworker::loadFromObject(section); },
                                       &Kworker::checkObject});
    // Player names its parts because it skips the first one: it supplies finished text through
    // writeText rather than an object.
    SaveHelper::setSection("Player", {.load = [](const SaveObject& section) { Player::inst().loadFromObject(section); },
                                      .check = &Player::checkObject,
                                      .writeText = [] { return PlayerSection::writeText(Player::inst()); }});
    // Read after the player's section, so the buildings and the new-game-plus copies exist.
    SaveHelper::setSection("BuildPhase", {[] { return std::optional<SaveObject>(Kbuildable::save()); },
                                          [](const SaveObject& section) { Kbuildable::load(section); },
                                          &Kbuildable::checkSection});
    // A resource's section goes by its name, the same getName() that rgResourceName lists below,
    // so the two agree as long as names do not change. The lambdas keep the bare pointer, so the
    // resources must live as long as the registered sections.
    for (Kresource* kresource : Kresource::rgTotal()) {
        SaveHelper::setSection(kresource->getName(),
                               {[kresource] { return std::optional<SaveObject>(kresource->getObjectSave()); },
                                [kresource](const SaveObject& record) { kresource->loadFromSection(record); },
                                [kresource](const SaveObject& record) { return kresource->checkObject(record); }});
    }
    SaveHelper::setSection("Settings", settingsSection());
    SaveHelper::setSection("Review", ReviewH::saveSection());
    // Read before the player's section, whose values the artifacts' start actions act on.
    SaveHelper::setSection("Artifacts", Kartifact::saveSection());
    // Until the list has loaded the section loaded passes through the save unchanged.
    SaveHelper::setSection("Cheevo", {[]() -> std::optional<SaveObject> {
                                          const CheevoMan& man = Cheevo::cheevomanDefault();
                                          // Returning nothing differs from returning an empty
                                          // object, which would say that no achievement is
                                          // completed or collected.
                                          if (man.rg().empty()) return std::nullopt;
                                          return man.getObjectSave();
                                      },
                                      [](const SaveObject& section) { Cheevo::cheevomanDefault().loadFromSave(section); },
                                      [](const SaveObject& section) {
                                          // An empty text means accepted; otherwise the text says
                                          // what is wrong. Single records are not judged here, as
                                          // loadFromSave() skips those it cannot use.
                                          return section.is_object() ? std::string() : std::string("it is no object");
                                      }});
    SaveHelper::setSection("CheevoDaily", {[]() -> std::optional<SaveObject> {
                                               const CheevoDaily* quest = CheevoDaily::cheevo();
                                               if (!quest) return std::nullopt;
                                               return quest->getObjectSave();
                                           },
                                           [](const SaveObject& section) { CheevoDaily::loadFromObject(section); },
                                           &CheevoDaily::checkObject});
    // Read after the player's section, whose buildings and ships the progress scores count.
    SaveHelper::setSection("Leaderboard", {[] { return std::optional<SaveObject>(Kleaderboard::getObjectSaveAll()); },
                                           [](const SaveObject& section) { Kleaderboard::loadFromObjectAll(section); },
                                           &Kleaderboard::checkObject});
    SaveHelper::setSection("Avatar", {[] { return std::optional<SaveObject>(Kavatar::getObjectSaveGlobal()); },
                                      [](const SaveObject& section) { Kavatar::loadFromObject(section); },
                                      &Kavatar::checkObject});
    // Takes what fits, so the calendar's section is never refused.
    SaveHelper::setSection("Special", {[] { return std::optional<SaveObject>(Ktimespecial::getObjectSave()); },
                                       [](const SaveObject& section) { Ktimespecial::loadFromObject(section); }});
    SaveHelper::setSection("Special_Event", SpecialEventSave::section());

    hooks.rgResourceName = [] {
        std::vector<std::string> names;
        for (const Kresource* kresource : Kresource::rgTotal()) names.push_back(kresource->getName());
        return names;
    };
    hooks.startNewGame = [] {
        if (!Kgame::fStandalone() && AppConfig::current().fTutorial && !DebugMode::fHideTutorial()) Tutorial::start();
        Player::inst().init();
        Kleaderboard::kleaderboardCurrent().setCanJoin(true);
        CheevoDaily::buildCheevoDaily();
    };
    hooks.storedGameFound = [] { Tutorial::dispatchCompleteOnStart(); };
    hooks.setPlayerLoggedIn = [] { Player::inst().fLoggedIn = true; };
    hooks.setNewLevelSystem = [](bool fNewLevelSystem) { Player::inst().fNewLevelSystem = fNewLevelSystem; };
    hooks.setDivideNGP = [] { Player::inst().setFDivideNGP(true); };
    hooks.recomputeWorkLevel = [] { ClickHelperWork::getLevel(); };
    hooks.recomputeLevel = [] {
        // ClickHelper::Game may still be null when the hook runs; then there is no level to work
        // out.
        if (ClickHelper::Game) ClickHelper::Game->getLevel();
    };
    hooks.convertWorkers = [] {
        Player& player = Player::inst();
        // The conversion runs once per player: the flag is set after the removal, and a repeated
        // call stops here, so workers unlocked since then are not removed.
        if (player.fWorkersConverted) return;
        Kworker::removeUnlockedWorkers();
        player.fWorkersConverted = true;
    };
    hooks.initNewGamePlus = [](int level, bool fCompleteErase) { NewGamePlus::initNewGamePlus(level, fCompleteErase); };
    hooks.divideOnLoad = [](int cNGPSold) { NewGamePlus::divideOnLoad(cNGPSold); };
    // The daily quest is held outside the player, so it is cleared by a call of its own.
    hooks.clearPlayer = [](bool fCompleteErase) {
        Player::inst().clear(fCompleteErase);
        CheevoDaily::clear();
    };
    // The owners' resets of an erase, in the order the erase runs them. The tables are brought
    // back to their true values while the player still knows how far they were divided.
    hooks.eraseGame = [](bool fCompleteErase) {
        Player& player = Player::inst();
        Kbuildable::resetBuildPhase(fCompleteErase);
        // The divisor belongs to the player and is read here, before player.reset() below can
        // change it; after the reset the tables might be multiplied by the wrong number.
        NewGamePlus::multiplyOnLoad(player.getDivisorNGP(), fCompleteErase);
        // Kept in a local because the reset comes before it is needed: with a skip of 3, the
        // player is reset and then gets 3 as the levels sold.
        const int skip = player.iNGPSkip();
        player.reset(fCompleteErase);
        // A complete erase starts again at level 0; the partial one keeps the skip, and eraseEnd
        // below sets up that level.
        if (fCompleteErase) NewGamePlus::initNewGamePlus(0);
        else player.setINGPSold(skip);
        // In a partial erase CheevoMan::reset() asks the player for the skip again, so it works
        // with the player as already reset.
        Cheevo::cheevomanDefault().reset(fCompleteErase);
        KgenStat::Population.reset(fCompleteErase);
        Kavatar::resetGlobal(fCompleteErase);
        Kworker::reset(false, fCompleteErase);
        for (Kresource* kresource : Kresource::rgTotal()) kresource->reset(fCompleteErase);
    };
    // An erase that keeps the skipped levels gives their free ships and divides the reloaded
    // game for them, before the erase gives back its lock and sound.
    hooks.eraseEnd = [eraseEnd = hooks.eraseEnd](bool fCompleteErase) {
        if (!fCompleteErase) {
            Player& player = Player::inst();
            player.addResetBonus();
            NewGamePlus::initNewGamePlus(player.iNGPSkip(), false);
            NewGamePlus::divideImmediate(player.iNGPSkip(), true);
        }
        // The earlier hook, if there was one, runs last and in both kinds of erase.
        if (eraseEnd) eraseEnd(fCompleteErase);
    };
}
