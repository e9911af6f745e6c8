// The events' skeletal figures, built from the generated files: each shows every animation it is
// named with, moves on the armature clock only while its scene is shown, is dressed for its level,
// and stands still in the snapshot lists show.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "AssetTestEnv.h"
#include "assets/AssetBlockSkeleton.h"
#include "platform/armature/Armature.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/display/SurfaceDraw.h"
#include "platform/display/Texture.h"

namespace assettest {
namespace {

using SpritePtr = std::shared_ptr<plat::Sprite>;

// An animation as the views play it: on its track, or, for a level's extra part, by dressing the
// figure for the first level that shows it.
struct Shown {
    std::string animation;
    // Used only while level is negative.
    int track = 0;
    // From 0 up, the figure is dressed with updateLevel for this level instead of playing the
    // animation on a track directly.
    int level = -1;
};

// gtest finds PrintTo through the argument's type and prints the figure's name in its messages
// instead of raw bytes.
struct FigureCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // Relative to both the assets2 and the xml folder, without a slash at the end.
    std::string folder;
    std::string skin;
    std::vector<Shown> animations;
    friend void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }
};

// These two constants must stand before kFigures, which copies them: globals of one file are
// initialized in the order they are written.
const std::string kMonster = "special_event/halloween/monster/";
const std::vector<Shown> kFights = {{"idle"}, {"hit"}};

const std::vector<FigureCase> kFigures = {
    {"Skeleton", kMonster + "skeleton", "default", kFights},
    {"Mummy", kMonster + "mummy", "default", kFights},
    {"Zombie", kMonster + "zombie", "default", kFights},
    {"Cthulhu", kMonster + "cthulhu", "default", kFights},
    {"Werewolf", kMonster + "werewolf", "default", kFights},
    {"Vampire", kMonster + "vampire", "default", kFights},
    {"AlienAndOrvid", kMonster + "alien", "default",
     {{"idle"}, {"hit"}, {"head-alien", 1}, {"head-orvid", 1}, {"helmet-on", 2}}},
    {"Ghost", kMonster + "ghost", "default", kFights},
    {"Demon", kMonster + "demon", "default", kFights},
    {"Krampus", kMonster + "krampus", "default", kFights},
    {"TRex", kMonster + "trex", "default", kFights},
    {"Hare", "special_event/easter/hare", "hare1",
     {{"1. idle cycle"}, {"2. run cycle"}, {"0. item 1", 0, 1}, {"0. item 3", 0, 1}, {"0. item 2", 0, 2},
      {"0. item 4", 0, 3}, {"0. item 5", 0, 4}}},
};

class SkeletonFigures : public Device {
protected:
    // The figure's files where the game looks for them: its pictures at device scale 2 as the
    // staged download leaves them, its skeleton and layout in the application folder.
    void installFigure(const std::string& folder) {
        for (const char* file : {"0.png", "0.atlas"}) install("assets2/" + folder + "/" + file);
        for (const char* file : {"anim.json", "0.xml"}) {
            const std::string relative = "xml/" + folder + "/" + file;
            // copy_file does not create folders, so the parent has to exist first.
            fs::create_directories((app() / relative).parent_path());
            fs::copy_file(fs::path(GAME_APP_DIR) / relative, app() / relative, fs::copy_options::overwrite_existing);
        }
    }

    // Returns the sprite once the callback has delivered it, running frames if it does not come at
    // once. If it never comes, the check fails and the result is null.
    SpritePtr build(AssetBlockSkeleton& block, int level) {
        SpritePtr result;
        block.getFullSprite(level, AssetScale::Large, false, [&](SpritePtr sprite) { result = std::move(sprite); });
        EXPECT_TRUE(runUntil([&] { return result != nullptr; }));
        return result;
    }

    // Gives null when the sprite has no child of that name or the child is no armature, which is
    // how a figure that could not be built shows.
    static std::shared_ptr<plat::Armature> figureOf(const SpritePtr& sprite) {
        return std::dynamic_pointer_cast<plat::Armature>(sprite->getChildByName(AssetBlockSkeleton::figureName));
    }

