/*
 * Shows the text of the advisor's current step with an Okay below it, and resets the achievement
 * side tab both before the dialog is made and after it has closed.
 */
#include "view/dialog/DlgAvatarStep.h"

#include <algorithm>

#include "assets/AssetScale.h"
#include "data/avatar/Kavatar.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "view/ScreenMan.h"
#include "view/helpers/DisplayH.h"

std::shared_ptr<DlgAvatarStep> DlgAvatarStep::show(const Kavatar& kavatar) {
    ScreenMan::resetCheevoSidetab();
    return open(std::make_shared<DlgAvatarStep>(kavatar));
}

DlgAvatarStep::DlgAvatarStep(const Kavatar& kavatar) : DlgAvatar(kavatar) {
    if (!fBuilt()) return;
    const AvatarStep* step = kavatar.getStepCurrent();
    // With no current step the text is empty and Okay still shows. The width is the smaller of 52%
    // of the panel and the column, so a panel of 1000 gives at most 520.
    auto text = DisplayH::makeTextFieldWrap(step ? step->stStep() : "", 56 / AssetScale::scale(),
                                            std::min(0.52 * dxPanel(), widthColumn()));
    text->setName("avatarStep");
    addToColumn(text);
    auto okay = DisplayH::makeButton("Okay");
    okay->setName("avatarOkay");
    okay->addEventListener(plat::events::kTriggered, [this](plat::Event&) { close(); });
    addToColumnCentred(okay);
}

void DlgAvatarStep::close() {
    auto keep = weak_from_this().lock();
    DlgAvatar::close();
    ScreenMan::resetCheevoSidetab();
}
