// A monster's record, its world steps, its reset and its fighters' work while the player was away.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "data/Kresource.h"
#include "data/SaveFields.h"
#include "data/building/AttrCRes.h"
#include "helpers/ClickHelper.h"
#include "helpers/EventStrings.h"
#include "helpers/Rndm.h"
#include "special/halloween/ClickModifier.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterEvent.h"
#include "special/halloween/MonsterOfflineRolls.h"
#include "special/halloween/MonsterRandom.h"
#include "special/halloween/UpgradeItemShieldBreak.h"
#include "special/halloween/WorkerTypeHalloween.h"

namespace {

constexpr const char* kClickMods = "rgclickmod";
constexpr const char* kUpgrades = "rgupgrade";
constexpr const char* kUpgradesOfClickMod = "rgupgradeitem";
constexpr double kSeedOfflineMax = 16'777'215;
// The Skeleton's world Shield Break: half the armor a level, from 1,000 Bones, twice that a level.
constexpr double kShieldBreakFactor = 0.5;
constexpr double kShieldBreakCostStart = 1'000;
constexpr double kShieldBreakCostFactor = 2;

constexpr std::array<Kmonster::WorldLook, 9> kWorldLooks = {{
    {"Red ", "#FF0000"},
    {"Gold ", "#FFD700"},
    {"Purple ", "#FF00FF"},
    {"Black ", "#000000"},
    {"Emerald ", "#50C878"},
    {"Royal ", "#7851A9"},
    {"Ruby ", "#E0115F"},
    {"Diamond ", "#B9F2FF"},
    {"Muddy ", "#8B4513"},
}};

void scalePrices(const UpgradeItem& upgradeitem) {
    for (const auto& cost : upgradeitem.rgattrcRes()) cost->setValue(cost->value() * Kmonster::MULTIPLY_WORLD);
}

bool fHas(const SaveObject& record, const char* key) { return record.find(key) != record.end(); }

}  // namespace

std::vector<ResVal>& Kmonster::rgresvalStatic() {
    static std::vector<ResVal> rgresval;
    return rgresval;
}

std::optional<Kmonster::WorldLook> Kmonster::worldLook(int iworld) {
    if (iworld < 1 || iworld > static_cast<int>(kWorldLooks.size())) return std::nullopt;
    return kWorldLooks[static_cast<std::size_t>(iworld - 1)];
}

// The record's keys of one value each, in the order they are written; load reads them itself,
// in the order their meanings build on each other.
const SaveFields<Kmonster>& Kmonster::fields() {
    using F = SaveFields<Kmonster>;
    auto withHp = [](auto value) {
        return [value](const Kmonster& m) -> std::optional<double> {
            if (!(m._hpStart > 0)) return std::nullopt;
            return value(m);
        };
    };
    F::Field percentHp = F::number("percentHp", withHp([](const Kmonster& m) { return m._hpCurrent / m._hpStart; }), nullptr)
                             .atLeast(0);
    percentHp.max = 1;
    static const F table({
        F::number("oneinRareRes", &Kmonster::oneinRareRes, nullptr).in(SaveGroup::Multiplier).atLeast(1).nullRefused(),
        F::flag("fLocked", &Kmonster::fLocked, nullptr),
        F::flag("fSeen", [](const Kmonster& m) { return m.fSeen; }, nullptr),
        F::flag("fCollected", &Kmonster::fCollected, nullptr),
        F::integer("cRegenCurrent", 0, cRegenMax, [](const Kmonster& m) { return m._cRegenCurrent; }, nullptr),
        F::number("multiplierClick", &Kmonster::multiplierClickTrue, nullptr).in(SaveGroup::Multiplier).nullRefused(),
        F::number("multiplierWorker", [](const Kmonster& m) { return m._multiplierWorker; }, nullptr)
            .in(SaveGroup::Multiplier)
            .nullRefused(),
        F::number("hpCurrent", withHp([](const Kmonster& m) { return m._hpCurrent; }), nullptr).in(SaveGroup::Amount),
        std::move(percentHp),
    });
    return table;
}

SaveObject Kmonster::getObjectSave() const {
    SaveObject record = fields().write(*this);
    if (!fCthulhu()) {
        SaveObject rgclickmod = SaveObject::array();
        for (const auto& clickmod : _rgclickmodOwn) rgclickmod.push_back(clickmod->getObjectSave());
        record[kClickMods] = std::move(rgclickmod);
    }
    SaveObject rgupgrade = SaveObject::array();
    for (const auto& upgradeitem : _rgupgradeitemOwn) rgupgrade.push_back(upgradeitem->getObjectSave());
    record[kUpgrades] = std::move(rgupgrade);
    return record;
}

