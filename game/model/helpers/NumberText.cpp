/*
 * Turns a double into text in two steps: the standard library gives the shortest digits and
 * exponent, then the point, zeros or exponent are placed by hand.
 */
#include "helpers/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

std::string toStNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero too, which would otherwise come out as "-0".
    if (value == 0) return "0";

    // Shortest round-trip digits, then laid out by the decimal exponent ourselves.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    if (ec != std::errc()) return "NaN";
    std::string mantissa(buf, end);
    std::size_t ePos = mantissa.find('e');
    int exponent = std::atoi(mantissa.c_str() + ePos + 1);
    // 125 arrives as 1.25e+02 and leaves digits "125" with exponent 2.
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i)
        if (mantissa[i] != '.') digits += mantissa[i];

    std::string out = value < 0 ? "-" : "";
    const int cdigit = static_cast<int>(digits.size());
    const int pointAt = exponent + 1;  // digits before the decimal point
    if (exponent >= 21 || exponent < -6) {
        out += digits[0];
        if (cdigit > 1) out += "." + digits.substr(1);
        out += exponent < 0 ? "e-" : "e+";
        // Rebuilt from the integer, so the padded 1e-07 becomes 1e-7.
        out += std::to_string(std::abs(exponent));
    } else if (pointAt <= 0) {
        // 0.05 has pointAt -1: one zero, then "5".
        out += "0." + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    } else if (pointAt >= cdigit) {
        // 1500 has digits "15" and pointAt 4, so two zeros follow.
        out += digits + std::string(static_cast<std::size_t>(pointAt - cdigit), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(pointAt)) + "." +
               digits.substr(static_cast<std::size_t>(pointAt));
    }
    return out;
}
