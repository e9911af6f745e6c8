/*
 * Puts a reset button and a code button on an event's home panel. A tap opens a question or a text
 * dialog, and the command runs from that dialog's answer. A refusal's text goes to the player's
 * notices, while success says nothing here.
 */
#include "view/special/SpriteJobInfoHome.h"

#include "assets/AssetScale.h"
#include "data/commands/SpecialEventCommands.h"
#include "helpers/PlayerNotices.h"
#include "platform/dialogs/NativeDialogs.h"
#include "platform/display/Button.h"
#include "special/SpecialData.h"
#include "view/dialog/DlgYesNo.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/StageHelper.h"

namespace {

double s() { return AssetScale::scale(); }

void tell(const CommandResult<>& result) {
    if (!result.fDone && !result.refusal.empty()) PlayerNotices::get().message(result.refusal);
}

}  // namespace

SpriteJobInfoHome::SpriteJobInfoHome(std::shared_ptr<ScreenContext> context, double dyBottom, SpecialData& specialdata,
                                     std::string stResetQuestion, double dyResetOffset)
    : SpriteJobInfoBase(std::move(context), dyBottom), _specialdata(specialdata),
      _stResetQuestion(std::move(stResetQuestion)) {
    const double W = StageHelper::stageWidth();
    _buttonReset = DisplayH::makeButton("Reset Game");
    _buttonReset->setName("resetGame");
    // The parameter hides the base method of the same name, hence this->. With a bottom of 1000, a
    // button 50 high, an offset of 100 and a scale of 2, y is 1000 - 180 - 50 = 770.
    _buttonReset->setPosition(0.05 * W, this->dyBottom() - 3.6 * _buttonReset->height() - dyResetOffset / s());
    _buttonReset->addEventListener(plat::events::kTriggered, [this](plat::Event&) { askReset(); });
    addChild(_buttonReset);

    _buttonCode = DisplayH::makeButton(_specialdata.stCodeTitle + " Code");
    _buttonCode->setName("code");
    _buttonCode->setPosition(0.95 * W - _buttonCode->width(), _buttonReset->y());
    _buttonCode->addEventListener(plat::events::kTriggered, [this](plat::Event&) { askCode(); });
    addChild(_buttonCode);
}

void SpriteJobInfoHome::askReset() {
    // The answer's callback captures nothing of the panel, so it can run after the panel is gone.
    DlgYesNo::show(_stResetQuestion, [] { tell(SpecialEventCommands::resetGame()); });
}

void SpriteJobInfoHome::askCode() {
    plat::NativeDialogs::show({stCodeAsk, "Enter " + _specialdata.stCodeTitle + " Code here:", {{"Code", false}}, {"OK", "Cancel"}},
                              [](plat::NativeDialogResult result) {
                                  // Only button 1 with a text goes on. An empty entry still counts
                                  // as a text and is left to the command to judge.
                                  if (result.button != 1 || result.texts.empty()) return;
                                  tell(SpecialEventCommands::redeemCode(result.texts.front()));
                              });
}
