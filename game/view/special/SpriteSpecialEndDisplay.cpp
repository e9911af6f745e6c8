/*
 * Draws two upright bars side by side, centred under an optional picture, and keeps their fill and
 * labels current. The constructor only stores its arguments; build() makes the children, runs the
 * first update and then starts the repeating one. Subclasses can replace the goal bar and the
 * update, which is why both are reached through virtual calls from build(). The period and the
 * goal resource are borrowed and have to outlive the display.
 */
#include "view/special/SpriteSpecialEndDisplay.h"

#include <algorithm>
#include <numbers>

#include "app/Ktimespecial.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "helpers/TimeLeft.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/input/Touch.h"
#include "view/helpers/DisplayH.h"

namespace {

double s() { return AssetScale::scale(); }
constexpr plat::Color kColorTrack = 0x222222;

}  // namespace

double SpriteSpecialEndDisplay::dyBar() { return 500 / s(); }
double SpriteSpecialEndDisplay::dxBar() { return 60 / s(); }

SpriteSpecialEndDisplay::SpriteSpecialEndDisplay(std::shared_ptr<plat::Texture> textureTop,
                                                 std::shared_ptr<plat::Texture> textureBottom, Kresource* kresourceGoal,
                                                 const Ktimespecial& period, Colors colors, std::function<void()> onTap)
    : _textureTop(std::move(textureTop)),
      _textureBottom(std::move(textureBottom)),
      _kresourceGoal(kresourceGoal),
      _period(period),
      _colors(colors),
      _onTap(std::move(onTap)) {
    setName("endDisplay");
}

void SpriteSpecialEndDisplay::build() {
    double y = 0;
    double dxWide = 2 * dxBar() + 20 / s();
    if (_textureTop) {
        auto top = std::make_shared<plat::Image>(_textureTop);
        addChild(top);
        y = top->height() + 10 / s();
        dxWide = std::max(dxWide, top->width());
    }
    _yBars = y;
    // Centres the pair of bars in the widest width so far. At scale 1 the pair takes 2 * 60 + 20 =
    // 140; under a picture 200 wide it starts at 30, and the goal bar at 30 + 60 + 20 = 110.
    const double xTime = (dxWide - (2 * dxBar() + 20 / s())) / 2;
    auto track = std::make_shared<plat::Quad>(dxBar(), dyBar(), kColorTrack);
    track->setAlpha(0.7);
    track->setPosition(xTime, y);
    addChild(track);
    _quadTimeFill = std::make_shared<plat::Quad>(dxBar(), 0, _colors.timeBar);
    _quadTimeFill->setName("timeFill");
    _quadTimeFill->setPosition(xTime, y + dyBar());
    addChild(_quadTimeFill);
    _labelTime = makeUprightLabel(_colors.timeLabel, xTime, y);
    buildQuadResource(xTime + dxBar() + 20 / s(), y);
    if (_textureBottom) {
        auto bottom = std::make_shared<plat::Image>(_textureBottom);
        bottom->setPosition((dxWide - bottom->width()) / 2, y + dyBar() + 10 / s());
        addChild(bottom);
    }
    // Needs the time fill and its label, so it comes after both are made; it also spares the
    // display a first second with empty labels.
    update();
    if (plat::Juggler* juggler = AssetHost::juggler())
        juggler->repeatCall(1, [weak = std::weak_ptr<plat::DisplayObject>(shared_from_this())] {
            if (auto self = std::static_pointer_cast<SpriteSpecialEndDisplay>(weak.lock())) self->update();
        })->setOwner(shared_from_this());
    if (_onTap)
        addEventListener(plat::events::kTouch, [this](plat::Event& event) {
            if (static_cast<plat::TouchEvent&>(event).getTouch(*this, plat::TouchPhase::Ended) && _onTap) _onTap();
        });
}

std::shared_ptr<plat::TextField> SpriteSpecialEndDisplay::makeUprightLabel(plat::Color color, double x, double y) {
    auto label = DisplayH::makeTextFieldSmall("", 40 / s(), Kfont::KoriganBold, color);
    label->setTouchable(false);
    // Read from the bottom up, along the bar.
    label->setRotation(-std::numbers::pi / 2);
    // Turned a quarter left, the text runs upward from its origin, so the origin goes to the bar's
    // foot.
    label->setPosition(x, y + dyBar());
    addChild(label);
    return label;
}

void SpriteSpecialEndDisplay::buildQuadResource(double x, double y) {
    _xGoal = x;
    auto bar = std::make_shared<plat::Quad>(dxBar(), dyBar(), _colors.goalBar);
    bar->setAlpha(0.7);
    bar->setPosition(x, y);
    addChild(bar);
    _labelGoal = makeUprightLabel(_colors.text, x, y);
}

void SpriteSpecialEndDisplay::update() {
    const double percent = std::clamp(_period.getPercentUntilEnd(), 0.0, 1.0);
    _quadTimeFill->setQuadSize(dxBar(), dyBar() * percent);
    // The fill grows from the foot: its top moves down by the part not filled. At 0.25 of a bar
    // 500 long it is 125 high and starts 375 below the bar's top, so its lower edge stays put.
    _quadTimeFill->setY(_yBars + dyBar() * (1 - percent));
    _labelTime->setText(_period.getTimeLeftEnd()->getStringShort());
    centreAcross(*_labelTime, _quadTimeFill->x());
    // The label stays null when a subclass draws its own goal bar without calling the base method,
    // and the goal itself may be null.
    if (_labelGoal && _kresourceGoal) {
        _labelGoal->setText(Kfont::formatInteger(_kresourceGoal->getValue(), nullptr, false, false));
        centreAcross(*_labelGoal, _xGoal);
    }
}

void SpriteSpecialEndDisplay::centreAcross(plat::TextField& label, double xBar) {
    // Measured as it stands, turned up the bar.
    const plat::Rect bounds = label.getBounds(this);
    // Shifts the label by the gap between its measured left edge and the wanted one. With a bar 60
    // thick at 100 and text 40 thick measured at 100, the wanted edge is 110, so x grows by 10.
    label.setX(label.x() + xBar + (dxBar() - bounds.width) / 2 - bounds.x);
}
