/*
 * Holds the achievement list and the short list of current ones, and takes an achievement from
 * current to completed and collected. init() reads the list, loadFromSave() puts the stored flags
 * on it, and the current places are then filled in list order. Further new-game-plus levels add
 * copies of the original entries, which removeNewGamePlus() takes away again. _rg owns the
 * achievements, while _rgCurrent and _mpname_cheevo hold bare pointers to them, so those two have
 * to be cleared before _rg lets go of anything. The hooks are shared by all managers.
 */
#include "data/CheevoMan.h"

#include <algorithm>
#include <cstdio>
#include <typeinfo>

#include <pugixml.hpp>

#include "app/LangH.h"
#include "data/Kgame.h"
#include "data/NewGamePlus.h"
#include "data/Player.h"
#include "data/achievements/Cheevo.h"
#include "data/achievements/CheevoDaily.h"
#include "data/achievements/CheevoReader.h"
#include "data/achievements/ConditionKinds.h"
#include "data/artifacts/Kartifact.h"
#include "data/artifacts/KartifactPower.h"
#include "data/building/AttrB.h"
#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"

namespace {

CheevoMan::Hooks& hooksState() {
    static CheevoMan::Hooks hooks;
    return hooks;
}

// Kinds of which several may be current at once.
bool fBuildingKind(const Condition& condition) {
    return dynamic_cast<const ConditionBuilding*>(&condition) || dynamic_cast<const ConditionBuildLevel*>(&condition) ||
           dynamic_cast<const ConditionBuildCat*>(&condition);
}

}  // namespace

void CheevoMan::setHooks(Hooks hooks) { hooksState() = std::move(hooks); }

void CheevoMan::reportOtherGamesSeen() { Dispatcher::dispatch(hub::otherGames); }
const CheevoMan::Hooks& CheevoMan::hooks() { return hooksState(); }

CheevoMan::CheevoMan(int cMaxCheevo) : _cMaxCheevo(cMaxCheevo) {}
CheevoMan::~CheevoMan() = default;

void CheevoMan::init(const std::function<void()>& callback) {
    // Copies the callback, because readList may call back after init() has returned; the manager
    // itself is held by bare pointer and must still exist then.
    auto finish = [this, callback] {
        _fInitDone = true;
        if (callback) callback();
        Dispatcher::dispatch(hub::cheevoLoaded);
    };
    // Only the base game has achievements; nothing in an event edition waits for them.
    if (Kgame::kgameCurrent() && Kgame::kgameCurrent() != &Kgame::Vornhall) {
        if (callback) callback();
        return;
    }
    // A day that began since start-up brings its quest when none is held.
    if (TimeHelper::fNewDaySinceStartup && !CheevoDaily::cheevo()) CheevoDaily::buildCheevoDaily();
    if (!hooks().readList) {
        finish();
        return;
    }
    hooks().readList([this, finish](std::vector<std::shared_ptr<const pugi::xml_document>> documents) {
        loadList(documents);
        finish();
    });
}

// Takes the first document that can be read, so their order is the order of preference. A null or
// unusable one is skipped, and the present list stays until another has been read completely; with
// none usable it returns false and leaves the list alone.
bool CheevoMan::loadList(const std::vector<std::shared_ptr<const pugi::xml_document>>& documents) {
    for (const auto& doc : documents) {
        if (!doc) continue;
        std::vector<std::unique_ptr<Cheevo>> rg;
        try {
            rg = CheevoReader::read(*doc);
        } catch (const CheevoListError& error) {
            std::fprintf(stderr, "The achievement list cannot be used: %s\n", error.what());
            continue;
        }
        _rgCurrent.clear();
        _mpname_cheevo.clear();
        _rg.clear();
        _iNGPCopied = 0;
        for (auto& cheevo : rg) add(std::move(cheevo));
        // Entries added after this mark are copies, and updateNewGamePlus() copies only those
        // before it.
        _lengthOriginal = _rg.size();
        // A section loaded before the list was kept by loadFromSave() and is applied now; that
        // call also fills the current places.
        if (_sectionLoaded) loadFromSave(*_sectionLoaded, true);
        else setupCurrent();
        return true;
    }
    return false;
}

void CheevoMan::ensure(std::function<void()> callback) {
    if (!callback) return;
    if (fLoaded()) {
        callback();
        return;
    }
    Dispatcher::listen(hub::cheevoLoaded, std::move(callback)).release();
}

void CheevoMan::add(std::unique_ptr<Cheevo> cheevo) {
    _mpname_cheevo[cheevo->name()] = cheevo.get();
    _rg.push_back(std::move(cheevo));
}

