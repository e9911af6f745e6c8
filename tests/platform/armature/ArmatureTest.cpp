/*
 * Exercises skeletal figures from description text to drawn pixels. ArmatureData turns JSON or XML
 * into bones, slots, animations and skins, or refuses it with a message; Armature::create joins
 * that data with a TextureAtlas, and the figure is then played, layered and queued on tracks while
 * advanceTime moves it. Pose tests read bone values straight from the figure, while the two
 * drawing tests render through a headless engine and read pixels back. The descriptions and the
 * two-colour atlas are shared, so changing a key value or a region means working out the expected
 * numbers again in the tests that use them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/app/Engine.h"
#include "platform/armature/Armature.h"
#include "platform/core/BoundedJson.h"
#include "platform/display/TextureSource.h"
#include "support/TempDir.h"

namespace {

using plat::Armature;
using plat::ArmatureData;

// A swinging arm: "base" at the root, "arm" 50 units right of it turning a quarter turn a second,
// its blue picture 30 units along the arm.
constexpr const char* kArmJson = R"({
  "width": 120, "height": 120,
  "bones": [ {"name": "root"},
             {"name": "arm", "parent": "root", "x": 50, "y": 0} ],
  "slots": [ {"name": "base", "bone": "root", "region": "red"},
             {"name": "hand", "bone": "arm", "region": "blue", "x": 30} ],
  "animations": [
    {"name": "swing", "duration": 2, "timelines": [
      {"bone": "arm", "keys": [ {"time": 0, "rotation": 0, "x": 50}, {"time": 1, "rotation": 90},
                                {"time": 2, "rotation": 0, "x": 60} ]} ]},
    {"name": "once", "duration": 1, "loop": false, "timelines": [
      {"bone": "root", "keys": [ {"time": 0, "scaleX": 1}, {"time": 1, "scaleX": 3} ]} ]},
    {"name": "fade", "duration": 1, "timelines": [
      {"bone": "root", "keys": [ {"time": 0, "alpha": 1}, {"time": 1, "alpha": 0} ]} ]} ]
})";

// The same skeleton as kArmJson, without "fade". The keys of "swing" are deliberately out of time
// order (2, 0, 1), so a reader that kept file order would be caught.
constexpr const char* kArmXml = R"(<armature width="120" height="120">
  <bone name="root"/>
  <bone name="arm" parent="root" x="50" y="0"/>
  <slot name="base" bone="root" region="red"/>
  <slot name="hand" bone="arm" region="blue" x="30"/>
  <animation name="swing" duration="2">
    <timeline bone="arm">
      <key time="2" rotation="0" x="60"/>
      <key time="0" rotation="0" x="50"/>
      <key time="1" rotation="90"/>
    </timeline>
  </animation>
  <animation name="once" duration="1" loop="false">
    <timeline bone="root"><key time="0" scaleX="1"/><key time="1" scaleX="3"/></timeline>
  </animation>
</armature>)";

// 20 x 10 picture: red left half, blue right half.
std::shared_ptr<plat::TextureAtlas> twoColourAtlas() {
    // The region names match those the slots ask for, and the plain colours let a drawing test
    // tell from a single pixel which slot covers it.
    auto source = plat::TextureSource::blank(20, 10);
    SDL_Rect left{0, 0, 10, 10}, right{10, 0, 10, 10};
    SDL_FillRect(source->surface(), &left, 0xFFFF0000);
    SDL_FillRect(source->surface(), &right, 0xFF0000FF);
    auto atlas = std::make_shared<plat::TextureAtlas>(plat::Texture::fromSource(source));
    atlas->addRegion("red", {0, 0, 10, 10});
    atlas->addRegion("blue", {10, 0, 10, 10});
    return atlas;
}

// Builds a figure from the given JSON and the two-colour atlas. It uses EXPECT because gtest's
// ASSERT macros return without a value and so don't compile in a function that returns one.
std::shared_ptr<Armature> armature(const char* json = kArmJson) {
    auto data = ArmatureData::fromJson(json);
    EXPECT_TRUE(data) << data.error();
    auto made = Armature::create(*data, *twoColourAtlas());
    EXPECT_TRUE(made) << made.error();
    return *made;
}

TEST(ArmatureData, JsonAndXmlFormsDescribeTheSameFigure) {
    auto json = ArmatureData::fromJson(kArmJson);
    auto xml = ArmatureData::fromXml(kArmXml);
    ASSERT_TRUE(json) << json.error();
    ASSERT_TRUE(xml) << xml.error();
    // Both results go through the same checks, so a field that only one of the two readers fills
    // in fails here.
    for (const auto* data : {json->get(), xml->get()}) {
        ASSERT_EQ(data->bones().size(), 2u);
        // A parent is held as an index into bones(), so 0 means "root", the first entry.
        EXPECT_EQ(data->bones()[1].parent, 0);
        EXPECT_EQ(data->bones()[1].setup.x, 50);
        ASSERT_EQ(data->slots().size(), 2u);
        EXPECT_EQ(data->slots()[1].region, "blue");
        EXPECT_EQ(data->slots()[1].x, 30);
        EXPECT_EQ(data->width(), 120);
        ASSERT_NE(data->findAnimation("swing"), nullptr);
        // Neither form gives "swing" a loop setting, so this pins the default; "once" turns
        // looping off explicitly.
        EXPECT_TRUE(data->findAnimation("swing")->loop);
        EXPECT_FALSE(data->findAnimation("once")->loop);
        const auto& keys = data->findAnimation("swing")->timelines[0].keys;
        ASSERT_EQ(keys.size(), 3u);
        // Only the XML form can fail here, as its first key in the file is the one at time 2.
        EXPECT_EQ(keys[1].time, 1) << "keys are sorted by time";
    }
}

// Each property is interpolated between the keys that set it, whatever other keys lie between. At
// 0.5 s the rotation is halfway from 0 to 90, while x is a quarter of the way from 50 to 60, which
// gives 52.5.
TEST(Armature, BonesReachTheirKeyframeValuesAtTheKeyframeTimesAndLoop) {
    auto figure = armature();
    ASSERT_TRUE(figure->play("swing"));
    struct Probe {
        double at;  // seconds since the start
        double rotation, x;
    } probes[] = {
        {0.5, 45, 52.5},   // x moves from 50 at 0 to 60 at 2, skipping the key that sets only rotation
        {1.0, 90, 55},
        {1.5, 45, 57.5},
        {2.5, 45, 52.5},   // second run
        {3.0, 90, 55},
    };
    // The time already played, kept across the probes, so their times must rise.
    double now = 0;
    for (const auto& p : probes) {
        // Adding 0.05 repeatedly leaves a rounding error. Without the tolerance, a sum just short
        // of p.at would cost one more step, and 0.05 s is already 4.5 degrees of swing.
        while (now < p.at - 1e-9) {
            figure->advanceTime(0.05);
            now += 0.05;
        }
        EXPECT_NEAR(figure->bonePose("arm").rotation, p.rotation, 1e-6) << "at " << p.at;
        EXPECT_NEAR(figure->bonePose("arm").x, p.x, 1e-6) << "at " << p.at;
    }
    EXPECT_TRUE(figure->isPlaying());
    // The hand's bone, turned a quarter, points down: its origin is 50 + 5 right of the root.
    auto m = figure->boneMatrix("arm");
    // The arm now stands at x = 55, turned 90 degrees. With y pointing down, the point (30, 0)
    // along it lands at (55, 0 + 30).
    plat::Point tip = m.apply(plat::Point{30, 0});
    EXPECT_NEAR(tip.x, 55, 1e-6);
    EXPECT_NEAR(tip.y, 30, 1e-6);
}

TEST(Armature, RunLengthOneShotsAndCompletion) {
    auto figure = armature();
    int completed = 0;
    figure->setOnComplete([&] { ++completed; });
    // The second argument is the length of one run in seconds. The 2 s animation plays at half
    // speed, so 40 steps of 0.05 s bring it to its own time 1, where the arm is at 90 degrees.
    ASSERT_TRUE(figure->play("swing", 4.0));  // stretched to twice its length
    for (int i = 0; i < 40; ++i) figure->advanceTime(0.05);
    EXPECT_NEAR(figure->bonePose("arm").rotation, 90, 1e-6) << "half of the stretched run";
    EXPECT_EQ(completed, 0);
    for (int i = 0; i < 40; ++i) figure->advanceTime(0.05);
    // A looping animation reports completion at the end of a run and still goes on playing.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(figure->isPlaying());

    // The re-play on completion that full sprites use.
    completed = 0;
    ASSERT_TRUE(figure->play("once"));
    // The callback starts the animation again from inside advanceTime, so the figure must accept a
    // new play while it is still reporting the end of the old one.
    figure->setOnComplete([&] {
        ++completed;
        EXPECT_TRUE(figure->play("once"));
    });
    // 30 steps of 0.1 s cover three runs of 1 s, each ended by one call and begun anew by the
    // callback.
    for (int i = 0; i < 30; ++i) figure->advanceTime(0.1);
    EXPECT_EQ(completed, 3);

    // The callback has to go first: it would start "once" again at its end, and the figure would
    // never be seen at rest.
    figure->setOnComplete(nullptr);
    ASSERT_TRUE(figure->play("once"));
    // One step of 5 s goes far past the 1 s run. The pose must stop at the last key, scaleX 3, and
    // not run on beyond it.
    figure->advanceTime(5);
    EXPECT_FALSE(figure->isPlaying()) << "a one-shot holds its last pose";
    EXPECT_NEAR(figure->bonePose("root").scaleX, 3, 1e-9);
    EXPECT_FALSE(figure->play("nothing"));
    // A refused play leaves the current animation as it was, even one that has already finished.
    EXPECT_EQ(figure->currentAnimation(), "once");
    figure->setToSetupPose();
    EXPECT_EQ(figure->bonePose("root").scaleX, 1);

    // Squeezed past any count of runs, a frame still ends runs and says so once.
    completed = 0;
    figure->setOnComplete([&] { ++completed; });
    // One frame now holds about 1.7e298 runs, more than an integer type can count, so wrapping the
    // time by stepping through the runs one at a time would not end.
    ASSERT_TRUE(figure->play("swing", 1e-300));
    figure->advanceTime(1.0 / 60);
    EXPECT_EQ(completed, 1);
    // However large the elapsed time, the position must stay a usable time within the 2 s of
    // "swing".
    EXPECT_GE(figure->position(), 0);
    EXPECT_LE(figure->position(), 2);
}

// Follows one figure through the engine: drawn at the start, turned by a step, tinted, faded and
// finally disposed.
TEST(Armature, DrawsItsPartsWhereTheBonesPutThemAndLeavesTheJugglerWhenDisposed) {
    auto engine = plat::Engine::create({.mode = plat::EngineOptions::Mode::Headless, .pixelWidth = 200, .pixelHeight = 200});
    ASSERT_TRUE(engine) << engine.error();
    auto& stage = (*engine)->stage();
    // As many stage units as pixels, so the coordinates read back below are stage coordinates.
    stage.setStageSize(200, 200);
    stage.setColor(0x000000);
    auto figure = armature();
    figure->setPosition(50, 50);
    stage.addChild(figure);
    (*engine)->juggler().add(figure);
    ASSERT_TRUE(figure->play("swing"));

    // Masks off the top byte, so that only the colour is compared.
    auto rgb = [&](int x, int y) { return (*engine)->pixelAt(x, y) & 0xFFFFFF; };
    (*engine)->render();
    EXPECT_EQ(rgb(50, 50), 0xFF0000u) << "base on the root";
    EXPECT_EQ(rgb(130, 50), 0x0000FFu) << "hand 50 + 30 right of the root";
    EXPECT_EQ(rgb(100, 80), 0x000000u);

    (*engine)->step(1.0);  // arm turned a quarter and moved to x = 55
    (*engine)->render();
    // The figure stands at (50, 50), the arm at x = 55 within it and the hand 30 below that: 50 +
    // 55 = 105 and 50 + 30 = 80.
    EXPECT_EQ(rgb(105, 80), 0x0000FFu) << "hand below the turned arm";
    EXPECT_EQ(rgb(130, 50), 0x000000u) << "and gone from where it was";
    EXPECT_EQ(rgb(50, 50), 0xFF0000u);

    // The tint multiplies each channel: red 0xFF0000 times green 0x00FF00 leaves nothing, and
    // black is also the stage colour.
    figure->setColor(0x00FF00);
    (*engine)->render();
    EXPECT_EQ(rgb(50, 50), 0x000000u) << "a green tint takes the red away";

    // White multiplies by one, so the brightness measured next comes from the fade alone.
    figure->setColor(0xFFFFFF);
    // "fade" has no keys for the arm, so replacing "swing" sends the arm back to its setup pose;
    // that is why the hand is looked for at x = 130 again.
    ASSERT_TRUE(figure->play("fade"));
    (*engine)->step(0.5);
    (*engine)->render();
    // Half of 255 over a black stage is about 128; the margin of 4 allows for rounding on the way
    // to the pixel. The shift picks out red here, the mask blue on the next line.
    EXPECT_NEAR(static_cast<int>(rgb(50, 50) >> 16), 128, 4) << "half faded root";
    EXPECT_NEAR(static_cast<int>(rgb(130, 50) & 0xFF), 128, 4) << "the child bone fades with its parent";

    // The local pointer keeps the object alive after dispose, so the juggler can still be asked
    // about it. The step gives the juggler a turn in which to let go of the figure.
    figure->dispose();
    (*engine)->step(0.1);
    EXPECT_FALSE((*engine)->juggler().contains(figure.get()));
    (*engine)->render();
    EXPECT_EQ(rgb(50, 50), 0x000000u);
}

TEST(ArmatureData, MalformedDescriptionsAreRefusedWithAReason) {
    // Each row is a description with one thing wrong. In the "earlier bone" row the parent does
    // exist, but further down the list: a parent must come before its child, which also rules out
    // cycles. Rows with numbers out of range expect the message to name the property, and some
    // also the bone or slot, so that an author can find the entry.
    struct Case {
        const char* text;
        bool xml;
        // Part of the message only, so the wording around it may change without breaking the row.
        const char* mentions;
    } cases[] = {
        {"{", false, "not JSON"},
        {"[]", false, "not an object"},
        {R"({"bones": []})", false, "no bones"},
        {R"({"slots": []})", false, "no bones"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", false, "earlier bone"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", false, "twice"},
        {R"({"bones": [{"name": "a", "x": "far"}]})", false, "x is not a number"},
        {R"({"bones": [{"x": 1}]})", false, "name"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z", "region": "r"}]})", false, "no bone \"z\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}]})", false, "region"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "n", "timelines": [{"bone": "a", "keys": []}]}]})",
         false, "no keys"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "n", "timelines": [{"bone": "a", "keys": [{"time": 0}]}]}]})",
         false, "duration"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "n", "timelines": [{"bone": "a", "keys": [{"rotation": 1}]}]}]})",
         false, "time"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "n", "loop": 1, "timelines": []}]})", false, "loop"},
        {R"({"bones": [{"name": "a"}], "skins": [{"name": "default", "regions": []}]})", false, "slots' own"},
        {R"({"bones": [{"name": "a"}], "skins": [{"name": "k", "regions": [{"slot": "z", "region": "r"}]}]})", false,
         "skin \"k\": no slot \"z\""},
        {R"({"bones": [{"name": "a"}], "skins": [{"name": "k", "regions": []}, {"name": "k", "regions": []}]})", false,
         "twice"},
        {"<armature><bone name='a'>", true, "not XML"},
        {"<skeleton/>", true, "<armature>"},
        {"<armature><bone name='a' rotation='half'/></armature>", true, "rotation is not a number"},
        {"<armature><bone name='a'/><animation name='n' duration='1' loop='yes'/></armature>", true, "loop"},
        // Values that would stretch a picture over millions of pixels or loop without end.
        {R"({"bones": [{"name": "a", "scaleX": 1e6}]})", false, "bone \"a\": scaleX must be between -100 and 100"},
        {R"({"bones": [{"name": "a", "y": -2e5}]})", false, "y must be between"},
        {R"({"width": -1, "bones": [{"name": "a"}]})", false, "width"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "region": "r", "x": 1e9}]})", false,
         "slot \"s\": x must be between"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "n", "timelines": [{"bone": "a", "keys": [
             {"time": 0, "scaleY": 1}, {"time": 1, "scaleY": -1e6}]}]}]})",
         false, "scaleY must be between -100 and 100, not -1000000"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "n", "duration": 1e-9, "timelines": []}]})", false,
         "duration of at least"},
        {"<armature><bone name='a'/><animation name='n' duration='1'><timeline bone='a'>"
         "<key time='0' scaleX='1e6'/></timeline></animation></armature>",
         true, "scaleX must be between"},
    };
    for (const auto& c : cases) {
        auto result = c.xml ? ArmatureData::fromXml(c.text) : ArmatureData::fromJson(c.text);
        // The row's own text is printed on failure, as the loop gives no other hint which
        // description was accepted.
        ASSERT_FALSE(result) << c.text;
        EXPECT_NE(result.error().find(c.mentions), std::string::npos) << c.text << " -> " << result.error();
    }
    // Puts values exactly on their limits: width 0, scaleX -100, x 100000, duration 0.001 and
    // scaleY 100. A comparison that excluded the ends would refuse this figure.
    auto limits = ArmatureData::fromJson(R"({"width": 0, "bones": [{"name": "a", "scaleX": -100, "x": 100000}],
        "animations": [{"name": "n", "duration": 0.001, "timelines": [{"bone": "a", "keys": [{"time": 0, "scaleY": 100}]}]}]})");
    EXPECT_TRUE(limits) << "the ends of the ranges are allowed: " << limits.error();
}

// A figure with one list of n entries, every other list as small as it can be.
std::string figureWithList(const std::string& list, std::size_t n) {
    // Joins entry(0) to entry(n - 1) into a JSON array; n = 0 gives "[]". The index goes into
    // names and key times, because repeated bone names, for one, would be refused for another
    // reason than the length.
    auto many = [n](const std::function<std::string(std::size_t)>& entry) {
        std::string text;
        for (std::size_t i = 0; i < n; ++i) text += (i > 0 ? "," : "") + entry(i);
        return "[" + text + "]";
    };
    // Key i stands at time i, so long lists reach far past the animation's duration of 1. Such
    // keys are accepted, as the run at the limit shows.
    auto key = [](std::size_t i) { return R"({"time": )" + std::to_string(i) + "}"; };
    auto timeline = [](const std::string& keys) { return R"({"bone": "b0", "keys": )" + keys + "}"; };
    auto animation = [](std::size_t i, const std::string& timelines) {
        return R"({"name": "a)" + std::to_string(i) + R"(", "duration": 1, "timelines": )" + timelines + "}";
    };
    std::string bones = R"([{"name": "b0"}])";
    std::string slots = "[]";
    // One animation with one timeline and one key. It refers to bone "b0", so each variant of the
    // bone list has to contain that name.
    std::string animations = "[" + animation(0, "[" + timeline("[" + key(0) + "]") + "]") + "]";
    if (list == "bones")
        bones = many([](std::size_t i) { return R"({"name": "b)" + std::to_string(i) + R"("})"; });
    else if (list == "slots")
        slots = many([](std::size_t i) { return R"({"name": "s)" + std::to_string(i) + R"(", "bone": "b0", "region": "r"})"; });
    else if (list == "animations")
        animations = many([&](std::size_t i) { return animation(i, "[]"); });
    else if (list == "timelines")
        animations = "[" + animation(0, many([&](std::size_t) { return timeline("[" + key(0) + "]"); })) + "]";
    else
        animations = "[" + animation(0, "[" + timeline(many(key)) + "]") + "]";
    return R"({"bones": )" + bones + R"(, "slots": )" + slots + R"(, "animations": )" + animations + "}";
}

// A broken file with thousands of entries is refused before its names are looked up one by one.
TEST(ArmatureData, ListsLongerThanAFigureNeedsAreRefused) {
    // Each limit is tried from both sides: exactly max entries must load, and one more must be
    // refused. The third field is the place that the message names.
    struct Case {
        const char* list;
        std::size_t max;
        const char* where;
    } cases[] = {
        {"bones", 256, "skeleton"},
        {"slots", 256, "skeleton"},
        {"animations", 64, "skeleton"},
        {"timelines", 256, "animation \"a0\""},
        {"keys", 1000, "animation \"a0\" bone \"b0\""},
    };
    // The nesting test further down spells out 256 in its expected messages. A changed limit stops
    // the build here and points to the numbers that go with it.
    static_assert(plat::BoundedJson::depthMax == 256);
    for (const auto& c : cases) {
        // Adds the list's name to a failure, since the checks below look the same for each row.
        SCOPED_TRACE(c.list);
        auto atLimit = ArmatureData::fromJson(figureWithList(c.list, c.max));
        EXPECT_TRUE(atLimit) << atLimit.error();
        auto beyond = ArmatureData::fromJson(figureWithList(c.list, c.max + 1));
        ASSERT_FALSE(beyond);
        // The whole message is compared, for example "skeleton description: skeleton has 257
        // bones, more than 256".
        EXPECT_EQ(beyond.error(), "skeleton description: " + std::string(c.where) + " has " + std::to_string(c.max + 1) +
                                      " " + c.list + ", more than " + std::to_string(c.max));
    }
    // The XML reader has the same limit. Its message gives the full 20000, so the list is counted
    // to its end before it is refused.
    std::string slots;
    for (int i = 0; i < 20000; ++i) slots += "<slot name='s" + std::to_string(i) + "' bone='b' region='r'/>";
    auto xml = ArmatureData::fromXml("<armature><bone name='b'/>" + slots + "</armature>");
    ASSERT_FALSE(xml);
    EXPECT_EQ(xml.error(), "skeleton description: skeleton has 20000 slots, more than 256");
}

// A region name can only be checked against an atlas, so the description loads without complaint
// and the error comes from create.
TEST(Armature, MissingRegionsAndFilesAreErrors) {
    auto data = ArmatureData::fromJson(R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "region": "gone"}]})");
    ASSERT_TRUE(data) << data.error();
    auto made = Armature::create(*data, *twoColourAtlas());
    ASSERT_FALSE(made);
    EXPECT_NE(made.error().find("gone"), std::string::npos);

    const testsupport::TempDir dir;
    const std::filesystem::path& folder = dir.path();
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file. A named one would still be open, perhaps with unwritten text, when load reads it.
    std::ofstream(folder / "fig.json") << kArmJson;
    std::ofstream(folder / "fig_texture.xml") << R"(<TextureAtlas imagePath="missing.png"/>)";
    // First the skeleton file is absent, then both text files exist but the picture named by the
    // atlas does not. Either must come back as an error.
    EXPECT_FALSE(Armature::load((folder / "none.json").string(), (folder / "fig_texture.xml").string()));
    auto noPicture = Armature::load((folder / "fig.json").string(), (folder / "fig_texture.xml").string());
    EXPECT_FALSE(noPicture);
}

// A downloaded skeleton nested far beyond any figure is refused without building its tree, whose
// copy or release would take a stack frame per level.
TEST(ArmatureData, ADocumentNestedDeeperThanASaveMayBeIsRefused) {
    // Depth 3 gives "[[[]]]".
    auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    auto deep = ArmatureData::fromJson(nested(100000));
    ASSERT_FALSE(deep);
    // A bare array would also be refused as "not an object". Getting the depth message instead
    // shows that nesting is checked before the shape of the document.
    EXPECT_EQ(deep.error(), "skeleton description nests deeper than 256 levels");
    // The nesting sits inside a field that should be a number, and the depth is still what gets
    // reported.
    auto deepInside = ArmatureData::fromJson(R"({"bones": [{"name": "a"}], "width": )" + nested(300) + "}");
    ASSERT_FALSE(deepInside);
    EXPECT_EQ(deepInside.error(), "skeleton description nests deeper than 256 levels");
    // The outer object adds one level, so this reaches 251 of 256. The unknown field "extra" is
    // ignored.
    auto shallow = ArmatureData::fromJson(R"({"bones": [{"name": "a"}], "extra": )" + nested(250) + "}");
    EXPECT_TRUE(shallow) << "a depth a save may have is read: " << shallow.error();
}

// Two swinging parts on two tracks: "swing" turns the arm, "fade" fades the root; "lift" scales
// the root on the track above "fade" and wins where both key a value.
constexpr const char* kTracksJson = R"({
  "bones": [ {"name": "root"}, {"name": "arm", "parent": "root", "x": 50} ],
  "slots": [ {"name": "base", "bone": "root", "region": "red"},
             {"name": "hand", "bone": "arm", "region": "blue", "x": 30} ],
  "animations": [
    {"name": "swing", "duration": 2, "timelines": [
      {"bone": "arm", "keys": [ {"time": 0, "rotation": 0}, {"time": 2, "rotation": 180} ]} ]},
    {"name": "raise", "duration": 1, "timelines": [
      {"bone": "arm", "keys": [ {"time": 0, "rotation": -90} ]} ]},
    {"name": "fade", "duration": 1, "timelines": [
      {"bone": "root", "keys": [ {"time": 0, "alpha": 1, "scaleX": 2}, {"time": 1, "alpha": 0, "scaleX": 2} ]} ]},
    {"name": "lift", "duration": 1, "timelines": [
      {"bone": "root", "keys": [ {"time": 0, "scaleX": 3} ]} ]} ],
  "skins": [ {"name": "swapped", "regions": [ {"slot": "base", "region": "blue"}, {"slot": "hand", "region": "red"} ]} ]
})";

// Walks one figure through its tracks in order. Each step starts from the times and poses the last
// one left, so inserting an advanceTime shifts the numbers after it.
TEST(Armature, TracksLayerQueueFadeAndFollowTheTimeScale) {
    auto data = ArmatureData::fromJson(kTracksJson);
    ASSERT_TRUE(data) << data.error();
    plat::AnimationMixes mixes;
    // A mix belongs to an ordered pair: this covers "swing" to "raise", and going back has none.
    mixes.set("swing", "raise", 0.5);
    auto made = Armature::create(*data, *twoColourAtlas(), "default", mixes);
    ASSERT_TRUE(made) << made.error();
    auto figure = *made;
    auto rotation = [&] { return figure->bonePose("arm").rotation; };
    auto root = [&] { return figure->bonePose("root"); };

    ASSERT_TRUE(figure->setAnimation(0, "swing", true));
    ASSERT_TRUE(figure->setAnimation(1, "fade", true));
    // "swing" turns 180 degrees in 2 s, so 0.5 s gives 45; "fade" is halfway from alpha 1 to 0.
    figure->advanceTime(0.5);
    EXPECT_NEAR(rotation(), 45, 1e-9);
    EXPECT_NEAR(root().alpha, 0.5, 1e-9) << "track 1 runs beside track 0";
    // The pose is read without another advanceTime, so setting or clearing a track must update the
    // bones at once.
    ASSERT_TRUE(figure->setAnimation(2, "lift", true));
    EXPECT_NEAR(root().scaleX, 3, 1e-9) << "the higher track wins a value both key";
    EXPECT_NEAR(root().alpha, 0.5, 1e-9) << "and leaves the values it does not key";
    figure->clearTrack(2);
    // With "lift" gone, the value that "fade" keys below it shows again.
    EXPECT_NEAR(root().scaleX, 2, 1e-9);
    figure->clearTrack(1);
    EXPECT_NEAR(root().alpha, 1, 1e-9) << "a cleared track's bones go back to the setup pose";

    // From "swing" (at 90 degrees after one second) to "raise" (-90) over half a second.
    figure->advanceTime(0.5);
    EXPECT_NEAR(rotation(), 90, 1e-9);
    ASSERT_TRUE(figure->setAnimation(0, "raise", true));
    EXPECT_NEAR(rotation(), 90, 1e-9) << "the fade starts from where the old animation stood";
    // The old animation runs on during the mix: "swing" reaches 112.5 degrees while "raise" holds
    // -90, and half of each gives 11.25.
    figure->advanceTime(0.25);
    EXPECT_NEAR(rotation(), (90 + 22.5 - 90) / 2, 1e-9) << "halfway between the old, still running, and the new";
    figure->advanceTime(0.25);
    EXPECT_NEAR(rotation(), -90, 1e-9);
    ASSERT_TRUE(figure->setAnimation(0, "swing", true));
    EXPECT_NEAR(rotation(), 0, 1e-9) << "no mix set from raise to swing: the new pose at once";

    // Queued: on an empty track after its delay; on a busy one at the end of the run.
    ASSERT_TRUE(figure->addAnimation(3, "lift", true, 0.5));
    // A track that is only waiting for its queued animation counts as empty and has no current
    // name.
    EXPECT_EQ(figure->currentAnimation(3), "");
    figure->advanceTime(0.5);
    EXPECT_EQ(figure->currentAnimation(3), "lift");
    ASSERT_TRUE(figure->addAnimation(0, "raise", false));
    figure->advanceTime(1.0);
    EXPECT_EQ(figure->currentAnimation(0), "swing");
    figure->advanceTime(0.5);
    EXPECT_EQ(figure->currentAnimation(0), "raise") << "after the 2 s run of swing";
    figure->clearTrack(3);
    ASSERT_TRUE(figure->addAnimation(3, "lift", true));
    EXPECT_EQ(figure->currentAnimation(3), "lift") << "no delay on an empty track: at once";

    ASSERT_TRUE(figure->play("swing"));
    figure->setTimeScale(2);
    // 0.5 s at double speed is 1 s of "swing", hence 90 degrees.
    figure->advanceTime(0.5);
    EXPECT_NEAR(rotation(), 90, 1e-9) << "twice as fast";
    figure->stop();
    figure->advanceTime(0.5);
    EXPECT_NEAR(rotation(), 90, 1e-9) << "a stopped figure holds its pose";

    // trackCount is one past the last valid index, and -1 lies below the first. Both are refused
    // with a result, not by ending the program.
    EXPECT_FALSE(figure->setAnimation(Armature::trackCount, "swing", true));
    EXPECT_FALSE(figure->addAnimation(-1, "swing", true));
    auto unknown = figure->addAnimation(1, "dance", true);
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error(), "armature has no animation \"dance\"");
    figure->setToSetupPose();
    // Going back to the setup pose empties the track as well; otherwise the next step would move
    // the bones again.
    EXPECT_EQ(figure->currentAnimation(0), "");
    EXPECT_EQ(rotation(), 0);
}

// A skin replaces the region a slot shows, while the slot's place and bone stay the same. Nothing
// is played, so the figure is drawn in its setup pose with the hand at 50 + 50 + 30 = 130.
TEST(Armature, ASkinShowsOtherRegionsInTheSameSlots) {
    auto engine = plat::Engine::create({.mode = plat::EngineOptions::Mode::Headless, .pixelWidth = 200, .pixelHeight = 100});
    ASSERT_TRUE(engine) << engine.error();
    auto& stage = (*engine)->stage();
    stage.setStageSize(200, 100);
    stage.setColor(0x000000);
    auto data = ArmatureData::fromJson(kTracksJson);
    ASSERT_TRUE(data) << data.error();
    auto swapped = Armature::create(*data, *twoColourAtlas(), "swapped");
    ASSERT_TRUE(swapped) << swapped.error();
    (*swapped)->setPosition(50, 50);
    stage.addChild(*swapped);
    (*engine)->render();
    auto rgb = [&](int x, int y) { return (*engine)->pixelAt(x, y) & 0xFFFFFF; };
    EXPECT_EQ(rgb(50, 50), 0x0000FFu) << "the base shows the blue region under this skin";
    EXPECT_EQ(rgb(130, 50), 0xFF0000u);

    auto none = Armature::create(*data, *twoColourAtlas(), "night");
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error(), "skeleton has no skin \"night\"");
    auto xml = ArmatureData::fromXml("<armature><bone name='a'/><slot name='s' bone='a' region='red'/>"
                                     "<skin name='k'><region slot='s' region='gone'/></skin></armature>");
    // The skin's region is missing from the atlas but its slot exists, so reading succeeds. The
    // slot's own region "red" is available, yet create must fail and not fall back to it.
    ASSERT_TRUE(xml) << xml.error();
    auto missing = Armature::create(*xml, *twoColourAtlas(), "k");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("no region \"gone\""), std::string::npos) << missing.error();
}

TEST(TextureAtlasText, RegionsAreReadInThePagesPixelsWithTheirUntrimmedFrames) {
    // The scale of 0.5 makes one page pixel two logical units, so the numbers expected for the
    // regions are twice those in the text.
    auto page = plat::Texture::fromSource(plat::TextureSource::blank(64, 32), 0.5);  // drawn at half size
    // The page is handed in as a texture and its name is only read as text. "tail" leaves out the
    // optional properties and ends exactly on the right edge, 20 + 44 = 64, which still counts as
    // inside.
    auto atlas = plat::TextureAtlas::fromText("0.png\nsize: 64, 32\nfilter: Linear, Linear\n"
                                              "head\n  rotate: false\n  xy: 2, 4\n  size: 10, 8\n"
                                              "  orig: 14, 12\n  offset: 1, 3\n  index: -1\n"
                                              "tail\n  xy: 20, 0\n  size: 44, 32\n",
                                              page);
    ASSERT_TRUE(atlas) << atlas.error();
    auto head = (*atlas)->getTexture("head");
    ASSERT_TRUE(head);
    // Exact comparison works because doubling small whole numbers loses nothing in a double.
    auto same = [](const plat::Rect& r, double x, double y, double w, double h) {
        return r.x == x && r.y == y && r.width == w && r.height == h;
    };
    EXPECT_TRUE(same(head->region(), 4, 8, 20, 16)) << "in the page's logical units, twice its pixels";
    // The offset in the text counts from the bottom, the frame from the top: 12 - 8 - 3 = 1 pixel
    // remains above. Doubled and measured from the region's corner, that gives -2.
    ASSERT_TRUE(head->frame());
    // 1 pixel from the left and 3 from the bottom of a 14 x 12 frame: 1 from its top.
    EXPECT_TRUE(same(*head->frame(), -2, -2, 28, 24));
    EXPECT_EQ((*atlas)->getTexture("tail")->width(), 88);

    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "atlas text names no page"},
        {"size: 1, 1\n", "atlas line 1: the atlas starts with a property, not its page"},
        {"0.png\na\n xy: 0, 0\n size: 4, 4\n\n1.png\nb\n", "atlas line 6: a second page; a figure's atlas has one"},
        {"0.png\na\n rotate: true\n xy: 0, 0\n size: 4, 4\n", "atlas line 3: region \"a\" is turned; turned regions are not read"},
        {"0.png\na\n xy: 0\n", "atlas line 3: xy of \"a\" is not two whole numbers in range"},
        {"0.png\na\n xy: 0, 1e9\n", "atlas line 3: xy of \"a\" is not two whole numbers in range"},
        {"0.png\na\n size: 4, 4\n", "atlas line 2: region \"a\" needs xy and size"},
        {"0.png\na\n xy: 60, 0\n size: 8, 4\n", "atlas line 2: region \"a\" lies outside the page"},
        {"0.png\na\n xy: 0, 0\n size: 4, 4\na\n xy: 0, 0\n size: 4, 4\n", "atlas line 5: region \"a\" is named twice"},
    };
    for (const auto& c : cases) {
        auto refused = plat::TextureAtlas::fromText(c.text, page);
        ASSERT_FALSE(refused) << c.text;
        EXPECT_EQ(refused.error(), c.error) << c.text;
    }
    std::string many = "0.png\n";
    for (int i = 0; i <= 1024; ++i) many += "r" + std::to_string(i) + "\n xy: 0, 0\n size: 1, 1\n";
    auto tooMany = plat::TextureAtlas::fromText(many, page);
    ASSERT_FALSE(tooMany);
    EXPECT_EQ(tooMany.error(), "atlas line 3074: more than 1024 regions");
}

}  // namespace
