/*
 * Adds uses and actions to the base artifact. Collecting refills the uses, then runs the collect
 * and start actions; loading runs start alone, because what collect changed is in the save
 * already. A full reset runs stop to undo start, while a soft reset touches nothing but the uses.
 */
#include "data/artifacts/KartifactPower.h"

#include "app/LangH.h"
#include "helpers/PlatHelper.h"

namespace {

std::vector<KartifactPower*>& registry() {
    static std::vector<KartifactPower*> rg;
    return rg;
}

}  // namespace

KartifactPower::KartifactPower(std::string id, int iasset, std::optional<Power> power, int cUse, Actions actions,
                               bool fPowerInDialog, std::string stCondition)
    : Kartifact(std::move(id), iasset, std::move(stCondition)), _power(std::move(power)), _cUse(cUse),
      _cUseOriginal(cUse), _actions(std::move(actions)), _fPowerInDialog(fPowerInDialog) {
    // The base constructor has already entered it in the general table; this second list holds the
    // powered ones.
    registry().push_back(this);
}

const std::vector<KartifactPower*>& KartifactPower::rg() { return registry(); }

KartifactPower& KartifactPower::fromNewNewGamePlus() {
    // Tested from the highest gem down, so owning Emerald leads to Diamond whether or not Diamond
    // is owned.
    if (Emerald.fCollected()) return Diamond;
    if (Ruby.fCollected()) return Emerald;
    return Ruby;
}

void KartifactPower::triggerKept() {
    // Start actions are not run here, so a gem's lasting change is applied without doubling its
    // unsaved one.
    for (const KartifactPower* kartifact : {&ShipBottle, &SupportCoin, &Ruby, &Emerald, &Diamond})
        if (kartifact->fCollected()) kartifact->trigger();
}

std::string KartifactPower::descPower() const {
    if (!_power) return {};
    if (_power->fLiteral) return _power->text;
    return _power->arg ? LS(_power->text, *_power->arg) : LS(_power->text);
}

CommandResult<> KartifactPower::useItem() {
    if (!fCanUse()) return CommandResult<>::refused(LS("artifact.refused.no_use"));
    if (_actions.use) _actions.use();
    // Spent after the action has run and before the save, so that the write holds both the effect
    // and the lower count.
    --_cUse;
    raiseChange();
    saveGrant();
    return CommandResult<>::done();
}

void KartifactPower::resetSoft() {
    _cUse = _cUseOriginal;
    raiseChange();
}

bool KartifactPower::fShow() const {
    // Compared by address, which works because an artifact cannot be copied and has one static
    // object.
    if (this == &SupportCoin) return !PlatHelper::fUnderground();
    if (this == &Theater_Mask) return PlatHelper::fMobile();
    return true;
}

void KartifactPower::reset() {
    // Read before the base reset clears it: stop may only take back a change that start has made,
    // so an artifact not owned must not run it.
    const bool fWasCollected = _fCollected;
    Kartifact::reset();
    _cUse = _cUseOriginal;
    if (fWasCollected && _actions.stop) _actions.stop();
}

SaveObject KartifactPower::getObjectSave() const {
    SaveObject record = Kartifact::getObjectSave();
    record["cUse"] = _cUse;
    return record;
}

void KartifactPower::loadFromObject(const SaveObject& record) {
    Kartifact::loadFromObject(record);
    // A record without a count loads with 0 uses, not the original number; a reset brings them
    // back.
    _cUse = record.value("cUse", 0);
    if (_fCollected) runStart();
}

void KartifactPower::collectKind(bool fHideDlg) {
    _cUse = _cUseOriginal;
    // The answer is not used, so a repeated grant, such as Diamond again, still refills the uses
    // and runs the actions even when the base step declines.
    collectBase(fHideDlg);
    collectPowered();
}

void KartifactPower::collectPowered() {
    if (_actions.collect) _actions.collect();
    runStart();
    raiseChange();
}
