#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/building/BuildPhase.h"
#include "data/building/BuildPhaseSavable.h"
#include "platform/core/EventDispatcher.h"

class ResearchQuote;

// The Library's level: it holds the research of all Libraries of its kind, research n belonging
// to the (n + 1)-th Library. A research runs from its start date for its duration by game time,
// ends on the next tick after that, and waits until its reward is handed over; the next one
// starts when the next Library is finished and its scene shown. Filed as "Research " and the
// plus level; the record keeps the seed and the start date, the rest is rebuilt at start-up.
class BuildPhaseResearch : public BuildPhase, public BuildPhaseSavable {
public:
    static constexpr double dtickHour = 60 * 60 * 1000.0;

    BuildPhaseResearch(std::vector<std::shared_ptr<AttrC>> rgattrC, bool fBlueprintLocked,
                       std::vector<BuildableLevel> prerequisites, std::optional<std::string> keyOverride,
                       bool fSecret, bool fPlus = false, int iPlus = 0);
    ~BuildPhaseResearch() override;

    // The fixed results; once, after the catalogue.
    static void initRgAttrBResearch();
    // Time stones moved the game forward by dtick: every running research started that much
    // earlier.
    static void moveTimeForward(double dtick);
    // After a load: each Library kind's research follows its count of finished Libraries.
    static void initLibraryData();
    // The buildings the first two researches unhide stay visible after a load.
    static void applyUnlocksOnLoad();
    // Levels whose research ended and whose reward waits.
    static int getCResearchComplete();

    std::string getStringKey() const override { return "Research " + std::to_string(_iPlus); }
    std::optional<SaveObject> save() const override;
    void load(const SaveObject& record) override;
    void reset() override;

    // Busy until the research ends: only then can its reward be handed over.
    bool fBusy() const override { return !_fResearchFinished; }
    std::unique_ptr<BuildPhase> makeBuildPhasePlus(int n) const override;

    bool fHasResearch() const { return _dateStart.has_value(); }
    bool fStarted() const { return fHasResearch(); }
    bool fCollected() const;
    // Takes up research number n with its duration, result and the level's two benefits; a
    // number past the level's last leaves it without benefits.
    void setBuilt(int index);
    void addBuilt();
    void startResearch();
    // The Library's finished scene shows the level: the research it waits for starts, and the
    // level has a result to show.
    void sceneShown();
    // The reward of an ended research, granted once: the next research is prepared. False when
    // there is nothing to hand over.
    bool handOver();
    // The handed-over reward seen by the player: reported on the hub, with the hint that another
    // Library researches more while the new game plus allows more of them.
    static void acknowledgeReward();

    const std::shared_ptr<ResearchQuote>& researchQuote() const { return _researchQuote; }
    const std::optional<double>& dateResearch() const { return _dateStart; }
    double dtickUnlocked() const { return _dtickUnlocked; }
    double seed() const { return _seed; }
    int index() const { return _index; }
    bool fPlus() const { return _fPlus; }
    int iPlus() const { return _iPlus; }
    bool fResearchFinished() const { return _fResearchFinished; }
    void setFResearchFinished(bool f) { _fResearchFinished = f; }

    // "change" when time stones move the research, "complete" when it ends.
    plat::EventDispatcher eventdispatcher;
    plat::ScopedListener addListenerChange(plat::Listener listener) {
        return plat::ScopedListener(eventdispatcher, "change", std::move(listener));
    }

private:
    int cResearch() const;
    std::shared_ptr<ResearchQuote> randomResult();
    void listenTimer();
    void checkEnded();

    std::optional<double> _dateStart;
    std::shared_ptr<ResearchQuote> _researchQuote;
    int _index = 0;
    double _dtickUnlocked = 12 * dtickHour;
    double _seed = 0;
    bool _fPlus;
    int _iPlus;
    bool _fResearchFinished = false;
    plat::ScopedListener _tick;
};