    // The figure's pixels as it stands, in a box of its own size.
    static std::vector<std::uint8_t> picture(plat::Armature& figure) {
        // The skeleton's size is in scale-1 pixels, and the device scale is 2, hence the halves.
        const int width = static_cast<int>(figure.data().width() / 2), height = static_cast<int>(figure.data().height() / 2);
        SDL_Surface* surface = plat::renderToSurface(figure, width, height, figure.transformationMatrix());
        EXPECT_NE(surface, nullptr);
        const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
        // The bytes are copied out before the surface is freed. The count uses the pitch, so it
        // covers whole rows as SDL stores them.
        std::vector<std::uint8_t> pixels(bytes, bytes + static_cast<std::size_t>(surface->pitch) * surface->h);
        SDL_FreeSurface(surface);
        return pixels;
    }

    // Share of pixels with an alpha above 128. Alpha is the last byte of each four in memory,
    // hence the start at 3: a picture of 100 x 50 has 20000 bytes and 5000 pixels, so 400 opaque
    // ones give 0.08.
    static double opaqueShare(const std::vector<std::uint8_t>& argb) {
        std::size_t opaque = 0;
        for (std::size_t i = 3; i < argb.size(); i += 4) opaque += argb[i] > 128;
        return static_cast<double>(opaque) / static_cast<double>(argb.size() / 4);
    }
};

// Adds the parameter to the fixture, so each figure runs as a test of its own with a fresh device.
class EveryFigure : public SkeletonFigures, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(EveryFigure, ShowsAPictureAndMovesInEachOfItsAnimations) {
    const FigureCase& c = GetParam();
    installFigure(c.folder);
    AssetBlockSkeleton block(c.folder, c.skin);
    const SpritePtr sprite = build(block, 0);
    // The figure moves only while it is on the stage; without this the steps below would change
    // nothing.
    engine().stage().addChild(sprite);
    const auto figure = figureOf(sprite);
    ASSERT_TRUE(figure) << "the figure is built and named for the views";
    // Taken before any animation plays, as the picture each animation must differ from.
    const std::vector<std::uint8_t> still = picture(*figure);
    EXPECT_GT(opaqueShare(still), 0.08) << "a drawing fills a fair part of the figure's box";
    // It stands in the box its skeleton gives, which the views fit and place.
    const plat::Rect bounds = figure->getBounds(sprite.get());
    // The limits leave 3 percent of slack on each side: for a box 200 wide, the left edge may
    // reach -6 and the right edge 206.
    const double width = figure->data().width() / 2, height = figure->data().height() / 2;
    EXPECT_GE(bounds.left(), -0.03 * width);
    EXPECT_GE(bounds.top(), -0.03 * height);
    EXPECT_LE(bounds.right(), 1.03 * width);
    EXPECT_LE(bounds.bottom(), 1.03 * height) << bounds.left() << " " << bounds.top() << " " << bounds.right() << " " << bounds.bottom() << " in " << width << " x " << height;

    for (const Shown& shown : c.animations) {
        SCOPED_TRACE(shown.animation);
        // Undoes the pose the previous animation left, so that a difference from the still picture
        // comes from this one.
        figure->setToSetupPose();
        if (shown.level >= 0) {
            block.updateLevel(*figure, shown.level);
            // The first item belongs to each level used here, 1 to 4, so its track shows that the
            // dressing took place.
            EXPECT_EQ(figure->currentAnimation(1), "0. item 1");
        } else {
            ASSERT_TRUE(figure->setAnimation(shown.track, shown.animation, true));
        }
        const plat::AnimationData* animation = figure->data().findAnimation(shown.animation);
        ASSERT_NE(animation, nullptr);
        // A quarter of the way in, the pose should have left its start; a whole duration would
        // bring a looping animation back to it.
        engine().step(animation->duration / 4);
        EXPECT_NE(picture(*figure), still) << "the animation changes what the figure shows";
    }
}

