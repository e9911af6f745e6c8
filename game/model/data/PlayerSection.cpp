// The player's save section: the scalar table, the writer and the checks made before a load.
#include "data/PlayerSection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "data/Account.h"
#include "data/Kresource.h"
#include "data/NewGamePlus.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuilding.h"
#include "data/building/Kbuildcat.h"
#include "data/daily/DailyReward.h"
#include "data/daily/LevelBonus.h"
#include "data/mine/Mine.h"
#include "data/city/City.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "data/stones/Kstone.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/MapTreasure.h"
#include "helpers/JsonH.h"
#include "helpers/MathH.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeLeft.h"
#include "helpers/Tutorial.h"

namespace {

using Fields = SaveFields<Player>;

// Kept as a double because saved numbers are compared as doubles; the largest int fits in one
// exactly.
constexpr double kIntMax = std::numeric_limits<int>::max();
// No play makes lists this long; a longer one could only come from a broken or forged save and
// would stall the load.
constexpr std::size_t kRecordsMax = 100'000;
// The chests, kept as a map keyed by list index.
constexpr const char* kChests = "treasure";

// A number that is null in the save (not-a-number or infinity when written) reads as orNull.
template <class Member>
Fields::Field numberOrNull(std::string key, Member member, double orNull) {
    Fields::Field field = Fields::number(std::move(key), member);
    // Only the reading side is replaced; the writer that Fields::number made for the member stays.
    // The lambda outlives this call, so it holds copies of the member pointer and the fallback.
    field.read = [member, orNull](Player& player, const SaveObject& value) {
        player.*member = value.is_null() ? orNull : value.get<double>();
    };
    return field;
}

// A flag written for other readers, always with the same value.
Fields::Field constant(std::string key, bool value) {
    // The getter ignores the player, and with no setter the table stores nothing from a loaded
    // save, so each save carries this value again whatever the last one held.
    return Fields::flag(std::move(key), [value](const Player&) { return value; }, nullptr);
}

// A null resource gives no name instead of being followed; the text fields that use this pass that
// absence on.
std::optional<std::string> nameOf(const Kresource* kresource) {
    if (!kresource) return std::nullopt;
    return kresource->getName();
}

// A list saved as an object keyed by index.
std::string checkKeyed(const SaveObject& section, const char* key, std::string (*checkRecord)(const SaveObject&)) {
    // An empty answer means the list passed, and a missing key passes too. The size is tested
    // before the walk, so an overlong list costs nothing. The first bad record ends the walk and
    // is named by its index, as in "mines 3: " and the reason. The index text itself is not
    // tested.
    const auto it = section.find(key);
    if (it == section.end()) return {};
    if (!it->is_object()) return std::string(key) + " is not a map";
    if (it->size() > kRecordsMax) return std::string(key) + " has too many records";
    for (const auto& [index, record] : it->items())
        if (std::string why = checkRecord(record); !why.empty()) return std::string(key) + " " + index + ": " + why;
    return {};
}

// The same rules as checkKeyed for lists saved as arrays, where the message names the list but not
// the place in it, as in "stone: name is not a text".
std::string checkList(const SaveObject& section, const char* key, std::string (*checkRecord)(const SaveObject&)) {
    const auto it = section.find(key);
    if (it == section.end()) return {};
    if (!it->is_array()) return std::string(key) + " is not a list";
    if (it->size() > kRecordsMax) return std::string(key) + " has too many records";
    for (const SaveObject& record : *it)
        if (std::string why = checkRecord(record); !why.empty()) return std::string(key) + ": " + why;
    return {};
}

// Stone records name a kind and hold a count the game can keep; one below none reads as none.
std::string checkStone(const SaveObject& record) {
    if (!record.is_object()) return "a record is not a map";
    const auto name = record.find("name");
    if (name == record.end() || !name->is_string()) return "name is not a text";
    const auto value = record.find("value");
    // The type is tested before the value is taken, since get throws on a value that is no number.
    // A count that is not finite is refused here, before the range is compared.
    if (value == record.end() || !value->is_number() || !std::isfinite(value->get<double>()))
        return name->get<std::string>() + " has no count";
    // Only the upper end is tested, so a negative count passes and a count equal to the maximum
    // does too.
    if (value->get<double>() > saveRange(SaveGroup::Count).max) return name->get<std::string>() + " is out of range";
    return {};
}

// A ship sails to a city of the same save, or of the cities kept when the save has none.
std::string checkShips(const SaveObject& section) {
    // Needs the fields and the cities of the same section to have passed their own checks, because
    // it takes numbers from both without testing their types. The function check calls it in that
    // order.
    const auto ships = section.find("ships");
    if (ships == section.end()) return {};
    if (!ships->is_object()) return "ships is not a map";
    if (ships->size() > kRecordsMax) return "ships has too many records";
    std::vector<double> cityIds;
    // A section without the city key is judged against the cities of the running game. An empty
    // city map is different: it gives no ids at all, so no ship finds a city in it.
    if (const auto cities = section.find("city"); cities != section.end()) {
        // A record without an id, or with one that is no number, would throw here rather than give
        // a message, which is why City::checkObject has to see the records first.
        for (const auto& [index, record] : cities->items()) cityIds.push_back(record.at("id").get<double>());
    } else {
        // Reads the live player, so in this case the answer depends on the game that is running
        // and not on the section alone.
        for (const auto& city : Player::inst().rgcity) cityIds.push_back(city->id());
    }
    // Sorted, so each ship finds its city without a walk through all of them.
    std::sort(cityIds.begin(), cityIds.end());
    // The fields are checked first, so a saved level is in range; the ships' levels of that round
    // are only made once it is read.
    int iNewGamePlus = NewGamePlus::iNewGamePlus;
    // The level of the running game is just the fallback. If the game stands at 0 and the section
    // says 2, the ships are checked as ships of level 2.
    if (const auto saved = section.find("iNewGamePlus"); saved != section.end())
        iNewGamePlus = MathH::toInteger<int>(saved->get<double>());
    for (const auto& [index, record] : ships->items())
        if (std::string why = Ship::checkObject(record, cityIds, iNewGamePlus); !why.empty())
            return "ships " + index + ": " + why;
    return {};
}

// Tests only that a kind is named by a text, not that such a kind exists. checkBlueprint builds on
// it for the part that both records share.
std::string checkHidden(const SaveObject& record) {
    if (!record.is_object()) return "a record is not a map";
    const auto kind = record.find("kbuildable");
    if (kind == record.end() || !kind->is_string()) return "kbuildable is not a text";
    return {};
}

// checkHidden goes first, as it makes sure that the record is a map in which the other keys can be
// looked up.
std::string checkBlueprint(const SaveObject& record) {
    if (std::string why = checkHidden(record); !why.empty()) return why;
    const auto level = record.find("level");
    // Comparing with the floor lets 3 and 3.0 pass and refuses 3.5. The type test stands before
    // it, so get is not reached for a text or a null.
    if (level == record.end() || !level->is_number() || level->get<double>() != std::floor(level->get<double>()))
        return "level is not a whole number";
    // Each flag may be missing, as the writer leaves fSecret out for stages that were not secret
    // at first, but a null or a number in its place is refused.
    for (const char* key : {"fBlueL", "fBlueUS", "fBuildUS", "fSecret", "fHid"})
        if (const auto it = record.find(key); it != record.end() && !it->is_boolean())
            return std::string(key) + " is not true or false";
    return {};
}

// These lists sit one map deeper than the others, under listKey inside key. The message names
// both, as in "blueprints rgobjectBlueprint: level is not a whole number".
std::string checkBlueprintList(const SaveObject& section, const char* key, const char* listKey,
                               std::string (*checkRecord)(const SaveObject&)) {
    const auto it = section.find(key);
    if (it == section.end()) return {};
    if (!it->is_object()) return std::string(key) + " is not a map";
    if (std::string why = checkList(*it, listKey, checkRecord); !why.empty()) return std::string(key) + " " + why;
    return {};
}

// Either text may be missing or null, but leaderinfo itself must be a map when it is there. The
// writer leaves the whole key out when the player has none.
std::string checkLeaderInfo(const SaveObject& section) {
    const auto it = section.find("leaderinfo");
    if (it == section.end()) return {};
    if (!it->is_object()) return "leaderinfo is not a map";
    for (const char* key : {"username", "scoreIdLog"})
        if (const auto field = it->find(key); field != it->end() && !field->is_string() && !field->is_null())
            return std::string("leaderinfo ") + key + " is not a text";
    return {};
}

// A comma goes in before each id once there is text, so "a" and "b" give "a,b" and an empty list
// gives an empty text. An id must not hold a comma itself, or splitIds would read it as two.
std::string joinIds(const std::vector<std::string>& rgst) {
    std::string joined;
    for (const std::string& st : rgst) joined += (joined.empty() ? "" : ",") + st;
    return joined;
}

// The way back from joinIds. Empty pieces are passed over, so an empty text gives no ids and
// "a,,b" gives "a" and "b".
std::vector<std::string> splitIds(const std::string& joined) {
    std::vector<std::string> rgst;
    std::size_t begin = 0;
    while (begin < joined.size()) {
        // When no comma is left, find returns its largest value and the minimum brings it down to
        // the text's length. For "ab,c" the pieces end at 2 and 4, and begin then stands at 5,
        // which ends the loop.
        const std::size_t end = std::min(joined.find(',', begin), joined.size());
        if (end > begin) rgst.push_back(joined.substr(begin, end - begin));
        begin = end + 1;
    }
    return rgst;
}

// Counted from the kind table at each call and not kept, so the bound on cShipFound follows the
// table if ship kinds are added to it.
int shipKindCount() {
    int c = 0;
    for (const Kbuildable* kind : Kbuildable::rg())
        if (dynamic_cast<const Kship*>(kind)) ++c;
    return c;
}

}  // namespace

