#include "helpers/FlashSaleH.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "helpers/MathH.h"
#include "helpers/Rndm.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"

namespace {

std::unique_ptr<Rndm>& generator() {
    static std::unique_ptr<Rndm> rndm;
    return rndm;
}

double blockStart(double date) { return std::floor(date / TimeHelper::dtickDay) * TimeHelper::dtickDay; }

// The last save was made before today's block began, so today's news has not been told.
bool fFirstCheckToday(double now) {
    const std::optional<double> dateSave = SaveHelper::getDateSave();
    return !dateSave || !std::isfinite(*dateSave) || *dateSave < blockStart(now);
}

}  // namespace

void FlashSaleH::init() { generator() = std::make_unique<Rndm>(); }

bool FlashSaleH::fSaleDay(double date) {
    const auto seconds = MathH::toInteger<std::time_t>(blockStart(date) / 1000);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return false;
    return std::find(std::begin(rgdaySale), std::end(rgdaySale), local.tm_mday) != std::end(rgdaySale);
}

bool FlashSaleH::fFlashSale() {
    const std::optional<double> now = TimeHelper::getDateNow();
    return now && fSaleDay(*now);
}

bool FlashSaleH::fFlashSaleNew() {
    const std::optional<double> now = TimeHelper::getDateNow();
    return now && fSaleDay(*now) && fFirstCheckToday(*now);
}

bool FlashSaleH::fFlashSaleEnd() {
    const std::optional<double> now = TimeHelper::getDateNow();
    // Yesterday's block, not the moment a day and a second ago: that would miss a first check made
    // within a second of midnight, and the day's later checks no longer count as its first.
    return now && fSaleDay(*now - TimeHelper::dtickDay) && fFirstCheckToday(*now);
}

double FlashSaleH::dtickLeft() {
    const std::optional<double> now = TimeHelper::getDateNow();
    if (!now || !fSaleDay(*now)) return 0;
    return blockStart(*now) + TimeHelper::dtickDay - *now;
}

Rndm& FlashSaleH::rndmSale() {
    if (!generator()) init();
    const std::optional<double> now = TimeHelper::getDateNow();
    generator()->setSeed(now ? blockStart(*now) / TimeHelper::dtickDay : 0);
    generator()->reset();
    return *generator();
}