std::string Kmonster::checkObject(const SaveObject& record) const {
    if (std::string why = fields().check(record); !why.empty()) return why;
    if (!fCthulhu() && fHas(record, kClickMods)) {
        if (std::string why = checkClickMods(record.at(kClickMods)); !why.empty()) return std::string(kClickMods) + " " + why;
    }
    // Every entry: the Skeleton's own upgrades grow by its Shield Break once the worlds are applied.
    if (fHas(record, kUpgrades))
        return UpgradeItem::checkList(record.at(kUpgrades), std::numeric_limits<std::size_t>::max(), kUpgrades);
    return {};
}

std::string Kmonster::checkClickMods(const SaveObject& rgrecord) const {
    if (!rgrecord.is_array()) return "is not a list";
    for (std::size_t i = 0; i < std::min(rgrecord.size(), _rgclickmodOwn.size()); ++i) {
        const SaveObject& record = rgrecord[i];
        // The mini game's upgrades are made when the event binds the monster: every entry is checked.
        if (record.is_object() && fHas(record, kUpgradesOfClickMod)) {
            const std::string why = UpgradeItem::checkList(record.at(kUpgradesOfClickMod),
                                                           std::numeric_limits<std::size_t>::max(), kUpgradesOfClickMod);
            if (!why.empty()) return std::to_string(i) + ": " + why;
        }
        if (std::string why = _rgclickmodOwn[i]->checkObject(record); !why.empty()) return std::to_string(i) + ": " + why;
    }
    return {};
}

void Kmonster::load(const SaveObject& record) {
    if (fHas(record, "oneinRareRes")) _oneinRareRes = record.at("oneinRareRes").get<double>();
    if (fHas(record, "fLocked")) _fLocked = record.at("fLocked").get<bool>();
    if (fHas(record, "multiplierClick")) {
        _multiplierClick = record.at("multiplierClick").get<double>();
        if (fHas(record, "multiplierWorker")) _multiplierWorker = record.at("multiplierWorker").get<double>();
    }
    if (fHas(record, "fSeen")) fSeen = record.at("fSeen").get<bool>();
    if (fHas(record, "fCollected")) _fCollected = record.at("fCollected").get<bool>();
    if (_hpStart > 0) loadHp(record);
    if (!fCthulhu() && fHas(record, kClickMods)) {
        const SaveObject& rgrecord = record.at(kClickMods);
        for (std::size_t i = 0; i < std::min(rgrecord.size(), _rgclickmodOwn.size()); ++i)
            _rgclickmodOwn[i]->load(rgrecord[i]);
    }
    if (fHas(record, kUpgrades)) UpgradeItem::loadList(record.at(kUpgrades), _rgupgradeitemOwn, true);
    dispatch(EVENT_CHANGE);
    dispatch(EventStrings::UPDATE_VIEW);
}

void Kmonster::loadHp(const SaveObject& record) {
    if (fHasRegen() && fHas(record, "cRegenCurrent")) {
        // One past the last regeneration is out of play; a larger count is no more than that.
        _cRegenCurrent = std::min(record.at("cRegenCurrent").get<double>(), _cRegenTimes + 1);
        // The regenerations are the boss's strength: its total and raw armor follow from their
        // count (the Shield Break levels loaded after halve the armor again).
        _hpStart = _row.hp * std::pow(_multiplierHpRegen, _cRegenCurrent);
        _valueArmor = _row.valueArmor * std::pow(_multiplierArmorRegen, _cRegenCurrent);
    }
    if (fHas(record, "percentHp")) {
        const SaveObject& percent = record.at("percentHp");
        // A share that was no number was saved as null: the monster is whole.
        const double share = percent.is_number() ? percent.get<double>() : 1;
        _hpCurrent = (std::isfinite(share) ? share : 1) * _hpStart;
    } else if (fHas(record, "hpCurrent")) {
        _hpCurrent = std::min(_hpStart, SaveFields<Kmonster>::amount(record.at("hpCurrent")));
    }
    if (_fLocked) _hpCurrent = _hpStart;
}

