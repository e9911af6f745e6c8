#pragma once

class Kmonster;
class Kresource;
class MonsterRandom;
class NotMan;
class SpecialPlayer;

// What the monsters ask of the running Halloween event: its player's counts and factors, its
// chances, and the steps a beaten Cthulhu starts. The event's data answers it and hands itself to
// each monster when it binds the monster's resources.
class MonsterEvent {
public:
    virtual ~MonsterEvent() = default;

    virtual SpecialPlayer& specialplayer() = 0;
    // The player's permanent armor factor: 1 at first, lower with each "Tech Guru".
    virtual double percentArmorDecreasePerm() const = 0;
    // The new game the player is in, counted from 0 in every world.
    virtual int iNewGame() const = 0;
    // The counter behind the Updates badge.
    virtual NotMan& notman() = 0;
    virtual MonsterRandom& random() = 0;

    // A beaten Cthulhu's spoils and the steps it starts.
    virtual Kresource& kresourceCthulhuHead() = 0;
    virtual void addLevelBonusSpecial() = 0;
    virtual void addNewGame() = 0;
    virtual void addNewWorld() = 0;

    // A monster was unlocked (the Werewolf reveals the Moon Cookie).
    virtual void onUnlock(Kmonster& kmonster) = 0;
    // The Ghost takes fighters only while its trap is open.
    virtual bool fGhostTrapOpen() const = 0;
    // What fighters collected, for the player's count.
    virtual void addResourceFighter(double value) = 0;
};
