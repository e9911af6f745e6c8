/*
 * Defines the chest kinds, rolls what a chest holds, and handles closed chests with their shut
 * locks, including saving and reading them. generateLoot() fixes the number of items first and
 * then has itemLoot() pick each one; the draws made here share one random stream, so their order
 * affects the result. A record has to pass checkObject() before createFromObject(), which throws
 * on an unknown kind or a missing field.
 */
#include "data/treasure/Ktreasure.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/LangH.h"
#include "data/Kresource.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/LootBlueprint.h"
#include "data/Player.h"
#include "data/ResVal.h"
#include "data/artifacts/KartifactPower.h"
#include "data/daily/DailyReward.h"
#include "data/daily/LevelBonusOffers.h"
#include "data/stones/Kstone.h"
#include "data/treasure/LootResource.h"
#include "data/treasure/MapTreasure.h"
#include "helpers/Dispatcher.h"
#include "helpers/HubEvent.h"
#include "helpers/MathH.h"
#include "helpers/Rndm.h"

// The first text is the save key: renaming it makes fromName() throw for chests saved under the
// old one. The number after the language key must match the kind's position in rg().
Ktreasure Ktreasure::Bronze("Common Chest", "ktreasure.common", 0, 0.008, 1);
Ktreasure Ktreasure::Silver("Rare Chest", "ktreasure.rare", 1, 0.004, 3);
Ktreasure Ktreasure::Gold("Grand Chest", "ktreasure.grand", 2, 0.002, 7);
Ktreasure Ktreasure::Platinum("Majestic Chest", "ktreasure.majestic", 3, 0.001, 14);

namespace {

constexpr const char* kKind = "ktreasure";
constexpr const char* kLocks = "cLockCurrent";

// Coin comes from the Inn's pool, so a chest's coin follows the Inn rather than the ladder.
std::shared_ptr<Loot> resourceLoot() {
    Kresource* kresource = Kresource::random();
    // A null item is skipped by generateLoot(), so the chest then holds one item fewer.
    if (!kresource) return nullptr;
    const double value = kresource == &KresourceRefined::Coin
                             ? KresourceConfined::InnCoin.getValueCanHarvestTotal() / 5
                             : std::round(LevelBonusOffers::getValueLoot());
    return std::make_shared<LootResource>(ResVal(kresource->getName(), value));
}

std::shared_ptr<Loot> itemLoot() {
    // One draw is compared with rising bounds, so each chance is the gap to the bound before: 30%
    // resource, 0.5% chest, 66.5% stone, 1.5% daily reward, 1% map and 0.5% blueprint. Moving one
    // bound changes two chances.
    const double r = Rndm::shared().random();
    if (r < 0.3) return resourceLoot();
    // Building the inner chest rolls its kind but not its contents, so this does not recurse.
    if (r < 0.305) return std::make_shared<Treasure>(Ktreasure::getRandomOdds());
    // The kind is a static table row: the item only points at it.
    if (r < 0.97) return std::shared_ptr<Loot>(std::shared_ptr<Loot>{}, &Kstone::getRandomOdds());
    if (r < 0.985) return std::make_shared<DailyReward>(DailyReward::buildRandomLevel());
    if (r < 0.995) return std::make_shared<MapTreasure>(MapTreasure::getRandomMeters());
    return std::make_shared<LootBlueprint>();
}

}  // namespace

// The save text is made from the member name, not from nameIn, which has been moved from by then.
// This relies on name being declared before _nameSaveText.
Ktreasure::Ktreasure(std::string nameIn, std::string key, unsigned iasset, double percentBreakLock, double clootMin)
    : name(std::move(nameIn)),
      _nameSaveText(SaveObject(name).dump()),
      _key(std::move(key)),
      _iasset(iasset),
      _percentBreakLock(percentBreakLock),
      _clootMin(clootMin) {}

const std::vector<Ktreasure*>& Ktreasure::rg() {
    static const std::vector<Ktreasure*> list{&Bronze, &Silver, &Gold, &Platinum};
    return list;
}

Ktreasure& Ktreasure::fromName(const std::string& name) {
    for (Ktreasure* ktreasure : rg())
        if (ktreasure->name == name) return *ktreasure;
    throw std::invalid_argument("Invalid treasure type name: " + name);
}