INSTANTIATE_TEST_SUITE_P(OfTheEvents, EveryFigure, ::testing::ValuesIn(kFigures),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(SkeletonFigures, AFigureLeavesTheArmatureClockWhenItsSceneClosesAndReturnsWhenShownAgain) {
    installFigure(kMonster + "skeleton");
    AssetBlockSkeleton block(kMonster + "skeleton");
    // The clock is shared by the whole program, so the test compares with the count it finds
    // rather than with 0.
    const std::size_t cBefore = AssetBlock::armatureClock().size();
    auto scene = std::make_shared<plat::Sprite>();
    engine().stage().addChild(scene);
    const SpritePtr sprite = build(block, 0);
    scene->addChild(sprite);
    const auto figure = figureOf(sprite);
    ASSERT_TRUE(figure);
    ASSERT_TRUE(figure->setAnimation(0, "idle", true));
    EXPECT_EQ(AssetBlock::armatureClock().size(), cBefore + 1);
    runFor(0.5);
    const double moved = figure->position();
    // Half a second was run; the lower limit leaves room for how the frames fall.
    EXPECT_GT(moved, 0.4) << "it moves while shown";

    scene->removeFromParent();
    // Leaving the clock may take some frames, while coming back is expected at once, as the check
    // right after the scene is added again shows.
    runFor(0.1);
    EXPECT_EQ(AssetBlock::armatureClock().size(), cBefore) << "the closed scene's figure is off the clock";
    runFor(0.5);
    // Exactly equal: the figure did not move in the frames before it left the clock either.
    EXPECT_EQ(figure->position(), moved);

    engine().stage().addChild(scene);
    EXPECT_EQ(AssetBlock::armatureClock().size(), cBefore + 1);
    runFor(0.2);
    // It goes on from where it stopped instead of starting over.
    EXPECT_GT(figure->position(), moved);
    scene->removeFromParent();
    runFor(0.1);
    EXPECT_EQ(AssetBlock::armatureClock().size(), cBefore);
}

// The expected parts repeat every five levels while the tint changes with the group of five: level
// 7 is 5 + 2, so it has the parts of stage 2 and the second group's tint, and level 14 is 10 + 4,
// with all five parts and the third group's.
TEST_F(SkeletonFigures, TheLevelDressesTheFigureWithItsStagesPartsAndItsTiersTint) {
    installFigure("special_event/easter/hare");
    AssetBlockSkeleton block("special_event/easter/hare", "hare1");
    struct Case {
        int level;
        std::vector<std::string> tracks;  // 1 to 5
        plat::Color tint;
    } cases[] = {
        {0, {"", "", "", "", ""}, 0xFFFFFF},
        {3, {"0. item 1", "0. item 3", "0. item 2", "0. item 4", ""}, 0xFFFFFF},
        {7, {"0. item 1", "0. item 3", "0. item 2", "", ""}, 0xFFF700},
        {14, {"0. item 1", "0. item 3", "0. item 2", "0. item 4", "0. item 5"}, 0xEE82EE},
        {27, {"0. item 1", "0. item 3", "0. item 2", "", ""}, 0x00CCCC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const SpritePtr sprite = build(block, c.level);
        const auto figure = figureOf(sprite);
        ASSERT_TRUE(figure);
        // Tracks count from 1 and the vector from 0. An empty name means that nothing plays on the
        // track.
        for (int track = 1; track <= 5; ++track) EXPECT_EQ(figure->currentAnimation(track), c.tracks[track - 1]) << track;
        EXPECT_EQ(figure->color(), c.tint);
    }
    // Re-dressed for a lower level, the parts it no longer has go.
    const auto figure = figureOf(build(block, 4));
    // Level 4 has all five parts and level 1 only the first two, so track 3 must be emptied while
    // track 2 keeps its part.
    block.updateLevel(*figure, 1);
    EXPECT_EQ(figure->currentAnimation(3), "");
    EXPECT_EQ(figure->currentAnimation(2), "0. item 3");
}

TEST_F(SkeletonFigures, TheStillPictureIsOneSnapshotPerScaleOfTheFigureAsBuilt) {
    installFigure("special_event/easter/hare");
    AssetBlockSkeleton block("special_event/easter/hare", "hare1");
    std::shared_ptr<plat::Texture> first, second;
    block.getTexture(3, AssetScale::Large, true, [&](auto texture) { first = std::move(texture); });
    ASSERT_TRUE(runUntil([&] { return first != nullptr; }));
    EXPECT_EQ(first->width(), 190) << "380 scale-1 pixels at device scale 2";
    EXPECT_EQ(first->height(), 128);
    // Another level and another flag, yet the held snapshot is handed over within the call, so no
    // frames are run before the comparison.
    block.getTexture(0, AssetScale::Large, false, [&](auto texture) { second = std::move(texture); });
    EXPECT_EQ(second, first) << "every level asks for the one snapshot, drawn once";
    const auto& pixels = first->source();
    std::size_t opaque = 0;
    const auto* argb = static_cast<const std::uint32_t*>(pixels.surface()->pixels);
    // Read as 32-bit values, alpha is the top byte. The index runs straight through the pixels,
    // which holds only as long as rows have no padding.
    for (int i = 0; i < pixels.pixelWidth() * pixels.pixelHeight(); ++i) opaque += (argb[i] >> 24) > 128;
    // A fifth of the 24320 pixels is 4864.
    EXPECT_GT(opaque, 190u * 128u / 5) << "the whole hare stands in the snapshot";

    std::shared_ptr<plat::Image> image;
    // A figure built for level 7 is tinted, but the image for level 9 shares the snapshot and
    // stays white.
    block.getImage(9, AssetScale::Large, true, [&](auto made) { image = std::move(made); }, 2);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->texture(), first);
    EXPECT_EQ(image->color(), plat::colors::kWhite) << "no tint for the level or the new game";

    // Disposing through level 0 releases the snapshot that was first asked for with level 3, as
    // all levels share it.
    block.disposeTexture(0, AssetScale::Large);
    std::shared_ptr<plat::Texture> third;
    block.getTexture(0, AssetScale::Large, false, [&](auto texture) { third = std::move(texture); });
    ASSERT_TRUE(runUntil([&] { return third != nullptr; }));
    // The test still holds the first texture, so the new one cannot reuse its address and the
    // pointers are bound to differ.
    EXPECT_NE(third, first) << "a disposed snapshot is drawn again";
}

TEST_F(SkeletonFigures, ASkeletonFileNestedBeyondAnySaveGivesNoFigureAndLosesNothing) {
    installFigure(kMonster + "ghost");
    // Replaces the installed skeleton with 100000 arrays inside one another. The brackets balance,
    // so the depth alone makes the file unusable.
    writeFile(app() / ("xml/" + kMonster + "ghost/anim.json"), std::string(100000, '[') + std::string(100000, ']'));
    AssetBlockSkeleton block(kMonster + "ghost");
    const std::size_t cBefore = AssetBlock::armatureClock().size();
    const SpritePtr sprite = build(block, 0);
    // The sprite must still arrive, only without a figure in it, or whoever waits for it would
    // wait forever.
    ASSERT_TRUE(sprite);
    EXPECT_EQ(figureOf(sprite), nullptr);
    EXPECT_EQ(AssetBlock::armatureClock().size(), cBefore);
    std::shared_ptr<plat::Image> image;
    block.getImage(0, AssetScale::Large, false, [&](auto made) { image = std::move(made); });
    ASSERT_TRUE(runUntil([&] { return image != nullptr; }));
    EXPECT_TRUE(image->texture()) << "a placeholder stands in";
}

}  // namespace
}  // namespace assettest
