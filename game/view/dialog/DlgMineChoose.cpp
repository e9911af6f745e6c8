#include "view/dialog/DlgMineChoose.h"

#include <utility>

#include <algorithm>

#include "app/LangH.h"
#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "data/mine/Kmine.h"
#include "helpers/DisplayH.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "view/backscreen/SpriteBackgroundMine.h"

namespace {

// The mine pictures are a little wider than high.
constexpr double ratioPictureHeight = 5.0 / 6;

}  // namespace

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
    const double dxPicture = dxTile * 0.9, dyPicture = dxPicture * ratioPictureHeight;
    double yRow = dyHeightTextField;
    for (int index = 0; index < static_cast<int>(_rgkmine.size()); ++index) {
        auto tile = DisplayH::makeButton(_rgkmine[index]->nameDisplay());
        DisplayH::scaleToSize(*tile, dxPicture);
        const int column = index % cTilesPerRow;
        if (column == 0 && index > 0) yRow += dyPicture + tile->height() + 20 / AssetScale::scale();
        tile->setPosition(dx() + dxTile * column + (dxTile - tile->width()) / 2, yRow + dyPicture);
        addPicture(tile, *_rgkmine[index], yRow, dxPicture, dyPicture);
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

void DlgMineChoose::addPicture(const std::shared_ptr<plat::Button>& tile, const Kmine& kmine, double yBox,
                               double dxBox, double dyBox) {
    std::weak_ptr<plat::Button> weakTile = tile;
    const double xCentre = tile->x() + tile->width() / 2;
    // Inside the tile, so it takes the tile's touches and is dimmed with it.
    PictureCallback arrive = [weakTile, xCentre, yBox, dxBox, dyBox](std::shared_ptr<plat::DisplayObject> picture) {
        auto shown = weakTile.lock();
        if (!shown || shown->isDisposed() || !picture || picture->width() <= 0 || picture->height() <= 0) return;
        const double scale = std::min(dxBox / picture->width(), dyBox / picture->height());
        picture->setScale(scale / shown->scaleX());
        const double dxShown = picture->width() * shown->scaleX(), dyShown = picture->height() * shown->scaleY();
        picture->setPosition((xCentre - dxShown / 2 - shown->x()) / shown->scaleX(),
                             (yBox + dyBox - dyShown - shown->y()) / shown->scaleY());
        shown->addChild(std::move(picture));
    };
    AssetBlock& pictures = SpriteBackgroundMine::pictures();
    if (pictureSource) pictureSource(pictures, kmine.valueAsset(), std::move(arrive));
    else pictures.getImage(kmine.valueAsset(), AssetScale::Small, false, std::move(arrive));
}

void DlgMineChoose::select(int index) {
    _iselected = index;
    for (int other = 0; other < static_cast<int>(_tiles.size()); ++other)
        _tiles[other]->setAlpha(other == index ? 1 : alphaUnselected);
}
