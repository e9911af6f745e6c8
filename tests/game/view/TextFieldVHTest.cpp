/*
 * Follows a resource label from its string to its pieces on the stage. The parse tests compare
 * strings with expected pieces, and the write test sends the strings that getStResourceIcon makes
 * back through parse. The fixture tests build real labels on WidgetTest, whose icon source answers
 * at once or, with holdIcons, only when deliverIcon is called. That switch must be set before a
 * label is constructed, because the constructor already asks for its first icon. Resource values
 * are shared between tests, so a test that follows one sets it first.
 */
#include "view/TextFieldVH.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "WidgetWorld.h"
#include "assets/AssetScale.h"
#include "data/Kfont.h"
#include "data/KresourceRefined.h"
#include "data/ResVal.h"
#include "platform/display/TextField.h"

namespace {

using Token = TextFieldVH::Token;
using Piece = TextFieldVH::Piece;

// A piece without a token is plain text; a malformed token is expected in this form too.
Piece text(const std::string& st) { return {st, std::nullopt}; }
// The raw string between the brackets is kept beside its reading, so a comparison covers both.
Piece token(const std::string& st, Token t) { return {st, t}; }

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct ParseCase {
    const char* name;
    std::string st;
    std::vector<Piece> pieces;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

// These token strings stand without their brackets, since parse drops the brackets. The Coin and
// Iron strings also serve as the expected output in the write test, which ties reader and writer
// to one spelling.
const std::string kStone1000 = "resource-Stone-value=1000-alignResourceLabel=right";
const std::string kCoinLive = "resource-Coin-fCurrent-fResourceLabel-alignResourceLabel=right";
const std::string kIronOutOf = "resource-Iron-value=350-alignResourceLabel=right-fAutoScale-valueOutOf=1000";

class TextFieldVHParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(TextFieldVHParseTest, CutsAtEveryBracketAndReadsTokens) {
    EXPECT_EQ(TextFieldVH::parse(GetParam().st), GetParam().pieces);
}

// Token fields are given in order: resource, live, amount, name shown, name on the left, auto
// scale, out-of amount. Both brackets cut the string and empty pieces are kept, so a lone token
// gives three pieces with the token at index 1. A token that cannot be read, by its name, its
// amount or its out-of part, falls back to plain text without brackets. For a live token the fixed
// amount is not even checked: "value=abc" still reads as live. A bracket without its partner cuts
// as well, so "a > b" gives "a " and " b".
INSTANTIATE_TEST_SUITE_P(
    Texts, TextFieldVHParseTest,
    testing::Values(
        ParseCase{"WordsAroundAToken",
                  "Harvest <" + kStone1000 + "> total",
                  {text("Harvest "), token(kStone1000, {&Kresource::Stone, false, 1000}), text(" total")}},
        ParseCase{"PlainText", "Increase odds of finding Rare resource by 10%",
                  {text("Increase odds of finding Rare resource by 10%")}},
        ParseCase{"TokenAloneHasEmptyPiecesAround",
                  "<" + kStone1000 + ">",
                  {text(""), token(kStone1000, {&Kresource::Stone, false, 1000}), text("")}},
        ParseCase{"LiveWithName",
                  "<" + kCoinLive + ">",
                  {text(""), token(kCoinLive, {&KresourceRefined::Coin, true, -1, true}), text("")}},
        ParseCase{"AutoScaledOutOf",
                  "<" + kIronOutOf + ">",
                  {text(""), token(kIronOutOf, {&Kresource::Iron, false, 350, false, false, true, 1000}), text("")}},
        ParseCase{"NameOnTheLeft", "<resource-Clay-value=2-fResourceLabel-alignResourceLabel=left>",
                  {text(""),
                   token("resource-Clay-value=2-fResourceLabel-alignResourceLabel=left",
                         {&Kresource::Clay, false, 2, true, true}),
                   text("")}},
        ParseCase{"ExponentAmount", "<resource-Gold-value=1e+21-alignResourceLabel=right>",
                  {text(""), token("resource-Gold-value=1e+21-alignResourceLabel=right", {&Kresource::Gold, false, 1e21}),
                   text("")}},
        ParseCase{"LiveIgnoresAFixedAmount", "<resource-Gold-fCurrent-value=abc>",
                  {text(""), token("resource-Gold-fCurrent-value=abc", {&Kresource::Gold, true}), text("")}},
        ParseCase{"UnknownNameIsPlain", "<resource-Unobtainium-value=5>",
                  {text(""), text("resource-Unobtainium-value=5"), text("")}},
        ParseCase{"NoneIsPlain", "<resource-None-value=5>", {text(""), text("resource-None-value=5"), text("")}},
        ParseCase{"EmptyNameIsPlain", "<resource->", {text(""), text("resource-"), text("")}},
        ParseCase{"WordsForAnAmountArePlain", "<resource-Stone-value=lots>",
                  {text(""), text("resource-Stone-value=lots"), text("")}},
        ParseCase{"NegativeAmountIsPlain", "<resource-Stone-value=-5>",
                  {text(""), text("resource-Stone-value=-5"), text("")}},
        ParseCase{"OverflowingAmountIsPlain", "<resource-Stone-value=1e999>",
                  {text(""), text("resource-Stone-value=1e999"), text("")}},
        ParseCase{"BadOutOfIsPlain", "<resource-Stone-value=5-valueOutOf=>",
                  {text(""), text("resource-Stone-value=5-valueOutOf="), text("")}},
        ParseCase{"StrayClosingBracket", "a > b", {text("a "), text(" b")}},
        ParseCase{"UnclosedTokenStillReads", "x <resource-Stone-value=7",
                  {text("x "), token("resource-Stone-value=7", {&Kresource::Stone, false, 7})}}),
    [](const testing::TestParamInfo<ParseCase>& param) { return std::string(param.param.name); });

TEST(TextFieldVHWriteTest, WritesOptionsInOrderAndReadsThemBack) {
    // A live token is written without an amount, as its value comes from the resource.
    EXPECT_EQ(TextFieldVH::getStResourceIcon(KresourceRefined::Coin, true, true), "<" + kCoinLive + ">");
    EXPECT_EQ(TextFieldVH::getStResourceIcon(Kresource::Stone, false, false, 1500),
              "<resource-Stone-value=1500-alignResourceLabel=right>");
    // The auto scale flag and the out-of amount are written after the alignment, whatever place
    // they have among the arguments.
    EXPECT_EQ(TextFieldVH::getStResourceIcon(Kresource::Iron, false, false, 350, "right", true, 1000), "<" + kIronOutOf + ">");
    EXPECT_EQ(TextFieldVH::getStResval(ResVal("Clay", 2.5), true, "left"),
              "<resource-Clay-value=2.5-fResourceLabel-alignResourceLabel=left>");
    // The change to exponent form lies between the second and third amounts: 1e20 is written with
    // its 21 digits, 1e21 as "1e+21".
    const struct {
        double value;
        const char* written;
    } amounts[] = {{0, "0"}, {1e20, "100000000000000000000"}, {1e21, "1e+21"}, {0.1, "0.1"}, {123456789012.0, "123456789012"}};
    for (const auto& a : amounts) {
        const std::string st = TextFieldVH::getStResourceIcon(Kresource::Gold, false, false, a.value);
        // The closing "-" pins the whole number; without it a search for "-value=0" would also be
        // met by "-value=0.1".
        EXPECT_NE(st.find(std::string("-value=") + a.written + "-"), std::string::npos) << st;
        // Index 1 is the token, after the empty text in front of the opening bracket.
        const auto pieces = TextFieldVH::parse(st);
        ASSERT_TRUE(pieces.at(1).token) << st;
        // Compared exactly on purpose: the written digits must read back as the very same double,
        // even for 0.1.
        EXPECT_EQ(pieces[1].token->value, a.value) << st;
    }
}

class TextFieldVHTest : public WidgetTest {
protected:
    // The distance expected between neighbouring pieces, 10 divided by the asset scale: at a scale
    // of 2 it would be 5.
    static double gap() { return 10 / AssetScale::scale(); }
};

TEST_F(TextFieldVHTest, PiecesStandLeftToRightWithAGapAfterEach) {
    // The width of 2000 leaves ample room, so the label is not shrunk and the positions below are
    // unscaled.
    TextFieldVH label("Harvest <" + kStone1000 + "> total", 2000, 40, Kfont::Korigan);
    ASSERT_TRUE(label.fComplete());
    const auto pieces = label.pieces();
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0]->textContent(), "Harvest ");
    EXPECT_EQ(label.textfieldValue()->text(), "1,000");
    // The token's piece is a container with the icon as its first child.
    const auto& icon = static_cast<plat::DisplayObjectContainer&>(*pieces[1]).getChildAt(0);
    EXPECT_DOUBLE_EQ(icon->height(), 40) << "icons stand as tall as the label";
    // The test icon is 100 x 50, so a height of 40 scales it by 0.8 to a width of 80.
    EXPECT_DOUBLE_EQ(icon->width(), 80) << "and keep their proportions";
    // The font size is 39 for a label 40 high, which puts the value at 80 + 9.75 = 89.75.
    EXPECT_NEAR(label.textfieldValue()->x(), 80 + 39 / 4.0, 1e-9) << "the value a quarter font size after the icon";
    EXPECT_DOUBLE_EQ(pieces[0]->x(), 0);
    EXPECT_NEAR(pieces[1]->x(), pieces[0]->width() + gap(), 1e-9);
    // Positions build on one another: a wrong width in one piece moves those after it.
    EXPECT_NEAR(pieces[2]->x(), pieces[1]->x() + pieces[1]->width() + gap(), 1e-9);
    EXPECT_EQ(pieces[2]->textContent(), " total");
}

