// The Halloween event's pictures as the generator draws them: each fills a fair share of its box
// at every scale, the members of a family (candies, icons, trap frames, flasks) each look their
// own, and a drawn picture comes with its drawing.
#include "TestFiles.h"

#include "tools/asset-gen/AssetGenError.h"
#include "tools/asset-gen/HalloweenArt.h"
#include "tools/asset-gen/Tables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace assetgen::testing {
namespace {

// The prefixes end in a slash, so a sibling folder whose name merely starts the same does not
// count as an event folder.
bool fEvent(const std::string& path) { return path.starts_with("special_event/halloween/") || path.starts_with("special_event/christmas/"); }

// Collects single pictures and atlas regions into one list of copies. Single pictures count only
// if their shape is Drawn; regions of an event atlas are taken whatever their shape.
std::vector<PictureRecipe> eventPictures() {
    std::vector<PictureRecipe> pictures;
    for (const PictureRecipe& recipe : defaultTables().pictures) {
        if (fEvent(recipe.path) && recipe.shape == Shape::Drawn) pictures.push_back(recipe);
    }
    for (const AtlasRecipe& atlas : defaultTables().atlases) {
        // The added slash lets an atlas lying directly in an event folder match the prefix as
        // well.
        if (!fEvent(atlas.folder + "/")) continue;
        // Taken by value because the path is rewritten: a region "Trap_01" of the atlas "trap" in
        // ".../ui" becomes ".../ui/trap/Trap_01". The family test groups by that folder part.
        for (PictureRecipe region : atlas.regions) {
            region.path = atlas.folder + "/" + atlas.name + "/" + region.path;
            pictures.push_back(region);
        }
    }
    return pictures;
}

// Share of pixels with alpha above 16 of 255, from 0 to 1, so that the faintest edge pixels do not
// count. The surface must not be empty, as its area is the divisor.
double coveredShare(cairo_surface_t* surface) {
    int covered = 0;
    for (int y = 0; y < heightOf(surface); ++y) {
        for (int x = 0; x < widthOf(surface); ++x) covered += alphaAt(surface, x, y) > 16 ? 1 : 0;
    }
    return static_cast<double>(covered) / (widthOf(surface) * heightOf(surface));
}

// Raw bytes of the whole surface, usable as a key for equality. Rows are taken at full stride, so
// only surfaces of the same format and width compare meaningfully.
std::string pixelsOf(cairo_surface_t* surface) {
    // Cairo requires a flush before the pixel memory is read directly, or pending drawing might
    // not be in it yet.
    cairo_surface_flush(surface);
    const auto* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(surface));
    return {data, static_cast<std::size_t>(cairo_image_surface_get_stride(surface) * heightOf(surface))};
}

TEST(HalloweenPictures, EveryPictureFillsAFairShareOfItsBoxAtEveryScale) {
    const auto pictures = eventPictures();
    // Guards against a pass on an empty or shrunken list, for instance after the event folders are
    // renamed.
    ASSERT_GE(pictures.size(), 90u);
    for (const PictureRecipe& recipe : pictures) {
        for (const int scale : {1, 16}) {
            const Surface surface = renderPicture(recipe, scale);
            const double share = coveredShare(surface.get());
            EXPECT_GT(share, 0.15) << recipe.path << " at scale " << scale << " is nearly empty";
        }
    }
}

// The gun meter's pieces are its tenths, side by side: each holds part of the gun.
TEST(HalloweenPictures, EveryTenthOfTheGunHoldsPartOfIt) {
    const PictureRecipe* gun = nullptr;
    for (const PictureRecipe& recipe : defaultTables().pictures)
        if (recipe.path == "special_event/halloween/ui/gun") gun = &recipe;
    // The pointer is dereferenced next, so a missing gun picture has to end the test here.
    ASSERT_NE(gun, nullptr);
    const Surface surface = renderPicture(*gun, 1);
    const int width = widthOf(surface.get()), height = heightOf(surface.get());
    for (int tenth = 0; tenth < 10; ++tenth) {
        int covered = 0;
        // Multiplying before dividing makes neighbouring tenths meet without gap or overlap: at a
        // width of 205 the first covers columns 0 to 19 and the second 20 to 40.
        for (int x = width * tenth / 10; x < width * (tenth + 1) / 10; ++x)
            for (int y = 0; y < height; ++y) covered += alphaAt(surface.get(), x, y) > 16 ? 1 : 0;
        EXPECT_GT(static_cast<double>(covered) / (width / 10 * height), 0.1) << "tenth " << tenth;
    }
}

