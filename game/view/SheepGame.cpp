/*
 * Shows the herding game and drives it frame by frame, while SheepPen decides when sheep appear,
 * how they walk and when one is out. The constructor draws the pen, loads the picture and adds the
 * first sheep; advanceTime() then moves the sprites and pays for sheep that got out. Stage touches
 * reach the pen through onTouch(). Without the picture there are no sheep, label or touch
 * listener, and advanceTime() returns at once.
 */
#include "view/SheepGame.h"

#include <cmath>
#include <string>

#include "assets/AssetScale.h"
#include "assets/PictureLoader.h"
#include "assets/Ksound.h"
#include "data/Kfont.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/input/Touch.h"
#include "view/helpers/DisplayH.h"

namespace {

constexpr plat::Color kField = 0x00CC00;
constexpr plat::Color kFence = 0x228B22;
constexpr plat::Color kGate = 0x000000;
constexpr double kSecondsBleat = 8;

std::shared_ptr<plat::Quad> quadAt(double width, double height, double x, double y, plat::Color color) {
    auto quad = std::make_shared<plat::Quad>(width, height, color);
    quad->setPosition(x, y);
    quad->setTouchable(false);
    return quad;
}

// A sheep seen from above, its head in front (to the right, which the heading turns), tinted by
// its worth.
std::shared_ptr<plat::DisplayObject> drawSheep(const Sheep& sheep, const std::shared_ptr<plat::Texture>& texture) {
    auto image = std::make_shared<plat::Image>(texture);
    // The pivot is the picture's middle, so place() positions and turns the sheep about its
    // centre.
    image->setPivot(image->width() / 2, image->height() / 2);
    image->setScaleX(sheep.width / image->width());
    image->setScaleY(sheep.height / image->height());
    image->setColor(sheep.tint);
    image->setName("sheep");
    image->setTouchable(false);
    return image;
}

}  // namespace

// The pen draws from _rndm, which must stay declared before _pen so that it is built first.
SheepGame::SheepGame() : _pen(AssetScale::scale(), _rndm) {
    const double side = _pen.side();
    const double t = _pen.fenceThickness();
    const double g = _pen.goalHalfWidth();
    addChild(quadAt(side, side, 0, 0, kField));
    // The field is child 0. Sheep go in at index 1, which pushes the fences, gate and label up.
    _iField = 1;
    addChild(quadAt(side + 2 * t, t, -t, -t, kFence));
    // The left, bottom and right sides each leave a gap of 2 g in the middle: with side 400 and g
    // 50, the left fence covers 0 to 150 and 250 to 400.
    addChild(quadAt(t, side / 2 - g, -t, 0, kFence));
    addChild(quadAt(t, side / 2 - g, -t, side / 2 + g, kFence));
    addChild(quadAt(side / 2 - g + t, t, -t, side, kFence));
    addChild(quadAt(side / 2 - g + t, t, side / 2 + g, side, kFence));
    addChild(quadAt(t, side / 2 - g, side, 0, kFence));
    addChild(quadAt(t, side / 2 - g, side, side / 2 + g, kFence));
    // The top fence has no gap; the gate is painted over its middle.
    addChild(quadAt(2 * g, 2 * t, side / 2 - g, -2 * t, kGate));
    setName("SheepGame");

    // The picture ships with the application, so it is read at once.
    if (PictureLoader::queueFromDevice(_store, kPicture, "sheep", AssetStore::Kind::Texture)) _store.loadQueue({});
    _textureSheep = _store.getTexture("sheep");
    if (!_textureSheep) {
        plat::log("the herding game has no picture of its sheep: {}", kPicture);
        return;
    }
    addSheep();
    showTotal(SheepHerding::ccoinRun());
    // The stage is not known during construction, so listening for touches waits until the game is
    // added to it.
    addEventListener(plat::events::kAddedToStage, [this](plat::Event&) {
        plat::Stage* stage = this->stage();
        if (!stage || _fDestroyed) return;
        _listenTouch = plat::ScopedListener(*stage, plat::events::kTouch, [this](plat::Event& event) {
            if (const auto* touch = dynamic_cast<const plat::TouchEvent*>(&event))
                onTouch(touch->touch().global.x, touch->touch().global.y);
        });
    });
}

