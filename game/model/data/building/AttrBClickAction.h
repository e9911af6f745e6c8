#pragma once
#include <memory>
#include <string>

#include "data/building/AttrB.h"
#include "data/building/KfunctionClickAction.h"

class Building;

// Carries an action that a finished building's scene runs on every tap; collecting the level
// grants nothing from it.
class AttrBClickAction : public AttrB {
public:
    explicit AttrBClickAction(std::shared_ptr<KfunctionClickAction> action) : kfunctionClickAction(std::move(action)) {}
    // One of the actions that live for the whole run.
    explicit AttrBClickAction(KfunctionClickAction& action)
        : kfunctionClickAction(std::shared_ptr<KfunctionClickAction>(), &action) {}

    const std::shared_ptr<KfunctionClickAction> kfunctionClickAction;

    void trigger() override {}
    std::string getStDescriptor() const override { return kfunctionClickAction->stdesc(); }
    // A copy without an action of its own keeps an empty line in the action's place.
    std::shared_ptr<AttrB> makeAttrBPlus(int iPlus) override;

    // One tap on the scene of a finished building: the actions of its level in order, each
    // handed the scene's pop-up first. A new-game-plus music hall, whose copies carry no
    // actions, switches the music all the same.
    static void runOnTap(const Building& building, const KfunctionClickAction::FunctionPopup& functionPopup);
};
