/*
 * Answers the monsters' questions from the event's data and player, and ties the shared monsters
 * to one event at a time. bindMonsters hands each monster this object, through which its later
 * calls come back here; the destructor undoes that. The player is looked up afresh on each call,
 * while new games and worlds go to the data.
 */
#include "special/halloween/MonsterEventHalloween.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "data/NotMan.h"
#include "special/halloween/ClickModifierGhost.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"

MonsterEventHalloween::MonsterEventHalloween(SpecialDataHalloween& specialdata, std::uint64_t seed)
    : _data(specialdata), _random(seed) {}

// The monsters outlive the event, so any still pointing here must be released. Those already bound
// to another event are skipped, and fBound is tested before event() is asked for.
MonsterEventHalloween::~MonsterEventHalloween() {
    for (Kmonster* kmonster : Kmonster::rg()) {
        if (!kmonster->fBound() || &kmonster->event() != this) continue;
        // The trap offers this event's candies, which go with it.
        if (ClickModifierGhost* trap = ClickModifierGhost::of(*kmonster)) trap->setCandies({});
        kmonster->unbind();
    }
}

void MonsterEventHalloween::bindMonsters() {
    ClickHelper* clickhelper = &_data.getClickHelper();
    // The list is built anew at each binding, so the Ghost's shop offers this event's candies and
    // not those of an earlier one.
    if (ClickModifierGhost* trap = ClickModifierGhost::of(Kmonster::Ghost())) trap->setCandies(candiesShop());
    for (const MonsterBinding& binding : _data.rgbindingMonster) {
        Kmonster* kmonster = Kmonster::fromId(binding.idMonster);
        // A binding whose id matches no monster is skipped, and the rest are still bound.
        if (!kmonster) continue;
        kmonster->setKresource(*this, *binding.kresource, binding.kresourceSpecial);
        kmonster->setupKsound(std::string(binding.ksoundStart),
                              std::vector<std::string>(binding.rgksoundHit.begin(), binding.rgksoundHit.end()));
        kmonster->setClickHelper(clickhelper);
        // A new event starts from the table, whatever an event before it made of the monster.
        kmonster->reset(true);
    }
}

// The data may get its player after this object is built, so a missing one is caught at the call,
// as an exception instead of a null dereference.
SpecialPlayerHalloween& MonsterEventHalloween::player() const {
    SpecialPlayerHalloween* specialplayer = _data.player();
    if (!specialplayer) throw std::logic_error("The Halloween monsters are asked before the event has its player");
    return *specialplayer;
}

SpecialPlayer& MonsterEventHalloween::specialplayer() { return player(); }

double MonsterEventHalloween::percentArmorDecreasePerm() const { return player().percentArmorDecreasePerm(); }

int MonsterEventHalloween::iNewGame() const { return player().iNewGame; }

NotMan& MonsterEventHalloween::notman() { return *_data.notman; }

Kresource& MonsterEventHalloween::kresourceCthulhuHead() { return _data.resources.kresourceCthulhuHead; }

void MonsterEventHalloween::addLevelBonusSpecial() { player().addLevelBonusSpecial(); }

void MonsterEventHalloween::addNewGame() { _data.addNewGame(); }

void MonsterEventHalloween::addNewWorld() { _data.addNewWorld(); }

// Monsters are told apart by address, as each is a single shared object; for the others an unlock
// changes nothing here.
void MonsterEventHalloween::onUnlock(Kmonster& kmonster) {
    if (&kmonster == &Kmonster::Werewolf()) _data.kstoneFullMoon.unhide();
}

bool MonsterEventHalloween::fGhostTrapOpen() const {
    const ClickModifierGhost* trap = ClickModifierGhost::of(Kmonster::Ghost());
    // A Ghost without a trap modifier counts as closed.
    return trap && trap->fActive();
}

// Keeps the order of the data's candy list. The pointers are borrowed from the data, which is why
// the destructor empties the trap's list.
std::vector<Kstone*> MonsterEventHalloween::candiesShop() const {
    std::vector<Kstone*> rgkstone;
    for (KstoneSpecial* candy : _data.rgcandy())
        if (candy != &_data.kstoneModUpgrade) rgkstone.push_back(candy);
    return rgkstone;
}

void MonsterEventHalloween::addResourceFighter(double value) { player().addResourceFighter(value); }
