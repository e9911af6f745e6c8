/*
 * Keeps each advisor's state and moves her through her tasks. init() decides who can be recruited,
 * buy() recruits and starts the first wait, and each finished task moves the index on and starts
 * the next one. That index is the shared thread: getStepCurrent() reads it, applyUnlocks() repeats
 * the effects of the tasks before it, and the save stores it. A save section should pass
 * checkObject() before loadFromObject() reads it, and init() comes after the load because it
 * depends on the loaded flags.
 */
#include "data/avatar/Kavatar.h"

#include "app/LangH.h"
#include "data/NewGamePlus.h"
#include "data/NotMan.h"
#include "data/Player.h"
#include "data/building/Kbuilding.h"
#include "data/stones/Kstone.h"
#include "helpers/Dispatcher.h"
#include "helpers/PlayerNotices.h"
#include "helpers/SaveHelper.h"

namespace {
// The keys of an advisor's record.
constexpr const char* kId = "id";
constexpr const char* kCollected = "fCollected";
constexpr const char* kStep = "iStepCurrent";
constexpr const char* kBought = "fBought";
}  // namespace

Kavatar::Kavatar(Row row) : _row(std::move(row)) {
    // The rows are moved into tasks once, and the list does not change size afterwards, so
    // pointers and references to a task stay valid.
    for (AvatarStep::Row& step : _row.steps) _rgAvatarStep.emplace_back(std::move(step));
    _row.steps.clear();
}

void Kavatar::init() {
    for (Kavatar* kavatar : rg()) kavatar->initOne();
    NotMan::Game.reset();
}

void Kavatar::initOne() {
    _listenNGP.reset();
    // Leaves her in one of three states: recruited, recruitable now, or listening for the level.
    // With iNGP at 3 and the game at level 2 she listens, and the event that finds level 3 makes
    // her recruitable and ends the listening.
    _fCanCollect = !_fCollected && NewGamePlus::iNewGamePlus >= _row.iNGP;
    if (_fCollected || _fCanCollect) return;
    _listenNGP = Dispatcher::listen(hub::ngp, [this] {
        if (NewGamePlus::iNewGamePlus < _row.iNGP) return;
        _fCanCollect = true;
        _listenNGP.reset();
        NotMan::Game.reset();
    });
}

std::vector<Kavatar*> Kavatar::rgCanCollect() {
    std::vector<Kavatar*> offered;
    for (Kavatar* kavatar : rg())
        if (kavatar->_fCanCollect && !kavatar->_fCollected) offered.push_back(kavatar);
    return offered;
}

int Kavatar::cCanCollect() { return static_cast<int>(rgCanCollect().size()); }

Kavatar* Kavatar::getAvatarCurrent() {
    // With several advisors at work, the first in rg() order whose chain is unfinished counts as
    // current.
    for (Kavatar* kavatar : rg())
        if (kavatar->_fCollected && !kavatar->fStepsCompleted()) return kavatar;
    return nullptr;
}

const AvatarStep* Kavatar::getStepCurrentGlobal() {
    const Kavatar* kavatar = getAvatarCurrent();
    return kavatar ? kavatar->getStepCurrent() : nullptr;
}

Kavatar* Kavatar::fromId(std::string_view id) {
    for (Kavatar* kavatar : rg())
        if (kavatar->id() == id) return kavatar;
    return nullptr;
}

const AvatarStep* Kavatar::getStepCurrent() const {
    if (_iStepCurrent < 0 || fStepsCompleted()) return nullptr;
    return &_rgAvatarStep[static_cast<std::size_t>(_iStepCurrent)];
}

CommandResult<> Kavatar::buy() {
    // An empty refusal means success. The branches run in order, so gems are taken only from a
    // player who may recruit her and has not paid before; removeStone both tests and pays.
    std::string refusal;
    if (_fCollected) refusal = "This Avatar is already working for you.";
    else if (!_fCanCollect) refusal = "This Avatar can't be recruited yet.";
    else if (!_fBought && !Player::inst().removeStone(KstoneOther::Gem, _row.gemCost)) refusal = LS("worker_levelup.gems_short");
    if (refusal.empty()) {
        _fCollected = true;
        _fCanCollect = false;
        _fBought = true;
        _listenNGP.reset();
        // What a load of her unhides is hers from the moment she is recruited.
        applyUnlocks();
        startStep();
        // The gems and the advisor they paid for are one step on disk and on the server.
        SaveHelper::save(true);
        SaveHelper::flush();
    }
    // Sent after a refusal as well, so a listener has to look at the advisor's flags to learn
    // whether she was recruited.
    Dispatcher::dispatch(hub::avatarBuy, {.kavatar = this});
    return refusal.empty() ? CommandResult<>::done() : CommandResult<>::refused(std::move(refusal));
}

void Kavatar::resetUnlock() {
    _fCollected = true;
    _fBought = true;
    _fCanCollect = false;
    _listenNGP.reset();
}

void Kavatar::startStep() {
    const AvatarStep* step = getStepCurrent();
    // Assigning the handle ends any earlier wait. When no task is left, the empty handle takes its
    // place.
    _listenStep = step ? step->startStep([this] { onStepComplete(); }) : plat::ScopedListener();
}

