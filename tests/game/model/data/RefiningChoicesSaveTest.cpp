/*
 * Checks that the player's choice of refining fuel and brickworks product survives a save, and
 * that unusable names in a save fall back to coal and stone. One test goes the whole way from
 * getObjectSave over clear to loadFromObject. The other feeds hand-written sections to the loader,
 * and both pass the section through checkObject first, which returns an empty text when it accepts
 * it.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "PlayerFixture.h"
#include "data/Kresource.h"
#include "data/KresourceRefined.h"
#include "data/Player.h"

namespace {

// One section to load, with the fuel and brickworks product the player must hold afterwards.
struct LoadCase {
    const char* name;
    SaveObject section;
    Kresource* fuel;
    Kresource* brickworks;
};
// Lets SCOPED_TRACE print the case by its name when a check inside the loop fails.
std::ostream& operator<<(std::ostream& os, const LoadCase& c) { return os << c.name; }

}  // namespace

TEST_F(PlayerTest, TheRefiningFuelAndTheBrickworksProductComeBackFromTheSave) {
    Player& player = Player::inst();
    player.switchKresourceRefine();
    player.kresourceBrickworks = &Kresource::Marble;
    const SaveObject section = player.getObjectSave();
    // The section is taken before this call. Clearing puts both choices back to their defaults, so
    // Oil and Marble can afterwards only come from the load.
    player.clear(true, 0);
    ASSERT_EQ(player.kresourceRefine, &Kresource::Coal);
    ASSERT_EQ(player.kresourceBrickworks, &Kresource::Stone);
    ASSERT_EQ(Player::checkObject(section), "");
    player.loadFromObject(section);
    EXPECT_EQ(player.kresourceRefine, &KresourceRefined::Oil);
    EXPECT_EQ(player.kresourceBrickworks, &Kresource::Marble);
}

TEST_F(PlayerTest, ASavedFuelOrProductTheRefineriesCannotUseFallsBackToCoalAndStone) {
    // A section may be well formed and still name something unusable, so checkObject accepts all
    // of these and the loader does the falling back. The last case shows that usable names are not
    // replaced.
    const LoadCase cases[] = {
        {"neither saved", SaveObject::object(), &Kresource::Coal, &Kresource::Stone},
        {"clay made of clay", {{"kresourceBrickworks", "Clay"}}, &Kresource::Coal, &Kresource::Stone},
        {"a product not mined", {{"kresourceBrickworks", "Lumber"}}, &Kresource::Coal, &Kresource::Stone},
        {"no such resource", {{"kresourceBrickworks", "Mithril"}, {"kresourceRefine", "Mithril"}}, &Kresource::Coal,
         &Kresource::Stone},
        {"a fuel that is no fuel", {{"kresourceRefine", "Wool"}}, &Kresource::Coal, &Kresource::Stone},
        {"gold and oil", {{"kresourceBrickworks", "Gold"}, {"kresourceRefine", "Oil"}}, &KresourceRefined::Oil,
         &Kresource::Gold},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c);
        Player& player = Player::inst();
        player.clear(true, 0);
        // Left from before the load, so a fallback shows.
        player.switchKresourceRefine();
        // Iron is expected by none of the cases. A loader that skipped a missing or unusable name
        // would leave it in place and fail the check.
        player.kresourceBrickworks = &Kresource::Iron;
        ASSERT_EQ(Player::checkObject(c.section), "");
        player.loadFromObject(c.section);
        EXPECT_EQ(player.kresourceRefine, c.fuel);
        EXPECT_EQ(player.kresourceBrickworks, c.brickworks);
    }
}
