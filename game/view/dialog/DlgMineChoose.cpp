#include "view/dialog/DlgMineChoose.h"

#include <utility>

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/mine/Kmine.h"
#include "helpers/DisplayH.h"
#include "platform/display/Button.h"

std::shared_ptr<DlgMineChoose> DlgMineChoose::show(const Kmine& kmineExcluded, Callback callback) {
    auto dlg = std::make_shared<DlgMineChoose>(kmineExcluded, std::move(callback));
    dlg->showModal();
    return dlg;
}

DlgMineChoose::DlgMineChoose(const Kmine& kmineExcluded, Callback callback)
    : Dlg(-1, LS("mine.choose.title"), true), _callback(std::move(callback)) {
    for (Kmine* kmine : Kmine::rg()) {
        if (kmine != &kmineExcluded && kmine->fUnlocked()) _rgkmine.push_back(kmine);
    }
    if (!fBuilt()) return;
    const double dxTile = (dxPanel() - 2 * dx()) / cTilesPerRow;
    double yRow = dyHeightTextField;
    for (int index = 0; index < static_cast<int>(_rgkmine.size()); ++index) {
        auto tile = DisplayH::makeButton(_rgkmine[index]->nameDisplay());
        DisplayH::scaleToSize(*tile, dxTile * 0.9);
        const int column = index % cTilesPerRow;
        if (column == 0 && index > 0) yRow += tile->height() + 20 / AssetScale::scale();
        tile->setPosition(dx() + dxTile * column + (dxTile - tile->width()) / 2, yRow);
        tile->addEventListener(plat::events::kTriggered, [this, index](plat::Event&) { select(index); });
        addChild(tile);
        _tiles.push_back(tile);
    }
    if (!_tiles.empty()) select(static_cast<int>(_tiles.size()) - 1);
    _buttonChoose = DisplayH::makeButton(LS("mine.choose"));
    _buttonChoose->setPosition(dxPanel() / 2 - _buttonChoose->width() / 2, getHeightTrue());
    _buttonChoose->addEventListener(plat::events::kTriggered, [this](plat::Event&) {
        Kmine* kmine = kmineSelected();
        auto callbackChosen = _callback;
        close();
        if (kmine && callbackChosen) callbackChosen(*kmine);
    });
    addChild(_buttonChoose);
    updateHeight();
}

void DlgMineChoose::select(int index) {
    _iselected = index;
    for (int other = 0; other < static_cast<int>(_tiles.size()); ++other)
        _tiles[other]->setAlpha(other == index ? 1 : alphaUnselected);
}
