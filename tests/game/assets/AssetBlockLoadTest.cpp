// Loading a level's pictures: held textures, the missing-file rule and its placeholder, pictures
// that cannot be decoded, the on pictures of the family, and the layout read with a level.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "AssetTestEnv.h"
#include "assets/AssetBlock.h"
#include "assets/AssetHost.h"
#include "assets/AssetBlockChests.h"
#include "assets/AssetBlockFamily.h"
#include "assets/AssetBlockStones.h"
#include "assets/KlabelTabbar.h"
#include "assets/PictureLoader.h"
#include "data/stones/Kstone.h"
#include "helpers/PlatHelper.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TextureSource.h"

namespace assettest {
namespace {

using TexturePtr = std::shared_ptr<plat::Texture>;

// Recognises the placeholder by its 12 x 12 size and an opaque (240, 0, 0) first pixel. The pixel
// is read as a Uint32, so the surface must have four bytes per pixel. Null gives false, so a false
// result alone does not prove that there is a texture.
bool fPlaceholder(const TexturePtr& texture) {
    if (!texture || texture->width() != 12 || texture->height() != 12) return false;
    SDL_Surface* surface = texture->source().surface();
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(static_cast<const Uint32*>(surface->pixels)[0], surface->format, &r, &g, &b, &a);
    return r == 240 && g == 0 && b == 0 && a == 255;
}

class Loading : public Device {
protected:
    // Asks for a texture and runs frames until it has been handed back.
    TexturePtr load(AssetBlock& block, int level, const AssetScale& scale, bool fOn = false) {
        // The callback may run inside getTexture, for a held texture, or in a later frame. In the
        // first case fDone is already true when runUntil first looks.
        TexturePtr result;
        bool fDone = false;
        block.getTexture(level, scale, fOn, [&](TexturePtr texture) {
            result = std::move(texture);
            fDone = true;
        });
        EXPECT_TRUE(runUntil([&] { return fDone; }));
        return result;
    }
};

TEST_F(Loading, AHeldTextureComesBackInTheSameCallAFreshOneAfterItsBatch) {
    AssetBlockKeep keep;
    install("assets4/building/keep/3.png");
    const TexturePtr first = load(keep, 3, AssetScale::Medium);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 150);  // 600 scale-1 pixels at scale 4
    TexturePtr again;
    // No frames run between this call and the check, so again is set only if the callback ran
    // before getTexture returned.
    keep.getTexture(3, AssetScale::Medium, false, [&](TexturePtr texture) { again = std::move(texture); });
    EXPECT_EQ(again, first);
    EXPECT_TRUE(keep.fHasTexture(3, AssetScale::Medium));
    // Names are built from level, scale and state: level 3 at Medium, which is scale 4, with the
    // on picture wanted.
    EXPECT_EQ(keep.getStTexture(3, AssetScale::Medium, true), "3_4_On");
}

TEST_F(Loading, AMissingPictureIsFetchedOnceFromTheServer) {
    startServer();
    // The picture is on the server only and not installed, so the load has to go through a
    // download, which is then kept in the downloads folder.
    serve("assets2/building/keep/0.png");
    AssetBlockKeep keep;
    const TexturePtr texture = load(keep, 0, AssetScale::Large);
    ASSERT_TRUE(texture);
    EXPECT_FALSE(fPlaceholder(texture));
    EXPECT_EQ(texture->width(), 300);
    EXPECT_TRUE(fs::exists(downloads() / "assets2/building/keep/0.png"));
    EXPECT_EQ(cdnRequests(), 1);
}

TEST_F(Loading, APictureMissingOnTheServerTooBecomesTheRedPlaceholderAndIsNotAskedForAgain) {
    startServer();
    AssetBlockKeep keep;
    const TexturePtr texture = load(keep, 1, AssetScale::Large);
    EXPECT_TRUE(fPlaceholder(texture));
    EXPECT_EQ(cdnRequests(), 1);
    TexturePtr again;
    keep.getTexture(1, AssetScale::Large, false, [&](TexturePtr t) { again = std::move(t); });
    // The placeholder is held under the picture's name like any other texture. The second call
    // therefore gets the same object back at once and has no reason to ask the server.
    EXPECT_EQ(again, texture);
    // A request sent late would reach the server only after some frames, so let them pass before
    // counting again.
    runFor(0.2);
    EXPECT_EQ(cdnRequests(), 1);
}

// The browser fetches a list's missing pictures together; each is still asked for once, and
// one the server does not have either is the placeholder, as one at a time.
TEST_F(Loading, InTheBrowserAListsMissingPicturesAreFetchedTogetherEachOnce) {
    startServer();
    // The destructor turns the web rules off again even when an ASSERT leaves the test early.
    // Otherwise the tests that follow would run under them.
    struct WebRules {
        WebRules() { PlatHelper::setWeb(true); }
        ~WebRules() { PlatHelper::setWeb(false); }
    } web;
    const std::string folder = AssetBlock::getFolder("building/keep", AssetScale::Large);
    for (const char* picture : {"0.png", "2.png"}) serve(folder + picture);
    install(folder + "3.png");
    AssetStore store;
    bool fDone = false;
    // An entry with an empty name is stored under its file name without the extension, such as
    // "0". 0.png is listed twice, the second time as "again", and must fill both names from one
    // download. 3.png is installed and needs no request, and 1.png exists nowhere.
    PictureLoader::load(store,
                        {{folder + "0.png", ""}, {folder + "1.png", ""}, {folder + "2.png", ""},
                         {folder + "3.png", ""}, {folder + "0.png", "again"}},
                        [&] { fDone = true; });
    ASSERT_TRUE(runUntil([&] { return fDone; }));
    EXPECT_EQ(cdnRequests(), 3) << "the missing 0, 1 and 2, each once";
    for (const char* name : {"0", "2", "3", "again"}) {
        ASSERT_TRUE(store.getTexture(name)) << name;
        EXPECT_FALSE(fPlaceholder(store.getTexture(name))) << name;
        EXPECT_EQ(store.getTexture(name)->width(), 300) << name;
    }
    EXPECT_TRUE(fPlaceholder(store.getTexture("1")));
}

TEST_F(Loading, APictureThatCannotBeDecodedIsFetchedOnceMoreThenReplaced) {
    startServer();
    // The file exists, so the missing-file rule does not apply: only decoding shows that it is
    // bad. The good copy on the server then replaces it.
    writeFile(downloads() / "assets4/building/inn/0.png", "<html>not a picture</html>");
    serve("assets4/building/inn/0.png");
    AssetBlockInn inn;
    const TexturePtr repaired = load(inn, 0, AssetScale::Medium);
    EXPECT_FALSE(fPlaceholder(repaired));
    EXPECT_EQ(cdnRequests(), 1);

    writeFile(downloads() / "assets4/building/inn/1.png", "broken");
    serveBytes("assets4/building/inn/1.png", "broken on the server as well");
    const TexturePtr given = load(inn, 1, AssetScale::Medium);
    EXPECT_TRUE(fPlaceholder(given));
    // The count goes on from the first half: one request for 0.png and one for 1.png. A second
    // broken copy is not followed by a third try.
    EXPECT_EQ(cdnRequests(), 2);
    // The broken file must not stay in the downloads, where a later load would find it present
    // again.
    EXPECT_FALSE(fs::exists(downloads() / "assets4/building/inn/1.png"));
}

TEST_F(Loading, AnImageOfAPictureThatCannotBeHadIsThePlaceholderNotAnEndlessReload) {
    AssetBlockKeep keep;
    writeFile(downloads() / "assets8/building/keep/2.png", "garbage");
    std::shared_ptr<plat::Image> image;
    // The image is built from the texture that the load hands back. If a bad picture only led to
    // another load, the callback would never come and runUntil would give up.
    keep.getImage(2, AssetScale::Small, false, [&](std::shared_ptr<plat::Image> got) { image = std::move(got); });
    ASSERT_TRUE(runUntil([&] { return image != nullptr; }));
    EXPECT_TRUE(fPlaceholder(image->texture()));
}

TEST_F(Loading, OnStateWithoutOnPicturesStoresThePlainPictureUnderTheOnName) {
    AssetBlockAirship airship;
    // Only the plain picture is there, although the on state is asked for below.
    install("assets4/ships/airship/1.png");
    const TexturePtr texture = load(airship, 1, AssetScale::Medium, true);
    ASSERT_TRUE(texture);
    EXPECT_FALSE(fPlaceholder(texture));
    // Stored under the on name, the plain picture answers the next request for the on state
    // without another search.
    EXPECT_TRUE(airship.assetman().getTexture("1_4_On"));
    EXPECT_FALSE(airship.assetman().getTexture("1_4"));  // only the on picture is loaded
}

TEST_F(Loading, AShipLoadsOnlyItsOnPictureAndHandsItBack) {
    AssetBlockKnarr knarr;
    install("assets4/ships/knarr/0_On.png");
    const TexturePtr texture = load(knarr, 0, AssetScale::Medium, true);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture, knarr.assetman().getTexture("0_4_On"));
    // The plain picture is not installed either. Asking for the on state must not load it or leave
    // a placeholder under its name.
    EXPECT_FALSE(knarr.assetman().getTexture("0_4"));
}

