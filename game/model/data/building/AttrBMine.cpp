/*
 * Gives the player a new mine of a settled kind and size. The kind is fixed by kmineFor when the
 * benefit is built, and trigger makes a fresh Mine from it at each grant.
 */
#include "data/building/AttrBMine.h"

#include <stdexcept>

#include "data/Kfont.h"
#include "data/Kresource.h"
#include "data/Player.h"
#include "data/building/AttrCRes.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "helpers/Dispatcher.h"

namespace {
Kmine& kmineFor(Kresource& kresource) {
    if (&kresource == &Kresource::None) return Kmine::getRandom();
    Kmine* kmine = Kmine::fromKresource(kresource);
    if (!kmine) throw std::invalid_argument("No mine yields " + kresource.getName());
    return *kmine;
}
}  // namespace

AttrBMine::AttrBMine(Kresource& kresource, double valueIn) : kmine(kmineFor(kresource)), value(valueIn) {}

void AttrBMine::trigger() {
    Player::inst().keepMine(std::make_unique<Mine>(kmine, value));
    if (Dispatcher::hooks().playSound) Dispatcher::hooks().playSound("Vein_Found");
}

std::string AttrBMine::getStDescriptor() const {
    return kmine.nameDisplay() + " (" + Kfont::formatInteger(value) + ")";
}

std::shared_ptr<AttrB> AttrBMine::makeAttrBPlus(int iPlus) {
    // The private constructor takes the settled kind, so nothing is drawn again; std::make_shared
    // could not reach it, hence the plain new.
    return std::shared_ptr<AttrB>(new AttrBMine(kmine, AttrCRes::getValuePlus(value, iPlus)));
}
