#pragma once
// Every menu and dialog class with the play-through step that opens it, the base edition's and
// the Halloween event's (its scenes and panels too), and apart the classes no step of a new game
// can open, each with its reason. A class is named as `shown-classes` records it: its node's type,
// or for a dialog of a general type the name its class gives it (a DlgOkay named DlgStoneTutorial).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "DriverHarness.h"

namespace drivertest {

struct ScreenClassStep {
    const char* name;
    // The play-through chapter that opens it. "time stones" (the Dragon Forge, then the Time
    // Wonders paid with seven stones, its Common Time stone used) comes after the first city's
    // trade; "third city" (the achievements collected up to the Master Forger's crystal ball,
    // the Knarr's trips to the second and third cities with the game closed meanwhile) and
    // "daily stone" (the achievement of a building finished while the game is closed gives one,
    // powered up from the Updates inbox a day at a time to its fifth level, whose Rare Chest is
    // the first chest) around the day away; "refining school" (the Mining School, then the
    // Refining School, their Stone and Coal mined while the game is closed for the Knarr's trips
    // for mines, with coin from Lumber sold; its first level collected offers the Auto Click)
    // after them; "chest" (the Sailor's Guild's second level, its Iron and Coal mined while the
    // game is closed, its Cloth refined from the Wool of a pool widened by Farms, its Lumber
    // paid a storeful at a time, Builders on its site; its offer of the Ship in a Bottle bought
    // through the test store, the artifact's reveal and the Battleship's explanation after it;
    // then the daily stone's chest opened in the treasure menu) and
    // "treasure trip" (the Knarr following a map held, the game closed until it is back) after
    // that; "plunder" (the Battleship the Ship in a Bottle opens, built from 10,000 Lumber and
    // Cloth more, sent for a new ship, the game closed until it is back); "bank" (the Magic
    // Guild, then the Bank it opens, their Stone and Iron mined by taps in the mines the Knarr
    // finds; a deposit of Lumber collected with its interest), "casino" (the Casino built so from
    // 300,000 Lumber, 150,000 Stone and 80,000 Iron; its scratch card rubbed open) and "altar" (an
    // Altar built so from 100,000 Lumber, Stone and Wool, the Wool harvested a pool at a time; its
    // daily gift), the experience of these buildings bringing "level twenty" (its level bonus
    // offers the support pack) on the way, then "flash sale" (the game closed until the next sale
    // day has begun, opened on it to the offer) last; "map for gems" only when the first city found offers its map for gems rather than a
    // trade, as the game's draws decide. A new game reaches the chapter "new game plus" (the
    // Mysterium, the city's last building: every level of every kind first, then 1.2 million
    // Marble and Gold and 5 million Lumber; then the advisor, the New Game+ stone and the progress
    // reset) only after long play.
    // "research" (the Library's research) opens only from the first new game plus on, "permanent
    // daily stone" (its explanation) only for a permanent daily stone, which no achievement of the
    // base edition gives, and "reset bonus" (its chooser) only for a save of an older version
    // holding reset bonuses, as nothing in the game gives one.
    // The Gravenwick play-through's steps: "Gravenwick tutorial" (the first run's arrows from the
    // fight button through the Skeletons' fight, the first trainings and the first candy used),
    // "Gravenwick levels" (the inbox's level rewards chosen), "Gravenwick Cthulhu" (Cthulhu
    // felled, its story read, its reward's chooser opened from the inbox), "Gravenwick new games" (the
    // candy trade's Surprise Egg hatched in a later game), "Gravenwick boss" (the portal built with
    // candies from the special bosses' menu, the Demon felled through it) and "Gravenwick day
    // away" (the game closed a day with fighters at work); the city's "Halloween finish" (the
    // city's Halloween played in its window, the game opened again after it).
    const char* step;
};

inline constexpr ScreenClassStep kScreenClasses[] = {
    // The guided tutorial and the first minutes.
    {"DlgLabel", "tutorial"},
    {"DlgPopTutorial", "tutorial"},
    {"DlgResourceTutorial", "tutorial"},
    {"DlgStoneTutorial", "tutorial"},
    {"SpriteMenuResources", "tutorial"},
    {"SpriteMenuBuilding", "build"},
    {"DlgYesNo", "build"},
    {"SpriteMenuWorkers", "workers"},
    {"DlgWorkerLevelup", "workers"},
    {"SpriteMenuShip2", "ships"},
    {"DlgExplore", "ships"},
    {"DlgShipGoods", "ships"},
    {"DlgChooseValue", "ships"},
    {"DlgSellGoods", "ships"},
    {"DlgCityDowngrade", "ships"},
    {"DlgTreasureFound", "treasure trip"},
    {"DlgPlunderFound", "plunder"},
    {"DlgCityDeal", "city deal"},
    {"DlgSecretMap", "map for gems"},
    {"SpriteMenuMine", "mines"},
    {"DlgMineChoose", "mine choice"},
    {"SpriteMenuCities", "cities"},
    {"SpriteMenuUpdates", "updates"},
    {"DlgAttrBCollectDaily", "altar"},
    {"DlgLevelBonus", "updates"},
    {"DlgBlueprint", "blueprint"},
    {"DlgDailyReward", "daily stone"},
    {"DlgDailyRewardTutorial", "permanent daily stone"},
    {"DlgDailyRewardPowerup", "daily stone"},
    {"SpriteMenuBuy2", "cart"},
    {"DlgBuyBag", "cart"},
    {"DlgResValChange", "bank"},
    {"DlgAttrbSpecial", "research"},
    // Later chapters.
    {"SpriteMenuTreasure", "treasure"},
    {"DlgTreasureTutorial", "daily stone"},
    {"DlgLoot", "chest"},
    {"DlgBattleshipUpsell", "chest"},
    {"DlgBattleship", "chest"},
    {"DlgUnlockGemForge", "third city"},
    {"DlgUnlockArtifact", "treasure"},
    {"SpriteMenuStones", "stones"},
    {"DlgStoneTutSimple", "stones"},
    {"DlgTradeStone", "stones"},
    {"DlgTradeLevelup", "stones"},
    {"DlgTradeStoneFinish", "stones"},
    {"DlgApprenticeUpsell", "stones"},
    {"DlgStoneTimeUse", "time stones"},
    {"DlgNewGameBuild", "new game plus"},
    {"DlgScratchCasino", "casino"},
    {"DlgAttrBCollect", "updates"},
    {"DlgAvatarOffer", "new game plus"},
    {"DlgAvatarStep", "new game plus"},
    {"DlgLabelAvatar", "new game plus"},
    {"DlgSettings", "home panel"},
    {"DlgOkay", "home panel"},
    {"DlgStats", "home panel"},
    {"DlgNews", "home panel"},
    {"DlgCredits", "home panel"},
    {"DlgLinks", "home panel"},
    {"DlgOtherGames", "home panel"},
    {"DlgDob", "gem code"},
    {"DlgUpsellStarter", "five days away"},
    {"DlgUpsellAutoClick", "refining school"},
    {"DlgSupportUpsell", "level twenty"},
    {"DlgNoAdsUpsell", "five ad breaks on a phone"},
    {"DlgFlashSale", "flash sale"},
    {"DlgReturnUpdates", "day away"},
    {"DlgPrePreReset", "resets"},
    {"DlgPreReset", "new game plus"},
    {"DlgResetBonus", "reset bonus"},
    {"DlgNewNewGame", "new game plus"},
    // The Halloween event.
    {"SpriteJobInfoHomeHalloween", "Gravenwick tutorial"},
    {"SpriteMenuMonster", "Gravenwick tutorial"},
    {"SpriteBackgroundMonster", "Gravenwick tutorial"},
    {"SpriteJobInfoMonster", "Gravenwick tutorial"},
    {"SpriteMenuUpgradeHalloween", "Gravenwick tutorial"},
    {"SpriteMenuStonesHalloween", "Gravenwick tutorial"},
    {"SpriteMenuUpdatesHalloween", "Gravenwick levels"},
    {"DlgLevelBonusCandy", "Gravenwick levels"},
    {"DlgCompleteGame", "Gravenwick Cthulhu"},
    {"DlgLevelBonusCthulhu", "Gravenwick Cthulhu"},
    {"DlgCandyTrade", "Gravenwick new games"},
    {"DlgSurpriseEgg", "Gravenwick new games"},
    {"SpriteMenuMonSpecial", "Gravenwick boss"},
    {"SpriteBackgroundPortal", "Gravenwick boss"},
    {"DlgLabelMonster", "Gravenwick boss"},
    {"DlgWorkerReturn", "Gravenwick day away"},
    {"DlgHalloweenFinish", "Halloween finish"},
};

struct ScreenClassApart {
    const char* name;
    const char* reason;
};

inline constexpr ScreenClassApart kScreenClassesApart[] = {
    // Bases and makers: never on the stage under their own name.
    {"Dlg", "the base of every dialog"},
    {"DlgSettingsBase", "the base of the settings dialogs; the base edition shows DlgSettings"},
    {"DlgOffer", "the base of the offers"},
    {"DlgCharging", "the base of the charging dialogs (a time stone, the Red Button)"},
    {"DlgAvatar", "the base of the advisor's offer and steps"},
    {"DlgArtifact", "the base of the artifact dialogs"},
    {"DlgSpecialEvent", "the base of the event dialogs; the base edition shows DlgPlunderFound"},
    {"DlgLevelBonusSimple", "the base of the events' level-up choosers"},
    {"SpriteMenuBackground", "the base of the bottom menus"},
    {"DlgOpenTreasure", "makes the DlgLoot of an opened chest"},
    {"DlgRegisterUpsell", "makes a DlgYesNo asking a guest to register"},
    {"DlgPopupBottom", "the bottom toast queue; what it shows is a DlgLabel"},
    {"DlgPopupTutorial", "queues the tutorial's toasts, each a DlgLabel"},
    {"DlgGo", "a toast with an action, only an event hands it to the queue"},
    {"DlgSettingsHallow", "the Halloween edition's settings, which no step needs opened (the catalogue's halloween-settings)"},
    // Events and holidays: they follow the real date, which the play-through pins to a quiet day.
    {"DlgEventNotify", "the reminder of a special event, only while one runs"},
    {"DlgSpecialEventYesNo", "an event's question; no event is built into the base game yet (EventEntryTest opens it)"},
    {"DlgSpecialEventProgress", "an event's progress; no event is built into the base game yet (EventEntryTest opens it)"},
    {"DlgSpecialEventFinish", "an event's end; no event is built into the base game yet (EventEntryTest opens it)"},
    {"DlgSpecialUpsell", "an event's offer of its offer bag, only inside an event (EventScreensLayoutTest looks at it)"},
    {"DlgNoCurrency", "an event's word that its currency is short, only inside an event (EventScreensLayoutTest looks at it)"},
    {"DlgMoonCookie", "Halloween's daily Moon Cookie, only for an owner of the Moon Generator, which only the store sells"},
    {"DlgUpsellKbuybag", "Halloween's offer of a store item: the Evil Eye Ward's at a tap on Zombies holding five million Hands, the Moon Generator's at the end of a full moon, each once; a play-through meets either only by chance of its pace"},
    {"SpriteMenuCheevo", "Halloween's achievements, which no step needs opened (the catalogue's halloween-cheevo looks at it)"},
    {"DlgEarthDay", "the Earth Day holiday's dialog"},
    {"DlgXmasGift", "the Christmas holiday's gift"},
    {"DlgUnlockRedButton", "the Red Button artifact, found only in holiday chests"},
    {"DlgHolidayList", "the Red Button's list of past holidays"},
    {"DlgAnimateRedButton", "the Red Button's trip back to a holiday"},
    // Never opened.
    {"SpriteMenuBuildingSingle", "no control of the base edition opens it"},
    // The native layer: the base game on the desktop opens none of it (NativeBoxesEndToEnd opens
    // the browser's save transfer, DlgNativeTest each box).
    {"DlgNative", "the base of the native layer's boxes"},
    {"DlgNativeInput", "the base of the native layer's forms"},
    {"DlgNativeOkay", "the native message box: the browser's save transfer tells a form's fault in it, a developer's game an error"},
    {"DlgNativeRegister", "the browser's save transfer, only in a browser game"},
    // The debug build.
    {"DlgCheat", "the cheat panel of the debug build"},
    {"DlgCheatHalloween", "the Halloween event's cheat panel of the debug build"},
    {"DlgDebugAddTime", "the cheat panel's time jump"},
};

// What the running game has put on the stage since start, as `shown-classes` lists it.
inline std::set<std::string> shownClassesOf(ChildDriver& game) {
    std::set<std::string> shown;
    if (auto answer = game.ask("shown-classes"))
        for (const auto& name : answer->at("classes")) shown.insert(name.get<std::string>());
    return shown;
}

// Fails once for each class of those steps that the game never showed, nor an earlier run of the
// same play-through (a game closed and started again) in `shownBefore`.
inline void expectClassesShownBy(ChildDriver& game, const std::set<std::string>& steps,
                                 const std::set<std::string>& shownBefore = {}) {
    std::set<std::string> shown = shownClassesOf(game);
    shown.insert(shownBefore.begin(), shownBefore.end());
    for (const auto& [name, step] : kScreenClasses)
        if (steps.contains(step) && !shown.contains(name))
            ADD_FAILURE() << name << " was never shown; the step \"" << step << "\" opens it";
}

// Fails once for each class of the table that no step opened.
inline void expectEveryClassShown(ChildDriver& game, const std::set<std::string>& shownBefore = {}) {
    std::set<std::string> steps;
    for (const auto& entry : kScreenClasses) steps.insert(entry.step);
    expectClassesShownBy(game, steps, shownBefore);
}

}  // namespace drivertest
