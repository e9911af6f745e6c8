/*
 * Ends the event as a chain of dialogs: the mascot's thanks with the level, then home, then the
 * gem trade if there was one, then the message about the separate app. close() drives the chain
 * and moves what it still needs out of the members before the base close. The logo comes through a
 * callback, so the app message opens without it and grows when it arrives.
 */
#include "view/special/halloween/DlgHalloweenFinish.h"

#include <algorithm>
#include <utility>

#include "assets/AssetScale.h"
#include "assets/KgamePictures.h"
#include "data/Kfont.h"
#include "data/Kgame.h"
#include "helpers/VersionH.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "view/dialog/DlgOkay.h"
#include "view/helpers/DisplayH.h"

namespace {

// Layout sizes are divided by this: at scale 2, 20 / s() gives a gap of 10.
double s() { return AssetScale::scale(); }

// The logo and, under it, the button to the edition's store page, centred below the message.
void addLogo(DlgOkay& dlg, const std::shared_ptr<plat::Texture>& texture) {
    auto logo = std::make_shared<plat::Image>(texture);
    logo->setName("logoEdition");
    const double dxRoom = dlg.dxPanel() - 2 * dlg.dx();
    // Only shrinks: with 600 of room a logo 800 wide is scaled by 0.75, and one 500 wide keeps its
    // size. This comes before the placing, because the centring and the button's y below use the
    // logo's final size.
    if (logo->width() > dxRoom) logo->setScale(dxRoom / logo->width());
    const auto& okay = dlg.buttonOkay();
    double y = okay ? okay->y() : dlg.getHeightTrue();
    logo->setPosition((dlg.dxPanel() - logo->width()) / 2, y);
    dlg.addChild(logo);
    y += logo->height() + 20 / s();
    auto play = DisplayH::makeButton(DlgHalloweenFinish::stPlayNow);
    play->setCaptionText(DlgHalloweenFinish::stPlayNow);
    play->setName("playNow");
    play->setPosition((dlg.dxPanel() - play->width()) / 2, y);
    play->addEventListener(plat::events::kTriggered, [](plat::Event&) { VersionH::openUrl(Kgame::Monster.getLinkStore()); });
    dlg.addChild(play);
    dlg.updateHeight();
    // Grown after it was centred: centred again, so nothing hangs off the stage.
    if (const plat::Stage* stage = dlg.stage()) dlg.setY(std::max(0.0, (stage->stageHeight() - dlg.height()) / 2));
}

}  // namespace

const std::vector<std::string>& DlgHalloweenFinish::lines() {
    static const std::vector<std::string> rgst = {"Ha, we really gave 'em hell!",
                                                  "They won't be coming back around these parts for a long time!",
                                                  "Thanks for helping me out!"};
    return rgst;
}

// Zero or less gives an empty text, which close() takes as the sign to skip the trade dialog and
// go straight to the app message.
std::string DlgHalloweenFinish::stTraded(double cGem) {
    if (cGem <= 0) return {};
    return "Each bought Candy has been traded for " + Kfont::formatInteger(cGem, nullptr, false, false) + " Gem Stones!";
}

std::shared_ptr<DlgHalloweenFinish> DlgHalloweenFinish::show(const EventCommands::Finish& finish,
                                                             std::function<void()> callbackHome) {
    auto dlg = std::make_shared<DlgHalloweenFinish>(finish, std::move(callbackHome));
    dlg->start();
    return dlg;
}

// The finish is copied, so the caller's object need not outlive the dialog.
DlgHalloweenFinish::DlgHalloweenFinish(const EventCommands::Finish& finish, std::function<void()> callbackHome)
    : DlgSpecialEvent(lines(), {}), _finish(finish), _callbackHome(std::move(callbackHome)) {}

// Puts the level under the mascot's lines, at dyCurrent. dyCurrent is not moved on, as nothing is
// placed below; another row added here would have to advance it first.
void DlgHalloweenFinish::initAfter() {
    auto level = DisplayH::makeTextFieldWrap("Level: " + std::to_string(_finish.rating), 72 / s(), widthRight,
                                             Kfont::KoriganBold);
    level->setName("finishLevel");
    level->setPosition(leftX, dyCurrent);
    addChild(level);
    updateHeight();
}

void DlgHalloweenFinish::close() {
    // Okay and the close button both end here; what follows runs once.
    if (std::exchange(_fClosed, true)) return;
    // The pop-up manager may hold the last reference, which the base close lets go.
    auto home = std::move(_callbackHome);
    const std::string traded = stTraded(_finish.cGemConverted);
    // From here on only the locals and static functions are used, no member, so it does not matter
    // whether this object still exists.
    DlgSpecialEvent::close();
    if (home) home();
    // Over the city's home as it comes.
    if (traded.empty()) showApp();
    else DlgOkay::show(traded, [] { showApp(); });
}

std::shared_ptr<DlgOkay> DlgHalloweenFinish::showApp() {
    auto dlg = DlgOkay::show(stAppMessage, {}, true);

    // A weak pointer, so that waiting for the logo does not keep a closed dialog alive. The
    // callback also checks that the dialog is still showing, since something else may hold it
    // after it closed. Without a texture the message stays as it is, with neither logo nor Play
    // Now button.
    std::weak_ptr<DlgOkay> weak = dlg;
    KgamePictures::getTextureLogo(Kgame::Monster, [weak](std::shared_ptr<plat::Texture> texture) {
        auto self = weak.lock();
        if (!self || !texture || !self->fShowingModal()) return;
        addLogo(*self, texture);
    });
    return dlg;
}
