/*
 * Works out, checks and hands over a daily gift, with dtickCookie on the player as the record of
 * the last one: fDue compares calendar days against it, cCookie sizes the gift from it and collect
 * moves it on.
 */
#include "special/halloween/MoonCookieGift.h"

#include <algorithm>
#include <cmath>

#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "special/halloween/SpecialPlayerHalloween.h"

int MoonCookieGift::cCookie(double dtickLast, double now) {
    if (dtickLast <= 0) return cFirst;
    // Thirty hours since the last gift floor to 1 day and give 2; a clock set back counts as 0
    // days and gives 1.
    const double days = std::floor(std::max(now - dtickLast, 0.0) / dtickDay);
    return static_cast<int>(std::min(1 + days, static_cast<double>(cMax)));
}

bool MoonCookieGift::fDue(const SpecialPlayerHalloween& specialplayer) {
    // A gift the save could not record waits until it can.
    if (!specialplayer.fItemCookieBought || !TimeHelper::getDateNow() || SaveHelper::fSaveLocked()) return false;
    return specialplayer.dtickCookie <= 0 || TimeHelper::fDifferentDay(specialplayer.dtickCookie, TimeHelper::getDateNow());
}

int MoonCookieGift::collect(SpecialDataHalloween& specialdata, SpecialPlayerHalloween& specialplayer) {
    if (!fDue(specialplayer)) return 0;
    const double now = *TimeHelper::getDateNow();
    const int c = cCookie(specialplayer.dtickCookie, now);
    specialplayer.dtickCookie = now;
    specialplayer.addStone(specialdata.kstoneFullMoon, c, true);
    SaveHelper::save();
    SaveHelper::flush();
    return c;
}
