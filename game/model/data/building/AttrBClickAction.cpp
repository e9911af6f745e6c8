/*
 * Copies click actions for new game plus and runs those of a building's current phase when its
 * scene is tapped.
 */
#include "data/building/AttrBClickAction.h"

#include "data/building/AttrBEmpty.h"
#include "data/building/BuildPhase.h"
#include "data/building/Building.h"
#include "data/building/Kbuilding.h"

std::shared_ptr<AttrB> AttrBClickAction::makeAttrBPlus(int iPlus) {
    std::shared_ptr<KfunctionClickAction> copy = kfunctionClickAction->makeClickActionPlus(iPlus);
    // Null would drop the entry from the copy, so an empty text holds its place.
    if (!copy) return std::make_shared<AttrBEmpty>("");
    return std::make_shared<AttrBClickAction>(std::move(copy));
}

void AttrBClickAction::runOnTap(const Building& building, const KfunctionClickAction::FunctionPopup& functionPopup) {
    for (const auto& attrb : building.getPhaseCurrent().rgattrB) {
        auto* action = dynamic_cast<AttrBClickAction*>(attrb.get());
        if (!action) continue;
        action->kfunctionClickAction->setFunctionPopup(functionPopup);
        action->kfunctionClickAction->functionClick();
    }
    // An original hall has finished with the loop above; a copy goes on to pick its music action
    // by level, 0 or 1, and higher levels do nothing.
    if (&building.getKbuildableOrig() != Kbuilding::Music_Hall || building.iPlus() == 0) return;
    if (building.level() == 0) KfunctionClickAction::MusicAction.functionClick();
    else if (building.level() == 1) KfunctionClickAction::MusicActionAdvanced.functionClick();
}
