#pragma once
#include <memory>
#include <string>

#include "data/artifacts/EarthDayTrade.h"
#include "view/dialog/Dlg.h"

namespace plat {
class Button;
class Image;
}  // namespace plat

// The Earth Day trade of the Updates menu: the Green Energy artifact for some Lumber. The price
// is fixed when the dialog opens; too little Lumber is refused and the offer stays open.
class DlgEarthDay : public Dlg {
public:
    static constexpr const char* stTitle =
        "You've cut down so many trees... Trade in some of them to become more Eco friendly.";
    static constexpr const char* stTooLittle = EarthDayTrade::stTooLittle;

    // Shows itself once the artifact's picture has loaded.
    static std::shared_ptr<DlgEarthDay> show();
    DlgEarthDay();

    double price() const { return _price; }
    void onTrade();
    const std::shared_ptr<plat::Button>& buttonTrade() const { return _buttonTrade; }
    std::string typeName() const override { return "DlgEarthDay"; }

private:
    void build(std::shared_ptr<plat::Image> picture);

    double _price = 0;
    std::shared_ptr<plat::Button> _buttonTrade;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
