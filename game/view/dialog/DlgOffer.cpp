/*
 * Gives offer dialogs their building blocks: text lines, a picture, one or two buttons and a live
 * countdown. Buttons are placed at the height reached so far, so lines and picture have to be
 * added before them. Answers that arrive later, from the picture, the purchase or the timer, check
 * a weak reference before touching the display.
 */
#include "view/dialog/DlgOffer.h"

#include <algorithm>
#include <utility>

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/stones/Kstone.h"
#include "helpers/TimeLeft.h"
#include "helpers/TimerGlobalSeconds.h"
#include "platform/display/Button.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/effects/StonePicture.h"
#include "view/helpers/DisplayH.h"

namespace {

double S() { return AssetScale::scale(); }

}  // namespace

DlgOffer::DlgOffer(const std::string& stmessage, bool fClose) : Dlg(-1, stmessage, fClose) {}

std::shared_ptr<plat::TextField> DlgOffer::addLine(const std::string& text, const std::string& name, bool fBold) {
    auto line = DisplayH::makeTextFieldWrap(text, (fBold ? 80 : 60) / S(), dxPanel() - 2 * dx(),
                                            fBold ? Kfont::KoriganBold : Kfont::Korigan);
    line->setName(name);
    addDob(line, 20);
    return line;
}

void DlgOffer::addGemPicture() {
    // A slot of the picture's size, so the buttons below stand where they will stay.
    const double dxyPicture = 120 / S();
    auto slot = std::make_shared<plat::Sprite>();
    slot->setName("offerPicture");
    slot->setTouchable(false);
    // Invisible, but it gives the empty slot its size until the picture arrives.
    auto spacer = std::make_shared<plat::Quad>(dxyPicture, dxyPicture);
    spacer->setAlpha(0);
    slot->addChild(spacer);
    addDob(slot, 20, static_cast<int>((dxPanel() - dxyPicture) / 2));
    std::weak_ptr<plat::Sprite> held = slot;
    getStonePictureStill(KstoneOther::Gem, [held, dxyPicture](std::shared_ptr<plat::DisplayObject> dob) {
        const auto shown = held.lock();
        if (!shown || !dob) return;
        // Scales to the slot's height from the current scale: 240 tall at scale 2 with a 120 slot
        // gives scale 1. A zero height is skipped to avoid dividing by it.
        if (dob->height() > 0) dob->setScale(dob->scaleX() * dxyPicture / dob->height());
        // Moves the picture's top left corner to the slot's origin, wherever its own origin lies:
        // bounds.x of -50 at scale 0.5 gives x = 25.
        const auto bounds = dob->getBounds(dob.get());
        dob->setPosition(-bounds.x * dob->scaleX(), -bounds.y * dob->scaleY());
        shown->addChild(dob);
    });
}

void DlgOffer::addButtons(Offer offer, std::optional<std::string> stNo, std::function<void()> answered) {
    // The purchase may answer after the dialog is gone; the token is tested first, so this is not
    // used once it has expired.
    std::weak_ptr<int> alive = _alive;
    addButtons("Buy Now!", [this, alive, offer] {
        Offers::buy(offer, [this, alive] {
            if (!alive.expired() && fShowingModal()) close();
        });
    }, std::move(stNo), std::move(answered));
    // The general overload stored the button as _buttonYes; it is moved so that an offer for money
    // fills _buttonBuy and leaves _buttonYes null.
    _buttonBuy = std::exchange(_buttonYes, nullptr);
    _buttonBuy->setName("offerBuy");
}

void DlgOffer::addButtons(const std::string& stYes, std::function<void()> yes, std::optional<std::string> stNo,
                          std::function<void()> answered) {
    const auto place = [this](const std::string& caption, double dxCentre, double y) {
        auto button = DisplayH::makeButton(caption);
        button->setPosition(dxCentre - button->width() / 2, y);
        addChild(button);
        return button;
    };
    // Read once before either button is added, so both stand on the same row.
    const double y = getHeightTrue() - 20 / S();
    // On a 900 wide panel two buttons centre at 300 and 600, a single one at 450.
    _buttonYes = place(stYes, stNo ? dxPanel() / 3 : dxPanel() / 2, y);
    _buttonYes->setName("offerYes");
    _buttonYes->addEventListener(plat::events::kTriggered, [this, yes = std::move(yes), answered](plat::Event&) {
        // Keeps the dialog, and with it this running handler, alive when yes closes it and drops
        // the last other owner.
        auto keep = shared_from_this();
        if (answered) answered();
        yes();
    });
    if (stNo) {
        _buttonNo = place(*stNo, dxPanel() * 2 / 3, y);
        _buttonNo->setName("offerNo");
        _buttonNo->addEventListener(plat::events::kTriggered, [this, answered](plat::Event&) {
            auto keep = shared_from_this();
            if (answered) answered();
            close();
        });
    }
    updateHeight();
}

void DlgOffer::addCountdown(std::function<double()> dtickLeft) {
    // Clamped, so a deadline already passed shows as zero time left rather than a negative one.
    const auto text = [dtickLeft] { return "Ends In: " + TimeLeft(std::max(0.0, dtickLeft())).getStringShort(); };
    auto line = addLine(text(), "offerEndsIn");
    std::weak_ptr<plat::TextField> held = line;
    // The listener holds the line weakly, so a tick after the line is gone does nothing.
    _countdown = TimerGlobalSeconds::addEventListener([held, text] {
        if (auto shown = held.lock()) shown->setText(text());
    });
}

void DlgOffer::show() {
    updateHeight();
    showModal();
}
