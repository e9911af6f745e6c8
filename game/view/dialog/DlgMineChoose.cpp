/*
 * Lists the unlocked mine kinds except one as picture tiles and reports the one picked. The list
 * of kinds is filled first, one tile is built per kind, and all tiles share one toggle group. A
 * pick is turned back into a kind by comparing the selected radio's name with each kind's stname,
 * so those names must stay unique.
 */
#include "view/dialog/DlgMineChoose.h"

#include <algorithm>
#include <utility>

#include "app/LangH.h"
#include "assets/AssetBlock.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/mine/Kmine.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/ui/CheckBox.h"
#include "view/backscreen/SpriteBackgroundMine.h"
#include "view/dialog/ChoiceTiles.h"
#include "view/dialog/SpriteSelector.h"

std::shared_ptr<DlgMineChoose> DlgMineChoose::show(const Kmine& kmineExcluded, Callback callback) {
    auto dlg = std::make_shared<DlgMineChoose>(kmineExcluded, std::move(callback));
    dlg->showModal();
    return dlg;
}

DlgMineChoose::DlgMineChoose(const Kmine& kmineExcluded, Callback callback)
    : Dlg(-1, LS("mine.choose.title"), true), _callback(std::move(callback)) {
    for (Kmine* kmine : Kmine::rg()) {
        // Compared by address, so the excluded kind must be the table's own object; an equal copy
        // would still be offered.
        if (kmine != &kmineExcluded && kmine->fUnlocked()) _rgkmine.push_back(kmine);
    }
    if (!fBuilt()) return;
    for (const Kmine* kmine : _rgkmine) {
        SpriteSelector::Options options;
        // Captures only the kind, not the dialog, so a picture request doesn't depend on the
        // dialog's lifetime.
        options.functionDob = [kmine](SpriteSelector::PlaceIcon place) { loadPicture(*kmine, std::move(place)); };
        _tiles.push_back(std::make_shared<SpriteSelector>(nullptr, kmine->nameDisplay(), &_group, kmine->stname(),
                                                          std::move(options)));
    }
    // With no kind to offer, back() would be undefined; nothing is selected then and kmineSelected
    // returns null.
    if (!_tiles.empty()) _group.setSelectedItem(*_tiles.back()->radio());
    ChoiceTiles::addLines(*this, _tiles, 30);
    _subGroup = plat::ScopedListener(_group, plat::events::kChange, [](plat::Event&) { Ksound::Button_Click.play(); });
    _buttonChoose = DisplayH::makeButton(LS("mine.choose"));
    _buttonChoose->setPosition(dxPanel() / 2 - _buttonChoose->width() / 2, getHeightTrue());
    _buttonChoose->addEventListener(plat::events::kTriggered, [this](plat::Event&) {
        // Selection and callback are copied to locals before close, since closing may release the
        // dialog and its members with it.
        Kmine* kmine = kmineSelected();
        auto callbackChosen = _callback;
        close();
        if (kmine && callbackChosen) callbackChosen(*kmine);
    });
    addChild(_buttonChoose);
    updateHeight();
}

Kmine* DlgMineChoose::kmineSelected() const {
    const auto selected = _group.selectedItem();
    if (!selected) return nullptr;
    const auto it = std::find_if(_rgkmine.begin(), _rgkmine.end(),
                                 [&selected](const Kmine* kmine) { return kmine->stname() == selected->name(); });
    return it == _rgkmine.end() ? nullptr : *it;
}

void DlgMineChoose::loadPicture(const Kmine& kmine, PictureCallback callback) {
    AssetBlock& pictures = SpriteBackgroundMine::pictures();
    if (pictureSource) pictureSource(pictures, kmine.valueAsset(), std::move(callback));
    else pictures.getImage(kmine.valueAsset(), AssetScale::Small, false, std::move(callback));
}
