#pragma once
#include <memory>
#include <string>

#include "view/dialog/Dlg.h"

namespace plat {
class Button;
}

// The one-time offer of Gem stones after a trade left the player with few: a half-price bag.
// Either answer means it never comes again; "Buy Now!" closes it once the bag is bought.
class DlgApprenticeUpsell : public Dlg {
public:
    static std::shared_ptr<DlgApprenticeUpsell> show();
    DlgApprenticeUpsell();

    const std::shared_ptr<plat::Button>& buttonBuy() const { return _buttonBuy; }
    const std::shared_ptr<plat::Button>& buttonNo() const { return _buttonNo; }
    std::string typeName() const override { return "DlgApprenticeUpsell"; }

private:
    std::shared_ptr<plat::Button> _buttonBuy;
    std::shared_ptr<plat::Button> _buttonNo;
};
