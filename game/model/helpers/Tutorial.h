#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every step of the guided first game, in the order the player meets them.
enum class TutStep {
    FirstHarvestResourceClick,
    HarvestLumberClick,
    LumberShown,
    HarvestLumberComplete,
    CollectClick3,
    BuildButton,
    FarmClick,
    FarmBuildClick,
    FarmShown,
    FarmBuildComplete,
    CollectClick,
    SecondHarvestResourceClick,
    HarvestWoolClick,
    WoolShown,
    HarvestWoolComplete,
    SecondBuildButton,
    RefineryTab,
    ClothFactoryClick,
    ClothFactoryBuild,
    ClothFactoryShown,
    ClothFactoryBuildComplete,
    UseClothFactory,
    ClothHarvested,
    ShipsButton,
    KnarrClick,
    KnarrBuildButton,
    KnarrShown,
    KnarrBuildComplete,
    CollectClick2,
    ExploreButton,
    SailButton,
    FindStamina,
    ClickStoneButton,
    UseCommonStamina,
    MineButton,
    MineChoose,
    MineClick,
    FindPower,
    ClickStoneButton2,
    ClickPowerTab,
    UseCommonPower,
    TutFinished
};

// One row of a step chain: the step's index, the index of the step after it, and the text that
// slides up when it completes ("" for none).
struct TutStepRow {
    TutStep tutstep;
    int itutstep;
    int itutstepNext;
    std::string stDlg;
};

// A chain of steps linked by their next indexes alone; the indexes need not be positive or in order.
class TutChain {
public:
    // Refuses two rows with the same index or the same next index.
    explicit TutChain(std::vector<TutStepRow> rows);
    // The first game's chain.
    static const TutChain& game();

    const TutStepRow* row(TutStep tutstep) const;
    // The step whose index is `tutstep`'s next one; none when the next index names no step.
    std::optional<TutStep> next(TutStep tutstep) const;
    const std::vector<TutStepRow>& rows() const { return _rows; }

private:
    std::vector<TutStepRow> _rows;
};

// The guided first game of the base edition. It keeps the step the player is expected to reach
// next and which steps are done; the screens that show a step's control register it, and the
// parts of the game where a step's action happens report it done. The arrow and the layer that
// blocks taps elsewhere are the view's (TutorialArrow). While it runs the game holds back loot,
// ads, callouts, scrolling, the home panel and the other pop-ups.
class Tutorial {
public:
    // Whether the tutorial runs: on for a new base-edition game, off for a loaded save.
    static inline bool fEnabled = false;

    struct Hooks {
        std::function<void(double seconds, std::function<void()> call)> delayedCall;
        // A step's text as a bottom pop-up; fTutorial: one of the tutorial's own, which the queue keeps.
        std::function<void(const std::string& text, bool fTutorial)> showText;
        // The tutorial ended: the arrow and the blocking layer go.
        std::function<void()> lift;
    };
    static void setHooks(Hooks hooks);

    // A new game: the tutorial runs from its first step with nothing done.
    static void start(const TutChain& chain = TutChain::game());

    // The step the player is expected to reach next; none while the tutorial is off.
    static std::optional<TutStep> getTutStep();
    static void setTutStep(std::optional<TutStep> tutstep);
    static bool fComplete(TutStep tutstep);

    struct Shown {
        bool fDispatchComplete = true;  // the step completes now
        bool fNextStep = true;          // the current step moves to its successor
    };
    // The step's control is on screen. False while the tutorial is off, and for a step before the
    // mines once the mine has been tapped open (a visit to an earlier screen moves nothing back).
    static bool registerStepShown(TutStep tutstep, Shown shown);
    static bool registerStepShown(TutStep tutstep) { return registerStepShown(tutstep, Shown{}); }
    // The player did what the step asks: its text shows and "complete" is raised, every time.
    static void dispatchEventStepDone(TutStep tutstep);

    // Once, the first time the step completes; nothing while the tutorial is off.
    static void addEventListenerStepComplete(TutStep tutstep, std::function<void()> callback);
    // Once, when the last step is done ("prelim_done").
    static void addListenerAlmostDone(std::function<void()> callback);
    static std::size_t cListenerAlmostDone();
    // Once, when the tutorial is over ("tutorial_complete").
    static void addListenerComplete(std::function<void()> callback);
    // A loaded save: the tutorial is off and "tutorial_complete" is raised at once. Until the save
    // tells how its tutorial went (setCutShort), it counts as not finished.
    static void dispatchCompleteOnStart();
    // Whether the player finished the tutorial, or plays a game that never had one: a game saved
    // during the tutorial and loaded again ended it unfinished.
    static bool fFinished();
    // What the save keeps: whether this game's tutorial ended, or will end, unfinished.
    static bool fCutShort();
    static void setCutShort(bool fCutShort);
    // A saved game was loaded during the tutorial: it ends at once, without the wait.
    static void endNow();

    static std::string_view name(TutStep tutstep);
    static std::optional<TutStep> fromName(std::string_view name);

    // "prelim_done" and "tutorial_complete" as raised by the end.
    static void reportAlmostDone();
    static void reportComplete();
    static void resetForTests();

    static constexpr double secondsEndWait = 30;
    static constexpr double secondsShownDelay = 0.01;
};
