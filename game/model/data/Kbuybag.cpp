/*
 * Turns the shop's JSON table into bags, finds a bag by its product id, and describes and draws
 * what a bag holds. The table is parsed once, on first use, and its bags then live until the
 * program ends. Stone counts are stored as the table gives them; the multiplier is applied only
 * when a text or a loot is made, so both follow the sale state at that moment.
 */
#include "data/Kbuybag.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "content/ShopTable.h"
#include "data/KbuybagItem.h"
#include "data/KbuybagStarterPack.h"
#include "data/LootBlueprint.h"
#include "data/stones/Kstone.h"
#include "helpers/FlashSaleH.h"
#include "helpers/Rndm.h"
#include "platform/core/Log.h"
#include "special/Kspecialevent.h"
#include "special/SpecialData.h"

namespace {

// Stones and blueprints a table row may ask for: more would only come from a typo, and would
// make a reveal of millions of items.
constexpr int kCountMax = 100'000;

// A missing key or a value of the wrong type throws as well, from the JSON library; parseTable
// catches it like the range error. Zero and kCountMax itself are accepted.
int countIn(const nlohmann::json& row, const char* key) {
    const int c = row.at(key).get<int>();
    if (c < 0 || c > kCountMax) throw std::runtime_error(std::string("\"") + key + "\" out of range");
    return c;
}

}  // namespace

Kbuybag::Kbuybag(std::string name, Kstone& kstone, int cstoneMin, int cstoneMax, int cblueprint)
    : Kbuybag(std::move(name), &kstone, cstoneMin, cstoneMax, cblueprint, {}) {}

// The product id is built from the member _name, since the parameter has been moved from by then;
// _name must stay declared before _stid in the class.
Kbuybag::Kbuybag(std::string name, Kstone* kstone, int cstoneMin, int cstoneMax, int cblueprint, Sale sale)
    : _name(std::move(name)), _nameShown(std::move(sale.nameShown)), _stid(productIdOf(_name)), _kstone(kstone), _cstoneMin(cstoneMin),
      _cstoneMax(cstoneMax), _cblueprint(cblueprint), _stPrice(std::move(sale.stPrice)), _dollars(sale.dollars),
      _iasset(sale.iasset), _fOfferOnly(sale.fOfferOnly) {}

Kbuybag::~Kbuybag() = default;

const std::vector<Kbuybag*>& Kbuybag::rg() {
    // Owns the bags for the whole run, so the raw pointers handed out below stay valid. A table
    // that fails to parse is logged and leaves the shop list empty.
    static const std::vector<std::unique_ptr<Kbuybag>> owned = [] {
        std::string error;
        auto bags = parseTable(content::kShopBagsJson, error);
        if (!error.empty()) plat::log("shop table: {}", error);
        return bags;
    }();
    static const std::vector<Kbuybag*> list = [] {
        std::vector<Kbuybag*> raw;
        for (const auto& bag : owned) raw.push_back(bag.get());
        return raw;
    }();
    return list;
}

// The first match wins, in the order shop bags, single items, starter packs, running event. Null
// comes back when nothing matches, or when the search reaches the event and there is none or it
// has no data.
Kbuybag* Kbuybag::fromProductId(std::string_view stid) {
    auto find = [stid](const auto& list) -> Kbuybag* {
        for (auto* bag : list)
            if (bag->stid() == stid) return bag;
        return nullptr;
    };
    if (Kbuybag* bag = find(rg())) return bag;
    if (Kbuybag* item = find(KbuybagItem::rg())) return item;
    if (Kbuybag* pack = find(KbuybagStarterPack::rg())) return pack;
    // The running event's bags share their products with every event's.
    const Kspecialevent* event = Kspecialevent::current;
    return event && event->specialdata() ? event->specialdata()->kbuybagFromProductId(stid) : nullptr;
}

