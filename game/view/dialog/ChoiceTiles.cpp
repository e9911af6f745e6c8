/*
 * Builds choice tiles in one toggle group and lays them out in centred lines. The constructor
 * names each tile by its position in the list, passes the tiles to addLines and then listens for
 * changes to play a click. iSelected turns the selected name back into that position.
 */
#include "view/dialog/ChoiceTiles.h"

#include <algorithm>
#include <string>

#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/building/AttrB.h"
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
    for (std::size_t i = 0; i < rgattrb.size(); ++i) {
        const AttrB& attrb = *rgattrb[i];
        _tiles.push_back(
            SpriteSelector::ofAttrB(attrb, &togglegroup, std::to_string(i), fTextOnly && fTextOnly(attrb)));
    }
    addLines(dlg, _tiles);
    _listenerClick = plat::ScopedListener(togglegroup, plat::events::kChange, [](plat::Event&) { Ksound::Button_Click.play(); });
}

void ChoiceTiles::addLines(Dlg& dlg, const std::vector<std::shared_ptr<SpriteSelector>>& tiles, int dyPad) {
    if (tiles.empty()) return;
    const double gap = dxGap / AssetScale::scale();
    // A full line is three steps less one gap: tiles 400 wide with a gap of 20 take 3 * 420 - 20 =
    // 1240, so a panel 1000 wide scales them by 900 / 1240.
    const double dxStep = tiles.front()->dxTile() + gap;
    // Every line at the scale a full one needs, so tiles keep one size.
    const double scale = std::min(1.0, shareWidthMax * dlg.dxPanel() / (cPerLine * dxStep - gap));
    for (std::size_t first = 0; first < tiles.size(); first += cPerLine) {
        auto line = std::make_shared<plat::Sprite>();
        for (std::size_t i = first; i < std::min(first + cPerLine, tiles.size()); ++i) {
            tiles[i]->setPosition(static_cast<double>(i - first) * dxStep, 0);
            line->addChild(tiles[i]);
        }
        // Scaled before its width is read, since centring needs the width as shown.
        line->setScale(scale);
        dlg.addDob(line, dyPad, static_cast<int>((dlg.dxPanel() - line->width()) / 2));
    }
}

std::size_t ChoiceTiles::iSelected(const plat::ToggleGroup& togglegroup) {
    const auto selected = togglegroup.selectedItem();
    // std::stoul throws on a name that is not a number, so tiles in the group need numeric names.
    return selected ? std::stoul(selected->name()) : 0;
}
