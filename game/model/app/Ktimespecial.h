#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/Savable.h"

class TimeLeft;

// The calendar periods (holidays and event windows) and which of them are active at the game
// date. The holidays come round on the same days every year; the event windows (Christmas and the
// other special events) come with the event framework and have none yet. The Big Red Button can
// force one holiday on for a day, whatever the date.
class Ktimespecial {
public:
    static Ktimespecial NewYear;
    static Ktimespecial Halloween;
    static Ktimespecial EarthDay;
    static Ktimespecial Christmas;
    // The holidays whose artifacts playing during them grants.
    static Ktimespecial Valentines;
    static Ktimespecial Mardi_Gras;
    static Ktimespecial St_Patrick;
    static Ktimespecial Thanksgiving;
    // Holidays whose artifacts other play grants, which the Red Button can go back to.
    static Ktimespecial ChineseNewYear;
    static Ktimespecial Easter;

    // begin and end in milliseconds since 1970; a period is active from begin up to, not
    // including, end. The row is in the table while it lives.
    explicit Ktimespecial(std::string stid, double dateBegin = 0, double dateEnd = 0);
    // A holiday on the same days every year, first to last day included, by the UTC date.
    struct Yearly {
        int monthBegin;  // 1 to 12
        int dayBegin;
        int monthEnd;
        int dayEnd;
    };
    Ktimespecial(std::string stid, Yearly yearly);
    ~Ktimespecial();
    Ktimespecial(const Ktimespecial&) = delete;
    Ktimespecial& operator=(const Ktimespecial&) = delete;

    static const std::vector<Ktimespecial*>& rg();
    // Shortest period first, as the calendar variants of the layout files are chosen.
    static const std::vector<Ktimespecial*>& rgActive() { return _rgActive; }

    // Works out the active periods for dateNow; while a period is forced on it stays the only
    // one. From the second call on it announces on the hub each period that began
    // ("Time_Special") and then each that ended ("Time_Special_End").
    static void init(double dateNow);

    // How long a Red Button trip keeps its holiday on.
    static constexpr double dtickOverride = 86400000;
    // Forces the period on for dtick, the countdown ticking each second and also run down by the
    // time spent away; it is saved with the "Special" section. When it runs out the periods are
    // worked out from the date again, the end announced, the mini-events and the holiday
    // artifacts tested.
    static void setTimeSpecialOverride(Ktimespecial& ktimespecial, double dtick = dtickOverride);
    static bool fHasOverride() { return _override != nullptr; }
    static const Ktimespecial* ktimespecialOverride() { return _override; }
    // Milliseconds the forced period has left; 0 when none is forced.
    static double dtickOverrideLeft();
    // The period becomes the only active one; periods that begin and end are announced.
    static void setTimeSpecial(Ktimespecial& ktimespecial);
    // Outside a stand-alone edition, starts the mini-event of every active period that has one.
    static void checkAdded();
    // A period's own holiday mini-event (an egg or candy hunt...), none until it is built.
    std::function<void()> startMiniEvent;

    static bool fHas(const Ktimespecial& ktimespecial) { return ktimespecial.fActive; }
    // The Christmas period runs and its gift has not been collected.
    static bool fGiveChristmasGift() { return Christmas.fActive && !fChristmasGiftCollected(); }
    static bool fChristmasGiftCollected() { return Christmas.dataSave.value("fCollected", false); }
    // Kept in the period's saved data, so the save that holds the gift holds the mark too.
    static void setChristmasGiftCollected() { Christmas.dataSave["fCollected"] = true; }
    // Time spent away runs down a forced period's countdown, which may end it.
    static void updateSinceSave(double seconds);

    // Set by init from the game date.
    bool fActive = false;
    // What the period keeps in the save while it is active; the next time it comes round it
    // starts with what the last save of its run held.
    SaveObject dataSave = SaveObject::object();

    // The "Special" section: each active period's data under its id, and a forced period as
    // "RedButton" {ktimespecial: its id, timeleft: milliseconds}.
    static SaveObject getObjectSave();
    // Each period's data from the section; a period it names with no object keeps nothing. A
    // forced period with time left is forced on again, announced; one naming no period or with
    // no time left is dropped.
    static void loadFromObject(const SaveObject& section);

    const std::string& stid() const { return _stid; }
    double dateBegin() const { return _dateBegin; }
    double dateEnd() const { return _dateEnd; }
    const std::optional<Yearly>& yearly() const { return _yearly; }
    bool fCovers(double date) const;

    // Forgets the rows' activity, their data and whether the calendar was worked out; for tests.
    static void resetForTests();

private:
    // Its length, for the order of the active list.
    double span() const;
    static void setActive(std::vector<Ktimespecial*> active);
    static void endOverride();
    static void clearOverride();
    // The forced period's countdown, one for the run: its finish ends the trip, so it outlives
    // its own tick.
    static TimeLeft& countdown();

    std::string _stid;
    double _dateBegin;
    double _dateEnd;
    std::optional<Yearly> _yearly;

    static inline std::vector<Ktimespecial*> _rgActive;
    static inline bool _fInit = false;
    static inline Ktimespecial* _override = nullptr;
};

inline Ktimespecial Ktimespecial::NewYear{"new_year", Ktimespecial::Yearly{12, 29, 1, 5}};
inline Ktimespecial Ktimespecial::Halloween{"halloween", Ktimespecial::Yearly{10, 24, 10, 31}};
inline Ktimespecial Ktimespecial::EarthDay{"earth_day", Ktimespecial::Yearly{4, 21, 4, 29}};
inline Ktimespecial Ktimespecial::Christmas{"christmas"};
inline Ktimespecial Ktimespecial::Valentines{"valentines", Ktimespecial::Yearly{2, 13, 2, 15}};
inline Ktimespecial Ktimespecial::Mardi_Gras{"mardi_gras", Ktimespecial::Yearly{2, 9, 2, 13}};
inline Ktimespecial Ktimespecial::St_Patrick{"st_patrick", Ktimespecial::Yearly{3, 16, 3, 18}};
inline Ktimespecial Ktimespecial::Thanksgiving{"thanksgiving", Ktimespecial::Yearly{11, 17, 11, 26}};
inline Ktimespecial Ktimespecial::ChineseNewYear{"chinese_new_year", Ktimespecial::Yearly{1, 24, 1, 31}};
inline Ktimespecial Ktimespecial::Easter{"easter", Ktimespecial::Yearly{3, 31, 4, 14}};
