#include "view/dialog/ChoiceTiles.h"

#include <string>

#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/building/AttrB.h"
#include "helpers/DisplayH.h"
#include "platform/display/Sprite.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ToggleGroup.h"
#include "view/dialog/Dlg.h"
#include "view/dialog/SpriteSelector.h"

namespace {

constexpr double dxGap = 20;
constexpr int dyPadLine = 10;
// Three tiles fill at most this share of the panel.
constexpr double shareWidthMax = 0.9;

}  // namespace

ChoiceTiles::ChoiceTiles(Dlg& dlg, plat::ToggleGroup& togglegroup, const RgAttrB& rgattrb,
                         const FTextOnly& fTextOnly) {
    std::shared_ptr<plat::Sprite> line;
    const auto placeLine = [&dlg, &line] {
        DisplayH::scaleToSize(*line, shareWidthMax * dlg.dxPanel());
        dlg.addDob(line, dyPadLine, static_cast<int>((dlg.dxPanel() - line->width()) / 2));
    };
    for (std::size_t i = 0; i < rgattrb.size(); ++i) {
        const AttrB& attrb = *rgattrb[i];
        auto tile = SpriteSelector::ofAttrB(attrb, &togglegroup, std::to_string(i), fTextOnly && fTextOnly(attrb));
        if (i % cPerLine == 0) {
            if (line) placeLine();
            line = std::make_shared<plat::Sprite>();
        }
        tile->setX(static_cast<double>(i % cPerLine) * (tile->dxTile() + dxGap / AssetScale::scale()));
        line->addChild(tile);
        _tiles.push_back(std::move(tile));
    }
    if (line) placeLine();
    _listenerClick = plat::ScopedListener(togglegroup, plat::events::kChange, [](plat::Event&) { Ksound::Button_Click.play(); });
}

std::size_t ChoiceTiles::iSelected(const plat::ToggleGroup& togglegroup) {
    const auto selected = togglegroup.selectedItem();
    return selected ? std::stoul(selected->name()) : 0;
}
