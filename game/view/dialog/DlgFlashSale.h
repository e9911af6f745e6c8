#pragma once
#include <memory>
#include <string>

#include "view/dialog/DlgOffer.h"

// The flash sale's announcement, opened as the sale begins: every bag holds twice its gems until
// the day ends. "Shop Now!" opens the shop.
class DlgFlashSale : public DlgOffer {
public:
    static std::shared_ptr<DlgFlashSale> show();
    DlgFlashSale();
    std::string typeName() const override { return "DlgFlashSale"; }
};