Ktreasure& Ktreasure::getRandomOdds() {
    const double r = Rndm::shared().random();
    // Cubing pulls the draw toward 0, the common end: r = 0.8 gives 0.512 * 4 = 2.048, so index 2,
    // the Grand Chest. The min keeps an index of 4 inside the list.
    const auto index = MathH::toInteger<std::size_t>(r * r * r * static_cast<double>(rg().size()));
    return *rg()[std::min(index, rg().size() - 1)];
}

std::string Ktreasure::nameDisplay() const { return LS(_key); }

std::vector<std::shared_ptr<Loot>> Ktreasure::generateLoot() const {
    const double r = Rndm::shared().random();
    // Adds up to 30% to the minimum, rounded up and leaning low. A Grand Chest with 7 rolls 8
    // items up to r of about 0.69 and at most 7 + ceil(2.1) = 10.
    const int cItem = static_cast<int>(_clootMin + std::ceil(_clootMin * r * r * 0.3));
    std::vector<std::shared_ptr<Loot>> rgloot;
    for (int i = 0; i < cItem; ++i)
        if (std::shared_ptr<Loot> loot = itemLoot()) rgloot.push_back(std::move(loot));
    const Player& player = Player::inst();
    if (player.fNewLevelSystem) {
        // Dividing by the lock chance pays more for chests that are harder to open: before the
        // player's multipliers, 0.1 / 0.008 = 12.5 for a Common Chest and 0.1 / 0.001 = 100 for a
        // Majestic one.
        const double xp = player.getMultiplierMin() * player.multiplierXPNew() * 0.1 / _percentBreakLock;
        rgloot.push_back(std::make_shared<LootResource>(ResVal(Kresource::Experience.getName(), xp)));
    }
    return rgloot;
}

Treasure::Treasure(Ktreasure& ktreasureIn, int cLock) : ktreasure(ktreasureIn), _cLockCurrent(0) {
    // The limit depends on whether the Lockpick is collected at this moment: 3 locks become 2 if
    // it is. A chest built earlier needs onLockpickAttained() to get the same cap.
    _cLockCurrent = std::clamp(cLock, 0, getCLockTotal());
}

int Treasure::getCLockTotal() const {
    return KartifactPower::Lockpick.fCollected() ? Ktreasure::cLockLockpick : Ktreasure::cLock;
}

void Treasure::onLockpickAttained() { _cLockCurrent = std::min(_cLockCurrent, Ktreasure::cLockLockpick); }

SaveObject Treasure::getObjectSave() const { return {{kKind, ktreasure.name}, {kLocks, _cLockCurrent}}; }

void Treasure::appendSaveText(std::string& text) const {
    // The keys are plain constants that need no escaping, and the name was escaped once in the
    // constructor. A field added to getObjectSave() must be added here too.
    text += "{\"";
    text += kKind;
    text += "\":";
    text += ktreasure.nameSaveText();
    text += ",\"";
    text += kLocks;
    text += "\":";
    text += std::to_string(_cLockCurrent);
    text += '}';
}

std::string Treasure::checkObject(const SaveObject& record) {
    if (!record.is_object()) return "a record is not a map";
    const auto kind = record.find(kKind);
    if (kind == record.end() || !kind->is_string()) return std::string(kKind) + " is not a text";
    try {
        // Called only for its exception, whose message becomes the reason returned.
        Ktreasure::fromName(kind->get<std::string>());
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    const auto locks = record.find(kLocks);
    // A count stored as 2.0 passes and 2.5 does not. The range is not checked, as the constructor
    // clamps it: 7 loads as a chest with all its locks.
    if (locks == record.end() || !locks->is_number() || locks->get<double>() != std::floor(locks->get<double>()))
        return std::string(kLocks) + " is not a whole number";
    return {};
}

void Treasure::reportRevealed(const Loot& loot) {
    if (dynamic_cast<const Treasure*>(&loot)) Dispatcher::dispatch(hub::treasureInTreasure);
}

std::unique_ptr<Treasure> Treasure::createFromObject(const SaveObject& record) {
    return std::make_unique<Treasure>(Ktreasure::fromName(record.at(kKind).get<std::string>()),
                                      MathH::toInteger<int>(record.at(kLocks).get<double>()));
}

void Treasure::collect() { Player::inst().addTreasure(std::make_unique<Treasure>(ktreasure, _cLockCurrent)); }

void Treasure::getDob(const PictureCallback& callback) const {
    callback(LootPicture::chest(static_cast<int>(ktreasure.iasset()), _cLockCurrent));
}
