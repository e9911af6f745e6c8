/*
 * Turns one line of a driver script into a typed command, or into an error that names the verb and
 * what it needed. The line is trimmed and cut at its first blank into a verb and the rest, and a
 * chain of branches matches the verb and checks the rest with the small helpers for numbers,
 * quotes, dates and keys. Verbs that take arguments come first; those without stand at the end
 * behind one shared check, so the order of the chain matters. Nothing is carried out here and
 * nothing carries over from one line to the next: the result holds only the values read.
 */
#include "driver/DriverCommand.h"

#include <SDL_keycode.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <utility>
#include <set>
#include <sstream>
#include <vector>

namespace driver {
namespace {

// Takes blanks, tabs and line ends off both ends and keeps those inside. For " tap 1 2\n" begin is
// 1 and end is 7, so 7 characters from index 1 are kept.
std::string trim(const std::string& s) {
    auto begin = s.find_first_not_of(" \t\r\n");
    // With nothing but blanks there is no first character to start from, and substr at npos would
    // throw.
    if (begin == std::string::npos) return {};
    auto end = s.find_last_not_of(" \t\r\n");
    return s.substr(begin, end - begin + 1);
}

// Milliseconds since 1970 of "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM", in UTC.
std::optional<double> dateUtc(const std::string& text) {
    // Zeroed so that a bare date, which fills neither hour nor minute, means midnight.
    std::tm utc{};
    int consumed = 0;
    // The length picks the form: 10 characters can only be the date, 16 only the date with its
    // time, so at most one of the two scans runs and fills utc.
    const bool fDay = text.size() == 10 &&
                      std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday, &consumed) == 3;
    const bool fMinute = text.size() == 16 && std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &utc.tm_year, &utc.tm_mon,
                                                          &utc.tm_mday, &utc.tm_hour, &utc.tm_min, &consumed) == 5;
    // %n stores how many characters the scan used. The widths in the format are upper bounds, so
    // "2026-1-1xx" has the right length and gives three numbers, yet only 8 of its 10 characters
    // were read and it is refused.
    if ((!fDay && !fMinute) || consumed != static_cast<int>(text.size())) return std::nullopt;
    // These ranges are for the numbers as written, so the test has to come before the shift to
    // what std::tm counts.
    if (utc.tm_year < 1970 || utc.tm_mon < 1 || utc.tm_mon > 12 || utc.tm_mday < 1 || utc.tm_mday > 31 ||
        utc.tm_hour > 23 || utc.tm_min > 59)
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0: 2026-10 becomes 126 and 9.
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    // timegm reads the fields as UTC, where mktime would apply the machine's time zone. It gives
    // seconds, so 1970-01-02 is 86400 and comes back as 86400000.
    return static_cast<double>(timegm(&utc)) * 1000;
}

