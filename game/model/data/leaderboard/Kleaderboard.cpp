/*
 * Keeps one table of leaderboards, built on first use, and the player's score, score id and right
 * to join on each. Searches, saving and loading run over all boards, while adding, sending and
 * resetting scores touch only the listed ones. Totals are stored divided by a scaling constant and
 * multiplied back when read. Boards of the new system ignore their stored score when asked for one
 * and compute it afresh from the player's buildings, ships and new-game-plus level.
 */
#include "data/leaderboard/Kleaderboard.h"

#include <cmath>
#include <deque>
#include <set>
#include <utility>

#include "data/Account.h"
#include "data/Gconst.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/ship/Kship.h"
#include "helpers/App42H.h"
#include "helpers/PlatHelper.h"

namespace {

// The deque owns the boards and the two lists point into it. Appending to a deque does not move
// its elements, so the pointers taken while the table grows stay valid; a vector here would break
// them.
struct Table {
    std::deque<Kleaderboard> boards;
    std::vector<Kleaderboard*> listed;
    std::vector<Kleaderboard*> special;
};

// Order matters: several boards share a name, and the searches return the first match. Server ids
// and game names must stay unique, because save records and the picker find boards by them.
Table makeTable() {
    Table t;
    auto add = [&t](std::string name, std::string gamename, int id, Kleaderboard::Rules rules) {
        Kleaderboard& board = t.boards.emplace_back(std::move(name), std::move(gamename), id, rules);
        (rules.fAddToArray ? t.listed : t.special).push_back(&board);
    };
    // These boards keep no total, so their score is the computed progress score and they start
    // open to every player.
    const Kleaderboard::Rules main{.fNewSystem = true, .fCanJoinDefault = true};
    for (const auto& [name, gamename, id] : std::vector<std::tuple<const char*, const char*, int>>{
             {"Main", "MainMobile", 0}, {"Facebook", "MainFacebook", 1}, {"Steam", "MainSteam", 2},
             {"Kongregate", "MainKongregate", 3}, {"Season 2", "MainMobile2", 28}, {"Season 2", "MainFacebook2", 29},
             {"Season 2", "MainSteam2", 30}, {"Season 2", "MainKongregate2", 31}, {"Season 3", "MainMobile3", 58},
             {"Season 3", "MainSteam3", 59}})
        add(name, gamename, id, main);

    // Event boards go to the special list and rank 1000 times the natural logarithm of the total.
    // Only the starting right to join differs between them.
    auto event = [](bool fJoin) {
        return Kleaderboard::Rules{.fTotalScore = true, .fCanJoinDefault = fJoin, .fAddToArray = false, .valueLogScoreMultiply = 1000};
    };
    struct Entry {
        const char* name;
        const char* gamename;
        int id;
        bool fJoin;
    };
    const std::vector<Entry> events{
        {"Season 3", "HalloweenMobile3", 40, true}, {"Season 3", "HalloweenFacebook3", 41, true},
        {"Season 3", "HalloweenKongregate3", 42, true}, {"Season 3", "HalloweenSteam3", 43, true},
        {"Season 3", "HalloweenMobileLone3", 44, true}, {"Season 3", "HalloweenFacebookLone3", 45, true},
        {"Season 3", "HalloweenSteamLone3", 46, true}, {"Season 3", "HalloweenKongregateLone3", 47, true},
        {"Season 4", "HalloweenMobile4", 60, false}, {"Season 4", "HalloweenSteam4", 61, false},
        {"Season 4", "HalloweenSteamLone4", 62, true}, {"Season 4", "HalloweenMobileLone4", 63, true},
        {"Xmas Event Mobile", "XMobile", 12, true}, {"Xmas Event FB", "XFacebook", 13, true},
        {"Xmas Event Steam", "XSteam", 14, true}, {"Xmas Event Kong", "XKongregate", 15, true},
        {"Mobile Xmas", "XmasMobileLone", 16, true}, {"Facebook Xmas", "XmasFacebookLone", 17, true},
        {"Steam Xmas", "XmasSteamLone", 18, true}, {"Kongregate Xmas", "XmasKongregateLone", 19, true},
        {"Season 2", "XMobile2", 48, true}, {"Season 2", "XFacebook2", 49, true}, {"Season 2", "XSteam2", 50, true},
        {"Season 2", "XmasMobileLone2", 51, true}, {"Season 2", "XmasFacebookLone2", 52, true},
        {"Season 2", "XmasSteamLone2", 53, true},
        {"Easter Event Mobile", "EasterEventMobile", 20, true}, {"Easter Event FB", "EasterEventFacebook", 21, true},
        {"Easter Event Steam", "EasterEventSteam", 22, true}, {"Easter Event Kong", "EasterEventKongregate", 23, true},
        {"Mobile Easter2", "EasterMobileLone", 24, true}, {"Facebook Easter2", "EasterFacebookLone", 25, true},
        {"Steam Easter2", "EasterSteamLone", 26, true}, {"Kongregate Easter2", "EasterKongregateLone", 27, true},
        {"Season 3", "EasterEventMobile3", 54, true}, {"Season 3", "EasterEventSteam3", 55, true},
        {"Season 3", "EasterEventMobileLone3", 56, true}, {"Season 3", "EasterEventSteamLone3", 57, true},
        {"Season 2", "HalloweenMobile2", 32, false}, {"Season 2", "HalloweenFacebook2", 33, false},
        {"Season 2", "HalloweenSteam2", 34, false}, {"Season 2", "HalloweenKongregate2", 35, false},
    };
    for (const Entry& e : events) add(e.name, e.gamename, e.id, event(e.fJoin));
    return t;
}

// The local static is built at the first call, so code that runs during start-up can search the
// boards without depending on the initialisation order of globals.
Table& table() {
    static Table t = makeTable();
    return t;
}

// Both lists in table order, listed boards first: the order every search runs in.
std::vector<Kleaderboard*> rgAll() {
    // This has to be a copy: appending the event boards to the reference itself would make them
    // listed boards.
    std::vector<Kleaderboard*> all = Kleaderboard::rg();
    all.insert(all.end(), Kleaderboard::rgspecial().begin(), Kleaderboard::rgspecial().end());
    return all;
}

// For a shared name the listed board wins: "Season 3" finds id 58, not the Halloween board with id
// 40.
template <class Match>
Kleaderboard* findFirst(Match match) {
    for (Kleaderboard* board : rgAll())
        if (match(*board)) return board;
    return nullptr;
}

// A missing key, a value that is no number and an infinite one all give the fallback, so a damaged
// record cannot put such a value into a score.
double numberOr(const SaveObject& record, const char* key, double fallback) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_number()) return fallback;
    const double value = it->get<double>();
    return std::isfinite(value) ? value : fallback;
}

}  // namespace

