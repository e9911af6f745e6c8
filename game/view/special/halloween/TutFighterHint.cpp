/*
 * Gives a player in the first game a short dialog and an arrow at the top fighter row once the
 * monster's resource passes a set amount. fDue tells whether a fight calls for the hint, watcher
 * makes the listener that waits and speaks once, and onBoxChanged takes the arrow away.
 */
#include "view/special/halloween/TutFighterHint.h"

#include <memory>
#include <numbers>
#include <utility>

#include "assets/AssetScale.h"
#include "data/Kresource.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "special/TutSpecial.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "view/TutSpecialArrow.h"
#include "view/special/DlgSpecialEvent.h"

const std::vector<std::string>& TutFighterHint::lines() {
    static const std::vector<std::string> lines = {
        "Let him taste the steel of my blade!",
        "I can dispatch foes all day and night, and I'm skillful enough to ignore any Armor that I might encounter!"};
    return lines;
}

bool TutFighterHint::fDue(const Kmonster& kmonster, const SpecialPlayerHalloween* player) {
    return TutSpecial::fTutorialRunning && &kmonster == &Kmonster::Skeleton() && player && player->iNewGame == 0 &&
           player->iNewWorld == 0 && kmonster.kresource();
}

// Use only where fDue holds: the listener reads kresource() without a test and keeps kmonster by
// reference. column is called when the hint fires, so it gives the column of that moment.
plat::Listener TutFighterHint::watcher(const Kmonster& kmonster, std::function<plat::DisplayObjectContainer*()> column) {
    return [&kmonster, column = std::move(column), fSpoken = false](plat::Event&) mutable {
        if (fSpoken || kmonster.kresource()->getValue() <= bonesHint) return;
        // Set before the dialog starts, so a change event raised meanwhile returns at once.
        fSpoken = true;
        std::make_shared<DlgSpecialEvent>(lines(), DlgSpecialEvent::Options{})->start();
        plat::DisplayObjectContainer* fighters = column();
        if (!fighters || fighters->numChildren() == 0) return;
        // Rows stack upwards: the last one stands on top. The column keeps to the stage's left
        // edge, so the arrow stands on the row's right and points back at its box.
        const auto& row = fighters->getChildAt(fighters->numChildren() - 1);
        TutSpecialArrow::addArrow(*fighters, row->x() + row->width() + dxArrowGap / AssetScale::scale(),
                                  row->y() + row->height() / 2, -std::numbers::pi / 2);
        // Turned about its tip, which stands on the row's middle line.
        if (const auto& arrow = TutSpecialArrow::imageArrow()) arrow->setPivot(arrow->texture()->width() / 2, 0);
    };
}

void TutFighterHint::onBoxChanged() {
    if (!TutSpecial::fTutorialRunning) return;
    if (const auto& arrow = TutSpecialArrow::imageArrow()) arrow->removeFromParent(true);
    // Without this, the next call would find the removed arrow again.
    TutSpecialArrow::setImageArrow(nullptr);
}
