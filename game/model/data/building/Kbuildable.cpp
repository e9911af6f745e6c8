/*
 * Keeps one registry of raw pointers to building and ship kinds and runs the sweeps over it:
 * lookup by name, menu lists and counts, new-game-plus copies, repricing, saving and the division
 * of values. A kind is tied to its copies by name alone: stripping the "+" signs leads to the
 * table kind, appending n of them to the level-n copy. Readers go through rg(), which creates the
 * catalogues first, while constructors write to registry() directly. Order matters, since the
 * first lengthOriginal entries are taken as the table kinds. The table's prerequisites must be
 * wired before copies are, as copies derive theirs from them.
 */
#include "data/building/Kbuildable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "app/LangH.h"
#include "data/Kfont.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/building/AttrB.h"
#include "data/building/AttrCRes.h"
#include "data/building/AttrCStones.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/building/BuildPhaseSavable.h"
#include "data/building/CasinoClickAction.h"
#include "data/building/bank/Kbank.h"
#include "data/building/Kbuildcat.h"
#include "data/building/Kbuilding.h"
#include "helpers/DebugMode.h"
#include "special/Kspecialevent.h"

namespace {

// Names are looked up on hot paths (records, achievement data) while the registry grows by 16
// kinds per new-game-plus level, so each name maps to its first registered kind.
std::unordered_map<std::string, Kbuildable*>& names() {
    // Held inside the function so that the map exists when the first kind registers, whatever
    // order the program's statics are initialised in.
    static std::unordered_map<std::string, Kbuildable*> map;
    return map;
}

std::string withoutPlus(const std::string& st) {
    std::string out;
    for (char c : st)
        if (c != '+') out += c;
    return out;
}

}  // namespace

std::vector<Kbuildable*>& Kbuildable::registry() {
    static std::vector<Kbuildable*> list;
    return list;
}

// emplace does nothing when the name is already present, which is what keeps the first kind;
// assigning through [] would let a later one replace it.
void Kbuildable::indexName(Kbuildable* kbuildable) { names().emplace(kbuildable->_stname, kbuildable); }

// The reference is to the live vector. Creating a kind during a loop over it can move the storage
// and invalidate the iterators, so code that makes copies must loop over a list of its own.
const std::vector<Kbuildable*>& Kbuildable::rg() {
    Kbuilding::ensureCatalogue();
    return registry();
}

Kbuildable::Kbuildable(std::string stname, std::string key, const Kbuildcat* kbuildcatIn, int levelMaxIn,
                       std::string stBackground, std::string stfolder, std::vector<std::unique_ptr<BuildPhase>> rgbuildPhase,
                       Rules rules)
    : maxCanBuild(rules.maxCanBuild),
      kbuildcat(kbuildcatIn),
      levelMax(levelMaxIn),
      iNGPMin(rules.iNGPMin),
      _rgbuildPhase(std::move(rgbuildPhase)),
      _stfolder(std::move(stfolder)),
      _stname(std::move(stname)),
      _key(std::move(key)),
      _stBackground(std::move(stBackground)),
      _fNGPEnabled(rules.fNGPEnabled),
      _percentMultipleOverride(rules.percentMultiple),
      _fWorkerOnly(rules.fWorkerOnly && !DebugMode::fIgnoreWorkerOnly()),
      _fHidden(rules.fHidden),
      _fHiddenOriginal(rules.fHidden) {
    // Checked before registration, so a kind that fails here leaves no pointer behind. Lookups by
    // level rely on one phase per level; ship kinds can gain phases later, so afterwards the size
    // may exceed levelMax.
    if (static_cast<int>(_rgbuildPhase.size()) != levelMax)
        throw std::logic_error("Build phase length and max level does not match: " + _stname);
    if (!Kspecialevent::fOverrideInit) {
        registry().push_back(this);
        indexName(this);
    }
}

// rg() is called for its effect alone: it fills the name index on first use. An unknown name gives
// null.
Kbuildable* Kbuildable::fromName(const std::string& stname) {
    rg();
    auto it = names().find(stname);
    return it == names().end() ? nullptr : it->second;
}

std::string Kbuildable::getStPrefix(int level) {
    switch (level) {
        case 0: return LS("kbuildable.prefix.basic") + " ";
        case 1: return LS("kbuildable.prefix.advanced") + " ";
        case 2: return LS("kbuildable.prefix.grand") + " ";
        case 3: return LS("kbuildable.prefix.masterful") + " ";
        case 4: return LS("kbuildable.prefix.resplendent") + " ";
        case 5: return "Quintessential ";
        case 6: return "Penultimate ";
        default: return {};
    }
}