// Built on the first call and then shared by the writer, the check and keysOwned, so a scalar
// added here reaches all three. As one table serves every player, the getters and setters work on
// the player handed to them and hold none of their own.
const PlayerSection::Fields& PlayerSection::fields() {
    // A setter of nullptr marks a key the container reads, or one a step of the reader takes at
    // its own place in the order.
    static const Fields table({
        Fields::flag("fSeenUpdate", &Player::fSeenUpdate),
        // The periods' ids joined by commas; none bought when missing.
        Fields::text(
            "stEventEarlyAccess", [](const Player& player) { return joinIds(player.rgstEventEarlyAccess); },
            [](Player& player, const std::optional<std::string>& st) { player.rgstEventEarlyAccess = splitIds(st.value_or("")); })
            .nullAllowed(),
        Fields::flag("fUpsellBattleSeen", &Player::fUpsellBattleSeen),
        Fields::flag("fDivideNGP", [](const Player& player) { return player.fDivideNGP(); }, nullptr),
        Fields::flag("fUseNewLevelPercent", &Player::fUseNewLevelPercent).missingReads(false),
        // Saving always makes the base edition current.
        constant("fRanStandalone", true),
        Fields::flag("fSaveTransfer",
                     [](const Player& player) { return player.fSaveTransfer ? std::optional<bool>(true) : std::nullopt; },
                     [](Player& player, bool f) { player.fSaveTransfer = f; }),
        Fields::number("multiplierBuilding", [](const Player& player) { return player.multiplierBuildingTrue(); }, nullptr)
            .in(SaveGroup::Multiplier),
        Fields::number("multiplierRefining", [](const Player& player) { return player.multiplierRefiningTrue(); }, nullptr)
            .in(SaveGroup::Multiplier),
        Fields::number("multiplierMining", [](const Player& player) { return player.multiplierMiningTrue(); }, nullptr)
            .in(SaveGroup::Multiplier),
        Fields::number("multiplierXP", [](const Player& player) { return player.multiplierXP(); }, nullptr).in(SaveGroup::Multiplier),
        Fields::number("multiplierXPNew", &Player::_multiplierXPNew).in(SaveGroup::Multiplier),
        Fields::number("multiplierXPWork", &Player::_multiplierXPWork).in(SaveGroup::Multiplier),
        numberOrNull("multiplierInMines", &Player::_multiplierInMines, 1).in(SaveGroup::Multiplier),
        Fields::text(
            "dateFreeGem",
            [](const Player& player) {
                // Without a date the key is still written, as null, which the setter below turns
                // back into no date.
                return player.dateFreeGem ? SaveObject(SaveHelper::dateToText(*player.dateFreeGem)) : SaveObject(nullptr);
            },
            [](Player& player, const std::optional<std::string>& text) {
                // Null, or a text that is no date, is no collection yet: the gem is ready. A gem
                // taken today is not, whatever the game showed before the save was read.
                player.dateFreeGem = text ? SaveHelper::dateFromText(*text) : std::nullopt;
                // Worked out after the date is stored, so the flag answers for the loaded date and
                // not for the one held before.
                player._fCanCollect = player.fCanCollectFreeGem();
            })
            .nullAllowed(),
        Fields::number("cMineDeplete", &Player::_cMineDeplete).in(SaveGroup::Tally),
        Fields::integer("cBlueprintUsed", 0, kIntMax, &Player::_cBlueprintUsed),
        numberOrNull("cTreasureOpened", &Player::_cTreasureOpened, 0).in(SaveGroup::Tally),
        Fields::number("cclickShip", &Player::_cclickShip).in(SaveGroup::Tally),
        Fields::number("cclickTotal", &Player::_cclickTotal).in(SaveGroup::Tally),
        Fields::flag("fFirstGemStone", &Player::_fFirstGemStone),
        Fields::flag("fFirstSheepStone", &Player::_fFirstSheepStone),
        Fields::flag("fFirstTreasureStone", &Player::_fFirstTreasureStone),
        Fields::flag("fFirstCityStone", &Player::_fFirstCityStone),
        Fields::flag("fFirstMineStone", &Player::_fFirstMineStone),
        Fields::flag("fFirstSailStone", &Player::_fFirstSailStone),
        Fields::flag("fFirstNewGameStone", &Player::_fFirstNewGameStone),
        Fields::flag("fSeenApprenticeUpsell", &Player::fSeenApprenticeUpsell),
        Fields::flag("fAssetsLoadedFull", [](const Player& player) { return player.fAssetsLoadedFully; }, nullptr),
        Fields::number("dtickWaited", &Player::dtickWaited).in(SaveGroup::Duration).missingReads(0),
        Fields::number("dtickPlayed", &Player::dtickPlayed).in(SaveGroup::Duration).missingReads(0),
        // -1: no count of ads yet.
        numberOrNull("cAdsCanWatch", &Player::cAdsCanWatch, -1).in(SaveGroup::Tally).atLeast(-1),
        numberOrNull("cCityDiscovered", &Player::cCityDiscovered, 0).in(SaveGroup::Tally),
        Fields::flag("fFBLiked", &Player::fFBLiked),
        Fields::flag("fSeenDlgWatchAd", &Player::fSeenDlgWatchAd),
        Fields::number("dtickGem", &Player::dtickGem).in(SaveGroup::Duration),
        Fields::flag("fTradedStaminaForBonus", &Player::fTradedStaminaForBonus),
        Fields::number("cAdsWatchedTotal", &Player::cAdsWatchedTotal).in(SaveGroup::Tally),
        Fields::text("stSpent", [](const Player& player) { return player.stSpent; },
                     [](Player& player, const std::optional<std::string>& st) { player.stSpent = st.value_or(""); })
            .nullAllowed(),
        Fields::text("stCode", [](const Player& player) { return player.stCode; },
                     [](Player& player, const std::optional<std::string>& st) { player.stCode = st.value_or(""); })
            .nullAllowed(),
        Fields::text("stPurchaseGranted", [](const Player& player) { return player.stPurchaseGranted; },
                     [](Player& player, const std::optional<std::string>& st) { player.stPurchaseGranted = st.value_or(""); })
            .nullAllowed(),
        Fields::flag("fLoggedIn", &Player::fLoggedIn),
        Fields::flag("fWorkersConverted", &Player::fWorkersConverted),
        // Saves written before it was kept come from games whose tutorial was finished.
        Fields::flag(
            "fTutorialCutShort", [](const Player&) { return Tutorial::fCutShort(); },
            [](Player&, bool fCutShort) { Tutorial::setCutShort(fCutShort); })
            .missingReads(false),
        Fields::flag("fGaveBackWorkerLevels", &Player::fGaveBackWorkerLevels).missingReads(false),
        Fields::flag("fGaveBackWorkerLevels2", &Player::fGaveBackWorkerLevels2).missingReads(false),
        Fields::integer("iLibraryCompleted", 0, kIntMax, &Player::iLibraryCompleted),
        Fields::integer("cResetTimes", 0, kIntMax, &Player::_cResetTimes),
        Fields::integer("cResetStoneNeeded", 0, kIntMax, &Player::cResetStoneNeeded),
        // Saves written before the events' saves were cleaned carry no such flag.
        constant("fClearSteamXmas", true),
        constant("fEasterFix", true),
        constant("fSteamFix", true),
        // Only an operator sets it on the server's copy, to make that copy win once.
        constant("fForceServerLoad", false),
        constant("resetcmpsShipFaster", true),
        Fields::number(
            "timeleftStarterPack",
            [](const Player& player) {
                // No timer gives no number. This guards against following a null pointer, since a
                // player may be without a starter pack timer.
                return player.timeleftStarterPack ? std::optional<double>(player.timeleftStarterPack->dtick()) : std::nullopt;
            },
            [](Player& player, double dtick) {
                // The new timer has to be in place before initStarterPackTimer runs, or that call
                // would meet the old one or none.
                player.timeleftStarterPack = std::make_unique<TimeLeft>(dtick, true);
                player.initStarterPackTimer();
            })
            .in(SaveGroup::Duration)
            .nullRefused(),
        Fields::flag("fSeenStarterPack", &Player::fSeenStarterPack),
        constant("NewFreeReset", true),
        // Taken back without the "gemtrade" event: nothing was traded.
        Fields::integer("cGemsUsedTraded", 0, kIntMax, &Player::_cGemsUsedTraded),
        Fields::number("coinSellGoodsTotal", &Player::_coinSellGoodsTotal).in(SaveGroup::Amount),
        Fields::text("kresourceBrickworks", [](const Player& player) { return nameOf(player.kresourceBrickworks); }, nullptr),
        Fields::text("kresourceRefine", [](const Player& player) { return nameOf(player.kresourceRefine); }, nullptr),
        Fields::integer("iNewNewGamePlus", 0, kIntMax, [](const Player&) { return double(NewGamePlus::iNewNewGamePlus); },
                        [](Player&, double c) { NewGamePlus::iNewNewGamePlus = MathH::toInteger<int>(c); }),
        // Bounded, as the level drives the loops that copy the kind tables.
        Fields::integer("iNewGamePlus", 0, NewGamePlus::kLevelMax,
                        [](const Player& player) { return double(player.iNewGamePlus()); }, nullptr),
        Fields::integer("iNGPSold", 0, NewGamePlus::kLevelMax,
                        [](const Player& player) { return double(player.iNGPSold()); }, nullptr),
        // Stored values are divided by the sold levels, so the divisor is taken from them.
        Fields::integer("cDivisor", 0, NewGamePlus::kLevelMax,
                        [](const Player& player) { return double(player.cDivisor()); }, nullptr),
        Fields::flag("fNewGameStuck", &Player::fNewGameStuck),
        Fields::number("cmpsShipFaster", &Player::cmpsShipFaster).in(SaveGroup::Rate),
        Fields::number("percentShipFaster", &Player::percentShipFaster).in(SaveGroup::Multiplier),
        Fields::flag("fNewLevelSystem", &Player::fNewLevelSystem).missingReads(false),
        Fields::integer("cHighestNGP", 0, NewGamePlus::kLevelMax, &Player::cHighestNGP),
        Fields::number(
            "dtickExplore", [](const Player& player) { return player.timeExploreMax->dtick(); },
            [](Player& player, double dtick) { player.timeExploreMax = std::make_unique<TimeLeft>(dtick); })
            .in(SaveGroup::Duration)
            .nullRefused(),
        Fields::number("meterNearestMine", &Player::meterNearestMine).in(SaveGroup::Distance),
        // No find lies closer than the fastest ship gets in a second.
        Fields::number("meterNearestCity", &Player::meterNearestCity,
                       [](Player& player, double meters) { player.meterNearestCity = std::max(meters, player.getMpsFastest()); })
            .in(SaveGroup::Distance),
        Fields::number("meterNearestShip", &Player::meterNearestShip).in(SaveGroup::Distance),
        // Each found ship raises a ship kind's limit, so there are never more than kinds.
        Fields::integer("cShipFound", 0, kIntMax, [](const Player& player) { return double(player.cShipFound); }, nullptr),
        Fields::integer("cBlueprintUnclaimed", -kIntMax, kIntMax, &Player::_cBlueprintUnclaimed, nullptr),
        constant("fFloxTransfer", true),
        Fields::integer("cLevelupWork", -kIntMax, kIntMax, &Player::_cLevelupWork, nullptr),
        Fields::flag("fSeenTreasureTutorial", &Player::_fSeenTreasureTutorial),
        Fields::flag("fSeenArtifactTutorial", &Player::_fSeenArtifactTutorial),
        Fields::flag("fSeenTimeTutorial", &Player::_fSeenTimeTutorial),
        Fields::integer("cResetBonus", 0, kIntMax, &Player::cResetBonus),
        Fields::number("seedResetBonus", &Player::seedResetBonus),
        constant("fGaveFreeResetStones", true),
        Fields::flag("fAllowBattleship", &Player::fAllowBattleship, nullptr),
    });
    return table;
}

