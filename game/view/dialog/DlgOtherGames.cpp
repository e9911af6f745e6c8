/*
 * Lists the other editions as a button and a text each, skipping the one being played. Opening the
 * dialog also schedules the report that the player saw the list, and that report does not depend
 * on the dialog's life.
 */
#include "view/dialog/DlgOtherGames.h"

#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "data/CheevoMan.h"
#include "data/Kgame.h"
#include "view/helpers/DisplayH.h"
#include "helpers/VersionH.h"
#include "platform/app/Engine.h"
#include "platform/display/Button.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"

std::shared_ptr<DlgOtherGames> DlgOtherGames::show() {
    auto dlg = std::make_shared<DlgOtherGames>();
    dlg->showModal();
    // Not owned by the dialog: closing it sooner still counts.
    if (MainUITester::engine)
        MainUITester::engine->juggler().delayCall(secondsOtherGames, [] { CheevoMan::reportOtherGamesSeen(); });
    else
        CheevoMan::reportOtherGamesSeen();
    return dlg;
}

DlgOtherGames::DlgOtherGames() : Dlg(-1, std::string("Play these Other Fun Games I made!"), true) {
    if (!fBuilt()) return;
    const double s = AssetScale::scale();
    for (const Kgame* kgame : Kgame::rg()) {
        if (kgame == Kgame::kgameCurrent()) continue;
        const std::string link = kgame->getLinkStore();
        auto row = DisplayH::makeButton(kgame->name(), 0.9);
        row->setName("otherGame");
        // Centres the row: on a panel 600 wide, a row 400 wide starts at x = 100. The text below
        // is 480 wide and starts at 60, so its margins are equal too.
        addDob(row, 6, static_cast<int>((dxPanel() - row->width()) / 2));
        auto desc = DisplayH::makeTextFieldWrap(link.empty() ? stComingSoon : kgame->desc(), 50 / s, 0.8 * dxPanel(),
                                                Kfont::KoriganBold);
        addDob(desc, 40, static_cast<int>(0.1 * dxPanel()));
        // Without a store link the row is disabled and gets no listener.
        if (link.empty()) {
            row->setEnabled(false);
            continue;
        }
        row->addEventListener(plat::events::kTriggered, [this, link](plat::Event&) {
            // The link opens first, because closing may drop the dialog together with this
            // listener and its copy of the link.
            VersionH::openUrl(link);
            close();
        });
    }
    updateHeight();
}
