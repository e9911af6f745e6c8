#pragma once
#include <optional>
#include <string>

#include "data/building/BuildPhase.h"
#include "data/building/BuildPhaseSavable.h"

// An altar level whose drawn gift survives restarts and resets: the record holds the gift under
// "i". It is filed under a key in no language ("Altar" and the level's index), so a changed
// text never loses what was drawn.
class BuildPhaseDaily : public BuildPhase, public BuildPhaseSavable {
public:
    template <class... Args>
    explicit BuildPhaseDaily(int index, Args&&... args) : BuildPhase(std::forward<Args>(args)...), _index(index) {}

    std::string getStringKey() const override { return "Altar" + std::to_string(_index); }
    std::optional<SaveObject> save() const override;
    void load(const SaveObject& record) override;
    void reset() override {}

private:
    int _index;
};
