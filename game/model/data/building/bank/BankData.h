#pragma once
#include <optional>
#include <string>

#include "data/ResVal.h"
#include "data/Savable.h"
#include "platform/core/EventDispatcher.h"

class Kbank;
class Kresource;

// One bank deposit: a resource locked away at a date, earning interest on game time until its
// tier's vesting time has passed. Raises "change" when time stones move its date, so open panels
// restart their countdown.
class BankData : public plat::EventDispatcher, public Savable {
public:
    explicit BankData(const Kbank& kbank);
    ~BankData() override;

    const Kbank& kbank() const { return *_kbank; }
    bool fHasData() const { return _dateSaved.has_value(); }
    // The deposit; none while empty.
    std::optional<ResVal> resvalSaving() const;
    // The deposit with the interest earned so far: what collecting pays now; none while empty.
    std::optional<ResVal> resvalInterest() const;

    // Takes up to the amount from the resource and records what was taken, so a deposit is never
    // larger than what the player held nor than the tier allows. Refused without game time or on
    // a record that holds one.
    void saveResource(Kresource& kresource, double value);
    // Grows evenly from the deposit to the end of vesting and stays there; 0 while empty.
    double getValueInterest() const;
    // Milliseconds until fully vested; negative afterwards.
    double getDtickLeft() const;
    // Pays the deposit and its interest back uncapped, then empties the record.
    void collect();
    void divideValues(double num);

    // A time stone moved the game forward: every deposit is older by that time.
    static void moveTimeForward(double dtick);

    // Null while empty.
    SaveObject getObjectSave() const override;
    // Why a bank record cannot be used; empty when it can. A record without a date is usable and
    // changes nothing.
    static std::string checkObject(const SaveObject& record);
    // Only a record that checkObject accepts.
    void loadFromObject(const SaveObject& record);

private:
    double getDateNow() const;

    const Kbank* _kbank;
    Kresource* _kresource = nullptr;
    double _value = 0;
    std::optional<double> _dateSaved;
};