std::vector<std::string> PlayerSection::keysOwned() {
    // The keys written by hand in writeAllButChests. A new one there must be added here too, while
    // the scalar keys below follow the table by themselves.
    std::vector<std::string> keys{"ships", "city", "mines", "buildings", "treasure", "map", "levelbonus", "dailyreward",
                                  "stone", "stoneUsed", "leaderinfo", "blueprints", "hidden"};
    for (const Fields::Field& field : fields().fields()) keys.push_back(field.key);
    return keys;
}

// Gives one of two lists by fHidden: the hidden kinds by name alone, or one record for each build
// stage of the kinds that need it. Each comes back inside a map under its own key, the shape that
// checkBlueprintList expects.
SaveObject PlayerSection::writeBlueprints(const Player& player, bool fHidden) {
    SaveObject list = SaveObject::array();
    for (const Kbuildable* kind : Kbuildable::rg()) {
        if (fHidden) {
            if (kind->fHidden()) list.push_back({{"kbuildable", kind->getName()}, {"fHid", true}});
            continue;
        }
        // Copies below the current level are all unlocked at load, so their states need no record.
        if (kind->fBuildingKind() && kind->iPlus() < NewGamePlus::iNewGamePlus) continue;
        // A stage is saved by its place in this list, so level 0 is the first one. Changing the
        // order of a kind's stages would make existing saves point at other stages.
        const auto& phases = kind->getRgbuildPhase();
        for (std::size_t i = 0; i < phases.size(); ++i) {
            const BuildPhase& phase = *phases[i];
            if (fShipStageUnwritten(player, *kind, phase)) continue;
            SaveObject record = {{"kbuildable", kind->getName()},
                                 {"level", i},
                                 {"fBlueL", phase.fBlueprintLocked()},
                                 {"fBlueUS", phase.fBlueprintUnlockedSeen},
                                 {"fBuildUS", phase.fBuildingUnlockedSeen}};
            // Written only for stages that were secret at first, and with the present state, so a
            // secret since revealed is saved as false.
            if (phase.fSecretOriginal()) record["fSecret"] = phase.fSecret();
            list.push_back(std::move(record));
        }
    }
    return SaveObject{{fHidden ? "rgobjectHidden" : "rgobjectBlueprint", std::move(list)}};
}

