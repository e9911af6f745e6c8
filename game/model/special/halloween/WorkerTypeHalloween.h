#pragma once
#include <string>

#include "data/SaveFields.h"
#include "data/commands/CommandResult.h"
#include "data/worker/WorkerType.h"

class Kmonster;
class SpecialPlayer;

// A fighter ("hunter"): the player's worker in the Halloween event. It costs nothing, stands on at
// most one monster and damages it once a second, ignoring its armor.
class WorkerTypeHalloween : public WorkerType {
public:
    WorkerTypeHalloween(std::string name, double damage, SpecialPlayer& specialplayer);
    // Takes the fighter off its monster first.
    ~WorkerTypeHalloween() override;

    const std::string& name() const { return _name; }
    Kmonster* kmonsterAssigned() const { return _kmonsterAssigned; }

    // Moves the fighter onto the monster. Refused, leaving it where it was, for a Cthulhu, for the
    // Ghost outside its trap window and for a boss out of play.
    CommandResult<> assignToMonster(Kmonster& kmonster);
    // Off that monster, onto none.
    void remove(Kmonster& kmonster);

    // The base damage, without boosts.
    void setWork(double damage) { setDworkSec(damage); }
    // Base damage x the player's permanent fighter boost x the monster's own fighter factor.
    double dworkSec() const override;

    // {"dworkSec", "name", "kmonster" while on a monster}; only the monster is read back.
    SaveObject getObjectSave() const override;
    // Why the record cannot be loaded, or "" when it can.
    static std::string checkObject(const SaveObject& record);
    // Takes a record that checkObject passed: back on its monster, unless that is the Ghost (whose
    // trap is shut at load), a Cthulhu or no monster of the table.
    void loadFromObject(const SaveObject& record) override;

private:
    static const SaveFields<WorkerTypeHalloween>& fields();
    void assignFromRecord(const std::string& id);

    std::string _name;
    SpecialPlayer& _specialplayer;
    Kmonster* _kmonsterAssigned = nullptr;
};