// A board without a total is open whatever fCanJoinDefault says; the flag decides only for total
// boards. The board with id 60 therefore starts closed and the one with id 62 open. fAddToArray is
// not kept, as it only chooses the list in makeTable.
Kleaderboard::Kleaderboard(std::string name, std::string gamename, int idServer, Rules rules)
    : _fTotalScore(rules.fTotalScore),
      _name(std::move(name)),
      _fCanReset(rules.fCanReset),
      _fCanJoin(!rules.fTotalScore || rules.fCanJoinDefault),
      _fNewSystem(rules.fNewSystem),
      _valueLogScoreMultiply(rules.valueLogScoreMultiply),
      _idServer(idServer),
      _gamename(std::move(gamename)) {}

std::vector<Kleaderboard*>& Kleaderboard::rg() { return table().listed; }
std::vector<Kleaderboard*>& Kleaderboard::rgspecial() { return table().special; }

// Mobile is the default, and Steam is tested before Facebook and Kongregate. The names must exist
// in the table, since kleaderboardCurrent dereferences the first entry and addScoreBonus
// dereferences both.
std::vector<Kleaderboard*> Kleaderboard::rgShow() {
    const char* current = "MainMobile2";
    const char* previous = "MainMobile";
    if (PlatHelper::fSteam) current = "MainSteam2", previous = "MainSteam";
    else if (PlatHelper::fFacebook) current = "MainFacebook2", previous = "MainFacebook";
    else if (PlatHelper::fKongregate) current = "MainKongregate2", previous = "MainKongregate";
    return {fromGameName(current), fromGameName(previous)};
}

