#pragma once
#include <string_view>

#include "helpers/Event.h"
#include "helpers/EventStrings.h"

// Whether a listener of an event hears every one or only the first that answers its wish.
enum class Hearing { Every, Once };

// One event of the hub's catalogue: its name, how a listener's wish is compared with the payload
// sent, how often a listener hears it, and whether it waits for the achievement list. Events named
// by their data (an ability, a multiplier category) are rows made on the spot: HubEvent{name}.
struct HubEvent {
    std::string_view name;
    // Whether the payload sent answers the payload a listener asked for; none: every event does.
    bool (*matches)(const EventData& sent, const EventData& wanted) = nullptr;
    Hearing hearing = Hearing::Every;
    // Achievement conditions listen only once the base game's achievement list is loaded, so in
    // the base game these events wait for it, in the order they were sent.
    bool fWaitsForCheevos = false;
};

namespace hub {

// The comparisons the rows are made of, over the payload fields they name.
template <auto Field>
bool same(const EventData& sent, const EventData& wanted) {
    return sent.*Field == wanted.*Field;
}
// A listener that names no kind hears every kind.
template <auto Field>
bool sameOrAny(const EventData& sent, const EventData& wanted) {
    return wanted.*Field == nullptr || sent.*Field == wanted.*Field;
}
template <auto Field>
bool atLeast(const EventData& sent, const EventData& wanted) {
    return sent.*Field >= wanted.*Field;
}
template <auto First, auto Second>
bool both(const EventData& sent, const EventData& wanted) {
    return First(sent, wanted) && Second(sent, wanted);
}
// The kind and level of a finished level, and its count plus one at least. Level -1 takes any
// level of any kind that shares the wanted kind's picture set.
bool kbuildableLevel(const EventData& sent, const EventData& wanted);

// Buildings and workers.
inline constexpr HubEvent kbuildable{"kbuildable", kbuildableLevel, Hearing::Once, true};
inline constexpr HubEvent buildStart{"build_start", same<&EventData::kbuildable>, Hearing::Once};
inline constexpr HubEvent buildComplete{"build_complete", nullptr, Hearing::Every, true};
// A level that offline work finished while the game was closed: sent by the catch-up at start,
// before the achievement list has loaded.
inline constexpr HubEvent buildingCompleteSave{"building_complete_save", nullptr, Hearing::Every, true};
// A building or ship of the category was placed or rebuilt from the save (fStart), or finished a level.
constexpr HubEvent kbuildcat(std::string_view name) { return {name, nullptr, Hearing::Every, true}; }
inline constexpr HubEvent workersRemoved{"workersRemoved"};
// An altar granted its gift: the benefit just granted (attrb), valid during the dispatch only.
inline constexpr HubEvent altarCollect{EventStrings::ALTAR_COLLECT};
// A worker chooser saw its workable's workers change: the workable, its population in use (value)
// and, for a building or a ship, its kind. Once per chooser bound to that workable.
inline constexpr HubEvent worker{"worker", nullptr, Hearing::Every, true};
// The player changed a job's workers from the workers menu: the workable.
inline constexpr HubEvent workerManage{EventStrings::WORKER_MANAGE, nullptr, Hearing::Every, true};
// A ship set off on a trip; a ship's trip ended, with its length (value).
inline constexpr HubEvent shipStartSail{"ship_start_sail"};
inline constexpr HubEvent exploreDist{"explore_dist", nullptr, Hearing::Every, true};
// An exploration's find was handed out: a city, with the player's cities of its kind (count) and
// the cities discovered so far (value); a mine, with the mine (workable).
inline constexpr HubEvent cityFind{EventStrings::CITY_FIND};
inline constexpr HubEvent mineFind{EventStrings::MINE_FIND};
// A cargo trip set sail from the goods dialog.
inline constexpr HubEvent shipGoodsStart{"start_ship_goods"};
// A cargo trip's sale was collected; then the city's prices before any drop (mpkresource_value,
// valid during the dispatch only, so it never waits).
inline constexpr HubEvent sellGoods{"sell_goods"};
inline constexpr HubEvent sellValue{"sell_value"};
// A chest came out of a chest, as the reveal shows it; achievements count it.
inline constexpr HubEvent treasureInTreasure{EventStrings::TREASURE_IN_TREASURE, nullptr, Hearing::Every, true};

// Stones, gems and the shop.
inline constexpr HubEvent stoneUsed{EventStrings::STONE_USED,
                                    both<sameOrAny<&EventData::kstone>, atLeast<&EventData::value>>, Hearing::Once};
inline constexpr HubEvent gemTrade{"gemtrade"};
inline constexpr HubEvent newLevelSystem{"newlevelsystem"};
inline constexpr HubEvent playerLoaded{"PlayerLoaded"};
inline constexpr HubEvent freeGem{"free_gem"};
inline constexpr HubEvent starterPack{"starterpack"};

// Progression and play.
inline constexpr HubEvent levelChange{EventStrings::LEVEL_CHANGE};
inline constexpr HubEvent autoStarted{"AutoStarted"};
inline constexpr HubEvent avatarBuy{"Avatar_Buy", same<&EventData::kavatar>, Hearing::Once};
inline constexpr HubEvent cheevoLoaded{EventStrings::CHEEVO_LOADED, nullptr, Hearing::Once};
inline constexpr HubEvent dailyCheevo{"Daily_Cheevo"};
// The guided tutorial finished; also sent at start-up for every loaded save.
inline constexpr HubEvent tutorialComplete{EventStrings::TUTORIAL_COMPLETE};
// The shop built or showed its gem list.
inline constexpr HubEvent clickMoreGems{"ClickMoreGems"};
// The other-games dialog has been open a moment.
inline constexpr HubEvent otherGames{"other_games"};
inline constexpr HubEvent music{EventStrings::MUSIC_SWITCH};
inline constexpr HubEvent firework{"firework"};
inline constexpr HubEvent lootFound{"Loot_Found"};
// An artifact was collected, or a level artifact went up a level: the artifact.
inline constexpr HubEvent artifactCollect{"ArtifactCollect"};
inline constexpr HubEvent dailyCollect{"daily_collect"};
// A bank deposit collected fully vested: the deposit without its interest (mpkresource_value).
inline constexpr HubEvent vestFull{"vest_full", nullptr, Hearing::Every, true};
// A casino tap that found loot, with its click result.
inline constexpr HubEvent casinoLoot{EventStrings::CASINO_LOOT, nullptr, Hearing::Every, true};
// A research's reward was handed over and its dialog closed.
inline constexpr HubEvent libraryResearch{"Library_Research"};
// The new-game-plus level was set; the build menu rebuilds its level selector.
inline constexpr HubEvent ngp{"NGP"};
// A tap the click rules took, with the tapped workable.
inline constexpr HubEvent clickObject{"Click_Object"};

// Time, calendar and sales.
inline constexpr HubEvent newDay{"new_day"};
inline constexpr HubEvent timeSpecial{"Time_Special", same<&EventData::ktimespecial>, Hearing::Once};
inline constexpr HubEvent timeSpecialEnd{"Time_Special_End", same<&EventData::ktimespecial>, Hearing::Once};
// The player forced a holiday on with the Big Red Button: the holiday. Nothing listens yet.
inline constexpr HubEvent useRedButton{"use_red_button"};
inline constexpr HubEvent flashSaleStart{"flash_sale_start"};
inline constexpr HubEvent flashSaleEnd{"flash_sale_end"};

// Start-up, loading and downloads.
inline constexpr HubEvent settingsLoaded{"settingsloaded", nullptr, Hearing::Once};
inline constexpr HubEvent showDownload{"ShowDownload", nullptr, Hearing::Once};
inline constexpr HubEvent downloadComplete{"CompletedDownload", nullptr, Hearing::Once};
}  // namespace hub
