/*
 * Holds one level's benefits, costs, prerequisites and locks, tells whether and why it is locked,
 * and makes its new-game-plus copy. The lock answers ask Player and the current event on each
 * call, so they can change while this object does not. Locks and benefits are kept twice, as they
 * are now and as they were given; resetValues and the copies go back to the given ones.
 */
#include "data/building/BuildPhase.h"

#include "app/LangH.h"
#include "data/Player.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/AttrB.h"
#include "data/building/AttrCMultiplier.h"
#include "data/building/AttrCRes.h"
#include "data/building/AttrCStones.h"
#include "data/building/Kbuilding.h"
#include "data/ship/BuildPhaseShip.h"
#include "special/Kspecialevent.h"

namespace {

// A prerequisite on a kind of a sold new-game-plus level no longer locks outside events.
bool fCounts(const BuildableLevel& prerequisite) {
    // During an event every prerequisite counts. Otherwise, with iNGPSold at 2, kinds of plus 0
    // and plus 1 no longer lock, while plus 2 still does.
    return Kspecialevent::current != nullptr || prerequisite.kbuildable->iPlus() >= Player::inst().iNGPSold();
}

bool fComplete(const BuildableLevel& prerequisite) {
    return Player::inst().fKbuildableComplete(*prerequisite.kbuildable, prerequisite.level);
}

std::string nameFull(const BuildableLevel& prerequisite) {
    return prerequisite.kbuildable->getNameFull(prerequisite.level);
}

}  // namespace

// _rgattrBOrig copies the member rgattrB, not the parameter, which has been moved from by then.
// This relies on rgattrB being declared before it, as members are initialised in order of
// declaration.
BuildPhase::BuildPhase(std::vector<std::shared_ptr<AttrB>> rgattrBIn, std::vector<std::shared_ptr<AttrC>> rgattrCIn,
                       bool fBlueprintLocked, std::vector<BuildableLevel> rgbuildablelevel,
                       std::optional<std::string> keyOverride, bool fSecret, const std::string& stConcat)
    : rgattrB(std::move(rgattrBIn)),
      rgattrC(std::move(rgattrCIn)),
      _rgattrBOrig(rgattrB),
      _rgbuildablelevel(std::move(rgbuildablelevel)),
      _fBlueprintLocked(fBlueprintLocked),
      _fSecret(fSecret),
      _fSecretOriginal(fSecret),
      _fBlueprintLockedOriginal(fBlueprintLocked),
      _keyOverride(std::move(keyOverride)),
      _stConcat(stConcat) {}

std::optional<std::string> BuildPhase::nameOverride() const {
    if (!_keyOverride) return std::nullopt;
    return LS(*_keyOverride) + _stConcat;
}

// The blueprint lock plays no part here; callers that care about it must ask fBlueprintLocked as
// well.
bool BuildPhase::fLockedBuilding() const {
    if (_fSecret) return true;
    for (const BuildableLevel& prerequisite : _rgbuildablelevel)
        if (fCounts(prerequisite) && !fComplete(prerequisite)) return true;
    return false;
}

std::vector<BuildableLevel> BuildPhase::rgbuildablelevelUnique() const {
    std::vector<BuildableLevel> kept;
    for (const BuildableLevel& prerequisite : _rgbuildablelevel) {
        bool fKindMissing = false;
        for (const BuildableLevel& k : kept)
            if (k.kbuildable == prerequisite.kbuildable && !fComplete(k)) fKindMissing = true;
        // An entry is dropped only if an incomplete one of its kind is already kept. With levels
        // 1, 2 and 3 of a kind listed and 1 complete, 1 and 2 stay and 3 goes. Complete entries
        // remain in the result, so callers filter them out.
        if (!fKindMissing) kept.push_back(prerequisite);
    }
    return kept;
}