void Kavatar::onStepComplete() {
    // The task heard its event once; the wait ends after this call.
    plat::ScopedListener ended = std::move(_listenStep);
    // Taken before the index moves, so it still names the task that just ended.
    const AvatarStep& done = _rgAvatarStep[static_cast<std::size_t>(_iStepCurrent)];
    // Has to happen before startStep(), which picks its task by this index.
    ++_iStepCurrent;
    if (!fStepsCompleted()) {
        startStep();
        PlayerNotices::get().showAvatarStep(*this);
    }
    // The next task is already listening when this effect runs, so an event the effect sets off
    // can complete it.
    done.runComplete();
    SaveHelper::save();
}

void Kavatar::applyUnlocks() const {
    if (this != &A || !_fCollected) return;
    for (Kbuilding* kbuilding : {Kbuilding::Observatory, Kbuilding::University})
        if (kbuilding) kbuilding->unhide();
    // Repeats the effects of passed tasks only: with the index at 2, tasks 0 and 1 run and the
    // current one does not. This happens on recruiting, loading and partial resets, so a task's
    // effect has to bear being repeated.
    for (int i = 0; i < _iStepCurrent && i < static_cast<int>(_rgAvatarStep.size()); ++i)
        _rgAvatarStep[static_cast<std::size_t>(i)].runComplete();
}

SaveObject Kavatar::getObjectSave() const {
    return {{kId, _row.id}, {kCollected, _fCollected}, {kStep, _iStepCurrent}, {kBought, _fBought}};
}

SaveObject Kavatar::getObjectSaveGlobal() {
    SaveObject section = SaveObject::object();
    // Records are filed under the name, but loading finds the advisor by the id inside the record,
    // so that id is what ties a save to her.
    for (const Kavatar* kavatar : rg()) section[kavatar->name()] = kavatar->getObjectSave();
    return section;
}

std::string Kavatar::checkObject(const SaveObject& section) {
    // A null section is accepted as having nothing to load.
    if (section.is_null()) return {};
    if (!section.is_object()) return "it is no map";
    for (const auto& [name, record] : section.items()) {
        const std::string where = "the record " + name;
        if (!record.is_object()) return where + " is no map";
        const auto id = record.find(kId);
        if (id == record.end() || !id->is_string()) return where + " has no id";
        const Kavatar* kavatar = fromId(id->get<std::string>());
        // A record of an advisor this game does not have is left out of the load.
        if (!kavatar) continue;
        for (const char* flag : {kCollected, kBought})
            if (const auto it = record.find(flag); it != record.end() && !it->is_boolean()) return where + ": " + flag + " is no flag";
        if (const auto it = record.find(kStep); it != record.end()) {
            const double steps = static_cast<double>(kavatar->_rgAvatarStep.size());
            // The upper end is included because an index equal to the number of tasks means the
            // chain is over: with 5 tasks, 5 is accepted and 6 is not. Comparing as double keeps a
            // huge number from being cut down to a valid int.
            if (!it->is_number_integer() || it->get<double>() < 0 || it->get<double>() > steps)
                return where + ": " + kStep + " is no task of hers";
        }
    }
    return {};
}

void Kavatar::loadFromObject(const SaveObject& section) {
    if (!section.is_object()) return;
    for (const auto& [name, record] : section.items()) {
        Kavatar* kavatar = fromId(record.value(kId, std::string()));
        if (!kavatar) continue;
        // Missing fields fall back to not recruited, task 0 and not paid. The index is taken as it
        // stands; its range is checkObject's concern.
        kavatar->_fCollected = record.value(kCollected, false);
        kavatar->_iStepCurrent = record.value(kStep, 0);
        kavatar->_fBought = record.value(kBought, false);
    }
    for (Kavatar* kavatar : rg()) {
        kavatar->_listenStep.reset();
        if (!kavatar->_fCollected) continue;
        // With the index at 0 and only task 2 finished, the index becomes 3: tasks 0 and 1 count
        // as passed too, and the call below runs their effects.
        if (kavatar == &A) {
            // A task done before it was current is passed, wherever it stands in the chain.
            for (int i = kavatar->_iStepCurrent; i < static_cast<int>(kavatar->_rgAvatarStep.size()); ++i)
                if (kavatar->_rgAvatarStep[static_cast<std::size_t>(i)].fFinished()) kavatar->_iStepCurrent = i + 1;
        }
        // Comes after the skipping, so that newly passed tasks have their effects applied, and
        // before the next wait starts.
        kavatar->applyUnlocks();
        if (!kavatar->fStepsCompleted()) kavatar->startStep();
    }
}

void Kavatar::reset(bool fTotalReset) {
    if (fTotalReset) {
        _iStepCurrent = 0;
        _fCanCollect = false;
        _fCollected = false;
        _listenStep.reset();
    } else {
        // The reset hid the kinds again that she keeps unhidden.
        applyUnlocks();
    }
}

void Kavatar::resetGlobal(bool fTotalReset) {
    for (Kavatar* kavatar : rg()) kavatar->reset(fTotalReset);
    // Works out who is recruitable again, since a total reset has just cleared that flag.
    init();
}

void Kavatar::resetComplete() {
    for (Kavatar* kavatar : rg()) {
        kavatar->_fCollected = false;
        kavatar->_fCanCollect = false;
        kavatar->_fBought = false;
        kavatar->_iStepCurrent = 0;
        kavatar->_listenStep.reset();
    }
}
