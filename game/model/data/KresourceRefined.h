#pragma once
#include "data/Kresource.h"

// A good refined from another resource: Cloth from Wool, Coin from Gold, Oil from Coal, Paper
// from Lumber. Coin also pays every worker.
class KresourceRefined : public Kresource {
public:
    static KresourceRefined Cloth;
    static KresourceRefined Coin;
    static KresourceRefined Oil;
    static KresourceRefined Paper;

    KresourceRefined(std::string name, std::string key, Kresource& source, std::uint32_t color,
                     std::uint32_t colorText = 0xFFFFFF, int iassetIcon = 0, bool fUnlocked = false,
                     bool fWorkerOnly = false, bool fHidden = false);

    // Start-up makes sure the kinds exist.
    static void init() {}

    // Set by the refine-unlock benefit of the finished refining building, again on every load.
    void unlock() { _fUnlockedRefine = true; }
    bool fUnlocked() const override { return _fUnlockedRefine; }
    bool fWorkerOnly() const { return _fWorkerOnly; }
    Kresource* getKresourceRefinedFrom() const override { return _source; }
    double getSellMultiplier() const override { return 2; }
    bool fShowHarvestButton() const override { return _fUnlockedRefine; }
    // A tap on the refining scene of a good only workers may refine.
    void onTryRefine();

    double harvestValue(double d) override;
    void updateSinceSave(double seconds, double secondsLastSave) override;
    double getSecondsJobLasts(double secondsMax, bool fFuture = false, bool fIgnoreResources = false) const override;
    void reset(bool fCompleteErase) override;

protected:
    void doWork(std::size_t i) override;

private:
    Kresource* _source;
    bool _fUnlockedRefine;
    bool _fWorkerOnly;
};
