/*
 * Hands the player a number of stones of one kind, with that kind's sound if it names one and a
 * sound hook is set, and supplies the text and picture of the gift.
 */
#include "data/building/AttrBStone.h"

#include "data/Player.h"
#include "data/stones/Kstone.h"
#include "helpers/Dispatcher.h"

void AttrBStone::trigger() {
    if (!_kstone.getKsound().empty() && Dispatcher::hooks().playSound) Dispatcher::hooks().playSound(_kstone.getKsound());
    Player::inst().addStone(_kstone, _c);
}

std::shared_ptr<AttrB> AttrBStone::makeAttrBPlus(int iPlus) {
    // Null makes BuildPhase::rgattrBPlus leave the benefit out; up to plus 4 the copies share this
    // object, so a later addValue shows in them too.
    if (iPlus > 4) return nullptr;
    return shared_from_this();
}

std::string AttrBStone::getStDescriptor() const {
    if (_c == 1) return _kstone.name();
    return std::to_string(_c) + " " + _kstone.name() + "s";
}

std::optional<LootPicture> AttrBStone::getIcon() const {
    std::optional<LootPicture> picture;
    // If the kind never calls back, the picture stays empty.
    _kstone.getDob([&picture](const LootPicture& described) { picture = described; });
    return picture;
}
