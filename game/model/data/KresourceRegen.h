#pragma once
#include "data/Kresource.h"
#include "helpers/TimerGlobalSeconds.h"

// A resource that grows by itself every second; benefits raise its rate. The growth counts as
// neither harvested nor used and raises no event: views that show it refresh on their own.
class KresourceRegen : public Kresource {
public:
    KresourceRegen(std::string name, std::string key, int iassetIcon = 0, std::uint32_t color = 0);

    void addRegen(double d) { _dRegen += d; }
    double getRegen() const { return _dRegen; }
    void regenerateResourceSeconds(double seconds) { _value += seconds * _dRegen; }

    SaveObject getObjectSave() const override;
    std::string checkObject(const SaveObject& record) const override;
    void loadDataFromObject(const SaveObject& record) override;

protected:
    void onTimer() { regenerateResourceSeconds(1); }

private:
    static const SaveFields<KresourceRegen>& fields();

    double _dRegen = 0;
    plat::ScopedListener _subRegen;
};
