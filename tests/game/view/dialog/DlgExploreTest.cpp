/*
 * Drives the exploration dialog of a ship and checks its target tiles, time limits, distance and
 * resource labels, and the trip that its Explore button starts. The fixture unlocks the targets,
 * sets a three-day maximum and swaps the picture loader for one that answers at once. Tests then
 * open the dialog on the stage, pick a target by call or by touch, and read the result from the
 * dialog, the ship and the player. The player is shared state, so ships and maps added to it have
 * to be dealt with before a test ends.
 */
#include "view/dialog/DlgExplore.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "view/DragStone.h"
#include "view/ShipPanelFixture.h"
#include "app/LangH.h"
#include "assets/AssetBlock.h"
#include "data/city/Kcity.h"
#include "data/mine/Kmine.h"
#include "data/Kability.h"
#include "data/Kfont.h"
#include "data/treasure/MapTreasure.h"
#include "helpers/TimeLeft.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/input/TouchProcessor.h"
#include "platform/ui/CheckBox.h"
#include "view/dialog/DlgOkay.h"
#include "view/backscreen/SpriteBackgroundMine.h"
#include "view/dialog/SpriteSelector.h"
#include "view/menu/BuildablePictures.h"
#include "view/effects/SpriteNumberFlipper.h"
#include "view/effects/SpriteTimeChooser.h"

namespace {

constexpr double kMinute = SpriteTimeChooser::kMinute, kDay = SpriteTimeChooser::kDay;

class DlgExploreTest : public KnarrPanelTest {
protected:
    // The base fixture comes first, since it provides the world and the Knarr. Unlocking both
    // abilities makes every tile of the Knarr available by default; tests that need grey tiles
    // lock them again.
    void SetUp() override {
        KnarrPanelTest::SetUp();
        Kability::CityExplore.unlock();
        Kability::TreasureMap.unlock();
        Player::inst().timeExploreMax = std::make_unique<TimeLeft>(3 * kDay);
        // Each picture arrives at once, named by its set and level.
        DlgExplore::pictureSource = [](AssetBlock& pictures, int level, DlgExplore::PictureCallback callback) {
            // The callback runs before the picture source returns, so a tile's icon can be checked
            // right after the dialog is built, without advancing time.
            callback(pictureNamed(pictures, level));
        };
    }
    void TearDown() override {
        // The picture source is static and would otherwise stay replaced for whatever opens this
        // dialog next.
        DlgExplore::pictureSource = {};
        KnarrPanelTest::TearDown();
    }
    // The name is the folder, a slash and the level, which lets a test compare pictures by name
    // instead of by pixels.
    static std::shared_ptr<plat::Quad> pictureNamed(const AssetBlock& pictures, int level) {
        auto picture = std::make_shared<plat::Quad>(300, 200);
        picture->setName(pictures.stfolder() + "/" + std::to_string(level));
        return picture;
    }
    // Yields "none" for a tile without an icon. An unknown key throws from at(), which fails the
    // test.
    static std::string iconName(const DlgExplore& dlg, const std::string& key) {
        const auto& icon = dlg.tiles().at(key)->icon();
        return icon ? icon->name() : "none";
    }
    // The dialog for the ship, on the stage as the ship's panel holds it.
    std::shared_ptr<DlgExplore> open(Ship& ship) {
        auto dlg = std::make_shared<DlgExplore>(ship);
        hud.world.stage().addChild(dlg);
        return dlg;
    }
    // Lets the Knarr go 10 m a second.
    void speedTen() {
        // Sets the bonus to the gap between 10 and the current speed. That lands on 10 only if the
        // bonus was still zero, because the old value is overwritten; the assertion catches any
        // other start.
        Player::inst().cmpsShipFaster = 10 - knarr->getMps();
        ASSERT_NEAR(knarr->getMps(), 10, 1e-9);
    }
    // A finger on the middle of the tile, as the player taps it.
    void tapTile(const DlgExplore& dlg, const std::string& key) {
        // Goes through the touch processor, unlike select(), so it also covers what stops a finger
        // from picking a tile. The touch ends where it began, 0.1 later.
        const plat::Point middle = middleOf(*dlg.tiles().at(key));
        hud.world.engine->touches().began(1, middle, tTouch);
        hud.world.engine->touches().ended(1, middle, tTouch + 0.1);
        // Moves on by a full second so that the next tap starts later than this one ended and the
        // timestamps keep rising.
        tTouch += 1;
    }
    // Reads the radio buttons themselves, so a test can hold them against stSelected() and notice
    // when the two disagree or when more than one is on.
    static std::set<std::string> selected(const DlgExplore& dlg) {
        std::set<std::string> keys;
        for (const auto& [key, tile] : dlg.tiles())
            if (tile->radio()->isSelected()) keys.insert(key);
        return keys;
    }
    double tTouch = 0;
    // A tile counts as greyed when its radio button is disabled; the look of the tile is checked
    // separately through its alpha.
    static std::set<std::string> greyed(const DlgExplore& dlg) {
        std::set<std::string> keys;
        for (const auto& [key, tile] : dlg.tiles())
            if (!tile->radio()->enabled()) keys.insert(key);
        return keys;
    }
};

// One chosen time in milliseconds with the distance and resource range expected for it, both as
// the formatted text the labels show.
struct Choice {
    const char* name;
    double dtick;
    const char* meters;
    const char* resources;
};

// GoogleTest finds this by overload and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const Choice& choice, std::ostream* os) { *os << choice.name; }

class DlgExploreTimes : public DlgExploreTest, public testing::WithParamInterface<Choice> {};

// One state of ship and player, with the tiles it should offer, those of them that should be grey,
// and the tile selected on opening.
struct Opening {
    const char* name;
    bool fBattleship;
    bool fGuildBuilt;  // the Sailor's Guild's first two levels unlock City and Treasure
    bool fEveryShipFound;
    std::set<std::string> tiles;
    std::set<std::string> greyed;
    const char* selected;
};

void PrintTo(const Opening& opening, std::ostream* os) { *os << opening.name; }

class DlgExploreOpenings : public DlgExploreTest, public testing::WithParamInterface<Opening> {};

}  // namespace

