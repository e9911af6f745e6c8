#pragma once
#include <optional>
#include <string>

#include "data/Savable.h"

// A level that keeps state of its own beyond the placed building (a bank tier's deposit, a
// casino level's card, the Library's research, an altar's offer), kept in the "BuildPhase"
// section under a key that stays the same across languages and builds.
class BuildPhaseSavable {
public:
    virtual ~BuildPhaseSavable() = default;
    virtual std::string getStringKey() const = 0;
    // None when the level has nothing to keep.
    virtual std::optional<SaveObject> save() const = 0;
    virtual void load(const SaveObject& record) = 0;
    // Back to the state of a new game.
    virtual void reset() = 0;
};
