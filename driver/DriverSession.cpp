/*
 * Reads commands from a stream line by line, carries them out on the running game and writes the
 * answers as lines of JSON. A line is parsed in run, guarded against exceptions in execute and
 * handled in perform, where the command's type picks a branch that builds the reply; answer then
 * writes it and says by its return value whether the session goes on. Game time moves through
 * frame, in fixed steps, so a command that runs no frames leaves the game at the same instant. Two
 * things are remembered between commands: the building placed last, which a later Finish works on,
 * and the names of screens seen so far, gathered by a global hook that lives as long as the
 * session.
 */
#include "driver/DriverSession.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <utility>
#include <cstring>
#include <cmath>
#include <istream>
#include <set>
#include <ostream>
#include <thread>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "helpers/Tutorial.h"
#include "special/TutSpecial.h"
#include "platform/display/Image.h"
#include "view/TutSpecialArrow.h"
#include "view/TutorialArrow.h"
#include "app/AppHost.h"
#include "app/LangH.h"
#include "app/PayHelper.h"
#include "app/CoreMobileH.h"
#include "data/artifacts/KartifactLevel.h"
#include "data/artifacts/KartifactPower.h"
#include "data/Kgame.h"
#include "data/KgenStat.h"
#include "data/Kability.h"
#include "data/Kresource.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/KresourceConfined.h"
#include "data/CheevoMan.h"
#include "data/achievements/Cheevo.h"
#include "data/achievements/CheevoDaily.h"
#include "data/achievements/Condition.h"
#include "data/achievements/ConditionDaily.h"
#include "data/building/AttrBLevelupWorker.h"
#include "data/building/AttrBMine.h"
#include "data/building/AttrBBlueprint.h"
#include "data/building/BlueprintUnlock.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/worker/Kworker.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "app/Ktimespecial.h"
#include "special/Kspecialevent.h"
#include "special/SpecialData.h"
#include "view/special/SpecialEventEntry.h"
#include "data/artifacts/ArtifactRedButton.h"
#include "data/artifacts/Kartifact.h"
#include "data/avatar/Kavatar.h"
#include "data/stones/Kstone.h"
#include "data/treasure/Ktreasure.h"
#include "data/treasure/MapTreasureSecret.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "data/KresourceSupply.h"
#include "data/NotMan.h"
#include "data/building/PlaceBuilding.h"
#include "data/commands/BuildCommands.h"
#include "data/city/City.h"
#include "data/city/CityDeal.h"
#include "data/city/Kcity.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "data/ship/ShipCommands.h"
#include "data/NewGameBuild.h"
#include "data/ShopCommands.h"
#include "data/city/CityCommands.h"
#include "data/treasure/TreasureCommands.h"
#include "data/worker/WorkerCommands.h"
#include "data/commands/SpecialEventCommands.h"
#include "data/daily/DailyReward.h"
#include "data/daily/DictDailyReward.h"
#include "assets/AssetBlock.h"
#include "helpers/DelayedSeconds.h"
#include "helpers/ErrorEdge.h"
#include "helpers/TimeHelper.h"
#include "helpers/SecondListeners.h"
#include "helpers/ClickHelper.h"
#include "helpers/SaveHelper.h"
#include "platform/core/ListenerCount.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Inspection.h"
#include "platform/display/StageWatch.h"
#include "platform/display/LayoutCheck.h"
#include "platform/net/HttpClient.h"
#include "platform/particles/ParticlePool.h"
#include "view/ScreenMan.h"
#include "view/backscreen/SpriteScreenBack.h"
#include "view/SpriteUI.h"
#include "view/bottombar/Koptionbottom.h"
#include "view/bottombar/SpriteBottomBar.h"
#include "view/dialog/DlgBattleship.h"
#include "view/dialog/DlgBattleshipUpsell.h"
#include "view/dialog/DlgCheat.h"
#include "view/dialog/DlgExplore.h"
#include "view/dialog/DlgFlashSale.h"
#include "view/dialog/DlgNoAdsUpsell.h"
#include "view/dialog/DlgLabel.h"
#include "view/dialog/DlgSupportUpsell.h"
#include "view/dialog/DlgUpsellAutoClick.h"
#include "view/dialog/DlgUpsellStarter.h"
#include "view/dialog/DlgPopupBottom.h"
#include "view/dialog/DlgPrePreReset.h"
#include "view/dialog/DlgSettings.h"

