/*
 * Checks what the scene of a finished building or ship offers on opening and what taps, drags and
 * cleanup then do. Tests make a building with finished, restingKnarr or sailingKnarr, open it with
 * show, act on its picture or dialog, and read the outcome from resources, the building's state
 * and the floating labels. Resources, the player, the sounds and the built-in kinds are shared by
 * the whole process, so tests set the amounts they rely on before acting.
 */
#include "view/backscreen/SpriteBackgroundBuildFinished.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "data/building/TestKinds.h"
#include "FinishedSceneFixture.h"
#include "app/LangH.h"
#include "assets/Ksound.h"
#include "data/KresourceConfined.h"
#include "data/KresourceRefined.h"
#include "data/KresourceSupply.h"
#include "data/Kfont.h"
#include "data/Player.h"
#include "data/building/AttrBClickAction.h"
#include "data/building/AttrBRes.h"
#include "data/building/BuildPhaseResearch.h"
#include "data/building/Building.h"
#include "data/building/CasinoClickAction.h"
#include "data/building/Kbuilding.h"
#include "data/city/City.h"
#include "data/city/Kcity.h"
#include "data/mine/Kmine.h"
#include "data/mine/Mine.h"
#include "data/ship/Kship.h"
#include "data/ship/Ship.h"
#include "data/stones/Kstone.h"
#include "helpers/AutoClicker.h"
#include "helpers/Rndm.h"
#include "helpers/TimeHelper.h"
#include "platform/display/Image.h"
#include "view/backscreen/SpriteBackgroundBuilding.h"
#include "view/backscreen/SpriteBackgroundMine.h"
#include "view/backscreen/SpriteKstoneDraggable.h"
#include "view/building_ui/SpriteBankUI.h"
#include "view/building_ui/SpriteResearch.h"
#include "view/dialog/DlgAttrBCollect.h"

namespace {

class SpriteBackgroundBuildFinishedTest : public FinishedSceneTest {
protected:
    void SetUp() override {
        FinishedSceneTest::SetUp();
        Kbuildable::rg();
        Rndm::shared().reset();
        // A fixed seed makes random draws the same in every run.
        Rndm::shared().setSeed(4242);
    }
    // Undoes the static switches that a test may have left set, even when it stopped at a failed
    // assertion.
    void TearDown() override {
        AutoClicker::fClickFrame = false;
        KfunctionClickActionCasino::Normal().setFunctionPopup({});
        FinishedSceneTest::TearDown();
    }
    // A finished building that the player's list does not hold.
    Building& finished(Kbuildable& kind, bool fCollected, int level = 0) {
        // Held by pointer, so the references handed out stay good when the vector grows.
        rgbuilding.push_back(std::make_unique<Building>(kind, level, false));
        // The flag decides whether the level's gift counts as already taken, and so whether the
        // scene will offer it.
        rgbuilding.back()->autoComplete(1, fCollected);
        rgbuilding.back()->setClickHelper(ClickHelper::Game);
        return *rgbuilding.back();
    }
    Ship& restingKnarr(bool fCollected) {
        auto ship = std::make_unique<Ship>(*Kship::Knarr, 0, false);
        ship->autoComplete(1, fCollected);
        ship->setClickHelper(ClickHelper::Game);
        // The reference is taken before the pointer moves into the list, after which the local one
        // is empty.
        Ship& made = *ship;
        rgbuilding.push_back(std::move(ship));
        return made;
    }
    // Puts a ship at sea: it adds a city that asks for 9 Lumber, loads 10 from a stock of 50 and
    // sets sail for it.
    Ship& sailingKnarr() {
        // The save record of a basic city serves as a template; only its id and the goods it asks
        // for are replaced.
        SaveObject record = City(Kcity::Basic, 100000).getObjectSave();
        record["id"] = City::idCurrent;
        record["rgresval"] = SaveObject::array({{{"kresource", "Lumber"}, {"value", 9}}});
        Player::inst().rgcity.push_back(City::createFromObject(record));
        // Marked as collected, so that opening the scene has no gift to hand over.
        Ship& ship = restingKnarr(true);
        KresourceSupply::Lumber.setValue(50);
        ship.addCargo(KresourceSupply::Lumber, 10);
        // A refused departure shows up here and not as a puzzling failure later in the test.
        EXPECT_TRUE(ship.setSail(*Player::inst().rgcity.back()).fDone);
        return ship;
    }
    // Builds the text expected on a floating label with the same formatter, so the tests do not
    // depend on the number style.
    static std::string floated(double value) { return "x " + Kfont::formatInteger(value, nullptr, true, true); }