std::vector<Kbuildable*> Kbuildable::rgkbuildableInCat(const Kbuildcat& kbuildcatIn, int iNGP) {
    std::vector<Kbuildable*> list;
    for (Kbuildable* k : rg()) {
        if (k->kbuildcat != &kbuildcatIn) continue;
        if (k->_fHidden && !DebugMode::fShowHiddenBuildings()) continue;
        // iPlusMenu() adds iNGPMin, so a table kind with iNGPMin 2 is listed on page 2 and not on
        // page 0.
        if (&kbuildcatIn == &Kbuildcat::Ship || iNGP == -1 || k->iPlusMenu() == iNGP || !k->_fNGPEnabled)
            list.push_back(k);
    }
    return list;
}

int Kbuildable::getCTotalBuildPhase() {
    // The table kinds never change, so the count is taken once.
    static const int c = [] {
        int sum = 0;
        const auto& list = rg();
        // The index bound leaves out the copies, which come after the table kinds, and
        // fBuildingKind() leaves out the ships.
        for (std::size_t i = 0; i < list.size() && i < lengthOriginal; ++i)
            if (list[i]->fBuildingKind()) sum += list[i]->levelMax;
        return sum;
    }();
    return c;
}

// Counts what can be finished at one level of exactly one new-game-plus level. Ships count only
// when a category is asked for, and then by their build limit: a ship kind with maxCanBuild 3 adds
// 3, while a stackable building still adds 1.
int Kbuildable::getCBuildCanCompleteAtLevel(int level, const Kbuildcat* kbuildcatIn, int iNGP) {
    int c = 0;
    for (const Kbuildable* k : rg()) {
        if (k == Kbuilding::Mysterium || (kbuildcatIn && k->kbuildcat != kbuildcatIn)) continue;
        if (!k->getBuildPhaseAt(level) || k->iPlus() != iNGP || k->_fHiddenOriginal) continue;
        const bool fShip = k->kbuildcat == &Kbuildcat::Ship;
        if (fShip && !kbuildcatIn) continue;
        c += fShip ? k->maxCanBuild : 1;
    }
    return c;
}

// Cumulative, unlike the count above: iNGP 2 takes in the kinds of levels 0, 1 and 2.
int Kbuildable::getBlueprintTotal(int iNGP) {
    int c = 0;
    for (const Kbuildable* k : rg())
        if (k->iPlus() <= iNGP)
            for (const auto& phase : k->_rgbuildPhase) c += phase->fBlueprintLockedOriginal() ? 1 : 0;
    return c;
}

void Kbuildable::updateAttrCres(const std::vector<Kbuildable*>& list) {
    if (DebugMode::fDisableAddedAttrC()) return;
    for (Kbuildable* k : list) {
        if (!k->fStackable()) continue;
        for (int i = 0; i < static_cast<int>(k->_rgbuildPhase.size()); ++i) {
            // The count is taken per level, so copies completed at level 0 reprice level 0 only.
            // Stone costs are given the count without the kind's percentage.
            const int c = Player::inst().cKbuildableComplete(*k, i);
            const BuildPhase& phase = *k->_rgbuildPhase[static_cast<std::size_t>(i)];
            for (AttrCRes* attrc : phase.getRgAttrCRes()) attrc->addCost(c, k->_percentMultipleOverride);
            for (AttrCStones* attrc : phase.getRgAttrCStones()) attrc->addCost(c);
        }
    }
}

void Kbuildable::updateNewGamePlus(int n) {
    Kbank::updateNewGamePlus(n);
    // A copy of the slice, because makeKbuildablePlus appends to the registry and would invalidate
    // iterators into it.
    const std::vector<Kbuildable*> tables(rg().begin(), rg().begin() + lengthOriginal);
    // Only the copies made now can be of this level: the earlier ones are wired already, and
    // walking them again would make every level cost more than the one before.
    const std::size_t firstNew = rg().size();
    // All copies of the level must exist before any is wired: prerequisites are found by name, and
    // one whose copy is not registered yet would be dropped silently.
    for (Kbuildable* k : tables) k->makeKbuildablePlus(n);
    const std::vector<Kbuildable*> made(rg().begin() + static_cast<std::ptrdiff_t>(firstNew), rg().end());
    for (Kbuildable* k : made)
        if (k->iPlus() == n) k->updateRgBuildableLevelPlus(n);
    // Ship kinds grew levels of their own, whose prerequisites point at the copies just wired.
    for (Kbuildable* k : tables)
        if (k->kbuildcat == &Kbuildcat::Ship) k->updateRgBuildableLevelPlus(n);
}

