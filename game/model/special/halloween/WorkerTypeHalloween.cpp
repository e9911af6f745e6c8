/*
 * Keeps the link between a fighter and its monster, held at both ends: the fighter's pointer here
 * and the monster's own list of workers. Assignment, removal, destruction and loading go through
 * assignToMonster and remove, so the two ends change together. The pointer also feeds the damage
 * rate and the saved record.
 */
#include "special/halloween/WorkerTypeHalloween.h"

#include <optional>

#include "special/SpecialPlayer.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterEvent.h"

WorkerTypeHalloween::WorkerTypeHalloween(std::string name, double damage, SpecialPlayer& specialplayer)
    : WorkerType(Unlisted{}, name, name, 0, 0, damage), _name(std::move(name)), _specialplayer(specialplayer) {}

// Without this the monster would keep a worker that no longer exists.
WorkerTypeHalloween::~WorkerTypeHalloween() {
    if (_kmonsterAssigned) remove(*_kmonsterAssigned);
}

// The refusals come before any change, so a refused call has no effect. Assigning the monster the
// fighter already stands on takes it off and puts it on again.
CommandResult<> WorkerTypeHalloween::assignToMonster(Kmonster& kmonster) {
    if (&kmonster == &Kmonster::Ghost() && !kmonster.event().fGhostTrapOpen())
        return CommandResult<>::refused("Hunters can fight the Ghost only while it is in the trap.");
    if (kmonster.fCthulhu()) return CommandResult<>::refused("Hunters cannot fight a Cthulhu.");
    if (kmonster.fRegenDead()) return CommandResult<>::refused(kmonster.name() + " fights no more.");
    if (_kmonsterAssigned) remove(*_kmonsterAssigned);
    // Placed before the monster tells of the change, so its listeners find the fighter where it is.
    _kmonsterAssigned = &kmonster;
    kmonster.addWorkerMonster(*this);
    return CommandResult<>::done();
}

// The pointer is cleared whichever monster is passed, so the argument must be the one the fighter
// stands on.
void WorkerTypeHalloween::remove(Kmonster& kmonster) {
    _kmonsterAssigned = nullptr;
    kmonster.removeWorkerMonster(*this);
}

double WorkerTypeHalloween::dworkSec() const {
    const double factorMonster = _kmonsterAssigned ? _kmonsterAssigned->multiplierWorker() : 1;
    return _dworkSec * _specialplayer.percentWorkBoostPermanent * factorMonster;
}

const SaveFields<WorkerTypeHalloween>& WorkerTypeHalloween::fields() {
    using F = SaveFields<WorkerTypeHalloween>;
    // Built on the first call and shared by all fighters afterwards.
    static const F table({
        // Written for the record's readers; the damage comes from the player's base damage.
        F::number("dworkSec", &WorkerTypeHalloween::dworkSecRaw, nullptr).in(SaveGroup::Rate).nullRefused(),
        F::text("name", &WorkerTypeHalloween::_name, nullptr).required(),
        F::text(
             "kmonster",
             [](const WorkerTypeHalloween& w) {
                 return w._kmonsterAssigned ? std::optional<std::string>(w._kmonsterAssigned->id()) : std::nullopt;
             },
             [](WorkerTypeHalloween& w, const std::optional<std::string>& id) {
                 // A record without a monster leaves the present assignment untouched.
                 if (id) w.assignFromRecord(*id);
             }),
    });
    return table;
}

SaveObject WorkerTypeHalloween::getObjectSave() const { return fields().write(*this); }

std::string WorkerTypeHalloween::checkObject(const SaveObject& record) { return fields().check(record); }

void WorkerTypeHalloween::loadFromObject(const SaveObject& record) { fields().read(*this, record); }

// The result of the assignment is dropped: a refused fighter simply stays where it was.
void WorkerTypeHalloween::assignFromRecord(const std::string& id) {
    Kmonster* kmonster = Kmonster::fromId(id);
    if (!kmonster || kmonster == &Kmonster::Ghost()) return;
    // A Cthulhu, or a boss out of play, still refuses the fighter.
    assignToMonster(*kmonster);
}