std::vector<Cheevo*> CheevoMan::rgShow() const {
    std::vector<Cheevo*> rg;
    for (const auto& cheevo : _rg)
        if (!cheevo->fCollected()) rg.push_back(cheevo.get());
    return rg;
}

// Counts what is still open at this level: at level 2 an entry with a minimum of 3 is left out, as
// is one with fNoRedo() set.
int CheevoMan::cNotCollected() const {
    if (NewGamePlus::iNewGamePlus > kLevelCurrentMax) return 0;
    return static_cast<int>(std::count_if(_rg.begin(), _rg.end(), [](const auto& cheevo) {
        return !cheevo->fCollected() && cheevo->iNewGamePlusMin() <= NewGamePlus::iNewGamePlus && !cheevo->fNoRedo();
    }));
}

std::vector<int> CheevoMan::rgiCurrent() const {
    std::vector<int> rg;
    for (const Cheevo* cheevo : _rgCurrent) rg.push_back(index(*cheevo));
    return rg;
}

Cheevo* CheevoMan::getByName(const std::string& name) const {
    for (const auto& cheevo : _rg)
        if (cheevo->name() == name) return cheevo.get();
    return nullptr;
}

int CheevoMan::index(const Cheevo& cheevo) const {
    for (std::size_t i = 0; i < _rg.size(); ++i)
        if (_rg[i].get() == &cheevo) return static_cast<int>(i);
    return -1;
}

bool CheevoMan::fAllCompleted() const {
    return fLoaded() && std::all_of(_rg.begin(), _rg.end(), [](const auto& cheevo) { return cheevo->fCompleted(); });
}

bool CheevoMan::fCurrent(const Cheevo& cheevo) const {
    return std::find(_rgCurrent.begin(), _rgCurrent.end(), &cheevo) != _rgCurrent.end();
}

// Not a pure question: asking it can clear the collected flag of an artifact achievement, even if
// the answer is then no.
bool CheevoMan::fShouldAddToCurrent(Cheevo& cheevo, bool fOverrideSameType) const {
    if (cheevo.iNewGamePlus() > kLevelCurrentMax) return false;
    // An artifact lost since its achievement was collected can be earned again.
    if (cheevo.fHasArtifactReward() && !cheevo.fNoRedo() && cheevo.fCollected()) cheevo.setFCollected(false);
    // Keeps two conditions of the same class from being current together, except for the building
    // kinds or when the caller overrides it: a second ConditionBuilding passes, a second of
    // another class does not.
    if (!fOverrideSameType && !fBuildingKind(*cheevo.condition())) {
        const auto& kind = typeid(*cheevo.condition());
        for (const Cheevo* current : _rgCurrent)
            if (typeid(*current->condition()) == kind) return false;
    }
    return !cheevo.fCollected() && NewGamePlus::iNewGamePlus >= cheevo.iNewGamePlusMin() && !cheevo.fNoRedo();
}

void CheevoMan::addToCurrent(Cheevo& cheevo) {
    if (static_cast<int>(_rgCurrent.size()) >= _cMaxCheevo || fCurrent(cheevo)) return;
    _rgCurrent.push_back(&cheevo);
    // Without this check a condition met beforehand would wait for an event that may never come.
    if (cheevo.condition()->fAlreadyCompleted()) cheevo.setFCompleted(true);
    else cheevo.condition()->beginListeners();
}

void CheevoMan::setupCurrent() {
    for (const auto& cheevo : _rg) {
        if (static_cast<int>(_rgCurrent.size()) >= _cMaxCheevo) break;
        if (!fCurrent(*cheevo) && fShouldAddToCurrent(*cheevo)) addToCurrent(*cheevo);
    }
}

void CheevoMan::refillCurrent() {
    _rgCurrent.clear();
    setupCurrent();
    if (hooks().redrawSideTab) hooks().redrawSideTab();
}

// The caller must have a place free, since addToCurrent() does nothing when the list is full:
// collect() frees one by passing the finished achievement, topUpCurrent() calls below the limit.
// Null comes back when nothing qualifies.
Cheevo* CheevoMan::triggerCheevoComplete(Cheevo* cheevo, bool fOverrideSameType) {
    if (cheevo) _rgCurrent.erase(std::remove(_rgCurrent.begin(), _rgCurrent.end(), cheevo), _rgCurrent.end());
    for (const auto& next : _rg) {
        if (fCurrent(*next) || !fShouldAddToCurrent(*next, fOverrideSameType)) continue;
        addToCurrent(*next);
        return next.get();
    }
    return nullptr;
}

