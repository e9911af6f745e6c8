#include "data/Kfont.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

constexpr const char* kFolderDejaVu = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kFolderLiberation = "/usr/share/fonts/truetype/liberation2/";

Kfont outline(const char* name, std::string file) { return Kfont{name, Kfont::Kind::Outline, std::move(file), ""}; }

Kfont bitmap(const char* name) {
    std::string stem = std::string("fonts/") + name;
    return Kfont{name, Kfont::Kind::Bitmap, stem + ".xml", stem + ".png"};
}

// Digits of the exact whole part of a non-negative double.
int cdigitWhole(double v) {
    double whole = std::floor(v);
    if (whole < 1e15) {
        int n = 1;
        for (auto w = static_cast<std::uint64_t>(whole); w >= 10; w /= 10) ++n;
        return n;
    }
    // The shortest form's exponent is exact unless its rounding reached a power of ten ("1e+23"
    // stands for 99999999999999991611392); only then is the full expansion needed.
    char buf[400];
    auto result = std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::scientific);
    std::string_view st(buf, static_cast<std::size_t>(result.ptr - buf));
    if (st.substr(0, 2) != "1e") {
        // The text has no terminator: the exponent is read within it only.
        const char* exponent = buf + st.find('e') + 1;
        if (*exponent == '+') ++exponent;
        int e = 0;
        std::from_chars(exponent, result.ptr, e);
        return e + 1;
    }
    result = std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::fixed);
    return static_cast<int>(result.ptr - buf);
}

// v modulo 10 for a non-negative double, exactly as fmod gives it. Above 2^53 every double is
// M x 2^k with a whole M, so the remainder follows from M mod 10 and 2^k mod 10 without fmod's
// long division through hundreds of bits.
double mod10(double v) {
    if (v < 9007199254740992.0) return std::fmod(v, 10);
    int e = 0;
    double m = std::frexp(v, &e);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(m, 53));
    int k = e - 53;
    static constexpr std::array<std::uint64_t, 4> powTwoMod10{2, 4, 8, 6};
    std::uint64_t twoPow = k == 0 ? 1 : powTwoMod10[static_cast<std::size_t>((k - 1) % 4)];
    return static_cast<double>((mantissa % 10) * twoPow % 10);
}

// Shortest round-trip digits and decimal exponent of a positive double: value = 0.d1d2... x 10^(exp+1).
struct Decimal {
    std::string digits;
    int exponent;
};

Decimal decimalOf(double v) {
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string st(buf, result.ptr);
    std::size_t ePos = st.find('e');
    Decimal d{"", std::atoi(st.c_str() + ePos + 1)};
    for (std::size_t i = 0; i < ePos; ++i)
        if (st[i] != '.') d.digits += st[i];
    return d;
}

// Rounds to csig significant digits, halves up on the decimal digits the player would read.
Decimal roundSignificant(double v, std::size_t csig) {
    Decimal d = decimalOf(v);
    if (d.digits.size() > csig) {
        bool fUp = d.digits[csig] >= '5';
        d.digits.resize(csig);
        if (fUp) {
            int i = static_cast<int>(csig) - 1;
            while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
            if (i < 0) {
                d.digits.insert(d.digits.begin(), '1');
                d.digits.pop_back();
                ++d.exponent;
            } else {
                ++d.digits[static_cast<std::size_t>(i)];
            }
        }
    }
    d.digits.resize(csig, '0');
    return d;
}

// A value below 1 with csig significant digits, laid out as "0.50", "0.050" or "1.0".
std::string fixedSignificant(const Decimal& d) {
    if (d.exponent >= 0) {
        std::size_t cwhole = static_cast<std::size_t>(d.exponent) + 1;
        std::string st = d.digits.substr(0, std::min(cwhole, d.digits.size()));
        st.resize(cwhole, '0');
        if (cwhole < d.digits.size()) st += "." + d.digits.substr(cwhole);
        return st;
    }
    return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
}

std::string suffixOld(int g) {
    if (g < 8) return "k";
    static constexpr std::array<char, 10> letters{'M', 'B', 'T', 'q', 'Q', 's', 'S', 'O', 'N', 'D'};
    int j = (g - 8) / 4;
    return std::string(static_cast<std::size_t>(1 + j / 10), letters[static_cast<std::size_t>(j % 10)]);
}

std::string wholeText(double v) {
    char buf[400];
    auto result = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, result.ptr);
}

}  // namespace

const Kfont Kfont::Solemnity = outline("Solemnity", std::string(kFolderDejaVu) + "DejaVuSerif-Bold.ttf");
const Kfont Kfont::Korigan = outline("Korigan", std::string(kFolderDejaVu) + "DejaVuSans.ttf");
const Kfont Kfont::KoriganBold = outline("KoriganBold", std::string(kFolderDejaVu) + "DejaVuSans-Bold.ttf");
const Kfont Kfont::KoriganBitmap = bitmap("KoriganLightBitmap");
const Kfont Kfont::KoriganBoldBitmap = bitmap("KoriganBoldBitmap");
const Kfont Kfont::Myriad = outline("Myriad", std::string(kFolderLiberation) + "LiberationSans-Regular.ttf");
const Kfont Kfont::MyriadBold = outline("MyriadBold", std::string(kFolderLiberation) + "LiberationSans-Bold.ttf");

NumberStyle Kfont::style;

const std::vector<const Kfont*>& Kfont::rg() {
    static const std::vector<const Kfont*> fonts{&Solemnity,     &Korigan,           &KoriganBold, &KoriganBitmap,
                                                 &KoriganBoldBitmap, &Myriad, &MyriadBold};
    return fonts;
}

const Kfont* Kfont::find(std::string_view name) {
    for (const Kfont* font : rg())
        if (font->name == name) return font;
    return nullptr;
}

