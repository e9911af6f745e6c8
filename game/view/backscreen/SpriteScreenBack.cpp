/*
 * Swaps whole scene screens in and out of one shared layer and floats pop-ups over the picture
 * that was tapped. A factory method checks that the layer is free, builds its screen and hands it
 * to setScreen, which shows it at once or parks it in _rgpending until its "complete" event. Both
 * ways lead to show, which retires the old screen, and then to the caller's callback. Gains come
 * back from a screen through the function that popup() makes, and spotOnLayer gives them their
 * place.
 */
#include "view/backscreen/SpriteScreenBack.h"

#include <algorithm>

#include "app/AssetBlockIcons.h"
#include "app/MainUITester.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/building/BuildPhaseRefinery.h"
#include "data/building/Building.h"
#include "view/helpers/DisplayH.h"
#include "view/helpers/PopupManMine.h"
#include "view/helpers/StageHelper.h"
#include "platform/app/Engine.h"
#include "platform/core/RandomSource.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"
#include "view/backscreen/KspriteBackground.h"
#include "view/ScreenContext.h"
#include "view/backscreen/SpriteBackgroundBuildFinished.h"
#include "view/backscreen/SpriteBackgroundBuilding.h"
#include "view/backscreen/SpriteBackgroundCity.h"
#include "view/backscreen/SpriteBackgroundHarvest.h"
#include "view/backscreen/SpriteBackgroundLogo.h"
#include "view/backscreen/SpriteBackgroundMine.h"
#include "view/backscreen/SpriteBackgroundOn.h"
#include "view/backscreen/SpriteBackgroundRefinery.h"
#include "view/backscreen/SpriteClickable.h"
#include "view/dialog/DlgDob.h"
#include "view/dialog/PowerStoneHold.h"

namespace {

// Lengths in this file are divided by this value, so at a scale of 2 the cap of 1200 in spotOver
// comes to 600.
double S() { return AssetScale::scale(); }

plat::Juggler* juggler() { return MainUITester::engine ? &MainUITester::engine->juggler() : nullptr; }

}  // namespace

const std::shared_ptr<SpriteScreenBack>& SpriteScreenBack::inst() {
    static const auto layer = std::make_shared<SpriteScreenBack>();
    return layer;
}

void SpriteScreenBack::getIcon(const Kresource& kresource, IconCallback callback) {
    if (iconSource) {
        iconSource(kresource, std::move(callback));
        return;
    }
    AssetBlockIcons::current().getImage(kresource.iassetIcon(), AssetScale::Large, false,
                   [callback = std::move(callback)](std::shared_ptr<plat::Image> icon) { callback(std::move(icon)); });
}

// With no screen on show the answer is yes even while screens wait in _rgpending, so several first
// requests can be under way at once. With one on show both halves count, because setScreen clears
// fCallbackCalled while the old, fully loaded screen is still up.
bool SpriteScreenBack::fCurrentScreenLoaded() const {
    return !_spriteMain || (_spriteMain->fFullyLoaded() && fCallbackCalled);
}

SpriteBackground::PopupFunction SpriteScreenBack::popup() {
    return [](const Kresource& kresource, double valueAdd, plat::DisplayObjectContainer* spriteClickable) {
        inst()->popupMultiplier(kresource, valueAdd, spriteClickable);
    };
}

// The check comes before the screen is built, here and in the other factories, so a dropped
// request builds nothing and its callback is never called.
void SpriteScreenBack::addSpriteBackgroundLogo(const std::shared_ptr<ScreenContext>& context, Callback callback) {
    if (!fAcceptRequest()) return;
    setScreen(SpriteBackground::create<SpriteBackgroundLogo>(context), std::move(callback));
}

void SpriteScreenBack::addSpriteBackgroundHarvest(const std::shared_ptr<ScreenContext>& context, Kresource& kresource,
                                                  Callback callback) {
    if (!fAcceptRequest()) return;
    setScreen(SpriteBackground::create<SpriteBackgroundHarvest>(context, kresource, popup()), std::move(callback));
}

void SpriteScreenBack::addSpriteBackgroundMine(const std::shared_ptr<ScreenContext>& context, Mine& mine,
                                               bool fTouchable, Callback callback) {
    if (!fAcceptRequest()) return;
    setScreen(SpriteBackground::create<SpriteBackgroundMine>(context, mine, popup(), fTouchable), std::move(callback));
}

void SpriteScreenBack::addSpriteBackgroundCity(const std::shared_ptr<ScreenContext>& context, City& city,
                                               bool fAnimate, Callback callback) {
    if (!fAcceptRequest()) return;
    setScreen(SpriteBackground::create<SpriteBackgroundCity>(context, city, context->dyBottomBar(), popup()),
              std::move(callback), fAnimate);
}

void SpriteScreenBack::addSpriteBackgroundBuild(const std::shared_ptr<ScreenContext>& context, Building& building,
                                                double dy, Callback callback) {
    if (!fAcceptRequest()) return;
    setScreen(SpriteBackground::create<SpriteBackgroundBuilding>(context, building, popup(), dy), std::move(callback));
}