Kleaderboard& Kleaderboard::kleaderboardCurrent() { return *rgShow().front(); }

Kleaderboard* Kleaderboard::fromName(const std::string& name) {
    return findFirst([&](const Kleaderboard& b) { return b._name == name; });
}

Kleaderboard* Kleaderboard::fromId(int idServer) {
    return findFirst([&](const Kleaderboard& b) { return b._idServer == idServer; });
}

Kleaderboard* Kleaderboard::fromGameName(const std::string& gamename) {
    return findFirst([&](const Kleaderboard& b) { return b._gamename == gamename; });
}

void Kleaderboard::updateScore() {
    for (const Kleaderboard* board : rg())
        if (board->_fTotalScore && board->fHasScore()) App42H::createScoreMain(*board);
}

void Kleaderboard::addScore(double amount) {
    // Each divisor step stands for a factor of 1000: an amount of 5 with a divisor count of 2 is
    // added as 5,000,000.
    const double shown = amount * std::pow(1000.0, Player::inst().cDivisor());
    for (Kleaderboard* board : rg())
        if (board->_fTotalScore && board->_fCanJoin) board->addToScore(shown);
}

// The bonus is stored divided by the scaling constant because getScoreTrue multiplies it back. It
// is added after the logarithm, so there it counts as points and not as harvest.
void Kleaderboard::addScoreBonus(double bonus) {
    for (Kleaderboard* board : rgShow())
        if (board->_fTotalScore) board->_scoreBonus += bonus / Gconst::scoreLeaderboardSalt;
}

// Event boards keep their scores, ids and right to join, since only the listed boards are visited.
void Kleaderboard::reset() {
    if (fResetLocked) return;
    for (Kleaderboard* board : rg()) {
        if (board->_fCanReset) board->_score = 0;
        board->_scoreId.clear();
        board->_fCanJoin = !board->_fTotalScore;
    }
}

SaveObject Kleaderboard::getObjectSaveAll() {
    SaveObject section = SaveObject::object();
    for (const Kleaderboard* board : rgAll()) {
        const SaveObject record = board->getObjectSave();
        // The test reads the record and not _score, because a new-system board writes its freshly
        // computed score there while _score may be out of date.
        if (record.at("score").get<double>() > 0 || board->fHasScore()) section[std::to_string(board->_idServer)] = record;
    }
    return section;
}

// An empty text means the section is accepted. Single records are not judged here; loading skips
// those it cannot use.
std::string Kleaderboard::checkObject(const SaveObject& section) {
    return section.is_object() ? std::string() : std::string("it is no object");
}

void Kleaderboard::loadFromObjectAll(const SaveObject& section) {
    if (fResetLocked) return;
    for (const auto& [key, record] : section.items()) {
        if (!record.is_object()) continue;
        Kleaderboard* board = nullptr;
        // The id decides whenever it is present: a record whose id is no integer or matches no
        // board is skipped, not looked up by name. Only a record without an id falls back to its
        // name, so one that says just "Season 2" lands on board 28. The section's key is not
        // consulted.
        if (const auto id = record.find("idServer"); id != record.end()) {
            if (id->is_number_integer()) board = fromId(id->get<int>());
        } else if (const auto name = record.find("name"); name != record.end() && name->is_string()) {
            board = fromName(name->get<std::string>());
        }
        if (!board) continue;
        board->_score = numberOr(record, "score", 0);
        // The saved number gives way to the computed one, which reads the player's buildings,
        // ships and new-game-plus level; it reflects the save only if those are loaded first.
        if (board->_fNewSystem) board->_score = getScoreNewSystem();
        // Without a usable flag the board keeps the right to join it had, whereas a missing score,
        // score id or bonus is cleared.
        if (const auto join = record.find("fCanJoin"); join != record.end() && join->is_boolean())
            board->_fCanJoin = join->get<bool>();
        const auto id = record.find("scoreId");
        board->_scoreId = id != record.end() && id->is_string() ? id->get<std::string>() : std::string();
        board->_scoreBonus = numberOr(record, "_scoreBonus", 0);
    }
    // Players from before a season began join it only with an early save.
    Kleaderboard& current = kleaderboardCurrent();
    if (!current._fCanJoin && NewGamePlus::iNewGamePlus < 3) current._fCanJoin = true;
}

