/*
 * Runs the charging show for the red button on top of DlgCharging. The constructor asks for the
 * large picture and passes it to setPicture if the dialog still stands. onPictureReady then
 * schedules the sound and tints the picture step by step towards colorCharged, and onClosed
 * releases the texture the constructor asked for.
 */
#include "view/dialog/DlgAnimateRedButton.h"

#include "assets/AssetScale.h"
#include "assets/Ksound.h"
#include "data/artifacts/ArtifactRedButton.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"
#include "view/menu/ArtifactPictures.h"

namespace {

constexpr DlgCharging::Timing kTiming{.secondsClose = 5,
                                      .cBob = 60,
                                      .factorBob = 0.8,
                                      .fBobSound = false,
                                      .cGem = 10,
                                      .secondsBetweenGems = 0.15};
constexpr double kSecondsSound = 1.5;
constexpr double kSecondsGolden = 4;

plat::Color mix(plat::Color from, plat::Color to, double p) {
    // Adding 0.5 rounds to the nearest whole value. Halfway from 0xFFFFFF to 0xFFDD00 gives 255,
    // 238 and 128, which is 0xFFEE80. p has to stay within 0 and 1, or a channel could spill into
    // its neighbour.
    auto channel = [p](int a, int b) { return static_cast<plat::Color>(a + (b - a) * p + 0.5); };
    return channel(plat::redOf(from), plat::redOf(to)) << 16 | channel(plat::greenOf(from), plat::greenOf(to)) << 8 |
           channel(plat::blueOf(from), plat::blueOf(to));
}

}  // namespace

std::shared_ptr<DlgAnimateRedButton> DlgAnimateRedButton::show(std::function<void()> callback) {
    auto dlg = std::make_shared<DlgAnimateRedButton>(std::move(callback));
    dlg->open();
    return dlg;
}

DlgAnimateRedButton::DlgAnimateRedButton(std::function<void()> callback) : DlgCharging(kTiming, std::move(callback)) {
    ArtifactPictures::getImage(ArtifactRedButton::RedButton, AssetScale::Large,
                               [this, alive = aliveToken()](std::shared_ptr<plat::Image> image) {
                                   if (!alive.expired()) setPicture(std::move(image));
                               });
}

void DlgAnimateRedButton::onPictureReady() {
    // Scheduled before the checks below, so the sound does not depend on having an image to tint.
    later(kSecondsSound, [] { Ksound::RedButton.play(); });
    auto image = std::dynamic_pointer_cast<plat::Image>(picture());
    plat::Juggler* j = juggler();
    if (!image || !j) return;
    // Shared by the tween's getter and setter, which both outlive this call.
    auto progress = std::make_shared<double>(0);
    auto golden = std::make_shared<plat::Tween>(kSecondsGolden);
    golden->animate([progress] { return *progress; },
                    [progress, weak = std::weak_ptr<plat::Image>(image)](double p) {
                        *progress = p;
                        // The tween holds the image weakly, so it neither keeps a removed picture
                        // alive nor touches one that is gone.
                        if (auto shown = weak.lock()) shown->setColor(mix(plat::colors::kWhite, colorCharged, p));
                    },
                    1);
    j->add(golden);
}

void DlgAnimateRedButton::onClosed() { ArtifactPictures::disposeTexture(ArtifactRedButton::RedButton, AssetScale::Large); }
