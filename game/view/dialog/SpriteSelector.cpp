/*
 * Builds a tile from a two-state radio button, a caption and usually an icon, all sized as
 * fractions of the scaled background picture. The constructor sets up radio and caption first,
 * because placeIcon measures the caption and slips the icon in beneath it. An icon given at once
 * is placed straight away, while one from functionDob comes through a callback that may run during
 * the constructor or long after it. ofAttrB is the second way in: it fills the options so that the
 * icon comes by that callback.
 */
#include "view/dialog/SpriteSelector.h"

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/building/AttrB.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ToggleGroup.h"
#include "view/AttrBIcon.h"

namespace {

double S() { return AssetScale::scale(); }

// The tile is its background picture at this size.
constexpr double scaleBack = 1.5;
constexpr double fontSize = 64;
constexpr double dyCaptionUnderIcon = 128;
// Where the icon's centre sits when it is too tall to fit above the caption.
constexpr double yCentreTall = 0.9 * 0.94 / 2;

std::shared_ptr<plat::Image> back(const std::string& name) {
    auto image = std::make_shared<plat::Image>(DisplayH::menuTexture(name));
    image->setScale(scaleBack);
    return image;
}

}  // namespace

SpriteSelector::SpriteSelector(std::shared_ptr<plat::DisplayObject> dobIcon, const std::string& st,
                               plat::ToggleGroup* togglegroup, const std::string& name, Options options)
    : _fAlignDobBottom(options.fAlignDobBottom) {
    auto backUnselected = back(options.fYellowBack ? "Bg_Building_Small" : "Bg_Building_Small_Gray");
    // Without a group the tile is never selected; both looks are the unselected one.
    auto backSelected = back(togglegroup || options.fYellowBack ? "Bg_Building_Small" : "Bg_Building_Small_Gray");
    // Read after the scaling and before the pictures are moved into the radio; caption and icon
    // are laid out from these two numbers.
    _dxTile = backUnselected->width();
    _dyTile = backUnselected->height();
    _radio = std::make_shared<plat::CheckBox>(std::move(backUnselected), std::move(backSelected));
    _radio->setName(name);
    addChild(_radio);
    if (togglegroup) togglegroup->addItem(_radio);

    const bool fCaptionOnly = options.fNoDob || (!dobIcon && !options.functionDob);
    if (fCaptionOnly) {
        _label = DisplayH::makeTextFieldScale(st, fontSize / S(), static_cast<int>(0.8 * _dxTile),
                                              static_cast<int>(0.6 * _dyTile), Kfont::KoriganBold, options.colorText);
        _label->setVAlign(plat::VAlign::Center);
        _label->setPosition(0.1 * _dxTile, 0.2 * _dyTile);
    } else {
        _label = DisplayH::makeTextFieldScale(st, fontSize / S(), static_cast<int>(0.8 * _dxTile),
                                              static_cast<int>(dyCaptionUnderIcon / S()), Kfont::KoriganBold,
                                              options.colorText);
        _label->setVAlign(plat::VAlign::Bottom);
        // The caption's lower edge lands at 0.9 of the tile's height, whatever height the label
        // has.
        _label->setPosition(0.1 * _dxTile, 0.9 * _dyTile - _label->height());
    }
    _label->setHAlign(plat::HAlign::Center);
    // Touches on the caption must reach the radio beneath it.
    _label->setTouchable(false);
    // Light captions already carry the labels' solid edge, which reads on the light tiles at any size.
    if (options.colorText != 0x000000 && !_label->format().outline) DisplayH::addGlow(*_label);
    addChild(_label);
    if (fCaptionOnly) return;

    // An icon given at once wins: functionDob is not called when both are set.
    if (dobIcon) {
        placeIcon(std::move(dobIcon));
        return;
    }
    // The constructor cannot take a weak pointer to the tile itself, as no shared pointer owns it
    // yet, so the callback watches this token instead.
    std::weak_ptr<int> alive = _alive;
    options.functionDob([this, alive](std::shared_ptr<plat::DisplayObject> dob) {
        if (!alive.expired()) placeIcon(std::move(dob));
    });
}

std::shared_ptr<SpriteSelector> SpriteSelector::ofAttrB(const AttrB& attrb, plat::ToggleGroup* togglegroup,
                                                        const std::string& name, bool fNoDob, bool fYellowBack) {
    Options options;
    options.colorText = 0xFFFFFF;
    options.fNoDob = fNoDob;
    options.fYellowBack = fYellowBack;
    // The tile does not keep the benefit alive; if it has gone when the icon is asked for, the
    // tile stays without one.
    std::weak_ptr<const AttrB> weak = attrb.weak_from_this();
    options.functionDob = [weak](PlaceIcon place) {
        if (auto benefit = weak.lock()) AttrBIcon::get(*benefit, std::move(place));
    };
    return std::make_shared<SpriteSelector>(nullptr, attrb.getStDescriptor(), togglegroup, name, std::move(options));
}

void SpriteSelector::placeIcon(std::shared_ptr<plat::DisplayObject> dob) {
    if (!dob || isDisposed()) return;
    const auto scaleBy = [&dob](double factor) {
        dob->setScaleX(dob->scaleX() * factor);
        dob->setScaleY(dob->scaleY() * factor);
    };
    if (dob->width() > 0.9 * _dxTile) scaleBy(0.9 * _dxTile / dob->width());
    if (!_fAlignDobBottom && dob->height() > 0.7 * _dyTile) scaleBy(0.7 * _dyTile / dob->height());
    if (dob->width() > 0 && dob->width() < _dxTile / 2 && dob->height() < _dyTile / 2)
        scaleBy(_dxTile / 2 / dob->width());

    // Taken after the scaling. With a 200 high tile and a 50 high caption, 130 is free above the
    // caption: a 100 high icon is centred in the upper 150, at y 25, while a 135 high one is
    // centred on 84.6, at y 17.1, and may run under the caption.
    const double dy = dob->height();
    double y = 0;
    if (_fAlignDobBottom) {
        y = 0.9 * _dyTile - dy;
    } else if (dy < 0.9 * _dyTile - _label->height()) {
        y = (_dyTile - _label->height()) / 2 - dy / 2;
    } else {
        y = yCentreTall * _dyTile - dy / 2;
    }
    dob->setPosition((_dxTile - dob->width()) / 2, y);
    dob->setTouchable(false);
    // The caption's own index puts the icon above the radio's background and below the caption.
    addChildAt(dob, getChildIndex(_label.get()));
    _icon = std::move(dob);
}
