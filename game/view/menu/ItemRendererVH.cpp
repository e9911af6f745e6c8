/*
 * Builds the shared frame of the menu rows and refills it as items come and go. initialize makes
 * the background, arrow and button once; commitData then notices a new item and calls build, which
 * clears the old content and sets up the icon, at once or when it is delivered later. Subclasses
 * extend initialize and build, calling the base version of each. Layout and automatic sizing rest
 * on the static dxWidth and dyHeight, so one row's measurements affect the others.
 */
#include "view/menu/ItemRendererVH.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/NineSlice.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "view/menu/SpriteMenuBackground.h"

namespace {
double s() { return AssetScale::scale(); }
// The stretchable middle of the row background, in the picture's units at the largest scale.
const plat::Rect kGridBg{32, 32, 1296, 278};
constexpr double kIconMax = 300;
constexpr double kArrowScale = 1.14;
}  // namespace

ItemRendererVH::ItemRendererVH(AssetStore& assetman, bool fAddArrow, bool fButton, bool fEmpty,
                               FunctionDobSet functionDobSet, bool fScale9)
    : _assetman(assetman),
      _functionDobSet(std::move(functionDobSet)),
      _fAddArrow(fAddArrow),
      _fButton(fButton),
      _fEmpty(fEmpty),
      _fScale9(fScale9),
      _self(std::make_shared<ItemRendererVH*>(this)) {
    // The padding follows the asset scale like other lengths: at a scale of 2 it is 30.
    setPadding(60 / s());
}

ItemRendererVH::~ItemRendererVH() = default;

void ItemRendererVH::initialize() {
    _sprite = std::make_shared<plat::Sprite>();
    _sprite->setName("rowContent");
    std::shared_ptr<plat::Texture> texture;
    // An empty row tries the asset store first and falls back to the menu textures if that gives
    // nothing.
    if (_fEmpty) texture = _assetman.getTexture("Bg_MenuGroup_Empty");
    if (!texture) texture = DisplayH::menuTexture(_fEmpty ? "Bg_MenuGroup_Empty" : "Bg_MenuGroup");
    if (_fScale9) {
        const plat::Rect grid{kGridBg.x / s(), kGridBg.y / s(), kGridBg.width / s(), kGridBg.height / s()};
        _imageBg = makeNineSlice(texture, grid, texture->width(), texture->height());
    } else {
        _imageBg = std::make_shared<plat::Image>(texture);
    }
    _imageBg->setName("rowBackground");
    // Enlarges the background where the screen scale is small, up to 1.3. With scales of 0.8 and
    // 0.9 it becomes 1 / 0.8 = 1.25; with 0.5 the result of 2 is cut to 1.3.
    _imageBg->setScale(std::min(1.3, 1 / std::min(MainUITester::scaleX, MainUITester::scaleY)));
    _sprite->addChild(_imageBg);
    // -1 means not measured yet. This must follow setScale, as the standard size includes the
    // scale.
    if (dxWidth == -1) {
        dxWidth = _imageBg->width();
        dyHeight = _imageBg->height();
    }
    if (_fAddArrow) {
        _imageArrow = std::make_shared<plat::Image>(DisplayH::menuTexture("Bg_MenuGroup_Arrow"));
        _imageArrow->setName("rowArrow");
        _imageArrow->setScale(kArrowScale);
        // Leaves 0.7 of the arrow's width free at the right: on a background 1000 wide, an arrow
        // of 50 starts at 915 and ends at 965.
        _imageArrow->setPosition(_imageBg->width() - 1.7 * _imageArrow->width(),
                                 (_imageBg->height() - _imageArrow->height()) / 2);
        _sprite->addChild(_imageArrow);
    }
    if (_fButton) {
        // The button wraps the content, so _sprite is not added to the row itself.
        // onButtonTriggered is virtual, which lets a subclass handle the tap without a listener of
        // its own.
        _button = std::make_shared<plat::Button>(_sprite);
        _button->setName("rowButton");
        _button->addEventListener(plat::events::kTriggered, [this](plat::Event& event) { onButtonTriggered(event); });
        addChild(_button);
    } else {
        addChild(_sprite);
    }
}

void ItemRendererVH::commitData() {
    if (!data() || data() == _dataPrev) return;
    // Set before build, which reads the item from here, as does the check on icons that arrive
    // late.
    _dataPrev = data();
    const auto* item = dynamic_cast<const ItemVH*>(data().get());
    _functionDobIcon = item ? item->functionDobIcon : nullptr;
    build();
}

void ItemRendererVH::removeSpriteChildren() {
    const auto keep = rgdobKeep();
    // Runs backwards, so a removal does not shift the children still to be visited.
    for (int i = _sprite->numChildren() - 1; i >= 0; --i) {
        const auto child = _sprite->getChildAt(i);
        if (child == _imageBg || child == _imageArrow) continue;
        if (std::find(keep.begin(), keep.end(), child.get()) != keep.end()) continue;
        // Items own their icons and may be shown again by another row: taken off, not disposed.
        _sprite->removeChildAt(i, child != _dobIcon);
    }
    _dobIcon = nullptr;
}

void ItemRendererVH::build() {
    removeSpriteChildren();
    const auto* item = dynamic_cast<const ItemVH*>(_dataPrev.get());
    if (_functionDobIcon) {
        // The icon may come after the row has moved on to another item; then it is not placed.
        _functionDobIcon([weak = std::weak_ptr<ItemRendererVH*>(_self), asked = _dataPrev](
                             std::shared_ptr<plat::DisplayObject> dob) {
            // The lock fails once the row is destroyed, because _self goes with it; that is tested
            // before the row is touched.
            auto self = weak.lock();
            if (self && dob && (*self)->_dataPrev == asked) (*self)->setupDob(std::move(dob));
        });
    } else if (item && item->dobIcon) {
        setupDob(item->dobIcon);
    }
}

