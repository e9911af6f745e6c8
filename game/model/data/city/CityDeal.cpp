/*
 * Builds, saves, restores and settles the offers a city can hold. A new offer comes from
 * getRandom, which points at a shared fixed deal or passes a fresh seed to createFromSeed; a load
 * goes through checkObject and then loadFromObject, which reaches the same two sources. What kind
 * a deal is gets read from its first loot entry by dynamic_cast, and the accessors and take build
 * on that. Generated deals depend on the order of draws from the shared Rndm stream, so that order
 * is effectively part of the save format.
 */
#include "data/city/CityDeal.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "app/LangH.h"
#include "data/Kability.h"
#include "data/Kresource.h"
#include "data/Player.h"
#include "data/artifacts/KartifactPower.h"
#include "data/artifacts/KartifactTime.h"
#include "data/building/BuildPhase.h"
#include "data/building/Kbuilding.h"
#include "data/city/City.h"
#include "data/ship/Ship.h"
#include "data/stones/Kstone.h"
#include "data/treasure/FunctionCollect.h"
#include "data/treasure/LootResource.h"
#include "data/treasure/MapTreasureSecret.h"
#include "helpers/Dispatcher.h"
#include "helpers/Rndm.h"
#include "helpers/SaveHelper.h"
#include "platform/core/RandomSource.h"

namespace {

constexpr const char* kStid = "stid";
constexpr const char* kMultiplier = "multiplier";
constexpr const char* kSeed = "seed";
constexpr const char* kMetersMap = "metersMap";

// In metres, compared with a strict greater-than: a city at exactly 50,000 does not qualify by
// distance.
constexpr double kMetersFarForExtractor = 50'000;
constexpr double kChanceFixedAbove = 0.9;
constexpr double kSeedMax = 2'147'483'647;
// Share of generated deals that are trades; the remaining 13 in 100 are gem maps.
constexpr double kChanceTrade = 0.87;
// Seconds of travel, turned into metres by the fastest ship's speed: at 3 metres a second the map
// is 24,000 metres away.
constexpr double kSecondsGemMap = 8'000;
// No deal is that large in play; a record beyond is forged or broken.
constexpr double kDealNumberMax = 1e300;

double nan() { return std::numeric_limits<double>::quiet_NaN(); }

// The comparisons also turn away numbers that are not finite: NaN fails the lower bound and
// infinity the upper one. The type is tested before get, so a text or a null gives false instead
// of throwing.
bool fSoundNumber(const SaveObject& record, const char* key, double min) {
    const auto value = record.find(key);
    return value != record.end() && value->is_number() && value->get<double>() >= min &&
           value->get<double>() <= kDealNumberMax;
}

std::unique_ptr<Loot> secretMap(double meters, std::shared_ptr<FunctionCollect> reward) {
    return std::make_unique<MapTreasureSecret>(meters, std::move(reward));
}

// Covers rewards already granted; an id other than the three fixed ones gives false. The extractor
// counts as granted once its first build phase is no longer secret.
bool fRewardCollected(const std::string& stid) {
    if (stid == CityDeal::stidExtractor)
        return Kbuilding::Mineral_Extractor && !Kbuilding::Mineral_Extractor->getRgbuildPhase().front()->fSecret();
    if (stid == CityDeal::stidCompass) return KartifactPower::Compass.fCollected();
    if (stid == CityDeal::stidSkull) return KartifactPower::CrystalSkull.fCollected();
    return false;
}

// Works on a map in its saved form, where the reward is the text under "functionCollect" and not
// an object to ask.
bool fRecordLeadsTo(const SaveObject& map, const std::string& stid) {
    const auto reward = map.find("functionCollect");
    return reward != map.end() && reward->is_string() && reward->get<std::string>() == stid;
}

}  // namespace

CityDeal::CityDeal(std::string stid, double seed, double multiplier, std::vector<std::unique_ptr<Loot>> rglootDeal,
                   std::optional<std::vector<std::unique_ptr<Loot>>> rglootCost, double costCoin, int costGems,
                   std::string stdialog, std::string stdialogPre)
    : _stid(std::move(stid)),
      _seed(seed),
      _multiplier(multiplier),
      _rglootDeal(std::move(rglootDeal)),
      _rglootCost(std::move(rglootCost)),
      _costCoin(costCoin),
      _costGems(costGems),
      _stdialog(std::move(stdialog)),
      _stdialogPre(std::move(stdialogPre)) {}