TEST_F(Loading, TwoRequestsInOneFrameBothGetTheirTexture) {
    AssetBlockFarm farm;
    install("assets4/building/small_farm/0.png");
    install("assets4/building/small_farm/1.png");
    TexturePtr a, b;
    int cCalls = 0;
    startServer();
    farm.getTexture(0, AssetScale::Medium, false, [&](TexturePtr t) { a = std::move(t); ++cCalls; });
    // This request arrives while the first is still being loaded. It must neither be lost nor be
    // answered with the first one's picture.
    farm.getTexture(1, AssetScale::Medium, false, [&](TexturePtr t) { b = std::move(t); ++cCalls; });
    ASSERT_TRUE(runUntil([&] { return cCalls == 2; }));
    EXPECT_TRUE(a && b && a != b);
    // Further frames give a callback that is wrongly called twice the time to show up in the
    // count.
    runFor(0.3);
    EXPECT_EQ(cCalls, 2);
}

// Before the display runs there is no frame clock to wait on: the calls wait for the load's end
// instead of asking again and again in place.
TEST_F(Loading, WithoutAFrameClockCallsArrivingDuringALoadAreAnsweredInTurnWhenItEnds) {
    AssetHost::setJuggler(nullptr);
    startServer();
    serve("assets2/building/keep/0.png");
    AssetBlockKeep keep;
    std::vector<int> answered;
    std::vector<TexturePtr> textures;
    for (int i = 0; i < 3; ++i) {
        // i is captured by value, because the callbacks run after the loop is over. The rest is
        // captured by reference and outlives them.
        keep.getTexture(0, AssetScale::Large, false, [&, i](TexturePtr texture) {
            answered.push_back(i);
            textures.push_back(std::move(texture));
        });
    }
    EXPECT_TRUE(answered.empty()) << "the picture is still on its way";
    ASSERT_TRUE(runUntil([&] { return answered.size() == 3; }));
    EXPECT_EQ(answered, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(fPlaceholder(textures[0]));
    // The waiting calls are answered from the texture that the first one loaded, which is why a
    // single request is enough for all three.
    EXPECT_EQ(textures[1], textures[0]);
    EXPECT_EQ(textures[2], textures[0]);
    EXPECT_EQ(cdnRequests(), 1);
}

TEST_F(Loading, ALargeLoadReadsTheLayoutAndItsOffsetsPlaceTheImage) {
    AssetBlockKeep keep;
    install("assets2/building/keep/0.png");
    writeFile(app() / "xml/building/keep/0.xml", "<data><offsetY>250</offsetY><dxUpgrade>12</dxUpgrade></data>");
    std::shared_ptr<plat::Image> image;
    keep.getImage(0, AssetScale::Large, false, [&](std::shared_ptr<plat::Image> got) { image = std::move(got); });
    ASSERT_TRUE(runUntil([&] { return image != nullptr; }));
    // Layout offsets are in scale-1 pixels, so 250 becomes 125 at scale 2. The pivot is negative
    // because moving the pivot up moves the picture down. The layout names no offsetX, so that
    // pivot stays 0.
    EXPECT_DOUBLE_EQ(image->pivotY(), -125);
    EXPECT_DOUBLE_EQ(image->pivotX(), 0);
    // Unlike the offset, this value comes back as written in the layout, not divided by the scale.
    EXPECT_DOUBLE_EQ(keep.getDxUpgrade(0), 12);
}

TEST_F(Loading, AMalformedLayoutLeavesTheLevelWithoutExtrasAndTheLoadGoesOn) {
    AssetBlockKeep keep;
    install("assets2/building/keep/0.png");
    // The closing tag is cut off, so the parser has to reject the text.
    writeFile(app() / "xml/building/keep/0.xml", "<data><offsetY>250</data");
    const TexturePtr texture = load(keep, 0, AssetScale::Large);
    EXPECT_TRUE(texture);
    // The level still gets a layout object, one with default values. Callers can read offsets from
    // it without telling a broken layout from an empty one.
    ASSERT_TRUE(keep.getAssetXML(0));
    EXPECT_EQ(keep.getAssetXML(0)->offsetY(), 0);
}

TEST_F(Loading, EnsureAtlasCutsRegionsGivenInScale1PixelsAtTheLoadsScale) {
    AssetBlockStones stones;
    fs::create_directories(app() / "xml/stones");
    // These are the app's own layouts, not test texts: one for level 11 and one with the regions
    // of its atlas. A change to either file can therefore change the numbers expected below.
    fs::copy_file(fs::path(GAME_APP_DIR) / "xml/stones/11.xml", app() / "xml/stones/11.xml");
    fs::copy_file(fs::path(GAME_APP_DIR) / "xml/stones/time_stones.xml", app() / "xml/stones/time_stones.xml");
    install("assets4/stones/time_stones.png");
    bool fDone = false;
    stones.ensureAtlas(11, AssetScale::Medium, [&] { fDone = true; });
    ASSERT_TRUE(runUntil([&] { return fDone; }));
    const auto atlas = stones.assetman().getTextureAtlas("time_stones");
    ASSERT_TRUE(atlas);
    const auto gear = atlas->getTexture("gear_1");
    ASSERT_TRUE(gear);
    EXPECT_DOUBLE_EQ(gear->width(), 30);  // 120 scale-1 pixels at scale 4
    // The layout of level 11 uses the region gear_1 twice, so the lookup by name returns a list
    // and not a single entry.
    EXPECT_EQ(stones.getAssetXML(11)->getXMLSubtexture("gear_1").size(), 2u);
}

TEST(StonePictures, EveryStoneKindsPictureIsInTheStonesSet) {
    AssetBlockStones stones;
    for (const Kstone* kstone : Kstone::rg()) {
        // iasset is used as an index into the set, so it must lie from 0 to cAssets() - 1. A new
        // stone without a picture of its own fails here by name.
        EXPECT_GE(kstone->iasset(), 0) << kstone->name();
        EXPECT_LT(kstone->iasset(), stones.cAssets()) << kstone->name();
    }
}

TEST_F(Loading, AFamilySharesOneAnimationListBetweenLevelsWhereItSaysSo) {
    AssetBlockStones stones;
    AssetBlockAirship airship;
    AssetBlockAltar altar;
    // This compares the pointers, not the contents: both levels must hold the very same list, so
    // an equal copy would fail.
    EXPECT_EQ(stones.mplevel_rganimFunc.at(9), stones.mplevel_rganimFunc.at(10));
    EXPECT_EQ(stones.mplevel_rganimFunc.at(11)->size(), 9u);
    EXPECT_EQ(airship.mplevel_rganimFunc.at(0), airship.mplevel_rganimFunc.at(1));
    // A level without moving parts has no entry at all, so code that looks one up has to expect
    // that at() can throw.
    EXPECT_EQ(airship.mplevel_rganimFunc.count(2), 0u);
    ASSERT_EQ(altar.mplevel_rganimFunc.at(2)->size(), 14u);
    for (const AnimSubtextSpec& crystal : *altar.mplevel_rganimFunc.at(2)) {
        EXPECT_GE(crystal.phase, 0);
        // Each phase lies within one full turn, from 0 up to but not including 2 * pi.
        EXPECT_LT(crystal.phase, 2 * 3.141592653589793);
    }
    EXPECT_TRUE(altar.fSpecial);
}

class Chests : public Loading {
protected:
    void SetUp() override {
        // The override hides the base version, so the device has to be set up explicitly, and
        // before anything is installed into it.
        Loading::SetUp();
        // Installs all four chests with their lock pictures at scale 4, as a load of this family
        // fetches several pictures together.
        for (int n = 0; n < 4; ++n) {
            for (const char* suffix : {".png", "_Lock.png"}) install("assets4/chests/" + std::to_string(n) + suffix);
        }
    }
    // Asks for a chest with cLock locks and runs frames until the sprite is there. It returns null
    // after a failed EXPECT if the sprite never comes.
    std::shared_ptr<plat::Sprite> withLocks(AssetBlockChests& chests, int level, int cLock) {
        std::shared_ptr<plat::Sprite> sprite;
        chests.getSpriteWithLocks(level, AssetScale::Medium, cLock, [&](std::shared_ptr<plat::Sprite> got) { sprite = std::move(got); });
        EXPECT_TRUE(runUntil([&] { return sprite != nullptr; }));
        return sprite;
    }
};

TEST_F(Chests, LocksSitWhereTheLayoutSaysAndAChestWithoutOneHasNone) {
    AssetBlockChests chests;
    // The layout has places for three locks. Asking for two must use the first two, in the order
    // written.
    writeFile(app() / "xml/chests/1.xml", "<data><lock><x>377</x><y>234</y></lock><lock><x>486</x><y>198</y></lock>"
                                          "<lock><x>596</x><y>163</y></lock></data>");
    const auto two = withLocks(chests, 1, 2);
    ASSERT_EQ(two->numChildren(), 3);
    // Child 0 is the chest and the locks follow, so child 2 is the second lock, at 486 / 4 = 121.5
    // and 198 / 4 = 49.5.
    EXPECT_DOUBLE_EQ(two->getChildAt(2)->x(), 486 / 4.0);
    EXPECT_DOUBLE_EQ(two->getChildAt(2)->y(), 198 / 4.0);
    EXPECT_DOUBLE_EQ(two->scaleX(), 1.1);

    const auto none = withLocks(chests, 1, 0);
    EXPECT_EQ(none->numChildren(), 1);
    // The larger scale goes with having lock places in the layout, not with the number of locks:
    // it is 1.1 even with none asked for.
    EXPECT_DOUBLE_EQ(none->scaleX(), 1.1);

    // Chest 2 has no layout. The three locks asked for have nowhere to go and are left out, and
    // the sprite keeps its scale of 1.
    const auto noLayout = withLocks(chests, 2, 3);
    EXPECT_EQ(noLayout->numChildren(), 1);
    EXPECT_DOUBLE_EQ(noLayout->scaleX(), 1);
}

TEST_F(Chests, TwoMultiPictureLoadsEachCallBackOnceWithAllFourChests) {
    AssetBlockChests chests;
    int cFirst = 0, cSecond = 0;
    std::size_t cTextures = 0;
    chests.getTextureBlockLevel(AssetScale::Medium, -1, [&](auto textures) { ++cFirst; cTextures = textures.size(); });
    // The second call comes while the first load is under way and must get its own answer, once.
    chests.getTextureBlockLevel(AssetScale::Medium, -1, [&](auto) { ++cSecond; });
    ASSERT_TRUE(runUntil([&] { return cFirst == 1 && cSecond == 1; }));
    runFor(0.3);
    EXPECT_EQ(cFirst, 1);
    EXPECT_EQ(cSecond, 1);
    // The callback is given the four plain chests only. The lock pictures are loaded as well but
    // are reached through the store, as the next check does.
    EXPECT_EQ(cTextures, 4u);
    EXPECT_TRUE(chests.assetman().getTexture("3_Lock_4"));
    // The multi-picture load refuses the Large scale with an exception, at the call itself and not
    // through the callback.
    EXPECT_THROW(chests.getTextureBlockLevel(AssetScale::Large, -1, [](auto) {}), std::logic_error);
}

TEST_F(Loading, TheLabelTableLoadsEveryPlainAndPressedFace) {
    // There are 26 faces numbered 0 to 25, each plain and pressed, so 52 files. The highest index
    // is therefore 25 while the count is 26.
    for (int i = 0; i < 26; ++i) {
        install("assets2/labels/" + std::to_string(i) + ".png");
        install("assets2/labels/" + std::to_string(i) + "_On.png");
    }
    EXPECT_EQ(KlabelTabbar::iassetMax(), 25);
    std::size_t cPlain = 0;
    bool fDone = false;
    KlabelTabbar::loadAll([&](auto textures) { cPlain = textures.size(); fDone = true; });
    ASSERT_TRUE(runUntil([&] { return fDone; }));
    EXPECT_EQ(cPlain, 26u);
    EXPECT_TRUE(KlabelTabbar::assetblock().assetman().getTexture("25_2_On"));
    TexturePtr pressed;
    // Everything is already held, so the callback runs within this call and pressed can be
    // compared straight away, with no frames in between.
    KlabelTabbar::Achievements.loadTexture([&](TexturePtr t) { pressed = std::move(t); });
    EXPECT_EQ(pressed, KlabelTabbar::assetblock().assetman().getTexture("0_2_On"));
    // The label table's block is reached through a static function and outlives this test, so its
    // textures are dropped here and not left for later tests to find.
    KlabelTabbar::assetblock().removeAll();
}

}  // namespace
}  // namespace assettest