// Dropped building copies leave the registry only; Kbuilding.cpp still owns the objects, so
// pointers to them held elsewhere stay valid.
void Kbuildable::removeNewGamePlus(int n) {
    std::erase_if(registry(), [n](const Kbuildable* k) { return k->iPlus() > n; });
    for (Kbuildable* k : registry()) k->removeBuildPhasePlus(n);
    // The index is rebuilt from nothing because it still points at the dropped kinds. Left there,
    // an old entry would also win over a new copy made later under the same name.
    names().clear();
    for (Kbuildable* k : registry()) indexName(k);
}

void Kbuildable::unlockBlueprintsNGP() {
    for (Kbuildable* k : rg()) {
        // Strictly below the highest level reached: with cHighestNGP 2, kinds of levels 0 and 1
        // are unlocked and those of level 2 keep their locks.
        if (k->iPlus() >= Player::inst().cHighestNGP) continue;
        for (const auto& phase : k->_rgbuildPhase) {
            phase->setBlueprintLockedNow(false);
            phase->fBlueprintUnlockedSeen = true;
        }
    }
}

void Kbuildable::initLibraryData() { BuildPhaseResearch::initLibraryData(); }

// Without fCompleteErase, a level the player has a building of keeps its state. The hidden flag
// goes back to its original for each registered kind either way.
void Kbuildable::resetBuildPhase(bool fCompleteErase) {
    for (Kbuildable* k : rg()) {
        k->_fHidden = k->_fHiddenOriginal;
        for (int i = 0; i < static_cast<int>(k->_rgbuildPhase.size()); ++i) {
            if (!fCompleteErase && Player::inst().findBuilding(*k, i)) continue;
            BuildPhase& phase = *k->_rgbuildPhase[static_cast<std::size_t>(i)];
            phase.resetValues();
            if (auto* savable = dynamic_cast<BuildPhaseSavable*>(&phase)) savable->reset();
            for (AttrCRes* attrc : phase.getRgAttrCRes()) attrc->reset();
        }
    }
}

namespace {

// Gathered anew on each call, since the registry changes with the new-game-plus level. The
// pointers are borrowed from the phases and should not be kept.
std::vector<BuildPhaseSavable*> rgsavable() {
    std::vector<BuildPhaseSavable*> list;
    for (Kbuildable* k : Kbuildable::rg())
        for (const auto& phase : k->getRgbuildPhase())
            if (auto* savable = dynamic_cast<BuildPhaseSavable*>(phase.get())) list.push_back(savable);
    return list;
}

}  // namespace

SaveObject Kbuildable::save() {
    SaveObject section = SaveObject::object();
    // A level whose save() yields nothing gets no record, and load then leaves that level as it
    // is.
    for (const BuildPhaseSavable* savable : rgsavable())
        if (auto record = savable->save()) section[savable->getStringKey()] = std::move(*record);
    return section;
}

// An empty answer means the section is usable. A missing key is accepted, and no state is touched,
// so a bad section can be turned down whole before load changes any level.
std::string Kbuildable::checkSection(const SaveObject& section) {
    if (!section.is_object()) return "the section is not a map";
    for (const BuildPhaseSavable* savable : rgsavable()) {
        const auto it = section.find(savable->getStringKey());
        if (it != section.end() && !it->is_object()) return savable->getStringKey() + " is not a map";
    }
    return {};
}

void Kbuildable::load(const SaveObject& section) {
    for (BuildPhaseSavable* savable : rgsavable())
        if (const auto it = section.find(savable->getStringKey()); it != section.end()) savable->load(*it);
}

void Kbuildable::divideValues(double num) {
    for (Kbuildable* k : rg()) {
        for (const auto& phase : k->_rgbuildPhase) {
            // The current and the original price are scaled together so that they stay in
            // proportion. multiplyValues comes through here as well: multiplying by 4 arrives as
            // num 0.25 and turns a price of 100 into 400. num must not be zero.
            for (AttrCRes* attrc : phase->getRgAttrCRes()) {
                attrc->setValue(attrc->value() / num);
                attrc->setValueOriginal(attrc->valueOriginal() / num);
            }
            for (const auto& attrb : phase->rgattrB) attrb->divideNGPSold(num);
            phase->divideValues(num);
        }
    }
    Kbank::divideValues(num);
    KfunctionClickActionCasino::divideValues(num);
}

std::string Kbuildable::getNameDisplay() const { return LS(_key); }

const std::string& Kbuildable::nameDisplay() const {
    if (_nameDisplay.empty()) _nameDisplay = getNameDisplay() + " " + Kfont::toRoman(iPlus() + NewGamePlus::iNewNewGamePlus);
    return _nameDisplay;
}

