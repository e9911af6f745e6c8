#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Savable.h"

class TimeLeft;

// The calendar periods and which of them are active at the game date: the holidays, which come
// round on the same days every year and which the Big Red Button can force on for a day, and the
// event windows, when the seasonal events and their mini games run. An event window goes by the
// local date and its end day is not part of it; it never counts among the active holidays, so it
// neither blocks the Red Button nor picks a layout variant.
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

    // The event windows. Krampus: 1 December to 3 January. Winter: 1 to 28 December. The
    // Christmas event: 8 November to 24 December. The Halloween event: 1 October to 8 November,
    // up to the Christmas event's start. The Easter event: from two weeks before Easter Sunday
    // (by the Gregorian computus) to eight days after it, so through the Sunday after Easter.
    static Ktimespecial Krampus;
    static Ktimespecial Winter;
    static Ktimespecial ChristmasEvent;
    static Ktimespecial HalloweenEvent;
    static Ktimespecial EasterEvent;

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
    // A window of the year it begins in, from its first local midnight up to its last.
    struct Window {
        double dateBegin;
        double dateEnd;
    };
    using WindowOfYear = Window (*)(int year);
    Ktimespecial(std::string stid, WindowOfYear windowOfYear);
    ~Ktimespecial();
    Ktimespecial(const Ktimespecial&) = delete;
    Ktimespecial& operator=(const Ktimespecial&) = delete;

    static const std::vector<Ktimespecial*>& rg();
    static const std::vector<Ktimespecial*>& rgEventWindow();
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
    // The run of the period that holds date; none when date lies outside it.
    std::optional<Window> windowAt(double date) const;
    // From the game time to the end of the period's current run; none left outside it. With
    // fTick the countdown runs on the one-second timer.
    std::unique_ptr<TimeLeft> getTimeLeftEnd(bool fTick = false) const;
    // How much of the period's current run lies behind the game time, from 0 to 1; 0 outside it.
    double getPercentUntilEnd() const;

    // Local midnight of a day; a day past the month's end runs into the next month.
    static double dateLocalMidnight(int year, int month, int day);
    // Easter Sunday of a year as month (3 or 4) and day, by the Gregorian computus.
    struct MonthDay {
        int month;
        int day;
    };
    static MonthDay easterSunday(int year);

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
    WindowOfYear _windowOfYear = nullptr;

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
inline Ktimespecial Ktimespecial::Krampus{"krampus", [](int year) {
    return Window{dateLocalMidnight(year, 12, 1), dateLocalMidnight(year + 1, 1, 3)};
}};
inline Ktimespecial Ktimespecial::Winter{"winter", [](int year) {
    return Window{dateLocalMidnight(year, 12, 1), dateLocalMidnight(year, 12, 28)};
}};
inline Ktimespecial Ktimespecial::ChristmasEvent{"christmas_event", [](int year) {
    return Window{dateLocalMidnight(year, 11, 8), dateLocalMidnight(year, 12, 24)};
}};
inline Ktimespecial Ktimespecial::HalloweenEvent{"halloween_event", [](int year) {
    return Window{dateLocalMidnight(year, 10, 1), dateLocalMidnight(year, 11, 8)};
}};
inline Ktimespecial Ktimespecial::EasterEvent{"easter_event", [](int year) {
    const MonthDay easter = easterSunday(year);
    return Window{dateLocalMidnight(year, easter.month, easter.day - 14),
                  dateLocalMidnight(year, easter.month, easter.day + 8)};
}};
