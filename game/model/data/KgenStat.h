#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/Savable.h"
#include "data/SaveFields.h"
#include "platform/core/EventDispatcher.h"

// A capacity with a total and a part in use. Population limits how many workers the player can
// have: each assigned worker holds its population until it leaves.
class KgenStat : public Savable {
public:
    static KgenStat Population;
    static KgenStat Coin;
    // Every stat made outside an event's construction, in order of creation.
    static const std::vector<KgenStat*>& rg();
    static KgenStat* fromName(std::string_view name);
    // New game plus: every stat but Coin, total and used.
    static void divideValues(double n);

    KgenStat(std::string stname, std::string key, bool fShowUsed = true, bool fSaveUsed = true);
    ~KgenStat() override;
    KgenStat(const KgenStat&) = delete;
    KgenStat& operator=(const KgenStat&) = delete;

    const std::string& stname() const { return _stname; }
    std::string nameDisplay() const;

    double getValue() const { return _valueTotal; }
    double getValueTotal() const { return _valueTotal; }
    double getValueUsed() const { return _valueUsed; }
    std::string getValueString() const;
    // "used/ total" for stats that show their used part, the total alone otherwise.
    std::string getStringValue() const;

    bool fCanAdd(double v) const { return v <= _valueTotal - _valueUsed; }
    // Puts v into use (a negative v releases); refused, changing nothing, when it does not fit.
    bool addValueUsed(double v);
    void addValueTotal(double v);
    void reset(bool fCompleteErase);

    SaveObject getObjectSave() const override;
    // Why the record cannot be loaded, or "" when it can.
    static std::string checkObject(const SaveObject& record);
    void loadDataFromObject(const SaveObject& record);

    // The "General" section: one record per stat, keyed by its name.
    static SaveObject getObjectSaveGeneral();
    // Why the section cannot be loaded, naming the stat and the key, or "" when it can.
    static std::string checkGeneral(const SaveObject& section);
    // Refuses the whole section, changing no stat, when any record of it is unsound.
    static bool loadGeneral(const SaveObject& section);

    plat::EventDispatcher& events() { return _events; }

private:
    static const SaveFields<KgenStat>& fields();
    void setValueTotal(double v);
    void raiseChange();

    std::string _stname;
    std::string _key;
    double _valueTotal = 0;
    double _valueUsed = 0;
    bool _fShowUsed;
    bool _fSaveUsed;
    bool _fListed;
    plat::EventDispatcher _events;
};