TEST_P(DlgExploreTimes, TheChosenTimeGivesTheDistanceAndTheExpectedResources) {
    const Choice& c = GetParam();
    speedTen();
    auto dlg = open(*knarr);
    dlg->timeChooser()->setFlippers(c.dtick, true);
    EXPECT_EQ(dlg->labelMeters()->text(), LS("explore.meters", c.meters));
    EXPECT_EQ(dlg->labelResources()->text(), LS("explore.expected", c.resources));
    // Asks the static function directly as well, with the distance for the same time, so that the
    // label and the calculation cannot drift apart. Distance takes seconds, hence the division by
    // 1000.
    EXPECT_EQ(DlgExplore::getStringResources(knarr->getMetersCanTravel(c.dtick / 1000), c.dtick), c.resources);
    const double dtickFull = knarr->getDtickWithWorkers(c.dtick);
    EXPECT_EQ(dlg->labelFullWorkers()->text(), LS("explore.time_full", TimeLeft(dtickFull).getStringShort()));
}

// At 10 m a second, seven minutes are 420 seconds and 4,200 m; two days are 172,800 seconds and
// 1,728,000 m. The distances hold only after speedTen().
INSTANTIATE_TEST_SUITE_P(Times, DlgExploreTimes,
                         testing::Values(Choice{"SevenMinutes", 7 * kMinute, "4,200", "1,509 - 2,358"},
                                         Choice{"TwoDays", 2 * kDay, "1,728,000", "1,225,991 - 1,915,611"}),
                         [](const testing::TestParamInfo<Choice>& param) { return std::string(param.param.name); });

