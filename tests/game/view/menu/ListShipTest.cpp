/*
 * Checks the list that shows a ship kind's ships followed by its free places. The list's two
 * callbacks write into one vector, so which tile was reported, how often and in what order can be
 * compared as plain strings. Contents are read from the list's collection, while the tile objects
 * come from the rows in view. Ships have to be made before the list, and their names are their
 * positions in the fixture's vector.
 */
#include "view/menu/ListShip.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ShipMenuFixture.h"
#include "platform/ui/ToggleGroup.h"
#include "view/menu/ItemRendererBuildLevel.h"
#include "view/menu/SpriteShipMenuSmall.h"

namespace {

class ListShipTest : public ShipMenuTest {
protected:
    // Without a ShowOne the full list is made. A ShowOne that holds null is something else: it
    // asks for a single free place.
    std::shared_ptr<ListShip> makeList(Kship& kship, std::optional<ListShip::ShowOne> one = std::nullopt) {
        auto chooseEmpty = [this](int level) { chosen.push_back("free " + std::to_string(level)); };
        auto chooseShip = [this](Building& ship) { chosen.push_back(nameOf(ship)); };
        auto list = one ? std::make_shared<ListShip>(assetman, hud.context, kship, 4000, 300, chooseEmpty, chooseShip,
                                                     *one)
                        : std::make_shared<ListShip>(assetman, hud.context, kship, 4000, 300, chooseEmpty, chooseShip);
        hud.world.stage().addChild(list);
        return list;
    }
    // Compares addresses, so a ship the fixture did not make shows up as a stranger in the failure
    // message.
    std::string nameOf(const Building& ship) const {
        for (std::size_t i = 0; i < ships.size(); ++i)
            if (ships[i].get() == &ship) return "ship " + std::to_string(i);
        return "a stranger";
    }
    // Per row: the ship it shows or its free place's index.
    std::vector<std::string> rows(const ListShip& list) const {
        std::vector<std::string> found;
        for (const auto& item : list.listcollection()->items()) {
            const auto& row = static_cast<const ItemBuildLevel&>(*item);
            // A row without a building is a free place and is named by iFirst, its index among the
            // kind's places.
            found.push_back(row.building ? nameOf(*row.building) : "free at " + std::to_string(row.iFirst));
        }
        return found;
    }

    std::vector<std::string> chosen;
};

TEST_F(ListShipTest, AFullListShowsTheShipsFirstThenTheFreePlacesAndReportsTheFirstTile) {
    Kship& knarr = *Kship::Knarr;
    // One ship out of three leaves places 1 and 2 free. The Galley made below must not turn up in
    // this list. The fixture puts the count back after the test.
    knarr.maxCanBuild = 3;
    makeShip(knarr, State::Resting);
    makeShip(*Kship::Galley, State::Resting);
    auto list = makeList(knarr);
    EXPECT_EQ(rows(*list), (std::vector<std::string>{"ship 0", "free at 1", "free at 2"}));
    EXPECT_EQ(chosen, std::vector<std::string>{"ship 0"});

    chosen.clear();
    list->updateShip(*Kship::Galley);
    EXPECT_EQ(rows(*list), std::vector<std::string>{"ship 1"});
    EXPECT_EQ(chosen, std::vector<std::string>{"ship 1"});
}

TEST_F(ListShipTest, ASingleTileReportsItselfAtOnce) {
    Ship& ship = makeShip(*Kship::Knarr, State::Exploring);
    const struct Case {
        const char* name;
        Building* ship;
        std::vector<std::string> rows;
    } cases[] = {{"a free place", nullptr, {"free at 0"}}, {"a ship", &ship, {"ship 0"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chosen.clear();
        auto list = makeList(*Kship::Knarr, ListShip::ShowOne{c.ship});
        EXPECT_EQ(rows(*list), c.rows);
        // A free place is reported by level but listed by index, hence the two different strings.
        // A ship has the same name in both.
        EXPECT_EQ(chosen, c.ship ? c.rows : std::vector<std::string>{"free 0"});
        // Disposes the list before the next case puts its own on the stage.
        list->removeFromParent(true);
    }
    chosen.clear();
    auto list = makeList(*Kship::Knarr, ListShip::ShowOne{nullptr});
    list->updateShip(*Kship::Knarr, ListShip::ShowOne{&ship});
    EXPECT_EQ(chosen, (std::vector<std::string>{"free 0", "ship 0"})) << "each refill reports again";
}

TEST_F(ListShipTest, AShipsTileCarriesTheShipsLiveInformationAndTheListLetsGoOffStage) {
    Ship& ship = makeShip(*Kship::Knarr, State::Exploring);
    auto list = makeList(*Kship::Knarr);
    ASSERT_FALSE(list->rowsInView().empty());
    auto* tile = dynamic_cast<ItemRendererBuildLevel*>(list->rowsInView().front().get());
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(tile->slotShip(), nullptr);
    EXPECT_EQ(tile->slotShip()->ship(), &ship);
    EXPECT_EQ(tile->slotShip()->radio(), nullptr) << "information only";
    EXPECT_NE(tile->slotShip()->fillbar(), nullptr);
    // Relies on the kind having room for more than one ship. With a single row, at would throw
    // here.
    auto* second = dynamic_cast<ItemRendererBuildLevel*>(list->rowsInView().at(1).get());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->slotShip(), nullptr) << "a free place has none";

    // Taken off the stage without being disposed, so the list can still be asked. Leaving the
    // stage alone must empty both the collection and the toggle group.
    list->removeFromParent(false);
    EXPECT_EQ(list->listcollection()->length(), 0u);
    EXPECT_EQ(list->toggleGroup()->cItem(), 0u);
}

}  // namespace