std::vector<std::string> BuildPhase::rgstLocked() const {
    constexpr std::size_t cShownMax = 3;
    std::vector<std::string> rgst;
    if (_fBlueprintLocked) rgst.push_back(LS("buildphase.locked.blueprint"));
    for (const BuildableLevel& prerequisite : rgbuildablelevelUnique()) {
        if (!fCounts(prerequisite) || fComplete(prerequisite)) continue;
        const bool fLibrary = prerequisite.kbuildable->getKbuildableOriginal() == Kbuilding::Library;
        rgst.push_back(LS(fLibrary ? "buildphase.locked.build.library" : "buildphase.locked.build", nameFull(prerequisite)));
        // The blueprint line counts towards the limit, so it leaves room for two prerequisites.
        // Reaching three returns at once, without the secret line below.
        if (rgst.size() >= cShownMax) return rgst;
    }
    if (this == BuildPhaseShip::BattleshipBasic && !KartifactPower::ShipBottle.fCollected())
        rgst.emplace_back("Buy the Ship in a Bottle!");
    if (_fSecret) {
        // The special hint appears only when nothing else is listed. A level without a key
        // override compares unequal and gets the general line.
        if (_keyOverride == "kbuilding.mineral_extractor" && rgst.empty())
            rgst.emplace_back("Secret: Check all your Cities Trades for a Secret Map!");
        else
            rgst.push_back(LS("buildphase.locked.secret"));
    }
    return rgst;
}

// Each line ends in a line break, the last one too; with nothing to report the text is empty.
std::string BuildPhase::stLocked() const {
    std::string st;
    if (_fBlueprintLocked) st += "-" + LS("buildphase.locked.blueprint") + "\n";
    if (_fSecret) st += "-" + LS("buildphase.locked.secret") + "\n";
    for (const BuildableLevel& prerequisite : rgbuildablelevelUnique())
        if (!fComplete(prerequisite)) st += "-" + LS("buildphase.locked.build", nameFull(prerequisite)) + "\n";
    return st;
}

void BuildPhase::resetValues() {
    _fSecret = _fSecretOriginal;
    _fBlueprintLocked = _fBlueprintLockedOriginal;
    fBlueprintUnlockedSeen = fBuildingUnlockedSeen = false;
    // Restores which benefits are listed, not their contents: one changed in place, as by
    // AttrBStone::addValue, keeps the change. Costs and prerequisites are not touched here.
    rgattrB = _rgattrBOrig;
}

double BuildPhase::getTotalResourcesRequired() const {
    double sum = 0;
    // Adds up the amounts required now, after any stacking, across all resources; a level without
    // resource costs gives 0.
    for (const AttrCRes* attrc : getRgAttrCRes()) sum += attrc->value();
    return sum;
}

// The pointers are borrowed from rgattrC and hold only while the level keeps those costs.
std::vector<AttrCRes*> BuildPhase::getRgAttrCRes() const {
    std::vector<AttrCRes*> list;
    for (const auto& attrc : rgattrC)
        if (auto* res = dynamic_cast<AttrCRes*>(attrc.get())) list.push_back(res);
    return list;
}

std::vector<AttrCMultiplier*> BuildPhase::getRgAttrCMultiplier() const {
    std::vector<AttrCMultiplier*> list;
    for (const auto& attrc : rgattrC)
        if (auto* multiplier = dynamic_cast<AttrCMultiplier*>(attrc.get())) list.push_back(multiplier);
    return list;
}

std::vector<AttrCStones*> BuildPhase::getRgAttrCStones() const {
    std::vector<AttrCStones*> list;
    for (const auto& attrc : rgattrC)
        if (auto* stones = dynamic_cast<AttrCStones*>(attrc.get())) list.push_back(stones);
    return list;
}

std::unique_ptr<BuildPhase> BuildPhase::makeBuildPhasePlus(int n) const {
    // Passing the initial lock means a level the player has already opened yields a locked copy. n
    // is also the number of plus signs, so it must not be negative.
    return std::make_unique<BuildPhase>(rgattrBPlus(n), rgattrCPlus(n), _fBlueprintLockedOriginal,
                                        std::vector<BuildableLevel>{}, _keyOverride, false, std::string(n, '+'));
}

std::vector<std::shared_ptr<AttrB>> BuildPhase::rgattrBPlus(int n) const {
    std::vector<std::shared_ptr<AttrB>> list;
    // Reads the original list, so benefits put into rgattrB later are not carried over. A null
    // copy is left out, so positions may differ from the source.
    for (const auto& attrb : _rgattrBOrig)
        if (auto copy = attrb->makeAttrBPlus(n)) list.push_back(std::move(copy));
    return list;
}

std::vector<std::shared_ptr<AttrC>> BuildPhase::rgattrCPlus(int n) const {
    std::vector<std::shared_ptr<AttrC>> list;
    // Costs have no separate original list; AttrCRes goes back to its own base instead. Each cost
    // gives one entry, in the same order.
    for (const auto& attrc : rgattrC) list.push_back(attrc->makePlus(n));
    return list;
}
