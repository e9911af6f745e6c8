/*
 * Pairs each holiday with its artifact and calendar period, and works out which trips can be
 * offered now.
 */
#include "data/artifacts/RedButtonTrips.h"

#include "app/model/Ktimespecial.h"
#include "data/artifacts/ArtifactChampagne.h"
#include "data/artifacts/KartifactPower.h"
#include "data/artifacts/KartifactTime.h"

// Stores only addresses, so ownership and running periods are read afresh on each rgOffered call.
const std::vector<RedButtonTrips::Holiday>& RedButtonTrips::rg() {
    static const std::vector<Holiday> list{
        {&ArtifactChampagne::Champagne, &Ktimespecial::NewYear, "New Year's"},
        {&KartifactPower::Dragon, &Ktimespecial::ChineseNewYear, "Chinese New Year"},
        {&KartifactTime::Rose, &Ktimespecial::Valentines, "Valentine's Day"},
        {&KartifactTime::Beads, &Ktimespecial::Mardi_Gras, "Mardi Gras"},
        {&KartifactTime::Lucky_Clover, &Ktimespecial::St_Patrick, "St. Patrick's Day"},
        {&KartifactPower::Easter, &Ktimespecial::Easter, "Easter"},
        {&KartifactPower::Earth, &Ktimespecial::EarthDay, "Earth Day"},
        {&KartifactPower::Halloween, &Ktimespecial::Halloween, "Halloween"},
        {&KartifactTime::Cornucopia, &Ktimespecial::Thanksgiving, "Thanksgiving"},
    };
    return list;
}

// Returns copies in table order, and an empty list once every artifact is owned. It tests only
// each holiday's own period, so fBlockedByPeriod has to be asked separately: during Halloween,
// Easter can still be listed here although the button is blocked.
std::vector<RedButtonTrips::Holiday> RedButtonTrips::rgOffered() {
    std::vector<Holiday> offered;
    for (const Holiday& holiday : rg())
        if (!holiday.kartifact->fCollected() && !Ktimespecial::fHas(*holiday.ktimespecial)) offered.push_back(holiday);
    return offered;
}

bool RedButtonTrips::fBlockedByPeriod() { return !Ktimespecial::rgActive().empty(); }
