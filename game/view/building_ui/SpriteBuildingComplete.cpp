/*
 * Stacks its text in the constructor, each line placed at the bottom of the one before, and
 * follows nothing afterwards. The height of a line therefore has to be final before the next is
 * placed. Depending on the building, the sprite ends up with no, two or three lines.
 */
#include "view/building_ui/SpriteBuildingComplete.h"

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/worker/WorkerType.h"
#include "data/building/BuildPhaseRefinery.h"
#include "data/building/Building.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"
#include "platform/display/TextField.h"

SpriteBuildingComplete::SpriteBuildingComplete(const Building& building, double width) {
    if (dynamic_cast<const BuildPhaseRefinery*>(&building.getPhaseCurrent())) return;
    const double s = AssetScale::scale();
    // Any negative width takes the default, so a stage 2000 wide gives 900; a width of 0 is kept.
    if (width < 0) width = 0.45 * StageHelper::stageWidth();
    auto completed = DisplayH::makeTextFieldScale(LS("building.has_completed", building.getNameFull()), 80 / s,
                                                  static_cast<int>(width), static_cast<int>(90 / s), Kfont::KoriganBold);
    completed->setName("completed");
    addChild(completed);
    auto goSee = DisplayH::makeTextFieldSmall(LS("building.go_see"), 56 / s);
    goSee->setY(completed->y() + completed->height());
    addChild(goSee);
    if (building.cWorkerPrev() <= 0) return;
    // May be null, in which case the text is filled with an empty name.
    const WorkerType* worker = building.getWorkerTypeUnlocked();
    auto returned = DisplayH::makeTextFieldWrap(
        LS("building.workers_returned", building.cWorkerPrev(), worker ? worker->nameDisplay() : std::string()), 50 / s,
        width);
    returned->setName("workersReturned");
    returned->setY(goSee->y() + goSee->height());
    addChild(returned);
}
