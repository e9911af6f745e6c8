#pragma once
#include <memory>
#include <optional>
#include <string>

#include "data/CheevoMan.h"
#include "data/achievements/Cheevo.h"

class ConditionDaily;

// The daily quest: one small task with one reward, drawn from the shared seeded stream with a
// seed made from the calendar date, so every player gets the same quest on a day and a reloaded
// quest comes back the same. It lives beside the achievement list, not in it.
class CheevoDaily : public Cheevo {
public:
    CheevoDaily(double seed, double date, std::shared_ptr<ConditionDaily> condition, RgAttrB rgattrB);

    // The current quest; none after a quest was collected on the day it was drawn for.
    static CheevoDaily* cheevo();
    static void clear();
    // Draws a quest and makes it the current one: for today's game date with the default seed,
    // else for the seed and date given. A progress that meets the target completes it at once.
    static CheevoDaily* buildCheevoDaily(double seed = -1, double valueProgress = 0,
                                         std::optional<double> date = std::nullopt);
    // The day of the month, the month from 0 and the year, joined as digits.
    static double seedFromDate(double date);

    double seed() const { return _seed; }
    double date() const { return _date; }
    ConditionDaily& conditionDaily() const;
    // Today's game date gives another seed than the quest's.
    bool fCanMakeNew() const;

    // Grants the reward once, marks the quest collected and draws today's when the quest was
    // from an earlier day (else no quest is left), then saves: one step.
    static CheevoCollect collect();

    // The "CheevoDaily" section: {seed, date, valueProgress}.
    SaveObject getObjectSave() const override;
    static std::string checkObject(const SaveObject& section);
    static void loadFromObject(const SaveObject& section);

private:
    double _seed;
    double _date;
};
