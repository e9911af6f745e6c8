#pragma once
#include <cstdint>
#include <vector>

#include "special/halloween/MonsterEvent.h"
#include "special/halloween/MonsterRandom.h"

class Kstone;
class SpecialDataHalloween;
class SpecialPlayerHalloween;

// The Halloween event as its monsters see it: the event's data and player behind MonsterEvent,
// and the binding of the monster table to the resources, sounds and click rules the data names.
class MonsterEventHalloween : public MonsterEvent {
public:
    // The fight's chances start from the seed; the event draws it from the platform's source.
    MonsterEventHalloween(SpecialDataHalloween& specialdata, std::uint64_t seed);
    // The monsters it bound let go of the event.
    ~MonsterEventHalloween() override;

    // Every monster of the table the data has a binding for takes its resources, its sounds and
    // the event's click rules; the player must have been handed to the data.
    void bindMonsters();

    SpecialPlayer& specialplayer() override;
    double percentArmorDecreasePerm() const override;
    int iNewGame() const override;
    NotMan& notman() override;
    MonsterRandom& random() override { return _random; }
    Kresource& kresourceCthulhuHead() override;
    void addLevelBonusSpecial() override;
    void addNewGame() override;
    void addNewWorld() override;
    // The Werewolf's unlock reveals the Moon Cookie.
    void onUnlock(Kmonster& kmonster) override;
    // While the Ghost's trap holds a window open.
    bool fGhostTrapOpen() const override;
    void addResourceFighter(double value) override;

private:
    SpecialPlayerHalloween& player() const;
    // What the Ghost's shop sells: every candy but the Power Apple, which raises the shop itself.
    std::vector<Kstone*> candiesShop() const;

    SpecialDataHalloween& _data;
    MonsterRandom _random;
};
