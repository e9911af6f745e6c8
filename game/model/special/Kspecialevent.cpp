#include "special/Kspecialevent.h"

#include "data/KgenStat.h"
#include "data/Player.h"
#include "special/SpecialPlayer.h"

Kspecialevent Kspecialevent::Christmas("christmas");
Kspecialevent Kspecialevent::Bake("bake");
Kspecialevent Kspecialevent::Easter("easter");
Kspecialevent Kspecialevent::Halloween("halloween");
Kspecialevent Kspecialevent::Mafia("mafia");

const std::vector<Kspecialevent*>& Kspecialevent::rg() {
    static const std::vector<Kspecialevent*> list{&Christmas, &Bake, &Easter, &Halloween, &Mafia};
    return list;
}

KgenStat* Kspecialevent::getKgenstat() { return current ? current->kgenstat : &KgenStat::Population; }

bool Kspecialevent::fCustomWorkers() { return current && current->fUsesCustomWorkers; }

void Kspecialevent::resetAds() {
    if (current && current->specialplayer) current->specialplayer->cAdsCanWatch = 2;
}

double Kspecialevent::getMultiplierBuilding() {
    if (current && current->specialplayer) return current->specialplayer->multiplierBuildingTrue();
    return Player::inst().multiplierBuilding();
}

double Kspecialevent::getMultiplierMining() { return Player::inst().multiplierMining(); }
