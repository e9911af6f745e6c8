// Reading level layouts: the value rules and defaults, and which file a level reads while
// calendar periods run.
#include <gtest/gtest.h>

#include "AssetTestEnv.h"
#include "app/Ktimespecial.h"
#include "assets/AssetBlockFamily.h"
#include "assets/AssetXML.h"

namespace assettest {
namespace {

// Wraps inline XML as the layout of level 0, so a test can put its input beside the expected
// value. The parse check is an EXPECT because gtest's ASSERT macros return without a value and do
// not compile in a function that returns one.
std::shared_ptr<AssetXML> reader(const std::string& xml) {
    auto doc = std::make_shared<pugi::xml_document>();
    EXPECT_TRUE(doc->load_string(xml.c_str()));
    return std::make_shared<AssetXML>(0, doc);
}

// A null document is a valid state: the getters fall back to their defaults, white for the colour,
// 0 for numbers and nothing for names and lists.
TEST(AssetXML, WithoutADocumentALevelHasNoExtras) {
    const AssetXML none(3, nullptr);
    EXPECT_EQ(none.color(), 0xFFFFFFu);
    EXPECT_EQ(none.offsetX(), 0);
    EXPECT_EQ(none.percentDxEmpty(), 0);
    EXPECT_FALSE(none.getAtlasName());
    EXPECT_TRUE(none.XMLSubtextures().empty());
    EXPECT_FALSE(none.fHasFlagAnimation());
    EXPECT_TRUE(none.getParticleEffects().empty());
}

// Numbers may be decimal or hexadecimal with 0x: 65280 is 255 * 256, so it reads as 0x00FF00. Text
// that is no number counts as missing, which gives white for a colour and 0 for an offset. An
// empty atlas name also counts as missing, and of two atlas elements the first wins.
TEST(AssetXML, TopLevelValuesFollowTheValueRules) {
    EXPECT_EQ(reader("<data><color>0x79c879</color></data>")->color(), 0x79C879u);
    EXPECT_EQ(reader("<data><color>65280</color></data>")->color(), 0x00FF00u);
    EXPECT_EQ(reader("<data><color>green</color></data>")->color(), 0xFFFFFFu);
    EXPECT_EQ(reader("<data><offsetX>abc</offsetX></data>")->offsetX(), 0);
    EXPECT_DOUBLE_EQ(reader("<data><percentDxEmpty>0.1038</percentDxEmpty></data>")->percentDxEmpty(), 0.1038);
    EXPECT_FALSE(reader("<data><atlas name=\"\"/></data>")->getAtlasName());
    EXPECT_EQ(*reader("<data><atlas name=\"crystals\"/><atlas name=\"other\"/></data>")->getAtlasName(), "crystals");
}

TEST(AssetXML, SubtexturesTakeTheirDefaultsAndStates) {
    const auto layout = reader(
        "<data>"
        "<subtexture><name>a</name></subtexture>"
        "<subtexture><name>b</name><at>0</at><fps>0</fps><pivotX>bottom</pivotX><pivotY>0.95</pivotY>"
        "<scaleX>0</scaleX><stateAppear>On</stateAppear><idAnim>2</idAnim><mc>TRUE</mc></subtexture>"
        "<subtexture><name>c_shadow</name><at>1</at><stateAppear>on</stateAppear><mc>true</mc><fps>12</fps></subtexture>"
        "<subtexture><name>a</name><stateAppear></stateAppear></subtexture>"
        "</data>");
    const auto& parts = layout->XMLSubtextures();
    ASSERT_EQ(parts.size(), 4u);
    // Part 0 has nothing but a name, so it shows the defaults, including that it appears in both
    // states.
    EXPECT_TRUE(parts[0].fAbove);
    EXPECT_EQ(parts[0].fps, 45);
    EXPECT_EQ(parts[0].scaleX, 1);
    EXPECT_TRUE(parts[0].fAppears(false) && parts[0].fAppears(true));
    EXPECT_FALSE(parts[1].fAbove);
    // An fps of 0 falls back to 45, while the scaleX of 0 checked below is kept as a real value.
    EXPECT_EQ(parts[1].fps, 45);
    EXPECT_EQ(parts[1].pivotX, 1);
    EXPECT_DOUBLE_EQ(parts[1].pivotY, 0.95);
    EXPECT_EQ(parts[1].scaleX, 0);
    // Keywords are case-sensitive: TRUE does not switch mc on, and On matches neither state, so
    // the part never appears.
    EXPECT_FALSE(parts[1].mc);
    EXPECT_FALSE(parts[1].fAppears(false) || parts[1].fAppears(true));
    EXPECT_EQ(parts[1].idAnim, "2");
    EXPECT_TRUE(parts[2].fShadow() && parts[2].mc && parts[2].fAbove);
    EXPECT_TRUE(parts[2].fAppears(true) && !parts[2].fAppears(false));
    // An empty stateAppear works like an absent one. The name "a" is used twice, and the lookup by
    // name returns both parts.
    EXPECT_TRUE(parts[3].fAppears(false));
    EXPECT_EQ(layout->getXMLSubtexture("a").size(), 2u);
}

TEST(AssetXML, ArmaturesFlagsParticlesAndLocks) {
    const auto layout = reader(
        "<data>"
        "<armatures><folder><name>wake</name><at>0</at><scaleX>0</scaleX></folder></armatures>"
        "<armatures><folder><name>float</name><cAnim>3</cAnim><duration>1</duration></folder></armatures>"
        "<flag><x>10</x><y>20</y><wind>2</wind><align>left</align></flag><flag><wind>9</wind><scale>2</scale></flag>"
        "<particle><name>smoke_black</name><width>12.8</width><color>0xFF0000</color><fBeneath>true</fBeneath></particle>"
        "<particle><x>5</x></particle>"
        "<lock><x>250</x><y>348</y></lock>"
        "</data>");
    const auto& armatures = layout->getXMLListArmature();
    ASSERT_EQ(armatures.size(), 2u);
    // Here a scaleX of 0 turns into 1, unlike a subtexture's, and a missing duration becomes 6.
    EXPECT_EQ(armatures[0].scaleX, 1);
    EXPECT_FALSE(armatures[0].fAbove);
    EXPECT_EQ(armatures[0].duration, 6);
    EXPECT_EQ(armatures[1].cAnim, 3);
    EXPECT_EQ(armatures[1].duration, 1);
    ASSERT_EQ(layout->getFlagAnimations().size(), 2u);
    // The layout's wind and alignment come from the first flag, so 2 and not 9.
    EXPECT_EQ(layout->flagWind(), 2);
    EXPECT_EQ(layout->flagAlign(), "left");
    EXPECT_EQ(layout->getFlagAnimations()[1].scale, 2);
    const auto particles = layout->getParticleEffects();
    // The second particle has no name and is dropped. A fractional width is cut, not rounded: 12.8
    // gives 12.
    ASSERT_EQ(particles.size(), 1u);
    EXPECT_EQ(particles[0].width(), 12);
    EXPECT_EQ(particles[0].color(), 0xFF0000);
    EXPECT_TRUE(particles[0].fBeneath());
    EXPECT_EQ(particles[0].scale(), 1);
    // Compares addresses: the name must lead to the shared Kparticle object itself, not to an
    // equal copy.
    EXPECT_EQ(particles[0].kparticle(), &Kparticle::SmokeBlack);
    ASSERT_EQ(layout->getLocks().size(), 1u);
    EXPECT_EQ(layout->getLocks()[0].y, 348);
}

// The periods are members, so they still exist when TearDown resets the calendar; gtest destroys
// the fixture only afterwards.
class CalendarVariants : public Device {
protected:
    void TearDown() override {
        Ktimespecial::resetForTests();
        Device::TearDown();
    }

