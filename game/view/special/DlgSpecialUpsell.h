#pragma once
#include <memory>
#include <string>
#include <vector>

#include "view/special/DlgSpecialEvent.h"

class SpecialData;

// The event's mascot offers its offer bag at half price: the lines, the price and "Buy Now!",
// which asks the store for the bag and closes once the store has confirmed the purchase.
class DlgSpecialUpsell : public DlgSpecialEvent {
public:
    static constexpr const char* stPrice = "$4.99! (50% Off!)";
    static constexpr const char* stBuy = "Buy Now!";

    static std::shared_ptr<DlgSpecialUpsell> show(SpecialData& specialdata, std::vector<std::string> rgstline);
    DlgSpecialUpsell(SpecialData& specialdata, std::vector<std::string> rgstline);

    std::string typeName() const override { return "DlgSpecialUpsell"; }

private:
    void buy();

    SpecialData& _specialdata;
};
