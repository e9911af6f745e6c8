/*
 * Sends the game to a holiday the player missed, in exchange for Gem stones and the button's
 * charge. rg() is the fixed table, rgOffered() filters it afresh on each call, and go() tests its
 * conditions against that fresh list instead of trusting what a screen showed earlier. Only when
 * every test has passed does it switch the holiday on, and the ordinary holiday checks then do the
 * granting.
 */
#include "data/artifacts/RedButtonTrips.h"

#include <algorithm>
#include <array>

#include "app/Ktimespecial.h"
#include "app/LangH.h"
#include "data/NotMan.h"
#include "data/Player.h"
#include "data/artifacts/ArtifactChampagne.h"
#include "data/artifacts/ArtifactRedButton.h"
#include "data/artifacts/KartifactPower.h"
#include "data/artifacts/KartifactTime.h"
#include "data/stones/Kstone.h"
#include "helpers/Dispatcher.h"
#include "helpers/SaveHelper.h"

const std::vector<RedButtonTrips::Holiday>& RedButtonTrips::rg() {
    // The rows point at artifacts and holidays that live elsewhere and own neither. Their order is
    // the order in which rgOffered() returns them.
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

std::vector<RedButtonTrips::Holiday> RedButtonTrips::rgOffered() {
    std::vector<Holiday> offered;
    for (const Holiday& holiday : rg())
        if (!holiday.kartifact->fCollected() && !Ktimespecial::fHas(*holiday.ktimespecial)) offered.push_back(holiday);
    return offered;
}

bool RedButtonTrips::fBlockedByPeriod() { return !Ktimespecial::rgActive().empty(); }

std::string RedButtonTrips::stDates(const Holiday& holiday) {
    static constexpr std::array<const char*, 12> months{"January", "February", "March",     "April",   "May",      "June",
                                                        "July",    "August",   "September", "October", "November", "December"};
    const auto& yearly = holiday.ktimespecial->yearly();
    // A holiday without fixed yearly dates gives an empty string.
    if (!yearly) return {};
    const auto day = [](int month, int day) {
        // The month is clamped to 1 to 12 before 1 is taken off, so at() stays within the array: 0
        // gives January and 13 gives December.
        return std::string(months.at(static_cast<std::size_t>(std::clamp(month, 1, 12) - 1))) + " " + std::to_string(day);
    };
    return day(yearly->monthBegin, yearly->dayBegin) + " - " + day(yearly->monthEnd, yearly->dayEnd);
}

CommandResult<> RedButtonTrips::go(const Holiday& holiday) {
    ArtifactRedButton& button = ArtifactRedButton::RedButton;
    if (!button.fCollected() || !button.fCanUse()) return CommandResult<>::refused(LS("red_button.refused.not_charged"));
    if (fBlockedByPeriod()) return CommandResult<>::refused(LS("red_button.refused.blocked"));
    const std::vector<Holiday> offered = rgOffered();
    // Rows are copied around by value, so they are matched by the holiday they point at, not by
    // their own address.
    if (std::none_of(offered.begin(), offered.end(),
                     [&](const Holiday& row) { return row.ktimespecial == holiday.ktimespecial; }))
        return CommandResult<>::refused(LS("red_button.refused.not_offered"));
    Player& player = Player::inst();
    // Paying comes last among the tests because it is the first step that changes anything; the
    // refusals above cost nothing. Holding 9 Gem stones is refused, holding 10 leaves 0.
    if (player.cGem() < cGemCost || !player.removeStone(KstoneOther::Gem, cGemCost))
        return CommandResult<>::refused(LS("red_button.refused.gems", cGemCost));
    {
        // What the trip changes and what it grants reach the store in the one save below.
        Kartifact::GrantBatch batch;
        button.setUsed();
        // The holiday has to be on before checkUnlock, which grants only artifacts whose holiday
        // is active.
        Ktimespecial::setTimeSpecialOverride(*holiday.ktimespecial);
        Ktimespecial::setTimeSpecial(*holiday.ktimespecial);
        KartifactTime::checkUnlock();
        Ktimespecial::checkAdded();
        NotMan::Game.reset();
    }
    SaveHelper::save();
    SaveHelper::flush();
    // Sent after the save, so listeners react to a trip that has already been handed to the store.
    Dispatcher::dispatch(hub::useRedButton, {.ktimespecial = holiday.ktimespecial});
    return CommandResult<>::done();
}