    // The calendar at a game date; its active periods come shortest first.
    static void calendarAt(double date) { Ktimespecial::init(date); }

    // Loading the texture is what makes the set read its layout. Only the texture is disposed
    // again, so the layout can still be asked for its offset; -1 means there is none, a value no
    // layout here uses.
    double offsetAfterLoad(AssetBlock& block) {
        bool fDone = false;
        block.getTexture(0, AssetScale::Large, false, [&](auto) { fDone = true; });
        EXPECT_TRUE(runUntil([&] { return fDone; }));
        block.disposeTexture(0, AssetScale::Large);
        const auto layout = block.getAssetXML(0);
        return layout ? layout->offsetX() : -1;
    }

    // Halloween lies inside winter; the new year after Halloween, still in winter.
    Ktimespecial _halloween{"halloween", 100, 200};
    Ktimespecial _winter{"winter", 0, 1000};
    Ktimespecial _newYear{"new_year", 300, 310};
};

TEST_F(CalendarVariants, TheShortestActivePeriodsVariantIsReadAndStaysUntilTheLayoutIsReleased) {
    AssetBlock sheep("resources/sheep");
    install("assets2/resources/tree/0.png");
    // The set needs some picture to load, so the tree's is borrowed; the offsets alone tell which
    // layout was read.
    fs::create_directories(downloads() / "assets2/resources/sheep");
    fs::copy_file(downloads() / "assets2/resources/tree/0.png", downloads() / "assets2/resources/sheep/0.png");
    writeFile(app() / "xml/resources/sheep/0.xml", "<data><offsetX>1</offsetX></data>");
    writeFile(app() / "xml/resources/sheep/0_halloween.xml", "<data><offsetX>2</offsetX></data>");
    writeFile(app() / "xml/resources/sheep/0_winter.xml", "<data><offsetX>3</offsetX></data>");

    EXPECT_EQ(offsetAfterLoad(sheep), 1);
    calendarAt(150);  // halloween, then winter
    EXPECT_EQ(sheep.getFileXML(0), "xml/resources/sheep/0_halloween.xml");
    EXPECT_EQ(offsetAfterLoad(sheep), 2);
    // The new year is the shortest period now, but it has no file for this level, so the next one,
    // winter, supplies the layout.
    calendarAt(305);  // new_year, then winter
    EXPECT_EQ(offsetAfterLoad(sheep), 3);
    // With no period active the layout already held stays, so the offset is still 3 and not the
    // plain file's 1.
    calendarAt(5000);  // no period
    EXPECT_EQ(offsetAfterLoad(sheep), 3);
    sheep.disposeFullSpriteAssets(0);
    EXPECT_EQ(offsetAfterLoad(sheep), 1);
}

// The calendar is never set here, so the plain file name is given although no such file exists.
// The load must still finish and leave a layout with defaults, 0 and not the variant's 7.
TEST_F(CalendarVariants, ALevelWithOnlyAVariantHasAnEmptyLayoutOutsideItsPeriod) {
    AssetBlockTree tree;
    install("assets2/resources/tree/0.png");
    writeFile(app() / "xml/resources/tree/0_halloween.xml", "<data><offsetX>7</offsetX></data>");
    EXPECT_EQ(tree.getFileXML(0), "xml/resources/tree/0.xml");
    bool fDone = false;
    tree.ensureAtlas(0, AssetScale::Large, [&] { fDone = true; });
    ASSERT_TRUE(runUntil([&] { return fDone; }));
    ASSERT_TRUE(tree.getAssetXML(0));
    EXPECT_EQ(tree.getAssetXML(0)->offsetX(), 0);
}

}  // namespace
}  // namespace assettest