TEST_F(DlgExploreTest, TheTimeStaysBetweenSevenMinutesAndTheExploreMaximum) {
    auto dlg = open(*knarr);
    SpriteTimeChooser& chooser = *dlg->timeChooser();
    EXPECT_EQ(chooser.getDtick(), 7 * kMinute) << "opens on the minimum";
    EXPECT_EQ(dlg->labelTimeMax()->text(), LS("explore.time_max", TimeLeft(3 * kDay).getString()));
    // The chooser already stands on seven minutes, so one step down would give six and has to be
    // held back.
    tap(*chooser.flipperMinutes()->buttonDown(0));
    EXPECT_EQ(chooser.getDtick(), 7 * kMinute) << "never below the minimum";
    tap(*dlg->buttonMaxTime());
    EXPECT_EQ(chooser.getDtick(), 3 * kDay) << "Max Time jumps to the maximum";
    // The chooser counts milliseconds but the ship wants seconds, so three days are passed as 3 *
    // 86,400 = 259,200.
    EXPECT_EQ(dlg->labelMeters()->text(), LS("explore.meters", Kfont::formatInteger(knarr->getMetersCanTravel(3 * 86'400))));
    // A minute and then a day are added on top of the maximum, so the limit is tried with a small
    // and a large step.
    tap(*chooser.flipperMinutes()->buttonUp(0));
    tap(*chooser.flipperDay()->buttonUp(0));
    EXPECT_EQ(chooser.getDtick(), 3 * kDay) << "never above the maximum";

    // Mine again after another target starts over at the minimum.
    dlg->select(DlgExplore::stCity);
    EXPECT_TRUE(dlg->sectionCity()->visible());
    EXPECT_FALSE(dlg->sectionTime()->visible());
    dlg->select(DlgExplore::stMine);
    EXPECT_TRUE(dlg->sectionTime()->visible());
    EXPECT_EQ(chooser.getDtick(), 7 * kMinute);
}

TEST_F(DlgExploreTest, AMaximumUnderTheMinimumStillOffersTheMinimum) {
    // One minute lies below the seven-minute minimum, so the two limits contradict each other and
    // the minimum has to win. The value is replaced before open(), so the dialog is built with it.
    Player::inst().timeExploreMax = std::make_unique<TimeLeft>(kMinute);
    auto dlg = open(*knarr);
    tap(*dlg->buttonMaxTime());
    EXPECT_EQ(dlg->timeChooser()->getDtick(), 7 * kMinute);
}

TEST_P(DlgExploreOpenings, TheTilesOfferWhatTheShipAndThePlayerAllow) {
    const Opening& c = GetParam();
    // SetUp has unlocked both abilities, so the state before the guild is made by locking them
    // again.
    if (!c.fGuildBuilt) {
        Kability::CityExplore.lock();
        Kability::TreasureMap.lock();
    }
    // cShipFound doubles as the index of the next kind in Kship::rg(). Setting it to the size puts
    // it one past the end, which means that nothing is left to plunder.
    if (c.fEveryShipFound) Player::inst().cShipFound = static_cast<int>(Kship::rg().size());
    // Stays null for the Knarr cases, which use the fixture's ship. For the Battleship this
    // variable keeps the ship alive until the test ends.
    auto ship = c.fBattleship ? finished(*Kship::Battleship) : nullptr;
    auto dlg = open(ship ? *ship : *knarr);
    std::set<std::string> tiles;
    for (const auto& [key, tile] : dlg->tiles()) tiles.insert(key);
    EXPECT_EQ(tiles, c.tiles);
    EXPECT_EQ(greyed(*dlg), c.greyed);
    EXPECT_EQ(dlg->stSelected(), c.selected);
    EXPECT_EQ(selected(*dlg), std::set<std::string>{c.selected}) << "the group's one selected tile";
    if (c.fBattleship) {
        const int iship = Player::inst().cShipFound;
        // The conditional also guards the index: with every ship found, rg()[iship] would read
        // past the end, so "none" is expected without looking.
        const std::string next = c.fEveryShipFound ? "none"
                                 : pictureNamed(BuildablePictures::assetblock(*Kship::rg()[static_cast<std::size_t>(iship)]), 0)->name();
        EXPECT_EQ(iconName(*dlg, DlgExplore::stPlunder), next) << "the next kind to plunder, at its first level";
    }
    EXPECT_EQ(dlg->sectionTreasure()->visible(), std::string(c.selected) == DlgExplore::stTreasure);
    for (const std::string& key : c.greyed) {
        // Tried twice on purpose: select() covers a pick made by code, and the tap covers one made
        // by a finger.
        dlg->select(key);
        EXPECT_EQ(dlg->stSelected(), c.selected) << "a grey tile cannot be picked: " << key;
        tapTile(*dlg, key);
        EXPECT_EQ(dlg->stSelected(), c.selected) << "nor tapped: " << key;
        EXPECT_LT(dlg->tiles().at(key)->alpha(), 1) << "greyed";
    }
    // The dialog was built on this ship, so it is closed before the ship goes. The player's list
    // holds plain pointers, so the entry is erased while the ship still exists.
    dlg->close();
    if (ship) std::erase(Player::inst().rgship, ship.get());
}

// The last case shows the fallback: Plunder is grey because no kind is left, so the dialog opens
// on Treasure instead of its usual first tile.
INSTANTIATE_TEST_SUITE_P(
    Ships, DlgExploreOpenings,
    testing::Values(Opening{"BeforeTheGuild", false, false, false, {"Mine", "City", "Treasure"}, {"City", "Treasure"}, "Mine"},
                    Opening{"AfterTheGuild", false, true, false, {"Mine", "City", "Treasure"}, {}, "Mine"},
                    Opening{"Battleship", true, true, false, {"Plunder", "Treasure"}, {}, "Plunder"},
                    Opening{"BattleshipThatFoundEveryShip", true, true, true, {"Plunder", "Treasure"}, {"Plunder"}, "Treasure"}),
    [](const testing::TestParamInfo<Opening>& param) { return std::string(param.param.name); });

TEST_F(DlgExploreTest, EachTargetIsATileNamedByItsKeyAndATapMakesItTheTarget) {
    auto dlg = open(*knarr);
    // City and Treasure take their pictures from this one set: the city tile at the level of the
    // Basic city, the treasure tile at level 4.
    AssetBlock& city = AssetBlock::forFolder("city", 5);
    const struct {
        const char* key;
        const char* stkeyCaption;
        std::string picture;
    } cases[] = {{DlgExplore::stMine, "explore.tile.mine",
                  pictureNamed(SpriteBackgroundMine::pictures(), Kmine::Normal.valueAsset())->name()},
                 {DlgExplore::stCity, "explore.tile.city", pictureNamed(city, Kcity::Basic.iasset())->name()},
                 {DlgExplore::stTreasure, "explore.tile.treasure", pictureNamed(city, 4)->name()}};
    // The size is checked first, so an extra tile fails here although the loop below would never
    // look it up.
    ASSERT_EQ(dlg->tiles().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto& tile = dlg->tiles().at(c.key);
        EXPECT_EQ(tile->radio()->name(), c.key);
        EXPECT_EQ(tile->label()->text(), LS(c.stkeyCaption));
        EXPECT_EQ(iconName(*dlg, c.key), c.picture);
    }
    // Tiles are looked up by key, which says nothing about their place on the screen, so the order
    // is read from their x positions.
    const auto xOf = [&dlg](const char* key) { return dlg->tiles().at(key)->getBounds(nullptr).x; };
    EXPECT_LT(xOf(DlgExplore::stMine), xOf(DlgExplore::stCity)) << "in the group's order";
    EXPECT_LT(xOf(DlgExplore::stCity), xOf(DlgExplore::stTreasure));

    tapTile(*dlg, DlgExplore::stCity);
    EXPECT_EQ(dlg->stSelected(), DlgExplore::stCity);
    EXPECT_EQ(selected(*dlg), std::set<std::string>{DlgExplore::stCity});
    EXPECT_TRUE(dlg->sectionCity()->visible());
    EXPECT_FALSE(dlg->sectionTime()->visible());
    tapTile(*dlg, DlgExplore::stTreasure);
    EXPECT_EQ(dlg->stSelected(), DlgExplore::stTreasure);
    EXPECT_TRUE(dlg->sectionTreasure()->visible());
    EXPECT_FALSE(dlg->sectionCity()->visible());

    // The trip follows the tile tapped last.
    tapTile(*dlg, DlgExplore::stCity);
    // City was tapped, left for Treasure and tapped again, so a trip that kept an earlier choice
    // would show here.
    tap(*dlg->buttonExplore());
    EXPECT_TRUE(knarr->fExploringCity());
}

TEST_F(DlgExploreTest, TheFarWarningFollowsTheFullCrewTimeNotThePlainOne) {
    // The share of the plain time that a full crew needs. With a share of 0.8, 10.5 plain days
    // shrink to 8.4 and bring no warning, while 12 / 0.8 = 15 plain days shrink to 12 and do.
    const double crewFactor = knarr->getDtickWithWorkers(kDay) / kDay;
    // Under 0.9 the first case is sure to stay below ten days with a crew, since 10.5 * 0.9 is
    // 9.45.
    ASSERT_LT(crewFactor, 0.9) << "a crew makes the trip shorter";
    const struct {
        const char* name;
        double daysPlain;
        bool fWarned;
    } cases[] = {
        {"over ten days plain, under ten with a crew", 10.5, false},
        {"over ten days with a full crew", 12 / crewFactor, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Works back from days to metres at the ship's present speed, so the plain trip takes just
        // the wanted number of days. It is set before open(), which builds a new dialog for each
        // case.
        Player::inst().meterNearestCity = c.daysPlain * 86'400 * knarr->getMps();
        auto dlg = open(*knarr);
        const std::string text = dlg->textCity();
        // The plain time still appears in the text; only the warning depends on the crew time.
        EXPECT_NE(text.find(LS("explore.time_reach", TimeLeft(c.daysPlain * kDay).getString())), std::string::npos) << text;
        EXPECT_EQ(text.find(LS("explore.far_city")) != std::string::npos, c.fWarned) << text;
        dlg->close();
    }
}

TEST_F(DlgExploreTest, ExploreStartsTheChosenTripAndShowsTheSailingShip) {
    auto dlg = open(*knarr);
    tap(*dlg->timeChooser()->flipperHour()->buttonUp(0));
    // Read before Explore is pressed, because that closes the dialog and the trip has to be
    // compared with what was chosen.
    const double dtick = dlg->timeChooser()->getDtick();
    tap(*dlg->buttonExplore());
    EXPECT_EQ(dlg->parent(), nullptr) << "the dialog has closed";
    ASSERT_TRUE(knarr->fExploring());
    EXPECT_EQ(knarr->getExploredata()->stExplore(), "Mine");
    EXPECT_DOUBLE_EQ(knarr->getExploredata()->dtickExplore, dtick);
    // Milliseconds become seconds before they are multiplied by the speed in metres a second.
    EXPECT_NEAR(knarr->getMetersTotalTravel(), dtick / 1000 * knarr->getMps(), 1e-6);
    EXPECT_EQ(panelType(), "SpriteJobInfoBuildFinished") << "the sailing ship";
}

TEST_F(DlgExploreTest, ACityTripGoesExactlyAsFarAsTheNextCity) {
    Player::inst().meterNearestCity = 1234;
    auto dlg = open(*knarr);
    dlg->select(DlgExplore::stCity);
    tap(*dlg->buttonExplore());
    ASSERT_TRUE(knarr->fExploringCity());
    // A city trip takes its length from meterNearestCity, not from the time chooser, which is
    // hidden for this target.
    EXPECT_NEAR(knarr->getMetersTotalTravel(), 1234, 1e-6);
}

TEST_F(DlgExploreTest, TreasureWithoutAMapSaysSoAndLeavesTheShipAtRest) {
    auto dlg = open(*knarr);
    // The tile itself can be picked without a map; the refusal comes only when Explore is pressed.
    dlg->select(DlgExplore::stTreasure);
    tap(*dlg->buttonExplore());
    EXPECT_TRUE(knarr->fResting());
    auto* okay = topDialog<DlgOkay>();
    ASSERT_TRUE(okay);
    EXPECT_EQ(okay->typeName(), "DlgOkay");
}

TEST_F(DlgExploreTest, ABattleshipFollowsAMapATenthAsFarInTheDialogAndOnTheTrip) {
    auto battleship = finished(*Kship::Battleship);
    Player::inst().addMapMeters(1'000'000);
    // Refers to the map in the player's own list, which the started trip empties, so it is not
    // used after Explore.
    MapTreasure& map = *Player::inst().rgmap.back();
    auto dlg = open(*battleship);
    dlg->select(DlgExplore::stTreasure);
    ASSERT_TRUE(dlg->buttonChoose()->visible());
    dlg->chooseMap(map);
    EXPECT_FALSE(dlg->buttonChoose()->visible()) << "one pick per dialog";
    // A tenth of the 1,000,000 m is 100,000 m. Dividing by the speed gives seconds, and the factor
    // 1000 turns them into the milliseconds TimeLeft takes.
    const std::string arrive = LS("explore.time_arrive", TimeLeft(100'000 / battleship->getMps() * 1000).getString());
    EXPECT_NE(dlg->textTreasure().find(arrive), std::string::npos) << dlg->textTreasure();
    EXPECT_EQ(Player::inst().rgmap.size(), 1u) << "the map stays until the trip starts";
    tap(*dlg->buttonExplore());
    ASSERT_TRUE(battleship->fExploringTreasure());
    EXPECT_NEAR(battleship->getMetersTotalTravel(), 100'000, 1e-6);
    EXPECT_TRUE(Player::inst().rgmap.empty());
    // The trip is cancelled and the panel cleared before the ship leaves the player's list, so
    // nothing here still shows or lists the ship when the local variable releases it.
    battleship->cancelTrip();
    hud.hud->addSpriteJob(nullptr, false);
    std::erase(Player::inst().rgship, battleship.get());
}