TEST_F(TextFieldVHTest, ATokenAloneStartsOneGapInAndMalformedTokensShowAsText) {
    TextFieldVH alone("<" + kStone1000 + ">", 2000, 40, Kfont::Korigan);
    ASSERT_EQ(alone.pieces().size(), 3u);
    // The empty text before the bracket still counts as a piece and takes its gap.
    EXPECT_NEAR(alone.pieces()[1]->x(), alone.pieces()[0]->width() + gap(), 1e-9);

    // The label above has asked for an icon, so the count starts again for the malformed strings.
    cIconsAsked = 0;
    for (const char* st : {"<resource-Unobtainium-value=5>", "<resource-Stone-value=-1>", "<resource-None>"}) {
        TextFieldVH bad(st, 2000, 40, Kfont::Korigan);
        ASSERT_TRUE(bad.fComplete()) << st;
        // The expected text is the string without its first and last character: "<resource-None>"
        // has 15 characters, and the 13 from index 1 on are "resource-None".
        EXPECT_EQ(bad.pieces().at(1)->textContent(), std::string(st).substr(1, std::string(st).size() - 2)) << st;
        bad.setResourceLabel(5);  // no token: nothing to rewrite
        EXPECT_FALSE(bad.textfieldValue()) << st;
    }
    EXPECT_EQ(cIconsAsked, 0);
}

