/*
 * Puts work-selector tiles on a test stage and checks their picture, colour, level text and
 * selection against the worker type behind them. The fixture replaces the static
 * WorkerPicture::sourcePicture hook, so a picture request is recorded and answered inside the same
 * call. Tests first change the worker type, the player or the event and then build a tile or call
 * drawBase(), because a tile draws from that state at those moments. The hook and the current
 * event outlive a test, so TearDown() resets them.
 */
#include "view/SpriteSelectorWork.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "support/ShippedLanguage.h"
#include "WidgetWorld.h"
#include "data/Player.h"
#include "data/artifacts/KartifactTime.h"
#include "assets/AssetScale.h"
#include "data/worker/Kworker.h"
#include "data/worker/WorkerType.h"
#include "platform/display/Image.h"
#include "platform/display/SurfaceFilters.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ToggleGroup.h"
#include "special/Kspecialevent.h"
#include "view/WorkerPicture.h"

namespace {

// A red picture: a grey copy of it has equal channels.
std::shared_ptr<plat::Texture> redPicture() {
    auto source = plat::TextureSource::blank(40, 60);
    SDL_FillRect(source->surface(), nullptr, SDL_MapRGBA(source->surface()->format, 200, 30, 30, 255));
    // The surface was filled behind the source's back, so the source is told of it before a
    // texture is made from it.
    source->pixelsChanged();
    return plat::Texture::fromSource(source);
}

// Reads only the first pixel, which is enough because redPicture() is one flat colour: 200, 30, 30
// fails the comparison, while a grey copy passes. The cast relies on four bytes per pixel.
bool fGreyPixels(const plat::Texture& texture) {
    auto pixels = plat::copyPixels(texture);
    SDL_Surface* surface = pixels->surface();
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(static_cast<const Uint32*>(surface->pixels)[0], surface->format, &r, &g, &b, &a);
    return r == g && g == b;
}

// Tiles of the Sailor's type, their pictures handed out at once and the numbers asked recorded.
class SpriteSelectorWorkTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // A fatal failure here leaves SetUp() early. googletest then skips the test body but still
        // runs TearDown(), which can reset hooks that were not installed.
        ASSERT_EQ(language.load(), "");
        WorkerPicture::sourcePicture = [this](int iPicture, const AssetScale& scale, WorkerPicture::Callback callback) {
            asked.push_back(iPicture);
            // Compares addresses, so another scale object with equal values would fail too.
            EXPECT_EQ(&scale, &AssetScale::Large) << "the tile shows the large pictures";
            // Answering before returning means the picture is already in place when tile() comes
            // back; tests that need a delay install their own hook.
            callback(redPicture());
        };
    }
    void TearDown() override {
        WorkerPicture::sourcePicture = {};
        Kspecialevent::current = nullptr;
        WidgetTest::TearDown();
    }
    std::shared_ptr<SpriteSelectorWork> tile(Kworker& kworker, std::shared_ptr<plat::ToggleGroup> group = {},
                                             bool fAlwaysOn = false) {
        auto made = std::make_shared<SpriteSelectorWork>(kworker.workerType(), std::move(group), 800, fAlwaysOn);
        // Each tile starts 10 units below the previous one. Overlapping tiles would let tapOn()
        // hit the wrong one.
        made->setY(tiles.empty() ? 0 : tiles.back()->y() + tiles.back()->height() + 10);
        stage().addChild(made);
        tiles.push_back(made);
        return made;
    }
    void tapOn(const SpriteSelectorWork& shown) {
        const plat::Rect bounds = shown.getGlobalBounds();
        hud.world.engine->tap({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    }
    // Takes the tiles off the stage and drops the fixture's pointers. A test that kept its own
    // pointer must reset it as well before the tile is really destroyed.
    void dropTiles() {
        for (const auto& made : tiles) made->removeFromParent(true);
        tiles.clear();
    }
    // Distance from the worker's first picture, so one expectation fits different workers: 0, 1 or
    // 2 in these tests.
    static int offset(const SpriteSelectorWork& shown, const Kworker& kworker) {
        return shown.iPictureShown() - kworker.iBase();
    }
    // The picture shows without colour.
    static bool fGrey(const SpriteSelectorWork& shown) {
        // A tile without a picture counts as not grey, so a test expecting colour has to assert
        // separately that there is a picture.
        return shown.imageWorker() && fGreyPixels(*shown.imageWorker()->texture());
    }

    ShippedLanguage language;
    std::vector<int> asked;
    std::vector<std::shared_ptr<SpriteSelectorWork>> tiles;
};

struct PictureCase {
    // Also serves as the suffix of the generated test name, so it must be unique and made of
    // letters and digits.
    const char* name;
    // The figure before artifacts and rounding: with the beads collected, a raw 9 is shown as a
    // worker of ten or more.
    double dworkRaw;
    bool fBeads;
    bool fEvent;
    int offset;
    bool fGrey;
    // Divisions of new game plus: with one, figures keep three decimals.
    int cDivisor = 0;
};

std::ostream& operator<<(std::ostream& out, const PictureCase& c) { return out << c.name; }

class SpriteSelectorWorkPictureTest : public SpriteSelectorWorkTest, public testing::WithParamInterface<PictureCase> {};

TEST_P(SpriteSelectorWorkPictureTest, ThePictureFollowsTheEffectiveWorkPerSecond) {
    const PictureCase& c = GetParam();
    WorkerType& sailor = Kworker::Sailor.workerType();
    // The divisor, work, beads and event are set before the tile exists, since building it already
    // asks for the picture.
    Player::inst().setCDivisor(c.cDivisor);
    sailor.setDworkSec(c.dworkRaw);
    if (c.fBeads) KartifactTime::Beads.setCollected();
    if (c.fEvent) Kspecialevent::current = &Kspecialevent::Halloween;
    auto shown = tile(Kworker::Sailor);
    // Comparing the whole vector also proves that building a tile asks for one picture and no
    // more.
    ASSERT_EQ(asked, std::vector{Kworker::Sailor.iBase() + c.offset});
    ASSERT_TRUE(shown->imageWorker());
    EXPECT_EQ(offset(*shown, Kworker::Sailor), c.offset);
    EXPECT_EQ(fGrey(*shown), c.fGrey);
}

INSTANTIATE_TEST_SUITE_P(
    WorkPerSecond, SpriteSelectorWorkPictureTest,
    testing::Values(PictureCase{"Start", 2, false, false, 0, true},
                    PictureCase{"JustUnderTen", 9, false, false, 0, true},
                    // Rounded up to a whole work per second, 9.2 is 10.
                    PictureCase{"RoundedUpToTen", 9.2, false, false, 0, false},
                    PictureCase{"BeadsLiftNineToTen", 9, true, false, 0, false},
                    PictureCase{"EventsShowColourAlways", 2, false, true, 0, false},
                    PictureCase{"NineAndAHalfOnAFinerGrid", 9.5, false, false, 0, true, 1},
                    PictureCase{"TwoDigits", 99, false, false, 0, false},
                    PictureCase{"RoundsDownToTwoDigits", 99.4, false, false, 0, false, 1},
                    PictureCase{"RoundsUpToThreeDigits", 99.5, false, false, 1, false, 1},
                    PictureCase{"ThreeDigits", 999, false, false, 1, false},
                    PictureCase{"FourDigits", 1000, false, false, 2, false},
                    PictureCase{"SixDigits", 250000, false, false, 2, false}),
    [](const testing::TestParamInfo<PictureCase>& param) { return std::string(param.param.name); });

TEST_F(SpriteSelectorWorkTest, LevellingUpTurnsThePictureColouredAtLevelFiveAndSwapsItAtLevelEleven) {
    WorkerType& miner = Kworker::Miner.workerType();
    auto shown = tile(Kworker::Miner);
    // Work per second by level, starting at level 1. Level 4 gives 8, the last value under ten;
    // level 5 gives 12 and brings colour; level 10 gives 85, still two digits; level 11 gives 124
    // and so the next picture.
    const double works[] = {2, 3, 5, 8, 12, 18, 27, 40, 58, 85, 124};
    for (int level = 1; level <= 11; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_DOUBLE_EQ(miner.dworkSec(), works[level - 1]);
        EXPECT_EQ(fGrey(*shown), level <= 4);
        EXPECT_EQ(offset(*shown, Kworker::Miner), level == 11 ? 1 : 0);
        EXPECT_EQ(shown->textfieldLevel()->text(), "Level " + std::to_string(level));
        miner.levelup();
        // Redraws for the level just reached, so the next pass checks a tile that matches it.
        shown->drawBase();
    }
}

TEST_F(SpriteSelectorWorkTest, ALatePictureOfAnEarlierDrawingIsDropped) {
    std::vector<WorkerPicture::Callback> heldPictures;
    // Keeps the callbacks instead of answering, which lets the test choose when each picture
    // arrives.
    WorkerPicture::sourcePicture = [&heldPictures](int, const AssetScale&, WorkerPicture::Callback callback) {
        heldPictures.push_back(std::move(callback));
    };
    WorkerType& builder = Kworker::Builder.workerType();
    // 150 has three digits and 2 has one, so the two drawings want different pictures and a mix-up
    // would show in the offset.
    builder.setDworkSec(150);
    auto shown = tile(Kworker::Builder);
    builder.setDworkSec(2);
    shown->drawBase();
    // One request came from building the tile and one from drawBase().
    ASSERT_EQ(heldPictures.size(), 2u);
    heldPictures[0](redPicture());
    EXPECT_FALSE(shown->imageWorker()) << "the first drawing was thrown away";
    heldPictures[1](redPicture());
    EXPECT_EQ(offset(*shown, Kworker::Builder), 0);
    EXPECT_TRUE(fGrey(*shown));

    auto late = std::move(heldPictures[1]);
    dropTiles();
    // The last pointer to the tile. With it gone, the callback has to notice by itself that its
    // tile no longer exists.
    shown.reset();
    late(redPicture());  // the tile is gone: nothing to draw on
}

TEST_F(SpriteSelectorWorkTest, InAGroupATapSelectsTheTileAndTheGroupNamesItsType) {
    auto group = std::make_shared<plat::ToggleGroup>(false);
    auto sailor = tile(Kworker::Sailor, group);
    auto miner = tile(Kworker::Miner, group);
    ASSERT_EQ(group->cItem(), 2u);
    EXPECT_EQ(group->selectedItem(), nullptr);
    EXPECT_FALSE(sailor->fEmphasisNext());
    // With nothing selected the current level's column is the bright one; selecting a tile swaps
    // the two alphas.
    EXPECT_DOUBLE_EQ(sailor->columnCurrent()->alpha(), 1);
    EXPECT_DOUBLE_EQ(sailor->columnNext()->alpha(), 0.5);

    tapOn(*miner);
    const auto selected = group->selectedItem();
    ASSERT_TRUE(selected);
    // The group knows only its items' names, so a tile's item carries a name that
    // WorkerType::fromName() can turn back into the type.
    EXPECT_EQ(WorkerType::fromName(selected->name()), &Kworker::Miner.workerType());
    EXPECT_TRUE(miner->fEmphasisNext());
    EXPECT_DOUBLE_EQ(miner->columnNext()->alpha(), 1);
    EXPECT_DOUBLE_EQ(miner->columnCurrent()->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(sailor->columnNext()->alpha(), 0.5);

    tapOn(*sailor);
    EXPECT_EQ(WorkerType::fromName(group->selectedItem()->name()), &Kworker::Sailor.workerType());
    EXPECT_DOUBLE_EQ(sailor->columnNext()->alpha(), 1);
    EXPECT_DOUBLE_EQ(miner->columnNext()->alpha(), 0.5) << "every tile of the group follows the change";

    dropTiles();
    // The local pointers go too, so the count is read when no tile is left.
    sailor.reset();
    miner.reset();
    EXPECT_EQ(group->cItem(), 0u) << "a tile leaves its group when it goes";
}

TEST_F(SpriteSelectorWorkTest, AloneAndAlwaysOnItShowsTheNextLevelAndIgnoresTaps) {
    WorkerType& refiner = Kworker::Refiner.workerType();
    // One level up from level 1 makes the current level 2, so the text for the next level reads 3.
    refiner.levelup();
    auto shown = tile(Kworker::Refiner, {}, true);
    EXPECT_EQ(shown->textfieldLevel()->text(), "Level 3");
    EXPECT_DOUBLE_EQ(shown->columnNext()->alpha(), 1);
    EXPECT_DOUBLE_EQ(shown->columnCurrent()->alpha(), 0.5);
    // Without a group the radio must not react; a selection here would show in isSelected().
    tapOn(*shown);
    EXPECT_FALSE(shown->radio()->isSelected());
    EXPECT_DOUBLE_EQ(shown->columnNext()->alpha(), 1);
}

}  // namespace
