#pragma once
#include <memory>
#include <string>

#include "view/dialog/DlgOffer.h"

// The starter-pack offer. Outside special events it starts the offer's two-day countdown, tells
// the shop and shows the offer; it records how often it was shown.
class DlgUpsellStarter : public DlgOffer {
public:
    static void show();
    static inline int cShown = 0;
    DlgUpsellStarter();
    std::string typeName() const override { return "DlgUpsellStarter"; }
};
