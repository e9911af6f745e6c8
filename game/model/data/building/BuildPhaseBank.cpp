/*
 * Builds a bank level around one tier and looks after its deposit, from creation on first use
 * through saving and loading to the final pay-out. The tier index picks the tier, names the saved
 * record and gives the index of a copy. _bankData stays null until getBankData is called, and the
 * other methods must allow for that.
 */
#include "data/building/BuildPhaseBank.h"

#include "app/LangH.h"
#include "data/Kfont.h"
#include "data/building/AttrBEmpty.h"
#include "data/building/AttrBUI.h"
#include "data/building/Kbuildable.h"
#include "data/building/bank/Kbank.h"
#include "helpers/PlayerNotices.h"
#include "helpers/TimeLeft.h"

namespace {

// Runs before the BuildPhase part of the level is constructed, so the phase may only be referred
// to here; none of its members may be read or called.
std::vector<std::shared_ptr<AttrB>> describe(BuildPhaseBank& phase, const Kbank* kbank) {
    // The scene's panel shows the level's deposit.
    std::vector<std::shared_ptr<AttrB>> list;
    list.push_back(std::make_shared<AttrBUI>(phase));
    // An index without a tier leaves the level with the panel alone.
    if (!kbank) return list;
    // Composed once: a later division of the tier's maximum leaves the lines as they were.
    list.push_back(std::make_shared<AttrBEmpty>(LS("buildphase.bank.days", TimeLeft(kbank->dtickVest()).getString())));
    list.push_back(std::make_shared<AttrBEmpty>(LS("buildphase.bank.resources", Kfont::formatInteger(kbank->cresourcesMax()))));
    // The share is kept as a fraction, so 0.25 is shown as 25.
    list.push_back(std::make_shared<AttrBEmpty>(
        LS("buildphase.bank.percent", Kfont::formatInteger(kbank->percentEarnedFull() * 100, nullptr, true, false))));
    return list;
}

}  // namespace

BuildPhaseBank::BuildPhaseBank(int ikbank, std::vector<std::shared_ptr<AttrC>> rgattrCIn, bool fBlueprintLocked,
                               std::vector<BuildableLevel> rgbuildablelevel, const std::string& stConcat)
    : BuildPhase(describe(*this, Kbank::fromIndex(ikbank)), std::move(rgattrCIn), fBlueprintLocked,
                 std::move(rgbuildablelevel), std::nullopt, false, stConcat),
      _ikbank(ikbank) {}

BankData& BuildPhaseBank::getBankData() {
    // Here the index must belong to an existing tier, as the result is dereferenced.
    if (!_bankData) _bankData = std::make_unique<BankData>(*Kbank::fromIndex(_ikbank));
    return *_bankData;
}

// Index 7 gives "Bank7"; saved records are found by this text, so changing its form would orphan
// them.
std::string BuildPhaseBank::getStringKey() const { return "Bank" + std::to_string(_ikbank); }

std::optional<SaveObject> BuildPhaseBank::save() const {
    if (!_bankData || !_bankData->fHasData()) return std::nullopt;
    return _bankData->getObjectSave();
}

void BuildPhaseBank::load(const SaveObject& record) {
    // Checked before getBankData is called, so a rejected record neither creates nor alters a
    // deposit.
    if (const std::string why = BankData::checkObject(record); !why.empty()) {
        // Only this deposit is lost; the rest of the save loads.
        PlayerNotices::get().bottomNotice(LS("bank.record_dropped", getStringKey(), why), false);
        return;
    }
    getBankData().loadFromObject(record);
}

std::unique_ptr<BuildPhase> BuildPhaseBank::makeBuildPhasePlus(int n) const {
    // Each round moves on by a full set of tiers: if lengthOriginal were 5, index 2 with n = 1
    // would give 7, which keeps the record keys apart. No benefits are passed because the
    // constructor describes the new tier itself.
    return std::make_unique<BuildPhaseBank>(_ikbank + Kbank::lengthOriginal * n, rgattrCPlus(n), fBlueprintLockedOriginal(),
                                            std::vector<BuildableLevel>{}, std::string(static_cast<std::size_t>(n), '+'));
}

void BuildPhaseBank::collectAll(const Kbuildable& kbuildable) {
    // Reads _bankData directly, since getBankData would create an empty deposit for each unused
    // level.
    for (const auto& phase : kbuildable.getRgbuildPhase())
        if (auto* bank = dynamic_cast<BuildPhaseBank*>(phase.get()); bank && bank->_bankData) bank->_bankData->collect();
}
