/*
 * Builds small ship slots on the fixture's stage and compares the parts they show with the state
 * of their ship, or with the locks of a ship kind that has no ship. Time moves in two ways: tick
 * carries a voyage on, and hud.world.advance lets a delayed scroll or the burning of a lock play.
 * The tests that loop over cases dispose of the slot before they clear the ships, because the slot
 * is handed a bare pointer to its ship.
 */
#include "view/menu/SpriteShipMenuSmall.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ShipMenuFixture.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/ship/Kship.h"
#include "platform/display/Image.h"
#include "platform/ui/ToggleGroup.h"
#include "view/SpriteFillbar.h"

namespace {

class SpriteShipMenuSmallTest : public ShipMenuTest {
protected:
    // The scroll callback is hung on after the constructor and before the stage, so a scroll asked
    // for inside the constructor would go unrecorded, while one from addChild onwards lands in
    // scrolledTo under the kind's name. A null kship will do when a ship is given; a slot without
    // a ship takes its kind from it.
    std::shared_ptr<SpriteShipMenuSmall> makeSlot(Ship* ship, Kship* kship = nullptr) {
        auto slot = std::make_shared<SpriteShipMenuSmall>(ship, group, kship);
        slot->functionScrollTo = [this](Kship& kind) { scrolledTo.push_back(kind.getName()); };
        hud.world.stage().addChild(slot);
        return slot;
    }