TEST_F(TextFieldVHTest, AnIconStillLoadingHoldsBackEverythingAfterIt) {
    // Set before the label is made, otherwise its icons would arrive during construction.
    holdIcons = true;
    // Five pieces when complete: "a ", a token, " b ", a token and " c".
    TextFieldVH label("a <" + kStone1000 + "> b <resource-Clay-value=3-alignResourceLabel=right> c", 2000, 40,
                      Kfont::Korigan);
    EXPECT_EQ(label.pieces().size(), 1u);
    EXPECT_EQ(held.size(), 1u) << "the second icon is not asked for yet";
    // With no value text to write to, the call has no effect and is not remembered: the label ends
    // at "3", not at 9.
    label.setResourceLabel(9);
    EXPECT_FALSE(label.textfieldValue()) << "no value text yet";
    // The first icon lets the label build its token and the text " b ", then ask for the second
    // icon, which is held in turn.
    deliverIcon();
    EXPECT_EQ(label.pieces().size(), 3u);
    EXPECT_FALSE(label.fComplete());
    deliverIcon();
    EXPECT_EQ(label.pieces().size(), 5u);
    EXPECT_TRUE(label.fComplete());
    EXPECT_EQ(label.textfieldValue()->text(), "3") << "the last token built";
}

TEST_F(TextFieldVHTest, AnIconArrivingAfterTheLabelWentIsDropped) {
    holdIcons = true;
    { TextFieldVH label("<" + kStone1000 + "> after", 2000, 40, Kfont::Korigan); }
    deliverIcon();  // must not touch the label
    // Reaching this point is the check, as no label is left to look at.
    SUCCEED();
}

TEST_F(TextFieldVHTest, ShrinksOnceUniformlyToItsWidth) {
    // With this much room the text keeps its natural size, which gives the measures for the label
    // below.
    TextFieldVH wide("A plain text that is far too long for the room it has", 10000, 40, Kfont::Korigan);
    const double naturalWidth = wide.width(), naturalHeight = wide.height();
    TextFieldVH label("A plain text that is far too long for the room it has", naturalWidth / 2, 40, Kfont::Korigan);
    EXPECT_NEAR(label.width(), naturalWidth / 2, 1e-6);
    // Half the room means a scale of 0.5 on both axes, so the height halves although only the
    // width was too large.
    EXPECT_NEAR(label.height(), naturalHeight / 2, 1e-6);
    EXPECT_DOUBLE_EQ(label.scaleX(), label.scaleY());
}

