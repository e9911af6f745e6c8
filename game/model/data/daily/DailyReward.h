#pragma once
#include <string>

#include "data/Savable.h"
#include "data/treasure/Loot.h"

// A daily stone, level 1 to 7. On each calendar day of game time the player either collects it
// for the rewards of its level or powers it up one level for the next day; the permanent one
// goes back to level 1 when collected instead of being used up.
class DailyReward : public Loot {
public:
    static constexpr int levelMax = 7;

    // A level above 7 is capped; a date of 0 (a new stone) shows at once.
    DailyReward(int levelIn = 1, double dateLevelledIn = 0, bool fPermanentIn = false);

    // The record in the player's save section: "level", "dtickLeveled" (0 for never) and "fPerm".
    SaveObject getObjectSave() const;
    // Why a record cannot be read, naming the key, or "" when it can.
    static std::string checkObject(const SaveObject& record);
    // From a checked record; a level above 7 is capped.
    static DailyReward createFromObject(const SaveObject& record);

    // A found stone of a random level, rarely a high one: max(1, 7 r^3), halves upward.
    static DailyReward buildRandomLevel();

    int levelCurrent() const { return _level; }
    double dateLevelled() const { return _dateLevelled; }  // milliseconds of game time
    bool fPermanent() const { return _fPermanent; }

    // One level up for tomorrow; the stone hides for the rest of today. Nothing at level 7.
    void levelup();
    // Levels from an artifact; the day is not used up.
    void addLevel(int n);
    // The permanent stone after collecting: level 1, hidden until tomorrow.
    void resetPermanent();
    // Shown while it was not levelled today: calendar days of game time, never elapsed hours.
    bool fShow() const;
    bool fCanLevel() const { return _level < levelMax; }

    std::string getName() const override;
    std::string getKsound() const override { return "Daily_Reward"; }
    LootPoint getPointTweenEnd() const override { return lootpoint::kBottomCentre; }
    void getDob(const PictureCallback& callback) const override {
        callback(LootPicture::dailyReward(_level));
    }
    void collect() override;

private:
    void setLevel(int level);

    int _level = 1;
    double _dateLevelled = 0;
    bool _fPermanent = false;
};
