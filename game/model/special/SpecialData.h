#pragma once
#include <memory>
#include <string>
#include <vector>

class CheevoManSpecial;
class ClickHelper;
class Currency;
class Kresource;
class Kstone;
class NotMan;
class SpecialPlayer;

// An event's rules and tables, made once per run when the event first starts. An event's own
// data fills its lists and hooks; the framework calls the hooks in the start's order.
class SpecialData {
public:
    // With fAddSharedPictures the pictures every event's HUD shares join the event's UI pictures.
    explicit SpecialData(bool fAddSharedPictures = false);
    virtual ~SpecialData();
    SpecialData(const SpecialData&) = delete;
    SpecialData& operator=(const SpecialData&) = delete;

    std::string stEvent;
    // The event's resources, stone kinds (in the event's order) and interface picture names.
    std::vector<Kresource*> rgkresource;
    std::vector<Kstone*> rgkstone;
    std::vector<std::string> rgsttextureUI;
    std::string nameTextureWorker = "elfsmall";
    // The codes the event accepts, the title its code button shows, and the currency one pays.
    std::string stCodeTitle;
    std::vector<std::string> rgstCode;
    double cCurrencyCodeRedeem = 5;
    // The longest exploration trip, in milliseconds.
    double timeleftExploreMax = timeleftExploreMaxStart;
    static constexpr double timeleftExploreMaxStart = 432'000'000;
    // The event's update counter behind its Updates badge.
    std::unique_ptr<NotMan> notman;
    // The event's achievements; none for an event without.
    std::unique_ptr<CheevoManSpecial> cheevoman;
    // The event's own currency; none for an event without. What was bought of it and not spent
    // becomes gem stones at the finish.
    std::unique_ptr<Currency> currencyMain;

    // The rating at the finish: the goal the player reached against the thresholds of
    // rgcvalueLevel, lowest first; each threshold reached is one level, at least 1.
    std::string stGoal;
    std::vector<double> rgcvalueLevel;
    virtual double valueGoal() const { return 0; }
    int getLevelEvent() const;
    // What the event's mascot says at the finish for the rating.
    virtual std::vector<std::string> linesFinish(int /*rating*/) const { return {}; }

    // The event's UI pictures hold a logo for the home screen.
    bool fHasLogo() const;

    // None until the framework hands the player over.
    SpecialPlayer* getSpecialPlayer() const { return _specialplayer; }
    virtual void setSpecialPlayer(SpecialPlayer& specialplayer) { _specialplayer = &specialplayer; }
    // The event's click rules; the empty rules until the event installs its own.
    ClickHelper& getClickHelper() const;
    void setClickHelper(ClickHelper& clickhelper) { _clickhelper = &clickhelper; }
    // The event's stone of that name, for its record; null when the event has none.
    Kstone* getKstoneFromName(const std::string& name) const;

    // The start, after the record is loaded and the download pass is over.
    virtual void init() {}
    // A later entry in the same run.
    virtual void initAgain() {}
    // Leaving the event: its pictures can go.
    virtual void reset() {}
    // "Reset Game" of the event (fFullReset) or a change of account: the limits of the data,
    // then the player's reset.
    virtual void resetProgress(bool fFullReset = true, bool fDifferentAccount = false);

private:
    SpecialPlayer* _specialplayer = nullptr;
    ClickHelper* _clickhelper = nullptr;
};
