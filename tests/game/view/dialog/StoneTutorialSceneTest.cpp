// The first-stone explanations' examples on the frame clock: the stone glides to where it works,
// only then does Okay answer, and the example plays: the wool grows back, the chest opens, a city
// that is no one's re-rolls its prices, the Stone Mine burns away over the Coal Mine.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "view/OpenDialogs.h"
#include "view/WidgetWorld.h"
#include "data/Player.h"
#include "data/city/City.h"
#include "data/city/Kcity.h"
#include "data/stones/Kstone.h"
#include "data/stones/StoneDrops.h"
#include "data/treasure/Ktreasure.h"
#include "helpers/Rndm.h"
#include "helpers/SaveHelper.h"
#include "helpers/TimeHelper.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "view/SpriteCityValues.h"
#include "view/backscreen/SpriteClickable.h"
#include "view/dialog/DlgOkay.h"
#include "view/dialog/DlgStoneTutorial.h"
#include "view/dialog/StoneTutorialScene.h"
#include "view/effects/LootFloat.h"
#include "view/menu/ChestPictures.h"
#include "support/GuestSaveStore.h"
#include "support/TempDir.h"

namespace {

// An opaque picture of 100 x 4 pixels.
std::shared_ptr<plat::Image> opaquePicture(std::uint32_t argb) {
    // The surface is filled before the texture is made from it. SDL_FillRect expects a colour
    // already in the surface's pixel format, so passing the ARGB value unchanged relies on a
    // 32-bit ARGB surface.
    auto source = plat::TextureSource::blank(100, 4);
    SDL_FillRect(source->surface(), nullptr, argb);
    return std::make_shared<plat::Image>(plat::Texture::fromSource(source));
}

// How many pixels of the picture's top row are erased.
int cErased(const plat::Image& image) {
    // Reading the first row needs no pitch, since it starts at the pixel pointer. Alpha is the top
    // byte, and a pixel counts as erased at alpha 0. With opaquePicture's width of 100, the count
    // is also the percentage.
    SDL_Surface* surface = image.texture()->source().surface();
    int count = 0;
    for (int x = 0; x < surface->w; ++x)
        if ((reinterpret_cast<std::uint32_t*>(surface->pixels)[x] >> 24) == 0) ++count;
    return count;
}

// Every picture arrives at once: the stones, the flock, the chests and the city's and mines'.
class StoneTutorialSceneTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The list is static and outlives a test, so an explanation shown by an earlier test would
        // still be recorded here without this.
        DlgStoneTutorial::rgshown().clear();
        // The picture sources are static hooks. The replacements call back before they return, so
        // a dialog has its pictures by the time open() returns. They must be in place before a
        // dialog is opened.
        LootFloat::pictureSource = [](AssetBlock&, int, LootFloat::DobCallback callback) {
            callback(std::make_shared<plat::Image>(plat::Texture::fromSource(plat::TextureSource::blank(60, 60))));
        };
        SpriteClickable::pictureSource = [](AssetBlock&, int level, SpriteClickable::PictureCallback callback) {
            // Level 0 is white and other levels are grey, but both are fully opaque, so an erased
            // pixel found later was erased by the code under test.
            callback(opaquePicture(level == 0 ? 0xFFFFFFFF : 0xFF808080));
        };
        ChestPictures::source = [](const Ktreasure&, int cLock, const AssetScale&, ChestPictures::DobCallback callback) {
            auto picture = opaquePicture(0xFF8B4513);
            // The name records which of the two lock states was asked for.
            picture->setName(cLock == ChestPictures::cLockOpen ? "open" : "closed");
            callback(picture);
        };
        StoneTutorialScene::pictureSource = [](AssetBlock&, int level, StoneTutorialScene::ImageCallback callback) {
            auto picture = opaquePicture(0xFF606060);
            picture->setName(std::to_string(level));
            callback(picture);
        };
    }
    void TearDown() override {
        // Dialogs close first, while the picture sources and the widget world they were opened
        // with are still in place. The hooks are emptied afterwards so that no later test inherits
        // them.
        closeOpenDialogs();
        LootFloat::pictureSource = {};
        SpriteClickable::pictureSource = {};
        ChestPictures::source = {};
        StoneTutorialScene::pictureSource = {};
        DlgStoneTutorial::rgshown().clear();
        SaveHelper::clearForTests();
        WidgetTest::TearDown();
    }

    // Uses EXPECT because GoogleTest's ASSERT macros can't be used in a function that returns a
    // value. A failure here doesn't stop the test, and the result may be null, so callers assert
    // the dialog themselves before using it.
    std::shared_ptr<DlgOkay> open(const Kstone& kstone) {
        auto dlg = std::dynamic_pointer_cast<DlgOkay>(DlgStoneTutorial::init(kstone));
        EXPECT_TRUE(dlg && dlg->fShowingModal());
        return dlg;
    }
    // A missing field reads as an empty string, which matches neither "1" nor "0", so a test fails
    // on the comparison instead of dereferencing null.
    static std::string count(const DlgOkay& dlg) {
        auto field = std::dynamic_pointer_cast<plat::TextField>(dlg.getChildByName("stoneTutorialCount"));
        return field ? field->text() : "";
    }
    // The result is null both when no child has the name and when the child is of another type, so
    // one assertion on it covers both.
    template <class T>
    static std::shared_ptr<T> child(const DlgOkay& dlg, const std::string& name) {
        return std::dynamic_pointer_cast<T>(dlg.getChildByName(name));
    }

    // The copy sets off 2 s after the stone is shown and glides for 2 s.
    static constexpr double secondsBeforeLanding = 3.5;
    // The sum of the 2 s wait and the 2 s glide. The earlier mark of 3.5 s therefore falls half a
    // second before landing, well inside the glide.
    static constexpr double secondsToLanding = 4;
};

}  // namespace

