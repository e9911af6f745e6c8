/*
 * Draws, grants, saves and restores the gifts that altars hold. Each subclass fills _attrb through
 * init in its constructor, so a gift is there before the first trigger, save or load. A trigger
 * grants that gift, reports it and draws the next, while load replaces it only from a usable
 * record. The static casts rely on init and load storing just the one benefit type their class
 * expects.
 */
#include "data/building/AttrBDaily.h"

#include <cmath>

#include "app/LangH.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/Player.h"
#include "data/building/AttrBMultiplier.h"
#include "data/building/AttrBRes.h"
#include "data/building/AttrBStone.h"
#include "data/stones/Kstone.h"
#include "helpers/Dispatcher.h"
#include "platform/core/RandomSource.h"

namespace {

constexpr double cClicksHarvest = 70;

// Priced at the moment of the call: a mining multiplier of 3 gives 70 * 3 = 210.
double valueHarvest() { return cClicksHarvest * Player::inst().multiplierMiningTrue(); }

// A missing key or a value that is not a string reads as empty text instead of throwing, so a
// damaged record reaches the name checks in load.
std::string text(const SaveObject& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void AttrBDaily::trigger() {
    // The granted gift outlives the dispatch even when a listener collects again.
    const std::shared_ptr<AttrB> granted = _attrb;
    // Granting comes before the report, so listeners see the player with the gift already added;
    // drawing comes last, so the next gift is priced after both.
    granted->trigger();
    Dispatcher::dispatch(hub::altarCollect, {.attrb = granted.get()});
    init();
}

std::string AttrBDaily::getStDescriptor() const {
    return _attrb->getStDescriptor() + " " + LS("attrb.daily_random");
}

AttrBDailyRandomHarvest::AttrBDailyRandomHarvest() {
    init();
    // Only the first playerLoaded event reprices the gift, since exchange returns the old flag and
    // sets it in one step. The callback holds this, so the subscription must not outlive the
    // benefit.
    _subLoaded = Dispatcher::listen(hub::playerLoaded, [this] {
        if (std::exchange(_fLoadedSeen, true)) return;
        auto* res = static_cast<AttrBRes*>(_attrb.get());
        res->value = valueHarvest();
    });
}

void AttrBDailyRandomHarvest::setGift(Kresource& kresource, double value) {
    _attrb = std::make_shared<AttrBRes>(&kresource, value);
}

void AttrBDailyRandomHarvest::init() {
    Kresource* kresource = Kresource::random();
    // Some resource is unlocked from the first second of a game; Lumber stands in for a table
    // that has none, so the altar always holds a gift.
    if (!kresource) kresource = &KresourceSupply::Lumber;
    // Coin is priced from the inn instead of by clicks: a total of 900 gives 300. Loading a record
    // prices it by clicks like any other resource.
    if (kresource == &KresourceRefined::Coin) setGift(*kresource, KresourceConfined::InnCoin.getValueCanHarvestTotal() / 3);
    else setGift(*kresource, valueHarvest());
}

// The value written is the one a restart grants, so a saved gift reads back as it was written.
SaveObject AttrBDailyRandomHarvest::save() const {
    // load reads back only the resource name and works out the amount again, so the saved value
    // does not set the gift.
    const auto& res = static_cast<const AttrBRes&>(*_attrb);
    return {{"kresource", res.kresource.getName()}, {"value", valueHarvest()}};
}

void AttrBDailyRandomHarvest::load(const SaveObject& record) {
    if (Kresource* kresource = Kresource::fromName(text(record, "kresource"))) setGift(*kresource, valueHarvest());
}

AttrBDailyRandomMultiplier::AttrBDailyRandomMultiplier(double percent) : _percent(percent) { init(); }

// Each test draws a new number, so the chances multiply: mining gets 0.7 * 0.6 = 0.42 and refining
// 0.7 * 0.4 * 0.9 = 0.252.
void AttrBDailyRandomMultiplier::init() {
    // Chances 0.3 building, 0.42 mining, 0.252 refining, 0.028 experience.
    if (plat::RandomSource::unit() < 0.3) _attrb = std::make_shared<AttrBMultiplierBuild>(_percent);
    else if (plat::RandomSource::unit() < 0.6) _attrb = std::make_shared<AttrBMultiplierMine>(_percent);
    else if (plat::RandomSource::unit() < 0.9) _attrb = std::make_shared<AttrBMultiplierRefine>(_percent);
    else _attrb = std::make_shared<AttrBMultiplierXP>(1.1);
}

SaveObject AttrBDailyRandomMultiplier::save() const {
    const AttrB* gift = _attrb.get();
    std::string type = "xp";
    if (dynamic_cast<const AttrBMultiplierBuild*>(gift)) type = "build";
    else if (dynamic_cast<const AttrBMultiplierMine*>(gift)) type = "mine";
    else if (dynamic_cast<const AttrBMultiplierRefine*>(gift)) type = "refine";
    return {{"type", type}, {"percent", _percent}};
}

void AttrBDailyRandomMultiplier::load(const SaveObject& record) {
    const std::string type = text(record, "type");
    // Experience has a fixed factor, so its record is accepted without looking at percent, and
    // _percent stays as it was.
    if (type == "xp") {
        _attrb = std::make_shared<AttrBMultiplierXP>(1.1);
        return;
    }
    const auto it = record.find("percent");
    // A factor below 1 would take from the player; such a record is not a gift.
    if (it == record.end() || !it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 1) return;
    const double percent = it->get<double>();
    // The type is checked before _percent changes, so a rejected record leaves both the gift and
    // the later draws alone.
    if (type != "build" && type != "mine" && type != "refine") return;
    // Kept for later draws too: after a record with 1.25, the next building, mining or refining
    // gift also uses 1.25.
    _percent = percent;
    if (type == "build") _attrb = std::make_shared<AttrBMultiplierBuild>(percent);
    else if (type == "mine") _attrb = std::make_shared<AttrBMultiplierMine>(percent);
    else if (type == "refine") _attrb = std::make_shared<AttrBMultiplierRefine>(percent);
}

AttrBDailyRandomStone::AttrBDailyRandomStone() { init(); }

void AttrBDailyRandomStone::init() { _attrb = std::make_shared<AttrBStone>(KstoneOther::Gem, 1); }

SaveObject AttrBDailyRandomStone::save() const {
    return {{"kstone", static_cast<const AttrBStone&>(*_attrb).kstone().name()}};
}

// A record may name a stone other than Gem; that gift lasts until the next init, which returns to
// one Gem.
void AttrBDailyRandomStone::load(const SaveObject& record) {
    if (Kstone* kstone = Kstone::fromName(text(record, "kstone"))) _attrb = std::make_shared<AttrBStone>(*kstone, 1);
}
