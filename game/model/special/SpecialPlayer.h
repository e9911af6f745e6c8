#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Savable.h"
#include "data/daily/LevelBonus.h"
#include "platform/core/EventDispatcher.h"

class Kstone;
class SpecialData;

// An event's player state, kept apart from the city's Player, and the keys of its record that
// every event shares. An event's own player adds its state through the hooks.
class SpecialPlayer {
public:
    explicit SpecialPlayer(SpecialData* specialdata = nullptr, double multiplierBuildingBase = 1);
    virtual ~SpecialPlayer() = default;
    SpecialPlayer(const SpecialPlayer&) = delete;
    SpecialPlayer& operator=(const SpecialPlayer&) = delete;

    SpecialData* getSpecialData() const { return _specialdata; }
    // "change" when a factor or the stock changes.
    plat::EventDispatcher& events() { return _events; }

    // Stones: earned and bought counts apart, as bought ones outlive a reset.
    void addStone(Kstone& kstone, double count = 1, bool fBought = false);
    bool removeStone(Kstone& kstone, double count = 1);
    double getStoneValue(const Kstone& kstone) const;
    double getStoneValueTotal() const;
    // Every bought stone leaves the stock, the earned ones stay; answers how many left, whole.
    double takeStonesBought();

    // Permanent factors on click power, worker output and experience: 1 at the start and after a
    // full reset.
    double percentClickBoostPermanent = 1;
    double percentWorkBoostPermanent = 1;
    double percentXPBoostPermanent = 1;
    // Temporary factors, 1 unless an event skill sets them; never saved.
    double percentClickBoost = 1;
    double percentWorkBoost = 1;
    double percentShipBoost = 1;
    // The click-power base, without factors; setting it announces nothing.
    double multiplierBuildingTrue() const { return _multiplierBuilding; }
    void setMultiplierBuilding(double value) { _multiplierBuilding = value; }
    // The click power: base x temporary x permanent click factors.
    double getMultiplier() const { return _multiplierBuilding * percentClickBoost * percentClickBoostPermanent; }
    double multiplierBuilding() const { return getMultiplier(); }

    // The event's own pending level rewards, kept apart from the base game's.
    std::vector<std::unique_ptr<LevelBonus>> rglevelbonus;
    void addLevelBonus(double level);
    // False when the event no longer holds it.
    bool removeLevelBonus(const LevelBonus& levelbonus);
    // Never true for -1, which stands for a bonus of no level.
    bool fHasLevelBonus(double level) const;

    // Rewarded ads still allowed today in the event.
    double cAdsCanWatch = 2;
    virtual void resetAds() { cAdsCanWatch = 2; }
    static constexpr std::size_t cCodeRedeem = 8;
    std::array<bool, cCodeRedeem> rgfCodeRedeem{};

    // The event started without a record, until its first-time set-up is over.
    bool fFirstLoad = true;
    // The record was saved by the event inside the base edition only, and this is the stand-alone one.
    bool fFirstStandaloneRun = false;
    bool fHasRanStandalone = false;
    bool fHasRanEvent = false;
    bool fFinishedEvent = false;
    bool fCollected = false;
    bool fSeenOffer = false;
    bool fNotifyBuy = false;
    bool fFBLiked = false;
    // When the record was last saved, in milliseconds since 1970.
    double dtickSave = 0;

    // Factors back to 1 and click power to its base; with fFullReset also the level bonuses,
    // permanent factors and earned stones; with fDifferentAccount also the bought stones and the
    // liked flag; then the event's buildings and achievements.
    virtual void resetProgress(bool fFullReset = true, bool fDifferentAccount = false);

    // The shared keys of the event's record.
    virtual SaveObject getObjectSave() const;
    // Why the shared keys of a record cannot be read ("" when they can); checked before anything loads.
    static std::string checkObject(const SaveObject& record);
    // Takes a record that checkObject passed; a stone the event does not know is left out.
    virtual void loadFromObject(const SaveObject& record);
    // Time away since dtickSaveLast (or dtickPassedOverride milliseconds): the event's own parts
    // catch up; gaps over 380 days, or into the past, change nothing.
    void updateGameSinceLastLoadSpecial(double dtickSaveLast, double dtickPassedOverride = -1);
    // The event starts without a record.
    virtual void triggerFirstTime() {}

    static constexpr double dtickCatchUpMax = 380.0 * 86'400'000;

protected:
    virtual void resetBuildings(bool /*fFullReset*/, bool /*fDifferentAccount*/) {}
    virtual void resetCheevo(bool /*fFullReset*/, bool /*fDifferentAccount*/) {}
    // The event's resources, buildings and ships advance by the seconds away.
    virtual void updateSinceSave(double /*seconds*/) {}

private:
    Kstone* kstoneFromName(const std::string& name) const;
    void recountNotify();

    SpecialData* _specialdata;
    double _multiplierBuildingBase;
    double _multiplierBuilding;
    std::map<const Kstone*, double> _mpkstone_earned;
    std::map<const Kstone*, double> _mpkstone_bought;
    plat::EventDispatcher _events;
};
