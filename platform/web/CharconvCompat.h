#pragma once
// The browser build's C++ library (Emscripten 3.1.6, libc++ 14) has std::to_chars and
// std::from_chars for integers only. The build includes this header first in every C++ file, so the
// floating-point forms the game uses exist there too, through printf and strtod: the shortest text
// that reads back as the same value, or the digits asked for.
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace plat::web {

// printf's text of value with the given digits after the point, in fixed or scientific form.
inline std::string formatDouble(double value, bool fScientific, int precision) {
    char text[400];
    std::snprintf(text, sizeof text, fScientific ? "%.*e" : "%.*f", precision, value);
    return text;
}

// The shortest of the form's texts that strtod reads back as value.
inline std::string shortestDouble(double value, bool fScientific) {
    const int most = fScientific ? 17 : 340;
    for (int precision = 0; precision < most; ++precision) {
        std::string text = formatDouble(value, fScientific, precision);
        if (std::strtod(text.c_str(), nullptr) == value) return text;
    }
    return formatDouble(value, fScientific, most);
}

inline std::to_chars_result copyOut(char* first, char* last, const std::string& text) {
    if (text.size() > static_cast<std::size_t>(last - first)) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

}  // namespace plat::web

namespace std {

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return plat::web::copyOut(first, last, plat::web::shortestDouble(value, format == chars_format::scientific));
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    return plat::web::copyOut(first, last,
                              plat::web::formatDouble(value, format == chars_format::scientific, precision));
}

// Fixed or scientific, whichever is shorter; fixed when they tie.
inline to_chars_result to_chars(char* first, char* last, double value) {
    const std::string fixed = plat::web::shortestDouble(value, false);
    const std::string scientific = plat::web::shortestDouble(value, true);
    return plat::web::copyOut(first, last, scientific.size() < fixed.size() ? scientific : fixed);
}

// As the standard's: no leading space or '+', no hexadecimal; the value is untouched on failure.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    const std::string text(first, last);
    const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    const bool fRefused = text.size() <= digits || text[digits] == '+' || text[digits] == '-' ||
                          std::isspace(static_cast<unsigned char>(text[digits])) ||
                          (text.compare(digits, 2, "0x") == 0 || text.compare(digits, 2, "0X") == 0);
    if (fRefused) return {first, errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    const auto used = end - text.c_str();
    if (used == 0) return {first, errc::invalid_argument};
    if (errno == ERANGE) return {first + used, errc::result_out_of_range};
    value = read;
    return {first + used, errc{}};
}

}  // namespace std