TEST_F(StoneTutorialSceneTest, OkayAnswersOnlyOnceTheGlidingStoneHasLanded) {
    // The four stones run in one test body, so each pass has to close its dialog before the next
    // one opens; the trace names the stone on a failure.
    for (const KstoneOther* kstone : {&KstoneOther::Sheep, &KstoneOther::Treasure, &KstoneOther::City, &KstoneOther::Mine}) {
        SCOPED_TRACE(kstone->nameDisplay());
        auto dlg = open(*kstone);
        ASSERT_TRUE(dlg);
        const auto& okay = dlg->buttonOkay();
        hud.world.advance(secondsBeforeLanding);
        EXPECT_EQ(count(*dlg), "1") << "still gliding";
        EXPECT_FALSE(okay->visible());
        EXPECT_FALSE(okay->touchable());
        EXPECT_FALSE(dlg->dismiss()) << "Escape waits for the stone too";
        EXPECT_TRUE(dlg->fShowingModal());
        // Advances by 4 - 3.5 + 0.1 = 0.6 s, which puts the clock 0.1 s past the landing.
        hud.world.advance(secondsToLanding - secondsBeforeLanding + 0.1);
        EXPECT_EQ(count(*dlg), "0") << "landed";
        EXPECT_TRUE(okay->visible());
        EXPECT_TRUE(okay->touchable()) << "at once, while it fades in";
        okay->dispatchEventWith(plat::events::kTriggered, true);
        EXPECT_FALSE(dlg->fShowingModal());
        // Lets the frame clock run on briefly after closing, before the next stone's dialog opens.
        hud.world.advance(0.1);
    }
}

TEST_F(StoneTutorialSceneTest, AStoneWithoutItsPictureLandsAtOnceSoTheExplanationCanBeClosed) {
    // Replaces the source from SetUp before the dialog opens. The callback still runs, but with a
    // null picture, so there is nothing that could glide.
    LootFloat::pictureSource = [](AssetBlock&, int, LootFloat::DobCallback callback) { callback(nullptr); };
    auto dlg = open(KstoneOther::Sheep);
    ASSERT_TRUE(dlg);
    // A tenth of a second is far short of the 4 s a normal landing takes, so Okay can't be visible
    // because of an ordinary glide.
    hud.world.advance(0.1);
    EXPECT_TRUE(dlg->buttonOkay()->visible());
    EXPECT_TRUE(dlg->dismiss()) << "Escape presses Okay";
    EXPECT_FALSE(dlg->fShowingModal());
}

