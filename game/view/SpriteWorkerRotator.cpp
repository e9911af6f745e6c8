/*
 * Spreads one figure per worker evenly on a circle and turns the circle a little each frame. Two
 * things move the figures and must not do so together: the frame step writes positions directly,
 * while tweens carry figures to their new places after a change. So setImagePositions takes the
 * step off the juggler, and a finished tween puts it back. Figures appear once the worker's
 * picture has arrived; from then on worker events add or remove them one at a time.
 */
#include "view/SpriteWorkerRotator.h"

#include <cmath>
#include <numbers>

#include "data/Workable.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Texture.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"
#include "view/WorkerPicture.h"

// The pointer is cleared by the rotator's destructor, after which a step still held by the juggler
// does nothing and reports itself finished.
void SpriteWorkerRotator::Turn::advanceTime(double seconds) {
    if (rotator) rotator->advanceTime(seconds);
}

std::shared_ptr<SpriteWorkerRotator> SpriteWorkerRotator::create(plat::Juggler& juggler) {
    return std::make_shared<SpriteWorkerRotator>(juggler);
}

SpriteWorkerRotator::SpriteWorkerRotator(plat::Juggler& juggler) : _juggler(&juggler), _turn(std::make_shared<Turn>()) {
    _turn->rotator = this;
    setTouchable(false);
    joinJuggler();
}

// The juggler may already be gone at shutdown: the finished step is dropped by it, if it is there.
SpriteWorkerRotator::~SpriteWorkerRotator() { _turn->rotator = nullptr; }

bool SpriteWorkerRotator::fOnJuggler() const { return _juggler->contains(_turn.get()); }

void SpriteWorkerRotator::joinJuggler() {
    // Each figure's tween calls this when it ends, so with five figures it runs five times; the
    // check keeps the step from being added twice.
    if (!fOnJuggler()) _juggler->add(_turn);
}

void SpriteWorkerRotator::leaveJuggler() { _juggler->remove(_turn.get()); }

void SpriteWorkerRotator::pause() { leaveJuggler(); }

void SpriteWorkerRotator::unpause() { joinJuggler(); }

void SpriteWorkerRotator::setWorkable(Workable* workable) {
    for (const auto& image : _rgimage) {
        // Tweens are removed before the list is cleared, since the list is what tells which
        // figures they belong to.
        _juggler->removeTweens(image.get());
        image->removeFromParent(true);
    }
    _rgimage.clear();
    _listenWorkable.reset();
    _workable = workable;
    _textureWorker.reset();
    // The request below carries this number; if setWorkable has run again when the picture comes,
    // the numbers differ and the picture is ignored.
    const int generation = ++_generation;
    setVisible(_workable != nullptr);
    if (!_workable) return;
    std::weak_ptr<SpriteWorkerRotator> weak = std::static_pointer_cast<SpriteWorkerRotator>(shared_from_this());
    WorkerPicture::get(*_workable, [weak, generation](std::shared_ptr<plat::Texture> texture) {
        auto self = weak.lock();
        if (!self || !self->_workable || self->_generation != generation || !texture) return;
        self->_colorWorker = WorkerPicture::colorWorker(*self->_workable);
        self->_textureWorker = WorkerPicture::forColor(texture, self->_colorWorker);
        self->_angle = 0;
        // The count is read on arrival, which makes up for worker events that were ignored while
        // there was no picture.
        self->setupImages(static_cast<int>(self->_workable->getCWorker()));
    });
    _listenWorkable =
        plat::ScopedListener(_workable->events(), "event_worker_change", [this](plat::Event&) { onWorkerChange(); });
}

void SpriteWorkerRotator::setCircle(double radius, double xStart, double yStart) {
    _radius = radius;
    _xStart = xStart;
    _yStart = yStart;
    setImagePositions();
}

// c is the total wanted, not the number to add: with 2 figures and c 5, three are made. A c at or
// below the present number adds none, but the figures are still spaced anew.
void SpriteWorkerRotator::setupImages(int c) {
    if (!_textureWorker) return;
    for (int i = getCImage(); i < c; ++i) {
        auto image = std::make_shared<plat::Image>(_textureWorker);
        image->setPivot(image->width() / 2, image->height() / 2);
        image->setPosition(_xStart, _yStart);
        addChild(image);
        _rgimage.push_back(std::move(image));
    }
    setImagePositions();
}

plat::Point SpriteWorkerRotator::positionOf(int i) const {
    // Four figures at angle 0 and radius 100 stand at (100, 0), (0, 100), (-100, 0) and (0, -100).
    // The callers loop over existing figures, so the division is never by zero.
    const double angle = _angle + 2 * std::numbers::pi * i / getCImage();
    return {std::cos(angle) * _radius, std::sin(angle) * _radius};
}

void SpriteWorkerRotator::setImagePositions() {
    _angle += std::numbers::pi / 16;
    // Left running, the step would overwrite the tweened positions every frame. While it is off
    // _angle stands still, so the tweens end just where the step picks up again.
    leaveJuggler();
    std::weak_ptr<SpriteWorkerRotator> weak = std::static_pointer_cast<SpriteWorkerRotator>(shared_from_this());
    for (int i = 0; i < getCImage(); ++i) {
        const auto& image = _rgimage[i];
        const plat::Point to = positionOf(i);
        // A figure still moving from an earlier change would otherwise be pulled towards two
        // targets.
        _juggler->removeTweens(image.get());
        auto move = std::make_shared<plat::Tween>(image, secondsMove, plat::transitions::easeInOut);
        move->moveTo(to.x, to.y).onComplete([weak] {
            if (auto self = weak.lock()) self->joinJuggler();
        });
        _juggler->add(move);
        // Done in list order, this lifts the circle above a removed figure that is still flying
        // back.
        setChildIndex(image.get(), numChildren() - 1);
    }
}

void SpriteWorkerRotator::addWorker() { setupImages(getCImage() + 1); }

void SpriteWorkerRotator::removeWorker() {
    if (_rgimage.empty()) return;
    // The figure leaves the list first, so the others close up for the smaller count while it
    // flies back. The tween's callback holds it until it arrives.
    auto image = std::move(_rgimage.back());
    _rgimage.pop_back();
    _juggler->removeTweens(image.get());
    auto back = std::make_shared<plat::Tween>(image, secondsMove, plat::transitions::easeInOut);
    back->moveTo(_xStart, _yStart).onComplete([image] { image->removeFromParent(true); });
    _juggler->add(back);
    setupImages(getCImage());
}

void SpriteWorkerRotator::advanceTime(double seconds) {
    // At 0.5 radians per second a full turn takes about 12.6 seconds.
    _angle += speedAngle * seconds;
    for (int i = 0; i < getCImage(); ++i) {
        const plat::Point at = positionOf(i);
        _rgimage[i]->setPosition(at.x, at.y);
    }
}

void SpriteWorkerRotator::onWorkerChange() {
    if (!_workable || !_textureWorker) return;
    const int c = static_cast<int>(_workable->getCWorker());
    while (getCImage() < c) addWorker();
    while (getCImage() > c) removeWorker();
}
