/*
 * Stacks the resource's icon under an egg, then burns the egg away and fades the label in. The
 * constructor lays everything out; show() then sets the height, opens the dialog and calls
 * hatch(), which needs the label and egg already in place. The icon may arrive at any point of
 * this, even after the egg has burnt.
 */
#include "view/special/halloween/DlgSurpriseEgg.h"

#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "assets/AssetStore.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/treasure/LootPicture.h"
#include "platform/app/Engine.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Transitions.h"
#include "platform/display/TextField.h"
#include "special/Kspecialevent.h"
#include "view/effects/BurningEffect.h"
#include "view/effects/LootFloat.h"
#include "view/helpers/DisplayH.h"

namespace {

double s() { return AssetScale::scale(); }

constexpr double scaleEgg = 1.5;
constexpr double scaleIcon = 1.3;
constexpr double secondsFade = 0.75;
constexpr double flameFactor = 10;
constexpr double dyPicture = 420;

}  // namespace

std::shared_ptr<DlgSurpriseEgg> DlgSurpriseEgg::show(const Kresource& kresource) {
    auto dlg = std::make_shared<DlgSurpriseEgg>(kresource);
    dlg->updateHeight();
    dlg->showModal();
    dlg->hatch();
    return dlg;
}

DlgSurpriseEgg::DlgSurpriseEgg(const Kresource& kresource) : Dlg(-1, std::nullopt, true) {
    // Without a built panel no label is made, and hatch() stops at the missing label.
    if (!fBuilt()) return;
    // Egg and icon share this centre, so the icon appears where the egg was. At scale 1 it lies
    // 210 below dyHeightTextField, and the label starts at 460.
    const double yCentre = dyHeightTextField + dyPicture / 2 / s();
    // The callback holds a plain this, as no shared_ptr owns the dialog during construction. The
    // weak pointer to _alive stands in for it: once that has expired, this must not be touched.
    LootFloat::buildDob(LootPicture::resourceIcon(kresource, false), kresource.getNameDisplay(),
                        [this, yCentre, alive = std::weak_ptr<int>(_alive)](std::shared_ptr<plat::DisplayObject> icon) {
                            if (!icon || alive.expired()) return;
                            icon->setName("eggResource");
                            icon->setScale(scaleIcon);
                            icon->setPosition((dxPanel() - icon->width()) / 2, yCentre - icon->height() / 2);
                            // Index 0 keeps the icon under the egg, whether it arrives before or
                            // after the egg is added.
                            addChildAt(icon, 0);
                        });
    const Kspecialevent* event = Kspecialevent::current;
    // With no current event, no asset store or no egg picture, the dialog goes without the egg and
    // shows icon and label only.
    if (auto texture = event && event->assetmanUI ? event->assetmanUI->getTexture("egg") : nullptr) {
        _imageEgg = std::make_shared<plat::Image>(texture);
        _imageEgg->setName("eggHatching");
        _imageEgg->setScale(scaleEgg);
        _imageEgg->setPosition((dxPanel() - _imageEgg->width()) / 2, yCentre - _imageEgg->height() / 2);
        addChild(_imageEgg);
    }
    _labelFound = DisplayH::makeTextFieldSmall(stFound + kresource.getNameDisplay(), 80 / s(), Kfont::KoriganBold);
    _labelFound->setName("eggFound");
    _labelFound->setPosition((dxPanel() - _labelFound->width()) / 2, dyHeightTextField + (dyPicture + 40) / s());
    addChild(_labelFound);
}

// Without an engine nothing is animated: the label stays fully visible and the egg stays whole.
void DlgSurpriseEgg::hatch() {
    if (!_labelFound || !MainUITester::engine) return;
    plat::Juggler& juggler = MainUITester::engine->juggler();
    _labelFound->setAlpha(0);
    // secondsFade is both the delay and the length, so the label starts to appear at 0.75 seconds
    // and is full at 1.5.
    juggler.tween(_labelFound, secondsFade, {{plat::TweenProperty::Alpha, 1}}, {.delay = secondsFade});
    if (!_imageEgg) return;
    // Measured before the exchange below empties _imageEgg. The bounds are in the egg's own
    // coordinates: 200 by 300 from the origin gives the centre 100, 150.
    const plat::Rect local = _imageEgg->getBounds(_imageEgg.get());
    juggler.add(BurningEffect::create(std::exchange(_imageEgg, nullptr), local.x + local.width / 2,
                                      local.y + local.height / 2, flameFactor));
}
