/*
 * Runs a repeating countdown whose elapsed share fills the bar and whose end hands out a gem
 * stone. Each tick copies the time left into the player's dtickGem and redraws the bar; the finish
 * starts either a full period or a short retry. No countdown or label exists until show has run,
 * so writeLabel is reached only through it or the countdown's own callbacks.
 */
#include "view/SpriteGembar.h"

#include <cmath>

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/Gconst.h"
#include "data/Kfont.h"
#include "data/Player.h"
#include "data/ShopCommands.h"
#include "data/stones/Kstone.h"
#include "helpers/TimeLeft.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Image.h"
#include "platform/display/SurfaceFilters.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "view/dialog/DlgLabel.h"
#include "view/dialog/DlgPopupBottom.h"

namespace {

double S() { return AssetScale::scale(); }

double dtickFull() { return Gconst::dtickGemFull; }

// A full bar whose stone cannot be given yet asks again after this.
constexpr double dtickRetry = 1000;

}  // namespace

SpriteGembar::SpriteGembar(AssetStore& assetman, const std::shared_ptr<plat::DisplayObject>& imageGem)
    : SpriteProgbar(assetman, "Level_bar", "Level_Bar_Fill", true) {
    shortenFrame();
    for (plat::DisplayObject* dob :
         {static_cast<plat::DisplayObject*>(_imageMain.get()), static_cast<plat::DisplayObject*>(_imageFillCurrent.get())}) {
        dob->setScaleY(1.3);
        // The height already includes the 1.3 scale: a picture 100 high becomes 130 and moves up
        // by 13.
        dob->setY(dob->y() - dob->height() / 10);
    }
    // The tint goes onto a copy of the pixels, and the new texture keeps the old scale so the
    // frame's size holds.
    if (auto pixels = plat::copyPixels(*_imageMain->texture())) {
        plat::applyColorMatrix(*pixels, plat::ColorMatrix::tint(0x00FFFF, 1));
        _imageMain->setTexture(plat::Texture::fromSource(pixels, _imageMain->texture()->scale()));
    }
    if (imageGem) {
        addIconAtLeft(imageGem);
        imageGem->setY(-4 / S());
    }
    setPercentFill(0);
    if (!Player::inst().fFirstGemStone()) show(Player::inst().dtickGem);
    else setVisible(false);
}

SpriteGembar::~SpriteGembar() = default;

void SpriteGembar::show(double dtickGem) {
    if (std::isnan(dtickGem) || dtickGem == 0) {
        dtickGem = dtickFull();
        Player::inst().dtickGem = dtickGem;
    }
    setVisible(true);
    // Replacing the pointer destroys the countdown of an earlier show, so a second call does not
    // leave two running.
    _timeleft = std::make_unique<TimeLeft>(dtickGem, true, [this] { onSecond(); }, [this] { onFinish(); });
    if (!_labelTime) {
        _labelTime = DisplayH::makeTextFieldSmall("", 64 / S(), Kfont::KoriganBoldBitmap, 0x000000);
        _labelTime->setY(34 / S());
        addChild(_labelTime);
    }
    writeLabel();
}

void SpriteGembar::writeLabel() {
    setPercentFill((dtickFull() - _timeleft->dtick()) / dtickFull());
    _labelTime->setText(_timeleft->getStringShort());
    // Placed after the text is set, because centring on 70 % of the bar's width needs the new
    // text's width.
    _labelTime->setX(0.7 * width() - _labelTime->width() / 2);
}

void SpriteGembar::onSecond() {
    Player::inst().dtickGem = _timeleft->dtick();
    writeLabel();
}

void SpriteGembar::onFinish() {
    if (!ShopCommands::collectGemBar().fDone) {
        // The full period is not restarted, so the stone stays due and the grant is tried again
        // after one second.
        _timeleft->setDtick(dtickRetry, true);
        return;
    }
    _timeleft->setDtick(dtickFull(), true);
    if (Ksound* ksound = Ksound::fromName(KstoneOther::Gem.getKsound())) ksound->play();
    DlgPopupBottom::show(std::make_shared<DlgLabel>(LS("hud.gem_stone_got")));
}