TEST_F(StoneTutorialSceneTest, TheSheepsWoolGrowsBackAHundredthAFrameOnceTheStoneHasLanded) {
    auto dlg = open(KstoneOther::Sheep);
    ASSERT_TRUE(dlg);
    auto flock = child<SpriteClickable>(*dlg, "stoneTutorialSheep");
    ASSERT_TRUE(flock);
    EXPECT_FALSE(flock->touchable()) << "only shown";
    ASSERT_EQ(flock->numChildren(), 2) << "the shorn flock beneath the woolly one";
    // Index 1 is the upper picture, the one whose pixels are erased and restored; the lower one
    // shows through where it is empty.
    auto wool = std::dynamic_pointer_cast<plat::Image>(flock->getChildAt(1));
    ASSERT_TRUE(wool);
    hud.world.advance(secondsBeforeLanding);
    // The picture is 100 pixels wide, so 90 erased pixels in its top row mean 90 %.
    EXPECT_EQ(cErased(*wool), 90) << "90 % shorn while the stone glides";
    // Ends 0.5 s after landing: 0.5 s remain of the glide and 0.5 s follow it. 30 frames at one
    // pixel each bring 90 down to 60, and the tolerance of 2 absorbs the frame on which the
    // landing falls.
    hud.world.advance(secondsToLanding - secondsBeforeLanding + 0.5);
    // Half a second at 60 frames a second after landing: about 30 hundredths back.
    EXPECT_NEAR(cErased(*wool), 60, 2);
    // Now 2 s, or about 120 frames, have passed since landing. That is more than the 90 needed, so
    // the count must also stop at 0.
    hud.world.advance(1.5);
    EXPECT_EQ(cErased(*wool), 0) << "whole after 90 frames";
    // Erasing again must not bring back the 90 % used for the example; that state has to end with
    // the animation.
    flock->erase();
    EXPECT_EQ(cErased(*wool), 0) << "the example's emptiness is gone with it";
}

TEST_F(StoneTutorialSceneTest, TheRareChestOpensWhereItStandsOnceTheStoneHasLanded) {
    auto dlg = open(KstoneOther::Treasure);
    ASSERT_TRUE(dlg);
    auto closed = child<plat::Image>(*dlg, "stoneTutorialChest");
    auto opened = child<plat::Image>(*dlg, "stoneTutorialChestOpen");
    ASSERT_TRUE(closed && opened);
    // Centres are compared instead of left edges, so the check would hold for closed and open
    // pictures of different widths as well.
    EXPECT_NEAR(closed->x() + closed->width() / 2, opened->x() + opened->width() / 2, 1e-6) << "at the same place";
    EXPECT_NEAR(closed->x() + closed->width() / 2, dlg->dxPanel() / 2, 1e-6) << "centred";
    EXPECT_LT(dlg->getChildIndex(closed.get()), dlg->getChildIndex(dlg->getChildByName("stoneTutorialText").get()))
        << "behind the texts";
    // Both pictures are in the dialog from the start, and the opening is a change of their alphas.
    // Until the landing the closed one is fully opaque and the open one fully transparent.
    hud.world.advance(secondsBeforeLanding);
    EXPECT_DOUBLE_EQ(closed->alpha(), 1);
    EXPECT_DOUBLE_EQ(opened->alpha(), 0);
    // Reaches 1.1 s after the landing, by which time the change from one picture to the other must
    // be complete.
    hud.world.advance(secondsToLanding - secondsBeforeLanding + 1.1);
    EXPECT_NEAR(closed->alpha(), 0, 1e-6);
    EXPECT_NEAR(opened->alpha(), 1, 1e-6);
}

