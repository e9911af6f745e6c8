/*
 * Runs the ghost trap's timed window and sells its upgrades. A screen calls setUpOnScreen(), which
 * listens for the player's ghost click; the click leads to activate(), and the shared one-second
 * timer then drives onCountdownTick() until deactivate() closes the window. Being held by the
 * screen and counting down are kept apart, so a window can lose its screen and still end in the
 * normal way.
 */
#include "special/halloween/ClickModifierGhost.h"

#include <string>
#include <utility>

#include "data/stones/Kstone.h"
#include "helpers/EventStrings.h"
#include "helpers/TimeHelper.h"
#include "helpers/TimeLeft.h"
#include "helpers/TimerGlobalSeconds.h"
#include "special/halloween/CostIncreaserMult.h"
#include "special/halloween/Kmonster.h"
#include "special/halloween/MonsterEvent.h"
#include "special/halloween/MonsterRandom.h"
#include "special/halloween/SpecialPlayerHalloween.h"
#include "special/halloween/UpgradeItemStone.h"

namespace {

constexpr int secondsActiveMax = 60;
constexpr double dtickGhostReturnMin = 3'600'000;
constexpr double costStart = 50'000;
constexpr double costFactor = 5;

std::string stShort(double dtick) { return TimeLeft(dtick).getStringShort(); }

}  // namespace

ClickModifierGhost::~ClickModifierGhost() = default;

// Gives the first trap among the monster's modifiers, or null, which callers must handle.
ClickModifierGhost* ClickModifierGhost::of(const Kmonster& kmonster) {
    for (ClickModifier* clickmod : kmonster.getRgClickMod())
        if (auto* ghost = dynamic_cast<ClickModifierGhost*>(clickmod)) return ghost;
    return nullptr;
}

double ClickModifierGhost::dtickReturnOf(const Kmonster& kmonster) {
    const ClickModifierGhost* ghost = of(kmonster);
    return ghost ? ghost->dtickGhostReturn() : dtickGhostReturnStart;
}

// The event is read only once the monster is bound; before that, or with another type of player,
// the result is null.
SpecialPlayerHalloween* ClickModifierGhost::specialplayer() const {
    return kmonster() && kmonster()->fBound() ? dynamic_cast<SpecialPlayerHalloween*>(&kmonster()->event().specialplayer())
                                              : nullptr;
}

double ClickModifierGhost::secondsUntilActive() const {
    const SpecialPlayerHalloween* player = specialplayer();
    return player ? player->getSecondsUntilGhost() : 0;
}

void ClickModifierGhost::setUpOnScreen() {
    SpecialPlayerHalloween* player = specialplayer();
    if (!player) return;
    _subClicked = plat::ScopedListener(player->events(), std::string(EventStrings::GHOST_CLICKED),
                                       [this](plat::Event&) { activate(); });
}

void ClickModifierGhost::takenOffScreen() {
    // Only the click listener and the hold go. The countdown stays subscribed, so fCounting() can
    // be true while fActive() is false, and deactivate() still sends the workers away.
    _subClicked.reset();
    _fHeld = false;
}

void ClickModifierGhost::activate() {
    if (SpecialPlayerHalloween* player = specialplayer()) player->dtickGhostLastCollect = TimeHelper::getDateNow().value_or(0);
    // The length is fixed here: a longer time bought during the window counts from the next one.
    _dtickLeft = _secondsActive * 1000.0;
    _fHeld = true;
    _subCountdown = TimerGlobalSeconds::addEventListener([this] { onCountdownTick(); });
    _events.dispatchEventWith(stEventOpen);
}

void ClickModifierGhost::onCountdownTick() {
    _dtickLeft -= 1000;
    // With 10 seconds the count starts at 10'000; nine ticks bring it to 1000 and each sends a
    // tick event, and the tenth reaches 0 and closes the window instead.
    if (_dtickLeft < 1000) {
        deactivate();
        return;
    }
    _events.dispatchEventWith(stEventTick);
}

void ClickModifierGhost::deactivate() {
    // The state is cleared before the workers leave and the end is told, so listeners find no
    // window open or counting.
    _subCountdown.reset();
    _dtickLeft = 0;
    _fHeld = false;
    if (kmonster()) kmonster()->removeWorkers(true);
    _events.dispatchEventWith(plat::events::kComplete);
}

void ClickModifierGhost::onTouchBefore() {
    if (!kmonster() || !kmonster()->fBound()) return;
    // One draw per touch: 0.05 is a hit, 0.1 is not.
    if (kmonster()->event().random().unit() < chanceHit) playHit();
}

void ClickModifierGhost::reset() {
    ClickModifier::reset();
    _secondsActive = secondsActiveStart;
    _dtickGhostReturn = dtickGhostReturnStart;
}

std::vector<std::unique_ptr<UpgradeItemMonster>> ClickModifierGhost::makeRgUpgradeItem(const CostIncreaserLadder& /*ladder*/) {
    std::vector<std::unique_ptr<UpgradeItemMonster>> rgupgradeitem;
    rgupgradeitem.push_back(makeUpgradeItem(
        "Stronger Traps", "Increase Click time by 10%",
        [this] {
            // A tenth more, rounded up, in whole numbers: 10 x 1.1 as a double lies above 11.
            _secondsActive = (_secondsActive * 11 + 9) / 10;
            _events.dispatchEventWith(plat::events::kChange);
        },
        [this] { return stShort(_secondsActive * 1000.0); }, [this] { return _secondsActive >= secondsActiveMax; },
        costStart, std::make_unique<CostIncreaserMult>(costFactor)));
    rgupgradeitem.push_back(makeUpgradeItem(
        "Ghost Bait", "Decrease Trap Wait time by 10%",
        [this] {
            // Not rounded, and the limit is tested after the cut, so the last purchase goes below
            // it: from 28'800'000 the twentieth gives about 3'501'000.
            _dtickGhostReturn *= 0.9;
            _events.dispatchEventWith(plat::events::kChange);
        },
        [this] { return stShort(_dtickGhostReturn); }, [this] { return _dtickGhostReturn < dtickGhostReturnMin; },
        costStart, std::make_unique<CostIncreaserMult>(costFactor)));
    // The pointers are dereferenced without a test, so setCandies() must be given no null, and the
    // candies must still exist when the list is built.
    for (Kstone* kstone : _rgkstone) rgupgradeitem.push_back(std::make_unique<UpgradeItemStone>(*kstone));
    return rgupgradeitem;
}
