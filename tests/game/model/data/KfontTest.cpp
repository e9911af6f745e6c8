/*
 * Holds the number formatter to expected texts in its default and its old style, with and without
 * prestige levels, and also checks Roman numerals, e-mail clean-up and the font table. The
 * formatter reads Kfont::style at each call, so a test sets the fields it needs and then formats.
 * Most expected texts stand in tables; for the sweep over powers of ten they come from a second
 * calculation written out in this test.
 */
#include "data/Kfont.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The formatter reads the shared style; every test starts from the base game's plain one.
class KfontTest : public testing::Test {
protected:
    void SetUp() override { Kfont::style = NumberStyle{}; }
    // The style is static and outlives the fixture, so it is put back for tests elsewhere as well.
    void TearDown() override { Kfont::style = NumberStyle{}; }

    // Sets the three prestige fields together, because the divisor has to match the number of
    // levels: k = 2 gives 1,000,000. With k = 0 the division is switched on but the divisor is 1.
    static void setPrestige(int k) {
        Kfont::style.fDivideNGP = true;
        Kfont::style.iNGPSold = k;
        Kfont::style.divisorNGP = std::pow(1000.0, k);
    }
};

// A value with its five expected texts: the default style plain, with decimals and extra short,
// then the old style plain and extra short.
struct Row {
    double value;
    const char* fresh;
    const char* freshDecimal;
    const char* freshExtraShort;
    const char* old;
    const char* oldExtraShort;
};

}  // namespace

TEST_F(KfontTest, BothStylesWithAndWithoutDecimals) {
    // Values above 1,000 are rounded up, so 1,000.2 shows 1,001, while smaller or negative ones
    // are cut: 999.9 shows 999 and -1,234.7 shows -1,234. The default style shortens from 12
    // digits, or from 8 when extra short, so 12,345,678 becomes 1,234 +e4. 5e28 shows 4,999
    // because the division in doubles lands just under 5,000. NaN is shown as the largest double.
    const Row rows[] = {
        {0.00004, "0", "0", "0", "0", "0"},
        {0.5, "0", "0.50", "0", "0", "0"},
        {3.7, "3", "3.7", "3", "3", "3"},
        {999.9, "999", "999.9", "999", "999", "999"},
        {1000, "1,000", "1,000", "1,000", "1,000", "1,000"},
        {1000.2, "1,001", "1,001", "1,001", "1,001", "1,001"},
        {1234567, "1,234,567", "1,234,567", "1,234,567", "1,234,567", "1.2 M"},
        {1034567, "1,034,567", "1,034,567", "1,034,567", "1,034,567", "1 M"},
        {12345678, "12,345,678", "12,345,678", "1,234 +e4", "12,345,678", "12 M"},
        {99999999999, "99,999,999,999", "99,999,999,999", "9,999 +e7", "99,999 M", "99,999 M"},
        {100000000000, "1,000 +e8", "1,000 +e8", "1,000 +e8", "100,000 M", "100,000 M"},
        {123456789012, "1,234 +e8", "1,234 +e8", "1,234 +e8", "123,456 M", "123,456 M"},
        {1.5e15, "1,500 +e12", "1,500 +e12", "1,500 +e12", "1,500 T", "1,500 T"},
        {1e27, "1,000 +e24", "1,000 +e24", "1,000 +e24", "1,000 S", "1,000 S"},
        {5e28, "4,999 +e25", "4,999 +e25", "4,999 +e25", "50,000 S", "50,000 S"},
        {kNaN, "1,797 +e305", "1,797 +e305", "1,797 +e305", "179,769 DDDDDDDDDD", "179,769 DDDDDDDDDD"},
        {-1234.7, "-1,234", "-1,234", "-1,234", "-1,234", "-1,234"},
        {-0.5, "-0", "-0.50", "-0", "-0", "-0"},
        {-0.00005, "0", "0", "0", "0", "0"},
        {kInf, "Infinity", "Infinity", "Infinity", "Infinity", "Infinity"},
        {-kInf, "-Infinity", "-Infinity", "-Infinity", "-Infinity", "-Infinity"},
    };
    for (const Row& r : rows) {
        Kfont::style.fOldNumbers = false;
        EXPECT_EQ(Kfont::formatInteger(r.value), r.fresh) << r.value;
        EXPECT_EQ(Kfont::formatInteger(r.value, nullptr, true), r.freshDecimal) << r.value;
        // After the value come the separator, where null gives commas, then the switches for
        // decimals, prestige digits and the extra short form.
        EXPECT_EQ(Kfont::formatInteger(r.value, nullptr, false, true, true), r.freshExtraShort) << r.value;
        Kfont::style.fOldNumbers = true;
        EXPECT_EQ(Kfont::formatInteger(r.value), r.old) << r.value;
        EXPECT_EQ(Kfont::formatInteger(r.value, nullptr, false, true, true), r.oldExtraShort) << r.value;
    }
}

