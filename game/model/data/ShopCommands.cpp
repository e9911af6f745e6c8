/*
 * Applies shop actions to the player and saves them, answering with done or with a refusal text. A
 * purchase's id is kept in a comma-separated list on the player, so a second grant of the same id
 * gives nothing more. fGranted looks at that list in the running game, while fRecorded looks at
 * the copy in the save. lookAtOffers only sends an event.
 */
#include "data/ShopCommands.h"

#include <algorithm>
#include <cctype>

#include "app/LangH.h"
#include "data/Gconst.h"
#include "data/Kbuybag.h"
#include "data/Player.h"
#include "data/artifacts/Kartifact.h"
#include "data/stones/Kstone.h"
#include "data/treasure/Loot.h"
#include "helpers/Dispatcher.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeLeft.h"
#include "special/Kspecialevent.h"

namespace {

constexpr char kSeparator = ',';
// Longer ids come from no store; a forged one must not grow the save without bound.
constexpr std::size_t kIdMax = 200;
// How long the Starter Pack is offered.
constexpr double dtickStarterPack = 172'800'000;

// Keeps the separator out of the list: an id with a comma in it would be read back as two ids.
bool fRecordable(const std::string& idPurchase) {
    return !idPurchase.empty() && idPurchase.size() <= kIdMax &&
           std::all_of(idPurchase.begin(), idPurchase.end(), [](char c) {
               // isalnum is undefined for a negative char, hence the cast.
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == ':';
           });
}

void saveNow() {
    SaveHelper::save(true);
    SaveHelper::flush();
}

// Compares whole entries, so a part of an id does not match. With "a1,b2" and the id "b2", the
// first round compares [0, 2), the next starts at 3, finds no further comma, ends at 5 and
// matches.
bool fListed(const std::string& st, const std::string& idPurchase) {
    std::size_t start = 0;
    while (start <= st.size()) {
        const std::size_t end = std::min(st.find(kSeparator, start), st.size());
        if (st.compare(start, end - start, idPurchase) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

bool ShopCommands::fGranted(const std::string& idPurchase) { return fListed(Player::inst().stPurchaseGranted, idPurchase); }

// Any missing piece, from the save itself down to the key, counts as not recorded.
bool ShopCommands::fRecorded(const std::string& idPurchase) {
    const auto saved = SaveHelper::getObjectSave();
    if (!saved || !saved->contains("Player")) return false;
    const auto& player = saved->at("Player");
    const auto it = player.find("stPurchaseGranted");
    return it != player.end() && it->is_string() && fListed(it->get<std::string>(), idPurchase);
}

bool ShopCommands::fGrantWaits() { return SaveHelper::fSaveLocked() || !SaveHelper::fGameInPlay(); }

CommandResult<ShopCommands::Granted> ShopCommands::grantPurchase(const std::string& idPurchase, const std::string& idProduct) {
    using Result = CommandResult<Granted>;
    Granted granted;
    granted.kbuybag = Kbuybag::fromProductId(idProduct);
    if (!granted.kbuybag || !fRecordable(idPurchase)) return Result::refused(LS("shop.refused.unknown"));
    // Tested before the wait, so a purchase already granted is answered as done even while saving
    // is locked.
    if (fGranted(idPurchase)) {
        granted.fGrantedBefore = true;
        return Result::done(std::move(granted));
    }
    // Granted now, the loot could not be saved with its purchase id: a kill would lose it after
    // the store had forgotten the purchase.
    if (fGrantWaits()) return Result::refused(LS("shop.refused.waiting"));
    granted.rgloot = granted.kbuybag->generateLoot();
    {
        // The batch ends with this block, before the purchase id is added and saved.
        const Kartifact::GrantBatch batch;
        for (const auto& loot : granted.rgloot) loot->collect();
        granted.kbuybag->trigger();
    }
    Player& player = Player::inst();
    if (!player.stPurchaseGranted.empty()) player.stPurchaseGranted += kSeparator;
    player.stPurchaseGranted += idPurchase;
    // Unlike the id list, which has commas only between its entries, this one puts a comma after
    // each price, the last one too.
    player.stSpent += granted.kbuybag->stPrice() + ",";
    // The loot and the purchase id are both in place by now, so one save takes them together.
    saveNow();
    return Result::done(std::move(granted));
}

CommandResult<> ShopCommands::collectFreeGem() {
    Player& player = Player::inst();
    // A changed date is the sign that the player's method gave a gem; an unchanged one becomes the
    // refusal.
    const auto dateBefore = player.dateFreeGem;
    player.collectFreeGem();
    if (player.dateFreeGem == dateBefore) return CommandResult<>::refused(LS("shop.refused.free_gem"));
    saveNow();
    return CommandResult<>::done();
}

CommandResult<> ShopCommands::collectGemBar() {
    // The lock is tested first, so a refusal leaves the bar and the stones untouched.
    if (SaveHelper::fSaveLocked()) return CommandResult<>::refused(LS("shop.refused.waiting"));
    Player& player = Player::inst();
    player.dtickGem = Gconst::dtickGemFull;
    player.addStone(KstoneOther::Gem);
    saveNow();
    return CommandResult<>::done();
}

CommandResult<> ShopCommands::seeBattleshipUpsell() {
    Player& player = Player::inst();
    if (player.fUpsellBattleSeen) return CommandResult<>::refused(LS("shop.refused.offer_seen"));
    player.fUpsellBattleSeen = true;
    SaveHelper::save();
    return CommandResult<>::done();
}

CommandResult<> ShopCommands::lookAtOffers() {
    Dispatcher::dispatch(hub::clickMoreGems);
    return CommandResult<>::done();
}

CommandResult<> ShopCommands::openStarterPack() {
    if (Kspecialevent::current) return CommandResult<>::refused(LS("shop.refused.starter_event"));
    Player& player = Player::inst();
    // A timer that exists blocks a new offer, whatever time it has left.
    if (player.timeleftStarterPack) return CommandResult<>::refused(LS("shop.refused.starter_running"));
    player.fSeenStarterPack = true;
    player.timeleftStarterPack = std::make_unique<TimeLeft>(dtickStarterPack, true);
    // The new timer is in place before the player sets it up and the hub hears of the offer.
    player.initStarterPackTimer();
    Dispatcher::dispatch(hub::starterPack);
    SaveHelper::save();
    return CommandResult<>::done();
}
