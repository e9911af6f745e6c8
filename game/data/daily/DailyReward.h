#pragma once

// A daily stone: levelled once a calendar day, collected for the rewards of its level.
class DailyReward {
public:
    DailyReward(int levelIn, double dateLevelledIn, bool fPermanentIn)
        : level(levelIn), dateLevelled(dateLevelledIn), fPermanent(fPermanentIn) {}
    int level;
    double dateLevelled;  // milliseconds of game time
    bool fPermanent;
    // Shown in the Updates list; a stone the player has seen today may be hidden there.
    bool fShow() const { return _fShow; }
    void setShow(bool f) { _fShow = f; }

private:
    bool _fShow = true;
};
