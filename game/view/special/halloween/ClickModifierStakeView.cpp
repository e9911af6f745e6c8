/*
 * Once a second the modifier is asked for a stake, and one that is granted flies at the heart in
 * the touch area. When it crosses, its callback gives the distance to the modifier and shows the
 * multiplier that comes back as a label on a layer of the screen. A frame clock watches the
 * modifier in between, removing the label once the multiplier is back at 1 and setting everything
 * up again when the heart's radius has changed. Stakes can outlast a set-up and even the view, so
 * they reach both the heart and the view through shared holders.
 */
#include "view/special/halloween/ClickModifierStakeView.h"

#include <cmath>

#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "data/Kfont.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Animatable.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/SurfaceFilters.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/Transitions.h"
#include "special/halloween/ClickModifierStake.h"
#include "view/helpers/DisplayH.h"
#include "view/special/halloween/SpriteStake.h"
#include "view/special/halloween/SpriteTarget.h"

namespace {

// Layout units at asset scale 1.
constexpr double sizeLabel = 70;
constexpr double widthLabel = 360;
constexpr double heightLabel = 100;
constexpr double secondsLabel = 0.7;
// The glow round a stake, in the picture's own pixels, and its strength.
constexpr int radiusGlow = 6;
constexpr int passesGlow = 2;
constexpr double alphaGlow = 0.8;

double unit(double length) { return length / AssetScale::scale(); }

// The one spot that the heart is built at, the stakes are given and the label rises above.
plat::Point home() { return {unit(ClickModifierStake::xHome), unit(ClickModifierStake::yHome)}; }

// The stake picture over its white glow, made once for every stake of a set-up.
std::shared_ptr<plat::Texture> glowing(const std::shared_ptr<plat::Texture>& texture) {
    // Without a stake picture the null is passed on, and no glow is made.
    if (!texture) return texture;
    const plat::GlowResult glow = plat::applyGlow(*plat::copyPixels(*texture), plat::colors::kWhite, alphaGlow,
                                                  radiusGlow, passesGlow);
    // The glow's padding is spread evenly, so the point stays at the bottom centre of the picture.
    return plat::Texture::fromSource(glow.source, texture->scale());
}

}  // namespace

// Keeps the label and the heart in step with the modifier once a frame while set up.
class ClickModifierStakeView::FrameClock : public plat::Animatable {
public:
    explicit FrameClock(ClickModifierStakeView& view) : _view(view) {}
    void advanceTime(double /*seconds*/) override {
        if (!_fStopped) _view.onFrame();
    }
    // The juggler holds the clock as well, so destroy() cannot end it by dropping its own pointer.
    // The flag does it: a stopped clock no longer touches the view, which may be gone, and reports
    // itself finished.
    bool isFinished() const override { return _fStopped; }
    void stop() { _fStopped = true; }

private:
    ClickModifierStakeView& _view;
    bool _fStopped = false;
};

// Both holders last as long as the view, not one set-up. Stakes in flight share _heart, so a heart
// put into it later becomes theirs too, and _self expires with the view.
ClickModifierStakeView::ClickModifierStakeView(ClickModifierStake& clickmod, const ClickModifierScene& scene)
    : _clickmod(clickmod),
      _scene(scene),
      _heart(std::make_shared<std::weak_ptr<SpriteTarget>>()),
      _self(std::make_shared<ClickModifierStakeView*>(this)) {}

ClickModifierStakeView::~ClickModifierStakeView() { destroy(); }

// The touch area must not be null, as the heart is put into it. The screen is kept as a plain
// pointer for onFrame() to set up again with, so it has to outlive the set-up.
void ClickModifierStakeView::setup(plat::DisplayObjectContainer& screen,
                                   std::shared_ptr<plat::DisplayObjectContainer> touchArea) {
    destroy();
    _screen = &screen;
    _touchArea = touchArea;
    _layer = std::make_shared<plat::Sprite>();
    _layer->setName("layerStake");
    _layer->setTouchable(false);
    screen.addChild(_layer);
    _textureStake = glowing(_scene.assetmanUI.getTexture("stake"));
    buildTarget(*touchArea);
    _subTimer = TimerGlobalSeconds::addEventListener([this] { onTick(); });
    _clock = std::make_shared<FrameClock>(*this);
    _scene.juggler.add(_clock);
}