// Tells which ship stages can be left out of the save. Other kinds, stages that were secret at
// first and stages whose building was already seen unlocked are written in every case that reaches
// this test.
bool PlayerSection::fShipStageUnwritten(const Player& player, const Kbuildable& kind, const BuildPhase& phase) {
    if (kind.kbuildcat != &Kbuildcat::Ship || phase.fSecretOriginal() || phase.fBuildingUnlockedSeen) return false;
    // For ship kinds below the highest level reached, the stages left after the first test go
    // unwritten whether locked or not. With cHighestNGP at 2 that covers plus 0 and 1.
    if (kind.iPlus() < player.cHighestNGP) return true;
    // What remains is left out only if it still stands as it began: unlocked from the start,
    // unlocked now and not yet seen. A stage that began locked is written, even once it has been
    // unlocked.
    return !phase.fBlueprintLockedOriginal() && !phase.fBlueprintLocked() && !phase.fBlueprintUnlockedSeen;
}

// Builds the whole section except the chests, whose key holds null until write or writeText fills
// it. The shapes must match check: ships, mines, buildings, cities and chests are maps, while the
// other record lists are arrays. The player is const, yet the call does change the shared Account
// flag near the end.
SaveObject PlayerSection::writeAllButChests(const Player& player) {
    SaveObject section = SaveObject::object();
    // Keys taken over from the loaded save. They are added last and only where the section has no
    // such key, so a value written here wins over a carried one.
    const SaveObject& carried = player._sectionCarried;
    // Room for every key from the start: a map's records are copied, not moved, as it grows
    // (their keys are const), and the chest list alone can hold tens of thousands.
    section.get_ref<SaveObject::object_t&>().reserve(keysOwned().size() + carried.size());
    // Kept as maps keyed by list index, each key new, so appended without a lookup.
    SaveObject ships = SaveObject::object();
    // Counts only the entries that turn out to be ships, so the keys run 0, 1, 2 without gaps even
    // if another building stands between them.
    std::size_t iShip = 0;
    for (const Building* building : player.rgship)
        if (const auto* ship = dynamic_cast<const Ship*>(building))
            JsonH::appendNew(ships, std::to_string(iShip++), ship->getObjectSave());
    section["ships"] = std::move(ships);
    SaveObject mines = SaveObject::object();
    // Counted apart from the list's own index for the same reason: a workable that is no Mine is
    // passed over and uses up no number.
    std::size_t iMine = 0;
    for (const Workable* workable : player.rgmine)
        if (const auto* mine = dynamic_cast<const Mine*>(workable))
            JsonH::appendNew(mines, std::to_string(iMine++), mine->getObjectSave());
    section["mines"] = std::move(mines);
    // For lists where each entry is saved, so the list index itself serves as the key. An empty
    // list gives an empty map, which check accepts, and not null, which it would refuse.
    auto keyed = [](const auto& list) {
        SaveObject records = SaveObject::object();
        records.get_ref<SaveObject::object_t&>().reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) JsonH::appendNew(records, std::to_string(i), list[i]->getObjectSave());
        return records;
    };
    section["buildings"] = keyed(player.rgbuilding);
    // Its place in the order of the keys.
    section[kChests] = nullptr;
    section["city"] = keyed(player.rgcity);
    SaveObject maps = SaveObject::array();
    for (const auto& map : player.rgmap) maps.push_back(map->getObjectSave());
    section["map"] = std::move(maps);
    SaveObject bonuses = SaveObject::array();
    for (const auto& levelbonus : player.rglevelbonus) bonuses.push_back(levelbonus->getObjectSave());
    section["levelbonus"] = std::move(bonuses);
    SaveObject dailies = SaveObject::array();
    for (const auto& dailyreward : player.rgdailyreward) dailies.push_back(dailyreward->getObjectSave());
    section["dailyreward"] = std::move(dailies);
    SaveObject stones = SaveObject::array();
    // Kinds are saved by name because the map's keys are pointers, which mean nothing in another
    // run.
    for (const auto& [kstone, value] : player.mpkstone_value) stones.push_back({{"name", kstone->name()}, {"value", value}});
    section["stone"] = std::move(stones);
    SaveObject used = SaveObject::array();
    for (const auto& [kstone, value] : player._mpkstone_valueUsed) used.push_back({{"name", kstone->name()}, {"value", value}});
    section["stoneUsed"] = std::move(used);

    // Comes after the containers, which puts the scalars behind them in the section.
    fields().write(player, section);
    if (player.leaderinfo)
        section["leaderinfo"] = {{"username", player.leaderinfo->username}, {"scoreIdLog", player.leaderinfo->scoreIdLog}};
    // Both keys are written even when their lists are empty, unlike leaderinfo above.
    section["blueprints"] = writeBlueprints(player, false);
    section["hidden"] = writeBlueprints(player, true);
    // Keys this build does not write yet, as they were loaded.
    for (const auto& [key, value] : carried.items())
        if (!section.contains(key)) section[key] = value;
    // A written section means the next save may go to the server with it.
    Account::fFloxTransfer = true;
    return section;
}

