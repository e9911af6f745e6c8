#pragma once
#include "data/Kresource.h"

// A resource held only up to a maximum supply: Lumber. Clicks and workers stop at the cap;
// offline gains above it become build progress for the buildings that still need it.
class KresourceSupply : public Kresource {
public:
    static KresourceSupply Lumber;

    KresourceSupply(std::string name, std::string key, std::uint32_t color, bool fMined, int iassetIcon,
                    double valueMaxSupply = valueMissing);

    // Start-up makes sure the kind exists.
    static void init() {}

    void addValueSupply(double v);
    double valueMaxSupply() const { return _valueMaxSupply; }
    // d, or the room left when d would pass the cap (negative above it).
    double valueCanHarvest(double d) const;
    std::string getStringSupply() const;
    // After an offline catch-up: the cap again, the excess handed to unfinished buildings.
    void readjustOverSupply();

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

private:
    static const SaveFields<KresourceSupply>& fields();
    // What the unfinished buildings and ships with workers still need of this resource.
    double getValueNeededByBuildings() const;

    double _valueMaxSupply;
};
