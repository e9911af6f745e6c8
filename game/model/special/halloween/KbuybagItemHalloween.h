#pragma once
#include <functional>
#include <string>

#include "data/Kbuybag.h"

// A one-off item of the Halloween shop: granted at once, without a reveal, and listed only while
// its show test holds.
class KbuybagItemHalloween : public Kbuybag {
public:
    KbuybagItemHalloween(std::string name, std::string stPrice, double dollars, std::string desc,
                         std::function<void()> grant, std::function<bool()> fShowNow);

    bool fShow() const override { return _fShowNow(); }
    std::string desc() const override { return _desc; }
    void trigger() const override { _grant(); }

private:
    std::string _desc;
    std::function<void()> _grant;
    std::function<bool()> _fShowNow;
};
