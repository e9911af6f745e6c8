/*
 * Draws a vertical gauge for a click modifier and drives it. build() lays out the fixed parts and
 * puts a FrameClock on the juggler; each tick runs onFrame(), which advances the gauge and then
 * has show() match the arrows and marks to it. The gauge belongs to the modifier and is fetched
 * again for each use, so no pointer to it is kept between frames. Modifier and juggler are held by
 * reference and must outlive the running meter.
 */
#include "view/special/halloween/SpriteMeter.h"

#include <algorithm>

#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "platform/display/Animatable.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/SurfaceDraw.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "special/halloween/ClickModifierMeter.h"

namespace {

constexpr plat::Color colorCool = 0x96C7B7;
constexpr plat::Color colorHot = 0x8A0707;
constexpr plat::Color colorEdge = 0xFFD700;
constexpr plat::Color colorMark = 0xFF0000;
constexpr plat::Color colorFrame = 0x2B2B2B;
constexpr double alphaSpent = 0.5;
constexpr double widthArrow = 60;

// Turns layout units into display units: at asset scale 2 the bar's 58 by 900 becomes 29 by 450.
double unit(double length) { return length / AssetScale::scale(); }

// The bands, top to bottom, as gradient stops (0 at the top row, 255 at the bottom one).
std::shared_ptr<plat::Texture> drawBar() {
    // The casts truncate, so a large asset scale could give 0; the picture keeps at least one
    // pixel each way.
    auto source = plat::TextureSource::blank(std::max(1, static_cast<int>(unit(SpriteMeter::widthBar))),
                                             std::max(1, static_cast<int>(unit(SpriteMeter::heightBar))));
    // Two stops of the same hot colour hold it flat between yHotTop and yHotBottom; the cool stops
    // on either side make the warm bands a blend.
    plat::fillVerticalGradient(source->surface(), {{MeterGauge::yWarmTop * 255, colorCool},
                                                   {MeterGauge::yHotTop * 255, colorHot},
                                                   {MeterGauge::yHotBottom * 255, colorHot},
                                                   {MeterGauge::yWarmBottom * 255, colorCool}});
    source->pixelsChanged();
    return plat::Texture::fromSource(source);
}

}  // namespace

// Moves the meter on once a frame while the sprite lives and follows it.
class SpriteMeter::FrameClock : public plat::Animatable {
public:
    // Held weakly because the sprite owns its clock: a strong pointer back would keep both alive,
    // and the destructor would not run.
    explicit FrameClock(std::weak_ptr<SpriteMeter> meter) : _meter(std::move(meter)) {}
    void advanceTime(double seconds) override {
        if (auto meter = _meter.lock()) meter->onFrame(seconds);
    }
    bool isFinished() const override { return _fStopped || _meter.expired(); }
    void stop() { _fStopped = true; }

private:
    std::weak_ptr<SpriteMeter> _meter;
    bool _fStopped = false;
};

// build() calls shared_from_this(), which works only once a shared_ptr owns the sprite, so the
// constructor can't do this step.
std::shared_ptr<SpriteMeter> SpriteMeter::create(ClickModifierMeter& clickmod, const AssetStore& assetmanUI,
                                                 plat::Juggler& juggler) {
    auto meter = std::make_shared<SpriteMeter>(clickmod, juggler);
    meter->build(assetmanUI);
    return meter;
}

SpriteMeter::SpriteMeter(ClickModifierMeter& clickmod, plat::Juggler& juggler) : _clickmod(clickmod), _juggler(juggler) {
    setName("meter");
    setTouchable(false);
}

SpriteMeter::~SpriteMeter() { stop(); }

// May be called repeatedly: an empty _clock marks a meter that is already stopped or was never
// built.
void SpriteMeter::stop() {
    if (!_clock) return;
    _clock->stop();
    _juggler.remove(_clock.get());
    _clock.reset();
}

plat::Point SpriteMeter::pointBar() const { return {unit(dxBar), unit(dyBar)}; }
double SpriteMeter::unitHeightBar() const { return unit(heightBar); }

