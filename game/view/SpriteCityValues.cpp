/*
 * Lays out a city's prices in columns of touchable entries and turns each price into a ratio of
 * units to coin. The constructor reads the price list once and subscribes to nothing, so changed
 * prices need a new sprite, which crossFade brings in for the old one. ratioOf feeds both the
 * label and the call-out, which keeps the two in agreement. Fades run on the host's juggler;
 * without one they take effect at once.
 */
#include "view/SpriteCityValues.h"

#include <algorithm>
#include <cmath>

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/city/City.h"
#include "view/helpers/CalloutH.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "assets/AssetHost.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"
#include "platform/display/TextField.h"
#include "platform/input/Touch.h"
#include "view/ResourceIcon.h"

namespace {

double S() { return AssetScale::scale(); }

// Falling prices leave fractions such as 0.1 that doubles hold only nearly.
constexpr double kEpsilon = 1e-9;

// Entry i fades to alpha after i steps; at once without a frame loop.
void fadeEntries(const std::vector<std::shared_ptr<plat::Sprite>>& rgentry, double alpha) {
    plat::Juggler* juggler = AssetHost::juggler();
    for (std::size_t i = 0; i < rgentry.size(); ++i) {
        if (!juggler) {
            rgentry[i]->setAlpha(alpha);
            continue;
        }
        auto tween = std::make_shared<plat::Tween>(rgentry[i], SpriteCityValues::secondsFade);
        // With three entries the fades start at 0, 0.3 and 0.6 seconds, and the last ends at 1.4.
        tween->setDelay(static_cast<double>(i) * SpriteCityValues::secondsStep).fadeTo(alpha);
        juggler->add(tween);
    }
}

}  // namespace

void SpriteCityValues::crossFade(const std::shared_ptr<SpriteCityValues>& old,
                                 const std::shared_ptr<SpriteCityValues>& fresh) {
    // Hidden first, or the new prices would show over the old ones while those fade.
    for (const auto& entry : fresh->entries()) entry->setAlpha(0);
    fadeEntries(old->entries(), 0);
    std::weak_ptr<SpriteCityValues> weakFresh = fresh;
    // old is held strongly so that it lasts until it is removed here; fresh is held weakly, so a
    // sprite dropped during the wait is not kept alive.
    auto swap = [old, weakFresh] {
        if (!old->isDisposed()) old->removeFromParent(true);
        if (auto fresh = weakFresh.lock(); fresh && !fresh->isDisposed()) fadeEntries(fresh->entries(), 1);
    };
    plat::Juggler* juggler = AssetHost::juggler();
    if (!juggler) {
        swap();
        return;
    }
    // Three entries wait 3 * 0.3 + 0.8 = 1.7 seconds, one step longer than their fades need.
    juggler->delayCall(static_cast<double>(old->entries().size()) * secondsStep + secondsFade, swap);
}

SpriteCityValues::Ratio SpriteCityValues::ratioOf(double price) {
    // The epsilon makes a price a hair under 3 count as 3, instead of as 2 with a fraction of
    // nearly 1.
    const double fraction = price - std::floor(price + kEpsilon);
    double units = 1;
    // The general rule takes as many units as the fraction fits into 1: 1.5 gives 2 units for 3
    // coin, 0.1 gives 10 for 1. For 0.75 it would stop at 1 unit, so that price is set to 4 for 3.
    if (std::abs(price - 0.75) < kEpsilon) units = 4;
    else if (fraction > kEpsilon) units = std::floor(1 / fraction + kEpsilon);
    // Rounding to thousandths removes what the multiplication leaves of inexact doubles.
    return {units, std::round(price * units * 1000) / 1000};
}

std::string SpriteCityValues::textOf(double price) {
    const Ratio ratio = ratioOf(price);
    return Kfont::formatInteger(ratio.units) + " : " + Kfont::formatInteger(ratio.coin, nullptr, true);
}

SpriteCityValues::SpriteCityValues(const City& city, double dyEntry, int cPerColumn, bool fIncludeIconCoin,
                                   plat::Color color) {
    // At least 1, because the remainder by zero below is undefined; 0 or less puts each entry in
    // its own column.
    const int cColumn = std::max(1, cPerColumn);
    double xColumn = 0, dxColumn = 0;
    int i = 0;
    for (const CityPrice& price : city.rgresval()) {
        // With three per column, entries 3 and 6 open new ones, shifted by the widest entry so far
        // in the column plus a gap.
        if (i > 0 && i % cColumn == 0) {
            xColumn += dxColumn + 0.3 * dyEntry;
            dxColumn = 0;
        }
        auto entry = buildEntry(*price.kresource, price.value, dyEntry, fIncludeIconCoin, color);
        entry->setPosition(xColumn, (i % cColumn) * dyEntry);
        // Measured from the label, as the icons may come later.
        const double dxEntry = entry->getBounds(entry.get()).right() + (fIncludeIconCoin ? 1.1 * dyEntry : 0);
        // The 1.1 heights added for the coin match buildEntry: a gap of 0.1 and a square box.
        dxColumn = std::max(dxColumn, dxEntry);
        addChild(entry);
        _rgentry.push_back(entry);
        _rgtext.push_back(textOf(price.value));
        ++i;
    }
}

std::vector<std::string> SpriteCityValues::texts() const { return _rgtext; }

std::shared_ptr<plat::Sprite> SpriteCityValues::buildEntry(const Kresource& kresource, double price, double dyEntry,
                                                           bool fIncludeIconCoin, plat::Color color) {
    auto entry = std::make_shared<plat::Sprite>();
    entry->setName("cityPrice");
    entry->addChild(ResourceIcon::box(kresource, dyEntry));
    auto label = DisplayH::makeTextFieldSmall(textOf(price), 0.8 * dyEntry, Kfont::KoriganBold, color);
    label->setName("cityPriceText");
    // Placed by the entry's height, not by the icon's width.
    label->setPosition(1.1 * dyEntry, (dyEntry - label->height()) / 2);
    entry->addChild(label);
    if (fIncludeIconCoin) {
        auto boxCoin = ResourceIcon::box(KresourceRefined::Coin, dyEntry);
        boxCoin->setX(label->x() + label->width() + 0.1 * dyEntry);
        entry->addChild(boxCoin);
    }
    const Ratio ratio = ratioOf(price);
    const std::string stexplain = LS("city.trade", Kfont::formatInteger(ratio.units), kresource.getNameDisplay(),
                                     Kfont::formatInteger(ratio.coin, nullptr, true));
    // The entry owns this listener, so a strong pointer to itself would keep it alive for good.
    std::weak_ptr<plat::Sprite> weakEntry = entry;
    entry->addEventListener(plat::events::kTouch, [weakEntry, stexplain](plat::Event& event) {
        auto origin = weakEntry.lock();
        if (!origin) return;
        const plat::Touch* touch = static_cast<plat::TouchEvent&>(event).getTouch(*origin, plat::TouchPhase::Ended);
        if (!touch) return;
        CalloutH::showString(stexplain, static_cast<int>(StageHelper::stageWidth() / 2), static_cast<int>(120 / S()),
                             origin, false, false);
    });
    return entry;
}
