#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ResVal.h"
#include "data/Savable.h"
#include "data/commands/CommandResult.h"

class City;
class FunctionCollect;
class Loot;
class MapTreasureSecret;

// What a found city offers besides buying cargo: a trade of one resource for another, or a secret
// map sold for Gem stones. Three secret maps are fixed (the Mineral Extractor, the Compass and the
// Crystal Skull), shared objects compared by identity; every other deal is rebuilt from its seed,
// so a city offers the same deal after each load. A deal is taken whole with take.
class CityDeal {
public:
    static constexpr const char* stidExtractor = "extractor";
    static constexpr const char* stidCompass = "compass";
    static constexpr const char* stidSkull = "skull";

    // The fixed deals, made on first use with the fastest ship of that moment.
    static CityDeal& Extractor();
    static CityDeal& Compass();
    static CityDeal& CrystalSkull();
    // The fixed deal of the id, shared; none for any other id.
    static std::shared_ptr<CityDeal> fixed(const std::string& stid);

    // The deal a city gets when it is found, or when a City stone is used on it.
    static std::shared_ptr<CityDeal> getRandom(const City& city, bool fCityStone = false);
    // The generated deal of the seed; the same seed, city distance and multiplier give the same
    // deal whatever was drawn before. A gem map's length, when given, is kept as it was.
    static std::shared_ptr<CityDeal> createFromSeed(double seed, double multiplier, const City& city,
                                                    std::optional<double> metersMap = std::nullopt);
    // Why a record cannot be read, or "" when it can.
    static std::string checkObject(const SaveObject& record);
    static std::shared_ptr<CityDeal> loadFromObject(const SaveObject& record, const City& city);
    SaveObject getObjectSave() const;

    // Whether the player has the reward in some form: granted, offered by a city, on a held map
    // or followed by a ship. At most one city at a time offers each fixed deal.
    static bool fPlayerHas(const std::string& stidReward);

    // The city's deal becomes the player's and leaves the city, saved in the same step: a map
    // deal is paid in Gem stones and its map joins the player's maps (the caller shows it, as
    // the map's picture is the caller's), a trade gives the resource
    // received and takes the one given. With fRose a use of the Love Rose pays instead. Refused,
    // changing nothing, without a deal, short of the gems or the resource, or with no Rose to pay.
    static CommandResult<> take(City& city, bool fRose = false);
    // The Love Rose can pay for a deal now.
    static bool fRoseCanPay();

    CityDeal(std::string stid, double seed, double multiplier, std::vector<std::unique_ptr<Loot>> rglootDeal,
             std::optional<std::vector<std::unique_ptr<Loot>>> rglootCost, double costCoin, int costGems,
             std::string stdialog, std::string stdialogPre);
    ~CityDeal();

    const std::string& stid() const { return _stid; }
    double seed() const { return _seed; }
    // The in-mines multiplier the deal was made with.
    double multiplier() const { return _multiplier; }
    const std::vector<std::unique_ptr<Loot>>& rglootDeal() const { return _rglootDeal; }
    // None for the fixed deals, empty for a gem map.
    const std::optional<std::vector<std::unique_ptr<Loot>>>& rglootCost() const { return _rglootCost; }
    double costCoin() const { return _costCoin; }
    int costGems() const { return _costGems; }
    const std::string& stdialog() const { return _stdialog; }
    const std::string& stdialogPre() const { return _stdialogPre; }

    // "Secret Map" for a map deal, "deal" for a trade.
    std::string fStringGet() const;
    bool fResourceTrade() const;
    bool fGemMap() const;
    bool fCoinGemCost() const { return _costCoin > 0 || _costGems > 0; }
    // A trade's amount received and amount given; none for a map deal.
    const ResVal* resvalDeal() const;
    const ResVal* resvalCost() const;
    // A map deal's map; none for a trade.
    const MapTreasureSecret* map() const;

private:
    static CityDeal makeFixed(const char* stid, double metersPerSecond, const FunctionCollect& reward, int costGems);

    std::string _stid;
    double _seed;
    double _multiplier;
    std::vector<std::unique_ptr<Loot>> _rglootDeal;
    std::optional<std::vector<std::unique_ptr<Loot>>> _rglootCost;
    double _costCoin;
    int _costGems;
    std::string _stdialog;
    std::string _stdialogPre;
};