void SpriteMeter::build(const AssetStore& assetmanUI) {
    const plat::Point bar = pointBar();
    auto frame = std::make_shared<plat::Quad>(unit(dxBar * 2 + widthBar), unit(dyBar * 2 + heightBar), colorFrame);
    frame->setAlpha(0.6);
    addChild(frame);
    auto imageBar = std::make_shared<plat::Image>(drawBar());
    imageBar->setName("bar");
    imageBar->setPosition(bar.x, bar.y);
    addChild(imageBar);
    for (const double yEdge : {MeterGauge::yHotTop, MeterGauge::yHotBottom}) {
        auto edge = std::make_shared<plat::Quad>(unit(widthBar), unit(heightLine), colorEdge);
        // Half the line's height is taken off so that its middle lies on the band's edge: at scale
        // 1 a fraction of 0.5 puts its top at 108 + 450 - 4 = 554.
        edge->setPosition(bar.x, bar.y + yEdge * unitHeightBar() - unit(heightLine) / 2);
        addChild(edge);
    }
    // The picture crowns the bar, filling the frame's width above it.
    auto picture = std::make_shared<plat::Image>(assetmanUI.getTexture("meter"));
    picture->setName("picture");
    const double sizePicture = unit(dyBar);
    // width() includes the current scale, so the new factor is multiplied by it: 54 wide at scale
    // 0.5, wanted 108, gives 108 / 54 * 0.5 = 1. The check avoids dividing by zero.
    if (picture->width() > 0) picture->setScale(sizePicture / picture->width() * picture->scaleX());
    picture->setPosition(unit(dxBar + widthBar / 2) - sizePicture / 2, 0);
    addChild(picture);
    _textureArrow = assetmanUI.getTexture("arrowH");
    setPosition(0, unit(yStage));

    _clock = std::make_shared<FrameClock>(std::static_pointer_cast<SpriteMeter>(shared_from_this()));
    _juggler.add(_clock);
    // Puts arrows and marks in place at once instead of waiting for the clock's first tick.
    show();
}

void SpriteMeter::onFrame(double seconds) {
    MeterGauge* gauge = _clickmod.meter();
    if (!gauge) return;
    gauge->advance(seconds);
    show();
}

void SpriteMeter::show() {
    const MeterGauge* gauge = _clickmod.meter();
    if (!gauge) return;
    const plat::Point bar = pointBar();
    // Images are matched to arrows by index alone, so only the count has to agree; any image can
    // stand for any arrow because the loop below sets its whole look.
    while (_rgimageArrow.size() < gauge->rgarrow().size()) {
        auto arrow = std::make_shared<plat::Image>(_textureArrow);
        arrow->setName("arrow");
        if (arrow->width() > 0) arrow->setScale(unit(widthArrow) / arrow->width() * arrow->scaleX());
        addChild(arrow);
        _rgimageArrow.push_back(std::move(arrow));
    }
    while (_rgimageArrow.size() > gauge->rgarrow().size()) {
        // The parent shares ownership, so dropping the vector's pointer alone would leave the
        // image on screen.
        _rgimageArrow.back()->removeFromParent(true);
        _rgimageArrow.pop_back();
    }
    for (std::size_t i = 0; i < _rgimageArrow.size(); ++i) {
        const MeterArrow& arrow = gauge->rgarrow()[i];
        plat::Image& image = *_rgimageArrow[i];
        // An arrow's y is a fraction of the bar's height. At scale 1, y 0.25 with an image 40 high
        // gives 108 + 225 - 20 = 313.
        image.setPosition(bar.x + unit(widthBar), bar.y + arrow.y * unitHeightBar() - image.height() / 2);
        // Both states are written each frame, since an image may have shown a spent arrow the
        // frame before.
        image.setColor(arrow.fSpent() ? plat::colors::kBlack : plat::colors::kWhite);
        image.setAlpha(arrow.fSpent() ? alphaSpent : 1);
    }
    while (_rgquadMark.size() < gauge->rgmark().size()) {
        auto mark = std::make_shared<plat::Quad>(unit(widthBar), unit(heightLine), colorMark);
        mark->setName("mark");
        addChild(mark);
        _rgquadMark.push_back(std::move(mark));
    }
    while (_rgquadMark.size() > gauge->rgmark().size()) {
        _rgquadMark.back()->removeFromParent(true);
        _rgquadMark.pop_back();
    }
    for (std::size_t i = 0; i < _rgquadMark.size(); ++i)
        _rgquadMark[i]->setPosition(bar.x, bar.y + gauge->rgmark()[i].y * unitHeightBar() - unit(heightLine) / 2);
}