void CheevoMan::topUpCurrent() {
    // With 3 places and 2 achievements left, 2 are wanted. The loop also stops when nothing
    // qualifies, or it would never end.
    const auto cWanted = static_cast<std::size_t>(std::min(_cMaxCheevo, cNotCollected()));
    while (_rgCurrent.size() < cWanted)
        if (!triggerCheevoComplete(nullptr, true)) break;
}

CheevoCollect CheevoMan::collect(Cheevo& cheevo) {
    if (std::string refusal = collectRefusal(&cheevo, fCurrent(cheevo)); !refusal.empty())
        return CheevoCollect::refused(std::move(refusal));
    for (const auto& attrb : cheevo.rgattrB()) attrb->trigger();
    // Must precede triggerCheevoComplete(): the achievement leaves the current list there and,
    // still uncollected, could be picked again as the next one.
    cheevo.setFCollected(true);
    Cheevo* next = triggerCheevoComplete(&cheevo);
    SaveHelper::save();
    SaveHelper::flush();
    return CheevoCollect::done(next);
}

// Gives the first reason that applies; an empty text means the achievement may be collected.
std::string CheevoMan::collectRefusal(const Cheevo* cheevo, bool fCurrent) {
    if (!cheevo || !fCurrent) return LS("cheevo.refused.not_current");
    if (cheevo->fCollected()) return LS("cheevo.refused.collected");
    if (!cheevo->fCompleted()) return LS("cheevo.refused.not_completed");
    return {};
}

bool CheevoMan::fOffersMagicLamp() const {
    return _rgCurrent.empty() && NewGamePlus::iNewGamePlus >= kLevelCurrentMax && !KartifactPower::MagicLamp.fCollected();
}

CommandResult<> CheevoMan::collectMagicLamp() {
    if (!fOffersMagicLamp()) return CommandResult<>::refused(LS("cheevo.refused.no_lamp"));
    KartifactPower::MagicLamp.setCollected();
    return CommandResult<>::done();
}

void CheevoMan::reset(bool fCompleteErase) {
    if (fCompleteErase) {
        for (const auto& cheevo : _rg) cheevo->reset();
    } else {
        const int skip = Player::inst().iNGPSkip();
        for (const auto& cheevo : _rg) {
            // With a skip of 3, an entry of level 2 and minimum 0 becomes collected, while one of
            // level 3 keeps its flags.
            if (cheevo->iNewGamePlus() < skip && cheevo->iNewGamePlusMin() == 0) {
                cheevo->setFCompleted(true);
                cheevo->setFCollected(true);
            }
        }
    }
    // Forgotten so that a later loadList() cannot bring back flags from before the reset.
    _sectionLoaded.reset();
    refillCurrent();
}

void CheevoMan::resetSoft() {
    for (const auto& cheevo : _rg) cheevo->reset();
    _rgCurrent.clear();
}

void CheevoMan::autoCompleteFromNewGame(int iNGP, bool fRedraw) {
    for (const auto& cheevo : _rg) {
        // With iNGP 2, levels 0 and 1 count as done, but an entry with an artifact reward still
        // has to be earned.
        if (cheevo->iNewGamePlus() < iNGP && !cheevo->fHasArtifactReward()) {
            cheevo->setFCompleted(true);
            cheevo->setFCollected(true);
        }
    }
    if (fRedraw) refillCurrent();
}

SaveObject CheevoMan::getObjectSave() const {
    // The cached section stands while the generation and the list size are unchanged, so a change
    // of a saved flag has to change Cheevo::generation().
    if (_saveCached && _generationCached == Cheevo::generation() && _sizeCached == _rg.size()) return *_saveCached;
    SaveObject section = SaveObject::object();
    // Entries 0 and 4 are stored under the keys 0 and 4; loading ignores these keys and goes by
    // the name in the record, so positions may shift.
    for (std::size_t i = 0; i < _rg.size(); ++i)
        if (_rg[i]->fCollected() || _rg[i]->fCompleted()) section[std::to_string(i)] = _rg[i]->getObjectSave();
    _saveCached = section;
    _generationCached = Cheevo::generation();
    _sizeCached = _rg.size();
    return section;
}

void CheevoMan::loadFromSave(const SaveObject& section, bool fCompleteErase) {
    // Kept even when the list is not there yet: loadList() applies it later, and
    // updateNewGamePlus() may take flags for new copies from it.
    _sectionLoaded = section;
    if (!fLoaded()) return;
    if (fCompleteErase) resetSoft();
    else _rgCurrent.clear();
    if (section.is_object()) {
        for (const auto& record : section) {
            if (!record.is_object()) continue;
            const auto name = record.find("name");
            if (name == record.end() || !name->is_string()) continue;
            const auto cheevo = _mpname_cheevo.find(name->get<std::string>());
            if (cheevo != _mpname_cheevo.end()) cheevo->second->setSaveData(record);
        }
    }
    // Comes after the records, so a stored record cannot undo the levels sold, and before
    // setupCurrent(), which must not pick them.
    autoCompleteFromNewGame(Player::inst().iNGPSold(), false);
    setupCurrent();
    if (hooks().redrawSideTab) hooks().redrawSideTab();
}