TEST_F(StoneTutorialSceneTest, TheCityStoneRerollsTheExamplesOwnCityAndNoneOfThePlayers) {
    Player& player = Player::inst();
    const std::size_t cCities = player.rgcity.size();
    std::vector<std::vector<CityPrice>> pricesBefore;
    // Copies the price lists, so a re-roll of one of the player's cities would show up against the
    // old values at the end.
    for (const auto& city : player.rgcity) pricesBefore.push_back(city->rgresval());
    auto dlg = open(KstoneOther::City);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(player.rgcity.size(), cCities) << "the example's city is no one's";
    EXPECT_TRUE(dlg->getChildByName("stoneTutorialCity"));
    // The shared pointer keeps the first board alive after it leaves the dialog, so its position
    // and identity can still be compared with the new one's.
    auto board = child<SpriteCityValues>(*dlg, "stoneTutorialPrices");
    ASSERT_TRUE(board);
    ASSERT_FALSE(board->entries().empty());
    // Just past the landing, when the re-roll starts. The next wait depends on the number of
    // entries: with 3 of them it lasts three steps, one fade and 0.1 s.
    hud.world.advance(secondsToLanding + 0.1);
    // The old board goes once its entries have faded out one after another.
    hud.world.advance(static_cast<double>(board->entries().size()) * SpriteCityValues::secondsStep +
                      SpriteCityValues::secondsFade + 0.1);
    EXPECT_FALSE(board->parent()) << "the old prices are gone";
    // The new board carries the same name, so the lookup has to come after the old one has left
    // the dialog.
    auto shown = child<SpriteCityValues>(*dlg, "stoneTutorialPrices");
    ASSERT_TRUE(shown);
    EXPECT_NE(shown, board) << "a new board";
    EXPECT_NEAR(shown->x(), board->x(), 1e-9);
    EXPECT_NEAR(shown->y(), board->y(), 1e-9);
    // The new entries appear one after another too, so the wait is computed again from this
    // board's own count.
    hud.world.advance(static_cast<double>(shown->entries().size()) * SpriteCityValues::secondsStep +
                      SpriteCityValues::secondsFade + 0.1);
    for (const auto& entry : shown->entries()) EXPECT_NEAR(entry->alpha(), 1, 1e-6) << "faded in";
    // The sizes are asserted before indexing, because the loops read the current and the
    // remembered lists side by side.
    ASSERT_EQ(player.rgcity.size(), cCities);
    for (std::size_t i = 0; i < cCities; ++i) {
        const auto& prices = player.rgcity[i]->rgresval();
        ASSERT_EQ(prices.size(), pricesBefore[i].size());
        for (std::size_t j = 0; j < prices.size(); ++j) EXPECT_EQ(prices[j].value, pricesBefore[i][j].value);
    }
}

