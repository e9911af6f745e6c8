/*
 * Shows the pool of KresourceConfined::InnCoin as a gold fill and, once the coin's icon has come,
 * a text box above it. The constructor recolours the fill, subscribes and draws the first state;
 * create adds the request for the icon, and onIcon then moves the parts and adds the box. Both
 * pool events end in update, which reads the pool afresh. Until the box exists only the fill
 * follows the pool.
 */
#include "view/SpriteCoinbar.h"

#include "app/LangH.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "view/helpers/DisplayH.h"
#include "helpers/TimeLeft.h"
#include "platform/display/Image.h"
#include "platform/display/SurfaceFilters.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "view/ResourceIcon.h"
#include "view/dialog/Dlg.h"

namespace {

double S() { return AssetScale::scale(); }

KresourceConfined& inn() { return KresourceConfined::InnCoin; }

}  // namespace

SpriteCoinbar::SpriteCoinbar(AssetStore& assetman) : SpriteProgbar(assetman, "Level_bar", "Level_Bar_Fill", false) {
    setTouchable(false);
    // The recolouring works on copied pixels; if there are none, the fill keeps its original
    // picture.
    auto pixels = plat::copyPixels(*_imageFillCurrent->texture());
    if (pixels) {
        plat::applyColorMatrix(*pixels,
                               plat::ColorMatrix::brightness(0.1).after(plat::ColorMatrix::tint(0xFFD700, 1)));
        // The old texture's scale is passed on so that the new fill keeps its size.
        _imageFillCurrent->setTexture(plat::Texture::fromSource(pixels, _imageFillCurrent->texture()->scale()));
    }
    shortenFrame();
    _listenChange = plat::ScopedListener(inn().events(), "change", [this](plat::Event&) { update(); });
    _listenTotalChange = plat::ScopedListener(inn().events(), KresourceConfined::stEventHarvestChange,
                                              [this](plat::Event&) { update(); });
    // The events tell only of later changes, so the present state is drawn here.
    update();
}

std::shared_ptr<SpriteCoinbar> SpriteCoinbar::create(AssetStore& assetman) {
    auto bar = std::make_shared<SpriteCoinbar>(assetman);
    // A weak pointer needs a shared owner, which does not exist yet inside the constructor; hence
    // the request is made here.
    std::weak_ptr<SpriteCoinbar> weak = bar;
    ResourceIcon::get(KresourceRefined::Coin, true, [weak](std::shared_ptr<plat::Image> icon) {
        auto self = weak.lock();
        if (self && !self->isDisposed() && icon) self->onIcon(icon);
    });
    return bar;
}

void SpriteCoinbar::onIcon(const std::shared_ptr<plat::DisplayObject>& icon) {
    addIconAtLeft(icon);
    const double dxIcon = icon->width();
    // The whole bar moves right by the icon's width and its parts by a third more: an icon 60 wide
    // shifts them 80 in all. The box is added afterwards and gets only the first shift.
    setX(x() + dxIcon);
    for (plat::DisplayObject* dob : {icon.get(), static_cast<plat::DisplayObject*>(_imageFillCurrent.get()),
                                     static_cast<plat::DisplayObject*>(_imageMain.get())})
        dob->setX(dob->x() + dxIcon / 3);
    auto info = buildSpriteInfo();
    info->setPosition(0, -_imageMain->height() - 140 / S());
    addChild(info);
}

std::string SpriteCoinbar::stInfo() {
    std::string st = Kfont::formatInteger(inn().getValueCanHarvest()) + " / " +
                     Kfont::formatInteger(inn().getValueCanHarvestTotal()) + " \n";
    const TimeLeft timeleft(inn().getDtickUntilFull());
    // With 120 of 500 in the pool the first line reads "120 / 500"; the second gives the time
    // left, or the full message at one tick or less.
    if (timeleft.dtick() > 1) return st + LS("hud.full_in") + " " + timeleft.getStringShort();
    return st + LS("hud.inns_full");
}

std::shared_ptr<plat::Sprite> SpriteCoinbar::buildSpriteInfo() {
    auto info = std::make_shared<plat::Sprite>();
    const double dxPanel = 700 / S();
    // Added first so that it lies behind the text; without the texture the text stands alone.
    if (auto texture = Dlg::textureBg()) {
        auto panel = std::make_shared<plat::Image>(texture);
        panel->setWidth(dxPanel);
        panel->setHeight(300 / S());
        info->addChild(panel);
    }
    auto title = DisplayH::makeTextFieldSmall(LS("resource.inn_coins"), 50 / S(), Kfont::KoriganBold);
    title->setPosition(60 / S(), 10 / S());
    info->addChild(title);
    _labelInfo = DisplayH::makeTextFieldScale(stInfo(), 70 / S(), static_cast<int>(550 / S()),
                                              static_cast<int>(170 / S()), Kfont::KoriganBitmap);
    _labelInfo->setHAlign(plat::HAlign::Left);
    _labelInfo->setVAlign(plat::VAlign::Top);
    _labelInfo->setPosition((dxPanel - _labelInfo->width()) / 2, title->y() + title->height() + 10 / S());
    // Listens on the label rather than the bar, so taking away just the box also ends the updates.
    _labelInfo->addEventListener(plat::events::kRemovedFromStage, [this](plat::Event&) {
        _listenChange.reset();
        _listenTotalChange.reset();
    });
    info->addChild(_labelInfo);
    return info;
}

void SpriteCoinbar::update() {
    const double total = inn().getValueCanHarvestTotal();
    // An empty total would divide by zero and counts as an empty bar; 30 of 120 fills 0.25.
    setPercentFill(total > 0 ? inn().getValueCanHarvest() / total : 0);
    if (_labelInfo) _labelInfo->setText(stInfo());
}
