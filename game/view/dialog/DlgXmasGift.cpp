/*
 * Hands out the holiday gems through the loot dialog and fades a greeting in over them.
 * Constructing the dialog already marks the gift as collected, because the mark is set while the
 * base class's arguments are evaluated; so it must be built only when the gift is really given.
 */
#include "view/dialog/DlgXmasGift.h"

#include "app/Ktimespecial.h"
#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/NotMan.h"
#include "data/stones/Kstone.h"
#include "view/helpers/DisplayH.h"
#include "platform/app/Engine.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"
#include "view/dialog/DlgBuyBag.h"

namespace {

DlgLoot::RgLoot gems() {
    // The kinds are static; each item only points at its kind.
    return DlgLoot::RgLoot(DlgXmasGift::cGem, std::shared_ptr<Loot>(std::shared_ptr<Loot>{}, &KstoneOther::Gem));
}

DlgLoot::Options options() {
    DlgLoot::Options options;
    options.stTitle = "";
    return options;
}

// Marked before the reveal collects and saves, so one save holds both the mark and the gems.
DlgLoot::RgLoot markedCollected() {
    Ktimespecial::setChristmasGiftCollected();
    return gems();
}

}  // namespace

std::shared_ptr<DlgXmasGift> DlgXmasGift::show() {
    auto dlg = std::make_shared<DlgXmasGift>();
    dlg->open();
    NotMan::Game.removeNotify();
    // Added after open(), so it follows the children that open() has added; a dialog that closed
    // during open() gets no caption.
    if (!dlg->fClosed()) dlg->addChild(dlg->_textfieldCaption);
    return dlg;
}

DlgXmasGift::DlgXmasGift() : DlgLoot(&DlgBuyBag::getImageBag, markedCollected(), options()) {
    const double s = AssetScale::scale();
    _textfieldCaption = DisplayH::makeTextFieldSmall("Happy Holidays!", 120 / s, Kfont::KoriganBold, 0xFFFFFF);
    _textfieldCaption->setName("caption");
    _textfieldCaption->setPosition((dxPanel() - _textfieldCaption->width()) / 2, 200 / s);
    _textfieldCaption->setAlpha(0);
    if (MainUITester::engine) {
        auto fade = std::make_shared<plat::Tween>(_textfieldCaption, 1);
        // The caption starts transparent, waits 2 seconds and then takes 1 second to appear, so it
        // is fully visible after 3.
        fade->fadeTo(1).setDelay(secondsCaptionDelay);
        MainUITester::engine->juggler().add(fade);
    }
}
