/*
 * Lets a tester push the game forward by a chosen span or by one second, and lists the player's
 * waited, played and total time. Both buttons end in runForward, which has the game catch up,
 * moves deposits and research if asked, and closes the dialog.
 */
#include "view/dialog/DlgDebugAddTime.h"

#include <utility>

#include "assets/AssetScale.h"
#include "data/Player.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/building/bank/BankData.h"
#include "view/helpers/DisplayH.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimeLeft.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "view/effects/SpriteTimeChooser.h"

namespace {

double S() { return AssetScale::scale(); }

std::string stLong(double dtick) { return TimeLeft(dtick).getString(); }

}  // namespace

std::shared_ptr<DlgDebugAddTime> DlgDebugAddTime::show() {
    auto dlg = std::make_shared<DlgDebugAddTime>();
    dlg->showModal();
    return dlg;
}

DlgDebugAddTime::DlgDebugAddTime() : Dlg(-1, std::string("Add Time Debug:"), true) {
    // The longest span on offer is 2,147,483,647 milliseconds, a little under 25 days.
    _chooser = std::make_shared<SpriteTimeChooser>(kDtickMax, std::nullopt, 24);
    addDob(_chooser);
    const Player& player = Player::inst();
    for (const std::string& line : {"Time Waited: " + stLong(player.dtickWaited), "Time Played: " + stLong(player.dtickPlayed),
                                    "Time Total: " + stLong(player.dtickTotal())})
        addDob(DisplayH::makeTextFieldSmall(line, 30 / S()), 10);

    _buttonOkay = DisplayH::makeButton("Okay");
    addDob(_buttonOkay);
    _buttonOkay->addEventListener(plat::events::kTriggered, [this](plat::Event&) { runForward(_chooser->getDtick(), true); });
    _buttonSecond = DisplayH::makeButton("Add Second");
    addDob(_buttonSecond);
    // Spans are in milliseconds, so 1000 is one second. Unlike Okay, this button leaves bank
    // deposits and research where they are.
    _buttonSecond->addEventListener(plat::events::kTriggered, [this](plat::Event&) { runForward(1000, false); });
    updateHeight();
}

void DlgDebugAddTime::runForward(double dtick, bool fMoveDeposits) {
    // Keeps the dialog alive until the method returns, even if the catch-up or the close drops its
    // other owners.
    auto keep = shared_from_this();
    TimeHelper::updateGameSinceLastTimeLoaded(std::nullopt, dtick);
    if (fMoveDeposits) {
        BankData::moveTimeForward(dtick);
        BuildPhaseResearch::moveTimeForward(dtick);
    }
    close();
}
