/*
 * Holds what the click modifiers have in common: the upgrade list, the binding to a monster and
 * its hit callback, and the save record. The list must be generated before records are loaded,
 * because loading fills existing upgrades by position and creates none. Saving, checking and
 * loading handle the shared upgrade key first and then hand the same record to the subclass
 * through the own-key hooks. Sounds and the frame clock are reached through helpers that
 * subclasses call.
 */
#include "special/halloween/ClickModifier.h"

#include <utility>

#include "special/halloween/Kmonster.h"
#include "special/halloween/KsoundHalloween.h"

#include "data/Kresource.h"
#include "data/building/AttrBBasic.h"
#include "data/building/AttrCRes.h"

namespace {
constexpr const char* keyUpgrades = "rgupgradeitem";
}

bool ClickModifier::fIncreaseAuto() const {
    switch (_kind) {
    case ClickModKind::Burst:
    case ClickModKind::Time:
    case ClickModKind::Orvid:
    case ClickModKind::Ghost:
    case ClickModKind::Demon:
    case ClickModKind::Krampus:
    case ClickModKind::Rex:
        return true;
    case ClickModKind::None:
    case ClickModKind::Critical:
    case ClickModKind::Meter:
    case ClickModKind::Stake:
    case ClickModKind::Ufo:
        return false;
    }
    // Reached only by a value outside the listed kinds. With no default case, a compiler can warn
    // when a new kind is missing from the switch.
    return false;
}

double ClickModifier::secondsFrameClock() {
    const auto& clock = Kmonster::hooks().secondsFrameClock;
    return clock ? clock() : 0;
}

void ClickModifier::playSound(const char* ksound) {
    KsoundHalloween::play(ksound);
}

void ClickModifier::setKmonster(Kmonster& kmonster, std::function<void()> functionPlayHit) {
    _kmonster = &kmonster;
    _functionPlayHit = std::move(functionPlayHit);
    // Runs after both fields are set, so an override can already use kmonster() and playHit().
    onBound();
}

void ClickModifier::generateRgUpgradeItem(const CostIncreaserLadder& ladder, Kresource& kresourceMain) {
    // Replaces the whole list and destroys the old upgrades, so raw pointers or references taken
    // from getRgUpgradeItem before this call dangle.
    _rgupgradeitem = makeRgUpgradeItem(ladder);
    for (const auto& upgradeitem : _rgupgradeitem) upgradeitem->bindToMonster(kresourceMain);
}

void ClickModifier::reset() {
    for (const auto& upgradeitem : _rgupgradeitem) upgradeitem->reset();
}

std::unique_ptr<UpgradeItemMonster> ClickModifier::makeUpgradeItem(std::string name, std::string stEffect,
                                                                  std::function<void()> effect,
                                                                  std::function<std::string()> functionStCurrent,
                                                                  std::function<bool()> functionMax, double costStart,
                                                                  std::unique_ptr<CostIncreaser> rule) {
    return std::make_unique<UpgradeItemMonster>(
        std::move(name), UpgradeItem::Effects{std::make_shared<AttrBBasic>(std::move(stEffect), std::move(effect))},
        std::move(functionStCurrent), std::move(functionMax),
        UpgradeCosts{std::make_shared<AttrCRes>(Kresource::None, costStart)}, std::move(rule));
}

void ClickModifier::playHit() const {
    if (_functionPlayHit) _functionPlayHit();
}

SaveObject ClickModifier::getObjectSave() const {
    SaveObject rgrecord = SaveObject::array();
    for (const auto& upgradeitem : _rgupgradeitem) rgrecord.push_back(upgradeitem->getObjectSave());
    SaveObject record = SaveObject::object();
    record[keyUpgrades] = std::move(rgrecord);
    // Members write into the same map, so an own key must differ from the upgrade key or it would
    // overwrite the list.
    writeOwnKeys(record);
    return record;
}

std::string ClickModifier::checkObject(const SaveObject& record) const {
    if (!record.is_object()) return "the record is not a map";
    // A missing key is accepted, and the member's own keys are still checked; the first reason
    // found is the one returned.
    if (const auto it = record.find(keyUpgrades); it != record.end())
        if (std::string why = UpgradeItem::checkList(*it, _rgupgradeitem.size(), keyUpgrades); !why.empty()) return why;
    return checkOwnKeys(record);
}

void ClickModifier::load(const SaveObject& record) {
    // Levels are replayed through their effects, which change the current values step by step.
    // Loading over values already raised would stack the effects, hence the need for a reset
    // first.
    if (const auto it = record.find(keyUpgrades); it != record.end()) UpgradeItem::loadList(*it, _rgupgradeitem, true);
    loadOwnKeys(record);
}