// The first reason that applies is the one shown: the season, then the missing registration, then
// the score. Registering is thus not suggested to a player whose save could not take part anyway.
std::optional<std::string> Kleaderboard::joinRefusal() const {
    if (!_fCanJoin)
        return "Sorry, you can only be eligible for this Leaderboard if you have a save game created after this Season "
               "was introduced.\n\nEither start a new Save Game or do a FULL RESET on your current Save Game in the "
               "Settings menu to become eligible for this Season.\n\nYou are still eligible and can still compete in "
               "previous Seasons.";
    if (Account::fGuest()) return "Sorry, you must register your game before joining the Leaderboard.";
    if (!fGreaterZero()) return "Your current score is 0.  Play Some More before joining";
    return std::nullopt;
}

double Kleaderboard::getScoreNewSystem() {
    // The count of levels builds the catalogues, which the ship kinds come with.
    const double cBuildPhase = Kbuildable::getCTotalBuildPhase();
    const double levels = cBuildPhase + 3.0 * static_cast<double>(Kship::rg().size());
    // With 100 build phases and 10 ship kinds a new-game-plus level is worth 130 points. At
    // displayed level 2, ships of levels 2 and 3 and four different finished building levels give
    // 260 + 5 + 4 = 269.
    double score = NewGamePlus::iNewGamePlusDisplay() * levels;
    const Player& player = Player::inst();
    for (const Building* ship : player.rgship) score += ship->level();
    // Each level of a kind of this round counts once, however many finished copies stand at it.
    std::set<std::pair<const Kbuildable*, int>> built;
    // Ships are in both lists of terms: their levels were added above, and a finished ship of this
    // round adds its kind and level here as well.
    for (const auto* list : {&player.rgbuilding, &player.rgship})
        for (const Building* building : *list)
            if (building->fPhaseFinished() && building->getKbuildable().iPlus() == NewGamePlus::iNewGamePlus)
                built.emplace(&building->getKbuildable(), building->level());
    return score + static_cast<double>(built.size());
}

// On a total board, -1 stands for the stored total and any other value replaces it. A total of
// 1000 with a multiplier of 1000 and no bonus gives about 6908. On the other boards the value is
// ignored.
double Kleaderboard::getScoreTrue(double value) const {
    if (_fNewSystem) return getScoreNewSystem();
    if (!_fTotalScore) return _score * Gconst::scoreLeaderboardSalt;
    const double total = value != -1 ? value : _score * Gconst::scoreLeaderboardSalt;
    // The logarithm would be negative below 1. Written this way round, the test also catches
    // not-a-number; the bonus does not count either in these cases.
    if (!(total >= 1)) return 0;
    return std::max(0.0, std::log(total) * _valueLogScoreMultiply + _scoreBonus * Gconst::scoreLeaderboardSalt);
}

void Kleaderboard::addToScore(double amount) {
    // Not-a-number fails the first comparison and infinity the second test. Either would otherwise
    // stay in the score for good, since later amounts are only added to it.
    if (!(amount >= 0) || !std::isfinite(amount)) return;
    _score += amount / Gconst::scoreLeaderboardSalt;
}

// The threshold is 0.9 instead of an exact 1, which leaves room for rounding in the scaled values.
// Either the score to send or the stored number may reach it.
bool Kleaderboard::fGreaterZero() const { return getScoreTrue() >= 0.9 || _score >= 0.9; }

// Both numbers are taken in stored form, without scaling, so a total must already be divided by
// the scaling constant.
void Kleaderboard::setValue(double score, double scoreBonus, std::optional<std::string> scoreId) {
    if (!std::isnan(score)) _score = score;
    if (!std::isnan(scoreBonus)) _scoreBonus = scoreBonus;
    if (scoreId) _scoreId = std::move(*scoreId);
}

SaveObject Kleaderboard::getObjectSave() const {
    return {{"name", _name},
            {"score", _fNewSystem ? getScoreNewSystem() : _score},
            {"scoreId", _scoreId},
            {"_scoreBonus", _scoreBonus},
            {"fCanJoin", _fCanJoin},
            {"idServer", _idServer}};
}
