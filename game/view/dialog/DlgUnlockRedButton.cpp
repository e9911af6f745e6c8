/*
 * Builds the red button's charge label over the artifact picture and keeps its text current.
 * addListenerDob() creates the label, subscribes to the countdown and wires the tap. From then on
 * each change event of the countdown runs updateCharge(), which takes its text from textCharge().
 * close() undoes the subscription before the base class closes the dialog.
 */
#include "view/dialog/DlgUnlockRedButton.h"

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/artifacts/ArtifactRedButton.h"
#include "helpers/TimeLeft.h"
#include "platform/display/TextField.h"
#include "platform/input/Touch.h"
#include "view/dialog/DlgHolidayList.h"
#include "view/helpers/DisplayH.h"

namespace {

double S() { return AssetScale::scale(); }

}  // namespace

std::shared_ptr<DlgUnlockRedButton> DlgUnlockRedButton::show(bool fNew) {
    auto dlg = std::make_shared<DlgUnlockRedButton>(fNew);
    // Called on the finished object, so virtual calls made from load() reach this class's
    // overrides, which they would not do from a base constructor.
    dlg->load();
    return dlg;
}

DlgUnlockRedButton::DlgUnlockRedButton(bool fNew) : DlgUnlockArtifact(ArtifactRedButton::RedButton, fNew) {}

// Defaulted here and not in the header, because the unique_ptr needs the full TimeLeft type to
// delete it and the header only declares that class.
DlgUnlockRedButton::~DlgUnlockRedButton() = default;

std::string DlgUnlockRedButton::textCharge(const TimeLeft* timeleft) {
    // The charge is asked first, so timeleft matters only while the button is not ready; null then
    // leaves the second line empty.
    if (ArtifactRedButton::RedButton.fCanUse()) return "CHARGED";
    return "Ready In:\n" + (timeleft ? timeleft->getStringShort() : std::string());
}

void DlgUnlockRedButton::addListenerDob(const std::shared_ptr<plat::DisplayObject>& picture) {
    const double dxLabel = 0.8 * picture->width();
    _labelCharge = DisplayH::makeTextFieldScale(textCharge(nullptr), 80 / S(), static_cast<int>(dxLabel),
                                                static_cast<int>(picture->height() / 2), Kfont::KoriganBold, 0xFFFFFF);
    _labelCharge->setName("redButtonCharge");
    _labelCharge->setTouchable(false);
    // Centres the label across the picture: with x 100 and width 200 the label is 160 wide and
    // starts at 120. Its middle lies 70/S above the picture's middle.
    _labelCharge->setPosition(picture->x() + (picture->width() - dxLabel) / 2,
                              picture->y() + picture->height() / 2 - 70 / S() - _labelCharge->height() / 2);
    addChild(_labelCharge);
    _timeleft = ArtifactRedButton::RedButton.getTimeLeft();
    // The listener holds a bare this, so it is kept in a ScopedListener member that close() can
    // empty.
    if (_timeleft)
        _listenCountdown = plat::ScopedListener(_timeleft->events(), plat::events::kChange, [this](plat::Event&) { updateCharge(); });
    updateCharge();

    std::weak_ptr<int> alive = this->alive();
    // The token is tested before any member is used, since the picture may outlive the dialog. The
    // picture is captured as a plain pointer, because a shared one held by its own listener would
    // keep it alive for good.
    picture->addEventListener(plat::events::kTouch, [this, alive, picture = picture.get()](plat::Event& event) {
        auto* touchEvent = dynamic_cast<plat::TouchEvent*>(&event);
        if (alive.expired() || !touchEvent || !touchEvent->getTouch(*picture, plat::TouchPhase::Ended)) return;
        if (!ArtifactRedButton::RedButton.fCanUse()) return;
        // The list calls back later, when this dialog may already be gone, so the token is tested
        // again.
        DlgHolidayList::show([this, alive] {
            if (!alive.expired()) close();
        });
    });
}

void DlgUnlockRedButton::updateCharge() {
    if (_labelCharge) _labelCharge->setText(textCharge(_timeleft.get()));
}

void DlgUnlockRedButton::close() {
    // The listener goes first, so that nothing the countdown does while it is destroyed can reach
    // updateCharge().
    _listenCountdown = {};
    if (_timeleft) _timeleft->destroy();
    DlgUnlockArtifact::close();
}
