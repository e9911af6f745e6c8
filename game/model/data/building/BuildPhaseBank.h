#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/building/BuildPhase.h"
#include "data/building/BuildPhaseSavable.h"
#include "data/building/bank/BankData.h"

class Kbuildable;

// A level of the bank: it holds at most one deposit of its tier, which belongs to the level and
// not to the placed building, and describes its tier in its benefit lines. Filed as "Bank" and
// the tier index; nothing is written while it holds no deposit.
class BuildPhaseBank : public BuildPhase, public BuildPhaseSavable {
public:
    BuildPhaseBank(int ikbank, std::vector<std::shared_ptr<AttrC>> rgattrCIn, bool fBlueprintLocked = false,
                   std::vector<BuildableLevel> rgbuildablelevel = {}, const std::string& stConcat = {});

    int ikbank() const { return _ikbank; }
    // Made empty on first use.
    BankData& getBankData();
    // None until first used.
    const BankData* bankData() const { return _bankData.get(); }

    std::string getStringKey() const override;
    std::optional<SaveObject> save() const override;
    void load(const SaveObject& record) override;
    void reset() override { _bankData.reset(); }
    std::unique_ptr<BuildPhase> makeBuildPhasePlus(int n) const override;

    // A sold new-game-plus bank pays out every deposit its levels hold before it goes.
    static void collectAll(const Kbuildable& kbuildable);

private:
    int _ikbank;
    std::unique_ptr<BankData> _bankData;
};