void SheepGame::showTotal(double ccoin) {
    // Fractions of a coin are cut off: 12.7 shows as 12.
    const std::string text = kLabelStart + std::to_string(static_cast<long long>(ccoin));
    if (_label) {
        _label->setText(text);
        return;
    }
    const double s = AssetScale::scale();
    _label = DisplayH::makeTextFieldSmall(text, 70 / s, Kfont::KoriganBold, 0x000000);
    _label->setName("herding");
    // The negative y puts the label above the pen; later texts keep this position.
    _label->setPosition(0, -_label->height() - 140 / s);
    addChild(_label);
}

void SheepGame::addSheep() {
    const double s = AssetScale::scale();
    SheepView view{_pen.makeSheep(100 / s, 70 / s, SheepHerding::level()), nullptr};
    view.sprite = drawSheep(view.sheep, _textureSheep);
    place(view);
    // Above the field, under the fences, the gate and the label.
    addChildAt(view.sprite, static_cast<int>(_iField));
    _rgsheep.push_back(std::move(view));
    _pen.countAdded(static_cast<int>(_rgsheep.size()));
}

void SheepGame::place(SheepView& view) {
    view.sprite->setPosition(view.sheep.x, view.sheep.y);
    view.sprite->setRotation(view.sheep.heading);
}

void SheepGame::onTouch(double xStage, double yStage) {
    if (_fDestroyed) return;
    const plat::Point p = globalToLocal({xStage, yStage});
    // Collected anew for each touch, because adding or erasing sheep can move the elements of
    // _rgsheep.
    std::vector<Sheep*> walking;
    for (SheepView& view : _rgsheep) walking.push_back(&view.sheep);
    _pen.touch(walking, p.x, p.y);
}

void SheepGame::advanceTime(double seconds) {
    if (_fDestroyed || !_textureSheep) return;
    if (_pen.tickSpawn(seconds, SheepHerding::level())) addSheep();
    _secondsBleat += seconds;
    const bool fBleat = _secondsBleat >= kSecondsBleat;
    // Starts again from 0, dropping any excess over 8 seconds. Each sheep then has a 30% chance to
    // bleat in this frame.
    if (fBleat) _secondsBleat = 0;
    // Goes backwards so that erasing sheep i does not shift those still to be visited.
    for (std::size_t i = _rgsheep.size(); i-- > 0;) {
        SheepView& view = _rgsheep[i];
        if (fBleat && plat::CosmeticRandom::unit() < 0.3)
            if (Ksound* bleat = KsoundMixed::SheepMixed.getRandom()) bleat->play();
        if (_pen.advance(view.sheep, seconds) == SheepPen::Step::Walking) {
            place(view);
            continue;
        }
        Ksound::Achievement7.play();
        const SheepHerding::Result result = SheepHerding::herd(view.sheep.ccoin);
        showTotal(result.ccoinRun);
        view.sprite->removeFromParent(true);
        // Must come last: view refers to the element erased here.
        _rgsheep.erase(_rgsheep.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SheepGame::destroy() {
    if (_fDestroyed) return;
    // Set first: it stops later frames and touches, makes a second destroy() do nothing, and
    // reports the game as finished to the animator.
    _fDestroyed = true;
    _listenTouch = {};
    for (auto it = _rgsheep.rbegin(); it != _rgsheep.rend(); ++it) it->sprite->removeFromParent(true);
    _rgsheep.clear();
    // shared_from_this() requires the game to be owned by a shared_ptr when destroy() is called.
    DisplayH::removeSlow(std::static_pointer_cast<plat::DisplayObjectContainer>(shared_from_this()), true);
}
