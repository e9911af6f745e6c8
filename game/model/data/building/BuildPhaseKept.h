#pragma once
#include <optional>
#include <string>

#include "data/building/BuildPhase.h"
#include "data/building/BuildPhaseSavable.h"

// Where a level's saved state is filed: the prefix and the table level's index, and how far
// apart the copies of one new-game-plus level lie (the n-th copy files under index + stride n).
// A stride of 0 keeps only the table kind's level: its copies are plain levels.
struct StateKey {
    std::string prefix;
    int index = 0;
    int stride = 0;
};

// A level whose own state comes with its special building. Until then it keeps the record a
// save held for it and writes it back unchanged, so nothing of an older save is lost.
class BuildPhaseKept : public BuildPhase, public BuildPhaseSavable {
public:
    template <class... Args>
    BuildPhaseKept(StateKey key, int iPlus, Args&&... args) : BuildPhase(std::forward<Args>(args)...), _key(std::move(key)), _iPlus(iPlus) {}

    std::string getStringKey() const override;
    std::optional<SaveObject> save() const override { return _record; }
    void load(const SaveObject& record) override { _record = record; }
    void reset() override { _record.reset(); }
    std::unique_ptr<BuildPhase> makeBuildPhasePlus(int n) const override;

private:
    StateKey _key;
    int _iPlus;
    std::optional<SaveObject> _record;
};
