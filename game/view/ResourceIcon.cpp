#include "view/ResourceIcon.h"

#include "app/AssetBlockIcons.h"
#include "assets/AssetScale.h"
#include "data/Kresource.h"
#include "platform/display/Image.h"

void ResourceIcon::get(const Kresource& kresource, bool fOn, Callback callback) {
    if (source) {
        source(kresource, fOn, std::move(callback));
        return;
    }
    AssetBlockIcons::base().getImage(kresource.iassetIcon(), AssetScale::Large, fOn, std::move(callback));
}