// Defined here because the header only declares Loot, and destroying the unique_ptr lists needs
// the complete type.
CityDeal::~CityDeal() = default;

// The seconds are multiplied by the fastest ship's speed, so 15,000 seconds at 2 metres a second
// put the map 30,000 metres away. The seed is NaN because nothing is drawn for a fixed deal, and
// the coin cost of -1 counts as none in fCoinGemCost, which tests for more than 0.
CityDeal CityDeal::makeFixed(const char* stid, double seconds, const FunctionCollect& reward, int costGems) {
    std::vector<std::unique_ptr<Loot>> deal;
    deal.push_back(secretMap(seconds * Player::inst().getMpsFastest(), FunctionCollect::create(reward.stid(), -1)));
    // Constructed in the return statement on purpose: the class has no usable copy, and its
    // declared destructor suppresses the implicit move, so returning a named local would not
    // compile.
    return CityDeal(stid, nan(), Player::inst().multiplierInMines(), std::move(deal), std::nullopt, -1, costGems,
                    LS(std::string("citydeal.") + stid + ".desc"), LS(std::string("citydeal.") + stid + ".intro"));
}

CityDeal& CityDeal::Extractor() {
    // Initialised once, at the first call. Loading a save that names this deal is such a call too,
    // through fixed, so the speed and multiplier of that moment stay for the run.
    static CityDeal deal = makeFixed(stidExtractor, 15'000, FunctionCollect::Extractor, 10);
    return deal;
}

CityDeal& CityDeal::Compass() {
    static CityDeal deal = makeFixed(stidCompass, 20'000, FunctionCollect::Compass, 4);
    return deal;
}

CityDeal& CityDeal::CrystalSkull() {
    static CityDeal deal = makeFixed(stidSkull, 25'000, FunctionCollect::Skull, 5);
    return deal;
}

namespace {

// The shared deals live for the run: a city only points at them.
std::shared_ptr<CityDeal> pointAt(CityDeal& deal) { return std::shared_ptr<CityDeal>(std::shared_ptr<CityDeal>{}, &deal); }

}  // namespace

// The pointers returned own nothing: they share an empty owner and carry only the address.
// Dropping the last one does not delete the static deal, and a null test still works because the
// address is set.
std::shared_ptr<CityDeal> CityDeal::fixed(const std::string& stid) {
    if (stid == stidExtractor) return pointAt(Extractor());
    if (stid == stidCompass) return pointAt(Compass());
    if (stid == stidSkull) return pointAt(CrystalSkull());
    return nullptr;
}

// Looks from the cheapest answer to the more scattered ones: the reward itself, the deals of the
// cities, the maps held, then the maps ships are following. getRandom relies on this to avoid
// offering a fixed deal twice.
bool CityDeal::fPlayerHas(const std::string& stid) {
    if (fRewardCollected(stid)) return true;
    const Player& player = Player::inst();
    for (const auto& city : player.rgcity)
        if (const auto& deal = city->citydeal(); deal && deal->stid() == stid) return true;
    for (const auto& map : player.rgmap)
        if (const auto* secret = dynamic_cast<const MapTreasureSecret*>(map.get());
            secret && secret->functionCollect() && secret->functionCollect()->stid() == stid)
            return true;
    // A map being followed is kept in the ship's explore data as a saved record, so the search
    // through rgmap above does not cover it.
    for (const Building* building : player.rgship) {
        const auto* ship = dynamic_cast<const Ship*>(building);
        const ExploreData* explore = ship ? ship->getExploredata() : nullptr;
        if (explore && explore->mapTreasure && fRecordLeadsTo(*explore->mapTreasure, stid)) return true;
    }
    return false;
}

// The extractor comes first and without a roll once its conditions hold; the Compass then has
// about one chance in ten. These rolls use RandomSource, not the seeded stream, so they cannot be
// replayed: the outcome is kept by saving the id or the seed.
std::shared_ptr<CityDeal> CityDeal::getRandom(const City& city, bool fCityStone) {
    const bool fMaps = Kability::TreasureMap.fUnlocked();
    if (fMaps && (city.metersAway() > kMetersFarForExtractor || fCityStone) && !fPlayerHas(stidExtractor))
        return pointAt(Extractor());
    if (fMaps && !fPlayerHas(stidCompass) && plat::RandomSource::unit() > kChanceFixedAbove) return pointAt(Compass());
    // The Crystal Skull is offered once the advisor is recruited; this game has no advisors yet.
    const double seed = std::floor(plat::RandomSource::unit() * kSeedMax);
    // Flooring gives a whole seed: a roll of 0.5 becomes 1,073,741,823. The current multiplier is
    // stored in the deal for later loads.
    return createFromSeed(seed, Player::inst().multiplierInMines(), city);
}

// The draws run in a fixed order: the size factor, the trade roll, then the gem numbers. Adding,
// removing or moving one changes what saved seeds turn into. The shared stream is left where this
// deal stopped, so a later draw from it by other code continues from there.
std::shared_ptr<CityDeal> CityDeal::createFromSeed(double seed, double multiplier, const City& city,
                                                   std::optional<double> metersMap) {
    if (std::isnan(seed)) throw std::runtime_error("City needs id");
    Rndm& rndm = Rndm::shared();
    // Clears what earlier draws left in the shared stream before the seed is set; without it the
    // deal could depend on what ran before.
    rndm.reset();
    rndm.setSeed(seed);
    // q lies between 0.85 and 1.15 and is squared below, so the amount varies from about 0.72 to
    // 1.32 times its middle value. A city 10,000 metres away with multiplier 2 and q of 1 gives
    // 10,000 / 2 * 1 * 2 = 10,000.
    const double q = 0.85 + 0.3 * rndm.random();
    const double amount = city.metersAway() / 2 * q * q * multiplier;
    std::vector<std::unique_ptr<Loot>> deal;
    if (rndm.random() < kChanceTrade) {
        const CityPrice gain = city.getResvalDeal(amount);
        // Chosen after the gain because it takes the gained resource as input; both sides start
        // from the same amount.
        const CityPrice cost = city.getResvalDealCost(*gain.kresource, amount);
        deal.push_back(std::make_unique<LootResource>(ResVal(gain.kresource->getName(), gain.value)));
        std::vector<std::unique_ptr<Loot>> given;
        given.push_back(std::make_unique<LootResource>(ResVal(cost.kresource->getName(), cost.value)));
        const std::string stGiven = cost.kresource->getNameDisplay();
        // Coin and gem costs are 0, so fCoinGemCost is false and take charges the resource in the
        // cost list instead.
        return std::make_shared<CityDeal>(
            "", seed, multiplier, std::move(deal), std::move(given), 0, 0,
            LS("citydeal.resource.desc", stGiven, stGiven, gain.kresource->getNameDisplay()),
            "The King of this City invites you to a discussion...");
    }
    const int costGems = rndm.integer(6, 10);
    // Built on top of the price, so the map holds more gems than it costs: draws of 8 and 5 make a
    // deal of 8 gems for 13.
    const int cGem = costGems + rndm.integer(3, 7);
    // A length from a save wins over the current ship speed; a trade ignores metersMap altogether.
    const double meters = metersMap.value_or(kSecondsGemMap * Player::inst().getMpsFastest());
    deal.push_back(secretMap(meters, FunctionCollect::createGems(cGem)));
    return std::make_shared<CityDeal>("", seed, multiplier, std::move(deal), std::vector<std::unique_ptr<Loot>>{}, 0,
                                      costGems, LS("citydeal.gem.desc", cGem),
                                      LS("citydeal.gem.intro"));
}

// Run this before loadFromObject, which reads the seed and multiplier with at and get and would
// throw on a missing or mistyped one.
std::string CityDeal::checkObject(const SaveObject& record) {
    if (!record.is_object()) return "the city deal is not a map";
    const auto stid = record.find(kStid);
    if (stid != record.end() && !stid->is_string()) return "the city deal's stid is not a text";
    const std::string st = stid != record.end() ? stid->get<std::string>() : std::string();
    // Returns before the numbers are looked at, because a fixed deal is saved with a null seed
    // that the check below would refuse.
    if (st == stidExtractor || st == stidCompass || st == stidSkull) return {};
    // Any other id is a generated deal, rebuilt from its seed.
    if (!fSoundNumber(record, kSeed, 0)) return "City needs id";
    if (!fSoundNumber(record, kMultiplier, 0)) return "the city deal's multiplier is out of range";
    if (record.contains(kMetersMap) && !fSoundNumber(record, kMetersMap, 0)) return "the city deal's map is out of range";
    return {};
}

std::shared_ptr<CityDeal> CityDeal::loadFromObject(const SaveObject& record, const City& city) {
    // For a fixed id the rest of the record is ignored, including its multiplier.
    if (auto deal = fixed(record.value(kStid, std::string()))) return deal;
    const auto meters = record.find(kMetersMap);
    return createFromSeed(record.at(kSeed).get<double>(), record.at(kMultiplier).get<double>(), city,
                          meters != record.end() ? std::optional<double>(meters->get<double>()) : std::nullopt);
}

SaveObject CityDeal::getObjectSave() const {
    // The multiplier the deal was made with, so its amounts do not change between loads; a gem
    // map keeps its length, as the ships that set it are read after the cities.
    SaveObject record = {{kStid, _stid}, {kMultiplier, _multiplier}};
    record[kSeed] = std::isnan(_seed) ? SaveObject(nullptr) : SaveObject(_seed);
    if (fGemMap()) record[kMetersMap] = map()->metersAway();
    return record;
}

std::string CityDeal::fStringGet() const { return map() ? "Secret Map" : "deal"; }

bool CityDeal::fResourceTrade() const { return resvalDeal() != nullptr; }

bool CityDeal::fGemMap() const {
    const MapTreasureSecret* secret = map();
    return secret && secret->functionCollect() && secret->functionCollect()->fGems();
}

// Looks at the first entry alone. The pointer leads into loot the deal owns, so it is valid no
// longer than the deal.
const ResVal* CityDeal::resvalDeal() const {
    const auto* loot = _rglootDeal.empty() ? nullptr : dynamic_cast<const LootResource*>(_rglootDeal.front().get());
    return loot ? &loot->resval : nullptr;
}

// Null both for a fixed deal, which has no cost list, and for a gem map, whose list is empty.
const ResVal* CityDeal::resvalCost() const {
    if (!_rglootCost || _rglootCost->empty()) return nullptr;
    const auto* loot = dynamic_cast<const LootResource*>(_rglootCost->front().get());
    return loot ? &loot->resval : nullptr;
}

const MapTreasureSecret* CityDeal::map() const {
    return _rglootDeal.empty() ? nullptr : dynamic_cast<const MapTreasureSecret*>(_rglootDeal.front().get());
}

bool CityDeal::fRoseCanPay() { return KartifactTime::Rose.fCollected() && KartifactTime::Rose.fCanUse(); }

// Every refusal comes before the first change, so a refused call leaves player and city as they
// were. A Rose replaces the whole price: the gem and resource checks are skipped, and so is the
// deduction at the end.
CommandResult<> CityDeal::take(City& city, bool fRose) {
    // Held here: the city lets go of the deal before its loot is handed out.
    const std::shared_ptr<CityDeal> deal = city.citydeal();
    if (!deal) return CommandResult<>::refused(LS("city_deal.refused.none"));
    if (fRose && !fRoseCanPay()) return CommandResult<>::refused(LS("city_deal.refused.rose"));
    Player& player = Player::inst();
    const ResVal* cost = deal->resvalCost();
    Kresource* kresourceCost = cost ? Kresource::fromName(cost->stkresource) : nullptr;
    if (!fRose) {
        if (deal->fCoinGemCost() && player.cGem() < deal->costGems()) return CommandResult<>::refused(LS("city_deal.refused.gems"));
        // Having exactly the amount is enough: 500 held pays a cost of 500, 499 is refused.
        // Passing this check also guarantees that kresourceCost is not null where it is used after
        // the loot.
        if (deal->fResourceTrade() && (!kresourceCost || kresourceCost->getValue() < cost->value))
            return CommandResult<>::refused(LS("city_deal.refused.resource", kresourceCost ? kresourceCost->getNameDisplay() : cost->stkresource));
    }
    if (fRose) KartifactTime::Rose.useItem();
    else if (deal->fCoinGemCost()) player.removeStone(KstoneOther::Gem, deal->costGems());
    city.removeCityDeal();
    for (const auto& loot : deal->rglootDeal()) {
        // A bought map joins the player's maps; the deal's dialog shows its picture.
        if (const auto* map = dynamic_cast<const MapTreasureSecret*>(loot.get())) {
            // The map is copied because the deal keeps its own; a fixed deal is one shared object
            // whose loot must stay whole.
            player.addMap(std::make_unique<MapTreasureSecret>(*map));
            if (Dispatcher::hooks().playSound) Dispatcher::hooks().playSound("AchievementBig");
        } else {
            loot->collect();
        }
    }
    // The cost pointer still leads into the deal's loot here, which is why the deal is held in a
    // local past removeCityDeal.
    if (!fRose && deal->fResourceTrade()) kresourceCost->addValueDirect(-cost->value);
    // Saved once, after payment, removal and reward, so no save made here holds half a deal.
    SaveHelper::save(true);
    return CommandResult<>::done();
}
