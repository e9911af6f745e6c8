/*
 * Turns a bag's base count into drawn candies: cCandyRaised raises the count, generateLoot draws
 * that many and groups them by kind, and each group's collect adds them to the bought or earned
 * stock.
 */
#include "special/halloween/KbuybagCandy.h"

#include <algorithm>
#include <cmath>

#include "app/Ktimespecial.h"
#include "helpers/FlashSaleH.h"
#include "special/Kspecialevent.h"
#include "special/halloween/SpecialDataHalloween.h"

namespace {

constexpr double multiplierRaise = 1.3;
constexpr double multiplierDoubled = 2;

// A sold bag is named after its product, while the shown name goes separately into the sale; a
// product index outside rgbagproduct makes at() throw.
std::string nameOf(int iproduct, const std::string& nameShown) {
    return iproduct == KbuybagCandy::iproductNone ? nameShown
                                                  : SpecialData::rgbagproduct.at(static_cast<std::size_t>(iproduct)).name;
}

}  // namespace

Kbuybag::Sale KbuybagCandy::saleOf(int iproduct, const std::string& nameShown) {
    if (iproduct == iproductNone) return {.nameShown = nameShown};
    const SpecialData::BagProduct& product = SpecialData::rgbagproduct.at(static_cast<std::size_t>(iproduct));
    return {.stPrice = product.stPrice, .dollars = product.dollars, .nameShown = nameShown};
}

void LootCandies::collect() { Kspecialevent::addStone(*kstone, value, fBought); }

KbuybagCandy::KbuybagCandy(int iproduct, const std::string& nameShown, int cCandy, SpecialDataHalloween& specialdata)
    : Kbuybag(nameOf(iproduct, nameShown), nullptr, cCandy, cCandy, 0, saleOf(iproduct, nameShown)), _cCandy(cCandy),
      _fSold(iproduct != iproductNone), _specialdata(&specialdata) {}

// The two factors never combine: 51 gives ceil(66.3) = 67, or 102 when doubled.
int KbuybagCandy::cCandyRaised(int cCandy, bool fDoubled) {
    // One candy for every whole number below the raised count.
    return static_cast<int>(std::ceil(cCandy * (fDoubled ? multiplierDoubled : multiplierRaise)));
}

int KbuybagCandy::cCandyRaised() const {
    return cCandyRaised(_cCandy, FlashSaleH::fFlashSale() || Ktimespecial::fHas(Ktimespecial::Winter));
}

std::vector<std::shared_ptr<Loot>> KbuybagCandy::generateLoot() const {
    std::vector<std::shared_ptr<LootCandies>> groups;
    // Worked out at each call, so a sale that starts or ends between two openings changes the next
    // count.
    const int cDrawn = cCandyRaised();
    for (int i = 0; i < cDrawn; ++i) {
        Kstone& drawn = _specialdata->getKstoneRandom();
        // Kinds are matched by address, so drawing A, B, A yields two groups, A with 2 and B with
        // 1.
        const auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g->kstone == &drawn; });
        if (group != groups.end()) (*group)->value += 1;
        else groups.push_back(std::make_shared<LootCandies>(drawn, 1, _fSold));
    }
    return {groups.begin(), groups.end()};
}