// Below 1 two significant digits are kept, so 0.123 gives 0.12 and 0.05 gives 0.050. A carry can
// reach the whole part: 9.96 becomes 10, and 999.96 becomes 1000, which gets no separator on this
// path.
TEST_F(KfontTest, DecimalsRoundHalvesUpAndCarryIntoTheWholePart) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {12.34, "12.3"}, {12.25, "12.3"}, {3.05, "3.05"}, {9.96, "10"},   {999.96, "1000"}, {0.123, "0.12"},
        {0.05, "0.050"}, {0.999, "1.0"},  {0.0001, "0.00010"}, {7, "7"},  {250.5, "250.5"},
        // Arithmetic noise far below a millionth is not an amount: no "e-16" tail.
        {4.000000000000001, "4"}, {1.0000002, "1"}, {1.000002, "1.000002"},
    };
    for (const Case& c : cases) EXPECT_EQ(Kfont::formatInteger(c.value, nullptr, true), c.expected) << c.value;
}

// The value is held divided by 1,000 for each level sold. A value under 10 is multiplied out, so 5
// at one level shows 5,000, while 50 keeps its digits and gets +e3. When the number is shortened
// too, the exponents add up: 123,456,789,012 at one level drops 8 digits and shows +e11.
TEST_F(KfontTest, PrestigeDigitsInBothStyles) {
    struct Case {
        double value;
        int k;
        const char* fresh;
        const char* old;
    };
    const Case cases[] = {
        {5, 1, "5,000", "5,000"},
        {50, 1, "50 +e3", "50 k"},
        {1234567, 1, "1,234,567 +e3", "1,234 M"},
        {12345, 2, "12,345 +e6", "12,345 M"},
        {123, 3, "123 +e9", "123,000 M"},
        {123456789012, 1, "1,234 +e11", "123,456 B"},
        {-5, 1, "-5,000", "-5,000"},
    };
    for (const Case& c : cases) {
        setPrestige(c.k);
        Kfont::style.fOldNumbers = false;
        EXPECT_EQ(Kfont::formatInteger(c.value), c.fresh) << c.value << " k=" << c.k;
        Kfont::style.fOldNumbers = true;
        EXPECT_EQ(Kfont::formatInteger(c.value), c.old) << c.value << " k=" << c.k;
    }
}

// With one level sold the limit for showing zero falls from 0.0001 to 0.0000001. So 0.00009 stands
// for 0.09 and shows with decimals, while without them its whole part is still 0. The value
// 0.00000005 lies under the lower limit.
TEST_F(KfontTest, PrestigeLowersTheZeroThresholdAndStaysOutWhenNotWanted) {
    setPrestige(1);
    EXPECT_EQ(Kfont::formatInteger(0.00009), "0");
    EXPECT_EQ(Kfont::formatInteger(0.00009, nullptr, true), "0.090");
    EXPECT_EQ(Kfont::formatInteger(0.00000005), "0");
    // Asked without prestige digits, the value shows as stored.
    EXPECT_EQ(Kfont::formatInteger(50, nullptr, false, false), "50");
    // In any special event prestige never applies.
    Kfont::style.fEventRunning = true;
    // The level sold is still set here; the running event alone keeps it out of the text.
    EXPECT_EQ(Kfont::formatInteger(50), "50");
    EXPECT_EQ(Kfont::formatInteger(0.00009), "0");
}

// The old style is not asked for through fOldNumbers here. Once the Easter flag is cleared the
// default style returns, although an event is still running, so the choice hangs on Easter and not
// on events in general.
TEST_F(KfontTest, EasterAlwaysUsesTheOldStyle) {
    Kfont::style.fEventRunning = true;
    Kfont::style.fEasterRunning = true;
    EXPECT_EQ(Kfont::formatInteger(123456789012), "123,456 M");
    Kfont::style.fEasterRunning = false;
    EXPECT_EQ(Kfont::formatInteger(123456789012), "1,234 +e8");
}