// Letters are lowered and every other character that is not a digit becomes an underscore: "Big
// Bag 2" ends in "big_bag_2". Names differing only in case or punctuation get the same id, and
// renaming a bag changes its id.
std::string Kbuybag::productIdOf(std::string_view name) {
    std::string stid = "vornhall.";
    for (const char c : name)
        stid += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : '_';
    return stid;
}

// All or nothing: one faulty row empties the whole result and puts the reason in error, which
// stays untouched on success.
std::vector<std::unique_ptr<Kbuybag>> Kbuybag::parseTable(std::string_view json, std::string& error) {
    std::vector<std::unique_ptr<Kbuybag>> bags;
    try {
        const auto table = nlohmann::json::parse(json);
        for (const auto& row : table.at("bags")) {
            const auto name = row.at("name").get<std::string>();
            Kstone* kstone = Kstone::fromName(row.at("stone").get<std::string>());
            if (!kstone) throw std::runtime_error("bag " + name + ": no stone kind " + row.at("stone").get<std::string>());
            const int cstoneMin = countIn(row, "min");
            const int cstoneMax = countIn(row, "max");
            // Equal bounds are allowed and make a fixed count, which desc shows as a single
            // number.
            if (cstoneMin > cstoneMax) throw std::runtime_error("bag " + name + ": \"min\" above \"max\"");
            Sale sale{row.at("price").get<std::string>(), row.at("dollars").get<double>(), row.at("picture").get<int>(),
                      row.value("offerOnly", false)};
            bags.push_back(std::unique_ptr<Kbuybag>(
                new Kbuybag(name, kstone, cstoneMin, cstoneMax, countIn(row, "blueprints"), std::move(sale))));
        }
    } catch (const std::exception& e) {
        error = e.what();
        bags.clear();
    }
    return bags;
}

// A bag of 5 to 15 stones reads "6 to 19" at the usual 1.3 and "10 to 30" during a flash sale.
// Blueprints are shown unraised.
std::string Kbuybag::desc() const {
    if (!_kstone) return {};
    const int cLow = cRaised(_cstoneMin), cHigh = cRaised(_cstoneMax);
    std::string st = (cLow == cHigh ? std::to_string(cLow) : std::to_string(cLow) + " to " + std::to_string(cHigh)) +
                     " " + _kstone->nameDisplay() + "s";
    if (_cblueprint > 0) st += " and " + std::to_string(_cblueprint) + (_cblueprint == 1 ? " Blueprint" : " Blueprints");
    return st;
}

double Kbuybag::multiplierStone() { return FlashSaleH::fFlashSale() ? 2.0 : 1.3; }

int Kbuybag::cRaised(int cstone) { return static_cast<int>(std::floor(cstone * multiplierStone())); }

// Gives one entry per blueprint, then one per stone. The stone entries own nothing, so dropping
// the loot never deletes the shared kind.
std::vector<std::shared_ptr<Loot>> Kbuybag::generateLoot() const {
    std::vector<std::shared_ptr<Loot>> rgloot;
    for (int i = 0; i < _cblueprint; ++i) rgloot.push_back(std::make_shared<LootBlueprint>());
    if (!_kstone) return rgloot;
    const double cdrawn = Rndm::shared().number(_cstoneMin, _cstoneMax + 1);
    const auto cstone = static_cast<int>(std::floor(cdrawn * multiplierStone()));
    // The kinds are static; each item only points at its kind.
    for (int i = 0; i < cstone; ++i) rgloot.push_back(std::shared_ptr<Loot>(std::shared_ptr<Loot>{}, _kstone));
    return rgloot;
}

// Goes by the table's minimum before any multiplier, so a flash sale never moves a bag to another
// group: 29 gives 1, 30 gives 5, 1000 gives 50.
int Kbuybag::getValueGroup() const {
    if (_cstoneMin >= 1000) return 50;
    if (_cstoneMin >= 30) return 5;
    return 1;
}
