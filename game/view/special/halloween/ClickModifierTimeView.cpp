/*
 * Two images of one moon texture lie on each other, a faint whole one and a strong one cropped to
 * the modifier's fill, with a label centred over them. refresh() redraws all of it from the
 * modifier and keeps no state of its own, so the timer's tick and the change event can both call
 * it at any moment while the view is set up. Apart from that, a static method offers a bag from
 * the event's data in a dialog.
 */
#include "view/special/halloween/ClickModifierTimeView.h"

#include <cmath>

#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "assets/PictureLoader.h"
#include "data/Kfont.h"
#include "helpers/TimeLeft.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "special/Kspecialevent.h"
#include "special/halloween/ClickModifierTime.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "view/helpers/DisplayH.h"
#include "view/special/halloween/DlgUpsellKbuybag.h"

namespace {
double s() { return AssetScale::scale(); }
}  // namespace

// Offers the second bag in the list, so with fewer than two, or without Halloween data, no dialog
// opens. A missing picture does not prevent it: the dialog is then given null.
void ClickModifierTimeView::offerMoonGenerator() {
    const auto* data = dynamic_cast<const SpecialDataHalloween*>(Kspecialevent::Halloween.specialdata());
    if (!data || data->rgkbuybag.size() < 2) return;
    const AssetStore* pictures = Kspecialevent::Halloween.assetmanUI;
    DlgUpsellKbuybag::show({stLineWait, stLineUnless}, *data->rgkbuybag.at(1),
                           pictures ? pictures->getTexture("moon") : nullptr);
}

ClickModifierTimeView::ClickModifierTimeView(ClickModifierTime& clickmod, const ClickModifierScene& scene)
    : _clickmod(clickmod), _scene(scene) {}

ClickModifierTimeView::~ClickModifierTimeView() { destroy(); }

// The multiplier is rounded to a whole number, so an active 2.5 reads "3x Bonus Now!!" with the
// time on the line below. The seconds are multiplied by 1000 for TimeLeft.
std::string ClickModifierTimeView::stLabel(const ClickModifierTime& clickmod) {
    const std::string multiplier = std::to_string(std::llround(clickmod.multiplierMoon()));
    const std::string head = clickmod.fActive() ? "x Bonus Now!!\n" : "x Bonus Starts In:\n";
    return multiplier + head + TimeLeft(clickmod.secondsToShow() * 1000.0).getStringShort();
}

void ClickModifierTimeView::setup(plat::DisplayObjectContainer& screen,
                                  std::shared_ptr<plat::DisplayObjectContainer> /*touchArea*/) {
    _texture = _scene.assetmanUI.getTexture("moon");
    // refresh() takes its measurements from the texture without a check, so there has to be one.
    if (!_texture) _texture = PictureLoader::placeholderTexture();
    _layer = std::make_shared<plat::Sprite>();
    _layer->setName("moonGauge");
    _layer->setTouchable(false);
    _layer->setPosition(xMoon / s(), yMoon / s());
    // The pictures come at the size of the asset scale: only the gauge's own scale applies.
    _moonEmpty = std::make_shared<plat::Image>(_texture);
    _moonEmpty->setScale(scaleMoon);
    _moonEmpty->setAlpha(alphaEmpty);
    _layer->addChild(_moonEmpty);
    // Added after the faint moon, so it is drawn over it.
    _moonFull = std::make_shared<plat::Image>(_texture);
    _moonFull->setScale(scaleMoon);
    _layer->addChild(_moonFull);
    _label = DisplayH::makeTextFieldSmall("", sizeLabel / s(), Kfont::KoriganBold);
    _label->setHAlign(plat::HAlign::Center);
    _label->setTouchable(false);
    _layer->addChild(_label);
    screen.addChild(_layer);
    // Called once everything is built, so the gauge is right at once and not just from the first
    // tick.
    refresh();
    _subTimer = TimerGlobalSeconds::addEventListener([this] { refresh(); });
    _subChange = plat::ScopedListener(_clickmod.events(), plat::events::kChange, [this](plat::Event&) { refresh(); });
}

// The listeners go first, because refresh() uses the images and the label without checking for
// null.
void ClickModifierTimeView::destroy() {
    _subTimer.reset();
    _subChange.reset();
    if (_layer) _layer->removeFromParent();
    _label.reset();
    _moonFull.reset();
    _moonEmpty.reset();
    _layer.reset();
}

// The moon fills from the bottom up, by cropping the top and moving the rest down by the same
// amount. With a texture 200 high and a fill of 0.25, the strip from 150 to 200 is cut out and
// placed at y 150 times scaleMoon, exactly over its place in the faint moon.
void ClickModifierTimeView::refresh() {
    const double heightTexture = _texture->height();
    const double heightFull = heightTexture * _clickmod.fractionFill();
    const plat::Rect region{0, heightTexture - heightFull, _texture->width(), heightFull};
    // At a fill of 0 the image is hidden and keeps its last texture, so no region without height
    // is ever cut.
    _moonFull->setVisible(heightFull > 0);
    if (heightFull > 0) _moonFull->setTexture(plat::Texture::subTexture(_texture, region));
    _moonFull->setY((heightTexture - heightFull) * scaleMoon);
    // Whole lines, shrunk as a block to the moon's width.
    _label->setText(stLabel(_clickmod));
    // Back to full size before measuring, or the shrinking of the last refresh would count in the
    // width. A label 300 wide with 240 allowed then gets a scale of 0.8, while a narrower one
    // stays at 1.
    _label->setScale(1);
    const double widthMoon = _texture->width() * scaleMoon;
    const double heightMoon = heightTexture * scaleMoon;
    const double widthLabelMax = widthMoon * shareLabelWidth;
    if (_label->width() > widthLabelMax) _label->setScale(widthLabelMax / _label->width());
    // Comes after the scaling, since the centring needs the label's final size.
    _label->setPosition((widthMoon - _label->width()) / 2, (heightMoon - _label->height()) / 2);
}
