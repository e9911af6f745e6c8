/*
 * Collects the day's gift and shows it as a row of picture and label under the mascot's lines.
 * collectAndShow() gives the gift first and opens the dialog only for a positive count, while
 * show() gives nothing and only displays. The picture arrives through a callback, into room that
 * initAfter() has already set aside.
 */
#include "view/special/halloween/DlgMoonCookie.h"

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "platform/display/TextField.h"
#include "special/halloween/MoonCookieGift.h"
#include "special/halloween/SpecialDataHalloween.h"
#include "view/effects/StonePicture.h"
#include "view/helpers/DisplayH.h"

namespace {
double s() { return AssetScale::scale(); }
constexpr double kSizePicture = 120;
constexpr double kSizeLabel = 60;
}  // namespace

const std::vector<std::string>& DlgMoonCookie::lines() {
    static const std::vector<std::string> rgst{
        "I made this for you, just to show how you how much I cared about you murdering all these monsters.",
        "Come back tomorrow and I'll bake you another!"};
    return rgst;
}

std::shared_ptr<DlgMoonCookie> DlgMoonCookie::collectAndShow(SpecialDataHalloween& specialdata,
                                                             SpecialPlayerHalloween& specialplayer) {
    const int cCookie = MoonCookieGift::collect(specialdata, specialplayer);
    if (cCookie <= 0) return nullptr;
    return show(specialdata.kstoneFullMoon, cCookie);
}

std::shared_ptr<DlgMoonCookie> DlgMoonCookie::show(const Kstone& kstoneCookie, int cCookie) {
    auto dlg = std::make_shared<DlgMoonCookie>(kstoneCookie, cCookie);
    dlg->start();
    return dlg;
}

// The stone is kept by reference and must outlive the dialog.
DlgMoonCookie::DlgMoonCookie(const Kstone& kstoneCookie, int cCookie)
    : DlgSpecialEvent(lines(), Options{.percentDelay = 1, .fClose = true}), _kstoneCookie(kstoneCookie),
      _cCookie(cCookie) {
    setName("moonCookie");
}

void DlgMoonCookie::initAfter() {
    const double size = kSizePicture / s();
    _labelGift = DisplayH::makeTextFieldSmall("+" + std::to_string(_cCookie) + " Moon Cookie!", kSizeLabel / s(),
                                              Kfont::KoriganBold);
    _labelGift->setName("giftLabel");
    // Centres picture, gap and label as one row: at scale 1 with a label 300 wide the row is 120 +
    // 20 + 300 = 440, so it starts 220 left of centerX and the label 140 further right.
    const double xRow = centerX - (size + 20 / s() + _labelGift->width()) / 2;
    _labelGift->setPosition(xRow + size + 20 / s(), dyCurrent + (size - _labelGift->height()) / 2);
    addChild(_labelGift);
    std::weak_ptr<DlgMoonCookie> weak = std::static_pointer_cast<DlgMoonCookie>(shared_from_this());
    // y is captured as a copy because dyCurrent moves on below, possibly before the picture
    // arrives; reading the member then would put the picture under its row.
    getStonePictureStill(_kstoneCookie, [weak, xRow, y = dyCurrent, size](std::shared_ptr<plat::DisplayObject> picture) {
        auto self = weak.lock();
        if (!self || !picture || self->isDisposed()) return;
        picture->setName("cookiePicture");
        // The smaller ratio fits the picture into the square without distorting it: 240 by 120 in
        // a square of 120 is scaled by 0.5 to 120 by 60. An empty picture is left unscaled, which
        // avoids dividing by zero.
        if (picture->width() > 0 && picture->height() > 0)
            picture->setScale(std::min(size / picture->width(), size / picture->height()));
        picture->setPosition(xRow, y);
        self->addChild(picture);
    });
    // The row's height is added whether or not the picture has come, so the dialog does not change
    // size when it does.
    dyCurrent += size;
    updateHeight();
}