// 1e23 is stored as 99,999,999,999,999,991,611,392: 23 digits, although it prints as "1e+23".
// Its leading part, divided in doubles, rounds up to 10,000.
TEST_F(KfontTest, DigitCountIsThatOfTheStoredValue) {
    EXPECT_EQ(Kfont::formatInteger(1e23), "10,000 +e19");
    EXPECT_EQ(Kfont::formatInteger(1e22), "1,000 +e19");
    // The largest 15-digit whole number and the first 16-digit one stand side by side: the mark is
    // the digit count less 4, so it moves from e11 to e12.
    EXPECT_EQ(Kfont::formatInteger(999999999999999.0), "9,999 +e11");
    EXPECT_EQ(Kfont::formatInteger(1e15), "1,000 +e12");
}

namespace {

// The default style worked out from the value's exact decimal digits, step by step as the
// formatter's rules give it (no decimals): the sweep below holds the formatter to it.
std::string defaultStyleByTheRules(double val, int lengthShort, int k) {
    const double divisor = std::pow(1000.0, k);
    bool fPrestige = k > 0;
    if (std::isnan(val)) val = std::numeric_limits<double>::max();
    // Only positive values above 1,000 are rounded up; a large negative one is cut towards zero
    // further down.
    if (val > 1000) val = std::ceil(val);
    if (std::fabs(val) < 0.0001 / divisor) return "0";
    // The comparison is made on the signed value, so with prestige every negative number is
    // multiplied out, however large it is.
    if (val < 10 && fPrestige && divisor > 1) {
        val *= divisor;
        // The prestige digits are now in the number itself, so they must not be added to the
        // exponent again.
        fPrestige = false;
        if (val > 1000) val = std::ceil(val);
    }
    // Tested after the multiplication because that can overflow: with 95 levels the divisor is
    // 1e285, and -1e300 times that is minus infinity.
    if (std::isinf(val)) return val > 0 ? "Infinity" : "-Infinity";
    const double v = std::fabs(val);
    auto digits = [](double whole) {
        // The largest double has 309 digits before the point, so 400 characters are enough for any
        // whole part.
        char buf[400];
        const auto result = std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::fixed);
        return std::string(buf, result.ptr);
    };
    std::string lead = digits(std::floor(v));
    const int n = static_cast<int>(lead.size());
    std::string mark;
    // Long numbers keep their first four digits and the mark counts the rest. For 12,345,678 with
    // a limit of 8, n is 8, the lead is 1234 and the mark is +e4; each prestige level in use adds
    // 3 more.
    if (n >= lengthShort) {
        lead = digits(std::floor(v / std::floor(std::pow(10.0, n - 4))));
        mark = " +e" + std::to_string(n - 4 + (fPrestige ? 3 * k : 0));
    } else if (fPrestige) {
        mark = " +e" + std::to_string(3 * k);
    }
    std::string grouped;
    for (std::size_t i = 0; i < lead.size(); ++i) {
        // A comma goes in where the number of digits still to come is a multiple of three, so 1234
        // gets one before the 2. The test on i keeps it from standing in front of the first digit.
        if (i > 0 && (lead.size() - i) % 3 == 0) grouped += ',';
        grouped += lead[i];
    }
    // The sign comes from the value and not from the digits, so -0.5 gives -0.
    return (val < 0 ? "-" : "") + grouped + mark;
}

}  // namespace

// Every power of ten a double holds, both signs, short and extra short, without and with many
// sold prestige levels: the digit count behind the exponent mark is the stored value's own.
TEST_F(KfontTest, EveryPowerOfTenFollowsTheRules) {
    for (int k : {0, 1, 95}) {
        setPrestige(k);
        for (int exponent = -300; exponent <= 308; ++exponent) {
            // The power is parsed from text, which gives the double nearest to it; repeated
            // multiplication or pow could land on a neighbour with another digit count.
            const double power = std::stod("1e" + std::to_string(exponent));
            for (double value : {power, -power, 2 * power}) {
                // Twice 1e308 is beyond the range of a double and becomes infinity, so it is left
                // out of the sweep.
                if (!std::isfinite(value)) continue;
                for (bool fExtraShort : {false, true}) {
                    SCOPED_TRACE(testing::Message() << value << " k=" << k << " extra short=" << fExtraShort);
                    // The limits of 8 and 12 digits passed to the second calculation have to match
                    // the formatter's own for the extra short and the plain form.
                    EXPECT_EQ(Kfont::formatInteger(value, nullptr, false, true, fExtraShort),
                              defaultStyleByTheRules(value, fExtraShort ? 8 : 12, k));
                }
            }
        }
    }
}