void Kmonster::reset(bool fCompleteErase) {
    removeWorkers(true);
    if (fCompleteErase) {
        _oneinRareRes = BASE_RARE_RES;
        _name = _row.name;
        _color = _row.color;
        _multiplierClick = 1;
        _multiplierWorker = 1;
        _cRegenCurrent = 0;
        // The Skeleton's Shield Break is the worlds' gift, which the world steps that follow give
        // again; the other monsters' are the event's for good.
        if (this == &Skeleton()) _rgupgradeitemOwn.clear();
    }
    _fCollected = false;
    _fNeedsRegen = false;
    _valueArmor = _row.valueArmor;
    _hpStart = _row.hp;
    _hpCurrent = _hpStart;
    _subTimerFighters.reset();
    if (this != &Skeleton()) _fLocked = true;
    for (const auto& clickmod : _rgclickmodOwn) clickmod->reset();
    for (const auto& upgradeitem : _rgupgradeitemOwn) upgradeitem->reset();
    if (fCompleteErase) fSeen = false;
    if (_event) setKresource(*_event, *_kresource, _kresourceSpecial);
    dispatch(EVENT_CHANGE);
}

void Kmonster::updateValuesWorldOnce(int iworld) {
    if (fSolo()) return;
    if (const auto look = worldLook(iworld)) {
        _color = look->color;
        _name = std::string(look->prefix) + std::string(_row.name);
    }
    const bool fShieldBreak = std::any_of(_rgupgradeitemOwn.begin(), _rgupgradeitemOwn.end(), [](const auto& upgradeitem) {
        return dynamic_cast<const UpgradeItemShieldBreak*>(upgradeitem.get()) != nullptr;
    });
    if (this == &Skeleton() && iworld > 0 && !fShieldBreak) {
        auto shieldbreak = std::make_unique<UpgradeItemShieldBreak>(*this, kShieldBreakFactor, kShieldBreakCostStart,
                                                                    kShieldBreakCostFactor);
        if (_kresource) shieldbreak->bindToMonster(*_kresource);
        _rgupgradeitemOwn.insert(_rgupgradeitemOwn.begin(), std::move(shieldbreak));
    }
    dispatch(EventStrings::UPDATE_VIEW);
}

void Kmonster::updateValuesWorldLoop() {
    if (fSolo()) return;
    _valueArmor *= MULTIPLY_WORLD_ARMOR;
    _hpCurrent *= MULTIPLY_WORLD;
    _hpStart *= MULTIPLY_WORLD;
    for (const auto& upgradeitem : _rgupgradeitemOwn) scalePrices(*upgradeitem);
    // A Cthulhu's mini games are its owners', scaled with them.
    if (!fCthulhu())
        for (const auto& clickmod : _rgclickmodOwn)
            for (const auto& upgradeitem : clickmod->getRgUpgradeItem()) scalePrices(*upgradeitem);
    dispatch(EventStrings::UPDATE_VIEW);
}

void Kmonster::updateSinceSave(double, double secondsLastSave) {
    if (!fSeen) return;
    // A save time later than now is no time away.
    const double seconds = secondsLastSave > 0 ? std::floor(secondsLastSave) : 0;
    // A fall takes the fighters off, which ends the stretch after the fighter that dealt it.
    for (std::size_t i = 0; i < _rgworker.size(); ++i) {
        double value = fighter(i).dworkSec() * seconds;
        if (fHasHP()) value = removeHp(value);
        std::vector<ResVal> loot{ResVal(_kresource->getName(), value)};
        if (!fSolo()) {
            event().addResourceFighter(value);
            if (ClickHelper* clickhelper = getClickHelper()) clickhelper->addXP(value);
        }
        for (ClickModifier* clickmod : _rgclickmod) clickmod->updateSinceSave(seconds);
        Rndm::shared().setSeed(std::floor(event().random().unit() * kSeedOfflineMax));
        const double cFound = monster_offline::drawBinomial(event().random(), std::min(cSecondsRollMax, seconds),
                                                            monster_offline::chanceRare(_oneinRareRes));
        if (_kresourceSpecial && cFound > 0) loot.emplace_back(_kresourceSpecial->getName(), cFound);
        _kresource->harvestValue(value);
        if (_kresourceSpecial && cFound > 0) _kresourceSpecial->harvestValue(cFound);
        for (ResVal& resval : loot) rgresvalStatic().push_back(std::move(resval));
    }
}