std::string Kfont::formatInteger(double val, const char* thousandsSeparator, bool fAllowDecimal,
                                 bool fIncludeNGPSold, bool fExtraShort) {
    const std::string_view separator = thousandsSeparator ? thousandsSeparator : ",";
    bool fPrestige = fIncludeNGPSold && !style.fEventRunning && style.fDivideNGP;
    const bool fOld = style.fOldNumbers || style.fEasterRunning;
    const int lengthShort = fExtraShort ? 8 : 12;
    const double divisor = style.fEventRunning ? 1 : style.divisorNGP;
    const int k = style.iNGPSold;
    bool fDecimal = fAllowDecimal;

    if (std::isnan(val)) val = std::numeric_limits<double>::max();
    if (std::isinf(val)) return val > 0 ? "Infinity" : "-Infinity";
    if (val > 1000) {
        val = std::ceil(val);
        fDecimal = false;
    }
    const double threshold = 0.0001 / divisor;
    if (val > -threshold && val < threshold) return "0";
    if (val < 10 && fPrestige && divisor > 1) {
        val *= divisor;
        fPrestige = false;
        if (val > 1000) {
            val = std::ceil(val);
            fDecimal = false;
        }
        // Undoing many sold levels can pass the largest amount.
        if (std::isinf(val)) return val > 0 ? "Infinity" : "-Infinity";
    }

    const bool fNegative = val < 0;
    const double full = val;
    double v = std::fabs(val);

    bool fLeading = false;
    int exponentShort = 0;
    if (!fOld) {
        int n = cdigitWhole(v);
        if (n >= lengthShort) {
            v = std::floor(v / std::floor(std::pow(10.0, n - 4)));
            exponentShort = n - 4 + (fPrestige ? 3 * k : 0);
            fLeading = true;
        }
    }

    std::string s;
    bool fTwoDigitFraction = false;
    if (fDecimal && v > 0 && v < 1) {
        s = fixedSignificant(roundSignificant(v, 2));
        fTwoDigitFraction = true;
    } else {
        // Filled from the right; a double has at most 309 whole digits.
        char buf[512];
        char* p = buf + sizeof buf;
        int cdigit = 0;
        auto putDigit = [&](int digit) {
            if (cdigit > 0 && cdigit % 3 == 0) {
                p -= separator.size();
                separator.copy(p, separator.size());
            }
            *--p = static_cast<char>('0' + digit);
            ++cdigit;
        };
        // Whole values this small divide by 10 exactly in doubles, so plain integer division
        // gives the same digits as the double arithmetic below, much faster.
        if (v == std::floor(v) && v < 7e13) {
            auto w = static_cast<std::uint64_t>(v);
            do {
                putDigit(static_cast<int>(w % 10));
                w /= 10;
            } while (w > 0);
        } else {
            do {
                putDigit(static_cast<int>(std::floor(mod10(v))));
                v = std::floor(v / 10);
            } while (v > 0);
        }
        s.assign(p, buf + sizeof buf);
    }

    const double fraction = std::fmod(full, 1);
    // A fraction below a millionth would print as "4e-16": it is noise from arithmetic, not an
    // amount the player has, so it is dropped.
    if (fDecimal && fraction >= 1e-6 && !fTwoDigitFraction) {
        Decimal rounded = roundSignificant(fraction, 1);
        if (rounded.exponent >= 0) {
            s = wholeText(std::floor(full) + 1);
        } else {
            s += "." + std::string(static_cast<std::size_t>(-rounded.exponent - 1), '0') + rounded.digits;
        }
    }

    if (!fOld) {
        if (fLeading) {
            s += " +e" + std::to_string(exponentShort);
        } else if (fPrestige && k > 0) {
            s += " +e" + std::to_string(3 * k);
        }
    } else {
        const int length = static_cast<int>(s.size()) + (fPrestige ? 4 * k : 0);
        if (length >= lengthShort) {
            int g = 8;
            while (length - g > 8) g += 4;
            std::string w = s;
            if (fPrestige)
                for (int i = 0; i < k; ++i) w += std::string(separator) + "000";
            std::string lead = w.substr(0, static_cast<std::size_t>(length - g));
            if (lead.size() == 1 && w.size() > 2 && w[2] != '0') lead += std::string(".") + w[2];
            s = lead + " " + suffixOld(g);
        } else if (fPrestige && k > 0) {
            s += " " + suffixOld(4 * k);
        }
    }

    return fNegative ? "-" + s : s;
}

std::string Kfont::formatEmail(std::string_view st) {
    std::string out;
    for (char c : st)
        if (c != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Kfont::toRoman(double n) {
    if (style.fEventRunning) return {};
    static constexpr std::array<std::pair<int, const char*>, 28> table{{
        {1000, "M"}, {900, "CM"}, {800, "DCCC"}, {700, "DCC"}, {600, "DC"}, {500, "D"}, {400, "CD"},
        {300, "CCC"}, {200, "CC"}, {100, "C"}, {90, "XC"}, {80, "LXXX"}, {70, "LXX"}, {60, "LX"},
        {50, "L"}, {40, "XL"}, {30, "XXX"}, {20, "XX"}, {10, "X"}, {9, "IX"}, {8, "VIII"},
        {7, "VII"}, {6, "VI"}, {5, "V"}, {4, "IV"}, {3, "III"}, {2, "II"}, {1, "I"},
    }};
    // Only whole counts have a numeral; a fraction would never be used up by the table below.
    if (!std::isfinite(n)) return {};
    double rest = std::trunc(n);
    std::string out;
    for (const auto& [value, letters] : table) {
        while (rest >= value) {
            out += letters;
            rest -= value;
        }
    }
    return out;
}