std::string Kbuildable::getNameFull(int level) const {
    const BuildPhase* phase = getBuildPhaseAt(level);
    if (!phase) return {};
    // Levels from levelMax on carry their new-game-plus level in the index: with levelMax 3, level
    // 7 gives 7 / 3 = 2 for the numeral and 7 % 3 = 1 for the "advanced" prefix. Lower levels take
    // the numeral from the kind itself.
    int v = level >= levelMax ? level / levelMax : iPlus();
    v += NewGamePlus::iNewNewGamePlus;
    const std::string numeral = Kfont::toRoman(v);
    // An override stands in for both prefix and display name. Plus signs are stripped because the
    // numeral already tells the level.
    if (const auto name = phase->nameOverride()) return withoutPlus(*name) + " " + numeral;
    return getStPrefix(level % levelMax) + withoutPlus(getNameDisplay()) + " " + numeral;
}

// Null for a level outside the list, which callers also use as the test for whether the kind has
// that level.
BuildPhase* Kbuildable::getBuildPhaseAt(int i) const {
    if (i < 0 || i >= static_cast<int>(_rgbuildPhase.size())) return nullptr;
    return _rgbuildPhase[static_cast<std::size_t>(i)].get();
}

void Kbuildable::unhide(bool fUnhidePlus) {
    _fHidden = false;
    // An empty folder is no picture set; without this check it would match, and unhide, all other
    // kinds that have none.
    if (!fUnhidePlus || _stfolder.empty()) return;
    for (Kbuildable* k : rg())
        if (k->_stfolder == _stfolder) k->_fHidden = false;
}

int Kbuildable::iPlus() const {
    int c = NewGamePlus::getPlusFromName(_stname);
    // Shifts the level for kinds that are first offered later: a count of 2 from the name with
    // iNGPMin 3 gives 2 - 2 = 0.
    if (_fNGPEnabled && iNGPMin > 0) c -= iNGPMin - 1;
    return c;
}

int Kbuildable::iPlusMenu() const { return NewGamePlus::getPlusFromName(_stname) + iNGPMin; }

Kbuildable* Kbuildable::getKbuildableOriginal() const { return fromName(withoutPlus(_stname)); }

// Works from the table kind or from any copy: a kind named A++ asked for n = 1 finds A+. A
// negative n counts as 0 and finds the table kind.
Kbuildable* Kbuildable::getKbuildablePlus(int n) const {
    const Kbuildable* original = getKbuildableOriginal();
    if (!original) return nullptr;
    return fromName(original->_stname + std::string(static_cast<std::size_t>(std::max(n, 0)), '+'));
}

double Kbuildable::getCTotalResource(int i) const {
    const BuildPhase* phase = getBuildPhaseAt(i);
    return phase ? phase->getTotalResourcesRequired() : 0;
}

// A kind that makes no copies must override this and give null; reaching the base version is a
// programming error.
Kbuildable* Kbuildable::makeKbuildablePlus(int) { throw std::logic_error("Override"); }

std::vector<std::unique_ptr<BuildPhase>> Kbuildable::makeRgBuildPhasePlus(int n) const {
    std::vector<std::unique_ptr<BuildPhase>> list;
    // Stops at levelMax, not at the size of the list, so phases a ship kind has gained beyond its
    // table levels are not copied again.
    for (int i = 0; i < levelMax; ++i) list.push_back(_rgbuildPhase[static_cast<std::size_t>(i)]->makeBuildPhasePlus(n));
    return list;
}

void Kbuildable::updateRgBuildableLevelPlus(int n) {
    Kbuildable* table = getKbuildableOriginal();
    if (!table) return;
    for (std::size_t i = 0; i < table->_rgbuildPhase.size() && i < _rgbuildPhase.size(); ++i) {
        // Each prerequisite is moved to its own level-n copy. The table's rule that a level needs
        // the lower levels of the same building thus becomes the same rule within the copy.
        // Prerequisites without such a copy are left out.
        for (const BuildableLevel& prerequisite : table->_rgbuildPhase[i]->rgbuildablelevel())
            if (Kbuildable* copy = prerequisite.kbuildable->getKbuildablePlus(n))
                _rgbuildPhase[i]->rgbuildablelevel().emplace_back(copy, prerequisite.level);
    }
    if (table == Kbuilding::WholeCity) return;
    // Each level also needs the same level of the kind one new-game-plus level down, which for a
    // first copy is the table kind. Full City's copies return before this and need no lower one.
    Kbuildable* lower = table->getKbuildablePlus(iPlus() - 1);
    if (!lower) return;
    for (std::size_t i = 0; i < _rgbuildPhase.size(); ++i)
        _rgbuildPhase[i]->rgbuildablelevel().emplace_back(lower, static_cast<int>(i));
}
