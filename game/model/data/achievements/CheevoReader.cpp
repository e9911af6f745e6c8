/*
 * Turns the achievement list from XML into Cheevo objects, and refuses the whole list at the first
 * bad row. read() walks the rows and hands each condition and reward element to build(), which
 * finds its type in one of two tables. The table row names the fields the element may have and
 * holds the function that makes the object from them. Fields gives that function its checked
 * values, and each problem on the way is thrown as a CheevoListError, to which read() adds the
 * row's number and name.
 */
#include "data/achievements/CheevoReader.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <pugixml.hpp>

#include "data/KgenStat.h"
#include "data/Kmultipliercat.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceSupply.h"
#include "data/NewGamePlus.h"
#include "data/achievements/Cheevo.h"
#include "data/achievements/ConditionKinds.h"
#include "data/artifacts/Kartifact.h"
#include "data/building/AttrBArtifact.h"
#include "data/building/AttrBBlueprint.h"
#include "data/building/AttrBGenStat.h"
#include "data/building/AttrBLevelUp.h"
#include "data/building/AttrBMaps.h"
#include "data/building/AttrBMine.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrBRes.h"
#include "data/building/AttrBStone.h"
#include "data/building/AttrBTreasure.h"
#include "data/building/AttrbShipExploreMax.h"
#include "data/building/Kbuildable.h"
#include "data/building/Kbuildcat.h"
#include "data/city/Kcity.h"
#include "data/daily/AttrBDailyReward.h"
#include "data/stones/Kstone.h"
#include "data/treasure/Ktreasure.h"
#include "helpers/Event.h"

namespace {

// The largest amount a row may name: far above any target or reward the game needs, far below
// where copies for the highest new-game-plus level would leave the finite numbers.
constexpr double kAmountMax = 1e15;
// Cap for counts. It fits an int, so the cast in Fields::integer() can't overflow with it.
constexpr double kCountMax = 1e6;

// A field's number: decimal, finite and within its bounds.
double parseNumber(const std::string& st, const char* name, double min, double max) {
    // from_chars() ignores the locale and takes no leading blank or plus sign. It stops at the
    // first character it can't use, so "12abc" ends before the "a" and is refused because the end
    // was not reached. It also accepts "inf" and "nan", which the finite check turns away.
    double value = 0;
    const auto [end, error] = std::from_chars(st.data(), st.data() + st.size(), value);
    if (st.empty() || error != std::errc() || end != st.data() + st.size() || !std::isfinite(value))
        throw CheevoListError(std::string(name) + " is no number: " + st);
    // Both bounds are themselves allowed.
    if (value < min || value > max) throw CheevoListError(std::string(name) + " is out of bounds: " + st);
    return value;
}

// The fields of one condition or reward element, read by name.
class Fields {
public:
    // Checks the element's children before a value is read, so a misspelt optional field is an
    // error and does not quietly become its default.
    Fields(const pugi::xml_node& node, const std::set<std::string>& allowed) : _node(node) {
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) {
                // Blank text between the fields is mere layout and is passed over; other text
                // directly in the element is refused.
                if (child.type() == pugi::node_pcdata && std::string(child.value()).find_first_not_of(" \t\r\n") != std::string::npos)
                    throw CheevoListError("text outside a field");
                continue;
            }
            if (!allowed.count(child.name())) throw CheevoListError(std::string("unknown field ") + child.name());
        }
    }

    bool has(const char* name) const { return _node.child(name); }
    // child() gives the first element of that name, and an absent one reads as empty text.
    std::string text(const char* name) const { return _node.child(name).text().get(); }

    // The fallback stands for an absent field only, and is returned without the bounds check. A
    // field that is present but empty goes to parseNumber() and is refused.
    double number(const char* name, double min, double max, double fallback = 0) const {
        return has(name) ? parseNumber(text(name), name, min, max) : fallback;
    }
    // An amount left out is 0.
    double amount(const char* name) const { return number(name, 0, kAmountMax); }
    int integer(const char* name, double min, double max, double fallback = 0) const {
        // The bounds are checked before the fraction is cut off towards zero: with a minimum of 1,
        // "2.9" gives 2 and "0.5" is refused.
        return static_cast<int>(std::trunc(number(name, min, max, fallback)));
    }
    // Only the exact text "true" is true. "True" or "1" gives false, even where the fallback is
    // true.
    bool flag(const char* name, bool fallback = false) const { return has(name) ? text(name) == "true" : fallback; }

    // Looks a name up and gives a reference, so the makers never handle a null kind. The lookup
    // has to return null for a name it doesn't know.
    template <class Kind, class Lookup>
    Kind& kind(const char* name, Lookup lookup) const {
        Kind* found = lookup(text(name));
        if (!found) throw CheevoListError(std::string(name) + " names no kind: " + text(name));
        return *found;
    }
    // Null means that the field was left out. A name that is present but unknown still throws,
    // through kind().
    template <class Kind, class Lookup>
    Kind* optionalKind(const char* name, Lookup lookup) const {
        return has(name) ? &kind<Kind>(name, lookup) : nullptr;
    }