// Reads a token as a number only if the whole of it is one: "10s", " 10" and "+10" give nothing,
// while "-2.5" and "1e3" pass. An empty token gives nothing either, which the branches below rely
// on to notice a missing argument.
std::optional<double> number(const std::string& token) {
    double value = 0;
    auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    // from_chars also accepts "inf" and "nan". They are refused here, since a NaN would slip past
    // range tests such as *n < 1, which are false for it.
    if (ec != std::errc() || ptr != token.data() + token.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Removes one surrounding pair of double quotes and nothing else: there are no escapes, and quotes
// inside the text stay. The length test keeps a lone quote mark from counting as both ends of a
// pair.
std::string unquote(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

// Splits "TEXT [S]": a trailing number after the text is the time limit.
std::pair<std::string, std::optional<double>> textAndSeconds(const std::string& rest) {
    // Only the last word can be the limit. "Getting Time 10" gives "Getting Time" and 10, and bare
    // "Wave 3" gives "Wave" and 3. Quoting the whole text keeps its number, because the last word
    // of "Wave 3" in quotes ends in a quote mark and is no number.
    auto space = rest.find_last_of(" \t");
    if (space != std::string::npos) {
        if (auto seconds = number(rest.substr(space + 1))) return {unquote(trim(rest.substr(0, space))), seconds};
    }
    // A single word lands here even if it is a number, so `until 10` waits for the text 10 and not
    // for a time.
    return {unquote(rest), std::nullopt};
}

// The names a script may use, matched with their exact case. The array's size and the list in the
// error message of the key verb are written by hand and have to follow a change here.
const std::array<std::pair<const char*, int>, 9> kKeys{{
    {"Backspace", SDLK_BACKSPACE}, {"Delete", SDLK_DELETE}, {"Tab", SDLK_TAB}, {"Return", SDLK_RETURN},
    {"Left", SDLK_LEFT}, {"Right", SDLK_RIGHT}, {"Home", SDLK_HOME}, {"End", SDLK_END}, {"Escape", SDLK_ESCAPE},
}};

}  // namespace

// Does double duty: it gives the code for a name, and parseCommand uses its SDLK_UNKNOWN to refuse
// names that are not in the table.
int keycodeOf(const std::string& name) {
    for (const auto& [known, code] : kKeys)
        if (name == known) return code;
    return SDLK_UNKNOWN;
}

// There are three outcomes to tell apart: a command with an empty error, an error with no command,
// and neither for a blank line or one starting with #. An absent command alone therefore does not
// mean failure.
ParseResult parseCommand(const std::string& rawLine) {
    std::string line = trim(rawLine);
    if (line.empty() || line[0] == '#') return {};
    // Without a blank, space is npos and the substr below takes the whole line as the verb. The
    // line is already trimmed, so when there is a blank something follows it and rest is not
    // empty.
    auto space = line.find_first_of(" \t");
    std::string verb = line.substr(0, space);
    std::string rest = space == std::string::npos ? std::string() : trim(line.substr(space));
    // Puts the verb before the reason, as in "tap: needs X and Y".
    auto fail = [&](const std::string& why) { return ParseResult{std::nullopt, verb + ": " + why}; };

    if (verb == "wait") {
        auto seconds = number(rest);
        if (!seconds || *seconds < 0) return fail("needs a number of seconds");
        return {Wait{*seconds}, {}};
    }
    if (verb == "until") {
        auto [text, seconds] = textAndSeconds(rest);
        if (text.empty()) return fail("needs a text");
        if (seconds && *seconds < 0) return fail("time limit must not be negative");
        // Without a limit of its own the wait gets 30 seconds. A limit of 0 is accepted and kept
        // as 0.
        return {Until{text, seconds.value_or(30)}, {}};
    }
    if (verb == "tap") {
        std::istringstream in(rest);
        // The pattern for fixed argument counts: words that are missing stay empty and fail in
        // number(), while one word too many lands in extra. So `tap 10` and `tap 10 20 30` are
        // both refused.
        std::string xs, ys, extra;
        in >> xs >> ys >> extra;
        auto x = number(xs), y = number(ys);
        if (!x || !y || !extra.empty()) return fail("needs X and Y");
        return {Tap{*x, *y}, {}};
    }
    if (verb == "hold") {
        std::istringstream in(rest);
        std::string xs, ys, secondsText, extra;
        in >> xs >> ys >> secondsText >> extra;
        auto x = number(xs), y = number(ys), seconds = number(secondsText);
        // Both 0 and 600 are accepted; the upper bound keeps a mistyped time from holding the
        // button for a very long run of frames.
        if (!x || !y || !seconds || *seconds < 0 || *seconds > 600 || !extra.empty())
            return fail("needs X, Y and the seconds held, up to 600");
        return {Hold{*x, *y, *seconds}, {}};
    }
    if (verb == "hover") {
        std::istringstream in(rest);
        std::string xs, ys, extra;
        in >> xs >> ys >> extra;
        auto x = number(xs), y = number(ys);
        if (!x || !y || !extra.empty()) return fail("needs X and Y");
        return {Hover{*x, *y}, {}};
    }
    if (verb == "drag") {
        std::istringstream in(rest);
        std::string x1s, y1s, x2s, y2s, extra;
        in >> x1s >> y1s >> x2s >> y2s >> extra;
        auto x1 = number(x1s), y1 = number(y1s), x2 = number(x2s), y2 = number(y2s);
        if (!x1 || !y1 || !x2 || !y2 || !extra.empty()) return fail("needs X1 Y1 X2 Y2");
        return {Drag{*x1, *y1, *x2, *y2}, {}};
    }
    if (verb == "mine") {
        auto n = number(rest);
        // Comparing with floor lets only whole numbers through, so the cast below drops no
        // fraction: 2.5 is refused, 2 and 2.0 are taken.
        if (!n || *n < 1 || *n != std::floor(*n)) return fail("needs the mine's number, from 1");
        return {MineOpen{static_cast<int>(*n)}, {}};
    }
    if (verb == "ship-scene") {
        // 0 stands for "last" inside the command. A typed 0 is refused below, so the two cannot be
        // confused.
        if (rest == "last") return {ShipOpen{0}, {}};
        auto n = number(rest);
        if (!n || *n < 1 || *n != std::floor(*n)) return fail("needs the ship's number, from 1, or last");
        return {ShipOpen{static_cast<int>(*n)}, {}};
    }
    // Only the form with a level is handled here. A bare `ngp-state` falls through to the verbs
    // without arguments, where it gives a command with no level set.
    if (verb == "ngp-state" && !rest.empty()) {
        auto n = number(rest);
        if (!n || *n < 0 || *n > 1000 || *n != std::floor(*n)) return fail("needs a new-game-plus level from 0 to 1000");
        return {NgpState{static_cast<int>(*n)}, {}};
    }
    if (verb == "collect-achievement") {
        auto n = number(rest);
        if (!n || *n < 0 || *n > 3 || *n != std::floor(*n)) return fail("needs the achievement's number, 1 to 3, or 0 for the daily quest");
        return {CollectAchievement{static_cast<int>(*n)}, {}};
    }
    // As with ngp-state, the bare verb passes on to the end of the chain and grants nothing.
    if (verb == "worker-levels" && !rest.empty()) {
        auto n = number(rest);
        if (!n || *n < 1 || *n > 10000 || *n != std::floor(*n)) return fail("needs a count of level-ups from 1 to 10000");
        return {WorkerLevels{static_cast<int>(*n)}, {}};
    }
    if (verb == "reward-mine" || verb == "stone") {
        std::istringstream in(rest);
        std::string first, second, extra;
        in >> first >> second;
        // Takes whatever follows the second word, with its leading blank, so a stone kind may have
        // several words: `stone 2 Common Power` gives second "Common" and extra " Power", joined
        // below to "Common Power".
        std::getline(in, extra);
        if (verb == "reward-mine") {
            auto value = number(second);
            // The resource has to be a single word, since the amount is read from the second one;
            // anything left after it is refused.
            if (first.empty() || !value || *value <= 0 || !trim(extra).empty()) return fail("needs a resource and a positive amount");
            return {MineReward{first, *value}, {}};
        }
        auto count = number(first);
        const std::string kind = trim(second + extra);
        // 0 is allowed here, unlike for reward-mine, because a count of 0 only asks how many are
        // held.
        if (!count || *count < 0 || kind.empty()) return fail("needs a count from 0 and a stone kind");
        return {Stone{*count, kind}, {}};
    }
    if (verb == "tap-text") {
        std::string text = unquote(rest);
        if (text.empty()) return fail("needs a text");
        return {TapText{text}, {}};
    }
    if (verb == "tap-node") {
        // The type ends at the first space and the name is all that follows, so a name may contain
        // blanks, with or without quotes: `tap-node ButtonBottom Ships` gives "ButtonBottom" and
        // "Ships".
        const auto typeEnd = rest.find(' ');
        if (rest.empty()) return fail("needs a type and, if wanted, a name");
        if (typeEnd == std::string::npos) return {TapNode{rest, ""}, {}};
        return {TapNode{rest.substr(0, typeEnd), unquote(trim(rest.substr(typeEnd + 1)))}, {}};
    }
    // Only `finish uncollected` ends here. The bare verb goes on to the end of the chain, where
    // the default fCollected = true applies.
    if (verb == "finish" && !rest.empty()) {
        if (rest != "uncollected") return fail("takes nothing or uncollected");
        return {Finish{false}, {}};
    }
    if (verb == "tap-choice") {
        std::string text = unquote(rest);
        if (text.empty()) return fail("needs a text");
        return {TapChoice{text}, {}};
    }
    if (verb == "shot") {
        std::string file = unquote(rest);
        if (file.empty()) return fail("needs a file name");
        return {Shot{file}, {}};
    }
    if (verb == "type") {
        // Quotes keep leading and trailing blanks; a bare text is taken as it stands.
        std::string text = unquote(rest);
        if (text.empty()) return fail("needs a text");
        return {Type{text}, {}};
    }
    if (verb == "key") {
        // Checked while parsing, so the name kept in a Key command is one that keycodeOf can turn
        // into a key code later.
        if (keycodeOf(rest) == SDLK_UNKNOWN) return fail("needs one of Backspace, Delete, Tab, Return, Left, Right, Home, End, Escape");
        return {Key{rest}, {}};
    }
    if (verb == "open") {
        if (rest != "login" && rest != "register" && rest != "name" && rest != "gem-code")
            return fail("needs one of login, register, name, gem-code");
        return {Open{rest}, {}};
    }
    if (verb == "offer") {
        // Built on the first use and kept for later lines. The names are repeated in the message
        // below, so a change to one needs the same change in the other.
        static const std::set<std::string> kOffers{"starter-pack", "flash-sale", "support", "auto-click", "battleship-upsell",
                                                   "battleship", "no-ads"};
        if (!kOffers.contains(rest))
            return fail("needs one of starter-pack, flash-sale, support, auto-click, battleship-upsell, battleship, no-ads");
        return {OfferOpen{rest}, {}};
    }
    if (verb == "menu") {
        static const std::set<std::string> kMenus{"build", "ships", "mines", "treasure", "cities", "workers", "updates", "cart", "stones"};
        if (!kMenus.contains(rest)) return fail("needs one of build, ships, mines, treasure, cities, workers, updates, cart, stones");
        return {MenuOpen{rest}, {}};
    }
    if (verb == "describe") {
        // The last word counts as the level only if it is a number, since kinds may have blanks in
        // their names: "Paper Mill 2" gives "Paper Mill" and 2, while in "Paper Mill" the word
        // Mill is no number, so the whole text is the kind and the level is 0.
        const auto last = rest.find_last_of(" \t");
        const auto level = last == std::string::npos ? std::nullopt : number(rest.substr(last + 1));
        if (level && (*level < 0 || *level != std::floor(*level))) return fail("needs a kind's name and a level from 0");
        const std::string kind = level ? trim(rest.substr(0, last)) : rest;
        if (kind.empty()) return fail("needs a kind's name and a level from 0");
        return {Describe{kind, level ? static_cast<int>(*level) : 0}, {}};
    }
    if (verb == "hire") {
        // The count is the last word and all before it is the job, so `hire mine 1 2` means the
        // job "mine 1" and a count of 2. The count is required: a single word such as `hire
        // Lumber` is refused.
        const auto last = rest.find_last_of(" \t");
        const auto count = last == std::string::npos ? std::nullopt : number(rest.substr(last + 1));
        if (!count || *count < 1 || *count != std::floor(*count)) return fail("needs a resource name and a count from 1");
        return {Hire{trim(rest.substr(0, last)), static_cast<int>(*count)}, {}};
    }
    if (verb == "dismiss") {
        if (rest.empty()) return fail("needs a resource name or mine N");
        return {Dismiss{rest}, {}};
    }
    if (verb == "levelup-workers") {
        const auto last = rest.find_last_of(" \t");
        const auto count = last == std::string::npos ? std::nullopt : number(rest.substr(last + 1));
        if (!count || *count < 1 || *count != std::floor(*count)) return fail("needs a worker kind and a count from 1");
        return {WorkerLevelup{trim(rest.substr(0, last)), static_cast<int>(*count)}, {}};
    }
    // Five verbs that differ only in the command they make, so they share one reading of the
    // number.
    if (verb == "cancel-voyage" || verb == "plunder" || verb == "sailing-stone" || verb == "upgrade-ship" || verb == "cancel-upgrade") {
        auto n = rest == "last" ? std::optional<double>(0) : number(rest);
        // Here "last" has already become 0, so the test has to look at rest again to let that 0
        // through and still refuse a typed one.
        if (!n || (*n < 1 && rest != "last") || *n != std::floor(*n)) return fail("needs a number, from 1, or last");
        const int i = static_cast<int>(*n);
        if (verb == "plunder") return {Plunder{i}, {}};
        if (verb == "sailing-stone") return {SailingStone{i}, {}};
        if (verb == "upgrade-ship") return {ShipUpgrade{i}, {}};
        if (verb == "cancel-upgrade") return {UpgradeCancel{i}, {}};
        // What remains is cancel-voyage. A verb added to the condition above without a line of its
        // own would end up here and cancel a trip.
        return {VoyageCancel{i}, {}};
    }
    if (verb == "collect-daily" || verb == "power-up-daily") {
        auto n = number(rest);
        if (!n || *n < 1 || *n != std::floor(*n)) return fail("needs the daily stone's number, from 1");
        // The verb itself supplies the flag: true for power-up-daily, false for collect-daily.
        return {DailyStone{static_cast<int>(*n), verb == "power-up-daily"}, {}};
    }
    if (verb == "use-blueprint") {
        const auto last = rest.find_last_of(" \t");
        const auto level = last == std::string::npos ? std::nullopt : number(rest.substr(last + 1));
        // Unlike in describe, the level is required. Without one kind stays empty and the test
        // below refuses the line.
        const std::string kind = level ? trim(rest.substr(0, last)) : std::string();
        if (!level || *level < 0 || *level != std::floor(*level) || kind.empty()) return fail("needs a kind's name and a level from 0");
        return {BlueprintUse{kind, static_cast<int>(*level)}, {}};
    }
    if (verb == "mine-stone") {
        // The number comes first here, so the cut is at the first blank and the kind keeps the
        // rest with its blanks. With no blank at all kind is empty and the line is refused.
        const auto gap = rest.find_first_of(" \t");
        auto n = number(rest.substr(0, gap));
        const std::string kind = gap == std::string::npos ? std::string() : trim(rest.substr(gap));
        if (!n || *n < 1 || *n != std::floor(*n) || kind.empty()) return fail("needs the mine's number, from 1, and a stone kind");
        return {MineStone{static_cast<int>(*n), kind}, {}};
    }
    if (verb == "use-artifact") {
        if (rest.empty()) return fail("needs an artifact id");
        return {ArtifactUse{rest}, {}};
    }
    if (verb == "redeem-code") return {CodeRedeem{unquote(rest)}, {}};
    if (verb == "take-deal") {
        std::istringstream in(rest);
        std::string city, how, extra;
        in >> city >> how >> extra;
        auto n = number(city);
        // The second word may be absent or exactly "rose"; another word is an error and not
        // silently taken as paying the normal way.
        if (!n || *n < 1 || *n != std::floor(*n) || (!how.empty() && how != "rose") || !extra.empty())
            return fail("needs the city's number, from 1, and, for the Love Rose, rose");
        return {DealTake{static_cast<int>(*n), how == "rose"}, {}};
    }
    if (verb == "open-chest") {
        std::istringstream in(rest);
        std::string chest, how, extra;
        in >> chest >> how >> extra;
        auto n = number(chest);
        // Same shape as take-deal: one number, then either nothing or the single word that changes
        // how it is done.
        if (!n || *n < 1 || *n != std::floor(*n) || (!how.empty() && how != "stone") || !extra.empty())
            return fail("needs the chest's number, from 1, and, for a Treasure stone, stone");
        return {ChestOpen{static_cast<int>(*n), how == "stone"}, {}};
    }
    if (verb == "build" || verb == "place") {
        if (rest.empty()) return fail("needs a building kind");
        // `place` makes the same command as `build` with fPastRules set.
        return {Build{rest, verb == "place"}, {}};
    }
    if (verb == "use-stone") {
        if (rest.empty()) return fail("needs a stone kind");
        return {UseStone{unquote(rest)}, {}};
    }
    if (verb == "give") {
        const auto last = rest.find_last_of(" \t");
        const auto value = last == std::string::npos ? std::nullopt : number(rest.substr(last + 1));
        // There is no test of the sign, because a negative amount takes away: `give Wool -5` is
        // valid.
        if (!value) return fail("needs a resource name and an amount");
        return {Give{trim(rest.substr(0, last)), *value}, {}};
    }
    if (verb == "job" || verb == "amount") {
        if (rest.empty()) return fail("needs a resource name");
        if (verb == "job") return {Job{rest}, {}};
        return {Amount{rest}, {}};
    }
    if (verb == "explore") {
        std::istringstream in(rest);
        std::string ship, target, seconds, extra;
        in >> ship >> target >> seconds >> extra;
        auto n = ship == "last" ? std::optional<double>(0) : number(ship);
        static const std::set<std::string> kTargets{"City", "Mine", "Treasure", "Plunder"};
        // The target has to match one of the four words with its exact case. The test on ship lets
        // the 0 of "last" through while a typed 0 is still refused.
        if (!n || (*n < 1 && ship != "last") || *n != std::floor(*n) || !kTargets.contains(target) || !extra.empty())
            return fail("needs the ship's number, from 1, or last, one of City, Mine, Treasure, Plunder and, for a mine, seconds");
        // An absent time is kept as no value and not as 0, so whoever runs the command can put its
        // own length in. A time that is given has to be above 0.
        if (seconds.empty()) return {Explore{static_cast<int>(*n), target, std::nullopt}, {}};
        auto value = number(seconds);
        if (!value || *value <= 0) return fail("needs a positive number of seconds");
        return {Explore{static_cast<int>(*n), target, *value}, {}};
    }
    if (verb == "arrive") {
        if (rest == "last") return {TripEnd{0}, {}};
        auto n = number(rest);
        if (!n || *n < 1 || *n != std::floor(*n)) return fail("needs the ship's number, from 1, or last");
        return {TripEnd{static_cast<int>(*n)}, {}};
    }
    if (verb == "ability") {
        // The key is one word; a space means more than the key was given.
        if (rest.empty() || rest.find(' ') != std::string::npos) return fail("needs an ability, such as cityexplore");
        return {AbilityUnlock{rest}, {}};
    }
    if (verb == "city-deal") {
        std::istringstream in(rest);
        std::string city, kind, extra;
        in >> city >> kind >> extra;
        auto n = number(city);
        static const std::set<std::string> kKinds{"extractor", "compass", "skull", "trade", "gems"};
        if (!n || *n < 1 || *n != std::floor(*n) || !kKinds.contains(kind) || !extra.empty())
            return fail("needs the city's number, from 1, and one of extractor, compass, skull, trade, gems");
        return {CityDealGive{static_cast<int>(*n), kind}, {}};
    }
    if (verb == "ship") {
        std::istringstream in(rest);
        std::string kind, meters, extra;
        in >> kind >> meters >> extra;
        if (kind.empty() || !extra.empty()) return fail("needs a ship kind and, to sail, a distance");
        // No second word means the ship only appears and does not sail. As the second word is read
        // as the distance, a kind has to be a single word.
        if (meters.empty()) return {ShipPlace{kind, std::nullopt}, {}};
        auto value = number(meters);
        if (!value || *value <= 0) return fail("needs a positive distance");
        return {ShipPlace{kind, *value}, {}};
    }
    if (verb == "artifact") {
        if (rest.empty()) return fail("needs an artifact id");
        return {ArtifactGrant{rest}, {}};
    }
    if (verb == "give-chest") {
        if (rest.empty()) return fail("needs a chest kind");
        return {GiveChest{rest}, {}};
    }
    if (verb == "tap-repeat") {
        std::istringstream in(rest);
        std::string xs, ys, ns, extra;
        in >> xs >> ys >> ns >> extra;
        auto x = number(xs), y = number(ys), n = number(ns);
        // The point may have fractions, but the count has to be whole and at least 1.
        if (!x || !y || !n || *n < 1 || *n != std::floor(*n) || !extra.empty()) return fail("needs X, Y and a count from 1");
        return {TapRepeat{*x, *y, static_cast<int>(*n)}, {}};
    }
    if (verb == "frames") {
        auto n = number(rest);
        if (!n || *n < 1 || *n != std::floor(*n)) return fail("needs a count from 1");
        return {Frames{static_cast<int>(*n)}, {}};
    }
    if (verb == "blueprints") {
        // The bare verb is answered inside this branch, with no grant, so it does not reach the
        // end of the chain.
        if (rest.empty()) return {Blueprints{}, {}};
        auto n = number(rest);
        if (!n || *n < 1 || *n != std::floor(*n)) return fail("needs a count from 1, or nothing");
        return {Blueprints{static_cast<int>(*n)}, {}};
    }
    if (verb == "reset-bonus") {
        auto n = number(rest);
        if (!n || *n < 1 || *n != std::floor(*n)) return fail("needs a count from 1");
        return {ResetBonus{static_cast<int>(*n)}, {}};
    }
    if (verb == "find") {
        std::istringstream in(rest);
        std::string what, first, second, extra;
        in >> what >> first >> second;
        // Keeps the words after the third, for stone kinds of several words and to notice surplus
        // words in the other forms.
        std::getline(in, extra);
        // No second word also means nothing more follows, so extra needs no test here. `find
        // chest` without a kind fits none of the forms and gets the general message at the end of
        // the branch.
        if (what == "chest" && !first.empty() && second.empty()) return {Find{what, first}, {}};
        if (what == "population" || what == "map") {
            auto count = number(first);
            if (!count || *count <= 0 || !second.empty()) return fail(what + " needs a positive count");
            // These two have no kind, so it stays empty and the number goes into count: `find map
            // 100` gives "map", "" and 100.
            return {Find{what, "", *count}, {}};
        }
        if (what == "stone") {
            auto count = number(first);
            const std::string kind = trim(second + extra);
            if (!count || *count <= 0 || kind.empty()) return fail("stone needs a positive count and a stone kind");
            return {Find{what, kind, *count}, {}};
        }
        if (what == "daily-stone") {
            auto level = number(first);
            if (!level || *level < 1 || *level > 7 || *level != std::floor(*level) || !(second.empty() || second == "permanent") ||
                !trim(extra).empty())
                return fail("daily-stone needs a level from 1 to 7 and, if wanted, permanent");
            // Find has no fields of its own for these, so kind carries "permanent" or nothing and
            // count carries the level: `find daily-stone 3 permanent` gives kind "permanent" and
            // count 3.
            return {Find{what, second, *level}, {}};
        }
        if (what == "resource") {
            // The order is the reverse of stone: name first, then amount, as in `find resource
            // Coal 10`.
            auto count = number(second);
            if (first.empty() || !count || *count <= 0 || !trim(extra).empty()) return fail("resource needs a resource and a positive amount");
            return {Find{what, first, *count}, {}};
        }
        return fail("needs stone COUNT KIND, chest KIND, resource RESOURCE AMOUNT, population COUNT, map METERS or daily-stone LEVEL");
    }
    if (verb == "layout") return {Layout{unquote(rest)}, {}};
    if (verb == "store") {
        // An empty answer is valid and asks only for the state; other words are refused so that a
        // typing error is not taken for that question.
        if (!rest.empty() && rest != "confirm" && rest != "cancel" && rest != "fail")
            return fail("needs confirm, cancel, fail or nothing");
        return {StoreState{rest}, {}};
    }
    if (verb == "save-lock" || verb == "save-unlock") {
        if (rest.empty()) return fail("needs a reason");
        // One command serves both verbs: fHold is true for save-lock and false for save-unlock.
        // The reason is the whole rest, blanks included.
        return {SaveLock{rest, verb == "save-lock"}, {}};
    }
    // The id may be left out, in which case the command carries an empty one.
    if (verb == "goto-event") return {GotoEvent{unquote(rest)}, {}};
    // At most one of the two fields of Clock is set: the date, or the seconds to add. With no
    // argument neither is, and the command only asks for the time.
    if (verb == "clock") {
        if (rest.empty()) return {Clock{}, {}};
        if (rest.front() == '+') {
            // The plus sign is cut off first because number() does not accept one. `clock +3600`
            // gives 3600, and `clock +-5` reads as -5 and is refused.
            auto seconds = number(rest.substr(1));
            if (!seconds || *seconds < 0) return fail("needs +SECONDS, at least 0");
            return {Clock{std::nullopt, *seconds}, {}};
        }
        auto date = dateUtc(rest);
        if (!date) return fail("needs a date as YYYY-MM-DD or YYYY-MM-DDTHH:MM (UTC), or +SECONDS");
        return {Clock{*date, std::nullopt}, {}};
    }
    // Guards every verb below, so none of them tests rest itself. A new verb that takes arguments
    // has to go above this line. Three verbs from above also arrive here when bare: finish,
    // ngp-state and worker-levels.
    if (!rest.empty()) return fail("takes no arguments");
    if (verb == "texts") return {Texts{}, {}};
    if (verb == "tree") return {Tree{}, {}};
    if (verb == "shown-classes") return {ShownClasses{}, {}};
    if (verb == "save") return {Save{}, {}};
    if (verb == "leave-event") return {LeaveEvent{}, {}};
    if (verb == "flush") return {Flush{}, {}};
    if (verb == "finish") return {Finish{}, {}};
    if (verb == "notices") return {Notices{}, {}};
    if (verb == "levelup") return {LevelUp{}, {}};
    if (verb == "mines") return {Mines{}, {}};
    if (verb == "deactivate") return {Deactivate{}, {}};
    if (verb == "activate") return {Activate{}, {}};
    if (verb == "quit") return {Quit{}, {}};
    if (verb == "ships") return {Ships{}, {}};
    if (verb == "cities") return {Cities{}, {}};
    if (verb == "chests") return {Chests{}, {}};
    if (verb == "settings-dialog") return {SettingsOpen{}, {}};
    if (verb == "ngp-state") return {NgpState{}, {}};
    if (verb == "worker-levels") return {WorkerLevels{}, {}};
    if (verb == "reset-chooser") return {ResetChooser{}, {}};
    if (verb == "counts") return {Counts{}, {}};
    if (verb == "advisor") return {AdvisorState{}, {}};
    if (verb == "artifacts") return {Artifacts{}, {}};
    if (verb == "calendar") return {Calendar{}, {}};
    if (verb == "event") return {EventState{}, {}};
    if (verb == "achievements") return {Achievements{}, {}};
    if (verb == "tutorial") return {TutorialState{}, {}};
    if (verb == "buy-back-levels") return {LevelsBuyBack{}, {}};
    if (verb == "free-gem") return {FreeGem{}, {}};
    if (verb == "dismiss-all") return {DismissAll{}, {}};
    if (verb == "recruit-advisor") return {AdvisorRecruit{}, {}};
    if (verb == "new-game-round") return {NewGameRound{}, {}};
    // Only a lone word gets this far, since the check above has already answered lines with
    // arguments.
    return {std::nullopt, "unknown command: " + verb};
}

}  // namespace driver