SaveObject PlayerSection::write(const Player& player) {
    SaveObject section = writeAllButChests(player);
    // The key already exists with null, so this finds its value and the chests keep their place
    // among the keys.
    SaveObject& chests = section[kChests];
    // Turned into a map before the loop, so that a player without chests saves an empty map; a
    // null left here would fail the check at the next load.
    chests = SaveObject::object();
    chests.get_ref<SaveObject::object_t&>().reserve(player.rgtreasure.size());
    for (std::size_t i = 0; i < player.rgtreasure.size(); ++i)
        JsonH::appendNew(chests, std::to_string(i), player.rgtreasure[i]->getObjectSave());
    return section;
}

// Writes the text directly, so the chests never have to exist as SaveObject records, which saves
// memory and time when there are many. It must read back as what write builds, so a change to a
// chest's record belongs in both appendSaveText and getObjectSave.
std::string PlayerSection::writeText(const Player& player) {
    const SaveObject section = writeAllButChests(player);
    std::string text;
    // About the size of a chest's record each.
    text.reserve(4096 + player.rgtreasure.size() * 48);
    for (const auto& [key, value] : section.items()) {
        // Empty text means that this is the first key, so the opening brace goes in; a comma parts
        // each later key from the one before.
        text += text.empty() ? '{' : ',';
        // Dumping the key as a value gives it its quotes and escapes, which a carried key may
        // need.
        text += SaveObject(key).dump();
        text += ':';
        if (key != kChests) {
            text += value.dump();
            continue;
        }
        text += '{';
        // Two chests give a map with the keys "0" and "1", the same index keys that write uses.
        for (std::size_t i = 0; i < player.rgtreasure.size(); ++i) {
            if (i > 0) text += ',';
            text += '"';
            text += std::to_string(i);
            text += "\":";
            player.rgtreasure[i]->appendSaveText(text);
        }
        text += '}';
    }
    // The opening brace comes with the first key, so a section without keys would leave the text
    // empty and is answered with an empty map.
    return text.empty() ? "{}" : text + '}';
}

