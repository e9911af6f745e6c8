#pragma once
#include <memory>

class AssetStore;
class ClickModifier;
class MonsterRandom;

namespace plat {
class DisplayObjectContainer;
class Juggler;
}  // namespace plat

// What a modifier's view draws with, given by the fight screen that hosts it: the frame clock,
// the HUD's event pictures, the fight's chances (the monster's event's) and the height of the
// HUD's bottom bar over the stage's bottom.
struct ClickModifierScene {
    plat::Juggler& juggler;
    const AssetStore& assetmanUI;
    MonsterRandom& random;
    double dyBottomBar = 0;
};

// The part of a click modifier drawn on a fight screen: its mini game's pieces and timers. The
// fight screen makes one per modifier when it sets the modifiers up (after binding each with
// ClickModifier::setKmonster), calls setup once its figure and touch area stand, and destroy at
// its clean-up, at a boss regeneration and at a Cthulhu collection; a later setup starts again
// from the modifier's values. The taps themselves go to the model (ClickModifierTap).
class ClickModifierView {
public:
    virtual ~ClickModifierView() = default;
    ClickModifierView() = default;
    ClickModifierView(const ClickModifierView&) = delete;
    ClickModifierView& operator=(const ClickModifierView&) = delete;

    // Pieces may go into the touch area: a touch on one also reaches it, as a tap on the monster.
    virtual void setup(plat::DisplayObjectContainer& screen, std::shared_ptr<plat::DisplayObjectContainer> touchArea) = 0;
    // Stops its timers and takes its layer away; a no-op when not set up.
    virtual void destroy() = 0;
    virtual bool fSetUp() const = 0;
};

// The view of the modifier's member of the family; none for a member that draws nothing yet.
std::unique_ptr<ClickModifierView> makeClickModifierView(ClickModifier& clickmod, const ClickModifierScene& scene);
