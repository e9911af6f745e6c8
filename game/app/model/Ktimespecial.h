#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/Savable.h"

// The calendar periods (holidays and event windows) and which of them are active at the game
// date. The calendar itself, which places the holidays in each year, comes with the event
// framework; until then a period is active inside the window it was given, and the base game's
// holiday rows have none.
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

    // Works out the active periods for dateNow. From the second call on it announces on the hub
    // each period that began ("Time_Special") and then each that ended ("Time_Special_End").
    static void init(double dateNow);
    // No period can be forced on yet: the Red Button's trips come with the event framework.
    static bool fHasOverride() { return false; }

    static bool fHas(const Ktimespecial& ktimespecial) { return ktimespecial.fActive; }
    // The Christmas period runs and its gift has not been collected.
    static bool fGiveChristmasGift() { return Christmas.fActive && !fChristmasGiftCollected(); }
    static bool fChristmasGiftCollected() { return Christmas.dataSave.value("fCollected", false); }
    // Kept in the period's saved data, so the save that holds the gift holds the mark too.
    static void setChristmasGiftCollected() { Christmas.dataSave["fCollected"] = true; }
    // Time spent away runs down a forced period's countdown; none is forced in this build.
    static void updateSinceSave(double /*seconds*/) {}

    // Set by init from the game date.
    bool fActive = false;
    // What the period keeps in the save while it is active; the next time it comes round it
    // starts with what the last save of its run held.
    SaveObject dataSave = SaveObject::object();

    // The "Special" section: each active period's data under its id.
    static SaveObject getObjectSave();
    // Each period's data from the section; a period it names with no object keeps nothing.
    static void loadFromObject(const SaveObject& section);

    const std::string& stid() const { return _stid; }
    double dateBegin() const { return _dateBegin; }
    double dateEnd() const { return _dateEnd; }
    bool fCovers(double date) const;

    // Forgets the rows' activity, their data and whether the calendar was worked out; for tests.
    static void resetForTests();

private:
    std::string _stid;
    double _dateBegin;
    double _dateEnd;
    std::optional<Yearly> _yearly;

    static inline std::vector<Ktimespecial*> _rgActive;
    static inline bool _fInit = false;
};

inline Ktimespecial Ktimespecial::NewYear{"new_year"};
inline Ktimespecial Ktimespecial::Halloween{"halloween"};
inline Ktimespecial Ktimespecial::EarthDay{"earth_day", Ktimespecial::Yearly{4, 21, 4, 29}};
inline Ktimespecial Ktimespecial::Christmas{"christmas"};
inline Ktimespecial Ktimespecial::Valentines{"valentines"};
inline Ktimespecial Ktimespecial::Mardi_Gras{"mardi_gras"};
inline Ktimespecial Ktimespecial::St_Patrick{"st_patrick"};
inline Ktimespecial Ktimespecial::Thanksgiving{"thanksgiving"};
inline Ktimespecial Ktimespecial::ChineseNewYear{"chinese_new_year"};
inline Ktimespecial Ktimespecial::Easter{"easter"};
