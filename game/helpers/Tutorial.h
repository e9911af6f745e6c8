#pragma once
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The steps whose controls the scene screens and the menus show. The rest of the chain, its texts and its
// arrow come with the tutorial itself.
enum class TutStep {
    LumberShown,
    WoolShown,
    FarmShown,
    ClothFactoryShown,
    KnarrShown,
    MineClick,
    FindPower,
    HarvestLumberClick,
    HarvestWoolClick,
    FarmClick,
    ClothFactoryClick,
    KnarrClick,
    RefineryTab,
    MineChoose
};

// The guided first game; while it runs taps find no loot. It does not run until its steps exist.
class Tutorial {
public:
    static inline bool fEnabled = false;

    // The step the player is expected to reach next; none while the tutorial is off.
    static std::optional<TutStep> getTutStep() { return fEnabled ? tutstepCurrent() : std::nullopt; }
    static void setTutStep(std::optional<TutStep> tutstep) { tutstepCurrent() = tutstep; }
    // The current step's control is on screen, which does the step; false while the tutorial is
    // off. The steps' successors come with the step table; until then none is current after it.
    static bool registerStepShown() {
        if (!fEnabled) return false;
        tutstepCurrent().reset();
        return true;
    }
    // The player did what the step asked; the next step comes with the step table.
    static void reportStepDone(TutStep tutstep) {
        if (fEnabled && tutstepCurrent() == tutstep) tutstepCurrent().reset();
    }
    // Called once when the tutorial reaches its last step or is ended early, then forgotten.
    static void addListenerAlmostDone(std::function<void()> callback) {
        rgcallbackAlmostDone().push_back(std::move(callback));
    }
    // The last step is reached (or the tutorial ended early): the waiting listeners run once.
    static void reportAlmostDone() {
        auto callbacks = std::move(rgcallbackAlmostDone());
        rgcallbackAlmostDone().clear();
        for (auto& callback : callbacks)
            if (callback) callback();
    }
    static std::size_t cListenerAlmostDone() { return rgcallbackAlmostDone().size(); }
    // Called once when the tutorial is over, then forgotten.
    static void addListenerComplete(std::function<void()> callback) { rgcallbackComplete().push_back(std::move(callback)); }
    // The tutorial is over: it goes off and the waiting listeners run once.
    static void reportComplete() {
        fEnabled = false;
        auto callbacks = std::move(rgcallbackComplete());
        rgcallbackComplete().clear();
        for (auto& callback : callbacks)
            if (callback) callback();
    }
    static void resetForTests() {
        fEnabled = false;
        rgcallbackAlmostDone().clear();
        rgcallbackComplete().clear();
        tutstepCurrent().reset();
    }

private:
    static std::vector<std::function<void()>>& rgcallbackAlmostDone() {
        static std::vector<std::function<void()>> callbacks;
        return callbacks;
    }
    static std::vector<std::function<void()>>& rgcallbackComplete() {
        static std::vector<std::function<void()>> callbacks;
        return callbacks;
    }
    static std::optional<TutStep>& tutstepCurrent() {
        static std::optional<TutStep> tutstep;
        return tutstep;
    }
};
