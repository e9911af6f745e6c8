/*
 * Delivers the build menus' pictures through callbacks, each made transparent and given its fade
 * just before it is handed over. A silhouette is a level's ordinary picture tinted black, while a
 * placed building is drawn by SpriteBuildingIncomplete.
 */
#include "view/menu/BuildablePictures.h"

#include <string>

#include "assets/AssetBlockFamily.h"
#include "assets/AssetHost.h"
#include "assets/AssetScale.h"
#include "data/building/Building.h"
#include "data/building/Kbuildable.h"
#include "view/helpers/DisplayH.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"
#include "view/building_ui/SpriteBuildingIncomplete.h"

namespace {

void fadeIn(const std::shared_ptr<plat::DisplayObject>& dob, double alpha) {
    dob->setAlpha(0);
    plat::Juggler* juggler = AssetHost::juggler();
    // Without a juggler nothing would advance the tween and the picture would stay invisible, so
    // it gets its final alpha at once.
    if (!juggler) {
        dob->setAlpha(alpha);
        return;
    }
    auto tween = std::make_shared<plat::Tween>(dob, BuildablePictures::secondsFade);
    tween->fadeTo(alpha);
    juggler->add(tween);
}

}  // namespace

namespace BuildablePictures {

AssetBlock& assetblock(const Kbuildable& kbuildable) {
    return AssetBlockFamily::forFolder(kbuildable.stfolder(), kbuildable.levelMax);
}

void getSilhouette(const Kbuildable& kbuildable, int level, const AssetScale& scale, Deliver deliver) {
    auto arrive = [deliver = std::move(deliver)](std::shared_ptr<plat::Image> image) {
        // A null picture ends here: deliver is not called, so its receiver never sees null from
        // this path.
        if (!image) return;
        image->setColor(0x000000);
        fadeIn(image, alphaSilhouette);
        deliver(std::move(image));
    };
    if (imageSource)
        imageSource(kbuildable, level, std::move(arrive));
    else
        assetblock(kbuildable).getImage(level, scale, false, std::move(arrive));
}

void getBuilding(Building& building, Deliver deliver) {
    SpriteBuildingIncomplete::create(building, AssetScale::Medium, [deliver = std::move(deliver)](SpriteBuildingIncomplete& picture) {
        auto shown = std::static_pointer_cast<SpriteBuildingIncomplete>(picture.shared_from_this());
        shown->setTouchable(false);
        fadeIn(shown, 1);
        deliver(shown);
    });
}

void fitCentred(plat::DisplayObject& dob, double maxWidth, double maxHeight, double x, double y) {
    DisplayH::scaleToSize(dob, maxWidth, maxHeight);
    // Measured in the parent's coordinates, so add dob to its parent first. With dob at x 10,
    // bounds from 10 to 50 and a target of 100, the new x is 10 + 100 - 30 = 80.
    const plat::Rect bounds = dob.getBounds(dob.parent() ? dob.parent() : &dob);
    dob.setPosition(dob.x() + x - (bounds.x + bounds.width / 2), dob.y() + y - (bounds.y + bounds.height / 2));
}

}  // namespace BuildablePictures
