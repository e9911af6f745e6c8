/*
 * Keeps the grant and the show test for later calls; neither is tested for being empty first, so
 * both must be given.
 */
#include "special/halloween/KbuybagItemHalloween.h"

KbuybagItemHalloween::KbuybagItemHalloween(std::string name, std::string stPrice, double dollars, std::string desc,
                                           std::function<void()> grant, std::function<bool()> fShowNow)
    : Kbuybag(std::move(name), nullptr, 0, 0, 0, Sale{.stPrice = std::move(stPrice), .dollars = dollars}),
      _desc(std::move(desc)), _grant(std::move(grant)), _fShowNow(std::move(fShowNow)) {}