TEST_F(TextFieldVHTest, LiveValueFollowsItsResourceRaisesDigitChangeAndMovesTheName) {
    // Set before building, so that the first text has three characters and the next value changes
    // the length.
    Kresource::Stone.setValue(999);
    auto label = std::make_shared<TextFieldVH>(TextFieldVH::getStResourceIcon(Kresource::Stone, true, true), 2000, 40,
                                               Kfont::Korigan);
    // Being on the stage matters here: taking the label off is what ends its following further
    // down.
    stage().addChild(label);
    int cDigitChange = 0;
    label->addEventListener(TextFieldVH::kDigitChange, [&](plat::Event&) { ++cDigitChange; });
    const auto& value = label->textfieldValue();
    const auto& name = label->textfieldLabel();
    ASSERT_TRUE(value && name);
    EXPECT_EQ(value->text(), "999");
    EXPECT_EQ(name->text(), "Stone");
    EXPECT_NEAR(name->x(), value->x() + 20 + value->width(), 1e-9) << "half a height after the value when built";

    // The text is checked right after the setter, with no frame in between, so the update has to
    // happen within the call.
    Kresource::Stone.setValue(1000);
    EXPECT_EQ(value->text(), "1,000");
    // The length counts the separator: "999" has three characters and "1,000" has five.
    EXPECT_EQ(cDigitChange, 1) << "three characters to five";
    EXPECT_NEAR(name->x(), value->x() + 40 + value->width(), 1e-9) << "a full height after the value from then on";
    Kresource::Stone.setValue(1001);
    EXPECT_EQ(cDigitChange, 1) << "same length";

    label->removeFromParent();
    Kresource::Stone.setValue(5);
    EXPECT_EQ(value->text(), "1,001") << "off the stage it stops following for good";
    // Putting the label back does not connect it again, so 6 is not shown.
    stage().addChild(label);
    Kresource::Stone.setValue(6);
    EXPECT_EQ(value->text(), "1,001");
}

TEST_F(TextFieldVHTest, SetResourceLabelWritesTheFixedFormWithAnOptionalOutOfPart) {
    TextFieldVH label("<" + kStone1000 + ">", 2000, 40, Kfont::Korigan);
    // The third argument breaks the line after the slash, which gives two lines.
    label.setResourceLabel(5, 10, true);
    EXPECT_EQ(label.textfieldValue()->text(), "5/\n10");
    EXPECT_EQ(label.textfieldValue()->lines().size(), 2u);
    // Without an out-of amount the slash goes too, leaving nothing of the earlier call.
    label.setResourceLabel(5);
    EXPECT_EQ(label.textfieldValue()->text(), "5");
    label.setResourceLabel(1234, 5000);
    EXPECT_EQ(label.textfieldValue()->text(), "1,234/5,000");
    // Takes the text as it is, without number formatting.
    label.setStResourceLabel("free");
    EXPECT_EQ(label.textfieldValue()->text(), "free");
}

TEST_F(TextFieldVHTest, ExtraShortAppliesToFixedAmountsOnly) {
    const double big = 123456789;
    Kresource::Gold.setValue(big);
    // The last argument asks for the extra short form, here and for the live label below.
    TextFieldVH fixed(TextFieldVH::getStResourceIcon(Kresource::Gold, false, false, big), 2000, 40, Kfont::Korigan, 0, -1,
                      true);
    // The expected text comes from the formatter itself, so the test holds whichever number style
    // is set.
    EXPECT_EQ(fixed.textfieldValue()->text(), Kfont::formatInteger(big, nullptr, false, true, true));
    fixed.setResourceLabel(big);
    EXPECT_EQ(fixed.textfieldValue()->text(), Kfont::formatInteger(big, nullptr, false, true, true));
    // The same switch is set, yet a live value keeps the normal form.
    TextFieldVH live(TextFieldVH::getStResourceIcon(Kresource::Gold, true, false), 2000, 40, Kfont::Korigan, 0, -1, true);
    EXPECT_EQ(live.textfieldValue()->text(), Kfont::formatInteger(big));
    // If both forms were equal for this amount, the comparisons above would prove nothing.
    EXPECT_NE(Kfont::formatInteger(big), Kfont::formatInteger(big, nullptr, false, true, true))
        << "the two forms differ for this amount";
}

TEST_F(TextFieldVHTest, AutoScaledValueFitsItsRoomAndNameOnTheLeftComesFirst) {
    TextFieldVH scaled("<resource-Iron-value=123456789012-alignResourceLabel=right-fAutoScale-valueOutOf=999999999999>",
                       200, 40, Kfont::Korigan);
    // The icon takes 80 of the label's 200, so 120 remain for the value and its out-of part.
    EXPECT_LE(scaled.textfieldValue()->width(), 200 - 80 + 1e-6);

    TextFieldVH left("<resource-Clay-value=2-fResourceLabel-alignResourceLabel=left>", 2000, 40, Kfont::Korigan);
    const auto& token = static_cast<plat::DisplayObjectContainer&>(*left.pieces().at(1));
    // The icon is the first child even with the name to its left; child order is not the order on
    // screen.
    const auto icon = token.getChildAt(0);
    EXPECT_DOUBLE_EQ(left.textfieldLabel()->x(), 0);
    EXPECT_NEAR(icon->x(), left.textfieldLabel()->width() + 20, 1e-9);
    // Name, icon and value stand 20 apart, half the label's height, and the icon is 80 wide.
    EXPECT_NEAR(left.textfieldValue()->x(), icon->x() + 80 + 20, 1e-9);
}

}  // namespace