namespace driver {

namespace {

// A period's time left to its end at the game time, in milliseconds; none outside it.
nlohmann::json timeLeftOf(const Ktimespecial& period) {
    // The game may have no time yet, and then the window is not asked for and the result is null,
    // the same as outside the period. With an end at 90000 and the time at 60000 the result is
    // 30000.
    const auto now = TimeHelper::getDateNow();
    const auto window = now ? period.windowAt(*now) : std::nullopt;
    return window ? nlohmann::json(window->dateEnd - *now) : nlohmann::json();
}

// Tells three things apart: the event being played, the one marked eligible and the windows open
// by the calendar. A missing pointer becomes a JSON null, so the keys stay the same whether or not
// an event runs.
nlohmann::json eventState() {
    const Kspecialevent* running = Kspecialevent::current;
    const Ktimespecial* period = running ? running->ktimespecial() : nullptr;
    nlohmann::json open = nlohmann::json::array();
    // With no window open the reply holds an empty array and not null, because the value was made
    // as an array before the loop.
    for (const Ktimespecial* window : Ktimespecial::rgEventWindow())
        if (Ktimespecial::fHas(*window)) open.push_back({{"period", window->stid()}, {"timeLeft", timeLeftOf(*window)}});
    return {{"edition", Kgame::kgameBuild().name()},
            {"running", running ? nlohmann::json(running->id()) : nlohmann::json()},
            {"period", period ? nlohmann::json(period->stid()) : nlohmann::json()},
            {"timeLeft", period ? timeLeftOf(*period) : nlohmann::json()},
            {"eligible", Kspecialevent::eligible ? nlohmann::json(Kspecialevent::eligible->id()) : nlohmann::json()},
            {"windowsOpen", open}};
}

// A city's deal: its kind (trade, gems or the fixed deal's id), its record and what it asks and gives.
nlohmann::json dealJson(const CityDeal& deal) {
    // The record and the gem price stand in the entry whatever the deal is; "kind" depends on
    // which pointer is set. A resource gain makes it a trade, and the map is looked at when there
    // is no such gain.
    nlohmann::json entry = {{"record", deal.getObjectSave()}, {"gems", deal.costGems()}};
    if (const ResVal* gain = deal.resvalDeal()) {
        entry["kind"] = "trade";
        // The doubled braces make an object keyed by the resource, so a gain of 5 Lumber reads
        // {"Lumber": 5} and not a list of two values.
        entry["gives"] = {{gain->stkresource, gain->value}};
        // A trade with no resource cost leaves "costs" out, so a script has to test for the key;
        // "gems" is there in both cases.
        if (const ResVal* cost = deal.resvalCost()) entry["costs"] = {{cost->stkresource, cost->value}};
    } else if (const MapTreasureSecret* map = deal.map()) {
        // The gem test comes first, so a gem map is told as "gems" and not by its own id, which
        // stands in for the kind of the other maps.
        entry["kind"] = deal.fGemMap() ? "gems" : deal.stid();
        entry["map"] = map->getObjectSave();
    }
    return entry;
}

// The part common to current achievements and the daily one. Task and progress are the condition's
// display texts, so the condition has to exist for what is passed in.
nlohmann::json cheevoJson(const Cheevo& cheevo) {
    return {{"name", cheevo.name()},
            {"task", cheevo.condition()->getStringCondition()},
            {"progress", cheevo.condition()->getStringProgress()},
            {"completed", cheevo.fCompleted()},
            {"collected", cheevo.fCollected()}};
}

// Tells the current achievements in the order CollectAchievement numbers them: the first entry of
// "current" is its number 1. The daily quest stands apart because it is collected as number 0.
nlohmann::json achievementsJson() {
    const CheevoMan& man = Cheevo::cheevomanDefault();
    nlohmann::json current = nlohmann::json::array();
    for (const Cheevo* cheevo : man.rgCurrent()) current.push_back(cheevoJson(*cheevo));
    nlohmann::json daily = nullptr;
    if (const CheevoDaily* quest = CheevoDaily::cheevo()) {
        // The daily entry starts as an ordinary one and gains numbers on top, so a script can
        // compute how much is left, say target 20 less count 15, without reading the display text.
        daily = cheevoJson(*quest);
        daily["seed"] = quest->seed();
        daily["target"] = quest->conditionDaily().valueCondition();
        daily["count"] = quest->conditionDaily().valueProgress();
    }
    return {{"loaded", man.fLoaded()}, {"count", man.rg().size()}, {"current", current}, {"daily", daily}};
}

// Gives the step by name, or null when there is none, and where the arrows of both tutorials
// stand, so a script can follow them without reading pixels.
nlohmann::json tutorialJson() {
    const std::optional<TutStep> tutstep = Tutorial::getTutStep();
    nlohmann::json reply = {{"running", Tutorial::fEnabled},
                            {"step", tutstep ? nlohmann::json(std::string(Tutorial::name(*tutstep))) : nlohmann::json()},
                            {"blocking", TutorialArrow::fBlocking()}};
    // With no arrow target the "target" key is left out altogether, unlike "step", which is then
    // null.
    if (auto target = TutorialArrow::arrowTarget()) {
        // These bounds are in the coordinates Tap takes, since TapText taps the middle of such a
        // rectangle: bounds 100, 40, 60, 20 are hit at 130, 50.
        const plat::Rect r = target->getGlobalBounds();
        reply["target"] = {{"type", target->typeName()}, {"name", target->name()}, {"text", target->textContent()},
                           {"bounds", {r.x, r.y, r.width, r.height}}};
    }
    // A running event's own short tutorial, and where its one arrow stands while it is shown.
    nlohmann::json event = {{"running", TutSpecial::fTutorialRunning}, {"arrow", nullptr}};
    // The arrow's image can exist without being on the stage, so both are asked before its bounds
    // are read; otherwise "arrow" keeps the null it was given above.
    if (const auto& arrow = TutSpecialArrow::imageArrow(); arrow && arrow->stage()) {
        const plat::Rect r = arrow->getGlobalBounds();
        const auto* parent = arrow->parent();
        event["arrow"] = {{"bounds", {r.x, r.y, r.width, r.height}},
                          {"rotation", arrow->rotation()},
                          {"parent", parent ? parent->name() : ""}};
    }
    reply["event"] = event;
    return reply;
}

// A command's answer: done, or refused with the text the player is told.
template <class Changed>
nlohmann::json resultJson(const CommandResult<Changed>& result) {
    // The shape differs by outcome: a success has no "refused" key, and a refusal is an answer and
    // not an "error", which is kept for names and numbers that fit nothing.
    if (result.fDone) return {{"done", true}};
    return {{"done", false}, {"refused", result.refusal}};
}

// Adds the name of the achievement the result points to, or null when it points to none. The key
// is there on a refusal too.
nlohmann::json collectJson(const CheevoCollect& result) {
    nlohmann::json reply = resultJson(result);
    reply["next"] = result.changed ? nlohmann::json(result.changed->name()) : nlohmann::json(nullptr);
    return reply;
}

// Runs its action when it goes.
class ScopeExit {
public:
    // The action is taken by value and moved in, so a lambda built at the call stays alive here as
    // long as it is needed.
    explicit ScopeExit(std::function<void()> action) : _action(std::move(action)) {}
    // Runs however the scope is left, by return or by exception. A destructor is noexcept by
    // default, so an action that throws, or an empty one, would end the process.
    ~ScopeExit() { _action(); }
    // Copying is ruled out because each copy would run the action once more when it goes.
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    std::function<void()> _action;
};

// Works on its own copy of the text, byte by byte. The lambda takes unsigned char because
// std::tolower is undefined for negative values, which a plain char above 127 can be.
std::string lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return text;
}

// Counts the object itself and everything below it, hidden objects included, which shownNode would
// skip. A container with two leaves gives 3, a lone leaf 1.
std::size_t cNode(const plat::DisplayObject& object) {
    std::size_t count = 1;
    if (const auto* container = dynamic_cast<const plat::DisplayObjectContainer*>(&object))
        for (const auto& child : container->children()) count += cNode(*child);
    return count;
}

// The process's resident memory in kB, as Linux tells it; null where /proc has no answer.
nlohmann::json residentKb() {
    // Where the file does not exist the stream fails to open, the first getline fails with it and
    // the loop ends at once, which leads to the null below.
    std::ifstream status("/proc/self/status");
    // Takes the first line that starts with the label and reads from the character after its six.
    // atol skips the blanks and stops at the unit, so "VmRSS:   51234 kB" gives 51234.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return nullptr;
}

// The first shown object of the type (and name), depth first; hidden ones and what they hold are skipped.
const plat::DisplayObject* shownNode(const plat::DisplayObject& object, const std::string& type, const std::string& name) {
    // Stands before the match and the descent, so a visible child of a hidden or fully transparent
    // parent is not found either.
    if (!object.visible() || object.alpha() <= 0.0) return nullptr;
    // A match ends the search at once, so an outer object wins over one of the same type inside
    // it. An empty name fits whatever name the object has.
    if (object.typeName() == type && (name.empty() || object.name() == name)) return &object;
    if (const auto* container = dynamic_cast<const plat::DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            if (const auto* found = shownNode(*child, type, name)) return found;
    return nullptr;
}

// The player's Nth ship, from 1; 0 for the newest. None when there is no such ship.
// The job a hire or dismiss names: a resource's, or with "mine N" the Nth mine's.
Workable* workableNamed(const std::string& name) {
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // test for the prefix. Other names go to the resource lookup unchanged, and its null is the
    // caller's to handle.
    if (name.rfind("mine ", 0) != 0) return Kresource::fromName(name);
    const auto& rgmine = Player::inst().rgmine;
    // Reads the digits after the five characters of the prefix. Text that is no number gives 0,
    // which the range check turns away along with numbers past the last mine; "mine 2" gives
    // rgmine[1].
    const std::size_t n = std::strtoul(name.c_str() + 5, nullptr, 10);
    return n >= 1 && n <= rgmine.size() ? rgmine[n - 1] : nullptr;
}

// Uses the same prefix test as workableNamed, so the message names what was looked for: "mine 7"
// gives "no mine 7", while "Lumbr" gives "no resource Lumbr".
std::string noJob(const std::string& name) { return name.rfind("mine ", 0) == 0 ? "no " + name : "no resource " + name; }

// With three ships both 0 and 3 give rgship[2], and 4 gives null. With none, 0 stays 0 and fails
// the range check, so the list is not indexed. An entry of another type than Ship also gives null,
// through the cast.
Ship* shipNumbered(int n) {
    const auto& rgship = Player::inst().rgship;
    if (n == 0) n = static_cast<int>(rgship.size());
    return n >= 1 && n <= static_cast<int>(rgship.size()) ? dynamic_cast<Ship*>(rgship[n - 1]) : nullptr;
}

// Looks for the words as a part of a single visible text, with case counting, so a phrase spread
// over two text objects is not found. An empty part is found as soon as one text shows.
bool fShowsText(plat::DisplayObject& root, const std::string& part) {
    for (const auto& shown : plat::inspect::visibleTexts(root))
        if (shown.text.find(part) != std::string::npos) return true;
    return false;
}

// Gives the player a closed chest of the kind named by its first word, such as Common, with the
// treasure-map ability the trips that find chests come with; false for a word naming no kind.
bool giveChest(const std::string& kind) {
    const auto& rg = Ktreasure::rg();
    const auto found = std::find_if(rg.begin(), rg.end(), [&](const Ktreasure* each) {
        // For a name without a space find gives npos, and substr then yields the whole name, so
        // one-word names compare as well.
        return each->name.substr(0, each->name.find(' ')) == kind;
    });
    // Leaves before the unlock, so a wrong word changes nothing in the game.
    if (found == rg.end()) return false;
    Kability::TreasureMap.unlock();
    // The player takes over the new chest, and its position at the end of the list is what a
    // number in ChestOpen refers to once earlier chests are counted.
    Player::inst().addTreasure(std::make_unique<Treasure>(**found));
    return true;
}

// The set is built on first use and lives until the process ends, so names outlast a single
// session. Being a set it drops repeats and hands the names out sorted.
std::set<std::string>& shownClasses() {
    static std::set<std::string> classes;
    return classes;
}

// Goes by how the type's name begins, so a new family of screens is recorded once its prefix is
// added here.
bool fScreenClassName(const std::string& name) {
    return name.starts_with("Dlg") || name.starts_with("SpriteMenu") || name.starts_with("SpriteBackground") ||
           name.starts_with("SpriteJobInfo");
}

// Records an object by its type and also by its own name, since an object of a general type can
// carry a dialog's name. It walks down the children so that what a container already holds when it
// is added is recorded with it; repeats cost nothing in the set.
void recordShown(const plat::DisplayObject& object) {
    if (fScreenClassName(object.typeName())) shownClasses().insert(object.typeName());
    if (object.name().starts_with("Dlg")) shownClasses().insert(object.name());
    if (const auto* container = dynamic_cast<const plat::DisplayObjectContainer*>(&object))
        for (const auto& child : container->children()) recordShown(*child);
}

}  // namespace

// Turns the engine clock's seconds into whole milliseconds. Rounding matters for fractions:
// 0.0166667 s gives 17, where a plain cast would give 16. This is not the game's date, which Clock
// reports.
long long DriverSession::nowMs() { return std::llround(_host.engine().clock().now() * 1000); }

// The one place where this session steps the game. The step is the same size each time, so the
// game time that passes depends on the number of calls and not on the speed of the machine.
void DriverSession::frame() {
    // Replies come from real sockets; without a pause they would never arrive in virtual time.
    if (plat::HttpClient::openRequestCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    _host.step(kFrameSeconds);
}

// Switches to the workable's scene and runs frames until it has loaded. Both waits can give up, so
// a return does not prove that the scene is there, and without a current screen there is just the
// waiting.
void DriverSession::show(Workable& workable) {
    // The game drops a switch asked for while another scene still loads from the server.
    waitForScene();
    if (ScreenMan::current) ScreenMan::current->switchToWorkable(workable);
    waitForScene();
}

// The limit is a minute of real time because loading waits for real replies; a limit counted in
// frames could pass in moments. Running out is not reported, and the caller simply goes on. A
// loaded scene runs no frame at all.
void DriverSession::waitForScene() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!SpriteScreenBack::inst()->fCurrentScreenLoaded() && std::chrono::steady_clock::now() < deadline &&
           !_host.fExited())
        frame();
}

// Keeps references to the host and the output, so both must outlive the session.
DriverSession::DriverSession(AppHost& host, std::ostream& out) : _host(host), _out(out) {
    // The hook is a single global, so one session at a time can listen.
    plat::onAddedToStage = recordShown;
    // The hook tells of later additions; this walk catches what stood on the stage before the
    // session began.
    recordShown(_host.engine().stage());
}

