#include "view/SpriteCityValues.h"

#include <sstream>

#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/city/City.h"
#include "view/TextFieldVH.h"

SpriteCityValues::SpriteCityValues(const City& city, int rowsPerColumn, double dyRow, bool fCoinIcons, double dxColumn) {
    int i = 0;
    for (const CityPrice& price : city.rgresval()) {
        const std::string stRatio = " 1 : " + stPrice(price.value);
        std::string st = TextFieldVH::getStResourceIcon(*price.kresource, false, false) + stRatio;
        if (fCoinIcons) st += " " + TextFieldVH::getStResourceIcon(KresourceRefined::Coin, false, false);
        auto row = std::make_shared<TextFieldVH>(st, dxColumn, dyRow, Kfont::KoriganBold);
        row->setPosition(static_cast<double>(i / rowsPerColumn) * dxColumn, static_cast<double>(i % rowsPerColumn) * dyRow);
        row->setTouchable(false);
        addChild(row);
        _rowTexts.push_back(price.kresource->getName() + stRatio);
        _rowKresources.push_back(price.kresource);
        ++i;
    }
}

std::string SpriteCityValues::stPrice(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
