#pragma once
#include <memory>
#include <optional>

class Rndm;

// Flash sales: on the 2nd, 5th, 9th, 14th, 18th, 22nd and 27th (the local day of the month at
// the start of the game-time day, days counted in blocks of 86,400,000 ms from 1970 UTC) every
// bag holds twice its gems. The sale begins and ends with the day, each announced once.
class FlashSaleH {
public:
    static constexpr int rgdaySale[] = {2, 5, 9, 14, 18, 22, 27};

    // Creates the sale's own generator, so what a sale shows stays the same all its day while the
    // shared stream is drawn elsewhere.
    static void init();
    static bool fSaleDay(double date);
    // A flash sale runs now (game time); none before the server's time is known.
    static bool fFlashSale();
    // A sale runs today and the last save was made before today began: announce its start.
    static bool fFlashSaleNew();
    // Yesterday was a sale day and the last save was made before today began: announce its end.
    static bool fFlashSaleEnd();
    // Until the sale's day ends; 0 without a sale.
    static double dtickLeft();
    // The sale's generator, seeded with the day of the running sale.
    static Rndm& rndmSale();
};
