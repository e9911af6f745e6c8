#pragma once
#include <list>
#include <optional>

class MonsterRandom;

// Where Krampus's catching game plays, in stage units: the stage, the play column centred on it,
// the height of the bar covering the stage's bottom, the basket's size and how many stage units
// make a layout unit.
struct KrampusCatchLayout {
    double widthStage = 0;
    double heightStage = 0;
    double widthColumn = 0;
    double heightBarBottom = 0;
    double widthBasket = 0;
    double heightBasket = 0;
    double unit = 1;
};

// A falling kid, centred on its position, turning as it falls.
struct FallingKid {
    int id = 0;
    // 0 for the first kid picture, 1 for the second.
    int iPicture = 0;
    double x = 0;
    double y = 0;
    double radians = 0;
    // The picture's size, unturned.
    double width = 0;
    double height = 0;

    // The turned picture's bounding box.
    double widthTurned() const;
    double heightTurned() const;
};

// The kids falling on Krampus's fight screen and the basket steered sideways along the bottom to
// catch them. One per visit of the screen: the kids in the air go with it.
class KrampusCatch {
public:
    static constexpr double speedFall = 800;
    static constexpr double radiansPerSecond = 2;
    static constexpr double dyBasketFromBottom = 230;

    explicit KrampusCatch(const KrampusCatchLayout& layout);

    const KrampusCatchLayout& layout() const { return _layout; }
    double xBasket() const { return _xBasket; }
    double yBasket() const { return _yBasket; }
    // The bounds of the basket's centre that keep it wholly inside the play column.
    double xBasketMin() const;
    double xBasketMax() const;
    // Moves the basket sideways, kept inside the play column.
    void steer(double dx);
    // The basket's centre to the pointer's x, kept between the play column's sides.
    void pointAt(double x);

    // A kid of the picture's size starts one kid height above the top, somewhere over the middle
    // nine tenths of the play column; the picture is either of two, even odds.
    const FallingKid& dropKid(MonsterRandom& random, double width, double height);
    // Puts a kid where a test wants it.
    const FallingKid& placeKid(double x, double y, double width, double height);
    const std::list<FallingKid>& kids() const { return _kids; }
    void clear() { _kids.clear(); }

    // One frame: every kid falls and turns; those past the bottom go; then the first kid, in the
    // order they started, that the basket holds is caught and leaves the air.
    struct Step {
        std::optional<FallingKid> caught;
        int cGone = 0;
    };
    Step step(double seconds);
    bool fInBasket(const FallingKid& kid) const;

private:
    KrampusCatchLayout _layout;
    double _xBasket = 0;
    double _yBasket = 0;
    std::list<FallingKid> _kids;
    int _idNext = 0;
};
