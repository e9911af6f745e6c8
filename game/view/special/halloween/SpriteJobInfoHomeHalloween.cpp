#include "view/special/halloween/SpriteJobInfoHomeHalloween.h"

#include "data/Kgame.h"
#include "helpers/VersionH.h"
#include "platform/display/Button.h"
#include "platform/core/Event.h"
#include "special/halloween/SpecialDataHalloween.h"

SpriteJobInfoHomeHalloween::SpriteJobInfoHomeHalloween(std::shared_ptr<ScreenContext> context, double dyBottom,
                                                       SpecialDataHalloween& specialdata)
    // The panel stands lower than a home panel does: its two buttons stay above the bottom bar.
    : SpriteJobInfoHome(std::move(context), dyBottom, specialdata, stResetQuestion, dyBelowUnits) {
    if (!buttonFB) return;
    buttonFB->setCaptionText(stLinks);
    buttonFB->removeEventListeners();
    buttonFB->addEventListener(plat::events::kTriggered, [](plat::Event&) {
        if (const Kgame* kgame = Kgame::kgameCurrent()) VersionH::openUrl(kgame->linkFBPage());
    });
}
