/*
 * Plays the ball game one frame at a time. A step moves the ball first, then handles a lost ball,
 * the walls, the ceiling at the flask's top, the flask and the paddle, each working on the
 * position the one before left. Bounces also put the ball back on the surface it crossed, so that
 * the same crossing is not answered again next frame. Hits and a changed need both reach the break
 * through one check, which lets it happen once.
 */
#include "special/halloween/DemonPong.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "special/halloween/MonsterRandom.h"

namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Whether the box's edge line at y (or x) runs through the span from low to high.
bool fStraddles(double low, double high, double line) { return low < line && high > line; }

}  // namespace

DemonPong::DemonPong(const DemonPongLayout& layout, int hitsNeeded, MonsterRandom& random)
    : _layout(layout), _hitsNeeded(std::max(1, hitsNeeded)) {
    const double u = layout.unit;
    const double speedStage = speedBall * u;
    // A draw of 0.5 gives 90 degrees, straight down, since y grows downwards.
    const double angle = radians(degreesStartMin + random.unit() * degreesStartSpan);
    placeBall(layout.widthStage / 2, layout.heightStage / 2, speedStage * std::cos(angle), speedStage * std::sin(angle));
    _paddle = {layout.widthStage / 2 - widthPaddle * u / 2, layout.yAreaBottom, widthPaddle * u, heightPaddle * u};
    // The flask's centre stays off the outer 7.5% of the column on either side.
    const double xCentre =
        layout.xColumnLeft() + layout.widthColumn * ((1 - shareFlaskColumn) / 2 + random.unit() * shareFlaskColumn);
    _flask = {xCentre - layout.widthFlask / 2, layout.yAreaTop + dyFlaskBelowAreaTop * u - layout.heightFlask,
              layout.widthFlask, layout.heightFlask};
}

void DemonPong::placeBall(double xCentre, double yCentre, double vx, double vy) {
    const double size = sizeBall * _layout.unit;
    _ball = {xCentre - size / 2, yCentre - size / 2, size, size};
    _vx = vx;
    _vy = vy;
}

double DemonPong::speed() const { return std::hypot(_vx, _vy); }

void DemonPong::steer(double dx) {
    // The upper bound leaves room for the paddle's width, so the column must be at least as wide
    // as the paddle.
    _paddle.x = std::clamp(_paddle.x + dx, _layout.xColumnLeft(), _layout.xColumnRight() - _paddle.width);
}

void DemonPong::pointAt(double x) { _paddle.x = std::clamp(x, _layout.xColumnLeft(), _layout.xColumnRight()); }

DemonPongStep DemonPong::step(double seconds) {
    DemonPongStep result;
    _ball.x += _vx * seconds;
    _ball.y += _vy * seconds;
    if (_ball.top() > _layout.heightStage) {
        // The new ball keeps its velocity, and the hit count restarts, but a flask already broken
        // stays broken.
        placeBall(_layout.widthStage / 2, _layout.heightStage / 2, _vx, _vy);
        _cHit = 0;
        result.fLost = true;
    }
    bounceOffWalls();
    // The flask's top is a ceiling across the whole column, not just above the flask.
    if (_ball.top() < _flask.top()) {
        _ball.y = _flask.top();
        _vy = -_vy;
    }
    if (_ball.fOverlaps(_flask)) {
        bounceOffFlask();
        // Read before hitFlask can set the broken flag, so the breaking hit is reported as a hit
        // too.
        result.fFlaskHit = !_fBroken;
        result.fBroke = hitFlask();
    }
    bounceOffPaddle();
    return result;
}

void DemonPong::bounceOffWalls() {
    if (_ball.left() < _layout.xColumnLeft()) {
        _vx = -_vx;
        _ball.x = _layout.xColumnLeft();
    } else if (_ball.right() > _layout.xColumnRight()) {
        _vx = -_vx;
        _ball.x = _layout.xColumnRight() - _ball.width;
    }
}

void DemonPong::bounceOffFlask() {
    // Testing the direction keeps a ball that is already leaving from being turned back into the
    // flask.
    if (fStraddles(_ball.left(), _ball.right(), _flask.left()) && _vx > 0) {
        _vx = -_vx;
        _ball.x = _flask.left() - _ball.width;
    } else if (fStraddles(_ball.left(), _ball.right(), _flask.right()) && _vx < 0) {
        _vx = -_vx;
        _ball.x = _flask.right();
    } else if (fStraddles(_ball.top(), _ball.bottom(), _flask.bottom()) && _vy < 0) {
        _vy = -_vy;
        _ball.y = _flask.bottom();
    }
}

void DemonPong::bounceOffPaddle() {
    if (!fStraddles(_ball.top(), _ball.bottom(), _paddle.top())) return;
    if (!(_ball.right() > _paddle.left() && _ball.left() < _paddle.right())) return;
    // The spot on the paddle alone sets the new direction: the left end gives p = 1 and -165
    // degrees (up and left), the middle -90 (straight up), the right end -15.
    const double p = std::clamp(1 - (_ball.centreX() - _paddle.left()) / _paddle.width, 0.0, 1.0);
    const double angle = -radians(p * degreesStartSpan + degreesStartMin);
    const double speedNow = speed();
    _vx = speedNow * std::cos(angle);
    _vy = speedNow * std::sin(angle);
    _ball.y = _paddle.top() - _ball.height;
}

bool DemonPong::hitFlask() {
    if (_fBroken) return false;
    ++_cHit;
    return breakIfDue();
}

bool DemonPong::breakIfDue() {
    if (_fBroken || _cHit < _hitsNeeded) return false;
    _fBroken = true;
    return true;
}

// Lowering the need can break the flask without a new hit: with 3 hits of 5, a need of 3 breaks it
// here.
bool DemonPong::setHitsMax(int hitsNeeded) {
    _hitsNeeded = std::max(1, hitsNeeded);
    return breakIfDue();
}
