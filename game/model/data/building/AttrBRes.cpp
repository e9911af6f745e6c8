/*
 * Adds an amount of one resource to its stock and makes copies whose amount comes from
 * AttrCRes::getValuePlus.
 */
#include "data/building/AttrBRes.h"

#include <stdexcept>

#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/building/AttrCRes.h"

namespace {
// Runs in the initialiser list, since the reference member must be bound to a real object before
// the constructor body starts.
Kresource& required(Kresource* kresource) {
    if (!kresource) throw std::invalid_argument("No resource");
    return *kresource;
}
}  // namespace

AttrBRes::AttrBRes(Kresource* kresourceIn, double valueIn) : kresource(required(kresourceIn)), value(valueIn) {}

void AttrBRes::trigger() { kresource.addValueDirect(value); }

std::shared_ptr<AttrB> AttrBRes::makeAttrBPlus(int iPlus) {
    return std::make_shared<AttrBRes>(&kresource, AttrCRes::getValuePlus(value, iPlus));
}

std::string AttrBRes::getStDescriptor() const { return Kfont::formatInteger(value) + " " + kresource.getNameDisplay(); }
