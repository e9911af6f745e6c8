/*
 * Checks text layout through what can be measured: how a TextField breaks lines, sizes its box and
 * shrinks its font, and how fonts measure, draw and register. The layout tests build fields from a
 * registry and compare lines(), textBounds() and fontSizeUsed() with limits taken from the box or
 * from the font's own lineWidth(). The bitmap font tests write a small picture and its description
 * to a temporary folder instead, so every advance is a known number and widths can be asserted
 * exactly.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "TestPictures.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/TextField.h"

namespace {

using plat::AutoSize;
using plat::FontRegistry;
using plat::TextField;
using plat::TextFormat;

// The static is built on the first call and shared by all later ones. It also keeps the registry
// alive, so a reference taken through fonts()->font() does not hang on the temporary pointer it
// was reached by.
std::shared_ptr<FontRegistry> fonts() {
    static auto registry = [] {
        auto r = std::make_shared<FontRegistry>();
        r->registerTtf("Sans", FontRegistry::systemFontPath("LiberationSans-Regular.ttf"));
        return r;
    }();
    return registry;
}

TEST(TextField, WordWrapKeepsEveryLineWithinTheWidth) {
    TextField field(fonts(), 120, 200, "The quick brown fox jumps over the lazy dog", TextFormat{"Sans", 16});
    auto lines = field.lines();
    // At least three lines, so the loop below sees a middle line as well as a first and a last
    // one.
    ASSERT_GT(lines.size(), 2u);
    const plat::Font& font = fonts()->font("Sans");
    std::string joined;
    for (const auto& line : lines) {
        EXPECT_LE(font.lineWidth(line, 16), 120.0) << line;
        // One space goes in where each break was made. The comparison then fails if wrapping loses
        // or repeats a word, and also if a line keeps the space it was broken at, since that would
        // come out doubled.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, "The quick brown fox jumps over the lazy dog");
    TextField paragraphs(fonts(), 500, 200, "one\ntwo\n\nfour", TextFormat{"Sans", 16});
    // Here the box is wide enough that only the newlines break the text. Two newlines in a row
    // make an empty paragraph, which keeps a line of its own.
    EXPECT_EQ(paragraphs.lines(), (std::vector<std::string>{"one", "two", "", "four"}));
    // Alignment places the text block inside the box.
    TextField centred(fonts(), 300, 100, "Hi", TextFormat{"Sans", 16});
    // No alignment is given, so this also fixes the default of TextFormat as centred both ways:
    // the middle of a 300 by 100 box is (150, 50).
    plat::Rect block = centred.textBounds();
    EXPECT_NEAR(block.x + block.width / 2, 150, 1);
    EXPECT_NEAR(block.y + block.height / 2, 50, 1);
}

TEST(TextField, AWordWiderThanTheBoxBreaksBetweenItsLetters) {
    const plat::Font& font = fonts()->font("Sans");
    // A long word alone, one between short words, and one with letters that take two bytes in
    // UTF-8, where bytes and letters no longer count the same.
    for (const std::string text : {"Unbreakablewordthatneverendsatall", "Short Unbreakablewordthatneverendsatall end", "Größenwahnsinnigkeitsüberfluss"}) {
        TextField field(fonts(), 90, 300, text, TextFormat{"Sans", 16});
        std::string joined;
        for (const auto& line : field.lines()) {
            EXPECT_LE(font.lineWidth(line, 16), 90.0) << line;
            // An empty line would mean that the break came before any letter was placed, for
            // instance between "Short" and the long word after it.
            EXPECT_FALSE(line.empty()) << text;
            joined += line;
        }
        std::string spaceless = text;
        // A wrap at a space swallows the space, while a break inside a word leaves no mark. The
        // lines were joined with nothing between them, so spaces are taken out of both sides
        // before comparing.
        std::erase(spaceless, ' ');
        std::string joinedSpaceless = joined;
        std::erase(joinedSpaceless, ' ');
        EXPECT_EQ(joinedSpaceless, spaceless) << "every letter kept, in order";
        EXPECT_LE(field.textBounds().width, 90.0 + 1e-6) << text;
    }
    // Shrinking to fit keeps a word whole while a smaller size still can.
    TextField shrinking(fonts(), 60, 40, "Treasure", TextFormat{"Sans", 20});
    shrinking.setShrinkToFit(true);
    EXPECT_EQ(shrinking.lines(), (std::vector<std::string>{"Treasure"}));
    EXPECT_LT(shrinking.fontSizeUsed(), 20);
    EXPECT_LE(shrinking.textBounds().width, 60.0 + 1e-6);
    TextField unwrapped(fonts(), 90, 300, "Unbreakablewordthatneverendsatall", TextFormat{"Sans", 16});
    unwrapped.setWordWrap(false);
    EXPECT_EQ(unwrapped.lines().size(), 1u) << "without word wrap the line stays whole";
}

// A field is as wide as its lines measure and its pixels are cut there, so a line drawn at the
// density it is shown at may not come out wider: the last letter would be lost.
TEST(TtfFont, ALineDrawnAtAnyDensityIsNoWiderThanItMeasures) {
    plat::FontRegistry registry;
    registry.registerTtf("DejaVu", FontRegistry::systemFontPath("DejaVuSans.ttf"));
    const plat::Font& font = registry.font("DejaVu");
    const std::string line = "Welcome back! You've been gone for";
    for (const double size : {11.0, 14.0, 17.5, 23.3, 35.0}) {
        // A step of 0.25 is exact in binary, so the loop does reach 4.0: 15 densities for each of
        // the five sizes.
        for (double resolution = 0.5; resolution <= 4.0; resolution += 0.25) {
            double pixelsPerUnit = 0;
            // The surface belongs to the caller and is freed at the end of the loop body. The call
            // also fills in pixelsPerUnit, and the checks scale by that number rather than by the
            // resolution asked for.
            SDL_Surface* drawn = font.renderLine(line, size, resolution, pixelsPerUnit);
            ASSERT_NE(drawn, nullptr);
            // Rounding up allows for a last pixel that is only partly covered: a line of 100.2
            // units at 2 pixels a unit measures 200.4 pixels, so 201 is accepted and 202 is not.
            EXPECT_LE(drawn->w, std::ceil(font.lineWidth(line, size) * pixelsPerUnit))
                << "size " << size << " at " << resolution << " pixels a unit";
            // Without this lower bound, a line with its end cut off would pass the check above.
            EXPECT_GT(drawn->w, 0.9 * font.lineWidth(line, size) * pixelsPerUnit) << "the whole line, not a cut";
            SDL_FreeSurface(drawn);
        }
    }
}

TEST(TextField, AutoSizeFollowsTheTextInTheChosenDirections) {
    const std::string text = "Several words that need more than one line";
    struct Case {
        AutoSize mode;
        // The first two tell whether that side of the box is taken from the text block or stays at
        // the constructor's 100 by 10. A box that grows sideways has no width to wrap at, hence
        // oneLine wherever widthFollows is set.
        bool widthFollows, heightFollows, oneLine;
    } cases[] = {
        {AutoSize::None, false, false, false},
        {AutoSize::Horizontal, true, false, true},
        {AutoSize::Vertical, false, true, false},
        {AutoSize::Both, true, true, true},
    };
    for (const auto& c : cases) {
        TextField field(fonts(), 100, 10, text, TextFormat{"Sans", 20});
        field.setAutoSize(c.mode);
        plat::Rect block = field.textBounds();
        EXPECT_EQ(field.lines().size() == 1, c.oneLine) << static_cast<int>(c.mode);
        EXPECT_DOUBLE_EQ(field.boxWidth(), c.widthFollows ? block.width : 100) << static_cast<int>(c.mode);
        EXPECT_DOUBLE_EQ(field.boxHeight(), c.heightFollows ? block.height : 10) << static_cast<int>(c.mode);
        EXPECT_DOUBLE_EQ(field.width(), field.boxWidth());
    }
}

TEST(TextField, ShrinkToFitLowersTheSizeUntilTheTextFits) {
    TextField field(fonts(), 100, 30, "A title that is far too long", TextFormat{"Sans", 40});
    field.setShrinkToFit(true);
    EXPECT_LT(field.fontSizeUsed(), 40);
    EXPECT_LE(field.textBounds().width, 100);
    EXPECT_LE(field.textBounds().height, 30);
    field.setText("Ok");
    // The new text has to be laid out from the format's 40 again, not from the size the long title
    // was brought down to.
    EXPECT_GT(field.fontSizeUsed(), 20);  // a short text keeps a large size again
    // An impossible box stops at the smallest size instead of looping or vanishing.
    TextField tiny(fonts(), 1, 1, "Nothing fits here", TextFormat{"Sans", 30});
    tiny.setShrinkToFit(true);
    // Size 4 is the floor of the shrinking. The text is left larger than its box there.
    EXPECT_DOUBLE_EQ(tiny.fontSizeUsed(), 4);
}

// The size used is pinned from both sides. That the text fits shows the shrinking did not stop too
// soon; that it does not fit one point up, in a field laid out without shrinking, shows it did not
// go too far.
TEST(TextField, ShrinkToFitTakesTheLargestStepDownThatFits) {
    struct Case {
        double width, height;
        const char* text;
        double size;
    };
    // Counts words over all lines to find broken ones: a word split over two lines counts as two,
    // against one in the source text. Newlines separate words as spaces do, so the second case
    // counts 8 both as a single string and as separate lines.
    const auto words = [](const std::vector<std::string>& lines) {
        std::size_t c = 0;
        for (const auto& line : lines) {
            std::istringstream in(line);
            for (std::string word; in >> word;) ++c;
        }
        return c;
    };
    // Inside its box, no word broken between its letters.
    const auto fits = [&](const TextField& field, const char* text) {
        // Autosizing is off, so the box keeps the constructor's size. words({text}) passes the
        // unwrapped text as a list with one entry.
        return field.textBounds().width <= field.boxWidth() + 1e-6 && field.textBounds().height <= field.boxHeight() + 1e-6 &&
               words(field.lines()) == words({text});
    };
    // The size 150.5 shows that steps are counted from the size asked for and not from a rounded
    // one: the size used must end in .5 for the difference to be whole.
    for (const Case& c : {Case{100, 30, "A title that is far too long", 40}, Case{300, 200, "Unlocks at level 5\nNeeds a Sailor's Guild", 180},
                          Case{80, 200, "Incomprehensibilities", 150.5}, Case{250, 60, "One two three four five six seven", 33}}) {
        SCOPED_TRACE(c.text);
        TextField field(fonts(), c.width, c.height, c.text, TextFormat{"Sans", c.size});
        field.setShrinkToFit(true);
        const double used = field.fontSizeUsed();
        // If nothing had shrunk, used + 1 would lie above the size asked for and the last check
        // would say nothing about the steps.
        ASSERT_LT(used, c.size);
        EXPECT_TRUE(fits(field, c.text));
        EXPECT_DOUBLE_EQ(c.size - used, std::round(c.size - used)) << "a whole number of points down";
        TextField larger(fonts(), c.width, c.height, c.text, TextFormat{"Sans", used + 1});
        EXPECT_FALSE(fits(larger, c.text)) << "a point larger fits too: " << used + 1;
    }
}

TEST(TextField, UnknownFontsFallBackToTheDefault) {
    TextField known(fonts(), 400, 50, "Fallback", TextFormat{"DejaVuSans", 20});
    TextField unknown(fonts(), 400, 50, "Fallback", TextFormat{"NoSuchFont", 20});
    EXPECT_GT(unknown.textBounds().width, 0);
    // The check for a positive width comes first, since two fields that drew nothing would be
    // equal as well.
    EXPECT_DOUBLE_EQ(unknown.textBounds().width, known.textBounds().width);
    EXPECT_FALSE(fonts()->registerTtf("Broken", "/nonexistent/font.ttf"));
    // A failed registration must leave no trace. The registry is shared, so a broken default would
    // reach the tests that run after this one.
    EXPECT_FALSE(fonts()->hasFont("Broken"));
    EXPECT_FALSE(fonts()->setDefaultFont("Broken"));
}

TEST(BitmapFont, MeasuresWithAdvancesAndKerningScaledToTheSize) {
    const testsupport::TempDir dir;
    const std::filesystem::path& folder = dir.path();
    testpics::writePng(folder / "glyphs.png", 64, 16, 0xFFFFFF);
    // The ids are character codes: 49 to 51 are the digits 1 to 3 and 32 is the space. The 3
    // starts at x 500, outside a picture 64 pixels wide, and so has an advance but no pixels.
    testpics::writeText(folder / "digits.fnt", R"(<font>
        <info face="Digits" size="16"/>
        <common lineHeight="20" base="16" scaleW="64" scaleH="16" pages="1"/>
        <pages><page id="0" file="glyphs.png"/></pages>
        <chars count="3">
          <char id="49" x="0" y="0" width="8" height="16" xoffset="0" yoffset="0" xadvance="10" page="0"/>
          <char id="50" x="8" y="0" width="8" height="16" xoffset="0" yoffset="0" xadvance="10" page="0"/>
          <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="6" page="0"/>
          <char id="51" x="500" y="0" width="8" height="16" xoffset="0" yoffset="0" xadvance="10" page="0"/>
        </chars>
        <kernings count="1"><kerning first="49" second="50" amount="-2"/></kernings>
    </font>)");
    auto registry = std::make_shared<FontRegistry>();
    auto registered = registry->registerBitmapFont("Digits", (folder / "digits.fnt").string());
    ASSERT_TRUE(registered) << registered.error();
    const plat::Font& font = registry->font("Digits");
    EXPECT_DOUBLE_EQ(font.lineWidth("12", 16), 18);        // 10 - 2 kerning + 10
    // At the described size of 16 this takes 10 + 6 + 10 = 26. The kerning belongs to the pair 1,
    // 2 alone and does not apply.
    EXPECT_DOUBLE_EQ(font.lineWidth("1 1", 32), 2 * 26);   // double size
    EXPECT_DOUBLE_EQ(font.lineHeight(8), 10);
    EXPECT_DOUBLE_EQ(font.lineWidth("1x", 16), 16);        // a missing glyph keeps a space's room
    TextField field(registry, 200, 40, "123", TextFormat{"Digits", 16});
    // 10 - 2 + 10 for the first two digits, then 10 for the third: 28.
    EXPECT_DOUBLE_EQ(field.textBounds().width, 28);  // the glyph outside the picture still advances

    // This description is never closed, so it is not XML. The next one is well-formed but names no
    // picture. Either must fail the registration.
    testpics::writeText(folder / "broken.fnt", "<font><info size=\"16\"/>");
    EXPECT_FALSE(registry->registerBitmapFont("Broken", (folder / "broken.fnt").string()));
    testpics::writeText(folder / "nopage.fnt", "<font><chars/></font>");
    EXPECT_FALSE(registry->registerBitmapFont("NoPage", (folder / "nopage.fnt").string()));
}

TEST(BitmapFont, APrefetchedFontRegistersAsOneReadOnTheSpotAndOnlyOnce) {
    const testsupport::TempDir dir;
    const std::filesystem::path& folder = dir.path();
    testpics::writePng(folder / "glyphs.png", 64, 16, 0xFFFFFF);
    const std::string digits = R"(<font><info face="Digits" size="16"/><common lineHeight="20"/>
        <pages><page id="0" file="glyphs.png"/></pages>
        <chars><char id="49" x="0" y="0" width="8" height="16" xoffset="0" yoffset="0" xadvance="10" page="0"/></chars>
    </font>)";
    testpics::writeText(folder / "digits.fnt", digits);
    testpics::writeText(folder / "broken.fnt", "<font><info size=\"16\"/>");
    // The call is static and comes before the registry is made, so whatever it reads ahead cannot
    // be held by that registry.
    FontRegistry::prefetchBitmapFonts({(folder / "digits.fnt").string(), (folder / "broken.fnt").string()});
    auto registry = std::make_shared<FontRegistry>();
    auto registered = registry->registerBitmapFont("Digits", (folder / "digits.fnt").string());
    ASSERT_TRUE(registered) << registered.error();
    EXPECT_DOUBLE_EQ(registry->font("Digits").lineWidth("11", 16), 20);
    auto broken = registry->registerBitmapFont("Broken", (folder / "broken.fnt").string());
    EXPECT_FALSE(broken) << "the prefetch's failure is the registration's";
    EXPECT_NE(broken.error().find("broken.fnt"), std::string::npos) << broken.error();
    // Mended afterwards, the file is read again: a prefetched font serves one registration.
    testpics::writeText(folder / "broken.fnt", digits);
    // This would still report the old error if the failed prefetch were kept after the
    // registration that received it.
    EXPECT_TRUE(registry->registerBitmapFont("Broken", (folder / "broken.fnt").string()));
}

}  // namespace
