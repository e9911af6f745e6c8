/*
 * Gives the stamina stones their family list, texts and refill. Construction alone puts a kind in
 * the registry; the family list is filled by init, and while it is empty Kstone::getRandomOdds
 * skips the family.
 */
#include "data/stones/KstoneStamina.h"

#include "data/Kfont.h"
#include "data/KresourceConfined.h"
#include "data/stones/KstonePower.h"
#include "helpers/Dispatcher.h"
#include "helpers/PlatHelper.h"

namespace {

std::vector<Kstone*>& staminaStones() {
    static std::vector<Kstone*> list;
    return list;
}

}  // namespace

// Stamina stones have no shown name: where stamina is removed nothing shows them.
KstoneStamina::KstoneStamina(std::string name, std::string ksound, int iasset, int ratioGem, double valueIn)
    : Kstone(std::move(name), "", std::move(ksound), iasset, ratioGem, PlatHelper::fRemoveStamina), value(valueIn) {}

void KstoneStamina::init() {
    // The second test makes a repeated call harmless.
    if (PlatHelper::fRemoveStamina || !staminaStones().empty()) return;
    staminaStones() = {&Common, &Rare, &Majestic};
}

const std::vector<Kstone*>& KstoneStamina::rg() { return staminaStones(); }

KstonePower& KstoneStamina::getKstonePower() const {
    // Common and Rare both map to CommonPower.
    return this == &Majestic ? KstonePower::RarePower : KstonePower::CommonPower;
}

std::string KstoneStamina::getDesc() const {
    // Full Stamina, with a value of 1'000'000, gets this text; 300 and 900 are shown as numbers.
    if (value >= 100'000) return "Completely Refill Stamina";
    return "Refill " + Kfont::formatInteger(value) + " Stamina";
}

void KstoneStamina::trigger() {
    // Sound and refill wait until a stone was really taken.
    if (!useOne()) return;
    if (Dispatcher::hooks().playSound) Dispatcher::hooks().playSound("Score_Count");
    KresourceConfined::Stamina.regenerateResourceAdd(value);
}