    std::shared_ptr<plat::ToggleGroup> group = std::make_shared<plat::ToggleGroup>(false);
    std::vector<std::string> scrolledTo;
};

// Without a state no ship is made and the slot stands free. The flags say which parts must show,
// and a false one demands that the part is absent.
struct SlotCase {
    const char* name;
    std::optional<ShipState> state;
    bool fInfo, fBuildIcon, fResting, fBar, fTime, fBadge, fCrew;
};

TEST_F(SpriteShipMenuSmallTest, ASlotShowsWhatItsShipIsDoing) {
    using S = ShipState;
    const SlotCase cases[] = {
        {"a free place: the outline alone", std::nullopt, false, false, false, false, false, false, false},
        {"under construction with a builder", S::Building, true, true, false, false, false, false, true},
        {"at rest, its crew gone home", S::Resting, true, false, true, false, false, false, false},
        {"exploring", S::Exploring, true, false, false, true, true, false, false},
        {"arrived, waiting to be collected", S::Arrived, true, false, false, true, false, true, false},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        Ship* ship = nullptr;
        if (c.state) {
            ship = &makeShip(*Kship::Clipper, *c.state);
            // The crew count of 1 expected below comes from this one builder. Both stocks are
            // filled before addWorker, and if it still refuses, the ship's own error text ends the
            // test.
            if (*c.state == S::Building) {
                KresourceSupply::Lumber.setValue(1e6);
                KresourceRefined::Cloth.setValue(1e6);
                ASSERT_TRUE(ship->addWorker()) << ship->stError();
            }
        }
        auto slot = makeSlot(ship, Kship::Clipper);
        ASSERT_NE(slot->picture(), nullptr) << "the ship or the outline of its kind";
        EXPECT_EQ(slot->spriteInfo() != nullptr, c.fInfo);
        EXPECT_EQ(shown(slot->iconBuild()), c.fBuildIcon);
        EXPECT_EQ(shown(slot->labelResting()), c.fResting);
        EXPECT_EQ(shown(slot->fillbar()), c.fBar);
        EXPECT_EQ(shown(slot->labelTime()), c.fTime);
        EXPECT_EQ(shown(slot->badgeNotify()), c.fBadge);
        EXPECT_EQ(shown(slot->spriteCrew()), c.fCrew);
        if (c.fCrew) {
            EXPECT_EQ(text(slot->labelCrew()), "1");
        }
        // An arrived ship keeps its bar, but full: the current value has to equal the maximum, not
        // merely come near it.
        if (c.state == S::Arrived) {
            EXPECT_DOUBLE_EQ(slot->fillbar()->valueCurrent(), slot->fillbar()->valueMax());
        }
        EXPECT_EQ(slot->imageLock(), nullptr);
        EXPECT_EQ(slot->imageBlueprint(), nullptr);
        // The slot is disposed of first, since it still points at the ship that ships.clear() lets
        // go.
        slot->removeFromParent(true);
        ships.clear();
    }
}

TEST_F(SpriteShipMenuSmallTest, TheTimeLeftTakesItsShortestForm) {
    // 90000 s is 25 hours, so only the whole day is told; 3725 s is 1 hour, 2 minutes and 5
    // seconds; under an hour the hours drop out, as in 00:59.
    const struct Case {
        double seconds;
        const char* text;
    } cases[] = {{90000, "+1 Day"}, {3725, "01:02:05"}, {59, "00:59"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Half a second over, so the whole seconds shown are those asked for.
        Ship& ship = makeShip(*Kship::Clipper, State::Exploring, metersFor(*Kship::Clipper, c.seconds + 0.5));
        auto slot = makeSlot(&ship);
        EXPECT_EQ(text(slot->labelTime()), c.text);
        // The label may take up to 57 % of the slot's width, whichever of the three forms it
        // shows; the 1e-6 only absorbs rounding.
        EXPECT_LE(slot->labelTime()->width(), 0.57 * slot->dx + 1e-6);
        slot->removeFromParent(true);
        ships.clear();
    }
}

TEST_F(SpriteShipMenuSmallTest, AVoyageCountsDownEachSecondAndArrivesWithTheBadge) {
    // With 3.5 s to go the label cuts the fraction off and reads 00:03, and after one tick 2.5 s
    // read 00:02. The half second keeps both readings away from the edge of a whole second.
    Ship& ship = makeShip(*Kship::Clipper, State::Exploring, metersFor(*Kship::Clipper, 3.5));
    auto slot = makeSlot(&ship);
    EXPECT_EQ(text(slot->labelTime()), "00:03");
    const double before = slot->fillbar()->valueCurrent();
    tick();
    EXPECT_EQ(text(slot->labelTime()), "00:02");
    EXPECT_GT(slot->fillbar()->valueCurrent(), before);

    // No tick follows addWorker here, so the crew has to appear through the ship's own change and
    // not through the next second's refresh.
    ASSERT_TRUE(ship.addWorker());
    EXPECT_TRUE(shown(slot->spriteCrew())) << "a sailor joined";
    EXPECT_EQ(text(slot->labelCrew()), "1");

    // At most ten ticks for a voyage of a few seconds: one that never ended would fail the
    // assertion below instead of looping for ever.
    for (int i = 0; i < 10 && !ship.fTripFinished(); ++i) tick();
    ASSERT_TRUE(ship.fTripFinished());
    EXPECT_TRUE(shown(slot->badgeNotify()));
    EXPECT_FALSE(shown(slot->labelTime()));
    EXPECT_DOUBLE_EQ(slot->fillbar()->valueCurrent(), slot->fillbar()->valueMax());
}

TEST_F(SpriteShipMenuSmallTest, ASlotPointedAtNoShipShowsAFreePlaceAndBackAgain) {
    Ship& ship = makeShip(*Kship::Clipper, State::Exploring);
    auto slot = makeSlot(&ship);
    ASSERT_NE(slot->fillbar(), nullptr);
    slot->updateInfo(nullptr);
    EXPECT_EQ(slot->spriteInfo(), nullptr);
    EXPECT_EQ(slot->radio()->ship, nullptr);
    EXPECT_EQ(&slot->kship(), Kship::Clipper) << "the kind stays";
    // The voyage must be seen to go on after the slot let go of the ship. Otherwise the missing
    // info would prove nothing, as there would have been no event to ignore.
    const double meters = ship.getMetersCurrentTravel();
    tick();
    ASSERT_GT(ship.getMetersCurrentTravel(), meters);
    EXPECT_EQ(slot->spriteInfo(), nullptr) << "the old ship's events reach it no more";

    slot->updateInfo(&ship);
    ASSERT_NE(slot->spriteInfo(), nullptr);
    EXPECT_TRUE(shown(slot->fillbar()));
    EXPECT_EQ(slot->radio()->ship, &ship);
}

// The first four flags set the kind up, and the last two are the marks the slot must then show.
struct LockCase {
    const char* name;
    bool fBlueprint, fHidden, fPrerequisite, fOwnOne;
    bool fMarkBlueprint, fMarkLock;
};

TEST_F(SpriteShipMenuSmallTest, AKindOutOfReachShowsItsLocksUntilThePlayerOwnsOne) {
    // In the last row all three reasons hold at once, yet owning a single ship of the kind takes
    // both marks away.
    const LockCase cases[] = {
        {"open", false, false, false, false, false, false},
        {"blueprint missing", true, false, false, false, true, false},
        {"hidden", false, true, false, false, false, true},
        {"a required building missing", false, false, true, false, false, true},
        {"everything, but one is owned", true, true, true, true, false, false},
    };
    Kbuilding& required = makeKind({{}});
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        Kship& kind = *Kship::Galley;
        BuildPhase& phase = *kind.getBuildPhaseAt(0);
        // Galley is the same object in all rows, so a row writes both flags whether true or false
        // and empties the list of required buildings before it adds its own.
        phase.setBlueprintLockedNow(c.fBlueprint);
        kind.setHidden(c.fHidden);
        phase.rgbuildablelevel().clear();
        if (c.fPrerequisite) phase.rgbuildablelevel().emplace_back(&required, 0);
        // Confirms that the required building alone decides this lock: in the hidden row it is
        // false, so the lock mark there comes from the hidden flag.
        ASSERT_EQ(phase.fLockedBuilding(), c.fPrerequisite);
        if (c.fOwnOne) makeShip(kind, State::Resting);

        auto slot = makeSlot(nullptr, &kind);
        EXPECT_EQ(slot->imageBlueprint() != nullptr, c.fMarkBlueprint);
        EXPECT_EQ(slot->imageLock() != nullptr, c.fMarkLock);
        EXPECT_EQ(slot->radio()->isHitTestable(), !c.fMarkBlueprint && !c.fMarkLock);
        // A full second is long enough for a wrongly started scroll to show up; the one for a
        // fresh unlock, tested below, has arrived after half a second.
        hud.world.advance(1);
        EXPECT_TRUE(scrolledTo.empty()) << "nothing opened";
        slot->removeFromParent(true);
        ships.clear();
    }
}

TEST_F(SpriteShipMenuSmallTest, TouchesOnALockShowOneCalloutWithTheReasons) {
    Kship& kind = *Kship::Galley;
    kind.getBuildPhaseAt(0)->setBlueprintLockedNow(true);
    kind.setHidden(true);
    auto slot = makeSlot(nullptr, &kind);
    ASSERT_NE(slot->imageLock(), nullptr);
    tapOn(*slot->radio(), 0.1);
    EXPECT_FALSE(slot->radio()->isSelected()) << "a locked slot cannot be picked";
    EXPECT_EQ(CalloutH::cOpen(), 0u);
    tapOn(*slot->imageLock());
    EXPECT_EQ(CalloutH::cOpen(), 1u);
    tapOn(*slot->imageLock());
    // The second tap may leave the callout open or close it, so zero and one both pass and only a
    // stacked second one fails.
    EXPECT_LE(CalloutH::cOpen(), 1u) << "never a second callout on top";
}

TEST_F(SpriteShipMenuSmallTest, AFreshUnlockBurnsAwayOnceAfterTheOwnerScrolledToIt) {
    Kship& kind = *Kship::Galley;
    BuildPhase& phase = *kind.getBuildPhaseAt(0);
    // Three facts make a fresh unlock: the phase has a blueprint lock, that lock is now open, and
    // the player has not yet seen it open.
    phase.setFBlueprintLocked(true);
    phase.setBlueprintLockedNow(false);
    phase.fBlueprintUnlockedSeen = false;
    ASSERT_TRUE(phase.fShowBlueprintUnlocked());

    auto slot = makeSlot(nullptr, &kind);
    ASSERT_NE(slot->imageBlueprint(), nullptr);
    // The flag is set as soon as the slot stands, before the scroll and the burning, so a slot
    // built later finds the unlock already shown.
    EXPECT_TRUE(phase.fBlueprintUnlockedSeen);
    EXPECT_TRUE(scrolledTo.empty()) << "the scroll waits a moment";
    hud.world.advance(0.5);
    EXPECT_EQ(scrolledTo, std::vector<std::string>{"Galley"});
    // Sixty steps of half a second give the animation up to 30 s; the assertion after the loop
    // tells a finished burn from a loop that ran out.
    for (int i = 0; i < 60 && !slot->imageBlueprint()->isDisposed(); ++i) hud.world.advance(0.5);
    EXPECT_TRUE(slot->imageBlueprint()->isDisposed()) << "burnt away";
    EXPECT_TRUE(slot->radio()->isHitTestable());

    auto again = makeSlot(nullptr, &kind);
    EXPECT_EQ(again->imageBlueprint(), nullptr) << "shown once";
    hud.world.advance(1);
    EXPECT_EQ(scrolledTo.size(), 1u);
}

TEST_F(SpriteShipMenuSmallTest, AHiddenKindKeepsItsLockAndNeverPlaysTheUnlock) {
    Kship& kind = *Kship::Battleship;
    kind.setHidden(true);
    // The unseen flag would invite the unlock animation, but the kind is still hidden. The flag
    // has to stay false as well, so that the unlock is not used up behind the lock.
    kind.getBuildPhaseAt(0)->fBuildingUnlockedSeen = false;
    auto slot = makeSlot(nullptr, &kind);
    hud.world.advance(2);
    ASSERT_NE(slot->imageLock(), nullptr);
    EXPECT_FALSE(slot->imageLock()->isDisposed());
    EXPECT_TRUE(scrolledTo.empty());
    EXPECT_FALSE(kind.getBuildPhaseAt(0)->fBuildingUnlockedSeen);
}

}  // namespace
