#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/BuildableLevel.h"

class AttrB;
class AttrC;
class AttrCMultiplier;
class AttrCRes;
class AttrCStones;

// One level of a buildable kind: what finishing and collecting it grants, what it costs, which
// kinds and levels must stand first, and its two locks (a blueprint and a secret).
class BuildPhase {
public:
    BuildPhase(std::vector<std::shared_ptr<AttrB>> rgattrBIn, std::vector<std::shared_ptr<AttrC>> rgattrCIn,
               bool fBlueprintLocked = false, std::vector<BuildableLevel> rgbuildablelevel = {},
               std::optional<std::string> keyOverride = std::nullopt, bool fSecret = false,
               const std::string& stConcat = {});
    virtual ~BuildPhase() = default;
    BuildPhase(const BuildPhase&) = delete;
    BuildPhase& operator=(const BuildPhase&) = delete;

    std::vector<std::shared_ptr<AttrB>> rgattrB;
    std::vector<std::shared_ptr<AttrC>> rgattrC;

    // The catalogues append to it; the same pair may stand there more than once.
    std::vector<BuildableLevel>& rgbuildablelevel() { return _rgbuildablelevel; }
    const std::vector<BuildableLevel>& rgbuildablelevel() const { return _rgbuildablelevel; }
    const std::optional<std::string>& keyOverride() const { return _keyOverride; }
    // The level's own shown name in the language read now, with the "+" signs of a copy; none
    // without a key override.
    std::optional<std::string> nameOverride() const;

    bool fBlueprintLocked() const { return _fBlueprintLocked; }
    // Changes only the current lock; a reset brings back the initial one.
    void setBlueprintLockedNow(bool f) { _fBlueprintLocked = f; }
    // Changes the current and the initial lock.
    void setFBlueprintLocked(bool f) { _fBlueprintLocked = _fBlueprintLockedOriginal = f; }
    bool fBlueprintLockedOriginal() const { return _fBlueprintLockedOriginal; }
    bool fSecret() const { return _fSecret; }
    void setFSecret(bool f) { _fSecret = f; }
    bool fSecretOriginal() const { return _fSecretOriginal; }
    bool fBlueprintUnlockedSeen = false;
    bool fBuildingUnlockedSeen = false;

    // Secret, or some prerequisite that counts is not complete.
    bool fLockedBuilding() const;
    // Why the level cannot be built now, at most three prerequisites; empty when it can.
    std::vector<std::string> rgstLocked() const;
    bool fLocked() const { return !rgstLocked().empty(); }
    // The build menu's call-out: one "-" line per lock, every missing prerequisite listed.
    std::string stLocked() const;
    bool fShowBuildingUnlocked() const { return !fLockedBuilding() && !fBuildingUnlockedSeen; }
    bool fShowBlueprintUnlocked() const {
        return !_fBlueprintLocked && !fBlueprintUnlockedSeen && _fBlueprintLockedOriginal;
    }
    bool fShowUnlock() const { return fShowBuildingUnlocked() || fShowBlueprintUnlocked(); }

    // Locks, notices and benefits back to those given at construction.
    void resetValues();

    double getTotalResourcesRequired() const;
    std::vector<AttrCRes*> getRgAttrCRes() const;
    std::vector<AttrCMultiplier*> getRgAttrCMultiplier() const;
    std::vector<AttrCStones*> getRgAttrCStones() const;

    // A level whose own state keeps it from being built again now (a running research).
    virtual bool fBusy() const { return false; }
    // The level of the n-th new-game-plus copy: benefits and costs copied for n, the initial
    // blueprint lock, no prerequisites yet and never secret.
    virtual std::unique_ptr<BuildPhase> makeBuildPhasePlus(int n) const;
    // New game plus divides the level's own numbers with its costs; a plain level has none.
    virtual void divideValues(double /*num*/) {}

protected:
    // Benefits a derived level makes once it is built: they are its own, and a reset brings them back.
    void setRgattrBOwn(std::vector<std::shared_ptr<AttrB>> list) {
        rgattrB = list;
        _rgattrBOrig = std::move(list);
    }
    // The benefits and costs of the n-th copy.
    std::vector<std::shared_ptr<AttrB>> rgattrBPlus(int n) const;
    std::vector<std::shared_ptr<AttrC>> rgattrCPlus(int n) const;

private:
    // Each kind once, by its first entry that is still missing.
    std::vector<BuildableLevel> rgbuildablelevelUnique() const;

    std::vector<std::shared_ptr<AttrB>> _rgattrBOrig;
    std::vector<BuildableLevel> _rgbuildablelevel;
    bool _fBlueprintLocked;
    bool _fSecret;
    bool _fSecretOriginal;
    bool _fBlueprintLockedOriginal;
    std::optional<std::string> _keyOverride;
    std::string _stConcat;
};
