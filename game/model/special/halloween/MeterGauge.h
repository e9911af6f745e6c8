#pragma once
#include <cstddef>
#include <vector>

// An arrow on the meter: its height as a share of the bar's, 0 at the top and 1 at the bottom, and
// how long it still rests after scoring (0 while fresh).
struct MeterArrow {
    double y = 1;
    double secondsRest = 0;
    bool fSpent() const { return secondsRest > 0; }
};

// Where an arrow scored, as a share of the bar's height, and how long the mark still shows.
struct MeterMark {
    double y = 0;
    double secondsLeft = 0;
};

// The meter of the Zombie's mini game: arrows climb a vertical bar from bottom to top without end,
// spread evenly over one climb; a tap is worth what the band of the arrow nearest the hot band is
// worth. The hot band is worth the full multiplier, the warm bands on either side a share of it
// growing towards the hot band, the cool rest 1. Each band holds its top edge, not its bottom one.
// Time moves only by advance, which the shown meter calls once a frame.
class MeterGauge {
public:
    enum class Band { Cool, WarmUpper, Hot, WarmLower };

    static constexpr double yHotCentre = 0.31;
    static constexpr double heightWarm = 0.15;
    static constexpr double heightHot = 0.05;
    static constexpr double yHotTop = yHotCentre - heightHot / 2;
    static constexpr double yHotBottom = yHotTop + heightHot;
    static constexpr double yWarmTop = yHotTop - heightWarm;
    static constexpr double yWarmBottom = yHotBottom + heightWarm;
    static constexpr double secondsRest = 0.5;
    static constexpr double secondsMark = 1;

    // speed: bar heights per second, more than 0.
    MeterGauge(int carrow, double multiplierHotspot, double randomSpeed);

    static Band bandAt(double y);

    void advance(double seconds);
    // The tap's value by the arrow nearest the hot band; spending it makes a fresh one rest and
    // marks its height, and a resting one is worth 1.
    double getValue(bool fSpend);
    // What an arrow at height y is worth.
    double valueAt(double y) const;
    double getValueMax() const { return _multiplierHotspot; }
    double getSecondArrow() const { return 1 / _randomSpeed; }
    // Takes effect at once, the arrows going on where they are.
    void multiplierHotspot(double multiplier) { _multiplierHotspot = multiplier; }

    // Nearest in height to the hot band's centre; the earlier arrow on a tie.
    std::size_t iArrowNearest() const;
    const std::vector<MeterArrow>& rgarrow() const { return _rgarrow; }
    const std::vector<MeterMark>& rgmark() const { return _rgmark; }

private:
    void placeArrows();

    double _multiplierHotspot;
    double _randomSpeed;
    double _seconds = 0;
    std::vector<MeterArrow> _rgarrow;
    std::vector<MeterMark> _rgmark;
};