private:
    // A handle into the document, not a copy, so the document must outlive this object.
    pugi::xml_node _node;
};

// None counts as no match, so kind() refuses it wherever this lookup is used. The Mine reward,
// which may name None, tests for it beforehand.
Kresource* resource(const std::string& name) {
    Kresource* kresource = Kresource::fromName(name);
    return kresource == &Kresource::None ? nullptr : kresource;
}
// A resource of another class casts to null, so a row that needs a confined resource refuses a
// plain one. supply() works the same way.
KresourceConfined* confined(const std::string& name) { return dynamic_cast<KresourceConfined*>(resource(name)); }
KresourceSupply* supply(const std::string& name) { return dynamic_cast<KresourceSupply*>(resource(name)); }
KgenStat* genstat(const std::string& name) { return KgenStat::fromName(name); }
Kbuildable* buildable(const std::string& name) { return Kbuildable::fromName(name); }
Kstone* stone(const std::string& name) { return Kstone::fromName(name); }
Kcity* city(const std::string& name) { return Kcity::fromName(name); }
const Kmultipliercat* multcat(const std::string& name) { return Kmultipliercat::fromName(name); }
const Kbuildcat* buildcat(const std::string& name) { return Kbuildcat::fromString(name); }
Ktreasure* treasure(const std::string& name) {
    for (Ktreasure* ktreasure : Ktreasure::rg())
        if (ktreasure->name == name) return ktreasure;
    return nullptr;
}
Kartifact* artifact(const std::string& id) { return Kartifact::fromID(id); }

using MakeCondition = std::function<std::shared_ptr<Condition>(const Fields&)>;
using MakeReward = std::function<std::shared_ptr<AttrB>(const Fields&)>;

// One table entry: the field names its element may contain, and the function that makes the
// object. A field that the function reads but the set lacks could never be given, as Fields would
// refuse it.
template <class Make>
struct Row {
    std::set<std::string> fields;
    Make make;
};

// Shared by the rows that wait for a single named event. They differ just in the event, the text
// and the two flags handed on here.
std::shared_ptr<Condition> moment(const char* event, const char* text, bool fLasting, bool fCopies) {
    return std::make_shared<ConditionMoment>(event, text, fLasting, fCopies);
}

