#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/treasure/Loot.h"
#include "helpers/HookSlots.h"

class Kresource;

// What the music actions ask of the sound layer, handed in at start-up.
struct KfunctionClickActionHooks {
    // Plays the track after the one now playing within the list (tracks 1 to 4 of the sound
    // table), the first when the one playing is not in it, and announces the switch.
    std::function<void(const std::vector<int>& tracks)> switchMusic;

    std::vector<std::string> unset() const {
        return unsetSlots("KfunctionClickActionHooks", {HOOK_SLOT(switchMusic)});
    }
};
static_assert(sizeof(KfunctionClickActionHooks) == 1 * kHookSlotSize, "every slot is listed in unset()");

// An action run on every tap of a finished building's scene: what one tap does and the line
// that describes it.
class KfunctionClickAction {
public:
    // Floats an amount of a resource, or a found loot, over the building; with neither the scene
    // shows nothing.
    using FunctionPopup = std::function<void(const Kresource* kresource, double value, const std::shared_ptr<Loot>& loot)>;

    KfunctionClickAction(std::function<void()> functionClickIn, std::string keyDesc)
        : functionClick(std::move(functionClickIn)), _keyDesc(std::move(keyDesc)) {}
    virtual ~KfunctionClickAction() = default;
    KfunctionClickAction(const KfunctionClickAction&) = delete;
    KfunctionClickAction& operator=(const KfunctionClickAction&) = delete;

    // The first hall alternates tracks 1 and 3, the second cycles 1, 2 and 4.
    static KfunctionClickAction MusicAction;
    static KfunctionClickAction MusicActionAdvanced;

    static void setHooks(KfunctionClickActionHooks hooks) { _hooks = std::move(hooks); }
    static const KfunctionClickActionHooks& hooks() { return _hooks; }

    const std::function<void()> functionClick;
    virtual std::string stdesc() const;
    void setFunctionPopup(FunctionPopup functionPopup) { _functionPopup = std::move(functionPopup); }
    // The action of the iPlus-th new-game-plus copy; none leaves the copy without one.
    virtual std::shared_ptr<KfunctionClickAction> makeClickActionPlus(int /*iPlus*/) const { return nullptr; }

protected:
    const FunctionPopup& functionPopup() const { return _functionPopup; }

private:
    static inline KfunctionClickActionHooks _hooks;

    std::string _keyDesc;
    FunctionPopup _functionPopup;
};