// Takes the hook off, so objects added after the session are no longer recorded.
DriverSession::~DriverSession() { plat::onAddedToStage = nullptr; }

// Writes one reply and returns whether more commands may follow. False means the host has exited,
// and callers pass it up until run stops reading.
bool DriverSession::answer(const std::string& json) {
    // Frames in virtual time take none of the real time the autosave's write on its own thread
    // has between real frames: it is let end before the answer, which a script may act on.
    SaveHelper::waitForBackgroundWrite();
    // The reply comes out even when its command made the game exit; the notice of the exit then
    // follows as a second line.
    _out << json << '\n';
    if (_host.fExited()) {
        _out << R"({"exited":true})" << '\n';
        _out.flush();
        return false;
    }
    // Without the flush a script at the other end of a pipe could wait for a reply that still sits
    // in the buffer.
    _out.flush();
    return true;
}

bool DriverSession::execute(const Command& command) {
    // A command that fails is answered with its error and told in the game as any failure of play
    // is; the session goes on.
    try {
        // Exceptions of types outside std::exception are not caught here and leave the session.
        return perform(command);
    } catch (const std::exception& e) {
        ErrorEdge::report(e);
        // An exception's text can hold bytes that are not valid UTF-8, on which dump throws by
        // default. Thrown here it would leave the handler uncaught, so such bytes are replaced.
        return answer(nlohmann::json{{"error", e.what()}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
}

// The lambda is compiled once for each command type, and if constexpr keeps just the branch that
// fits, which is why a branch can use fields other commands lack. Most branches fill reply and
// fall through to the shared answer at the end; Tree and Quit return by themselves.
bool DriverSession::perform(const Command& command) {
    plat::Stage& stage = _host.engine().stage();
    return std::visit(
        [&](const auto& c) -> bool {
            using T = std::decay_t<decltype(c)>;
            // Starts as JSON null. Assigning to a key turns it into an object, which branches that
            // build the reply key by key rely on.
            nlohmann::json reply;
            if constexpr (std::is_same_v<T, Wait>) {
                // Seconds become whole frames. With a step of 1/60 s, half a second would be 30
                // frames, and rounding keeps a quotient of 29.9999 from losing one. Less than half
                // a step runs no frame.
                const auto cframe = static_cast<long>(std::llround(c.seconds / kFrameSeconds));
                // The exit is asked before each frame, so a game that closes midway ends the wait
                // early.
                for (long i = 0; i < cframe && !_host.fExited(); ++i) frame();
                reply = {{"ok", true}, {"t", nowMs()}};
            } else if constexpr (std::is_same_v<T, Until>) {
                const auto cframe = static_cast<long>(std::llround(c.seconds / kFrameSeconds));
                // Looked for before the first frame, so a text already on screen costs no game
                // time, and a wait of 0 seconds simply asks about the present screen.
                bool fFound = fShowsText(stage, c.text);
                for (long i = 0; i < cframe && !fFound && !_host.fExited(); ++i) {
                    frame();
                    // Checked after each frame, so the game stands on the very frame that first
                    // showed the text when the reply goes out.
                    fFound = fShowsText(stage, c.text);
                }
                reply = {{"found", fFound}, {"t", nowMs()}};
            } else if constexpr (std::is_same_v<T, Tap>) {
                // No frame is run here, so whatever the game does on its next step shows after a
                // Wait or another command that runs frames.
                _host.engine().tap({c.x, c.y});
                reply = {{"ok", true}};
            } else if constexpr (std::is_same_v<T, TapText>) {
                // Taps the middle of the object found, so the tap still passes through the engine
                // like one given by point. "found" tells that there was a target, not that the tap
                // had an effect.
                auto target = plat::inspect::findTouchableWithText(stage, c.text);
                if (target) {
                    const plat::Rect bounds = target->getGlobalBounds();
                    _host.engine().tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
                }
                reply = {{"found", target != nullptr}};
            } else if constexpr (std::is_same_v<T, TapChoice>) {
                // Looks for the text first and then asks whether its direct parent is a selector
                // tile, so the same words elsewhere on the screen are passed over.
                const plat::DisplayObject* tile = nullptr;
                for (const auto& shown : plat::inspect::visibleTexts(stage)) {
                    const plat::DisplayObject* parent = shown.object->parent();
                    if (parent && parent->typeName() == "SpriteSelector" && shown.text.find(c.text) != std::string::npos) {
                        // Keeps the tile and not the text, because the tap should land in the
                        // middle of the whole tile. The first match wins.
                        tile = parent;
                        break;
                    }
                }
                if (tile) {
                    const plat::Rect bounds = tile->getGlobalBounds();
                    _host.engine().tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
                }
                reply = {{"found", tile != nullptr}};
            } else if constexpr (std::is_same_v<T, TapNode>) {
                // The way to reach an object that shows no text, such as an icon. Hidden ones are
                // skipped by shownNode, so a tap is not spent on them.
                const plat::DisplayObject* node = shownNode(stage, c.type, c.name);
                if (node) {
                    const plat::Rect bounds = node->getGlobalBounds();
                    _host.engine().tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
                }
                reply = {{"found", node != nullptr}};
            } else if constexpr (std::is_same_v<T, Texts>) {
                nlohmann::json texts = nlohmann::json::array();
                for (const auto& shown : plat::inspect::visibleTexts(stage)) texts.push_back(shown.text);
                reply = {{"texts", texts}};
            } else if constexpr (std::is_same_v<T, Tree>) {
                // The description is JSON text already and is spliced in as it stands, past the
                // dump at the end, so it has to be valid and free of line breaks to remain one
                // reply on one line.
                return answer("{\"tree\":" + plat::inspect::describeJson(stage) + "}");
            } else if constexpr (std::is_same_v<T, ShownClasses>) {
                // Tells what has been seen up to now, not what is on screen at the moment; Tree or
                // Texts serve for that.
                reply = {{"classes", shownClasses()}};
            } else if constexpr (std::is_same_v<T, Shot>) {
                // The result converts to true on success and carries the reason otherwise, so
                // "error" is added for a failed picture alone.
                auto written = _host.engine().screenshot(c.file);
                reply = {{"ok", static_cast<bool>(written)}};
                if (!written) reply["error"] = written.error();
            } else if constexpr (std::is_same_v<T, Save>) {
                auto saved = SaveHelper::getObjectSave();
                // The save goes through its text form to become a value of this JSON type; null
                // stands for no save. Nothing is written to storage by this branch.
                reply = {{"save", saved ? nlohmann::json::parse(saved->dump()) : nlohmann::json()}};
            } else if constexpr (std::is_same_v<T, Flush>) {
                // Before start-up has loaded the save, or under a save lock, nothing is written.
                const auto& fInit = SaveHelper::hooks().fInit;
                // The hook is tested before it is called, since calling an empty function would
                // throw; an unset hook thus counts as not started yet.
                bool fWritten = !SaveHelper::fSaveLocked() && fInit && fInit();
                if (fWritten) {
                    // First the current state is saved, then flush pushes it out and gives the
                    // result. "flushed" is false both when nothing was tried and when the flush
                    // failed.
                    SaveHelper::save();
                    fWritten = SaveHelper::flush();
                }
                reply = {{"flushed", fWritten}};
            } else if constexpr (std::is_same_v<T, Deactivate>) {
                _host.engine().deactivate();
                reply = {{"ok", true}};
            } else if constexpr (std::is_same_v<T, Activate>) {
                _host.engine().activate();
                reply = {{"ok", true}};
            } else if constexpr (std::is_same_v<T, Type>) {
                SDL_Event event{};
                event.type = SDL_TEXTINPUT;
                // SDL carries typed text in a fixed buffer; longer text goes in pieces, never
                // splitting a character.
                const std::size_t room = sizeof(event.text.text) - 1;
                // Moves from piece to piece; an empty text sends no event and is still answered
                // with ok.
                for (std::size_t begin = 0; begin < c.text.size();) {
                    std::size_t end = std::min(c.text.size(), begin + room);
                    // A byte of the form 10xxxxxx continues a character, so the cut moves back to
                    // where that character begins. With SDL's 32-byte buffer a piece holds 31
                    // bytes: after 30 plain letters an é takes bytes 30 and 31, the cut at 31
                    // falls inside it and moves to 30. The test against begin + 1 keeps at least
                    // one byte in a piece, so malformed text cannot stall the loop.
                    while (end > begin + 1 && end < c.text.size() && (static_cast<unsigned char>(c.text[end]) & 0xC0) == 0x80)
                        --end;
                    // The event is reused, so the buffer is cleared first: a shorter piece would
                    // otherwise keep the tail of the longer one before it, and the zero after the
                    // text comes from here.
                    std::memset(event.text.text, 0, sizeof(event.text.text));
                    std::memcpy(event.text.text, c.text.data() + begin, end - begin);
                    _host.engine().handleEvent(event);
                    begin = end;
                }
                reply = {{"ok", true}};
            } else if constexpr (std::is_same_v<T, Key>) {
                SDL_Event event{};
                // Sends the press alone, with no release after it.
                event.type = SDL_KEYDOWN;
                event.key.keysym.sym = keycodeOf(c.name);
                _host.engine().handleEvent(event);
                reply = {{"ok", true}};
            } else if constexpr (std::is_same_v<T, Open>) {
                // The last else takes whatever flow is not named above it, so a new flow needs its
                // own branch before it. "ok" tells whether these screens are supported here, not
                // that one has opened.
                if (c.flow == "login") CoreMobileH::showLoadScreen({});
                else if (c.flow == "register") CoreMobileH::showRegisterScreen();
                else if (c.flow == "name") CoreMobileH::showDisplayNameScreen({});
                else CoreMobileH::showCouponScreen();
                reply = {{"ok", CoreMobileH::fSupported()}};
            } else if constexpr (std::is_same_v<T, Job>) {
                Kresource* kresource = Kresource::fromName(c.resource);
                // show runs frames until the scene has loaded, so game time passes in this
                // command.
                if (kresource) show(*kresource);
                reply = {{"ok", kresource && ScreenMan::current}};
            } else if constexpr (std::is_same_v<T, Build>) {
                // Inside an event its own kinds (the Halloween portal) come first.
                const Kspecialevent* event = Kspecialevent::current;
                // An event can run without special data, so both are asked before the lookup; a
                // kind the event does not know falls through to the general list.
                Kbuildable* kind = event && event->specialdata() ? event->specialdata()->getKbuildableFromName(c.kind) : nullptr;
                if (!kind) kind = Kbuildable::fromName(c.kind);
                if (!kind) {
                    reply = {{"error", "no building kind " + c.kind}};
                } else {
                    // A placing for a test skips the rules the player's build is held to.
                    const CommandResult<Building*> built =
                        c.fPastRules ? CommandResult<Building*>::done(&placeBuilding(*kind, 0)) : BuildCommands::build(*kind, 0);
                    // The reply is built from the result before the scene is shown, and a refusal
                    // ends here with the text the player would see.
                    reply = resultJson(built);
                    if (built.fDone) {
                        // Remembered for Finish, without ownership. A refusal leaves the former
                        // building in place, so a Finish after a refused Build works on the one
                        // placed before it.
                        _buildingPlaced = built.changed;
                        show(*_buildingPlaced);
                        reply["ok"] = ScreenMan::current != nullptr;
                    }
                }
            } else if constexpr (std::is_same_v<T, Finish>) {
                // Works on the building placed last by Build; ships from ShipPlace are not
                // remembered here and are completed there at once.
                if (_buildingPlaced) {
                    // A Library is built, not researched: its research starts once its scene shows.
                    if (dynamic_cast<const BuildPhaseResearch*>(_buildingPlaced->getBuildPhaseCurrent()))
                        _buildingPlaced->finishBuild();
                    else
                        _buildingPlaced->autoComplete(1, c.fCollected);
                    show(*_buildingPlaced);
                }
                reply = _buildingPlaced ? nlohmann::json{{"ok", ScreenMan::current != nullptr}}
                                        : nlohmann::json{{"error", "no building placed"}};
            } else if constexpr (std::is_same_v<T, Amount>) {
                const Kresource* kresource = Kresource::fromName(c.resource);
                reply = kresource ? nlohmann::json{{"value", kresource->getValue()}}
                                  : nlohmann::json{{"error", "no resource " + c.resource}};
                // A cast of a null pointer gives null, so an unknown resource needs no check of
                // its own. Resources of other types get no "capacity" key.
                if (const auto* pool = dynamic_cast<const KresourceConfined*>(kresource))
                    reply["capacity"] = pool->getValueCanHarvestTotal();
            } else if constexpr (std::is_same_v<T, UseStone>) {
                Kstone* kstone = Kstone::fromName(c.kind);
                if (kstone) {
                    // One stone is added first, so the trigger does not depend on what the player
                    // already has.
                    Player::inst().addStone(*kstone, 1, false);
                    kstone->trigger();
                }
                // The amount is read after the trigger, so it shows whether the stone was used up
                // or is still held.
                reply = kstone ? nlohmann::json{{"ok", true}, {"held", Player::inst().getStoneValue(*kstone)}}
                               : nlohmann::json{{"error", "no stone kind " + c.kind}};
            } else if constexpr (std::is_same_v<T, Drag>) {
                // Plays one finger through the touch handling with no frame between the events,
                // and all of them carry the same time.
                auto& touches = _host.engine().touches();
                const double t = _host.engine().clock().now();
                touches.began(1, {c.x1, c.y1}, t);
                // A point halfway makes the drag more than a single jump: from 0, 0 to 100, 40 it
                // passes 50, 20.
                touches.moved(1, {(c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2}, t);
                touches.moved(1, {c.x2, c.y2}, t);
                // The finger lifts where the last move ended, so the release adds no distance.
                touches.ended(1, {c.x2, c.y2}, t);
                reply = {{"ok", true}};
            } else if constexpr (std::is_same_v<T, Hold>) {
                // Through the window's own road: mouse events at the pixel that shows the point.
                const plat::Point pixel = _host.engine().viewport().stageToPixels().apply(plat::Point{c.x, c.y});
                SDL_Event event{};
                // SDL_Event is a union whose members share the type at the front, so the button
                // data can be filled in first and the type changed twice later while the position
                // stays.
                event.button.button = SDL_BUTTON_LEFT;
                event.button.x = static_cast<int>(std::lround(pixel.x));
                event.button.y = static_cast<int>(std::lround(pixel.y));
                event.type = SDL_MOUSEBUTTONDOWN;
                _host.engine().handleEvent(event);
                const auto cframe = static_cast<long>(std::llround(c.seconds / kFrameSeconds));
                // The frames between press and release are what makes this a hold. If the game
                // exits meanwhile, the loop ends and the release is still sent.
                for (long i = 0; i < cframe && !_host.fExited(); ++i) frame();
                event.type = SDL_MOUSEBUTTONUP;
                _host.engine().handleEvent(event);
                reply = {{"ok", true}, {"t", nowMs()}};
            } else if constexpr (std::is_same_v<T, Hover>) {
                // Events from the window carry pixels while commands give stage points, so the
                // point goes through the same mapping as in Hold, which has the pointer land right
                // when the window is scaled.
                const plat::Point pixel = _host.engine().viewport().stageToPixels().apply(plat::Point{c.x, c.y});
                SDL_Event event{};
                event.type = SDL_MOUSEMOTION;
                event.motion.x = static_cast<int>(std::lround(pixel.x));
                event.motion.y = static_cast<int>(std::lround(pixel.y));
                _host.engine().handleEvent(event);
                reply = {{"ok", true}};
            } else if constexpr (std::is_same_v<T, MineOpen>) {
                const auto& rgmine = Player::inst().rgmine;
                // The number counts from 1 and has to be at least that when it arrives, as just
                // the upper end is checked here. The same holds for the numbered cities, chests
                // and daily stones below.
                auto* mine = c.n <= static_cast<int>(rgmine.size()) ? dynamic_cast<Mine*>(rgmine[c.n - 1]) : nullptr;
                reply = mine ? nlohmann::json{{"ok", ScreenMan::current != nullptr},
                                              {"kind", mine->kmine().stname()},
                                              {"left", mine->getResourcesCurrent()}}
                             : nlohmann::json{{"error", "the player has " + std::to_string(rgmine.size()) + " mines"}};
                // Told before its scene is waited for: miners may dig the mine out meanwhile.
                if (mine) show(*mine);
            } else if constexpr (std::is_same_v<T, MineReward>) {
                Kresource* kresource = Kresource::fromName(c.resource);
                // Two things can be missing, the resource or a kind of mine that yields it, and
                // both give the same error.
                if (kresource && Kmine::fromKresource(*kresource)) {
                    AttrBMine(*kresource, c.value).trigger();
                    // Counted after the trigger, so the number takes in what the reward has added.
                    reply = {{"ok", true}, {"mines", Player::inst().rgmine.size()}};
                } else {
                    reply = {{"error", "no mine yields " + c.resource}};
                }
            } else if constexpr (std::is_same_v<T, Mines>) {
                nlohmann::json mines = nlohmann::json::array();
                for (Workable* workable : Player::inst().rgmine) {
                    // An entry that is no Mine is left out, so a place in this list can fall
                    // behind the number MineOpen and "mine N" count by.
                    if (auto* mine = dynamic_cast<Mine*>(workable))
                        mines.push_back({{"kind", mine->kmine().stname()},
                                         {"left", mine->getResourcesCurrent()},
                                         {"miners", mine->getCWorker()}});
                }
                reply = {{"mines", mines}};
            } else if constexpr (std::is_same_v<T, Stone>) {
                // Inside an event its own kinds (an event's candies) come first, to its stock.
                const Kspecialevent* event = Kspecialevent::current;
                Kstone* kstoneEvent = event && event->specialdata() ? event->specialdata()->getKstoneFromName(c.kind) : nullptr;
                // Holds the event's stone or the general one, so the error below needs one test;
                // which stock is meant is decided by kstoneEvent alone.
                Kstone* kstone = kstoneEvent ? kstoneEvent : Kstone::fromName(c.kind);
                if (kstoneEvent) Kspecialevent::addStone(*kstoneEvent, c.count);
                else if (kstone) Player::inst().addStone(*kstone, c.count, false, false);
                // Read from the same stock the stones went to. With 4 held and 3 given the count
                // is 7.
                const double count = kstoneEvent ? Kspecialevent::getStoneValue(*kstoneEvent)
                                     : kstone    ? Player::inst().getStoneValue(*kstone)
                                                 : 0;
                reply = kstone ? nlohmann::json{{"count", count}} : nlohmann::json{{"error", "no stone kind " + c.kind}};
            } else if constexpr (std::is_same_v<T, Give>) {
                if (Kresource* kresource = Kresource::fromName(c.resource)) {
                    // Adds to what is there, so a negative amount takes away; the resource is made
                    // known for gains alone.
                    kresource->setValue(kresource->getValue() + c.value);
                    // As any gain does, a gift makes the resource known, quietly.
                    if (c.value > 0) kresource->setfMystery(false, false);
                    reply = {{"value", kresource->getValue()}};
                } else if (KgenStat* kgenstat = KgenStat::fromName(c.resource)) {
                    // Quietly too: a gift of population explains nothing.
                    ClickHelper::addLevelCheckLock("driver");
                    kgenstat->addValueTotal(c.value);
                    // The lock is taken and given back under the same key, so locks held under
                    // other keys are left as they were.
                    ClickHelper::removeLevelCheckLock("driver");
                    reply = {{"value", kgenstat->getValueTotal()}};
                } else {
                    reply = {{"error", "no resource " + c.resource}};
                }
            } else if constexpr (std::is_same_v<T, Notices>) {
                nlohmann::json notices = nlohmann::json::array();
                // Popups that are not DlgLabel are passed over, as they have no label to tell.
                for (const auto& dlg : DlgPopupBottom::rgdlg())
                    if (const auto* label = dynamic_cast<const DlgLabel*>(dlg.get())) notices.push_back(label->stlabel());
                reply = {{"notices", notices}};
            } else if constexpr (std::is_same_v<T, LevelUp>) {
                ClickHelper* game = ClickHelper::Game;
                if (game) {
                    // The level is cut to a whole number, so progress within it does not count: at
                    // 4.6 the goal is the start of level 5.
                    const int level = static_cast<int>(game->getLevel());
                    // Harvests just what is missing. If level 5 starts at 1000 and the player has
                    // 640, then 360 is added, by the harvesting call and not by setting the value.
                    Kresource::Experience.harvestValue(game->getExpForLevel(level + 1) - Kresource::Experience.getValue());
                    // The level is read anew, so the reply shows where the harvest led.
                    reply = {{"level", game->getLevel()}};
                } else {
                    reply = {{"error", "no game running"}};
                }
            } else if constexpr (std::is_same_v<T, ShipPlace>) {
                Kship* kind = Kship::fromName(c.kind);
                if (!kind) {
                    reply = {{"error", "no ship kind " + c.kind}};
                } else {
                    // The cast is unchecked and rests on a ship kind producing a Ship.
                    auto& ship = static_cast<Ship&>(placeBuilding(*kind, 0));
                    // Completed at once, as a ship still being built is told as "building" and not
                    // as one at rest.
                    ship.autoComplete(1, true);
                    bool fSailing = false;
                    if (c.meters) {
                        // One unit of a good the city buys, Lumber when it does, as the goods
                        // dialog offers only those.
                        City& city = City::makeFound(Kcity::Basic, *c.meters);
                        // The empty list has to be asked about before front is used, which is
                        // undefined on an empty list. A city that buys nothing thus gets Lumber
                        // too.
                        Kresource& good = city.fBuys(KresourceSupply::Lumber) || city.rgkresource().empty()
                                              ? static_cast<Kresource&>(KresourceSupply::Lumber)
                                              : *city.rgkresource().front();
                        // The stock is raised by the one unit that goes aboard, so the player's
                        // goods need not hold any beforehand.
                        good.setValue(good.getValue() + 1);
                        ship.addCargo(good, 1);
                        fSailing = ship.setSail(city).fDone;
                        // When the ship may not sail, its goods data is reset so that it is not
                        // left loaded for a trip that did not begin.
                        if (!fSailing) ship.resetShipGoodsData();
                        reply["cargo"] = good.getName();
                    }
                    // The ship was placed whether or not it sails, so "ok" is true in both cases
                    // and "sailing" tells the rest.
                    reply["ok"] = true;
                    reply["sailing"] = fSailing;
                    reply["seconds"] = ship.getSecondsJobLasts(TimeHelper::secondsNoEnd);
                }
            } else if constexpr (std::is_same_v<T, MenuOpen>) {
                const auto& hud = ScreenMan::spriteUI();
                Koptionbottom* option = nullptr;
                for (Koptionbottom* each : Koptionbottom::rgoption())
                    if (lowercase(each->stname) == c.menu) option = each;
                // A menu name that fits no option opens the stone menu in the branch below and is
                // not an error.
                if (hud && option) hud->onButtonBottomClick(*option);
                else if (hud) hud->onStoneClick();
                reply = {{"ok", hud != nullptr}};
            } else if constexpr (std::is_same_v<T, Describe>) {
                const auto& hud = ScreenMan::spriteUI();
                Kbuildable* kind = Kbuildable::fromName(c.kind);
                // Levels count from 0, so the limit itself is already out of range: with levelMax
                // 5 the levels 0 to 4 can be described.
                if (!kind) reply = {{"error", "no building kind " + c.kind}};
                else if (c.level >= kind->levelMax) reply = {{"error", c.kind + " has levels 0 to " + std::to_string(kind->levelMax - 1)}};
                else {
                    if (hud) hud->linkToMenuBuilding(kind, c.level);
                    reply = {{"ok", hud != nullptr}};
                }
            } else if constexpr (std::is_same_v<T, Hire>) {
                if (Workable* workable = workableNamed(c.resource)) {
                    // As the job's arrow pressed again and again: the first refusal ends the presses.
                    CommandResult<> hired = CommandResult<>::done();
                    // The result starts as done, so a count of 0 replies done with 0 hired. When 5
                    // are asked for and the third is refused, the loop stops with 2 hired, and the
                    // reply holds both the refusal and that 2.
                    int cHired = 0;
                    while (cHired < c.count && (hired = WorkerCommands::hire(*workable)).fDone) ++cHired;
                    reply = resultJson(hired);
                    reply["workers"] = workable->getCWorker();
                    reply["hired"] = cHired;
                } else {
                    reply = {{"error", noJob(c.resource)}};
                }
            } else if constexpr (std::is_same_v<T, Dismiss>) {
                Workable* workable = workableNamed(c.resource);
                reply = workable ? resultJson(WorkerCommands::dismiss(*workable)) : nlohmann::json{{"error", noJob(c.resource)}};
                // The number of workers is given after a refusal as well, so a script can see that
                // it has not changed.
                if (workable) reply["workers"] = workable->getCWorker();
            } else if constexpr (std::is_same_v<T, WorkerLevelup>) {
                // By its name, such as Miner I, or without the level's numeral.
                const auto& rg = Kworker::rg();
                // The space added after the name keeps the match to whole words: "Miner" fits
                // "Miner I", while "Miner I" does not fit "Miner II". The first fitting kind in
                // the list is taken.
                const auto found = std::find_if(rg.begin(), rg.end(), [&](const Kworker* kworker) {
                    return kworker->name() == c.kind || kworker->name().rfind(c.kind + " ", 0) == 0;
                });
                reply = found != rg.end() ? resultJson(WorkerCommands::spendLevelups(**found, c.count))
                                          : nlohmann::json{{"error", "no worker kind " + c.kind}};
            } else if constexpr (std::is_same_v<T, LevelsBuyBack>) {
                reply = resultJson(WorkerCommands::buyBackLevels(WorkerCommands::cGemBuyBack));
            } else if constexpr (std::is_same_v<T, VoyageCancel>) {
                Ship* ship = shipNumbered(c.n);
                reply = ship ? resultJson(ship->cancelVoyage()) : nlohmann::json{{"error", "the player has no ship " + std::to_string(c.n)}};
            } else if constexpr (std::is_same_v<T, Plunder>) {
                const auto& rgcity = Player::inst().rgcity;
                // Follows shipNumbered's counting: 0 stands for the last city, and with no city it
                // fails the range check below.
                const int n = c.n == 0 ? static_cast<int>(rgcity.size()) : c.n;
                City* city = n >= 1 && n <= static_cast<int>(rgcity.size()) ? rgcity[n - 1].get() : nullptr;
                if (!city) {
                    reply = {{"error", "the player has no city " + std::to_string(c.n)}};
                } else {
                    const auto plundered = CityCommands::plunder(*city);
                    reply = resultJson(plundered);
                    // What was recalled is told on success alone; a refusal carries its text
                    // instead.
                    if (plundered.fDone) reply["recalled"] = plundered.changed;
                }
            } else if constexpr (std::is_same_v<T, DealTake>) {
                const auto& rgcity = Player::inst().rgcity;
                City* city = c.n <= static_cast<int>(rgcity.size()) ? rgcity[c.n - 1].get() : nullptr;
                reply = city ? resultJson(CityDeal::take(*city, c.fRose))
                             : nlohmann::json{{"error", "the player has no city " + std::to_string(c.n)}};
            } else if constexpr (std::is_same_v<T, ChestOpen>) {
                const auto& rgtreasure = Player::inst().rgtreasure;
                Treasure* chest = c.n <= static_cast<int>(rgtreasure.size()) ? rgtreasure[c.n - 1].get() : nullptr;
                if (!chest) {
                    reply = {{"error", "the player has no chest " + std::to_string(c.n)}};
                } else {
                    // Two ways to open the same chest, by a stone or by the plain route, with
                    // results of one type, so the reply below serves both.
                    const auto opened = c.fStone ? TreasureCommands::openWithStone(*chest) : TreasureCommands::open(*chest);
                    reply = resultJson(opened);
                    // The number of pieces of loot, not what they are.
                    if (opened.fDone) reply["loot"] = opened.changed.rgloot.size();
                }
            } else if constexpr (std::is_same_v<T, FreeGem>) {
                reply = resultJson(ShopCommands::collectFreeGem());
            } else if constexpr (std::is_same_v<T, SailingStone> || std::is_same_v<T, ShipUpgrade> || std::is_same_v<T, UpgradeCancel>) {
                // Three commands share the ship lookup and its error. The first test runs in the
                // game, the ones after it are settled when this is compiled, so each command type
                // has just its own call.
                Ship* ship = shipNumbered(c.n);
                if (!ship) reply = {{"error", "the player has no ship " + std::to_string(c.n)}};
                else if constexpr (std::is_same_v<T, SailingStone>) reply = resultJson(ShipCommands::useSailingStone(*ship));
                else if constexpr (std::is_same_v<T, ShipUpgrade>) reply = resultJson(BuildCommands::upgrade(*ship));
                else reply = resultJson(BuildCommands::cancelUpgrade(*ship));
            } else if constexpr (std::is_same_v<T, DismissAll>) {
                reply = resultJson(WorkerCommands::dismissAll());
            } else if constexpr (std::is_same_v<T, DailyStone>) {
                const auto& rgdailyreward = Player::inst().rgdailyreward;
                // The list owns the stone, and the bare pointer serves this one command.
                DailyReward* stone = c.n <= static_cast<int>(rgdailyreward.size()) ? rgdailyreward[c.n - 1].get() : nullptr;
                if (!stone) reply = {{"error", "the player has no daily stone " + std::to_string(c.n)}};
                else reply = resultJson(c.fPowerUp ? DictDailyReward::powerUp(*stone) : DictDailyReward::collect(*stone));
            } else if constexpr (std::is_same_v<T, BlueprintUse>) {
                const Kbuildable* kind = Kbuildable::fromName(c.kind);
                // Both the kind and the level are checked before spending, so a level the building
                // does not have costs no blueprint.
                if (!kind || !kind->getBuildPhaseAt(c.level)) reply = {{"error", "no level " + std::to_string(c.level) + " of " + c.kind}};
                else reply = resultJson(BlueprintUnlock::spend({kind, c.level}));
            } else if constexpr (std::is_same_v<T, MineStone>) {
                const auto& rgmine = Player::inst().rgmine;
                Mine* mine = c.n <= static_cast<int>(rgmine.size()) ? dynamic_cast<Mine*>(rgmine[c.n - 1]) : nullptr;
                Kstone* kstone = Kstone::fromName(c.kind);
                // The mine is checked before the stone, so when both are wrong the error names the
                // mine.
                if (!mine) reply = {{"error", "the player has no mine " + std::to_string(c.n)}};
                else if (!kstone) reply = {{"error", "no stone kind " + c.kind}};
                else reply = resultJson(mine->useStone(*kstone));
            } else if constexpr (std::is_same_v<T, ArtifactUse>) {
                // A null from the lookup passes through the cast as null. An unknown id, an
                // artifact without a power and one not owned thus end in the same error.
                auto* kartifact = dynamic_cast<KartifactPower*>(Kartifact::fromID(c.id));
                if (!kartifact || !kartifact->fCollected()) reply = {{"error", "no owned artifact with a power of id " + c.id}};
                else reply = resultJson(kartifact->useItem());
            } else if constexpr (std::is_same_v<T, CodeRedeem>) {
                reply = resultJson(SpecialEventCommands::redeemCode(c.text));
            } else if constexpr (std::is_same_v<T, AdvisorRecruit>) {
                reply = resultJson(Kavatar::A.buy());
            } else if constexpr (std::is_same_v<T, NewGameRound>) {
                reply = resultJson(NewGameBuild::buy(NewGameBuild::price()));
            } else if constexpr (std::is_same_v<T, Ships>) {
                nlohmann::json ships = nlohmann::json::array();
                for (Building* building : Player::inst().rgship) {
                    auto* ship = dynamic_cast<Ship*>(building);
                    // Skipped entries make the list shorter, so a place in it equals the ship's
                    // number when all before it are Ships.
                    if (!ship) continue;
                    // The first test that holds decides, so the order counts: an unfinished ship
                    // is "building" whatever else is true of it, and a finished trip reads
                    // "arrived" even if fShipping still holds.
                    const char* state = !ship->fPhaseFinished() ? "building"
                                        : ship->fTripFinished() ? "arrived"
                                        : ship->fShipping()     ? "shipping"
                                        : ship->fExploring()    ? "exploring"
                                                                : "resting";
                    // A ship at rest has no trip to measure, so its total is given as 0 without
                    // asking for one.
                    ships.push_back({{"kind", ship->kship().getName()},
                                     {"state", state},
                                     {"meters", ship->getMetersCurrentTravel()},
                                     {"total", ship->fResting() ? 0 : ship->getMetersTotalTravel()},
                                     {"cargo", ship->getCargoTotal()},
                                     {"payout", ship->getCoinPayout()}});
                }
                reply = {{"ships", ships}};
            } else if constexpr (std::is_same_v<T, Cities>) {
                nlohmann::json cities = nlohmann::json::array();
                for (const auto& city : Player::inst().rgcity) {
                    // Made as an object at the start, so a city without prices gives {} and not
                    // null.
                    nlohmann::json prices = nlohmann::json::object();
                    for (const CityPrice& price : city->rgresval()) prices[price.kresource->getName()] = price.value;
                    nlohmann::json entry = {{"id", city->id()},
                                            {"kind", city->kcity().stname},
                                            {"meters", city->metersAway()},
                                            {"prices", prices}};
                    // The key is left out for a city without a deal, so a script tests for it
                    // before reading the kind.
                    if (const auto& deal = city->citydeal()) entry["deal"] = dealJson(*deal);
                    cities.push_back(entry);
                }
                reply = {{"cities", cities}};
            } else if constexpr (std::is_same_v<T, Explore>) {
                Ship* ship = shipNumbered(c.n);
                // The nearest map held, as the Maps tab lists them first.
                const auto& rgmap = Player::inst().rgmap;
                // With no map held the search returns the end, which becomes a null map below. Of
                // maps 900, 300 and 500 away the one at 300 is taken.
                const auto nearest = std::min_element(rgmap.begin(), rgmap.end(), [](const auto& a, const auto& b) {
                    return a->metersAway() < b->metersAway();
                });
                const MapTreasure* map = nearest == rgmap.end() ? nullptr : nearest->get();
                // The command gives seconds and the game counts milliseconds, so 30 becomes 30000.
                // Without a time the least the dialog knows is used.
                const double dtickMine = c.seconds ? *c.seconds * 1000 : DlgExplore::dtickMin;
                if (!ship) {
                    reply = {{"error", "the player has no ship " + std::to_string(c.n)}};
                } else {
                    const CommandResult<> sent = ShipCommands::explore(*ship, c.target, dtickMine, map);
                    reply = resultJson(sent);
                    if (sent.fDone) {
                        // Distance and arrival are read after the trip has begun, as they belong
                        // to it; a refused trip gives neither.
                        reply["meters"] = ship->getMetersTotalTravel();
                        reply["seconds"] = ship->getSecondsArrive();
                        // As the chooser, which stands in the ship's panel, the ship is shown sailing.
                        if (ScreenMan::current) ScreenMan::current->switchToShip(*ship, true);
                    }
                }
            } else if constexpr (std::is_same_v<T, TripEnd>) {
                Ship* ship = shipNumbered(c.n);
                // The missing ship is tested first, since the test for resting already uses the
                // pointer.
                if (!ship) reply = {{"error", "the player has no ship " + std::to_string(c.n)}};
                else if (ship->fResting()) reply = {{"error", "the ship is resting"}};
                else {
                    ship->debugMetersCurrent();
                    reply = {{"ok", true}};
                }
            } else if constexpr (std::is_same_v<T, AbilityUnlock>) {
                const auto& rg = Kability::rg();
                const auto found = std::find_if(rg.begin(), rg.end(), [&](Kability* ability) {
                    // Commands leave out the common prefix: the key "x" is looked for as
                    // "kability.x".
                    return ability->key() == "kability." + c.key;
                });
                if (found != rg.end()) (*found)->unlock();
                reply = found != rg.end() ? nlohmann::json{{"ok", true}} : nlohmann::json{{"error", "no ability " + c.key}};
            } else if constexpr (std::is_same_v<T, CityDealGive>) {
                const auto& rgcity = Player::inst().rgcity;
                City* city = c.n <= static_cast<int>(rgcity.size()) ? rgcity[c.n - 1].get() : nullptr;
                // A fixed deal of that name comes first; without one the loop below makes deals
                // from seeds.
                std::shared_ptr<CityDeal> deal = CityDeal::fixed(c.kind);
                // Tries seeds 1 to 999 and stops at the first deal of the wanted sort. Without a
                // city the loop does not run, as a deal is made for a certain city.
                for (double seed = 1; city && !deal && seed < 1000; ++seed) {
                    auto made = CityDeal::createFromSeed(seed, Player::inst().multiplierInMines(), *city);
                    // Compares two truths: "trade" wants a resource trade, and another word wants
                    // a deal that is none. If seeds 1 and 2 give trades, "gems" passes over them
                    // and takes seed 3 when that one is no trade.
                    if (made->fResourceTrade() == (c.kind == "trade")) deal = made;
                }
                // The city and this branch share the deal, so it can still be described in the
                // reply afterwards.
                if (city && deal) city->addCityDeal(deal);
                if (!city) reply = {{"error", "the player has no city " + std::to_string(c.n)}};
                else if (!deal) reply = {{"error", "no deal of that kind for this city"}};
                else reply = {{"ok", true}, {"deal", dealJson(*deal)}};
            } else if constexpr (std::is_same_v<T, ShipOpen>) {
                const auto& rgship = Player::inst().rgship;
                const int n = c.n == 0 ? static_cast<int>(rgship.size()) : c.n;
                auto* ship = n >= 1 && n <= static_cast<int>(rgship.size()) ? dynamic_cast<Ship*>(rgship[n - 1]) : nullptr;
                // Asks for the switch without waiting for the scene, unlike show, so a script lets
                // frames run before it relies on what the scene holds.
                if (ship && ScreenMan::current) ScreenMan::current->switchToShip(*ship);
                reply = ship ? nlohmann::json{{"ok", ScreenMan::current != nullptr}}
                             : nlohmann::json{{"error", "the player has no ship " + std::to_string(c.n)}};
            } else if constexpr (std::is_same_v<T, Find>) {
                // Gives things by the plain calls, without the extra arguments, the level-check
                // lock or the fSkipDlg flag with which Stone, Give and GiveChest keep a gift
                // quiet.
                if (c.what == "stone") {
                    Kstone* kstone = Kstone::fromName(c.kind);
                    if (kstone) Player::inst().addStone(*kstone, c.count);
                    reply = kstone ? nlohmann::json{{"count", Player::inst().getStoneValue(*kstone)}}
                                   : nlohmann::json{{"error", "no stone kind " + c.kind}};
                } else if (c.what == "chest") {
                    // A chest found on a trip.
                    reply = giveChest(c.kind) ? nlohmann::json{{"chests", Player::inst().rgtreasure.size()}}
                                              : nlohmann::json{{"error", "no chest kind " + c.kind}};
                } else if (c.what == "resource") {
                    Kresource* kresource = Kresource::fromName(c.kind);
                    if (kresource) kresource->addValueDirect(c.count);
                    reply = kresource ? nlohmann::json{{"value", kresource->getValue()}}
                                      : nlohmann::json{{"error", "no resource " + c.kind}};
                } else if (c.what == "daily-stone") {
                    // The count is cut to a whole level, so 2.9 gives 2. A kind other than
                    // "permanent" simply makes the flag false.
                    Player::inst().addDailyRewardLevel(static_cast<int>(c.count), c.kind == "permanent");
                    reply = {{"dailyStones", Player::inst().rgdailyreward.size()}};
                } else if (c.what == "map") {
                    // The ability comes first, as in giveChest, so that a map is not held by a
                    // player who cannot use maps yet.
                    Kability::TreasureMap.unlock();
                    Player::inst().addMapMeters(c.count);
                    reply = {{"maps", Player::inst().rgmap.size()}};
                } else {
                    // Reached for whatever is not named above, and taken as population.
                    KgenStat::Population.addValueTotal(c.count);
                    reply = {{"value", KgenStat::Population.getValueTotal()}};
                }
            } else if constexpr (std::is_same_v<T, GiveChest>) {
                // A gift, quietly: the first chest's explanation waits for one found in play.
                const bool fSkipDlg = std::exchange(DlgCheat::fSkipDlg, true);
                // Puts the former value back, which may have been true already. It also does so
                // when giving the chest throws: execute catches that and the session goes on, and
                // the flag would otherwise stay set for later commands.
                const ScopeExit restore([fSkipDlg] { DlgCheat::fSkipDlg = fSkipDlg; });
                reply = giveChest(c.kind) ? nlohmann::json{{"ok", true}, {"chests", Player::inst().rgtreasure.size()}}
                                          : nlohmann::json{{"error", "no chest kind " + c.kind}};
            } else if constexpr (std::is_same_v<T, Chests>) {
                nlohmann::json chests = nlohmann::json::array();
                for (const auto& treasure : Player::inst().rgtreasure)
                    chests.push_back({{"kind", treasure->ktreasure.name}, {"locks", treasure->getcLockCurrent()}});
                reply = {{"chests", chests}};
            } else if constexpr (std::is_same_v<T, TapRepeat>) {
                // A tenth of a second of game time between taps, as whole frames, so ten taps take
                // about one second.
                const auto cframe = static_cast<long>(std::llround(0.1 / kFrameSeconds));
                for (int n = 0; n < c.count && !_host.fExited(); ++n) {
                    _host.engine().tap({c.x, c.y});
                    // Frames also follow the last tap, so its effect has had time to show when the
                    // reply goes out.
                    for (long i = 0; i < cframe && !_host.fExited(); ++i) frame();
                }
                reply = {{"ok", true}, {"t", nowMs()}};
            } else if constexpr (std::is_same_v<T, SettingsOpen>) {
                Kgame* kgame = Kgame::kgameCurrent();
                if (kgame) DlgSettings::openFor(*kgame);
                reply = {{"ok", kgame != nullptr}};
            } else if constexpr (std::is_same_v<T, OfferOpen>) {
                // Names are compared in turn, and one that fits none opens the battleship dialog.
                // The reply is ok in each case and does not tell whether the dialog came up.
                if (c.name == "starter-pack") DlgUpsellStarter::show();
                else if (c.name == "flash-sale") DlgFlashSale::show();
                else if (c.name == "support") DlgSupportUpsell::show();
                else if (c.name == "auto-click") DlgUpsellAutoClick::show();
                else if (c.name == "battleship-upsell") DlgBattleshipUpsell::show();
                else if (c.name == "no-ads") DlgNoAdsUpsell::show();
                else DlgBattleship::show();
                reply = {{"ok", true}};
            } else if constexpr (std::is_same_v<T, Achievements>) {
                reply = achievementsJson();
            } else if constexpr (std::is_same_v<T, TutorialState>) {
                reply = tutorialJson();
                reply["t"] = nowMs();
            } else if constexpr (std::is_same_v<T, CollectAchievement>) {
                const auto& rgCurrent = Cheevo::cheevomanDefault().rgCurrent();
                // 0 is the daily quest, and numbers from 1 go by the order of "current" in the
                // Achievements reply. With three listed, 4 is an error.
                if (c.n == 0) {
                    reply = collectJson(CheevoDaily::collect());
                } else if (c.n > static_cast<int>(rgCurrent.size())) {
                    reply = {{"error", "no current achievement " + std::to_string(c.n)}};
                } else {
                    reply = collectJson(Cheevo::cheevomanDefault().collect(*rgCurrent[static_cast<std::size_t>(c.n - 1)]));
                }
            } else if constexpr (std::is_same_v<T, NgpState>) {
                // A level is set before anything is read, so the reply shows the state after the
                // change; without one the command just reads.
                if (c.level) NewGamePlus::initNewGamePlus(*c.level, false);
                const Player& player = Player::inst();
                reply = {{"level", NewGamePlus::iNewGamePlus},
                         {"highest", player.cHighestNGP},
                         {"price", player.cResetStoneNeeded},
                         {"resets", player.cResetTimes()},
                         {"resetStones", player.getStoneValue(KstoneOther::Reset)},
                         {"gemStones", player.getStoneValue(KstoneOther::Gem)},
                         {"saveLocks", SaveHelper::rgSaveLock()}};
            } else if constexpr (std::is_same_v<T, WorkerLevels>) {
                // The grant comes before the reading, so "pending" takes it in.
                if (c.cGrant) AttrBLevelupWorker(*c.cGrant).trigger();
                nlohmann::json levels = nlohmann::json::object();
                // Keyed by the name shown to the player, so kinds sharing that name would share
                // one entry, with the later one kept.
                for (const Kworker* kworker : Kworker::rg()) levels[kworker->nameDisplay()] = kworker->workerType().level;
                reply = {{"levels", levels}, {"pending", Player::inst().cLevelupWork()}};
            } else if constexpr (std::is_same_v<T, Blueprints>) {
                // The reward is triggered once for each blueprint, so 3 runs it three times; 0 or
                // less grants none.
                if (c.cGrant)
                    for (int i = 0; i < *c.cGrant; ++i) std::make_shared<AttrBBlueprint>()->trigger();
                reply = {{"held", Player::inst().cBlueprintUnclaimed()},
                         {"used", Player::inst().cBlueprintUsed()},
                         {"locked", BlueprintUnlock::cLocked()}};
            } else if constexpr (std::is_same_v<T, ResetBonus>) {
                // Adds to what is pending, so two commands of 1 make 2. The save comes after the
                // change so that it holds the new number.
                Player::inst().cResetBonus += c.count;
                NotMan::Game.reset();
                SaveHelper::save();
                reply = {{"pending", Player::inst().cResetBonus}};
            } else if constexpr (std::is_same_v<T, ResetChooser>) {
                DlgPrePreReset::open();
                reply = {{"ok", true}};
            } else if constexpr (std::is_same_v<T, AdvisorState>) {
                const Kavatar& kavatar = Kavatar::A;
                const AvatarStep* step = kavatar.getStepCurrent();
                // Both the step and its goal can be missing, and either case ends as a null goal.
                const auto goal = step ? step->stAchieve() : std::nullopt;
                reply = {{"offered", !Kavatar::rgCanCollect().empty()},
                         {"recruited", kavatar.fCollected()},
                         {"bought", kavatar.fBought()},
                         {"gemCost", kavatar.gemCost()},
                         {"step", kavatar.iStepCurrent()},
                         {"goal", goal ? nlohmann::json(*goal) : nlohmann::json(nullptr)}};
            } else if constexpr (std::is_same_v<T, Frames>) {
                // One entry for each frame drawn, so there are fewer than asked for when the game
                // exits midway.
                std::vector<double> ms;
                for (int i = 0; i < c.count && !_host.fExited(); ++i) {
                    frame();
                    // The clock starts after the game's own step, so the times tell the cost of
                    // drawing alone. A steady clock is used because it cannot be set back between
                    // the two readings.
                    const auto start = std::chrono::steady_clock::now();
                    _host.engine().render();
                    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                }
                // The draw calls are those of the last picture, not a sum over the frames.
                reply = {{"ms", ms}, {"drawCalls", _host.engine().lastDrawCalls()}};
            } else if constexpr (std::is_same_v<T, Counts>) {
                // A snapshot of what is alive now. The nodes take in the stage itself and hidden
                // objects, so the number is at least 1, and the memory is null where /proc gives
                // none.
                reply = {{"nodes", cNode(stage)},
                         {"listeners", plat::cListenerLive()},
                         {"secondListeners", cSecondListener()},
                         {"delayedSeconds", DelayedSeconds::cPending()},
                         {"juggler", _host.engine().juggler().size()},
                         {"particles", plat::ParticlePool::shared()->inUse()},
                         {"textures", AssetBlock::getAllLoadedTexture().size()},
                         {"residentKb", residentKb()}};
            } else if constexpr (std::is_same_v<T, Artifacts>) {
                nlohmann::json artifacts = nlohmann::json::array();
                for (const Kartifact* kartifact : Kartifact::rg()) {
                    nlohmann::json row{{"id", kartifact->id()}, {"owned", kartifact->fCollected()}};
                    // The two casts are independent, so a row can have "uses", "level", both or
                    // neither, by the artifact's type.
                    if (const auto* powered = dynamic_cast<const KartifactPower*>(kartifact)) row["uses"] = powered->cUse();
                    if (const auto* levelled = dynamic_cast<const KartifactLevel*>(kartifact)) row["level"] = levelled->level();
                    artifacts.push_back(std::move(row));
                }
                reply = {{"artifacts", artifacts}};
            } else if constexpr (std::is_same_v<T, Calendar>) {
                nlohmann::json active = nlohmann::json::array();
                for (const Ktimespecial* row : Ktimespecial::rgActive()) active.push_back(row->stid());
                const Ktimespecial* forced = Ktimespecial::ktimespecialOverride();
                reply = {{"active", active},
                         {"forced", forced ? nlohmann::json(forced->stid()) : nlohmann::json()},
                         {"forcedLeft", Ktimespecial::dtickOverrideLeft()},
                         {"redButtonCharged", ArtifactRedButton::RedButton.fCanUse()}};
            } else if constexpr (std::is_same_v<T, EventState>) {
                reply = eventState();
            } else if constexpr (std::is_same_v<T, GotoEvent>) {
                // An empty id is passed on as a null event and is no error; an id that is given
                // but fits no event is refused here before the game is asked.
                Kspecialevent* event = c.id.empty() ? nullptr : Kspecialevent::fromStid(c.id);
                if (!c.id.empty() && !event) reply = {{"error", "no event " + c.id}};
                else reply = resultJson(SpecialEventEntry::gotoEvent(event));
            } else if constexpr (std::is_same_v<T, LeaveEvent>) {
                reply = resultJson(SpecialEventEntry::goHomeFromEvent());
            } else if constexpr (std::is_same_v<T, Clock>) {
                const auto now = TimeHelper::getDateNow();
                if (!now) {
                    reply = {{"error", "the game has no time yet"}};
                } else {
                    // With neither a date nor seconds given, the command just reads the time and
                    // nothing is caught up.
                    if (c.date || c.secondsAdd) {
                        // Read before the clock moves, so both catch-up calls below work from this
                        // same date whatever the steps between them do.
                        const std::optional<double> dateSave = SaveHelper::getDateSave();
                        // A date wins when both are given. Seconds are added to the present time
                        // in milliseconds, so 60 moves it by 60000.
                        TimeHelper::setDateReloaded(c.date ? *c.date : *now + *c.secondsAdd * 1000);
                        // As on a return to the game: the events and the city catch up, a new day begins.
                        for (Kspecialevent* event : Kspecialevent::rg()) event->updateGameOnActivate();
                        TimeHelper::updateGameSinceLastTimeLoaded(dateSave);
                        TimeHelper::onSeconds({}, dateSave);
                    }
                    // Read again and not reused from above, since the time may just have been
                    // moved.
                    const double date = *TimeHelper::getDateNow();
                    reply = {{"date", SaveHelper::dateToText(date)}, {"ms", date}};
                }
            } else if constexpr (std::is_same_v<T, ArtifactGrant>) {
                Kartifact* kartifact = Kartifact::fromID(c.id);
                if (kartifact) kartifact->setCollected();
                reply = kartifact ? nlohmann::json{{"ok", true}, {"owned", kartifact->fCollected()}}
                                  : nlohmann::json{{"error", "no artifact " + c.id}};
            } else if constexpr (std::is_same_v<T, Layout>) {
                plat::layout::Options options;
                options.screen = c.screen.empty() ? "screen" : c.screen;
                options.stage = {0, 0, stage.stageWidth(), stage.stageHeight()};
                const auto view = _host.engine().viewport();
                // The geometric mean of both scales, so 2 and 8 give 4 and equal scales give
                // themselves. The absolute value keeps a mirrored axis from asking for the root of
                // a negative number.
                options.pixelsPerUnit = std::sqrt(std::abs(view.scaleX * view.scaleY));
                // The chain stops at the first part that is missing, so nothing is asked of an
                // absent bar; without a visible bar no area is kept free.
                if (const auto& hud = ScreenMan::spriteUI(); hud && hud->spriteBottomBar() && hud->spriteBottomBar()->isOnStage() &&
                                                             hud->spriteBottomBar()->visible()) {
                    // From where the bar is drawn, which a HUD moved up or down takes along.
                    const double top = hud->spriteBottomBar()->localToGlobal({0, 0}).y;
                    // Keeps free the strip from the bar's top down to the stage's lower edge: on a
                    // stage 720 high with the bar at 640 it is 80 high. The bar itself is handed
                    // along with the area.
                    options.keptFree.push_back({{0, top, stage.stageWidth(), stage.stageHeight() - top}, hud->spriteBottomBar().get(), "bottom bar"});
                }
                nlohmann::json findings = nlohmann::json::array();
                for (const auto& finding : plat::layout::check(stage, options)) findings.push_back(plat::layout::toJson(finding));
                reply = {{"screen", options.screen}, {"findings", findings}};
            } else if constexpr (std::is_same_v<T, StoreState>) {
                plat::StoreTest* store = PayHelper::inst().storeTest();
                // The answer can be chosen on a test store alone, and an empty one leaves the
                // present choice. Words other than confirm and cancel make the purchase fail.
                if (store && !c.answer.empty())
                    store->setAnswer(c.answer == "confirm" ? plat::StoreAnswer::Confirmed
                                     : c.answer == "cancel" ? plat::StoreAnswer::Cancelled
                                                            : plat::StoreAnswer::Failed);
                nlohmann::json pending = nlohmann::json::array();
                for (const plat::StorePurchase& purchase : PayHelper::inst().store().pending())
                    pending.push_back({{"id", purchase.idPurchase}, {"product", purchase.idProduct}});
                // The way back from the enum to the command's words, with "fail" for what is
                // neither confirmed nor cancelled.
                const auto answerOf = [](plat::StoreAnswer answer) {
                    return answer == plat::StoreAnswer::Confirmed ? "confirm" : answer == plat::StoreAnswer::Cancelled ? "cancel" : "fail";
                };
                reply = store ? nlohmann::json{{"store", "test"}, {"answer", answerOf(store->answer())}, {"pending", pending}}
                              : nlohmann::json{{"store", "none"}, {"pending", pending}};
                // Added to the reply and not put in its place, so the pending purchases are told
                // even when the answer could not be set.
                if (!store && !c.answer.empty()) reply["error"] = "the settings chose no test store";
            } else if constexpr (std::is_same_v<T, SaveLock>) {
                // A lock is known by its reason, so releasing it takes the same text it was set
                // with; the reply lists the locks that remain.
                if (c.fHold) SaveHelper::addSaveLock(c.reason);
                else SaveHelper::removeSaveLock(c.reason);
                reply = {{"saveLocks", SaveHelper::rgSaveLock()}};
            } else if constexpr (std::is_same_v<T, Quit>) {
                // The save runs before the reply is written, so a script that reads the ok knows
                // this call has returned.
                _host.saveBeforeExit();
                _out << R"({"ok":true})" << '\n';
                _out.flush();
                // Goes past answer, which would report whether the host has exited; here the
                // session ends in either case.
                return false;
            }
            // The -1 keeps the reply on one line, which is what separates it from the next. Bytes
            // that are not valid UTF-8, which names and texts may hold, are replaced and do not
            // throw.
            return answer(reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        },
        command);
}

// Ends when the input does or when a command returns false. Commands run strictly one after
// another, as the next line is read after the former one has been answered.
void DriverSession::run(std::istream& in) {
    std::string line;
    while (std::getline(in, line)) {
        ParseResult parsed = parseCommand(line);
        // A line that cannot be parsed costs an error reply and not the session.
        if (!parsed.error.empty()) {
            if (!answer(nlohmann::json{{"error", parsed.error}}.dump())) return;
            continue;
        }
        // A line with neither an error nor a command gets no reply, so a script cannot match
        // answers to lines by counting all of them.
        if (!parsed.command) continue;
        if (!execute(*parsed.command)) return;
    }
}

}  // namespace driver