// _target is kept so that the next buildTarget() can take the old heart away. _self stays as well:
// a stake crossing after this still reaches showLabel(), which stops at the missing layer.
void ClickModifierStakeView::destroy() {
    _subTimer.reset();
    if (_clock) _clock->stop();
    _clock.reset();
    if (_layer) _layer->removeFromParent(true);
    _layer.reset();
    _label.reset();
}

void ClickModifierStakeView::buildTarget(plat::DisplayObjectContainer& touchArea) {
    // Takes away the heart of the last set-up, so the touch area does not gather one with each new
    // set-up.
    if (_target) _target->removeFromParent(true);
    _target = SpriteTarget::create(_clickmod.radius(), home(), _scene.assetmanUI.getTexture("circle"), _scene.juggler);
    touchArea.addChild(_target);
    *_heart = _target;
}

// The touch area and the heart are checked before the roll, so no random number is spent on a
// stake that could not be shown. An empty result means no stake this second.
void ClickModifierStakeView::onTick() {
    const auto touchArea = _touchArea.lock();
    if (!touchArea || !_target) return;
    const std::optional<double> angle = _clickmod.rollStake(_scene.random);
    if (!angle) return;
    // Captured in place of the view, so a crossing still counts with the modifier when the view
    // has gone. The modifier must therefore outlive the stakes.
    ClickModifierStake& clickmod = _clickmod;
    auto stake = SpriteStake::create(
        *angle, _heart, home(), _clickmod.speedStake(), _textureStake,
        [&clickmod, weak = std::weak_ptr<ClickModifierStakeView*>(_self)](double distance) {
            const double multiplier = clickmod.onStakeCrossed(distance);
            if (auto self = weak.lock()) (*self)->showLabel(multiplier);
        },
        _scene.juggler);
    touchArea->addChild(stake);
    _target->setVisible(true);
}

void ClickModifierStakeView::showLabel(double multiplier) {
    // A multiplier of 1 or less brings no label and leaves a standing one to onFrame().
    if (!_layer || !_target || !_target->parent() || multiplier <= 1) return;
    if (_label) _label->removeFromParent(true);
    _label = DisplayH::makeTextFieldScale(Kfont::formatInteger(multiplier, nullptr, true) + "x", unit(sizeLabel),
                                          static_cast<int>(unit(widthLabel)), static_cast<int>(unit(heightLabel)),
                                          Kfont::KoriganBold, plat::colors::kWhite);
    _label->setName("labelStake");
    _label->setTouchable(false);
    DisplayH::addOutline(*_label);
    // The heart lies in the touch area's coordinates and the label in the layer's, so the point
    // goes through global ones. Half the label's size is then taken off to put its middle there: a
    // label 360 wide at x 500 starts at 320.
    const plat::Point from = _layer->globalToLocal(_target->parent()->localToGlobal({_target->x(), _target->y()}));
    _label->setPosition(from.x - _label->width() / 2, from.y - _label->height() / 2);
    _layer->addChild(_label);
    // Straight up over the monster, to the top of its touch area.
    if (const auto touchArea = _touchArea.lock()) {
        // The label ends with its bottom edge on the top of the touch area: with that at y 200, a
        // label 100 high stops at y 100.
        const plat::Point to = _layer->globalToLocal(touchArea->localToGlobal({home().x, 0}));
        _scene.juggler.tween(_label, secondsLabel,
                             {{plat::TweenProperty::X, to.x - _label->width() / 2},
                              {plat::TweenProperty::Y, to.y - _label->height()}},
                             {.transition = plat::transitions::easeInOut});
    }
}

void ClickModifierStakeView::onFrame() {
    // The multiplier is spent outside this view, so its return to 1 is noticed here by looking
    // once a frame.
    if (_label && _clickmod.multiplierCurrent() == 1) {
        _label->removeFromParent(true);
        _label.reset();
    }
    if (_target && _target->r() != _clickmod.radius()) {
        const auto touchArea = _touchArea.lock();
        // Runs inside the clock's own call: setup() stops that clock and adds a new one. Both
        // arguments are needed again, so nothing happens if the touch area has gone.
        if (_screen && touchArea) setup(*_screen, touchArea);
    }
}
