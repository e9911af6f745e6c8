/*
 * Draws a level as a row of digit pictures over a progress bar and keeps it in step with an
 * experience resource. A change event schedules refresh() through the juggler; refresh() reads the
 * level and the percentage back from the click rules and redraws the digits only when the whole
 * level differs from the one last drawn. An infinite level replaces the digits with a text label.
 * Pictures come from SpriteTopbar::assetman, so that store must exist before a bar is constructed.
 * The info box is built by a free function that takes a title, a resource and a value callback, so
 * other bars can share it.
 */
#include "view/topbar/SpriteLevelbar.h"

#include <cmath>
#include <string>

#include "app/LangH.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/Player.h"
#include "helpers/ClickHelper.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "view/dialog/Dlg.h"
#include "view/topbar/SpriteTopbar.h"

namespace {

double s() { return AssetScale::scale(); }

}  // namespace

// The level must be finite, since it is cast to an integer; the cast drops any fraction. The scale
// goes back to 1 first so that width() below measures the new digits unsqueezed. With a frame of
// 400 and scale 1 the limit is 100: a row of 125 gets scaleX 0.8 and then x = 62 - 50 = 12.
void LevelDigits::set(AssetStore& assetman, double level, plat::Color color, double dxFrame, double scale) {
    removeChildren(0, -1, true);
    setScaleX(1);
    double x = 0;
    for (const char digit : std::to_string(static_cast<long long>(level))) {
        if (digit < '0' || digit > '9') continue;
        auto image = std::make_shared<plat::Image>(SpriteTopbar::texture(assetman, std::string(1, digit), "numbers_level"));
        image->setColor(color);
        // Only the position is rounded down; x keeps the exact sum, so rounding does not add up
        // over a long number.
        image->setX(std::floor(x));
        x += image->width();
        addChild(image);
    }
    const double dxMax = 0.25 * dxFrame * scale;
    if (width() > dxMax) setScaleX(dxMax / width());
    setX(dxFrame * 0.155 - width() / 2);
}

SpriteLevelbar::SpriteLevelbar(ClickHelper& clickhelper, plat::Color color)
    : SpriteProgbar(*SpriteTopbar::assetman, "Stamina_Bar", "Stamina_Bar_Fill", true, color),
      _clickhelper(&clickhelper),
      _color(color) {
    // The base class tints only the fill, so the frame gets its colour here.
    _imageMain->setColor(color);
    _imageMain->setScaleX(scale);
    _spriteLabelLevel = std::make_shared<LevelDigits>();
    _spriteLabelLevel->setY(0.18 * _imageMain->height());
    addChild(_spriteLabelLevel);
    // The delayed call may come after the bar has gone, so it holds a weak pointer.
    // shared_from_this() is reached only when an event fires, as it cannot work while the
    // constructor runs.
    _listenXP = plat::ScopedListener(clickhelper.kresourceXP().events(), plat::events::kChange, [this](plat::Event&) {
        plat::Juggler* juggler = AssetHost::juggler();
        if (!juggler) return;
        std::weak_ptr<SpriteLevelbar> weak = std::static_pointer_cast<SpriteLevelbar>(shared_from_this());
        juggler->delayCall(secondsRefreshDelay, [weak] {
            if (auto self = weak.lock()) self->refresh();
        });
    });
    // Forced, because a first level of 0 would equal the initial _levelCurrent and leave the
    // digits undrawn.
    refresh(true);
}

SpriteLevelbar::~SpriteLevelbar() = default;

void SpriteLevelbar::setLabelLevel(double level) {
    _spriteLabelLevel->set(*_assetman, level, _color, _imageMain->width(), scale);
    _levelCurrent = static_cast<int>(level);
}

// Infinity is dealt with before any cast to int, which could not represent it. While the label
// stands, further calls return at once and _levelCurrent keeps the last finite level.
void SpriteLevelbar::refresh(bool fForce) {
    const double level = _clickhelper->getLevel();
    if (std::isinf(level)) {
        if (_labelMax) return;
        _labelMax = DisplayH::makeTextFieldSmall(LS("topbar.max"), 64 / s(), Kfont::KoriganBoldBitmap, 0xFFFFFF);
        _labelMax->setName("level_max");
        _labelMax->setPosition(0.155 * _imageMain->width() - _labelMax->width() / 2, 20 / s());
        addChild(_labelMax);
        _spriteLabelLevel->removeChildren(0, -1, true);
        return;
    }
    // The digits were removed when the label came, so they must be redrawn even if the level is
    // the same as before, say 40 both times.
    if (_labelMax) {
        _labelMax->removeFromParent(true);
        _labelMax.reset();
        fForce = true;
    }
    if (fForce || static_cast<int>(level) != _levelCurrent) setLabelLevel(level);
    setPercentFill(_clickhelper->getPercentNextLevel());
}

std::shared_ptr<plat::Sprite> SpriteLevelbar::buildSpriteInfo() {
    ClickHelper* clickhelper = _clickhelper;
    // The callback captures the click rules and not the bar, so the box can go on updating without
    // the bar; the click rules must outlive the box. At level 4 it shows the experience held
    // against getExpForLevel(5).
    return buildLevelInfo(LS("topbar.click_xp"), clickhelper->kresourceXP(), [clickhelper] {
        const double level = clickhelper->getLevel();
        if (std::isinf(level)) return LS("topbar.max_level");
        const bool fNgp = Player::inst().fNewLevelSystem;
        return Kfont::formatInteger(std::round(clickhelper->kresourceXP().getValue()), nullptr, false, fNgp) + " / " +
               Kfont::formatInteger(std::round(clickhelper->getExpForLevel(static_cast<int>(level) + 1)), nullptr,
                                    false, fNgp);
    });
}

std::shared_ptr<plat::Sprite> buildLevelInfo(const std::string& title, Kresource& kresource,
                                             std::function<std::string()> value) {
    auto box = std::make_shared<plat::Sprite>();
    // Without a background texture the box still shows its two labels.
    if (auto texture = Dlg::textureBg()) {
        auto panel = std::make_shared<plat::Image>(texture);
        panel->setWidth(700 / s());
        panel->setHeight(200 / s());
        box->addChild(panel);
    }
    auto labelTitle = DisplayH::makeTextFieldSmall(title, 50 / s(), Kfont::KoriganBold);
    labelTitle->setPosition(60 / s(), 10 / s());
    box->addChild(labelTitle);
    auto labelValue = DisplayH::makeTextFieldScale(value(), 70 / s(), static_cast<int>(550 / s()),
                                                   static_cast<int>(70 / s()), Kfont::KoriganBitmap);
    labelValue->setName("bar_info_value");
    // Centres the 550 wide field in the 700 wide panel: at asset scale 1, x = 350 - 275 = 75.
    labelValue->setPosition(700 / s() / 2 - 550 / s() / 2, labelTitle->y() + labelTitle->height() + 10 / s());
    box->addChild(labelValue);
    // The box follows the experience while it is shown, and stops for good once it has gone.
    auto listen = std::make_shared<plat::ScopedListener>(kresource.events(), plat::events::kChange,
                                                         [weak = std::weak_ptr<plat::TextField>(labelValue), value](plat::Event&) {
                                                             if (auto label = weak.lock()) label->setText(value());
                                                         });
    // This handler holds the last reference to the listener once the function returns, which keeps
    // the value updating; the label is held weakly there.
    box->addEventListener(plat::events::kRemovedFromStage, [listen](plat::Event&) { listen->reset(); });
    return box;
}
