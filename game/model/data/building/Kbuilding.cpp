/*
 * Owns the buildings and sets up what ties them together: descriptions, prerequisites and the
 * price of Full City, which is summed from the other kinds. ensureCatalogue() creates the kinds,
 * init() then completes them once, and makeKbuildablePlus() later derives copies from the
 * completed table kinds. New buildings pass through add(), which takes ownership and files them
 * under the normal or the event table, while the Kbuildable constructor handles the shared
 * registry.
 */
#include "data/building/Kbuilding.h"

#include <algorithm>

#include "app/LangH.h"
#include "data/Kability.h"
#include "data/Player.h"
#include "data/KresourceRefined.h"
#include "data/building/AttrBAbilityUnlock.h"
#include "data/building/AttrBRefineUnlock.h"
#include "data/building/AttrCRes.h"
#include "data/building/Kbuildcat.h"
#include "data/ship/Kship.h"
#include "special/Kspecialevent.h"

namespace {

// Nothing here is erased, so the raw pointers in the tables, the registry and the prerequisites
// stay valid even after a copy is dropped from the registry.
std::vector<std::unique_ptr<Kbuilding>>& owned() {
    static std::vector<std::unique_ptr<Kbuilding>> list;
    return list;
}

// Copies land here too, as they pass through add(). init() walks the whole list, so it has to run
// before the first copy is made.
std::vector<Kbuilding*>& table() {
    static std::vector<Kbuilding*> list;
    return list;
}

std::vector<Kbuilding*>& tableSpecial() {
    static std::vector<Kbuilding*> list;
    return list;
}

// Adds to what the level already needs. The kind must have that level, as the phase is used
// without a test.
void require(Kbuildable* kind, int level, Kbuildable* needed, int levelNeeded) {
    kind->getBuildPhaseAt(level)->rgbuildablelevel().emplace_back(needed, levelNeeded);
}

// What a Full City level asks of a resource for every unit the other kinds ask of it.
double wholeCityFactor(int level, const Kresource& kresource) {
    switch (level) {
        case 0: return 1;
        case 1: return kresource.fMined() ? 10 : 3;
        case 2: return dynamic_cast<const KresourceRefined*>(&kresource) ? 50 : 10;
        default:
            return &kresource == &Kresource::Gold || &kresource == &Kresource::Marble ||
                           &kresource == &KresourceRefined::Coin
                       ? 300
                       : 60;
    }
}

}  // namespace

void Kbuilding::ensureCatalogue() {
    static bool fCreated = false;
    if (fCreated) return;
    // Set before the work, so that a creation step that asks for rg() comes straight back instead
    // of starting the catalogue again.
    fCreated = true;
    createCatalogue();
    Kship::createCatalogue();
}

const std::vector<Kbuilding*>& Kbuilding::rg() {
    ensureCatalogue();
    return table();
}

Kbuilding& Kbuilding::add(std::unique_ptr<Kbuilding> kbuilding) {
    // The reference is taken first because the move below empties the pointer.
    Kbuilding& added = *kbuilding;
    (Kspecialevent::fOverrideInit ? tableSpecial() : table()).push_back(&added);
    owned().push_back(std::move(kbuilding));
    return added;
}

void Kbuilding::init() {
    ensureCatalogue();
    static bool fInit = false;
    if (fInit) return;
    fInit = true;
    for (Kbuilding* k : table()) k->setDescription(LS(k->key() + ".desc"));
    // These two must follow the loop, which has just given them the plain text like the rest.
    Treasury->setDescription(LS(Treasury->key() + ".desc", "10"));
    Mysterium->setDescription("?????");
    wirePrerequisites();
    computeWholeCityCosts();
}

void Kbuilding::wirePrerequisites() {
    require(Inn, 0, Keep, 0);
    require(MineSchool, 0, BuilderSchool, 0);
    require(RefiningSchool, 0, MineSchool, 0);
    for (Kbuilding* k : {FarmBasic, Keep, LumberYard}) require(MageSchool, 0, k, 1);
    require(BrickWorks, 0, RefiningSchool, 0);
    require(OilRefinery, 0, RefiningSchool, 2);
    require(Treasury, 0, RefiningSchool, 1);
    for (Kbuilding* k : {FarmBasic, Keep, LumberYard}) require(Dragon_Forge, 0, k, 0);
    require(Time_Portal, 0, Dragon_Forge, 0);

    for (Kbuilding* k : std::vector<Kbuilding*>(table())) {
        for (int i = 0; i < k->levelMax; ++i) {
            // A level needs all lower levels of its own building: level 2 needs levels 0 and 1.
            for (int j = 0; j < i; ++j) require(k, i, k, j);
            // Upgrades trail the school by one level: level 2 of a building needs level 1 of
            // BuilderSchool.
            if (i > 0) require(k, i, BuilderSchool, i - 1);
            if (k->kbuildcat == &Kbuildcat::Special) {
                // Bank is left out because it would need itself.
                if (k != Blueprint && k != Bank) require(k, i, Bank, 0);
                require(k, i, MageSchool, 0);
            }
            const bool fHiddenOriginal = k->fHiddenOriginal();
            // Mysterium asks for all levels of the kinds that are not hidden from the start, Inn
            // aside, whereas Full City below asks only for their level 0.
            if (k != Mysterium && k->getKbuildableOriginal() != Inn && !fHiddenOriginal) require(Mysterium, 0, k, i);
            if (k != WholeCity && !fHiddenOriginal) require(WholeCity, 0, k, 0);
            // FarmBasic is the root of the tree: each other building needs it first, and it must
            // not need itself.
            if (i == 0 && k != FarmBasic) require(k, 0, FarmBasic, 0);
        }
    }
}