    // A kind whose level gives 5 Stone and nothing else, so a collected gift can be checked
    // exactly.
    std::unique_ptr<Kbuilding> kindGiving = makeTestKind({}, {}, &Kbuildcat::Basic,
                                                         {std::make_shared<AttrBRes>(&Kresource::Stone, 5)});
    std::unique_ptr<Kbuilding> kindCasino =
        makeTestKind({}, {}, &Kbuildcat::Basic, {std::make_shared<AttrBClickAction>(KfunctionClickActionCasino::Normal())});
    // Declared after the kinds on purpose: members are destroyed in reverse order, so the
    // buildings go before the kinds they were made from.
    std::vector<std::unique_ptr<Building>> rgbuilding;
};

// One kind of building, whether its gift was taken before, and what opening its scene must show
// and leave behind.
struct OfferCase {
    const char* name;
    enum What { Plain, Altar, RestingShip, Casino } what;
    bool fCollected;
    const char* dialog;   // the type of the dialog that opens; none: no dialog
    const char* keyText;  // a text the dialog shows
    // The state right after opening, before any button is pressed.
    bool fCollectedAtOpen;
};

void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class SceneOffer : public SpriteBackgroundBuildFinishedTest, public testing::WithParamInterface<OfferCase> {
protected:
    Building& make(const OfferCase& c) {
        switch (c.what) {
            case OfferCase::Plain: return finished(*kindGiving, c.fCollected);
            case OfferCase::Altar: return finished(*Kbuilding::Altar, c.fCollected);
            case OfferCase::RestingShip: return restingKnarr(c.fCollected);
            case OfferCase::Casino: return finished(*Kbuilding::Casino, c.fCollected);
        }
        // Reached by none of the enumerators; it gives the function a value on every path.
        return finished(*kindGiving, c.fCollected);
    }
};

}  // namespace

TEST_P(SceneOffer, OpeningTheSceneOffersWhatTheLevelGives) {
    const OfferCase& c = GetParam();
    Building& building = make(c);
    show(building);
    auto dlg = topDialog();
    // A case without a dialog type demands that nothing opens, not merely that it goes unchecked.
    if (!c.dialog) {
        EXPECT_EQ(dlg, nullptr);
    } else {
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->typeName(), c.dialog);
        // The case holds a language key, which is looked up here, so the check follows the wording
        // in use.
        EXPECT_TRUE(fShowsText(*dlg, LS(c.keyText))) << LS(c.keyText);
    }
    // Opening alone must not take a gift that a dialog offers; only the resting ship changes from
    // not collected to collected here.
    EXPECT_EQ(building.fAttrbCollected(), c.fCollectedAtOpen);
}