void SpriteScreenBack::addSpriteBackgroundBuildFinished(const std::shared_ptr<ScreenContext>& context,
                                                        Building& building, bool fAnimate, double dy,
                                                        Callback callback) {
    if (!fAcceptRequest()) return;
    // A building counts as a refinery by itself or through the build phase of its present level;
    // the cast gives null for another kind of phase and for no phase at all.
    const bool fRefinery =
        building.fRefinery() || dynamic_cast<const BuildPhaseRefinery*>(building.getBuildPhaseCurrent(building.level()));
    auto screen = fRefinery ? SpriteBackground::create<SpriteBackgroundRefinery>(context, building, popup(), dy)
                            : SpriteBackground::create<SpriteBackgroundBuildFinished>(context, building, popup(), dy);
    setScreen(std::move(screen), std::move(callback), fAnimate);
}

void SpriteScreenBack::setScreen(std::shared_ptr<SpriteBackground> screen, Callback callback, bool fAnimate) {
    // Cleared before anything can wait: until the callback sets it again, fCurrentScreenLoaded
    // turns new requests away if a screen is on show.
    fCallbackCalled = false;
    // Leaving a city never fades, whatever the caller asked.
    if (dynamic_cast<const SpriteBackgroundCity*>(_spriteMain.get())) fAnimate = false;
    // The power-stone countdown stands still while the scene is changing.
    auto hold = std::make_shared<PowerStoneHold>();
    if (screen->fBackgroundComplete()) {
        hold->release();
        show(screen, fAnimate);
        if (callback) callback();
        return;
    }
    // A slot shared by the timer, which fills it, and the listener, which reads it later; a plain
    // weak pointer would be copied into the listener while still empty.
    auto dlgLoading = std::make_shared<std::weak_ptr<DlgDob>>();
    std::shared_ptr<plat::DelayedCall> callLoading;
    if (plat::Juggler* j = juggler()) {
        callLoading = j->delayCall(secondsLoadingShown, [dlgLoading] {
            auto label = DisplayH::makeTextFieldSmall("Loading...", 130 / S(), Kfont::KoriganBold);
            auto dlg = std::make_shared<DlgDob>(label, StageHelper::getWidthDlg(), 330 / S(), true);
            dlg->showModal();
            *dlgLoading = dlg;
        });
    }
    // The listener stays alive through this pointer, captured in its own handler, so it needs no
    // member; the reset at the end of the handler breaks that circle.
    auto subComplete = std::make_shared<plat::ScopedListener>();
    // Weak, because the handler hangs on the screen's own event and would otherwise keep the
    // screen alive; _rgpending owns it during the wait.
    std::weak_ptr<SpriteBackground> weakScreen = screen;
    *subComplete = plat::ScopedListener(
        *screen, "complete",
        [this, weakScreen, subComplete, hold, dlgLoading, callLoading, fAnimate, callback](plat::Event&) {
            auto arrived = weakScreen.lock();
            if (auto dlg = dlgLoading->lock(); dlg && dlg->fShowingModal()) dlg->close();
            if (callLoading) callLoading->cancel();
            hold->release();
            show(arrived, fAnimate);
            if (callback) callback();
            subComplete->reset();
        });
    // Until its background arrives only the listener holds the new screen.
    _rgpending.push_back(std::move(screen));
}

// Makes the screen the current one and ends its wait, if it had one. With a fade, the new screen
// brightens on top during the first second, while the old one stays as it is beneath; the old one
// dims during the next second and is removed at second 2.
void SpriteScreenBack::show(const std::shared_ptr<SpriteBackground>& screen, bool fAnimate) {
    std::erase(_rgpending, screen);
    plat::Juggler* j = fAnimate ? juggler() : nullptr;
    if (auto old = std::exchange(_spriteMain, nullptr)) {
        if (j) {
            auto fade = std::make_shared<plat::Tween>(old, secondsFade);
            fade->setDelay(secondsFade).fadeTo(0).onComplete([old] { old->removeFromParent(true); });
            j->add(fade);
        } else {
            removeChild(old.get(), true);
        }
        // The flags tell the old screen what it does not share with the new one: the first
        // compares the two background objects by address, the second is the answer of
        // compareAssets turned round.
        const bool fSameAssets = old->compareAssets(*screen);
        old->cleanup(&old->kspriteBackground() != &screen->kspriteBackground(), !fSameAssets);
    }
    _spriteMain = screen;
    fHomeScreen = dynamic_cast<SpriteBackgroundLogo*>(screen.get()) != nullptr;
    if (j) {
        screen->setAlpha(0);
        auto fade = std::make_shared<plat::Tween>(screen, secondsFade);
        fade->fadeTo(1);
        j->add(fade);
    }
    addChild(screen);
}

void SpriteScreenBack::disableScreen() { setTouchable(false); }

void SpriteScreenBack::enableScreen() { setTouchable(true); }