void Kbuilding::computeWholeCityCosts() {
    for (Kbuilding* k : table()) {
        // Full City is skipped because its own costs are the sums being built here.
        if (k->fHiddenOriginal() || k == WholeCity) continue;
        for (const auto& phase : k->getRgbuildPhase()) {
            for (const AttrCRes* cost : phase->getRgAttrCRes()) {
                for (int level = 0; level < WholeCity->levelMax; ++level) {
                    BuildPhase& city = *WholeCity->getBuildPhaseAt(level);
                    // A Coin cost of 100 adds 100 to Full City's level 0 and 100 * 50 = 5000 to
                    // its level 2.
                    const double add = cost->valueOriginal() * wholeCityFactor(level, cost->kresource);
                    auto costs = city.getRgAttrCRes();
                    auto it = std::find_if(costs.begin(), costs.end(),
                                           [&](const AttrCRes* c) { return &c->kresource == &cost->kresource; });
                    // The first kind to ask for a resource creates the entry and later ones add to
                    // it. Both values grow together, so a reset does not lose the sum.
                    if (it == costs.end()) {
                        city.rgattrC.push_back(std::make_shared<AttrCRes>(cost->kresource, add));
                    } else {
                        (*it)->setValue((*it)->value() + add);
                        (*it)->setValueOriginal((*it)->valueOriginal() + add);
                    }
                }
            }
        }
    }
}

Kbuildable* Kbuilding::makeKbuildablePlus(int n) {
    // To be called on a table kind, since the n plus signs are appended to the name as it stands.
    // Altar has copies up to level 4 and Mysterium up to level 100; callers must expect null
    // beyond that.
    if (!fNGPEnabled() || (this == Altar && n > 4) || (this == Mysterium && n > 100)) return nullptr;
    // A limit of 2 makes Library copies above level 10 stackable, so updateAttrCres reprices them.
    // The current hidden state is passed on, so a kind already revealed gives visible copies.
    Rules rules{.maxCanBuild = this == Library && n > 10 ? 2 : maxCanBuild,
                .percentMultiple = percentMultipleOverride(),
                .fNGPEnabled = fNGPEnabled(),
                .fWorkerOnly = fWorkerOnly(),
                .fHidden = fHidden(),
                .iNGPMin = iNGPMin};
    Kbuilding& copy = add(std::make_unique<Kbuilding>(getName() + std::string(static_cast<std::size_t>(n), '+'), key(),
                                                      kbuildcat, levelMax, stBackground(), stfolder(),
                                                      makeRgBuildPhasePlus(n), rules));
    copy.setDescription(getDescription());
    // The school's text lines tell of the table level's workers only.
    if (this == RefiningSchool)
        for (const auto& phase : copy.getRgbuildPhase()) phase->rgattrB.pop_back();
    return &copy;
}

Kbuilding* Kbuilding::fromNameBuilding(const std::string& stname) {
    // During an event only its own buildings are searched, so a name known only to the normal
    // table gives null.
    if (Kspecialevent::current) {
        for (Kbuilding* k : tableSpecial())
            if (k->getName() == stname) return k;
        return nullptr;
    }
    // The registry holds the copies of the levels still owned; dropped ones stay in rg.
    return dynamic_cast<Kbuilding*>(Kbuildable::fromName(stname));
}

// Only the first attribute of level 0 is examined, so a refining building must list its unlock
// first. Table kinds come before copies in the registry, so they are found first.
std::optional<BuildableLevel> Kbuilding::getRefiningBuildingFromResource(const Kresource& kresource) {
    for (Kbuildable* kbuildable : Kbuildable::rg()) {
        const auto* phase = kbuildable->kbuildcat == &Kbuildcat::Refining ? kbuildable->getBuildPhaseAt(0) : nullptr;
        if (!phase || phase->rgattrB.empty()) continue;
        const auto* refine = dynamic_cast<const AttrBRefineUnlock*>(phase->rgattrB.front().get());
        if (refine && &refine->kresourceRefined == &kresource) return BuildableLevel(kbuildable, 0);
    }
    return std::nullopt;
}

Kresource* Kbuilding::getRefinedResource() const {
    const BuildPhase* phase = getBuildPhaseAt(0);
    if (!phase || phase->rgattrB.empty()) return nullptr;
    const AttrB* first = phase->rgattrB.front().get();
    if (const auto* ability = dynamic_cast<const AttrBAbilityUnlock*>(first))
        return &ability->kability == &Kability::ClayRefine ? Player::inst().kresourceBrickworks : nullptr;
    if (const auto* refine = dynamic_cast<const AttrBRefineUnlock*>(first)) return &refine->kresourceRefined;
    return nullptr;
}
