#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/Kbuybag.h"

class Kartifact;

// An item of the shop: an artifact bought outright, granted without a reveal.
class KbuybagItem : public Kbuybag {
public:
    // Ship in a Bottle, Support Coin, then the seven Auto Click levels.
    static const std::vector<KbuybagItem*>& rg();

    KbuybagItem(std::string name, std::string stPrice, double dollars, std::string desc, Kartifact& kartifact,
                std::function<bool()> fShowNow);

    // The artifact it grants; its picture is the row's.
    const Kartifact& kartifact() const { return *_kartifact; }
    bool fShow() const override { return _fShowNow(); }
    std::string desc() const override { return _desc; }
    void trigger() const override;

private:
    std::string _desc;
    Kartifact* _kartifact;
    std::function<bool()> _fShowNow;
};
