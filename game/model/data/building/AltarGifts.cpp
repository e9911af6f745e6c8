/*
 * Collects waiting altars by the kind of their daily gift and merges those gifts into one list.
 * The inbox's list and the grant go through the same two steps, altarsOf and then giftsOfAltars,
 * so both follow the same merging rules. Nothing is kept between calls: each one reads the
 * player's altars anew.
 */
#include "data/building/AltarGifts.h"

#include <algorithm>

#include "data/Player.h"
#include "data/building/AttrBDaily.h"
#include "data/building/AttrBRes.h"
#include "data/building/AttrBStone.h"
#include "data/building/BuildPhase.h"
#include "data/building/Building.h"
#include "helpers/SaveHelper.h"

namespace {

// Needs altars that have a benefit in their current phase, as front() is not checked here;
// altarsOf lets no other altar through.
AltarGifts::RgAttrB giftsOfAltars(const std::vector<Building*>& altars) {
    AltarGifts::RgAttrB rgattrB;
    for (const Building* altar : altars) {
        const auto* daily = dynamic_cast<const AttrBDaily*>(altar->getPhaseCurrent().rgattrB.front().get());
        if (!daily || !daily->attrb()) continue;
        const std::shared_ptr<AttrB>& gift = daily->attrb();
        if (const auto* res = dynamic_cast<const AttrBRes*>(gift.get())) {
            auto same = std::find_if(rgattrB.begin(), rgattrB.end(), [res](const std::shared_ptr<AttrB>& listed) {
                const auto* other = dynamic_cast<const AttrBRes*>(listed.get());
                return other && &other->kresource == &res->kresource;
            });
            if (same != rgattrB.end()) {
                // The listed entry was made here, not taken from an altar, so a sum never changes
                // an altar's own gift. Gifts of 70 and 140 of one resource become a single new
                // gift of 210.
                const auto& listed = static_cast<const AttrBRes&>(**same);
                *same = std::make_shared<AttrBRes>(&listed.kresource, listed.value + res->value);
            } else {
                rgattrB.push_back(std::make_shared<AttrBRes>(&res->kresource, res->value));
            }
        } else if (const auto* stone = dynamic_cast<const AttrBStone*>(gift.get())) {
            auto same = std::find_if(rgattrB.begin(), rgattrB.end(), [](const std::shared_ptr<AttrB>& listed) {
                return dynamic_cast<const AttrBStone*>(listed.get()) != nullptr;
            });
            if (same != rgattrB.end()) static_cast<AttrBStone&>(**same).addValue();
            else rgattrB.push_back(std::make_shared<AttrBStone>(stone->kstone()));
        } else {
            // Other gifts are listed as the altar's own object, unmerged, so two equal multipliers
            // are triggered one after the other.
            rgattrB.push_back(gift);
        }
    }
    return rgattrB;
}

}  // namespace

std::vector<Building*> AltarGifts::altarsOf(KaltarGift gift) {
    std::vector<Building*> altars;
    for (Building* altar : Player::inst().getRgAltarNotCollected()) {
        const auto& rgattrB = altar->getPhaseCurrent().rgattrB;
        const AttrB* first = rgattrB.empty() ? nullptr : rgattrB.front().get();
        // A null first benefit fails each of these casts, so an altar without benefits belongs to
        // no kind.
        const bool fKind = gift == KaltarGift::Harvest      ? dynamic_cast<const AttrBDailyRandomHarvest*>(first) != nullptr
                           : gift == KaltarGift::Multiplier ? dynamic_cast<const AttrBDailyRandomMultiplier*>(first) != nullptr
                                                            : dynamic_cast<const AttrBDailyRandomStone*>(first) != nullptr;
        if (fKind) altars.push_back(altar);
    }
    return altars;
}

AltarGifts::RgAttrB AltarGifts::giftsOf(KaltarGift gift) { return giftsOfAltars(altarsOf(gift)); }

void AltarGifts::collect(KaltarGift gift) {
    // Taken once, so the altars marked below are the ones whose gifts are granted.
    const std::vector<Building*> altars = altarsOf(gift);
    for (const auto& attrb : giftsOfAltars(altars)) attrb->trigger();
    for (Building* altar : altars) altar->setAltarCollected();
    SaveHelper::save();
    SaveHelper::flush();
}
