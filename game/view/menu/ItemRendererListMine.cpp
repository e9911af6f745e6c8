/*
 * Shows one mine per row and keeps its remaining amount current while the row is bound to it. The
 * widgets are made once in initialize, and build points them at the mine of the new item. A change
 * listener on the mine links the two: it calls showValue until the next build or the disposal ends
 * it. The row does not own the mine; it keeps a plain pointer, so the mine must outlive that
 * binding.
 */
#include "view/menu/ItemRendererListMine.h"

#include <algorithm>

#include "assets/AssetScale.h"
#include "data/Kresource.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "view/helpers/DisplayH.h"
#include "helpers/Tutorial.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/SpriteWorkerChooser.h"
#include "view/TutorialArrow.h"

namespace {
double s() { return AssetScale::scale(); }
// The bar's area: from a quarter of the row to its end, less the arrow.
constexpr double kBarStart = 0.24, kBarWidth = 0.76;
}  // namespace

ItemRendererListMine::ItemRendererListMine(AssetStore& assetman, std::function<void(Mine&)> functionClickMine)
    : ItemRendererVH(assetman), _functionClickMine(std::move(functionClickMine)) {}

void ItemRendererListMine::initialize() {
    ItemRendererVH::initialize();
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    // Starts with no width; sizeBar sets the real one in each build that has a mine.
    _barDepletion = std::make_shared<plat::Quad>(0, bg.height);
    _barDepletion->setAlpha(0.5);
    _barDepletion->setTouchable(false);
    _barDepletion->setPosition(bg.x + kBarStart * bg.width, bg.y);
    _barDepletion->setName("mineDepletion");
    // Just above the background, under the labels and the picture.
    _sprite->addChildAt(_barDepletion, _sprite->getChildIndex(_imageBg.get()) + 1);
    // The name shrinks to end before the miners' box, which stands from 0.62 of the row.
    _labelName = DisplayH::makeTextFieldScale("?", 80 / s(), static_cast<int>(0.34 * bg.width), static_cast<int>(100 / s()),
                                              Kfont::KoriganBold);
    _labelValue = DisplayH::makeTextFieldSmall("0", 60 / s(), Kfont::MyriadBold);
    _labelName->setName("mineName");
    _labelValue->setName("mineValue");
    _labelName->setPosition(0.27 * bg.width, bg.y + 0.15 * bg.height);
    _labelValue->setPosition(0.27 * bg.width, bg.y + 0.45 * bg.height);
    // It only shows the miners here: the mine screen places them.
    _workerChooser = SpriteWorkerChooser::create(
        nullptr, {.fEnabled = false, .fAddBackground = false, .fAddInfoToStage = true});
    _workerChooser->setPosition(0.62 * bg.width, bg.y + 0.1 * bg.height);
    _sprite->addChild(_labelName);
    _sprite->addChild(_labelValue);
    _sprite->addChild(_workerChooser);
}

// The base class disposes content children missing from this list at the next build, so a widget
// that a member still uses has to be named here.
std::vector<const plat::DisplayObject*> ItemRendererListMine::rgdobKeep() const {
    return {_barDepletion.get(), _labelName.get(), _labelValue.get(), _workerChooser.get()};
}

void ItemRendererListMine::build() {
    const auto* item = dynamic_cast<const ItemMine*>(_dataPrev.get());
    // The old listener ends before _mine changes: showValue uses _mine unchecked, so an event from
    // the former mine would otherwise meet a null pointer.
    _listenChange.reset();
    _mine = item ? item->mine : nullptr;
    ItemRendererVH::build();
    _workerChooser->setWorkable(_mine);
    if (!_mine) return;
    _barDepletion->setColor(_mine->getKresource().getColor());
    _labelName->setText(_mine->kmine().nameDisplay());
    showValue();
    sizeBar();
    _listenChange = plat::ScopedListener(_mine->events(), plat::events::kChange, [this](plat::Event&) { showValue(); });
    if (Tutorial::fEnabled) {
        const plat::Rect bg = _imageBg->getBounds(_sprite.get());
        // Made anew in each build during the tutorial. It is left out of rgdobKeep, so the next
        // build removes the old marker and they do not pile up.
        auto marker = std::make_shared<plat::Sprite>();
        marker->setPosition(0.7 * bg.width, bg.y + bg.height / 2);
        _sprite->addChild(marker);
        marker->setName("tutorialMarker");
        // The whole row stays open to the tap.
        TutorialArrow::point(marker, "left", TutStep::MineChoose, {.dobEnableOverride = shared_from_this()});
    }
}

void ItemRendererListMine::showValue() { _labelValue->setText(_mine->getStringValue(true)); }

// The share is kept within 0 and 1, and a total of 0 gives an empty bar instead of a division by
// zero. With 50 left of 200 and a background 1000 wide, the share is 0.25 and the bar 0.76 * 1000
// * 0.25 = 190 wide.
void ItemRendererListMine::sizeBar() {
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    const double total = _mine->getResourcesTotal();
    const double share = total > 0 ? std::clamp(_mine->getResourcesCurrent() / total, 0.0, 1.0) : 0.0;
    _barDepletion->setQuadSize(kBarWidth * bg.width * share, bg.height);
}

void ItemRendererListMine::onButtonTriggered(plat::Event&) {
    if (_mine && _functionClickMine) _functionClickMine(*_mine);
}

void ItemRendererListMine::disposeExtra() {
    // The listener captures this row, so it ends first; the chooser lets go of the mine before the
    // base class disposes the content that holds it.
    _listenChange.reset();
    _workerChooser->setWorkable(nullptr);
    ItemRendererVH::disposeExtra();
}
