#pragma once
#include "data/Kresource.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/core/EventDispatcher.h"

#include <vector>

// A resource harvested out of a pool that refills every second up to a maximum. Clicks and
// workers move amounts from the pool into the resource's amount.
class KresourceConfined : public Kresource {
public:
    static KresourceConfined Wool;
    static KresourceConfined Stamina;
    static KresourceConfined CasinoStamina;
    static KresourceConfined ShipStamina;
    static KresourceConfined InnCoin;

    static constexpr const char* stEventHarvestChange = "total_change";
    static constexpr double secondsNeverEnds = 2147483647;

    KresourceConfined(std::string name, std::string key, std::uint32_t color, std::uint32_t colorText,
                      int iassetIcon = 11, std::string keyHarvest = {}, double dtickFullRefill = -1);

    // Start-up: the stamina pools start full at their starting maximum.
    static void init();

    double getValueCanHarvest() const { return _valueCanHarvest; }
    void setValueCanHarvest(double v) { _valueCanHarvest = v; }
    void addValueCanHarvest(double v);
    double getValueCanHarvestTotal() const { return _valueCanHarvestTotal; }
    void setValueCanHarvestTotal(double v);
    // A first maximum (from 0) fills the pool too when fAddInit is set.
    void addValueCanHarvestTotal(double v, bool fAddInit = true);
    double getPercentFull() const { return _valueCanHarvest / _valueCanHarvestTotal; }
    bool fFull() const { return _valueCanHarvest >= _valueCanHarvestTotal; }
    // After an offline catch-up: the pool back under its maximum.
    void readjustOverSupply();

    double dRegen() const { return _dRegen; }
    void setRegen(double rate) { _dRegen = rate; }
    void multiplyRegen(double factor) { _dRegen *= factor; }
    void addRegenRate(double factor);
    void setRegenTime();
    void triggerSheepSapphire();
    void regenerateResourceSeconds(double seconds);
    // A stamina stone: v, at most what is missing, in 50 equal parts, the first now and the rest
    // at the next tick of the shared timer.
    void regenerateResourceAdd(double v);
    // The sheep stone: 51 steps that end with the pool full, the first now and the rest at the
    // next tick. While a fill runs another one changes nothing: the pool ends full either way.
    void regenerateResourceFull();
    // Steps of the running sheep-stone fill done so far; 0 when none runs.
    int cRegenFullStep() const { return _cRegenFullStep; }
    double getSecondsResourceRegen() const;
    double getDtickUntilFull() const;
    // A click on the pool's scene holds the refill back until a tick passes without clicks.
    void disableRegenTimer();
    void pauseRegen();
    void unpauseRegen();
    bool fRegenSubscribed() const { return _subRegen.isActive(); }

    std::string nameHarvest() const;
    std::string getStringRegen() const;
    std::string getStringLeft() const;
    std::string getStringTotal() const;
    std::string getStringMenu() const;
    bool fNoMax() const { return nameHarvest() == "Well"; }

    double harvestValue(double d) override;
    bool fWorkerAddAllowed(const WorkerType& workertype) override;
    void updateSinceSave(double seconds, double secondsLastSave) override;
    double getSecondsJobLasts(double secondsMax, bool fFuture = false, bool fIgnoreResources = false) const override;
    void divideValue(double n) override;
    void reset(bool fCompleteErase) override;
    SaveObject getObjectSave() const override;
    std::string checkObject(const SaveObject& record) const override;
    void loadDataFromObject(const SaveObject& record) override;

protected:
    void doWork(std::size_t i) override;
    void onTimer();
    // Adds to the pool, never past the maximum.
    void regenerateResourceValue(double v);
    // The offline refill of the whole time away, past the maximum: readjustOverSupply applies it
    // once every workable has caught up.
    void regenerateResourceFromSave(double secondsLastSave);

private:
    static const SaveFields<KresourceConfined>& fields();
    void raisePoolChange();
    void subscribeRegen();
    void stepRegenFull();
    void holdDelayedRegen(plat::ScopedListener delayed);

    double _valueCanHarvest = 0;
    double _valueCanHarvestTotal = 0;
    double _dRegen = 0.22;
    double _dtickFullRefill;
    double _dtickFullRefillOrig;
    std::string _keyHarvest;
    bool _fPausedHarvest = false;
    bool _fPauseOnHarvest = true;
    int _cRegenFullStep = 0;
    // What one step of the sheep-stone fill adds, measured at its first step.
    double _valueRegenFullStep = 0;
    // The delayed steps of fills and stones still to come; a reset drops them.
    std::vector<plat::ScopedListener> _rgdelayedRegen;
    plat::ScopedListener _subRegen;
};
