/*
 * Fetches resource icons through get(), which uses the replaceable source when one is set and the
 * icon block otherwise; box() fills its placeholder the same way.
 */
#include "view/ResourceIcon.h"

#include "app/AssetBlockIcons.h"
#include "assets/AssetScale.h"
#include "data/Kresource.h"
#include "platform/display/Image.h"
#include "view/helpers/PictureBox.h"

void ResourceIcon::get(const Kresource& kresource, bool fOn, Callback callback) {
    if (source) {
        source(kresource, fOn, std::move(callback));
        return;
    }
    AssetBlockIcons::current().getImage(kresource.iassetIcon(), AssetScale::Large, fOn, std::move(callback));
}

std::shared_ptr<plat::Sprite> ResourceIcon::box(const Kresource& kresource, double dx) {
    auto box = std::make_shared<PictureBox>(dx);
    // Weak, so an icon arriving after the box has gone is dropped.
    std::weak_ptr<PictureBox> weakBox = box;
    get(kresource, false, [weakBox](std::shared_ptr<plat::Image> icon) {
        if (auto shown = weakBox.lock()) shown->take(icon);
    });
    return box;
}
