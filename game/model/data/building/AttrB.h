#pragma once
#include <memory>
#include <optional>
#include <string>

#include "data/treasure/Loot.h"

// What a building level, an achievement, research, a level bonus or an offer grants. Benefits
// keep no save state: their lists are rebuilt at start-up, and what they granted lives on in the
// state they changed. They describe their pictures; the UI builds them.
class AttrB : public std::enable_shared_from_this<AttrB> {
public:
    virtual ~AttrB() = default;
    // Grants in full on every call: a level completed several times at once triggers that often.
    virtual void trigger() = 0;
    // Computed at every call, so it follows the current state; empty means nothing to list.
    virtual std::string getStDescriptor() const = 0;
    // True when the effect is not saved, so a loaded building must grant it again.
    virtual bool fTriggerBuildAttrOnLoad() const { return false; }
    // The benefit of the iPlus-th new-game-plus copy; null leaves it out of the copy. A benefit
    // returns itself only when its division does nothing, as the copy then shares the object.
    virtual std::shared_ptr<AttrB> makeAttrBPlus(int iPlus) = 0;
    // Called with 1/num when the economy grows back, so members divide and never subtract.
    virtual void divideNGPSold(double /*num*/) {}
    // The picture a tile shows beside the text; none: the text alone.
    virtual std::optional<LootPicture> getIcon() const { return std::nullopt; }
};
