/*
 * Checks how picture files become textures: the logical size, errors for bad files, pictures read
 * ahead, regions described by an atlas, and the release of pixels. Each test starts from the
 * fixture's 64 by 32 good.png in a temporary folder and adds files of its own. The loaders give
 * either a value or an error, and the tests for bad files expect the error to name the file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestPictures.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextFile.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TextureSource.h"

namespace {

namespace fs = std::filesystem;
using plat::Texture;
using plat::TextureAtlas;

class TextureFiles : public ::testing::Test {
protected:
    void SetUp() override { testpics::writePng(folder / "good.png", 64, 32, 0x00FF00); }
    std::string path(const char* name) const { return (folder / name).string(); }
    // Must be declared before `folder`, which is initialised from it.
    testsupport::TempDir dir;
    const fs::path folder = dir.path();
};

TEST_F(TextureFiles, ScaleFactorSetsTheLogicalSize) {
    auto texture = Texture::fromPngFile(path("good.png"), 2.0);
    ASSERT_TRUE(texture) << texture.error();
    EXPECT_DOUBLE_EQ((*texture)->width(), 32);
    EXPECT_DOUBLE_EQ((*texture)->height(), 16);
    // Regions are in logical units. The parent is 64 / 2 = 32 wide, so a region from 4 that asks
    // for 100 keeps 32 - 4 = 28. Its x of 4 is pixel 8 in the source.
    auto sub = Texture::subTexture(*texture, {4, 2, 100, 8});  // clipped to the parent
    EXPECT_DOUBLE_EQ(sub->width(), 28);
    EXPECT_DOUBLE_EQ(sub->pixelRegion().x, 8);
}

TEST_F(TextureFiles, BadPicturesGiveAnErrorInsteadOfACrash) {
    std::string bytes = plat::readTextFile(path("good.png")).value_or("");
    // Half of the bytes is then at least 20, more than the 8 of the PNG signature, so the
    // truncated file still starts like a PNG and fails later on. A file that could not be read is
    // caught here too, as the empty string.
    ASSERT_GT(bytes.size(), 40u);
    testpics::writeText(folder / "truncated.png", bytes.substr(0, bytes.size() / 2));
    testpics::writeText(folder / "empty.png", "");
    testpics::writeText(folder / "text.png", "this is not a picture at all");
    // A real picture in another format under a .png name: the contents must decide, not the
    // extension.
    SDL_Surface* bmp = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_SaveBMP(bmp, path("other-format.png").c_str());
    SDL_FreeSurface(bmp);

    for (const char* name : {"missing.png", "truncated.png", "empty.png", "text.png", "other-format.png"}) {
        auto texture = Texture::fromPngFile(path(name));
        EXPECT_FALSE(texture) << name;
        EXPECT_NE(texture.error().find(name), std::string::npos) << texture.error();
    }
}

// A picture decoded ahead is what reading the file then gives, whenever the reader ran: a file
// replaced or written after the prefetch is read as it is now, a bad one still reports its error.
TEST_F(TextureFiles, APrefetchedPictureIsTheFileAsItIsWhenRead) {
    std::string bytes = plat::readTextFile(path("good.png")).value_or("");
    testpics::writeText(folder / "truncated.png", bytes.substr(0, bytes.size() / 2));
    testpics::writePng(folder / "replaced.png", 8, 8, 0xFF0000);
    struct Case {
        const char* name;
        int width;  // 0: an error
    };
    // replaced.png is 8 wide when prefetched and 16 when read; written-later.png does not exist
    // yet when prefetched. The widths are those of the files at the time of reading.
    const Case cases[] = {{"good.png", 64}, {"replaced.png", 16}, {"written-later.png", 24}, {"truncated.png", 0},
                          {"missing.png", 0}};
    std::vector<std::string> paths;
    for (const Case& c : cases) paths.push_back(path(c.name));
    plat::TextureSource::prefetchPngFiles(paths);
    // A download replaces a file by renaming a new one over it.
    testpics::writePng(folder / "new.png", 16, 8, 0x0000FF);
    // A rename within one folder swaps the file in a single step, so a prefetch still running
    // finds the old picture or the new one, never half of one.
    fs::rename(folder / "new.png", folder / "replaced.png");
    testpics::writePng(folder / "written-later.png", 24, 8, 0x0000FF);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first read may use up what was prefetched, which leaves the second to the file
        // itself. Both have to agree.
        for (int read = 0; read < 2; ++read) {
            auto picture = plat::TextureSource::fromPngFile(path(c.name));
            ASSERT_EQ(static_cast<bool>(picture), c.width > 0);
            if (picture) EXPECT_EQ((*picture)->pixelWidth(), c.width);
        }
    }
}

TEST_F(TextureFiles, AtlasRegionsWrittenForTheLargestPicturesAreDividedByTheScale) {
    // The picture is drawn at a quarter of the size; its description is written for the full size.
    testpics::writeText(folder / "atlas.xml", R"(<TextureAtlas imagePath="good.png">
        <SubTexture name="Icon_b" x="0" y="0" width="128" height="64"/>
        <SubTexture name="icon_a" x="128" y="0" width="128" height="128" frameX="-8" frameY="-4" frameWidth="160" frameHeight="140"/>
        <SubTexture name="other" x="0" y="64" width="40" height="40" pivotX="20" pivotY="40"/>
    </TextureAtlas>)");
    auto atlas = TextureAtlas::load(path("atlas.xml"), 1.0, 4.0);
    ASSERT_TRUE(atlas) << atlas.error();
    auto a = (*atlas)->getTexture("icon_a");
    ASSERT_TRUE(a);
    // 128 / 4 = 32 for the region. The frame, 160 / 4 = 40, takes the place of the region's width
    // as the texture's width, and its offset is -8 / 4 = -2.
    EXPECT_DOUBLE_EQ(a->region().x, 32);
    EXPECT_DOUBLE_EQ(a->region().width, 32);
    EXPECT_DOUBLE_EQ(a->width(), 40);  // the frame's width
    EXPECT_DOUBLE_EQ(a->frame()->x, -2);
    // The image takes its pivot from the texture it is made with, divided in the same way: 20 / 4
    // and 40 / 4.
    auto image = std::make_shared<plat::Image>((*atlas)->getTexture("other"));
    EXPECT_DOUBLE_EQ(image->pivotX(), 5);
    EXPECT_DOUBLE_EQ(image->pivotY(), 10);
    EXPECT_EQ((*atlas)->getTexture("nope"), nullptr);
    // Prefix lookup in name order without regard to case.
    EXPECT_EQ((*atlas)->getNames("icon"), (std::vector<std::string>{"icon_a"}));
    EXPECT_EQ((*atlas)->getNames(""), (std::vector<std::string>{"icon_a", "Icon_b", "other"}));
    EXPECT_EQ((*atlas)->getTextures("").size(), 3u);
}

TEST_F(TextureFiles, MalformedAtlasDescriptionsAreReportedNotTrusted) {
    auto texture = *Texture::fromPngFile(path("good.png"));
    struct Case {
        const char* what;
        const char* xml;
    } cases[] = {
        {"not XML", "<TextureAtlas><SubTexture name=\"a\" x=\"0\""},
        {"wrong root", "<Atlas/>"},
        {"number that is not", R"(<TextureAtlas><SubTexture name="a" x="ten" y="0" width="1" height="1"/></TextureAtlas>)"},
        {"missing size", R"(<TextureAtlas><SubTexture name="a" x="0" y="0"/></TextureAtlas>)"},
        {"no name", R"(<TextureAtlas><SubTexture x="0" y="0" width="1" height="1"/></TextureAtlas>)"},
        {"negative size", R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="-1" height="1"/></TextureAtlas>)"},
    };
    // The texture is a good one, so the description alone can be the cause of each failure.
    for (const auto& c : cases) EXPECT_FALSE(TextureAtlas::fromXml(c.xml, texture)) << c.what;
    EXPECT_FALSE(TextureAtlas::fromXmlFile(path("absent.xml"), texture));
    testpics::writeText(folder / "escape.xml", R"(<TextureAtlas imagePath="../../etc/pic.png"/>)");
    EXPECT_FALSE(TextureAtlas::load(path("escape.xml")));
    // A region beyond the picture is clipped to it rather than read out of bounds.
    auto wide = TextureAtlas::fromXml(R"(<TextureAtlas><SubTexture name="a" x="60" y="0" width="50" height="50"/></TextureAtlas>)", texture);
    ASSERT_TRUE(wide);
    // The picture is 64 wide and the region starts at 60, which leaves 4 of the 50 asked for.
    EXPECT_DOUBLE_EQ((*wide)->getTexture("a")->width(), 4);
}

TEST_F(TextureFiles, DisposeReleasesTheTexturesATreeOwnsExactlyOnce) {
    // A weak pointer watches the pixels without keeping them alive.
    std::weak_ptr<plat::TextureSource> pixels;
    auto parent = std::make_shared<plat::Sprite>();
    {
        // The local texture ends with this block, so from then on the display tree alone holds the
        // pixels.
        auto texture = *Texture::fromPngFile(path("good.png"));
        pixels = texture->sharedSource();
        parent->addChild(std::make_shared<plat::Image>(texture));
        // A subtexture shares its parent's source, so the pixels are released only when both
        // images have let go.
        parent->addChild(std::make_shared<plat::Image>(Texture::subTexture(texture, {0, 0, 8, 8})));
    }
    // Shows that the tree does hold the pixels, without which the check after dispose() would
    // prove nothing.
    EXPECT_FALSE(pixels.expired());
    int removedListener = 0;
    parent->addEventListener("poke", [&](plat::Event&) { ++removedListener; });
    parent->dispose();
    EXPECT_TRUE(pixels.expired());
    EXPECT_EQ(parent->numChildren(), 0);
    // Disposing drops the listeners as well; an event sent afterwards must reach nobody.
    parent->dispatchEventWith("poke");
    EXPECT_EQ(removedListener, 0);
}

}  // namespace