// The pairs differ only in whether the gift was taken. A plain level then stays silent, while an
// altar answers with a different dialog. The ship hands over its gift with no dialog at all.
INSTANTIATE_TEST_SUITE_P(
    Levels, SceneOffer,
    testing::Values(OfferCase{"PlainLevel", OfferCase::Plain, false, "DlgAttrBCollect", "collect.title", false},
                    OfferCase{"PlainLevelCollected", OfferCase::Plain, true, nullptr, nullptr, true},
                    OfferCase{"AltarDue", OfferCase::Altar, false, "DlgAttrBCollectDaily", "altar.collect.title", false},
                    OfferCase{"AltarCollectedToday", OfferCase::Altar, true, "DlgOkay", "altar.collected", true},
                    OfferCase{"ShipCollectsSilently", OfferCase::RestingShip, false, nullptr, nullptr, true},
                    OfferCase{"CasinoScratchCard", OfferCase::Casino, false, "DlgScratchCasino", "scratch_card.message", false}),
    [](const testing::TestParamInfo<OfferCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SpriteBackgroundBuildFinishedTest, OkCollectsTheLevelOnceAndTheNextVisitOffersNothing) {
    Kresource::Stone.setValue(10);
    Building& building = finished(*kindGiving, false);
    show(building);
    auto dlg = std::dynamic_pointer_cast<DlgAttrBCollect>(topDialog());
    ASSERT_NE(dlg, nullptr);
    // Waits just past the dialog's own delay for OK, so that the presses below count.
    hud.world.advance(DlgAttrBCollect::secondsOkDelay + 0.1);
    press(*dlg->buttonOk());
    // A second press while the dialog is closing must not pay again: 10 + 5 is 15, and a double
    // gift would make 20.
    press(*dlg->buttonOk());
    hud.world.advance(3);
    EXPECT_NEAR(Kresource::Stone.getValue(), 15, 1e-9);
    EXPECT_TRUE(building.fAttrbCollected());
    EXPECT_EQ(topDialog(), nullptr) << "OK closed it";

    // Opens the scene again for the same building, whose gift is now marked as taken.
    show(building);
    EXPECT_EQ(topDialog(), nullptr);
    EXPECT_NEAR(Kresource::Stone.getValue(), 15, 1e-9);
}

TEST_F(SpriteBackgroundBuildFinishedTest, AnAltarsOkClosesAndThenGrantsItsGift) {
    Building& altar = finished(*Kbuilding::Altar, false);
    show(altar);
    auto dlg = std::dynamic_pointer_cast<DlgAttrBCollect>(topDialog());
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(fShowsText(*dlg, LS("altar.collect.tomorrow")));
    hud.world.advance(DlgAttrBCollect::secondsOkDelay + 0.1);
    press(*dlg->buttonOk());
    // The gift follows the closing of the dialog, so the result is read only after time has
    // passed.
    hud.world.advance(3);
    EXPECT_TRUE(altar.fAttrbCollected());
    EXPECT_EQ(topDialog(), nullptr);
}

TEST_F(SpriteBackgroundBuildFinishedTest, ACasinoTapPaysItsCoinAndFloatsItOnlyFromThePicture) {
    // A tap uses up one unit of stamina, and the check below expects 4 of these 5 to be left.
    KresourceConfined::CasinoStamina.setValueCanHarvest(5);
    KresourceRefined::Coin.setValue(10'000);
    auto& screen = show(finished(*kindCasino, true));
    // Touched first, while nothing has been paid, so that any change in coin could come only from
    // the background.
    touchEnded(background(screen));
    EXPECT_NEAR(KresourceRefined::Coin.getValue(), 10'000, 1e-9) << "the background takes no taps";
    EXPECT_TRUE(labels().empty());
    // The touch lands on the quad inside the picture and reaches the scene by bubbling up.
    touchEnded(*screen.spriteFull()->getChildAt(0));
    EXPECT_NEAR(KresourceRefined::Coin.getValue(), 10'000 - KfunctionClickActionCasino::Normal().dcoin(), 1e-6);
    EXPECT_EQ(KresourceConfined::CasinoStamina.getValueCanHarvest(), 4);
    // The label shows the change in coin, so the price appears with its sign turned round.
    const std::string paid = floated(-KfunctionClickActionCasino::Normal().dcoin());
    const auto fields = labelFields();
    // Other labels may float at the same time, so the payment is looked up by its text.
    const auto label = std::ranges::find_if(fields, [&](const plat::TextField* field) { return field->text() == paid; });
    ASSERT_NE(label, fields.end()) << paid;
    EXPECT_EQ((*label)->format().color, 0xAC0000u) << "paid coin floats in dark red";
}

TEST_F(SpriteBackgroundBuildFinishedTest, TheInnsTakingsOpenOnATapAndOkAddsWhatThePoolHoldsThenOnce) {
    KresourceConfined& pool = KresourceConfined::InnCoin;
    pool.setValueCanHarvest(40);
    KresourceRefined::Coin.setValue(100);
    auto& screen = show(finished(*Kbuilding::Inn, true));
    ASSERT_NE(screen.imageArrowInn(), nullptr);
    // Marks the action as the auto clicker's. The flag is cleared right after, because the next
    // call has to pass for the player's own.
    AutoClicker::fClickFrame = true;
    screen.doAction(true);
    AutoClicker::fClickFrame = false;
    EXPECT_EQ(topDialog(), nullptr) << "the auto clicker does not open it";

    screen.doAction(false);
    auto dlg = std::dynamic_pointer_cast<DlgAttrBCollect>(topDialog());
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(fShowsText(*dlg, LS("inn.collect.title")));
    EXPECT_EQ(screen.imageArrowInn(), nullptr) << "the arrow has done its work";
    // The argument marks a held press, which repeats; comparing pointers shows that the first
    // dialog is still the one on top.
    screen.doAction(true);
    EXPECT_EQ(topDialog(), dlg) << "a held press opens no second one";
    // The pool grows while the dialog is open. OK must pay what is there now, 100 + 55 = 155, and
    // not the 140 that the amount at opening would give.
    pool.setValueCanHarvest(55);
    hud.world.advance(DlgAttrBCollect::secondsOkDelay + 0.1);
    press(*dlg->buttonOk());
    // The first press has emptied the pool, so a second adds nothing.
    press(*dlg->buttonOk());
    hud.world.advance(3);
    EXPECT_NEAR(KresourceRefined::Coin.getValue(), 155, 1e-9) << "what the pool held at OK";
    EXPECT_NEAR(pool.getValueCanHarvest(), 0, 1e-9);
    EXPECT_EQ(topDialog(), nullptr);
}

TEST_F(SpriteBackgroundBuildFinishedTest, ATapRowsASailingShipOnByItsStrokeWithoutFuelAndFloatsTheMeters) {
    Ship& ship = sailingKnarr();
    auto& screen = show(ship);
    const double metersBefore = ship.getMetersCurrentTravel();
    // A ship may have no fuel resource, in which case there is nothing to compare.
    Kresource* fuel = ship.kresourceFuel();
    const double fuelBefore = fuel ? fuel->getValue() : 0;
    touchEnded(*screen.spriteFull()->getChildAt(0));
    EXPECT_NEAR(ship.getMetersCurrentTravel(), metersBefore + ship.getMeterPerClick(), 1e-9);
    if (fuel) {
        EXPECT_NEAR(fuel->getValue(), fuelBefore, 1e-9);
    }
    // Comparing the whole list also proves that the stroke floats one label and no more.
    EXPECT_EQ(labels(), std::vector<std::string>{floated(ship.getMeterPerClick())});
}

TEST_F(SpriteBackgroundBuildFinishedTest, EachSailingStoneTenfoldsTheSpeedShownAndTheThirdTakesTheStoneAway) {
    Ship& ship = sailingKnarr();
    Player::inst().addStone(KstoneOther::Sailing, 5, false);
    auto& screen = show(ship);
    // No speed is shown until the first stone has been used.
    EXPECT_EQ(screen.labelSpeed(), nullptr);
    for (const char* shown : {"10x", "100x", "1000x"}) {
        SCOPED_TRACE(shown);
        // Fetched again on each round, as the scene decides after every drop whether a stone is
        // still offered.
        auto stone = screen.spriteSailingStone();
        ASSERT_NE(stone, nullptr);
        // The stone takes effect when it is dropped on the ship's picture.
        dragStone(*stone, middleOf(*screen.spriteFull()));
        ASSERT_NE(screen.labelSpeed(), nullptr);
        EXPECT_EQ(screen.labelSpeed()->text(), shown);
    }
    // The stone goes because three uses are the limit, not for want of stock: 5 less 3 leaves 2.
    EXPECT_EQ(screen.spriteSailingStone(), nullptr);
    EXPECT_EQ(Player::inst().getStoneValue(KstoneOther::Sailing), 2);
}

TEST_F(SpriteBackgroundBuildFinishedTest, ARestingShipOffersNoSailingStone) {
    // The player owns stones, so their absence from the scene can only come from the ship being at
    // rest.
    Player::inst().addStone(KstoneOther::Sailing, 5, false);
    auto& screen = show(restingKnarr(true));
    EXPECT_EQ(screen.spriteSailingStone(), nullptr);
    EXPECT_EQ(screen.labelSpeed(), nullptr);
}

TEST_F(SpriteBackgroundBuildFinishedTest, AShipsWavesLastWhileItsScenesFollowOneAnotherAndStopAfter) {
    const auto fWaves = [] { return std::ranges::find(Ksound::rgksoundAmbient(), &Ksound::Waves_Lapping) != Ksound::rgksoundAmbient().end(); };
    // Ambient sounds are kept in a static list, so whatever an earlier test left playing is
    // cleared first.
    Ksound::stopAllAmbient();
    show(restingKnarr(true));
    EXPECT_TRUE(fWaves());
    show(restingKnarr(true));
    EXPECT_TRUE(fWaves()) << "the next ship's scene keeps them";
    // Replacing the ship's scene with that of a plain building is what ends the sound.
    show(finished(*kindGiving, true));
    EXPECT_FALSE(fWaves());
    Ksound::stopAllAmbient();
}

TEST_F(SpriteBackgroundBuildFinishedTest, CleanupStopsTheSceneFollowingItsShip) {
    Ship& ship = sailingKnarr();
    // Shares ownership of the screen, so that it can still be examined after its cleanup.
    auto screen = std::static_pointer_cast<SpriteBackgroundBuildFinished>(show(ship).shared_from_this());
    ship.addProgress(7, true);
    // Shows that the scene does follow the ship; without this the unchanged count below would mean
    // little.
    ASSERT_EQ(labels().size(), 1u);
    screen->cleanup(true, true);
    ship.addProgress(7, true);
    EXPECT_EQ(labels().size(), 1u) << "no more floats";
    // Read again here, because the progress added after the cleanup has still moved the ship.
    const double meters = ship.getMetersCurrentTravel();
    touchEnded(*screen->spriteFull()->getChildAt(0));
    EXPECT_NEAR(ship.getMetersCurrentTravel(), meters, 1e-9) << "its picture takes no more taps";
}

TEST_F(SpriteBackgroundBuildFinishedTest, ScenesShareTheirPicturesOnlyForTheSameSetAndLevel) {
    Kbuildable& farm = *Kbuildable::fromName("Farm");
    Kbuildable& hall = *Kbuilding::Music_Hall;
    Building& farm0 = finished(farm, true);
    Building& hall0 = finished(hall, true);
    Building& hall1 = finished(hall, true, 1);
    // Not completed, unlike the ones from finished, so this building and the next are still under
    // construction.
    rgbuilding.push_back(std::make_unique<Building>(farm, 0, false));
    Building& farmBuilding = *rgbuilding.back();
    rgbuilding.push_back(std::make_unique<Building>(hall, 1, false));
    Building& hallBuilding1 = *rgbuilding.back();
    // Makes a scene without putting it on the layer, so several can exist side by side for
    // comparison.
    auto make = [this](Building& building) {
        return SpriteBackground::create<SpriteBackgroundBuildFinished>(hud.context, building, nullptr);
    };
    auto farmScene = make(farm0);
    // Outlives the scene made from it in the table below.
    Mine mine(Kmine::Normal, 10);
    // What counts is the picture set and the level, not the type of scene: a farm under
    // construction shares with a finished farm, while a hall or a mine does not.
    const struct Case {
        const char* name;
        std::shared_ptr<SpriteBackground> other;
        bool fSame;
    } cases[] = {
        {"the same kind and level", make(finished(farm, true)), true},
        {"its construction scene", SpriteBackground::create<SpriteBackgroundBuilding>(hud.context, farmBuilding, nullptr, 0), true},
        {"another kind", make(hall0), false},
        {"another level's construction", SpriteBackground::create<SpriteBackgroundBuilding>(hud.context, hallBuilding1, nullptr, 0),
         false},
        {"a mine", SpriteBackground::create<SpriteBackgroundMine>(hud.context, mine, nullptr), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(farmScene->compareAssets(*c.other), c.fSame);
    }
    auto hallScene1 = make(hall1);
    EXPECT_FALSE(make(hall0)->compareAssets(*hallScene1)) << "the same kind at another level";
    // Asks from the side of the construction scene, so the comparison is covered in both
    // directions.
    EXPECT_TRUE(SpriteBackground::create<SpriteBackgroundBuilding>(hud.context, hallBuilding1, nullptr, 0)->compareAssets(*hallScene1));
    // These scenes never went through the layer, so the test cleans them up itself.
    for (const auto& c : cases) c.other->cleanup(false, false);
}

TEST_F(SpriteBackgroundBuildFinishedTest, AFinishedBankShowsItsDepositsAndALibraryStartsAndShowsItsResearch) {
    // A fixed server time keeps the start of the research independent of the real date.
    TimeHelper::setDateServer(1'700'000'000'000);
    BuildPhaseResearch::initRgAttrBResearch();
    // The cast is to a reference, so a phase of another type throws here instead of giving a null
    // pointer.
    auto& research = dynamic_cast<BuildPhaseResearch&>(*Kbuilding::Library->getBuildPhaseAt(0));
    // The phase belongs to the shared Library kind, so progress from another test is cleared
    // before and again at the end.
    research.reset();
    research.setBuilt(0);
    // Looks only at the scene's direct children and names the panels in their order, so an exact
    // list also rules out extra ones.
    auto panels = [](const SpriteBackgroundBuildFinished& scene) {
        std::vector<std::string> names;
        for (int i = 0; i < scene.numChildren(); ++i) {
            const plat::DisplayObject* child = scene.getChildAt(i).get();
            if (dynamic_cast<const SpriteBankUI*>(child)) names.emplace_back("deposits");
            if (dynamic_cast<const SpriteResearch*>(child)) names.emplace_back("research");
        }
        return names;
    };
    EXPECT_EQ(panels(show(finished(*kindGiving, true))), std::vector<std::string>{});
    EXPECT_EQ(panels(show(finished(*Kbuilding::Bank, true))), std::vector<std::string>{"deposits"});
    // Checked just before the library's scene opens, which proves that showing it is what starts
    // the research.
    EXPECT_FALSE(research.fStarted());
    EXPECT_EQ(panels(show(finished(*Kbuilding::Library, true))), std::vector<std::string>{"research"});
    EXPECT_TRUE(research.fStarted()) << "the first research starts when its scene shows";
    // The scene goes first, so the research it shows is not reset underneath it.
    layer().reset();
    research.reset();
}
