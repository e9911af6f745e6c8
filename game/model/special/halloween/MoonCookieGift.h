#pragma once

class SpecialDataHalloween;
class SpecialPlayerHalloween;

// The Moon Generator's daily gift of Moon Cookies to the bought stock: five the first time, then
// one a calendar day, two when a whole day or more has passed since the last. One gift a day: the
// gift and the save recording it are one step, and asking again the same day gives nothing.
class MoonCookieGift {
public:
    static constexpr int cFirst = 5;
    static constexpr int cMax = 2;
    static constexpr double dtickDay = 86'400'000;

    // The cookies of a gift at now after one at dtickLast (0: never).
    static int cCookie(double dtickLast, double now);
    // Whether the player owns the generator, today's gift is still to come and the save can take it.
    static bool fDue(const SpecialPlayerHalloween& specialplayer);
    // Gives today's gift and saves; the count given, 0 when none is due or the time is unknown.
    static int collect(SpecialDataHalloween& specialdata, SpecialPlayerHalloween& specialplayer);
};