// A save written before the explanation, with a stone held since that no save has recorded: the
// example's re-roll writes nothing and draws nothing from the game's stream, while the City stone
// dropped on a city of the player's saves its new prices at once.
TEST_F(StoneTutorialSceneTest, TheCityExamplesRerollSavesNothingAndTheStoneUsedForRealSaves) {
    // The factor is a double because 20000 * 86,400,000 = 1,728,000,000,000 would overflow a
    // 32-bit int. The date is set before the first save is written.
    TimeHelper::setDateServer(20000 * 86'400'000.0);  // saves are dated
    testsupport::TempDir tempDir;
    connectGuestSaves(tempDir.path() / "store.sqlite");
    ASSERT_NE(SaveHelper::getLocalSave(), nullptr);
    Player& player = Player::inst();
    // Writes and flushes a baseline. What is read back next is the state that the example must
    // leave unchanged.
    SaveHelper::save();
    SaveHelper::flush();
    const auto before = SaveHelper::getObjectSave();
    ASSERT_TRUE(before);
    // Makes the player differ from the baseline without saving. If the example triggered any save,
    // this stone would appear in it and the comparison with the baseline would fail, even if no
    // price of the player's had changed.
    player.addStone(KstoneOther::City, 1, false);
    // The position in the shared random stream; a draw from it would move the position on.
    const std::uint32_t pointer = Rndm::shared().pointer();

    auto dlg = open(KstoneOther::City);
    ASSERT_TRUE(dlg);
    const auto board = child<SpriteCityValues>(*dlg, "stoneTutorialPrices");
    ASSERT_TRUE(board);
    hud.world.advance(secondsToLanding + 0.1);
    hud.world.advance(static_cast<double>(board->entries().size()) * SpriteCityValues::secondsStep +
                      SpriteCityValues::secondsFade + 0.1);
    // Without this the test could pass for the wrong reason, since an example that never re-rolled
    // would save nothing either.
    ASSERT_FALSE(board->parent()) << "the example re-rolled";
    dlg->buttonOkay()->dispatchEventWith(plat::events::kTriggered, true);
    hud.world.advance(0.1);
    // A save still waiting to be written would otherwise be missed by the comparison that follows.
    SaveHelper::flush();
    EXPECT_EQ(SaveHelper::getObjectSave(), before) << "the example saved nothing";
    EXPECT_EQ(Rndm::shared().pointer(), pointer) << "nor drew from the game's stream";

    // Twice the minimum distance puts the city clearly beyond the limit for a City stone, and the
    // stone added above is there to be used.
    City& city = City::makeFound(Kcity::Tech, 2 * StoneDrops::metersCityStoneMin);
    ASSERT_TRUE(StoneDrops::city(city).fDone);
    SaveHelper::flush();
    const auto after = SaveHelper::getObjectSave();
    ASSERT_TRUE(after);
    EXPECT_NE(after, before) << "the stone used and the new prices are saved";
    // Searches the whole save's text for this city's price list. Both sides are written by the
    // same dump(), so equal data gives equal text.
    EXPECT_NE(after->dump().find(city.getObjectSave().at("rgresval").dump()), std::string::npos);
}

TEST_F(StoneTutorialSceneTest, TheStoneMineBurnsAwayUncoveringTheCoalMine) {
    auto dlg = open(KstoneOther::Mine);
    ASSERT_TRUE(dlg);
    auto coal = dlg->getChildByName("stoneTutorialCoalMine");
    auto stone = dlg->getChildByName("stoneTutorialStoneMine");
    ASSERT_TRUE(coal && stone);
    // Adjacent indices mean that nothing lies between the two mines, so what the fire removes
    // uncovers the Coal Mine directly.
    EXPECT_EQ(dlg->getChildIndex(stone.get()), dlg->getChildIndex(coal.get()) + 1) << "the Stone Mine over the Coal Mine";
    EXPECT_NEAR(stone->x(), coal->x(), 1e-9);
    EXPECT_NEAR(stone->y(), coal->y(), 1e-9);
    hud.world.advance(secondsBeforeLanding);
    EXPECT_TRUE(stone->parent()) << "whole while the stone glides";
    hud.world.advance(secondsToLanding - secondsBeforeLanding + 0.1);
    // The burning picture has a name of its own and takes over the Stone Mine's index, while the
    // Stone Mine itself leaves the dialog.
    const auto burning = dlg->getChildByName("stoneTutorialBurning");
    ASSERT_TRUE(burning) << "the Stone Mine burns in its place";
    EXPECT_FALSE(stone->parent());
    EXPECT_EQ(dlg->getChildIndex(burning.get()), dlg->getChildIndex(coal.get()) + 1);
    // Stops as soon as the picture has left its parent. The limit of 30 s turns a fire that never
    // ends into a failed check instead of a hanging test.
    for (int second = 0; second < 30 && burning->parent(); ++second) hud.world.advance(1);
    EXPECT_FALSE(burning->parent()) << "burnt away";
    EXPECT_EQ(dlg->getChildByName("stoneTutorialCoalMine"), coal) << "the Coal Mine stays";
}