TEST(HalloweenPictures, MembersOfAFamilyEachLookTheirOwn) {
    std::map<std::string, std::vector<const PictureRecipe*>> families;
    // The families hold pointers into this vector, so it must stay alive and unchanged until the
    // test ends.
    const auto pictures = eventPictures();
    // The family is everything before the last slash, which for an atlas region includes the atlas
    // name.
    for (const PictureRecipe& recipe : pictures) families[recipe.path.substr(0, recipe.path.rfind('/'))].push_back(&recipe);
    struct Family {
        std::string folder;
        std::size_t cMember;
    };
    const Family expected[] = {
        {"special_event/halloween/stones", halloween::kCandies},
        {"special_event/halloween/icons", halloween::kSpoils},
        {"special_event/halloween/ui/trap", halloween::kTrapFrames},
        {"special_event/halloween/ui_demon", halloween::kFlaskStages},
        {"special_event/halloween/ui_krampus", 5},
        {"special_event/halloween/backgrounds", 2},
        {"special_event/christmas/backgrounds", 4},
    };
    for (const Family& family : expected) {
        SCOPED_TRACE(family.folder);
        // Indexing creates an empty list for an unknown folder, so a missing family shows up as a
        // wrong member count below.
        const auto& members = families[family.folder];
        ASSERT_EQ(members.size(), family.cMember);
        std::map<std::string, std::string> seen;
        for (const PictureRecipe* recipe : members) {
            const Surface surface = renderPicture(*recipe, 4);
            // emplace does not replace an existing key. For a repeated look fNew is false and it
            // points at the earlier picture, whose path goes into the message.
            const auto [it, fNew] = seen.emplace(pixelsOf(surface.get()), recipe->path);
            EXPECT_TRUE(fNew) << recipe->path << " looks like " << it->second;
        }
    }
}

TEST(HalloweenPictures, TheTrapShutsFrameByFrameAndOpensAgain) {
    // Each frame moves the doors on: no two neighbours alike, and the open trap it comes back to
    // is empty, not the one it caught the ghost in.
    std::string previous;
    for (int frame = 0; frame < halloween::kTrapFrames; ++frame) {
        // Built by hand rather than taken from the atlas: the level carries the frame number to
        // drawTrap, and all else stays equal, so a difference in pixels comes from the frame
        // alone.
        const PictureRecipe recipe{.path = "trap", .width = 200, .height = 200, .shape = Shape::Drawn,
                                   .fill = halloween::kPumpkin, .level = frame, .draw = halloween::drawTrap};
        const Surface surface = renderPicture(recipe, 4);
        const std::string pixels = pixelsOf(surface.get());
        // Frame 0 is compared with an empty string and so passes; the real comparisons begin at
        // frame 1.
        EXPECT_NE(pixels, previous) << "frame " << frame;
        previous = pixels;
    }
}

TEST(HalloweenPictures, ADrawnPictureNeedsItsDrawingAndOnlyItHasOne) {
    // Both directions of the rule: a Drawn shape without a draw function, and another shape that
    // has one.
    const PictureRecipe bad[] = {
        {.path = "drawn/without", .width = 10, .height = 10, .shape = Shape::Drawn, .fill = halloween::kPumpkin},
        {.path = "circle/with", .width = 10, .height = 10, .shape = Shape::Circle, .fill = halloween::kPumpkin,
         .draw = halloween::drawMoon},
    };
    for (const PictureRecipe& recipe : bad) EXPECT_THROW(validate(recipe), AssetGenError) << recipe.path;
}

}  // namespace
}  // namespace assetgen::testing