// Maps the type attribute of a condition element to its row. The table is built on the first call
// and kept, while the kinds are looked up each time a maker runs, so they need to exist when a
// list is read.
const std::map<std::string, Row<MakeCondition>>& conditionTable() {
    using F = const Fields&;
    static const std::map<std::string, Row<MakeCondition>> table{
        {"Resource", {{"kresource", "value"}, [](F f) {
             return std::make_shared<ConditionResource>(f.kind<Kresource>("kresource", resource), f.amount("value"));
         }}},
        {"ResourceUse", {{"kresource", "value"}, [](F f) {
             return std::make_shared<ConditionResourceUse>(f.kind<Kresource>("kresource", resource), f.amount("value"));
         }}},
        {"Confined", {{"kresource", "value"}, [](F f) {
             return std::make_shared<ConditionConfined>(f.kind<KresourceConfined>("kresource", confined), f.amount("value"));
         }}},
        {"Supply", {{"kresource", "value"}, [](F f) {
             return std::make_shared<ConditionSupply>(f.kind<KresourceSupply>("kresource", supply), f.amount("value"));
         }}},
        {"Worker", {{"pop", "kbuildable"}, [](F f) {
             // Without a kbuildable the condition gets null in its place.
             return std::make_shared<ConditionWorker>(f.amount("pop"), f.optionalKind<Kbuildable>("kbuildable", buildable));
         }}},
        {"BuildLevel", {{"level", "kbuildcat", "cNeeded"}, [](F f) {
             // cNeeded is -1 when left out, and its lower bound lets a list write -1 as well.
             return std::make_shared<ConditionBuildLevel>(f.integer("level", 0, 1000),
                                                         f.optionalKind<const Kbuildcat>("kbuildcat", buildcat),
                                                         f.integer("cNeeded", -1, kCountMax, -1));
         }}},
        {"ShipSail", {{"value"}, [](F f) { return std::make_shared<ConditionShipSail>(f.integer("value", 1, 1000)); }}},
        {"GenStat", {{"kgenstat", "value"}, [](F f) {
             return std::make_shared<ConditionGenStat>(f.kind<KgenStat>("kgenstat", genstat), f.amount("value"));
         }}},
        {"Multiplier", {{"value", "type"}, [](F f) {
             return std::make_shared<ConditionMultiplier>(f.amount("value"), f.kind<const Kmultipliercat>("type", multcat));
         }}},
        {"Levelup", {{"level", "fPlus"}, [](F f) {
             // fPlus is true unless the list says otherwise, unlike most flags here, which start
             // as false.
             return std::make_shared<ConditionLevelup>(f.integer("level", 0, kCountMax), f.flag("fPlus", true));
         }}},
        {"Stone", {{"kstone", "count"}, [](F f) {
             return std::make_shared<ConditionStoneUse>(f.kind<Kstone>("kstone", stone), f.integer("count", 1, kCountMax));
         }}},
        {"TreasureOpen", {{"value"}, [](F f) {
             // Read with number() and not integer(), so a fraction is kept, and the cap is the one
             // for counts.
             return std::make_shared<ConditionTreasureOpen>(f.number("value", 0, kCountMax));
         }}},
        {"ShipClick", {{"value"}, [](F f) {
             return std::make_shared<ConditionClickShip>(f.number("value", 0, kCountMax));
         }}},
        {"MineDeplete", {{"value"}, [](F f) {
             return std::make_shared<ConditionMineDeplete>(f.number("value", 0, kCountMax));
         }}},
        {"Blueprint", {{"value"}, [](F f) {
             // The lower bound is -1 here, where the neighbouring rows start at 0.
             return std::make_shared<ConditionBlueprint>(f.number("value", -1, kCountMax));
         }}},
        {"CityFind", {{"count", "kcity"}, [](F f) {
             return std::make_shared<ConditionCityFind>(f.integer("count", 0, kCountMax), f.optionalKind<Kcity>("kcity", city));
         }}},
        {"GemTrade", {{"value"}, [](F f) {
             return std::make_shared<ConditionGemTrade>(f.integer("value", 0, kCountMax));
         }}},
        {"SellGoods", {{"value"}, [](F f) { return std::make_shared<ConditionSellGoods>(f.amount("value")); }}},
        {"Building", {{"kbuildable", "level", "count", "fWhilePlaying"}, [](F f) {
             // With all fields left out this is no kind, level 0, a count of 1 and fWhilePlaying
             // true.
             return std::make_shared<ConditionBuilding>(f.optionalKind<Kbuildable>("kbuildable", buildable),
                                                        f.integer("level", 0, 1000), f.integer("count", 1, kCountMax, 1),
                                                        f.flag("fWhilePlaying", true));
         }}},
        {"BuildCat", {{"kbuildcat", "finish"}, [](F f) {
             return std::make_shared<ConditionBuildCat>(f.kind<const Kbuildcat>("kbuildcat", buildcat), f.flag("finish"));
         }}},
        {"Time", {{"days", "hours", "minutes", "fPlayed"}, [](F f) {
             // Each part has its own bound and is 0 when left out, so an hour and a half can be
             // given as minutes 90 alone.
             return std::make_shared<ConditionTime>(f.integer("days", 0, 10000), f.integer("hours", 0, 10000),
                                                    f.integer("minutes", 0, 100000), f.flag("fPlayed"));
         }}},
        {"Tutorial", {{}, [](F) { return std::make_shared<ConditionTutorial>(); }}},
        {"ExploreDist", {{"meters"}, [](F f) { return std::make_shared<ConditionExploreDist>(f.amount("meters")); }}},
        {"SellValue", {{"value", "kresource"}, [](F f) {
             return std::make_shared<ConditionSellValue>(f.amount("value"), f.optionalKind<Kresource>("kresource", resource));
         }}},
        {"Bank", {{"kresource", "value"}, [](F f) {
             return std::make_shared<ConditionBank>(f.optionalKind<Kresource>("kresource", resource), f.amount("value"));
         }}},
        {"AltarResource", {{"kresource"}, [](F f) {
             // The three altar rows make the same class. The gift says which of the last three
             // arguments carries the choice; the other two stay null or empty.
             return std::make_shared<ConditionAltar>(ConditionAltar::Gift::Resource, &f.kind<Kresource>("kresource", resource),
                                                     "", nullptr);
         }}},
        {"AltarStone", {{"kstonecat"}, [](F f) {
             const std::string cat = f.text("kstonecat");
             // The family is handed on as plain text with no lookup to vouch for it, so its exact
             // spelling is checked here.
             if (cat != "Stamina" && cat != "Power" && cat != "Other") throw CheevoListError("kstonecat names no family: " + cat);
             return std::make_shared<ConditionAltar>(ConditionAltar::Gift::Stone, nullptr, cat, nullptr);
         }}},
        {"AltarMultiplier", {{"kmultcat"}, [](F f) {
             return std::make_shared<ConditionAltar>(ConditionAltar::Gift::Multiplier, nullptr, "",
                                                     &f.kind<const Kmultipliercat>("kmultcat", multcat));
         }}},
        {"Casino", {{}, [](F) { return moment("casino_loot", "cheevo.condition.casino", false, true); }}},
        {"MineFind", {{}, [](F) { return moment("mine_find", "cheevo.condition.minefind", true, true); }}},
        {"WorkerManage", {{}, [](F) { return moment("worker_manage", "cheevo.condition.workermanage", true, false); }}},
        {"TreasureInTreasure", {{}, [](F) {
             // An empty field set means that no child element is allowed in a condition of this
             // type.
             return moment("treasure_in_treasure", "cheevo.condition.treasure_in_treasure", false, false);
         }}},
        {"Music", {{}, [](F) { return moment("music_switch", "cheevo.condition.music", true, false); }}},
        {"ClickGems", {{}, [](F) { return moment("ClickMoreGems", "cheevo.condition.clickgems", false, false); }}},
        {"StartShip", {{}, [](F) {
             // This row and OtherGame pass the wording itself, line break included, where the
             // other moments pass a key such as "cheevo.condition.music".
             return moment("start_ship_goods", "Start Shipping Resources.\nClick \"Ship Goods\" on a Ship screen", true, false);
         }}},
        {"OtherGame", {{}, [](F) {
             return moment("other_games", "Get another game on the 'Other Games'\ndialogue on the Home Screen", true, false);
         }}},
    };
    return table;
}