// Returns the first complaint, or an empty text when the section passes. The scalars go first
// because later steps take cShipFound and iNewGamePlus as numbers without testing them again.
std::string PlayerSection::check(const SaveObject& section) {
    if (std::string why = fields().check(section); !why.empty()) return why;
    // A count equal to the number of ship kinds still passes. This bound depends on the kind
    // table, so it is tested here and not in the field table, which gives only the int range.
    if (const auto it = section.find("cShipFound"); it != section.end() && it->get<double>() > shipKindCount())
        return "cShipFound is out of range";
    // Ships are missing from this table because their check needs the cities as well; it runs
    // after this loop, when the city records have passed.
    const std::pair<const char*, std::string (*)(const SaveObject&)> maps[] = {
        {"mines", &Mine::checkObject},
        {"buildings", &Building::checkObject},
        {"city", &City::checkObject},
        {"treasure", &Treasure::checkObject}};
    for (const auto& [key, checkRecord] : maps)
        if (std::string why = checkKeyed(section, key, checkRecord); !why.empty()) return why;
    if (std::string why = checkShips(section); !why.empty()) return why;
    // The lists saved as arrays. Held and used stones have the same record and share one check.
    const std::pair<const char*, std::string (*)(const SaveObject&)> lists[] = {
        {"map", &MapTreasure::checkObject},     {"levelbonus", &LevelBonus::checkObject}, {"dailyreward", &DailyReward::checkObject},
        {"stone", &checkStone}, {"stoneUsed", &checkStone}};
    for (const auto& [key, checkRecord] : lists)
        if (std::string why = checkList(section, key, checkRecord); !why.empty()) return why;
    // The two lists differ in their inner key and in what a record must hold: a hidden kind needs
    // only its name, a blueprint also a whole level.
    if (std::string why = checkBlueprintList(section, "blueprints", "rgobjectBlueprint", &checkBlueprint); !why.empty()) return why;
    if (std::string why = checkBlueprintList(section, "hidden", "rgobjectHidden", &checkHidden); !why.empty()) return why;
    return checkLeaderInfo(section);
}

SaveObject Player::getObjectSave() const { return PlayerSection::write(*this); }

std::string Player::checkObject(const SaveObject& section) { return PlayerSection::check(section); }

// Hands the section on without calling check, so a caller that wants a bad section refused with a
// reason has to call checkObject before this.
void Player::loadFromObject(const SaveObject& section) { PlayerSection::read(*this, section); }