// Fits the icon into a square of kIconMax / s(), keeping its proportions. At a scale of 1, an icon
// of 400 x 900 first becomes 300 x 675, then about 133 x 300. An icon already small enough keeps
// its size unless fScaleDobUp is set.
void ItemRendererVH::setupDob(std::shared_ptr<plat::DisplayObject> dob) {
    _dobIcon = dob;
    const double max = kIconMax / s();
    if (dob->width() > max) {
        dob->setWidth(max);
        dob->setScaleY(dob->scaleX());
    }
    if (dob->height() > max) {
        dob->setHeight(max);
        dob->setScaleX(dob->scaleY());
    }
    if (fScaleDobUp) {
        // Replaces the fitted size, so kIconMax does not bound it. The content's height is read
        // before the icon is added.
        dob->setWidth(0.9 * _sprite->height());
        dob->setScaleY(dob->scaleX());
    }
    // Has to be in the content before its bounds are taken in the content's coordinates.
    _sprite->addChild(dob);
    // Placed by its bounds, so an icon with a pivot stands where one without would.
    const plat::Rect bounds = dob->getBounds(_sprite.get());
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    // The icon's centre goes to 12.3% of the background's width. On a width of 1000, an icon
    // spanning 0 to 80 has its centre at 40 and moves by 123 - 40 = 83. The shift is added to the
    // current position, so an icon shown before lands in the same place again.
    const double dxCentre = 0.123 * bg.width - (bounds.x + bounds.width / 2);
    const double dy = fAlignDobBottom ? 0.93 * dyHeight - bounds.bottom()
                                      : bg.y + (bg.height - bounds.height) / 2 - bounds.y;
    dob->setPosition(dob->x() + dxCentre, dob->y() + dy);
    // Called last, so the hook sees the final size and place and can still change them.
    if (_functionDobSet) _functionDobSet(*dob);
}

void ItemRendererVH::setBackgroundHeight(double height) {
    if (!_fScale9) {
        // Undoes the earlier vertical scale before the new height is set; the width stays as it
        // is.
        _imageBg->setScaleY(1);
        _imageBg->setHeight(height);
        return;
    }
    // A stretched background is cut anew, so its corners keep their size.
    const double width = _imageBg->width();
    auto texture = _fEmpty ? _assetman.getTexture("Bg_MenuGroup_Empty") : nullptr;
    if (!texture) texture = DisplayH::menuTexture(_fEmpty ? "Bg_MenuGroup_Empty" : "Bg_MenuGroup");
    const plat::Rect grid{kGridBg.x / s(), kGridBg.y / s(), kGridBg.width / s(), kGridBg.height / s()};
    // The width already includes the scale set in initialize, so the new background gets none.
    auto bg = makeNineSlice(texture, grid, width, height);
    bg->setName("rowBackground");
    bg->setPosition(_imageBg->x(), _imageBg->y());
    _sprite->removeChild(_imageBg.get(), true);
    _imageBg = bg;
    // Index 0 keeps the background behind the labels and the icon.
    _sprite->addChildAt(_imageBg, 0);
}

void ItemRendererVH::updateHeight() {
    if (!_sprite) return;
    const double previous = _imageBg->height();
    // The content without the background: measured with it, every call would grow it again.
    const double top = _imageBg->getBounds(_sprite.get()).y;
    double bottom = top;
    for (const auto& child : _sprite->children())
        if (child != _imageBg) bottom = std::max(bottom, child->getBounds(_sprite.get()).bottom());
    // Adds a margin of 48 / s() below the lowest child. At a scale of 1, content 400 high gives
    // 448; content 200 high gives 248, so a background of 310 stays at 310.
    setBackgroundHeight(std::max(bottom - top + 48 / s(), previous));
    _sprite->setChildIndex(_imageBg.get(), 0);
}

// Shrinks a row wider than 95% of the menu, then centres it. In a menu 1000 wide, a row of 1200
// becomes 950 and stands at x = 25. The new width goes into the shared dxWidth, which other rows
// use for centring and sizing.
void ItemRendererVH::layoutChildren() {
    if (!_sprite) return;
    const double dxMax = 0.95 * SpriteMenuBackground::widthMax();
    plat::DisplayObject& target = _button ? static_cast<plat::DisplayObject&>(*_button) : *_sprite;
    if (target.width() > dxMax) {
        target.setWidth(dxMax);
        target.setScaleY(target.scaleX());
        dxWidth = target.width();
        if (!_button) dyHeight = target.height();
    }
    target.setPosition((SpriteMenuBackground::widthMax() - dxWidth) / 2, 0.8 * padding());
}

bool ItemRendererVH::autoSizeIfNeeded() {
    // NaN marks a size nobody has set; only such a side is taken from the standard size plus
    // padding.
    const bool fWidth = !std::isnan(explicitWidth()), fHeight = !std::isnan(explicitHeight());
    if (fWidth && fHeight) return false;
    return setSizeInternal(fWidth ? explicitWidth() : dxWidth + padding(),
                           fHeight ? explicitHeight() : dyHeight + padding());
}

void ItemRendererVH::disposeExtra() {
    // The icon belongs to the item; it leaves before the row's content is disposed.
    if (_dobIcon) _dobIcon->removeFromParent();
    _dobIcon = nullptr;
    // Both are null in a row disposed before initialize has run.
    if (_button) _button->dispose();
    if (_sprite) _sprite->dispose();
}