// The counterpart of conditionTable() for reward elements. A type name may stand in both tables,
// as "Resource" and "Stone" do, since build() is told which one to search.
const std::map<std::string, Row<MakeReward>>& rewardTable() {
    using F = const Fields&;
    // The four multiplier rows take percent from 1 to 10 and hand it on unchanged. It is written
    // like the daily quest's 1.05, so 0.05 would be refused.
    static const std::map<std::string, Row<MakeReward>> table{
        {"Resource", {{"kresource", "value"}, [](F f) {
             return std::make_shared<AttrBRes>(&f.kind<Kresource>("kresource", resource), f.amount("value"));
         }}},
        {"Blueprint", {{}, [](F) { return std::make_shared<AttrBBlueprint>(); }}},
        {"GenStat", {{"kgenstat", "value"}, [](F f) {
             return std::make_shared<AttrBGenStat>(f.kind<KgenStat>("kgenstat", genstat), f.amount("value"));
         }}},
        {"Map", {{"meters"}, [](F f) {
             // Read for its check alone: a malformed or too large number stops the list, but the
             // value has no effect on the reward.
             f.amount("meters");
             return std::make_shared<AttrBMaps>(1);
         }}},
        {"Mine", {{"kresource", "value"}, [](F f) {
             // None is picked by its text before the lookup, because resource() turns it into null
             // and kind() would then throw.
             Kresource& kresource = f.text("kresource") == "None" ? Kresource::None : f.kind<Kresource>("kresource", resource);
             return std::make_shared<AttrBMine>(kresource, f.number("value", 1, kAmountMax));
         }}},
        {"Stone", {{"kstone", "value"}, [](F f) {
             // The value may be left out and is then 1.
             return std::make_shared<AttrBStone>(f.kind<Kstone>("kstone", stone), f.integer("value", 1, 1000, 1));
         }}},
        {"LevelBonus", {{}, [](F) { return std::make_shared<AttrBLevelUp>(); }}},
        {"Treasure", {{"ktreasure"}, [](F f) {
             return std::make_shared<AttrBTreasure>(f.kind<Ktreasure>("ktreasure", treasure));
         }}},
        {"MaxExplore", {{"dtick"}, [](F f) {
             // The upper bound is 30 days in milliseconds, 2,592,000,000. That is more than a
             // 32-bit int can hold, so the 30.0 keeps the product a double.
             return std::make_shared<AttrbShipExploreMax>(f.number("dtick", 1, 30.0 * 86'400'000));
         }}},
        {"MultiplierRefine", {{"percent"}, [](F f) { return std::make_shared<AttrBMultiplierRefine>(f.number("percent", 1, 10)); }}},
        {"MultiplierMine", {{"percent"}, [](F f) { return std::make_shared<AttrBMultiplierMine>(f.number("percent", 1, 10)); }}},
        {"MultiplierBuild", {{"percent"}, [](F f) { return std::make_shared<AttrBMultiplierBuild>(f.number("percent", 1, 10)); }}},
        {"MultiplierXP", {{"percent"}, [](F f) { return std::make_shared<AttrBMultiplierXP>(f.number("percent", 1, 10)); }}},
        {"DailyReward", {{"level", "fPermanent"}, [](F f) {
             // Left empty, the element means level 1 and not permanent.
             return std::make_shared<AttrBDailyReward>(f.integer("level", 1, 10, 1), f.flag("fPermanent"));
         }}},
        {"Artifact", {{"kartifact"}, [](F f) {
             return std::make_shared<AttrBArtifact>(f.kind<Kartifact>("kartifact", artifact));
         }}},
    };
    return table;
}