// The random range is the widest child by the tallest child, each capped, less half the pop-up.
// With a child 1000 wide, below the cap, and a pop-up 200 wide, the x range is 1000 - 100 = 900,
// so the pop-up can pass the right side by up to half its width. Without children the spot is the
// picture's origin.
plat::Point SpriteScreenBack::spotOver(const plat::DisplayObjectContainer& spriteClickable, double dxObject,
                                       double dyObject) {
    double width = 0, height = 0;
    for (const auto& child : spriteClickable.children()) {
        width = std::max(width, std::min(child->width(), 1200 / S()));
        height = std::max(height, std::min(child->height(), 1600 / S()));
    }
    const double dx = std::max(0.0, width - dxObject / 2);
    const double dy = std::max(0.0, height - dyObject / 2);
    return {plat::CosmeticRandom::unit() * dx + spriteClickable.x() - spriteClickable.pivotX(),
            plat::CosmeticRandom::unit() * dy + spriteClickable.y() - spriteClickable.pivotY()};
}

// Moves the result of spotOver by the parent's position, or by nothing without a parent, and then
// clamps it. On a stage 800 wide, a pop-up 200 wide starts between 0 and 600.
plat::Point SpriteScreenBack::spotOnLayer(const plat::DisplayObjectContainer& spriteClickable, double dxObject,
                                          double dyObject) {
    const plat::Point spot = spotOver(spriteClickable, dxObject, dyObject);
    // The picture lies on its screen, which lies on this layer at the origin.
    const plat::DisplayObject* screen = spriteClickable.parent();
    // A pop-up stays whole on the stage, also over a figure that reaches past its edge.
    const double xMax = std::max(0.0, StageHelper::stageWidth() - dxObject);
    // std::clamp needs a lower bound no greater than the upper one, so a pop-up larger than the
    // stage gets the limit 0 and starts at the edge.
    const double yMax = std::max(0.0, StageHelper::stageHeight() - dyObject);
    return {std::clamp(spot.x + (screen ? screen->x() : 0), 0.0, xMax), std::clamp(spot.y + (screen ? screen->y() : 0), 0.0, yMax)};
}

void SpriteScreenBack::popupDob(const std::shared_ptr<plat::DisplayObject>& dob,
                                plat::DisplayObjectContainer* spriteClickable) {
    if (!spriteClickable || !dob) return;
    const plat::Point spot = spotOnLayer(*spriteClickable, dob->width(), dob->height());
    dob->setPosition(spot.x, spot.y - dob->height() / 2);
    dob->setTouchable(false);
    addChild(dob);
}

// The label is placed by the size of its text alone and starts to rise at once, while the icon may
// come later. When there is an icon to fetch, the text waits for it too, since it goes to the
// icon's right.
void SpriteScreenBack::popupMultiplier(const Kresource& kresource, double valueAdd,
                                       plat::DisplayObjectContainer* spriteClickable) {
    if (!spriteClickable) return;
    auto label = std::make_shared<plat::Sprite>();
    const plat::Color color = valueAdd < 0 ? 0xAC0000 : 0x000000;
    auto text = DisplayH::makeTextFieldScale("x " + Kfont::formatInteger(valueAdd, nullptr, true, true), 100 / S(),
                                             static_cast<int>(500 / S()), static_cast<int>(150 / S()),
                                             Kfont::KoriganBold, color);
    // Dark letters over a scene that may be sea or night read only with a light edge.
    DisplayH::addOutline(*text, 0xFFFFFF);
    const plat::Point spot = spotOnLayer(*spriteClickable, text->width(), text->height());
    label->setPosition(spot.x, spot.y);
    label->setTouchable(false);
    addChild(label);
    if (&kresource == &Kresource::None) {
        label->addChild(text);
    } else {
        std::weak_ptr<plat::Sprite> weakLabel = label;
        // The label is held weakly because a slow icon may arrive after the one-second rise has
        // removed the label; the icon is then dropped. The text is held strongly, as it has no
        // parent yet. A null icon leaves the text at x 0.
        IconCallback arrive = [weakLabel, text](std::shared_ptr<plat::DisplayObject> icon) {
            auto shown = weakLabel.lock();
            if (!shown || shown->isDisposed()) return;
            text->setX(icon ? icon->width() : 0);
            shown->addChild(text);
            if (icon) shown->addChild(icon);
        };
        getIcon(kresource, std::move(arrive));
    }
    if (plat::Juggler* j = juggler()) {
        auto rise = std::make_shared<plat::Tween>(label, 1, plat::transitions::easeInOut);
        rise->moveTo(label->x(), label->y() - (50 + plat::CosmeticRandom::unit() * 100) / S())
            .fadeTo(0)
            .onComplete([label] { label->removeFromParent(true); });
        j->add(rise);
    }
}

// Besides the scene this clears picture sources that belong to whole classes, so it reaches beyond
// this layer: whoever replaced them must set them again.
void SpriteScreenBack::reset() {
    removeChildren(0, -1, true);
    _spriteMain.reset();
    _rgpending.clear();
    SpriteBackground::backgroundSource = {};
    SpriteClickable::pictureSource = {};
    SpriteBackgroundOn::pictureSourceOn = {};
    SpriteBackgroundBuildFinished::pictureSource = {};
    iconSource = {};
    fCallbackCalled = true;
    fHomeScreen = false;
    setTouchable(true);
}
