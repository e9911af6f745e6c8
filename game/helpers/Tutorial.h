#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plat {
class DisplayObject;
}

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

    // The control a step's arrow points at, on which side of it ("left", "right", "top", "bottom").
    struct Shown {
        std::weak_ptr<plat::DisplayObject> dob;
        std::string stDirection;
        TutStep tutstep;
    };

    // The step the player is expected to reach next; none while the tutorial is off.
    static std::optional<TutStep> getTutStep() { return fEnabled ? tutstepCurrent() : std::nullopt; }
    static void setTutStep(std::optional<TutStep> tutstep) { tutstepCurrent() = tutstep; }
    // The step's control is on screen: it is remembered as the arrow's target and the step is
    // done. The steps' successors come with the step table; until then none is current after it.
    static void registerStepShown(const std::shared_ptr<plat::DisplayObject>& dob, std::string stDirection,
                                  TutStep tutstep) {
        if (!fEnabled) return;
        shownLast() = Shown{dob, std::move(stDirection), tutstep};
        tutstepCurrent().reset();
    }
    // The player did what the step asked; the next step comes with the step table.
    static void reportStepDone(TutStep tutstep) {
        if (fEnabled && tutstepCurrent() == tutstep) tutstepCurrent().reset();
    }
    // The last control registered, if any.
    static const std::optional<Shown>& shown() { return shownLast(); }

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
        shownLast().reset();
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
    static std::optional<Shown>& shownLast() {
        static std::optional<Shown> shown;
        return shown;
    }
};
