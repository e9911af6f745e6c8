#include "data/building/CasinoClickAction.h"

#include <cmath>
#include <cstdio>

#include "app/LangH.h"
#include "data/Gconst.h"
#include "data/Kfont.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/artifacts/KartifactPower.h"
#include "helpers/AutoClicker.h"
#include "helpers/ClickHelper.h"
#include "helpers/ClickResult.h"
#include "helpers/Dispatcher.h"
#include "helpers/DispatcherHooks.h"
#include "helpers/HubEvent.h"
#include "helpers/PlayerNotices.h"

namespace {

std::string twoDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

void refuse(const char* key) {
    if (!AutoClicker::fClickFrame) PlayerNotices::get().bottomNotice(LS(key), false);
}

}  // namespace

KfunctionClickActionCasino::KfunctionClickActionCasino(double dcoin, double multiplierLoot)
    : KfunctionClickAction([this] { tap(); }, {}),
      _dcoin(dcoin),
      _multiplierLoot(multiplierLoot),
      // Composed once: a later division of the coin leaves the text as it was.
      _stdesc(LS("kfunction.casino", twoDecimals(multiplierLoot)) + "\n" +
              LS("kfunction.casino.coin", Kfont::formatInteger(dcoin))) {}

std::deque<KfunctionClickActionCasino>& KfunctionClickActionCasino::rg() {
    // Made in place: an action is never copied, as its tap refers to itself.
    static std::deque<KfunctionClickActionCasino> list = [] {
        std::deque<KfunctionClickActionCasino> tiers;
        tiers.emplace_back(1, 40);
        tiers.emplace_back(300, 50);
        tiers.emplace_back(1000, 60);
        return tiers;
    }();
    return list;
}

void KfunctionClickActionCasino::divideValues(double num) {
    for (KfunctionClickActionCasino& action : rg()) action._dcoin /= num;
}

std::shared_ptr<KfunctionClickAction> KfunctionClickActionCasino::makeClickActionPlus(int iPlus) const {
    const int tier = this == &Basic() ? 1 : this == &Normal() ? 2 : 3;
    KfunctionClickActionCasino& copy =
        rg().emplace_back(_dcoin * std::pow(2600.0, iPlus), 60 + (iPlus - 1) * 0.3 + tier * 0.1);
    // The list owns the copy, so later divisions of the values reach it as well.
    return std::shared_ptr<KfunctionClickAction>(std::shared_ptr<void>(), &copy);
}

void KfunctionClickActionCasino::tap() {
    KresourceConfined& stamina = KresourceConfined::CasinoStamina;
    if (stamina.getValueCanHarvest() < 1) return refuse("kfunction.casino.no_stamina");
    if (KresourceRefined::Coin.getValue() < _dcoin) return refuse("kfunction.casino.no_coin");
    stamina.harvestValue(1);
    const double multiplierLoot =
        _multiplierLoot * (KartifactPower::Dice.fCollected() ? 1 + Gconst::percentCasinoDiceFind : 1);
    // The stamina stays spent when the click rules refuse the tap (too many this second): the
    // rate cap is what stops a flood of taps, and it would not if a refused tap cost nothing.
    const ClickResult& result = ClickHelper::Game->onDoAction(multiplierLoot);
    if (!result.fSuccess()) return;
    const double taken = -KresourceRefined::Coin.subtractValue(_dcoin);
    if (taken <= 0) return;
    if (Dispatcher::hooks().playSound) Dispatcher::hooks().playSound("Coin_Drop");
    if (functionPopup()) functionPopup()(&KresourceRefined::Coin, -taken, nullptr);
    if (result.fHasLoot()) {
        cMiss = 0;
        if (functionPopup()) functionPopup()(nullptr, 0, result.loot());
        EventData data;
        data.clickresult = &result;
        Dispatcher::dispatch(hub::casinoLoot, data);
    } else {
        cMiss += multiplierLoot;
    }
    // A long losing run that spends the stamina down earns the dice.
    if (cMiss >= cMissDice && stamina.getValueCanHarvest() <= 1) {
        cMiss = 0;
        KartifactPower::Dice.setCollected();
    }
}