void CheevoMan::divideValues(double c) {
    for (const auto& cheevo : _rg) {
        cheevo->condition()->divideValues(c);
        for (const auto& attrb : cheevo->rgattrB()) attrb->divideNGPSold(c);
    }
    if (c != 1 && hooks().redrawSideTab) hooks().redrawSideTab();
}

void CheevoMan::updateNewGamePlus(int iNewGamePlusStart, int iNewGamePlusEnd) {
    // A level is copied once, however the ranges asked for overlap.
    iNewGamePlusStart = std::max(iNewGamePlusStart, _iNGPCopied + 1);
    // Copied up to 3 and asked for 2 to 5, only 4 and 5 are made. A range starting beyond the mark
    // plus 1 would leave its gap counted as copied.
    _iNGPCopied = std::max(_iNGPCopied, iNewGamePlusEnd);
    const std::size_t cBefore = _rg.size();
    for (int level = iNewGamePlusStart; level <= iNewGamePlusEnd; ++level)
        for (std::size_t i = 0; i < _lengthOriginal; ++i)
            if (auto copy = _rg[i]->makeCheevoPlus(level)) add(std::move(copy));
    if (_rg.size() == cBefore) return;
    // The new copies take their flags from the save last written, or else the one loaded; the
    // achievements that existed already keep theirs, which may be newer than either.
    std::optional<SaveObject> stored = SaveHelper::getObjectSave();
    // Points into stored or _sectionLoaded, so both must stay untouched while it is read.
    const SaveObject* section = stored && stored->contains("Cheevo") ? &stored->at("Cheevo")
                                : _sectionLoaded                     ? &*_sectionLoaded
                                                                     : nullptr;
    if (section && section->is_object()) {
        std::map<std::string, Cheevo*> added;
        for (std::size_t i = cBefore; i < _rg.size(); ++i) added[_rg[i]->name()] = _rg[i].get();
        for (const auto& record : *section) {
            if (!record.is_object() || !record.contains("name") || !record.at("name").is_string()) continue;
            const auto copy = added.find(record.at("name").get<std::string>());
            if (copy != added.end()) copy->second->setSaveData(record);
        }
    }
    autoCompleteFromNewGame(Player::inst().iNGPSold(), false);
}

// The current list and the map go first: above() reads the achievements through their pointers,
// which dangle once _rg frees them.
void CheevoMan::removeNewGamePlus(int iNewGamePlus) {
    auto above = [iNewGamePlus](const Cheevo* cheevo) { return cheevo->iNewGamePlus() > iNewGamePlus; };
    _rgCurrent.erase(std::remove_if(_rgCurrent.begin(), _rgCurrent.end(), above), _rgCurrent.end());
    for (auto it = _mpname_cheevo.begin(); it != _mpname_cheevo.end();)
        it = above(it->second) ? _mpname_cheevo.erase(it) : std::next(it);
    _rg.erase(std::remove_if(_rg.begin(), _rg.end(), [&](const auto& cheevo) { return above(cheevo.get()); }), _rg.end());
    // From 5 down to 3 the mark falls to 3, so levels 4 and 5 can be copied again; a negative
    // level gives 0.
    _iNGPCopied = std::min(_iNGPCopied, std::max(iNewGamePlus, 0));
}

// Works both ways: from 5 to 3 the copies of 4 and 5 go and the range 4 to 3 is empty; from 1 to
// 3, levels 2 and 3 are added.
void CheevoMan::setNewGamePlus(int iNewGamePlus) {
    const std::size_t cBefore = _rg.size();
    removeNewGamePlus(iNewGamePlus);
    // The side tab lets go of the copies gone at once, before anything can touch their cards.
    if (_rg.size() != cBefore && hooks().redrawSideTab) hooks().redrawSideTab();
    updateNewGamePlus(_iNGPCopied + 1, iNewGamePlus);
}

// The hooks are static and stay set.
void CheevoMan::resetForTests() {
    _rgCurrent.clear();
    _mpname_cheevo.clear();
    _rg.clear();
    _lengthOriginal = 0;
    _iNGPCopied = 0;
    _fInitDone = false;
    _sectionLoaded.reset();
    _saveCached.reset();
}
