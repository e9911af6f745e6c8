#pragma once
#include <string>
#include <vector>

// The calendar periods (holidays and event windows) and which of them are active at the game
// date. Rows are added by whoever defines the calendar; the list of active periods is empty
// until the calendar is first worked out from the server time.
class Ktimespecial {
public:
    // begin and end in milliseconds since 1970; a period is active from begin up to, not
    // including, end. The row is in the table while it lives.
    Ktimespecial(std::string stid, double dateBegin, double dateEnd);
    ~Ktimespecial();
    Ktimespecial(const Ktimespecial&) = delete;
    Ktimespecial& operator=(const Ktimespecial&) = delete;

    static const std::vector<Ktimespecial*>& rg();
    // Shortest period first, as the calendar variants of the layout files are chosen.
    static const std::vector<Ktimespecial*>& rgActive() { return _rgActive; }

    // Works out the active periods for dateNow. From the second call on it announces on the hub
    // each period that began ("Time_Special") and then each that ended ("Time_Special_End").
    static void init(double dateNow);
    // No period can be forced on yet: the red-button artifact that forces one is not in the game.
    static bool fHasOverride() { return false; }

    const std::string& stid() const { return _stid; }
    double dateBegin() const { return _dateBegin; }
    double dateEnd() const { return _dateEnd; }
    bool fActive(double date) const { return _dateBegin <= date && date < _dateEnd; }

    // Forgets the rows' activity and whether the calendar was worked out; for tests.
    static void resetForTests();

private:
    std::string _stid;
    double _dateBegin;
    double _dateEnd;

    static inline std::vector<Ktimespecial*> _rgActive;
    static inline bool _fInit = false;
};
