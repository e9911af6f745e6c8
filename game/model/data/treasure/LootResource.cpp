#include "data/treasure/LootResource.h"

#include "data/Kfont.h"
#include "data/Kresource.h"

namespace {

// A table name that is no resource kind grants nothing rather than failing the whole reveal.
Kresource* kresourceOf(const ResVal& resval) { return Kresource::fromName(resval.stkresource); }

}  // namespace

void LootResource::collect() {
    if (Kresource* kresource = kresourceOf(resval)) kresource->addValueDirect(resval.value);
}

std::string LootResource::getName() const {
    const Kresource* kresource = kresourceOf(resval);
    return Kfont::formatInteger(resval.value) + " " + (kresource ? kresource->getName() : resval.stkresource);
}

void LootResource::getDob(const PictureCallback& callback) const {
    callback(LootPicture::resourceLabel(kresourceOf(resval), resval.value));
}
