/*
 * Checks the layout checker by building small screens and comparing the kinds of finding it
 * reports with the expected ones. Each entry of `kFixtures` adds nodes to a fresh `Screen`, whose
 * panel stands for a dialog; `optionsFor` describes the stage and the strip kept free at its
 * bottom, and `kindsOf` reduces the findings to a multiset for comparison. Draw order matters
 * throughout, because what is added later lies on top. Further tests look at the JSON form of a
 * finding, at checking a subtree alone and at the contrast formula.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <set>

#include "platform/display/Button.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Image.h"
#include "platform/display/LayoutCheck.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/display/Juggler.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "platform/ui/ListItemRenderer.h"

namespace {

using namespace plat;
using layout::Kind;

// The registry is built on the first call and shared by every text field and caption here, so the
// font is registered once.
std::shared_ptr<FontRegistry> fonts() {
    static auto registry = [] {
        auto r = std::make_shared<FontRegistry>();
        r->registerTtf("Sans", FontRegistry::systemFontPath("LiberationSans-Regular.ttf"));
        return r;
    }();
    return registry;
}

constexpr double kW = 400, kH = 640;

// A stage with a dark scene behind and a cream panel in the middle, as a dialog stands.
struct Screen {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(kW, kH);
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> bar;  // the bottom bar, drawn over everything, when added
    // The panel's back covers stage x 50 to 350 and y 100 to 400. Fixtures place things in panel
    // coordinates, so a right edge beyond 300 leaves the back.
    Screen() {
        stage->addChild(std::make_shared<Quad>(kW, kH, 0x203040));
        panel->setName("panel");
        panel->setPosition(50, 100);
        auto back = std::make_shared<Quad>(300, 300, 0xF5E8C8);
        back->setName("back");
        panel->addChild(back);
        stage->addChild(panel);
    }
    // Adds the field on top of whatever the panel already holds and returns it, so that a fixture
    // can change wrapping, alignment, touch or format afterwards.
    std::shared_ptr<TextField> text(const std::string& words, double x, double y, double w, double h, Color color = 0x302010,
                                    double size = 20) {
        auto field = std::make_shared<TextField>(fonts(), w, h, words, TextFormat{"Sans", size, color});
        field->setPosition(x, y);
        // Only the first eight characters become the name, so longer texts have shortened names.
        field->setName(words.substr(0, 8));
        panel->addChild(field);
        return field;
    }
    // The bar goes above all stage children present at the time of the call; a child added
    // afterwards lies over the bar.
    void addBar() {
        bar = std::make_shared<Sprite>();
        bar->setName("bar");
        // Must match the strip in `optionsFor`: y 580 to 640.
        bar->setY(kH - 60);
        bar->addChild(std::make_shared<Quad>(kW, 60, 0x604020));
        stage->addChild(bar);
    }
    std::shared_ptr<Button> button(const std::string& caption, double x, double y, double w = 120, double h = 40) {
        auto button = std::make_shared<Button>(std::make_shared<Quad>(w, h, 0x3070C0));
        button->setCaption(fonts(), caption, TextFormat{"Sans", 18, 0xFFFFFF});
        button->setName(caption);
        button->setPosition(x, y);
        panel->addChild(button);
        return button;
    }
};

// A row 70 units tall with a line of text filling it.
class TextRow : public ListItemRenderer {
protected:
    void initialize() override {
        auto field = std::make_shared<TextField>(fonts(), 280, 70, "A row of text", TextFormat{"Sans", 40, 0x302010});
        addChild(field);
    }
    // A fixed size, so three rows need 210 units of height whatever their text measures.
    bool autoSizeIfNeeded() override { return setSizeInternal(300, 70); }
};

// A picture w x h whose left half is solid `color` and right half clear.
std::shared_ptr<Image> halfClearPicture(int w, int h, Color color) {
    // Only the left half is filled; the rest keeps the pixels `blank` gave it. The fill writes
    // straight to the SDL surface, so `pixelsChanged()` has to follow it.
    auto source = TextureSource::blank(w, h);
    SDL_Rect left{0, 0, w / 2, h};
    SDL_FillRect(source->surface(), &left, 0xFF000000u | color);
    source->pixelsChanged();
    return std::make_shared<Image>(Texture::fromSource(source));
}

// A solid picture w x h, as a downloaded label or badge is drawn.
std::shared_ptr<Image> solidPicture(int w, int h, Color color) {
    auto source = TextureSource::blank(w, h);
    SDL_FillRect(source->surface(), nullptr, 0xFF000000u | color);
    source->pixelsChanged();
    return std::make_shared<Image>(Texture::fromSource(source));
}

// A tab 220 x 50 at the panel's top left whose label is a picture of its words; a lock 40 x 40
// drawn after it at dxLock.
void tabWithLock(Screen& s, double dxLock) {
    // The label spans x 60 to 210 inside the tab. A lock at 110 covers 110 to 150 of it, while one
    // at 12 ends at 52, 8 units short of the label.
    auto tab = std::make_shared<Sprite>();
    tab->setName("tab");
    tab->setPosition(10, 10);
    tab->addChild(std::make_shared<Quad>(220, 50, 0x5A6F8C));
    auto label = solidPicture(150, 36, 0x3B4A60);
    label->setName("label");
    // Tells the checker that this picture shows words, which it couldn't know from the pixels.
    label->setDrawnText("Workers");
    label->setPosition(60, 7);
    tab->addChild(label);
    auto lock = solidPicture(40, 40, 0xB0B0B0);
    lock->setName("lock");
    lock->setPosition(dxLock, 5);
    tab->addChild(lock);
    s.panel->addChild(tab);
}

// A round badge 40 x 40 on the stage at x, its sign written on its left part.
void badgeAt(Screen& s, double x) {
    // At x = 375 the badge reaches 415, 15 past the stage, but its sign's box ends at 395. The
    // expected finding therefore has to come from the badge's own drawn text and not from the
    // sign.
    auto badge = std::make_shared<Sprite>();
    badge->setName("badge");
    badge->setDrawnText("!");
    badge->addChild(solidPicture(40, 40, 0xCC0000));
    auto sign = std::make_shared<TextField>(fonts(), 16, 36, "!", TextFormat{"Sans", 24, 0xFFFFFF});
    sign->setPosition(4, 2);
    badge->addChild(sign);
    badge->setPosition(x, 20);
    s.stage->addChild(badge);
}

// The bottom 60 units are kept free for the bar, drawn there when the screen has one.
layout::Options optionsFor(const DisplayObject* bar = nullptr) {
    // The strip is reserved even with a null `bar`; passing the bar tells the checker which node
    // is entitled to be drawn there.
    layout::Options options;
    options.screen = "fixture";
    options.stage = {0, 0, kW, kH};
    options.keptFree.push_back({{0, kH - 60, kW, 60}, bar, "bottom bar"});
    return options;
}

// A multiset ignores the order of findings but keeps their number, so a fault reported twice fails
// a fixture that expects it once.
std::multiset<Kind> kindsOf(const std::vector<layout::Finding>& findings) {
    std::multiset<Kind> kinds;
    for (const auto& f : findings) kinds.insert(f.kind);
    return kinds;
}

struct Fixture {
    const char* name;
    std::function<void(Screen&)> build;
    std::multiset<Kind> expected;
};

// Many entries come in pairs that differ in one detail, one reported and one not. Changing the
// numbers of one can remove the contrast its neighbour relies on.
const Fixture kFixtures[] = {
    {"clean dialog", [](Screen& s) {
         s.text("A title", 10, 10, 280, 30);
         s.text("Several words that wrap onto more lines inside the box", 10, 60, 280, 100);
         s.button("OK", 90, 240);
     }, {}},
    {"a line that may not wrap runs past its box", [](Screen& s) {
         s.text("Unbreakablewordthatneverends", 100, 10, 120, 30)->setWordWrap(false);
     }, {Kind::TextPastBox}},
    {"a word with no spaces wraps between its letters", [](Screen& s) {
         // The same word and box width as above, but with wrapping left on and room for several
         // lines.
         s.text("Unbreakablewordthatneverends", 100, 10, 120, 90);
     }, {}},
    {"more lines than the box holds", [](Screen& s) {
         s.text("Several words that wrap onto more lines than the box has room for", 10, 10, 200, 30);
     }, {Kind::TextPastBox, Kind::TextPastPanel}},
    {"text past the panel, inside its own box", [](Screen& s) {
         // The box spans 240 to 340 and so crosses the back's edge at 300. The smaller type keeps
         // the word within its box, so only the panel is passed.
         s.text("Information", 240, 20, 100, 30, 0x302010, 16);
     }, {Kind::TextPastPanel}},
    {"text past the stage", [](Screen& s) {
         // Moving the panel to 150 puts the text's box at stage x 300 to 540, past the stage's
         // 400. The box also leaves the panel, yet only the stage finding is expected.
         s.panel->setX(150);
         s.text("A long line of words here", 150, 20, 240, 30);
     }, {Kind::TextPastStage}},
    {"two texts written over each other", [](Screen& s) {
         s.text("Cost 100", 10, 10, 200, 30);
         s.text("Wood 25", 40, 14, 200, 30);
     }, {Kind::TextsOverlap}},
    {"a shadow under its text is no overlap", [](Screen& s) {
         // The same words one unit apart, darker copy first, count as a shadow and not as two
         // texts.
         s.text("Shadowed", 11, 11, 200, 30, 0x000000);
         s.text("Shadowed", 10, 10, 200, 30, 0x302010);
     }, {}},
    {"a picture drawn over a label", [](Screen& s) {
         s.text("Workers", 10, 10, 200, 30);
         auto lock = std::make_shared<Quad>(40, 40, 0x808080);
         lock->setPosition(90, 5);
         s.panel->addChild(lock);
     }, {Kind::TextCovered}},
    {"the clear half of a picture over a label hides nothing", [](Screen& s) {
         // The picture spans -30 to 50, so its clear half, 10 to 50, lies exactly over the field.
         // Judging by the picture's rectangle alone would report a covered text here.
         auto field = s.text("Hi", 10, 10, 40, 30);
         field->setHAlign(HAlign::Right);
         auto picture = halfClearPicture(80, 40, 0x808080);
         picture->setPosition(-30, 5);
         s.panel->addChild(picture);
     }, {}},
    {"a fill bar's picture drawn over its count", [](Screen& s) {
         s.text("120", 120, 10, 60, 30);
         auto bar = solidPicture(120, 24, 0x663300);
         bar->setPosition(90, 12);
         s.panel->addChild(bar);
     }, {Kind::TextCovered}},
    {"a lock drawn over a tab's picture label", [](Screen& s) { tabWithLock(s, 110); }, {Kind::TextCovered}},
    {"a lock beside a tab's picture label", [](Screen& s) { tabWithLock(s, 12); }, {}},
    {"a badge cut at the stage's right edge", [](Screen& s) { badgeAt(s, kW - 25); }, {Kind::TextPastStage}},
    {"a badge with its own sign written on it", [](Screen& s) { badgeAt(s, kW - 45); }, {}},
    {"a picture label written over a text", [](Screen& s) {
         // The label counts twice: as a picture it hides the text below, and as drawn words it
         // overlaps that text.
         s.text("Workers 12 of 20", 10, 20, 200, 30);
         auto label = solidPicture(150, 36, 0x3B4A60);
         label->setDrawnText("Ships");
         label->setPosition(100, 15);
         s.panel->addChild(label);
     }, {Kind::TextCovered, Kind::TextsOverlap}},
    {"an arrow that lets taps through, drawn over a dialog's button", [](Screen& s) {
         // The arrow hides part of the caption, but being untouchable it leaves the button's taps
         // alone, so no `ControlCovered` is expected.
         s.button("Collect", 90, 200);
         auto arrow = solidPicture(40, 60, 0xE0C020);
         arrow->setTouchable(false);
         arrow->setPosition(130, 190);
         s.panel->addChild(arrow);
     }, {Kind::TextCovered}},
    {"a row's OK button laid over its line", [](Screen& s) {
         auto row = std::make_shared<Quad>(280, 50, 0xE8D8B0);
         row->setPosition(10, 100);
         s.panel->addChild(row);
         s.text("Lumber 150 gained", 20, 110, 260, 30);
         s.button("OK", 150, 105, 80, 40);
     }, {Kind::TextCovered}},
    {"a ship's stats written across its picture", [](Screen& s) {
         // The text's box, 60 to 260, stays within the panel's back but crosses both edges of the
         // picture at 100 and 220. The picture is thus the surface the text runs past.
         auto ship = solidPicture(120, 80, 0x8B5A2B);
         ship->setPosition(100, 150);
         s.panel->addChild(ship);
         auto stats = s.text("Cargo: 1 / 3,000", 60, 170, 200, 30, 0xFFFFFF);
         // `format` is a copy, so the outline reaches the field only through `setFormat`.
         TextFormat format = stats->format();
         format.outline = TextOutline{0x000000, 2.0, 0.0};
         stats->setFormat(format);
     }, {Kind::TextPastPanel}},
    {"a label over a button takes its taps", [](Screen& s) {
         // The label is touchable and drawn after the button, so it takes the taps as well as
         // running into the caption.
         s.button("Max Time", 90, 200);
         s.text("1 h  2 h", 110, 205, 80, 30);
     }, {Kind::ControlCovered, Kind::TextsOverlap}},
    {"an untouchable label over a button lets taps through", [](Screen& s) {
         // The label overlaps only the button's last 10 units, 200 to 210, clear of the caption.
         s.button("Go", 90, 200);
         s.text("Note", 200, 205, 60, 30)->setTouchable(false);
     }, {}},
    {"a button under the bottom bar", [](Screen& s) {
         // With the panel at 300 the button covers stage y 560 to 600, 20 units into the strip
         // that starts at 580.
         s.panel->setY(300);
         s.button("Build", 90, 260);
     }, {Kind::ControlInKeptFree}},
    {"a disabled button under the bottom bar", [](Screen& s) {
         // Being disabled doesn't excuse a button from the strip.
         s.panel->setY(300);
         s.button("Build", 90, 260)->setEnabled(false);
     }, {Kind::ControlInKeptFree}},
    {"a button hidden under the bottom bar's picture", [](Screen& s) {
         // The button lies wholly in the strip, at y 580 to 620, under the bar itself. One finding
         // is enough: the bar's cover over it isn't reported again.
         s.panel->setY(300);
         s.button("Build Another", 90, 280);
         s.addBar();
     }, {Kind::ControlInKeptFree}},
    {"a badge the bottom bar holds up over a button above the bar", [](Screen& s) {
         // The button ends at 575, above the strip, while the badge starts at 550. A child of the
         // bar that sticks out of the strip counts as an ordinary cover.
         s.panel->setY(300);
         s.button("Build", 90, 235);
         s.addBar();
         auto badge = solidPicture(40, 40, 0xCC0000);
         badge->setPosition(190, -30);
         s.bar->addChild(badge);
     }, {Kind::TextCovered, Kind::ControlCovered}},
    {"a button hidden under a panel that stands over the bottom bar too", [](Screen& s) {
         // The same button as two fixtures above, but the menu, added last, covers y 240 to 640
         // and with it the bar. The button then belongs to a screen behind and isn't reported.
         s.panel->setY(300);
         s.button("Build Another", 90, 280);
         s.addBar();
         auto menu = std::make_shared<Quad>(kW, 400, 0xF5E8C8);
         menu->setY(kH - 400);
         s.stage->addChild(menu);
     }, {}},
    {"white text on a cream panel", [](Screen& s) {
         // White on this cream has a contrast of only about 1.2 to 1.
         s.text("Barely legible", 10, 10, 280, 30, 0xFFFFFF);
     }, {Kind::LowContrast}},
    {"large white text with a glow a pixel thin on a cream panel", [](Screen& s) {
         // The same outline as the passing fixture two below; at size 44 instead of 20 it is too
         // thin to make the text legible.
         auto field = s.text("Glowing", 10, 10, 280, 60, 0xFFFFFF, 44);
         TextFormat format = field->format();
         format.outline = TextOutline{0x000000, 1.0 / 6, 1.0 / 3};
         field->setFormat(format);
     }, {Kind::LowContrast}},
    {"white text with a glow that only fades out, on a cream panel", [](Screen& s) {
         // With the outline's first number at 0 only the fading part is left, and that doesn't
         // count as an edge.
         auto field = s.text("Glowing", 10, 10, 280, 30, 0xFFFFFF);
         TextFormat format = field->format();
         format.outline = TextOutline{0x000000, 0, 2};
         field->setFormat(format);
     }, {Kind::LowContrast}},
    {"white text with a glow a pixel thin on a cream panel", [](Screen& s) {
         auto field = s.text("Glowing", 10, 10, 280, 30, 0xFFFFFF);
         TextFormat format = field->format();
         format.outline = TextOutline{0x000000, 1.0 / 6, 1.0 / 3};
         field->setFormat(format);
     }, {}},
    {"a caption wholly under a picture drawn over its button", [](Screen& s) {
         // The cover reaches 10 units beyond the button on every side and is touchable, so it
         // hides the caption and takes the taps too.
         s.button("GO", 90, 200);
         auto cover = solidPicture(140, 60, 0x808080);
         cover->setPosition(80, 190);
         s.panel->addChild(cover);
     }, {Kind::TextCovered, Kind::ControlCovered}},
    {"a label wholly under a picture many times its size", [](Screen& s) {
         s.text("Workers", 10, 10, 200, 30);
         auto cover = std::make_shared<Quad>(240, 50, 0x808080);
         s.panel->addChild(cover);
     }, {Kind::TextCovered}},
    {"a panel's cost rows laid over each other", [](Screen& s) {
         // Rows 40 high set 5 apart share 35 units. The second row's fill hides the first row's
         // count, which is why `TextCovered` comes along with `RowsOverlap`.
         for (double y : {100.0, 105.0}) {
             auto row = std::make_shared<Sprite>();
             row->setName("costRow");
             row->addChild(std::make_shared<Quad>(260, 40, 0xE0D0A0));
             auto count = std::make_shared<TextField>(fonts(), 150, 30, "Wood 25", TextFormat{"Sans", 20, 0x302010});
             count->setPosition(60, 5);
             row->addChild(count);
             row->setPosition(20, y);
             s.panel->addChild(row);
         }
     }, {Kind::RowsOverlap, Kind::TextCovered}},
    {"a panel's cost rows one under the other", [](Screen& s) {
         // The first row ends at 140 and the second starts at 141.
         for (double y : {100.0, 141.0}) {
             auto row = std::make_shared<Sprite>();
             row->setName("costRow");
             row->addChild(std::make_shared<Quad>(260, 40, 0xE0D0A0));
             auto count = std::make_shared<TextField>(fonts(), 150, 30, "Wood 25", TextFormat{"Sans", 20, 0x302010});
             count->setPosition(60, 5);
             row->addChild(count);
             row->setPosition(20, y);
             s.panel->addChild(row);
         }
     }, {}},
    {"white text with a dark outline on a cream panel", [](Screen& s) {
         auto field = s.text("Outlined", 10, 10, 280, 30, 0xFFFFFF);
         TextFormat format = field->format();
         format.outline = TextOutline{0x000000, 2.0, 0.0};
         field->setFormat(format);
     }, {}},
    {"a row cut by a scrolled list's view is not a fault", [](Screen& s) {
         // Static, so that it outlives the list, which stays in the screen after this builder
         // returns.
         static Juggler juggler;
         auto list = std::make_shared<List>(juggler);
         // Of the rows 70 high, the second spans 70 to 140 and is cut at 100; the third starts
         // below the view.
         list->setSize(300, 100);
         list->setItemRendererFactory([] { return std::make_shared<TextRow>(); });
         auto rows = std::make_shared<ListCollection>();
         for (int i = 0; i < 3; ++i) rows->add(std::make_shared<ListItem>());
         list->setDataProvider(rows);
         list->setY(10);
         s.panel->addChild(list);
         // Lays the rows out now, since no frame runs before the check.
         list->validate();
     }, {}},
    {"a menu's box over a button of the screen behind is the menu's layer, no fault", [](Screen& s) {
         // Index 1 puts the button between the background and the panel. The box, at stage x 50 to
         // 130 and y 80 to 120, overlaps it but belongs to the panel.
         auto behind = Button::fromQuad(120, 40, 0x3070C0);
         behind->setPosition(20, 70);
         s.stage->addChildAt(behind, 1);
         auto box = std::make_shared<Quad>(80, 40, 0x806040);
         box->setPosition(0, -20);
         s.panel->addChild(box);
     }, {}},
    {"what lies behind a pop-up's dimming is not looked at", [](Screen& s) {
         // Alone, this text gives `TextPastBox`, as an earlier fixture shows; the half-clear fill
         // over the whole stage is what silences it.
         s.text("Unbreakablewordthatneverends", 100, 10, 120, 30)->setWordWrap(false);
         auto dim = std::make_shared<Quad>(kW, kH, 0x000000);
         dim->setAlpha(0.5);
         s.stage->addChild(dim);
     }, {}},
};

// A new `Screen` for every entry keeps nodes from leaking between them. A mismatch doesn't stop
// the loop, and its message lists the findings as JSON.
TEST(LayoutCheck, FindsEachKindOfFaultAndPassesCleanScreens) {
    for (const auto& fixture : kFixtures) {
        Screen screen;
        fixture.build(screen);
        const auto findings = layout::check(*screen.stage, optionsFor(screen.bar.get()));
        std::string told;
        for (const auto& f : findings) told += layout::toJson(f).dump() + "\n";
        EXPECT_EQ(kindsOf(findings), fixture.expected) << fixture.name << "\n" << told;
    }
}

TEST(LayoutCheck, FindingsNameTheNodesTheScreenAndTheOverlap) {
    Screen screen;
    screen.text("Cost 100", 10, 10, 200, 30);
    screen.text("Wood 25", 40, 14, 200, 30);
    const auto findings = layout::check(*screen.stage, optionsFor());
    // Fatal, because `findings[0]` is read next.
    ASSERT_EQ(findings.size(), 1u);
    const auto json = layout::toJson(findings[0]);
    EXPECT_EQ(json["kind"], "texts-overlap");
    EXPECT_EQ(json["screen"], "fixture");
    ASSERT_EQ(json["nodes"].size(), 2u);
    // The node drawn on top comes first, and the path starts below the stage.
    EXPECT_EQ(json["nodes"][0]["path"], "panel/TextField \"Wood 25\"");
    EXPECT_EQ(json["nodes"][1]["text"], "Cost 100");
    const auto& overlap = json["overlap"];
    EXPECT_GT(overlap[2].get<double>(), 40);
    // Overlaps are in stage coordinates: the second text's box starts at 50 + 40 = 90, so the
    // shared area can't begin further left.
    EXPECT_GE(overlap[0].get<double>(), 90);
}

// The overlong word sits in the panel, so checking its empty sibling must find nothing even though
// both share a stage.
TEST(LayoutCheck, RunsOnASubtreeOnly) {
    Screen screen;
    screen.text("Unbreakablewordthatneverends", 100, 10, 120, 30)->setWordWrap(false);
    auto other = std::make_shared<Sprite>();
    screen.stage->addChild(other);
    EXPECT_TRUE(layout::check(*other, optionsFor()).empty());
    EXPECT_EQ(layout::check(*screen.panel, optionsFor()).size(), 1u);
}

// Black and white give (1 + 0.05) / (0 + 0.05) = 21, equal colours give 1, and swapping the two
// colours changes nothing.
TEST(LayoutCheck, ContrastRatioFollowsTheAccessibilityFormula) {
    EXPECT_NEAR(layout::contrastRatio(0xFFFFFF, 0x000000), 21.0, 1e-9);
    EXPECT_NEAR(layout::contrastRatio(0x777777, 0x777777), 1.0, 1e-9);
    EXPECT_NEAR(layout::contrastRatio(0x767676, 0xFFFFFF), 4.54, 0.01);
    EXPECT_NEAR(layout::contrastRatio(0xFFFFFF, 0xF5E8C8), layout::contrastRatio(0xF5E8C8, 0xFFFFFF), 1e-12);
}

}  // namespace