TEST_F(KfontTest, LargeValuesKeepTheirExponent) {
    EXPECT_EQ(Kfont::formatInteger(2e15), "2,000 +e12");
    EXPECT_EQ(Kfont::formatInteger(-2e15), "-2,000 +e12");
    EXPECT_EQ(Kfont::formatInteger(1e308), "1,000 +e305");
    EXPECT_EQ(Kfont::formatInteger(0), "0");
    EXPECT_EQ(Kfont::formatInteger(kInf), "Infinity");
    EXPECT_EQ(Kfont::formatInteger(-kInf), "-Infinity");
    EXPECT_EQ(Kfont::formatInteger(kNaN), "1,797 +e305");
    // With 95 levels the mark gains 285: 2e15 goes from e12 to e297, and 1e300 reaches e582,
    // beyond any exponent a double has. The mark must therefore be put together from whole numbers
    // and not from a multiplied value.
    setPrestige(95);
    EXPECT_EQ(Kfont::formatInteger(2e15), "2,000 +e297");
    EXPECT_EQ(Kfont::formatInteger(1e300), "1,000 +e582");
}

// The old style writes every digit; it stays within the suffixes over the whole range.
TEST_F(KfontTest, OldStyleCoversEveryPowerOfTen) {
    Kfont::style.fOldNumbers = true;
    for (int exponent = -300; exponent <= 308; ++exponent) {
        const double value = std::stod("1e" + std::to_string(exponent));
        const std::string text = Kfont::formatInteger(value);
        SCOPED_TRACE(text);
        // No decimals are asked for, so anything below 1 is cut to 0. Up to 1e8 the number is
        // written out and has no blank, as the suffix is what brings one in. Above that the text
        // may have 7 characters for a number such as 100,000 and 33 for the blank and the suffix.
        if (exponent < 0) EXPECT_EQ(text, "0");
        else if (exponent <= 8) EXPECT_EQ(text.find(' '), std::string::npos);
        else EXPECT_LE(text.size(), 7U + 33U);
    }
}

TEST_F(KfontTest, SeparatorCanBeChosen) {
    EXPECT_EQ(Kfont::formatInteger(1234567, "."), "1.234.567");
    EXPECT_EQ(Kfont::formatInteger(1234567, ""), "1234567");
}

// Fractions are cut, so 3.7 reads III. Above 3,000 the M is simply repeated, which makes 4,000
// MMMM, and the subtractive pairs join up place by place: 444 is CD, XL and IV.
TEST_F(KfontTest, RomanNumerals) {
    struct Case {
        double n;
        const char* expected;
    };
    const Case cases[] = {{0, ""},      {1, "I"},         {4, "IV"},   {9, "IX"},     {14, "XIV"},
                          {40, "XL"},   {88, "LXXXVIII"}, {444, "CDXLIV"}, {1999, "MCMXCIX"}, {2024, "MMXXIV"},
                          {4000, "MMMM"}, {-3, ""},       {3.7, "III"}, {kNaN, ""},    {kInf, ""}};
    for (const Case& c : cases) EXPECT_EQ(Kfont::toRoman(c.n), c.expected) << c.n;
    Kfont::style.fEventRunning = true;
    EXPECT_EQ(Kfont::toRoman(3), "");
}

// The blank inside the address goes as well as those at its ends.
TEST_F(KfontTest, FormatEmailLowersAndDropsBlanks) {
    EXPECT_EQ(Kfont::formatEmail(" Some.One @Example.COM "), "some.one@example.com");
}

// Looking up each font by its own name must lead back to the same object, which fails if two
// entries share a name. The count is fixed, so adding a font means changing it here too.
TEST_F(KfontTest, FontTableNamesEveryFontOnce) {
    ASSERT_EQ(Kfont::rg().size(), 7u);
    for (const Kfont* font : Kfont::rg()) {
        EXPECT_EQ(Kfont::find(font->name), font);
        if (font->kind == Kfont::Kind::Outline) {
            // Outline fonts are looked for at their path as it stands, so a relative one depends
            // on the directory the test runs in. Bitmap fonts are looked for under the application
            // folder and need a picture besides the font file.
            EXPECT_TRUE(std::filesystem::exists(font->file)) << font->name << ": " << font->file;
            EXPECT_TRUE(font->picture.empty());
        } else {
            // The asset generator draws these into the application folder.
            EXPECT_TRUE(std::filesystem::exists(std::string(GAME_APP_DIR) + "/" + font->file)) << font->file;
            EXPECT_TRUE(std::filesystem::exists(std::string(GAME_APP_DIR) + "/" + font->picture)) << font->picture;
        }
    }
    EXPECT_EQ(Kfont::KoriganBitmap.name, "KoriganLightBitmap");
    EXPECT_EQ(Kfont::KoriganBoldBitmap.kind, Kfont::Kind::Bitmap);
    EXPECT_EQ(Kfont::find("NoSuchFont"), nullptr);
}
