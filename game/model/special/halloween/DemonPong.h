#pragma once

class MonsterRandom;

// An upright rectangle in stage units, y pointing down.
struct PongBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double right() const { return x + width; }
    double top() const { return y; }
    double bottom() const { return y + height; }
    double centreX() const { return x + width / 2; }
    double centreY() const { return y + height / 2; }
    bool fOverlaps(const PongBox& other) const {
        return left() < other.right() && right() > other.left() && top() < other.bottom() && bottom() > other.top();
    }
};

// Where the Demon's game is played, in stage units: the stage, the play column (the dialog-wide
// band centred on the stage), the Demon's touch area it hangs on, the flask picture's size, and
// the length of one layout unit (the asset scale's inverse).
struct DemonPongLayout {
    double widthStage = 0;
    double heightStage = 0;
    double widthColumn = 0;
    double yAreaTop = 0;
    double yAreaBottom = 0;
    double widthFlask = 0;
    double heightFlask = 0;
    double unit = 1;

    double xColumnLeft() const { return widthStage / 2 - widthColumn / 2; }
    double xColumnRight() const { return widthStage / 2 + widthColumn / 2; }
};

// What one frame of the game brought.
struct DemonPongStep {
    bool fLost = false;
    bool fFlaskHit = false;
    // The hit that broke the flask; it breaks once.
    bool fBroke = false;
};

// The Demon's ball-and-paddle game: a ball bounces off the play column's walls, the paddle the
// player steers under the Demon and a flask of holy water above its head. Every frame in which
// the ball touches the flask cracks it once; a ball lost past the paddle mends it. The ball's
// speed never changes, bounces turn it only.
class DemonPong {
public:
    // Layout units.
    static constexpr double sizeBall = 92;
    static constexpr double speedBall = 20 * 45;  // 20 a step, 45 steps a second
    static constexpr double widthPaddle = 320;
    static constexpr double heightPaddle = 120;
    static constexpr double dyFlaskBelowAreaTop = 32;
    static constexpr double shareFlaskColumn = 0.85;
    static constexpr double degreesStartMin = 15;
    static constexpr double degreesStartSpan = 150;
    // The picture's cracks stop at this many.
    static constexpr int iPictureLast = 6;

    // A new game: the ball at the stage's centre heading down at a random angle, the paddle
    // centred with its top on the touch area's bottom, a whole flask at a random place.
    DemonPong(const DemonPongLayout& layout, int hitsNeeded, MonsterRandom& random);

    // The finger moved dx: the paddle follows, kept wholly within the play column.
    void steer(double dx);
    // The pointer is at x: the paddle's left edge goes there, kept between the column's sides.
    void pointAt(double x);
    // Moves the ball by seconds, then loses, bounces and cracks in that order.
    DemonPongStep step(double seconds);
    // A new need for the flask in play; whether that broke it.
    bool setHitsMax(int hitsNeeded);

    const PongBox& ball() const { return _ball; }
    const PongBox& paddle() const { return _paddle; }
    const PongBox& flask() const { return _flask; }
    const DemonPongLayout& layout() const { return _layout; }
    double vx() const { return _vx; }
    double vy() const { return _vy; }
    // Stage units a second.
    double speed() const;
    int cHit() const { return _cHit; }
    int hitsNeeded() const { return _hitsNeeded; }
    bool fBroken() const { return _fBroken; }
    // The crack picture shown: "flask_" and this.
    int iPicture() const { return _cHit < iPictureLast ? _cHit : iPictureLast; }

    // The ball's centre put at the point, moving at (vx, vy) stage units a second.
    void placeBall(double xCentre, double yCentre, double vx, double vy);

private:
    // Whether this hit broke the flask.
    bool hitFlask();
    bool breakIfDue();
    void bounceOffWalls();
    void bounceOffFlask();
    void bounceOffPaddle();

    DemonPongLayout _layout;
    PongBox _ball;
    PongBox _paddle;
    PongBox _flask;
    double _vx = 0;
    double _vy = 0;
    int _cHit = 0;
    int _hitsNeeded = 1;
    bool _fBroken = false;
};
