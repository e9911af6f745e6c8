/*
 * Keeps a bar's fill in step with a resource pool and builds an info box for it on demand. The bar
 * listens to the pool for as long as it lives, while the box's first line listens only between its
 * arrival on the stage and its removal. Both hold the pool by plain pointer, so it must outlive
 * them.
 */
#include "view/SpriteStaminabar.h"

#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/KresourceConfined.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "view/dialog/Dlg.h"

namespace {

double S() { return AssetScale::scale(); }

std::string stLeft(const KresourceConfined& kresource) {
    return kresource.getStringLeft() + " / " + kresource.getStringTotal();
}

}  // namespace

// A null kresource selects CasinoStamina, so _kresource is never null afterwards.
SpriteStaminabar::SpriteStaminabar(AssetStore& assetman, KresourceConfined* kresource)
    : SpriteProgbar(assetman, "Level_bar", "Level_Bar_Fill", true), _kresource(kresource ? kresource : &KresourceConfined::CasinoStamina) {
    const auto update = [this](plat::Event&) { setPercentFill(_kresource->getPercentFull()); };
    _listenChange = plat::ScopedListener(_kresource->events(), "change", update);
    _listenTotalChange = plat::ScopedListener(_kresource->events(), KresourceConfined::stEventHarvestChange, update);
    // The listeners act only on later changes, so the present fill is set here.
    setPercentFill(_kresource->getPercentFull());
}

std::shared_ptr<plat::Sprite> SpriteStaminabar::buildSpriteInfo() {
    auto info = std::make_shared<plat::Sprite>();
    if (auto texture = Dlg::textureBg()) {
        auto panel = std::make_shared<plat::Image>(texture);
        panel->setWidth(600 / S());
        panel->setHeight(220 / S());
        // The panel reaches out past the texts to the left and above: at 600 by 220 it sits at
        // -120, -22. It is added first and so lies behind them.
        panel->setPosition(-0.2 * panel->width(), -0.1 * panel->height());
        info->addChild(panel);
    }
    auto label = DisplayH::makeTextFieldScale(stLeft(*_kresource), 70 / S(), static_cast<int>(550 / S()),
                                              static_cast<int>(70 / S()), Kfont::KoriganBitmap);
    info->addChild(label);
    auto regen = DisplayH::makeTextFieldSmall(_kresource->getStringRegen(), 60 / S(), Kfont::KoriganBitmap);
    regen->setY(1.1 * label->height());
    info->addChild(regen);

    // Only refills rewrite the box, and only while it is shown.
    auto listen = std::make_shared<plat::ScopedListener>();
    // The pool's listener reaches the label weakly, so it does not keep a dropped box alive.
    std::weak_ptr<plat::TextField> weakLabel = label;
    KresourceConfined* kresource = _kresource;
    label->addEventListener(plat::events::kAddedToStage, [listen, weakLabel, kresource](plat::Event&) {
        *listen = plat::ScopedListener(kresource->events(), KresourceConfined::stEventHarvestChange,
                                       [weakLabel, kresource](plat::Event&) {
                                           if (auto shown = weakLabel.lock()) shown->setText(stLeft(*kresource));
                                       });
    });
    label->addEventListener(plat::events::kRemovedFromStage, [listen](plat::Event&) { listen->reset(); });
    return info;
}
