#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/building/BuildPhase.h"
#include "data/building/BuildPhaseSavable.h"

// A casino level: its scratch card is a seed and the two picks the player began to scratch,
// filed as "Scratch" and the level number. A pick is written the moment it is made, so closing
// the game never lets the player see another card for the same level.
class BuildPhaseScratchCard : public BuildPhase, public BuildPhaseSavable {
public:
    // Positions on each row of the card: base rewards and multipliers.
    static constexpr int cItems = 4;
    static constexpr int iNone = -1;
    // The casino's levels; also the step between the numbers of successive copies.
    static constexpr int lengthOriginal = 3;

    BuildPhaseScratchCard(int i, std::vector<std::shared_ptr<AttrB>> rgattrBIn,
                          std::vector<std::shared_ptr<AttrC>> rgattrCIn, bool fBlueprintLocked = false,
                          std::vector<BuildableLevel> rgbuildablelevel = {}, const std::string& stConcat = {});

    int i() const { return _i; }
    double seed() const { return _seed; }
    int iRewardScratch() const { return _iRewardScratch; }
    int iMultScratch() const { return _iMultScratch; }
    // A pick stays once made; false for a position off the card or a row already picked.
    bool setIRewardScratch(int i);
    bool setIMultScratch(int i);
    bool fFreeUsed() const { return _fFreeUsed; }
    void setFFreeUsed(bool f) { _fFreeUsed = f; }

    std::string getStringKey() const override;
    std::optional<SaveObject> save() const override;
    void load(const SaveObject& record) override;
    // A new card: no picks and a new seed; whether the redraw was used stays.
    void reset() override;
    std::unique_ptr<BuildPhase> makeBuildPhasePlus(int n) const override;

private:
    int _i;
    double _seed = 0;
    int _iRewardScratch = iNone;
    int _iMultScratch = iNone;
    bool _fFreeUsed = false;
};
