/*
 * Fills a city's row in a list and sends its taps one of two ways. The distance label and the
 * check button are made in initialize and refilled by build, while the prices and the trade label
 * are made anew for each item. The item's fSelectable flag decides whether onButtonTriggered or
 * onChoose acts on a tap, and both end by running the item's close callback.
 */
#include "view/menu/ItemRendererCity.h"

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/city/City.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/ScreenContext.h"
#include "view/ScreenMan.h"
#include "view/SpriteCityValues.h"
#include "view/menu/SpriteMenuCities.h"

namespace {
double s() { return AssetScale::scale(); }
constexpr double kButtonScale = 1.2;
constexpr double kValuesScale = 0.9;
constexpr double kTradeScale = 0.8;
}  // namespace

ItemRendererCity::ItemRendererCity(AssetStore& assetman, const std::shared_ptr<ScreenContext>& context)
    : ItemRendererVH(assetman), _context(context) {
    fAlignDobBottom = true;
}

void ItemRendererCity::initialize() {
    ItemRendererVH::initialize();
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    _labelDistance = DisplayH::makeTextFieldScale("", 70 / s(), static_cast<int>(0.7 * bg.width),
                                                  static_cast<int>(0.22 * bg.height), Kfont::KoriganBold);
    _labelDistance->setName("cityDistance");
    _labelDistance->setWordWrap(false);
    _labelDistance->setHAlign(plat::HAlign::Left);
    _labelDistance->setVAlign(plat::VAlign::Top);
    _labelDistance->setPosition(0.26 * bg.width, bg.y + 0.08 * bg.height);
    _sprite->addChild(_labelDistance);
    const double dxTouch = 20 / s();
    _buttonChoose = DisplayH::makeButtonCheck(dxTouch, dxTouch);
    _buttonChoose->setName("cityChoose");
    _buttonChoose->setScale(kButtonScale);
    // The left edge stands 1.1 button widths from the right end, so a button 100 wide leaves a gap
    // of 10.
    _buttonChoose->setPosition(bg.right() - 1.1 * _buttonChoose->width(),
                               bg.y + (bg.height - _buttonChoose->height()) / 2);
    _buttonChoose->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onChoose(); });
    _sprite->addChild(_buttonChoose);
}

// build writes to these two without making them again, so they have to outlast the redrawing of
// the row.
std::vector<const plat::DisplayObject*> ItemRendererCity::rgdobKeep() const {
    return {_labelDistance.get(), _buttonChoose.get()};
}

void ItemRendererCity::build() {
    const auto* item = dynamic_cast<const ItemCity*>(_dataPrev.get());
    _city = item ? item->city : nullptr;
    _callbackClose = item ? item->onClose : nullptr;
    _fSelectable = item && item->fSelectable;
    // Dropped before the early return below, so that a row without a city does not go on handing
    // out the previous city's widgets.
    _spriteValues = nullptr;
    _labelTrade = nullptr;
    ItemRendererVH::build();
    // In a picker only the check reacts; the row itself is no button then.
    _buttonChoose->setVisible(_fSelectable);
    if (_button) _button->setEnabled(!_fSelectable);
    if (_imageArrow) _imageArrow->setVisible(!_fSelectable);
    if (!_city) return;
    const plat::Rect bg = _imageBg->getBounds(_sprite.get());
    _labelDistance->setText("Distance:  " + Kfont::formatInteger(_city->metersAway()) + " m");
    _spriteValues = std::make_shared<SpriteCityValues>(*_city, dyHeight / 4, 2, false);
    _spriteValues->setScale(kValuesScale);
    // Placed from the bottom up: with the bottom at 200, a gap of 12 and a height of 50, the top
    // lies at 138.
    _spriteValues->setPosition(0.28 * bg.width, bg.bottom() - 12 / s() - _spriteValues->height());
    _sprite->addChild(_spriteValues);
    if (_city->fHasDeal()) {
        _labelTrade = DisplayH::makeTextFieldSmall("Trade:", 70 / s(), Kfont::KoriganBold);
        _labelTrade->setName("cityTrade");
        _labelTrade->setScale(kTradeScale);
        _labelTrade->setPosition(_labelDistance->x(), _labelDistance->y() + _labelDistance->height());
        _sprite->addChild(_labelTrade);
    }
}

void ItemRendererCity::onButtonTriggered(plat::Event& event) {
    // The check's own press comes up through the row as well.
    if (_fSelectable || event.target() != _button.get() || !_city) return;
    // Copied to locals because switching the screen may take the row down, and its fields with it,
    // before close is called.
    City* city = _city;
    auto close = _callbackClose;
    // If the context is gone the scene is not switched, but the menu still closes.
    if (auto context = _context.lock(); context && context->screens) context->screens->switchToCity(*city, true);
    if (close) close();
}

void ItemRendererCity::onChoose() {
    if (!_fSelectable || !_city) return;
    // The picker's callback is taken out before it is called, so a second press finds none, and a
    // new one set during the call is not wiped afterwards.
    auto callback = std::exchange(SpriteMenuCities::callbackCity, nullptr);
    City* city = _city;
    auto close = _callbackClose;
    if (callback) callback(*city);
    if (close) close();
}

void ItemRendererCity::disposeExtra() {
    // The button is missing if the row is disposed before initialize ran.
    if (_buttonChoose) _buttonChoose->dispose();
    ItemRendererVH::disposeExtra();
}
