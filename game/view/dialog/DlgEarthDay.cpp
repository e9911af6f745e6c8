/*
 * Fetches the artifact's picture first and only then lays out and opens the dialog, so show() can
 * answer an object whose trade button is still null. The constructor reads the price once; build()
 * writes it into the question and onTrade() sends the same number, so the question and the trade
 * agree. A refusal is shown through DlgOkay, and a finished trade closes the dialog.
 */
#include "view/dialog/DlgEarthDay.h"

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/artifacts/EarthDayTrade.h"
#include "data/artifacts/KartifactPower.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "view/dialog/DlgOkay.h"
#include "view/helpers/DisplayH.h"
#include "view/menu/ArtifactPictures.h"

namespace {
double s() { return AssetScale::scale(); }
}  // namespace

std::shared_ptr<DlgEarthDay> DlgEarthDay::show() {
    auto dlg = std::make_shared<DlgEarthDay>();
    std::weak_ptr<int> alive = dlg->_alive;
    ArtifactPictures::getImage(KartifactPower::Earth, AssetScale::Large, [dlg, alive](std::shared_ptr<plat::Image> picture) {
        if (!alive.expired()) dlg->build(std::move(picture));
    });
    return dlg;
}

DlgEarthDay::DlgEarthDay() : Dlg(-1, std::string(stTitle), true), _price(EarthDayTrade::price()) {}

void DlgEarthDay::build(std::shared_ptr<plat::Image> picture) {
    // _buttonTrade doubles as the mark of a finished build, so a second delivery of the picture
    // adds nothing again. A null picture only leaves the image out.
    if (!fBuilt() || _buttonTrade) return;
    if (picture) {
        picture->setName("artifact");
        DisplayH::scaleToSize(*picture, dxPanel() * 0.5, 500 / s());
        // The centring reads the picture's width, so it has to follow the scaling.
        addDob(picture, 30, static_cast<int>((dxPanel() - picture->width()) / 2));
    }
    auto question = DisplayH::makeTextFieldWrap(
        "Would you like to trade " + Kfont::formatInteger(_price) + " Lumber for this Artifact?", 70 / s(),
        dxPanel() - 2 * dx(), Kfont::KoriganBold);
    question->setName("earthDayPrice");
    addDob(question, 30);
    _buttonTrade = DisplayH::makeButton("Trade");
    _buttonTrade->setName("trade");
    addDob(_buttonTrade, 20, static_cast<int>((dxPanel() - _buttonTrade->width()) / 2));
    _buttonTrade->addEventListener(plat::events::kTriggered, [this](plat::Event&) { onTrade(); });
    updateHeight();
    showModal();
}

void DlgEarthDay::onTrade() {
    // A trade no longer offered (its day over while the dialog was open) only closes it.
    const CommandResult<> traded = EarthDayTrade::trade(_price);
    if (traded.fDone || !EarthDayTrade::fOffered()) close();
    else DlgOkay::show(traded.refusal);
}
