/*
 * Holds the working parts of an event's data: finish rating, click rules, code matching and
 * currency bags. The data and its player point at each other, and a reset runs from here into the
 * player. The currency has to be made before the bags, since each bag is built on it. indexCode
 * only matches a code and codeRedeem only pays for one, so the match has to come first.
 */
#include "special/SpecialData.h"

#include <algorithm>
#include <stdexcept>

#include "data/Currency.h"
#include "data/Kbuybag.h"
#include "data/NotMan.h"
#include "data/stones/Kstone.h"
#include "helpers/ClickHelper.h"
#include "helpers/CouponH.h"
#include "helpers/NumberText.h"
#include "helpers/PlayerNotices.h"
#include "special/CheevoManSpecial.h"
#include "special/KbuybagCurrency.h"
#include "special/SpecialPlayer.h"

SpecialData::SpecialData(bool fAddSharedPictures) : notman(std::make_unique<NotMan>()) {
    if (fAddSharedPictures) rgsttextureUI = {"mascot", "currency", "buttonPlus"};
}

// Defined here because the header only forward-declares types its unique_ptr members own, and
// deleting them needs the full types.
SpecialData::~SpecialData() = default;

bool SpecialData::fHasLogo() const {
    return std::any_of(rgsttextureUI.begin(), rgsttextureUI.end(),
                       [](const std::string& name) { return name == "logo" || name == "logoStandalone"; });
}

int SpecialData::getLevelEvent() const {
    const double value = valueGoal();
    const auto reached = std::count_if(rgcvalueLevel.begin(), rgcvalueLevel.end(),
                                       [value](double threshold) { return value >= threshold; });
    // With thresholds 10, 100 and 1000, a goal of 150 reaches two and gives 2; a goal of 5 reaches
    // none and is raised to 1, as it is for an empty list.
    return std::max(1, static_cast<int>(reached));
}

ClickHelper& SpecialData::getClickHelper() const {
    if (_clickhelper) return *_clickhelper;
    if (!ClickHelper::Empty) throw std::logic_error("the event's click rules are asked for before start-up made any");
    return *ClickHelper::Empty;
}

Kstone* SpecialData::getKstoneFromName(const std::string& name) const {
    for (Kstone* kstone : rgkstone)
        if (kstone->name() == name) return kstone;
    return nullptr;
}

void SpecialData::resetProgress(bool fFullReset, bool fDifferentAccount) {
    timeleftExploreMax = timeleftExploreMaxStart;
    if (_specialplayer) _specialplayer->resetProgress(fFullReset, fDifferentAccount);
}

namespace {

// Digests of the same length are compared byte for byte to the end, whatever differs first.
bool fSameDigest(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    // Collects every differing bit: equal bytes add 0, while 'a' against 'b' adds 3, and no later
    // byte can clear it again.
    unsigned char differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        differ |= static_cast<unsigned char>(a[i] ^ b[i]);
    return differ == 0;
}

}  // namespace

int SpecialData::indexCode(const std::string& typed) const {
    if (typed.empty() || typed.size() > cCodeTypedMax) return -1;
    const std::string digest = CouponH::digest(typed);
    int index = -1;
    // The comparison stands before the index test so that && cannot skip it once a match is found;
    // for a digest listed twice the first position wins.
    for (std::size_t i = 0; i < rgstCode.size(); ++i)
        if (fSameDigest(rgstCode[i], digest) && index < 0) index = static_cast<int>(i);
    return index;
}

void SpecialData::initCurrency(std::string name) { currencyMain = std::make_unique<Currency>(std::move(name)); }

void SpecialData::initBuyBag(const std::array<std::string, 6>& rgnameShown) {
    if (!currencyMain) throw std::logic_error("the event's currency bags are made before its currency");
    const BagProduct& offer = rgbagproduct[ibagproductOffer];
    // Starting from an empty list, the offer bag takes position 0 and the shop's six follow at 1
    // to 6. A second call would append all seven again.
    rgkbuybag.push_back(std::make_unique<KbuybagCurrency>(offer.name, "", *currencyMain, cCurrencyOffer, offer.stPrice,
                                                          offer.dollars, true));
    // Borrowed from the list: the bag lives on the heap, so growth of the vector does not move it,
    // but removing the bag would leave this pointer dangling.
    kbuybagOfferCurrency = rgkbuybag.back().get();
    for (std::size_t i = 0; i < rgnameShown.size(); ++i) {
        const BagProduct& product = rgbagproduct[i];
        rgkbuybag.push_back(std::make_unique<KbuybagCurrency>(product.name, rgnameShown[i], *currencyMain,
                                                              rgcCurrencyBag[i], product.stPrice, product.dollars));
    }
}

Kbuybag* SpecialData::kbuybagFromProductId(std::string_view stid) const {
    for (const auto& kbuybag : rgkbuybag)
        if (kbuybag->stid() == stid) return kbuybag.get();
    // An event may keep its offer bag outside its shop's list.
    return kbuybagOfferCurrency && kbuybagOfferCurrency->stid() == stid ? kbuybagOfferCurrency : nullptr;
}

void SpecialData::codeRedeem() {
    if (!currencyMain) return;
    currencyMain->add(cCurrencyCodeRedeem);
    PlayerNotices::get().message("You earned " + toStNumber(cCurrencyCodeRedeem) + " " + currencyMain->name + "! Cool!");
}
