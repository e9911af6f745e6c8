/*
 * Builds the shop rows that each sell one artifact, and decides when each row is listed. Every
 * item goes to the base class without a stone kind and with zero counts, so what the buyer gets
 * comes from trigger() and not from drawn loot. Whether a row shows is asked anew on each fShow()
 * call, through a stored function that reads the artifact's present state. The rows are made on
 * the first rg() call and then kept for the rest of the run.
 */
#include "data/KbuybagItem.h"

#include <memory>

#include "data/artifacts/ArtifactAutoClicker.h"
#include "data/artifacts/KartifactPower.h"

namespace {

// The Auto Click item that takes the artifact from level - 1 to level; the seventh stays on
// sale from level 6 for as long as it can go up.
std::unique_ptr<KbuybagItem> autoClick(int level, const char* stPrice, double dollars) {
    ArtifactAutoClicker& autoClick = ArtifactAutoClicker::AutoClick;
    const bool fLast = level == 7;
    return std::make_unique<KbuybagItem>(
        "Auto Click " + std::to_string(level), stPrice, dollars,
        "Taps for you, level " + std::to_string(level) + "!", autoClick, [&autoClick, level, fLast] {
            // An artifact not yet collected counts as level 0, which offers level 1 first. With
            // level 3 held, only "Auto Click 4" passes held == level - 1.
            const int held = autoClick.fCollected() ? autoClick.level() : 0;
            return fLast ? held >= 6 && autoClick.fCanUpgrade() : held == level - 1;
        });
}

}  // namespace

const std::vector<KbuybagItem*>& KbuybagItem::rg() {
    static const std::vector<std::unique_ptr<KbuybagItem>> owned = [] {
        std::vector<std::unique_ptr<KbuybagItem>> items;
        KartifactPower& bottle = KartifactPower::ShipBottle;
        KartifactPower& coin = KartifactPower::SupportCoin;
        items.push_back(std::make_unique<KbuybagItem>("Ship in a Bottle", "$4.99", 4.99,
                                                      "Ships sail faster, and no more forced ads!", bottle,
                                                      [&bottle] { return !bottle.fCollected(); }));
        items.push_back(std::make_unique<KbuybagItem>("Support Coin", "$2.99", 2.99,
                                                      "Level up faster, and no more forced ads!", coin,
                                                      [&coin] { return !coin.fCollected(); }));
        const char* rgstPrice[] = {"$0.99", "$1.99", "$2.99", "$3.99", "$4.99", "$5.99", "$6.99"};
        const double rgdollars[] = {0.99, 1.99, 2.99, 3.99, 4.99, 5.99, 6.99};
        // Both price tables are indexed by level - 1 and must stay in step: level 3 takes "$2.99"
        // and 2.99.
        for (int level = 1; level <= 7; ++level) items.push_back(autoClick(level, rgstPrice[level - 1], rgdollars[level - 1]));
        return items;
    }();
    // These plain pointers stay valid because owned is static and is not changed after it is
    // built.
    static const std::vector<KbuybagItem*> list = [] {
        std::vector<KbuybagItem*> raw;
        for (const auto& item : owned) raw.push_back(item.get());
        return raw;
    }();
    return list;
}

KbuybagItem::KbuybagItem(std::string name, std::string stPrice, double dollars, std::string desc,
                         Kartifact& kartifact, std::function<bool()> fShowNow)
    : Kbuybag(std::move(name), nullptr, 0, 0, 0, Sale{std::move(stPrice), dollars, 0}), _desc(std::move(desc)),
      _kartifact(&kartifact), _fShowNow(std::move(fShowNow)) {}

// The item's level is not passed on; it serves only the texts and the fShow() test.
void KbuybagItem::trigger() const { _kartifact->setCollected(); }
