#pragma once

// The calendar periods of the base game's holiday specials. Whether a period is active is set
// by the calendar from game time.
class Ktimespecial {
public:
    static Ktimespecial NewYear;
    static Ktimespecial Halloween;
    static Ktimespecial EarthDay;
    static Ktimespecial Christmas;

    static bool fHas(const Ktimespecial& ktimespecial) { return ktimespecial.fActive; }
    // The Christmas period runs and its gift has not been collected.
    static bool fGiveChristmasGift() { return Christmas.fActive && !fChristmasGiftCollected; }
    // Time spent away runs down a forced period's countdown; none is forced in this build.
    static void updateSinceSave(double /*seconds*/) {}

    static inline bool fChristmasGiftCollected = false;
    bool fActive = false;
};

inline Ktimespecial Ktimespecial::NewYear;
inline Ktimespecial Ktimespecial::Halloween;
inline Ktimespecial Ktimespecial::EarthDay;
inline Ktimespecial Ktimespecial::Christmas;