// Makes one condition or reward, depending on the table it is given. The text in what serves the
// error message only.
template <class Make>
auto build(const std::map<std::string, Row<Make>>& table, const pugi::xml_node& node, const char* what) {
    const std::string type = node.attribute("type").value();
    const auto row = table.find(type);
    if (row == table.end()) throw CheevoListError(std::string("unknown ") + what + " type \"" + type + "\"");
    // The Fields object is made first, so unknown fields are refused before the maker runs. It is
    // a temporary that ends with this statement, so a maker must not keep a reference to it.
    return row->second.make(Fields(node, row->second.fields));
}

}  // namespace

std::vector<std::unique_ptr<Cheevo>> CheevoReader::read(const pugi::xml_document& doc) {
    const pugi::xml_node root = doc.document_element();
    // An empty document has a root without a name and is refused here too.
    if (std::string(root.name()) != "data") throw CheevoListError("the root is not data");
    std::vector<std::unique_ptr<Cheevo>> rg;
    int iRow = 0;
    for (const pugi::xml_node& node : root.children()) {
        if (node.type() != pugi::node_element) continue;
        // Counts elements from 1, including rows that make no achievement, so the number in an
        // error is the element's place in the document. Comments and text don't count.
        ++iRow;
        // Read outside the try block so that both handlers can put it in their message.
        const std::string name = node.attribute("name").value();
        try {
            if (std::string(node.name()) != "cheevo") throw CheevoListError(std::string("unknown element ") + node.name());
            // The plus sign is kept for new-game-plus copies: makeCheevoPlus() adds the level's
            // suffix to the name, and nameDisplay() strips each plus again.
            if (name.empty() || name.find('+') != std::string::npos) throw CheevoListError("no name, or a plus in it");
            std::shared_ptr<Condition> condition;
            Cheevo::RgAttrB rgattrB;
            int iNGP = 0;
            for (const pugi::xml_node& child : node.children()) {
                if (child.type() != pugi::node_element) continue;
                const std::string element = child.name();
                if (element == "condition") {
                    // Conditions don't add up, so a second one is an error, while rewards may
                    // repeat and are kept in document order.
                    if (condition) throw CheevoListError("a second condition");
                    condition = build(conditionTable(), child, "condition");
                } else if (element == "reward") {
                    rgattrB.push_back(build(rewardTable(), child, "reward"));
                } else if (element == "iNGP") {
                    // Unlike the fields of a condition, a present iNGP must hold a number. Without
                    // the element it stays 0.
                    iNGP = static_cast<int>(parseNumber(child.text().get(), "iNGP", 0, NewGamePlus::kLevelMax));
                } else {
                    throw CheevoListError("unknown element " + element);
                }
            }
            // Checked before the rewards, so a row that is about to be skipped must still have a
            // valid condition.
            if (!condition) throw CheevoListError("no condition");
            // A row without rewards has nothing to collect, and makes no achievement.
            if (rgattrB.empty()) continue;
            // The list describes the base game, so the level is 0. The row's iNGP becomes the
            // minimum level instead.
            rg.push_back(std::make_unique<Cheevo>(name, std::move(condition), std::move(rgattrB), 0, iNGP));
        } catch (const CheevoListError& error) {
            // Thrown from a handler, so the one below doesn't catch it. It leaves read(), and the
            // achievements made so far are freed with the vector.
            throw CheevoListError("achievement " + std::to_string(iRow) + " (\"" + name + "\"): " + error.what());
        } catch (const std::exception& error) {
            // Errors from the constructors and the library become the same type, so a caller meets
            // one kind of error for a bad row.
            throw CheevoListError("achievement " + std::to_string(iRow) + " (\"" + name + "\"): " + error.what());
        }
    }
    // Also reached when each row was skipped for having no rewards.
    if (rg.empty()) throw CheevoListError("no achievements");
    return rg;
}
