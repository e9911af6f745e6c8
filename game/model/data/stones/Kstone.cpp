/*
 * Keeps the lists of stone kinds, draws random kinds from them and handles the use of a single
 * stone. Constructors enter each kind into the registry, and KstoneOther adds its own to a second
 * list. Random draws pick a family first and then call getRandom with that family's list, which is
 * recognised by its address. Counts live in Player, so collect, useOne and the trade limit all go
 * through it.
 */
#include "data/stones/Kstone.h"

#include <algorithm>
#include <stdexcept>

#include "app/LangH.h"
#include "data/Kability.h"
#include "data/Player.h"
#include "data/stones/KstonePower.h"
#include "data/stones/KstoneStamina.h"
#include "data/stones/KstoneTime.h"
#include "helpers/MathH.h"
#include "helpers/PlayerNotices.h"
#include "helpers/Rndm.h"
#include "special/Kspecialevent.h"

namespace {

// Built on first call, so kinds defined as static objects in another file can register before
// main, whatever the order in which files are initialised.
std::vector<Kstone*>& registry() {
    static std::vector<Kstone*> list;
    return list;
}

std::vector<Kstone*>& otherStones() {
    static std::vector<Kstone*> list;
    return list;
}

}  // namespace

Kstone::Kstone(std::string name, std::string key, std::string ksound, int iasset, int ratioGem, bool fHidden)
    : _name(std::move(name)), _key(std::move(key)), _ksound(std::move(ksound)), _iasset(iasset), _ratioGem(ratioGem),
      _fHidden(fHidden) {
    // An event's own kinds live in the event's lists; the base game's lookups must not find them.
    if (!Kspecialevent::fOverrideInit) registry().push_back(this);
}

const std::vector<Kstone*>& Kstone::rg() { return registry(); }

// A linear search in creation order: of two kinds with the same name the earlier one is returned.
Kstone* Kstone::fromName(const std::string& name) {
    const auto& list = registry();
    const auto found = std::find_if(list.begin(), list.end(), [&name](const Kstone* k) { return k->_name == name; });
    return found == list.end() ? nullptr : *found;
}

Kstone& Kstone::getRandomOdds() {
    // Where stamina exists its band covers the power band entirely; the time band is drawn
    // again until time stones are unlocked.
    for (;;) {
        const double r = Rndm::shared().random();
        // With stamina stones present the split is 28% stamina, 66% other and 6% time. Without
        // them, and with time locked, draws from 0.94 up are repeated, so power gets 0.2 / 0.94,
        // about 21%, and other about 79%.
        if (r < 0.28 && !KstoneStamina::rg().empty()) return getRandom(KstoneStamina::rg());
        if (r < 0.2) return getRandom(KstonePower::rg());
        if (r < 0.94) return getRandom(KstoneOther::rg());
        if (Kability::TimeStones.fUnlocked()) return getRandom(KstoneTime::rg());
    }
}

Kstone& Kstone::getRandom(const std::vector<Kstone*>& list) {
    const double r = Rndm::shared().random();
    // Lists are compared by address, not content: a copy of this list would miss these odds and
    // use the weighted draw below.
    if (&list == &KstoneOther::rg()) {
        // While Sailing is hidden its 4% falls through to Gem, which then has 75% instead of 71%.
        // City has 2%, Mine 15% and Sheep 8%.
        if (r < 0.04 && !KstoneOther::Sailing.fHidden()) return KstoneOther::Sailing;
        if (r < 0.75) return KstoneOther::Gem;
        if (r < 0.77) return KstoneOther::City;
        if (r < 0.92) return KstoneOther::Mine;
        return KstoneOther::Sheep;
    }
    // getRandomOdds calls back with family lists, not the registry, so this does not recurse
    // without end.
    if (&list == &rg()) return getRandomOdds();
    if (list.empty()) throw std::invalid_argument("No stone kind to draw from");
    // Cubing pulls the draw toward the first entry: with three kinds, 0.5 gives 0.375 and index 0,
    // while 0.9 gives 2.187 and index 2. The clamp below keeps the index inside the list.
    const std::size_t index = MathH::toInteger<std::size_t>(r * r * r * static_cast<double>(list.size()));
    return *list[std::min(index, list.size() - 1)];
}

int Kstone::getCountLevelup(const Kstone* kstone) {
    if (kstone == &KstoneOther::Gem || kstone == &KstonePower::CommonPower) return 2;
    const auto& stamina = KstoneStamina::rg();
    const auto found = std::find(stamina.begin(), stamina.end(), kstone);
    // Distance to the end of the list: of three stamina kinds the first grants 3, the second 2 and
    // the last 1.
    if (found != stamina.end()) return static_cast<int>(stamina.end() - found);
    return 1;
}

std::string Kstone::nameDisplay() const { return LS(_key); }

std::string Kstone::getDesc() const { throw std::logic_error("Override Me"); }

int Kstone::cMaxCanTrade() const {
    // A price of 0 must stop here, or the division below would divide by zero. With 11 Gem stones
    // and a price of 4 the answer is 2.
    if (!fCanTradeForGem() || _ratioGem == 0) return 0;
    return Player::inst().cGem() / _ratioGem;
}

void Kstone::collect() { Player::inst().addStone(*this); }

void Kstone::getDob(const PictureCallback& callback) const {
    callback(LootPicture::stone(_iasset));
}

void Kstone::trigger() { useOne(); }

bool Kstone::fCanDrag() const { return Kspecialevent::getStoneValue(*this) > 0; }

bool Kstone::useOne() {
    Player& player = Player::inst();
    if (player.getStoneValue(*this) <= 0) {
        PlayerNotices::get().message(stNotHeld);
        return false;
    }
    return player.removeStone(*this);
}

// The other stones.

KstoneOther::KstoneOther(std::string name, std::string key, std::string ksound, int iasset,
                         std::optional<std::uint32_t> color, int ratioGem, bool fHidden)
    : Kstone(std::move(name), std::move(key), std::move(ksound), iasset, ratioGem, fHidden), _color(color) {
    // The family list takes an event's own kinds as well.
    otherStones().push_back(this);
}

// The list was completed inside the first kind's constructor, so at exit it is destroyed after the
// static kinds and can still be erased from.
KstoneOther::~KstoneOther() { std::erase(otherStones(), this); }

const std::vector<Kstone*>& KstoneOther::rg() { return otherStones(); }

std::string KstoneOther::getDesc() const { return LS(key() + ".desc"); }

std::string KstoneOther::descLong() const { return LS(key() + ".desc.long"); }

void KstoneOther::getDob(const PictureCallback& callback) const {
    callback(LootPicture::stone(iasset(), _color));
}
