#pragma once
#include <functional>
#include <memory>
#include <vector>

class AttrB;

// The rewards level bonuses offer: one benefit for an experience level that repeats none of those
// already offered, drawn through the shared seeded stream, so that the same seed and the same
// player state give the same benefit. Start-up installs the ladder of the level-bonus offers;
// until then there is nothing to draw.
class LevelBonusPool {
public:
    using RgAttrB = std::vector<std::shared_ptr<AttrB>>;
    using Draw = std::function<std::shared_ptr<AttrB>(double level, const RgAttrB& rgattrBAvoid)>;

    static void install(Draw draw) { _draw = std::move(draw); }
    // None while no ladder is installed.
    static std::shared_ptr<AttrB> getRandomAttrB(double level, const RgAttrB& rgattrBAvoid = {}) {
        return _draw ? _draw(level, rgattrBAvoid) : nullptr;
    }

private:
    static inline Draw _draw;
};
